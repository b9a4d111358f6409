#pragma once
// Shows CP932 strings as UTF-8 and points as (x,y) in test failures.
#include <ostream>

#include "platform/Geometry.h"
#include "platform/String.h"

void PrintTo(const CString& s, std::ostream* os);
void PrintTo(const CPoint& p, std::ostream* os);
