#include "air/AirOrganize.h"

#include "air/AirMissionCodes.h"
#include "model/AirListPlus.h"
#include "model/BasePoint.h"

IMPLEMENT_SERIAL(CAirOrganize, CObject, 1)

namespace {

// The most slots a flying group has.
constexpr int kGroupSlots = 4;

bool IsInterceptionMission(int mission) {
    return mission >= kAirMissionInterceptHigh && mission <= kAirMissionInterceptOther;
}

} // namespace

CAirOrganize::~CAirOrganize() = default;

void CAirOrganize::FormatRange(CString& text) const {
    if (IsInterceptionMission(m_nMission))
        text = "----km";
    else
        text.Format("%dkm", m_nRange);
}

void CAirOrganize::AddAssignedAir(CAirListPlus&) const {}

int CAirOrganize::CheckLanding(CBasePoint& item) const {
    CAirListPlus group(kGroupSlots);
    AddAssignedAir(group);
    return item.CheckAirLanding(&group);
}
