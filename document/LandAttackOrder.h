#pragma once
// What the Allied planner hands the step dispatcher with TurnStep::AlliedInvasion (over a road from
// the source base) and TurnStep::AlliedLanding (from the source fleet): the attacking units, where
// they come from and the Japanese base they attack. The units go to the land battle, or die with
// the order when no battle opens.
#include <memory>

#include "document/AlliedOrder.h"
#include "model/CorpsListPlus.h"

class CBase;
class CBasePoint;

struct LandAttackOrder : AlliedOrder {
    std::unique_ptr<CCorpsListPlus> units;
    CBasePoint* source = nullptr;
    CBase* target = nullptr;
};
