#pragma once
// What an Allied fleet's departure picks its ships from: those afloat at its place, and the rules by
// which their carriers' air groups are judged.
#include "model/ShipArray.h"

class CBasePoint;
class CTamrelDoc;

struct AlliedShipsAfloat {
    AlliedShipsAfloat(const CTamrelDoc& doc, const CBasePoint* place);
    AlliedShipsAfloat(const AlliedShipsAfloat&) = delete;
    AlliedShipsAfloat& operator=(const AlliedShipsAfloat&) = delete;

    const AirGroupRules rules;
    CShipArray ships;
};
