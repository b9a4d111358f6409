#pragma once
// What fleets and submarine forces ask of the game around them: the ships lying at them, the
// weather, the clock, the enemy-name setting and the few world queries of their rules. The
// document answers it and registers itself; until one is registered an empty world answers (no
// ships, fair weather everywhere, turn 0, real names, open sea), so a force made before the
// document exists never reaches through a null pointer.
#include "platform/Geometry.h"

class CBasePoint;
class CShipArray;
class CWeather;

class IForceWorld {
public:
    // The array of every ship; the forces collect theirs from it by location.
    virtual CShipArray& GetShips() = 0;
    virtual const CWeather& GetWeather() const = 0;
    // The scenario header's current turn.
    virtual int GetCurrentTurn() const = 0;
    // The scenario header's enemy-name setting: false hides the names of Allied forces.
    virtual bool ShowsEnemyNames() const = 0;
    // The point's index in the country array, -1 when it is not one of the countries.
    virtual int GetCountryIndex(const CBasePoint* point) const = 0;
    // The Allied player's value of the ships lying at the point as a target.
    virtual int CalcTargetValue(CBasePoint* point) = 0;
    // Whether the straight line between the two cells crosses no land.
    virtual bool IsSeaSegment(CPoint from, CPoint to) = 0;

protected:
    ~IForceWorld() = default;
};

// The registered world, or the empty one.
IForceWorld& GetForceWorld();
// Null puts the empty world back. The caller keeps the world alive while it is registered.
void SetForceWorld(IForceWorld* world);
