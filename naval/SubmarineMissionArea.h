#pragma once
// Whether a submarine force at sea may go on a special mission, and the order that sends it: the
// area its cell lies in (kSpecialMissionAreas), the range of its boats, the room left in the area.
#include "model/SF.h"

class CTamrelDoc;

// What each area, 0-3, asks: the range the boats need to get there and back, and the Japanese
// forces it takes at once.
struct SpecialMissionNeeds {
    int minRangeKm;
    int maxForces;
};
constexpr SpecialMissionNeeds kSpecialMissionNeeds[kSpecialMissionAreaCount] = {
    {6000, 3},
    {24800, 1},
    {12000, 6},
    {16000, 1},
};

// Refusal codes of the check.
constexpr int kMissionOutsideAreas = 217; // "特殊任務範囲外です"
constexpr int kMissionRangeShort = 218;   // "残航続が足りません"
constexpr int kMissionAreaFull = 225;     // + area: "インド洋作戦は３個潜水隊迄です" …

// The first area 0-3 (in order) that holds the force's cell, that the lowest range of its boats
// reaches and that has room; else, for the first area holding the cell, why not: 218 range too
// short, 225 + area no room; 217 when no area holds it.
int CheckSpecialMissionArea(const CTamrelDoc& doc, const CSF& force);
// The order: the force leaves the map for the area's country, remembering where it was. The area,
// or the refusal code with the force left as it was.
int StartSpecialMission(CTamrelDoc& doc, CSF& force);
