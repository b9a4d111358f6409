#pragma once
// What marking the targets of an air mission asks of the mission's organiser and of a base.
// The organiser and the bases are the air and base subsystems' classes; they implement these.
class CBasePoint;

class IAirMissionOrganiser {
public:
    virtual ~IAirMissionOrganiser() = default;
    virtual int GetMissionCode() const = 0;
    // The base or fleet the mission starts from.
    virtual CBasePoint* GetSource() const = 0;
    // In km.
    virtual int GetRange() const = 0;
    // The item's refusal code for the organiser's assigned aircraft landing there: the item's
    // CheckAirLanding over a fresh group of the assigned aircraft.
    virtual int CheckLanding(CBasePoint& item) const = 0;
};

// The land facts of a base that decide whether it may be raided or taken from the air.
class ILandTargetFacts {
public:
    virtual ~ILandTargetFacts() = default;
    // The attacking force of a land battle lasting several turns is there.
    virtual bool IsLandBattleContinuing() const = 0;
    // It has road neighbours (its first neighbour entry is set) and none of them is Japan's.
    virtual bool HasNeighboursButNoneJapanese() const = 0;
};
