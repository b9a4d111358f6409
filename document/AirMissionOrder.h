#pragma once
// What the Allied planner hands the step dispatcher with TurnStep::AlliedAirMission: the mission it
// organised and its target. It travels with the step as an order; the dispatcher takes it, and the
// organiser dies with it unless the launch took it.
#include <memory>

#include "air/AirOrganize.h"
#include "document/AlliedOrder.h"

class CBasePoint;

struct AirMissionOrder : AlliedOrder {
    std::unique_ptr<CAirOrganize> organiser;
    CBasePoint* target = nullptr;
};
