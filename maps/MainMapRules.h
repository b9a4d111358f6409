#pragma once
// The main map's rules that do not need a screen: which patrol circle shows a radius, how a number
// fills the digit cells, which step follows a transition, where a blink goes at the map's edge,
// which forces are drawn and with which marker, and where the pointer sprite sits. The view draws
// with them; the tests check them without a window.
#include <optional>

#include "core/TurnSteps.h"
#include "platform/Geometry.h"

class CBasePoint;

namespace MainMapRules {

// The circle picture (0-9) of a patrol radius in cells; a radius not in the table gets the
// smallest circle.
int PatrolCircleIndex(int radius);

// The digit of each of `count` cells, left to right: the number right-aligned, its leading zeros
// blank (kBlankDigit); -1 (no number) leaves every cell blank. A number too wide keeps its lowest
// digits.
void FillDigitCells(int value, int count, int* cells);

// The step the map posts after the wipe of a transition kind, if any.
std::optional<TurnStep> FollowUpStep(int kind);

// The blink around a map position: the target rectangle on the board (16 x 16 from (x - 7, y - 7),
// cut to the map) and the part of one 16 x 16 sprite frame that goes there (cut by the same
// amounts). False when nothing of it lies on the map.
bool BlinkRects(CPoint position, CRect& target, CRect& source);

// A fleet is drawn when it is Japanese, detected or scouted; a submarine force only when it is
// Japanese; every force while dataFree is on. A force not placed on the map (x = -1) never.
bool IsForceShown(CBasePoint& force, bool dataFree);

// The row of a force in the large marker sheet.
int LargeMarkerRow(CBasePoint& force, bool moving);

// The pointer sprite's variant and its corner for an object at a display position: variant 0
// below right of the object on the left half of the map, variant 2 above right on the right half.
int PointerVariant(CPoint position);
CPoint PointerCorner(CPoint position);

} // namespace MainMapRules
