#pragma once
// What the computer's air planning reads of the world: the bases, the ships, the weather and the
// scenario header. The caller fills it from the document's arrays.
class CBaseArray;
class CShipArray;
class CTFArray;
class CSinarioHeader;
class CWeather;

struct AirPlanningWorld {
    const CBaseArray& bases;
    const CShipArray& ships;
    const CTFArray& fleets;
    const CWeather& weather;
    const CSinarioHeader& header;
};

// The land, air and sea facts of a base that decide whether it is worth a raid.
struct AirTargetFacts {
    int airfield = 0;
    int aircraft = 0; // both counts
    int fortification = 0;
    int fortificationRatio = 0;
    int units = 0;     // garrison, both counts
    int engineers = 0; // both counts of the first garrison slot, when it holds engineers
    int factory = 0;   // factory scale, 0 without a factory
    int ships = 0;     // ships lying there
    int shipSteps = 0; // their full steps
};

// A bombing target's class from its facts: 1 strong, 0 weak, -1 not worth a raid.
constexpr int kBombingTargetNone = -1;
constexpr int kBombingTargetWeak = 0;
constexpr int kBombingTargetStrong = 1;
int ClassifyBombingTarget(const AirTargetFacts& facts);

// Whether the flak's expected kills stay below the share of the attackers a raid may lose: half of
// them (truncated) when strict, else 70 %.
bool IsFlakBearable(int kills, int attackers, bool strict);
