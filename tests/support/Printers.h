#pragma once
// Shows CP932 strings as UTF-8, points as (x,y), turn steps by their code and text lines as their
// point and text in test failures.
#include <ostream>

#include "core/TurnSteps.h"
#include "model/TextLine.h"
#include "platform/Geometry.h"
#include "platform/String.h"

void PrintTo(const CString& s, std::ostream* os);
void PrintTo(const CPoint& p, std::ostream* os);
void PrintTo(TurnStep step, std::ostream* os);
void PrintTo(const TextLine& line, std::ostream* os);
