/*
 * Gives air missions in planning their shared defaults; the landing check collects aircraft
 * through the virtual AddAssignedAir, which adds none here, so derived organisers must supply
 * them.
 */
#include "air/AirOrganize.h"

#include "air/AirMissionCodes.h"
#include "model/AirListPlus.h"
#include "model/BasePoint.h"

IMPLEMENT_SERIAL(CAirOrganize, CObject, 1)

CAirOrganize::~CAirOrganize() = default;

bool CAirOrganize::IsInterceptionMission(int mission) {
    // Relies on the interception codes being consecutive, 5 to 8.
    return mission >= kAirMissionInterceptHigh && mission <= kAirMissionInterceptOther;
}

void CAirOrganize::FormatRange(CString& text) const {
    if (IsInterceptionMission(m_nMission))
        text = "----km";
    else
        text.Format("%dkm", m_nRange);
}

void CAirOrganize::AddAssignedAir(CAirListPlus&) const {}

int CAirOrganize::CheckLanding(CBasePoint& item) const {
    CAirListPlus group(kMaxTypes);
    AddAssignedAir(group);
    return item.CheckAirLanding(&group);
}
