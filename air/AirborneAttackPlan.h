#pragma once
// An airborne drop that opens a land attack: the land units that attack, where they come from and
// the base attacked. The organiser holds it until launch, the strike group after; either deletes it
// with its units.
#include <memory>

#include "model/CorpsListPlus.h"

class CBase;
class CBasePoint;

struct AirborneAttackPlan {
    AirborneAttackPlan() = default;
    ~AirborneAttackPlan() = default;
    AirborneAttackPlan(const AirborneAttackPlan&) = delete;
    AirborneAttackPlan& operator=(const AirborneAttackPlan&) = delete;

    // The units that march from a base next to the target, with their ammunition; still in that
    // base's garrison until the battle opens. Null for a drop alone or a landing from a fleet.
    std::unique_ptr<CCorpsListPlus> m_pCorps;
    CBasePoint* m_pOrigin = nullptr; // not owned: the base or the fleet the land units come from
    CBase* m_pTarget = nullptr;      // not owned
};
