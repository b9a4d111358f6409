#pragma once
// What the ship data sheet decides without its window: which ship previous and next step to, how
// much of a steps bar is lit, which marker stands in each place of an armament row, and how a row
// of the aircraft or cargo table looks.
#include <array>

#include "info/ShipDataLayout.h"

class CShip;
class CShipArray;

// The ship before (step −1) or after (step +1) the shown one in the array, wrapping around, passing
// over non-Japanese ships unless showAll; ships of every state count. The shown ship when no other
// qualifies. A shown ship that is no longer in the array steps from outside it: previous gives
// the last qualifying ship, next the first.
CShip* FindSteppedShip(const CShipArray& ships, const CShip* shown, int step, bool showAll);

// The lit pixels of a bar width wide for value out of maximum; an empty bar when the maximum is 0
// or less, never more than the width.
int StepBarLit(int width, int value, int maximum);

enum class ShipMarker { None, Spent, Left };
// One marker per place of the row: the uses left, then the class's uses already spent, then none.
std::array<ShipMarker, ShipDataLayout::kMarkersPerRow> ShipMarkerRow(int usesLeft, int classUses);

enum class ShipRowLook {
    Content, // black cells and the row's button
    Empty,   // black cells, the button's place an empty cell
    Teal,    // beyond the list's capacity: the panel colour
};
ShipRowLook GetShipRowLook(int row, int capacity, bool hasContent);
