#include "air/AirOrganize.h"

#include <gtest/gtest.h>

#include "air/AirMissionCodes.h"
#include "platform/String.h"

namespace {

TEST(AirOrganizeTextTest, RangeReadsDashesForEveryInterception) {
    CAirOrganize organiser;
    organiser.m_nRange = 640;
    CString text;
    for (int mission = kAirMissionTransfer; mission <= kAirMissionCounterAttack; ++mission) {
        organiser.m_nMission = mission;
        organiser.FormatRange(text);
        const bool interception = mission >= 5 && mission <= 8;
        EXPECT_EQ(text, interception ? "----km" : "640km") << "mission " << mission;
    }
    organiser.m_nMission = kAirMissionDayBombing;
    organiser.m_nRange = 0;
    organiser.FormatRange(text);
    EXPECT_EQ(text, "0km");
    organiser.m_nAssignedTotal = 12;
    organiser.FormatAssignedTotal(text);
    EXPECT_EQ(text, "12");
}

TEST(AirOrganizeTextTest, TheFrameSeesTheMissionThroughItsTargetInterface) {
    CAirOrganize organiser;
    organiser.m_nMission = kAirMissionReconnaissance;
    organiser.m_nRange = 1200;
    const IAirMissionOrganiser& seen = organiser;
    EXPECT_EQ(seen.GetMissionCode(), 9);
    EXPECT_EQ(seen.GetRange(), 1200);
    EXPECT_EQ(seen.GetSource(), nullptr);
    EXPECT_TRUE(organiser.IsKindOf(RUNTIME_CLASS(CAirOrganize)));
}

} // namespace
