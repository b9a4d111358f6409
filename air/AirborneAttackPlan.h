#pragma once
// An airborne drop that opens a land attack: the land units that attack, the cell the ground
// attack comes from and the base attacked. The organiser holds it until launch, the strike group
// after; either deletes it with its units.
#include <memory>

#include "model/BasePoint.h"
#include "model/CorpsList.h"
#include "platform/Geometry.h"

class CBase;

struct AirborneAttackPlan {
    AirborneAttackPlan() = default;
    ~AirborneAttackPlan() = default;
    AirborneAttackPlan(const AirborneAttackPlan&) = delete;
    AirborneAttackPlan& operator=(const AirborneAttackPlan&) = delete;

    std::unique_ptr<CCorpsList> m_pCorps; // may be null
    CPoint m_ptFrom{kNotPlaced, kNotPlaced};
    CBase* m_pTarget = nullptr; // not owned
};
