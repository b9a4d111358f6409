#pragma once
// The strategic bombing choice that the computer player makes for one base: the Japanese factory
// bases it weighed, the one it chose and how to bomb it. The strategic organisers read it.
#include <vector>

class CBase;
class CBomberList;

struct StrategicTargetCandidate {
    CBase* base = nullptr; // not owned
    int factoryScale = 0;
    int distance = 0; // km; 0 when the raid has no range limit
    int bombersInReach = 0;
    int antiAircraft = 0;
    int highAltitudeFighters = 0;
    int nightFighters = 0;
    int level = 0; // 1-4
};

struct StrategicTargetTable {
    int chosenIndex = -1;
    // The mission chosen: high-altitude or night bombing (2 or 3; a western raid may take 4).
    int chosenMission = 0;
    std::vector<StrategicTargetCandidate> candidates;

    // Null when nothing was chosen.
    const StrategicTargetCandidate* GetChosen() const {
        if (chosenIndex < 0 || chosenIndex >= static_cast<int>(candidates.size())) return nullptr;
        return &candidates[chosenIndex];
    }
};

// The computer player's choice of the factory base to bomb, which the strategic organisers ask for.
class IStrategicTargetChooser {
public:
    virtual ~IStrategicTargetChooser() = default;
    // Fills table for raids from source with the aircraft of bombers; noRangeLimit for the raids
    // from the western bases, whose bombers reach every target.
    virtual void ChooseStrategicBombingTarget(CBase& source, StrategicTargetTable& table, const CBomberList& bombers,
                                              bool noRangeLimit) = 0;
};
