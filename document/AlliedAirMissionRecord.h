#pragma once
// What the Allied planner hands the step dispatcher with TurnStep::AlliedAirMission: the mission it
// organised and its target. The poster allocates it; the dispatcher deletes it, and the organiser
// with it unless the launch took it.
#include <memory>

#include "air/AirOrganize.h"

class CBasePoint;

struct AlliedAirMissionRecord {
    std::unique_ptr<CAirOrganize> organiser;
    CBasePoint* target = nullptr;
};
