// The Allied side's answer to a raid over one of its bases or fleets: the computer chooses the
// interceptors within the raid's response level and they rise at once, with no dialog.
#include "ai/AlliedInterception.h"

#include <memory>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/TF.h"

namespace {

// On the morning of the first attack the Allies may be caught unready.
constexpr int kSurpriseScenario = 1;
constexpr int kSurpriseTurn = 2; // the third period of December 1941
// Below this airfield no Allied base sends interceptors up.
constexpr int kMinInterceptionAirfield = 60;

// The Allied defender's interception against a raid of the mission: the Japanese defender's,
// except that an airborne drop is met as anything else, not as a day raid.
constexpr int AlliedInterceptionMission(int raidMission, bool fromFleet) {
    return raidMission == kAirMissionAirborne ? kAirMissionInterceptOther
                                              : InterceptionMissionAgainst(raidMission, fromFleet);
}

} // namespace

int CAlliedInterception::OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) {
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    if (header.m_nSinarioNumber == kSurpriseScenario && header.m_nTurn == kSurpriseTurn &&
        header.m_bSkipAlliedInterception)
        return 0;
    std::unique_ptr<CAirForce> interceptors;
    if (IsBase(&defender)) {
        if (std::unique_ptr<CAirOrganizeBase> organiser = OrganizeBaseInterceptors(raid, static_cast<CBase&>(defender)))
            interceptors.reset(organiser->CreateAirForce());
    } else if (IsTF(&defender)) {
        if (std::unique_ptr<CAirOrganizeForce> organiser = OrganizeFleetInterceptors(raid, static_cast<CTF&>(defender)))
            interceptors.reset(organiser->CreateAirForce());
    }
    if (!interceptors) return 0;
    m_doc.RecordEngagedAircraft(*interceptors);
    raid.SetInterceptors(interceptors.release());
    return 1;
}

std::unique_ptr<CAirOrganizeBase> CAlliedInterception::OrganizeBaseInterceptors(CAirForce& raid, CBase& base) {
    if (base.GetAirfield() < kMinInterceptionAirfield) return nullptr;
    auto organiser = std::make_unique<CAirOrganizeBase>(&base);
    organiser->m_pResponseLevel = raid.m_pResponseLevel.get();
    organiser->m_nMission = AlliedInterceptionMission(raid.m_nMission, false);
    organiser->OrganizeComputerInterception();
    if (organiser->m_nAssignedTotal <= 0) return nullptr;
    return organiser;
}

std::unique_ptr<CAirOrganizeForce> CAlliedInterception::OrganizeFleetInterceptors(CAirForce& raid, CTF& fleet) {
    auto organiser = std::make_unique<CAirOrganizeForce>();
    organiser->SetFleet(&fleet, m_doc.m_ShipArray);
    organiser->m_pResponseLevel = raid.m_pResponseLevel.get();
    organiser->m_nMission = AlliedInterceptionMission(raid.m_nMission, true);
    organiser->PlanInterception();
    if (organiser->m_nAssignedTotal <= 0) return nullptr;
    return organiser;
}
