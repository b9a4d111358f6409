#pragma once
// What the Allied planner hands the step dispatcher with TurnStep::AlliedAirMission: the mission it
// organised, with its source, aircraft and target, and that target. The step owns the order and the
// organiser with it, unless the launch takes the organiser.
#include <memory>

#include "air/AirOrganize.h"
#include "document/AlliedOrder.h"

class CBasePoint;

struct AirMissionOrder : AlliedOrder {
    std::unique_ptr<CAirOrganize> organiser;
    CBasePoint* target = nullptr; // not owned
};
