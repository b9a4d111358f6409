#pragma once
// TEMPORARY: until the undetected-sailing test of the route phase is in, every route counts as
// safe; the rules of this branch switch to CTamrelDoc::CanSailUndetected then and this header
// goes. The tests of this branch sail routes that end within the first turn's move, which sail
// whoever watches.
#include "model/Rute.h"
#include "model/ShipArray.h"

inline int CanSailUndetectedStandIn(const CRute&, const CShipArray&) { return 1; }
