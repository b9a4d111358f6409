#include "shell/AlliedPatrols.h"

#include <memory>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "core/TurnSteps.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"

namespace {

bool HandToPatrolStep(CMainFrame& frame, std::unique_ptr<CAirOrganize> organiser) {
    // The step owns the mission from here.
    return PostStep(frame, TurnStep::AlliedPatrol, reinterpret_cast<LPARAM>(organiser.release())) != 0;
}

} // namespace

bool CAlliedPatrolLauncher::LaunchBasePatrol(CBase& base) {
    auto organiser = std::make_unique<CAirOrganizeBase>(&base);
    organiser->m_nMission = kAirMissionPatrol;
    if (!organiser->OrganizeComputerPatrol()) return false;
    return HandToPatrolStep(m_frame, std::move(organiser));
}

bool CAlliedPatrolLauncher::LaunchFleetPatrol(CTF& fleet) {
    auto organiser = std::make_unique<CAirOrganizeForce>();
    organiser->SetFleet(&fleet, m_doc.m_ShipArray);
    organiser->m_nMission = kAirMissionPatrol;
    if (!organiser->PlanPatrol()) return false;
    return HandToPatrolStep(m_frame, std::move(organiser));
}

int LaunchAlliedPatrolFrom(CMainFrame& frame, CTamrelDoc& doc) {
    if (doc.m_pAlliedTurnServices) return doc.LaunchAlliedPatrol();
    CAlliedPatrolLauncher launcher(frame, doc);
    doc.m_pAlliedTurnServices = &launcher;
    const int launched = doc.LaunchAlliedPatrol();
    doc.m_pAlliedTurnServices = nullptr;
    return launched;
}
