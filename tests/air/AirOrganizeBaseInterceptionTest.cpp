/*
 * Checks which fighters OrganizeComputerInterception sends up from one airfield for a given
 * mission and response level. A test fills the base through Fighter, which returns the slot, and
 * then lets Rise hand base, mission and level to an organiser. The outcome is read back by slot
 * with GetAssigned and as a sum in m_nAssignedTotal. Base and level are shared by the organisers
 * of a test, so a change to either holds for the next Rise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"

namespace {

// An Allied field of 100 and the fighters on it; no stocks, which the interceptors do not need.
class InterceptorBaseTest : public ::testing::Test {
protected:
    InterceptorBaseTest() {
        base.m_nAirfield = 100;
        // With no cap from the level, the four-type limit is what holds the numbers down unless a
        // test lowers the maximum.
        level.m_nMaximum = CResponseLevel::kUnlimitedAmount;
    }

    // A type of the kind and development order with n ready aircraft in the next slot; returns the slot.
    int Fighter(int kind, int order, int n, bool night = false, int moved = 0) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_nKind = kind;
        type->m_nDevelopmentOrder = order;
        type->m_bNightFlight = night ? 1 : 0;
        type->m_nFuel = 10;
        // All rows get the same mobility and range, so types differ just in kind, development
        // order and night flag.
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = 800;
        }
        const int slot = base.m_AirList.FindOrAddSlot(type);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, n);
        base.m_AirList.AddCount(slot, CAirList::kMoved, moved);
        return slot;
    }
    // Base, mission and level must all be set before the call, as the organiser is
    // default-constructed in most tests.
    bool Rise(CAirOrganizeBase& org, int mission = kAirMissionInterceptDay) {
        org.SetBase(&base);
        org.m_nMission = mission;
        org.m_pResponseLevel = &level;
        return org.OrganizeComputerInterception();
    }

    std::vector<std::unique_ptr<CAir>> types;
    CBase base;
    CResponseLevel level;
};

// The types are stationed out of priority order, so slot order cannot produce the result. 12 + 5 +
// 7 + 3 = 27, and the older twin is the fifth type.
TEST_F(InterceptorBaseTest, UnlimitedLevelTakesEveryFighterOfTheFirstFourTypes) {
    const int oldLand = Fighter(kAirKindLandFighter, 20, 5);
    const int twinNew = Fighter(kAirKindTwinFighter, 70, 3);
    const int carrier = Fighter(kAirKindCarrierFighter, 40, 7);
    const int newLand = Fighter(kAirKindLandFighter, 30, 12);
    const int twinOld = Fighter(kAirKindTwinFighter, 10, 9);
    // Built by hand because Fighter would give it rows to fly; its 30 ready aircraft must not
    // rise.
    types.push_back(std::make_unique<CAir>());
    types.back()->m_nKind = kAirKindLightBomber;
    const int bomber = base.m_AirList.FindOrAddSlot(types.back().get());
    base.m_AirList.AddCount(bomber, CAirList::kNotMoved, 30);

    CAirOrganizeBase org;
    ASSERT_TRUE(Rise(org));
    // Land fighters newest first, then the carrier fighter, then the newer twin: four types, 27.
    EXPECT_EQ(org.GetAssigned(newLand), 12);
    EXPECT_EQ(org.GetAssigned(oldLand), 5);
    EXPECT_EQ(org.GetAssigned(carrier), 7);
    EXPECT_EQ(org.GetAssigned(twinNew), 3);
    EXPECT_EQ(org.GetAssigned(twinOld), 0);
    EXPECT_EQ(org.GetAssigned(bomber), 0);
    EXPECT_EQ(org.m_nAssignedTotal, 27);
    for (const int slot : {newLand, oldLand, carrier, twinNew})
        EXPECT_EQ(org.GetLoadout(slot), kMissionIntercept) << slot;
}

TEST_F(InterceptorBaseTest, TheLevelsMaximumCutsTheLastTypeTaken) {
    const int oldLand = Fighter(kAirKindLandFighter, 20, 8);
    const int newLand = Fighter(kAirKindLandFighter, 30, 12);
    const int carrier = Fighter(kAirKindCarrierFighter, 40, 7);
    // The newest type gives 12, the next the 3 still missing, and the carrier fighter none.
    level.m_nMaximum = 15;
    CAirOrganizeBase org;
    ASSERT_TRUE(Rise(org));
    EXPECT_EQ(org.GetAssigned(newLand), 12);
    EXPECT_EQ(org.GetAssigned(oldLand), 3);
    EXPECT_EQ(org.GetAssigned(carrier), 0);
    EXPECT_EQ(org.m_nAssignedTotal, 15);
}

TEST_F(InterceptorBaseTest, ATypeWithNothingReadyUsesNoneOfTheFourTypes) {
    // The newest land fighter, with all 20 aircraft moved. If it used up a place, the twin
    // fighter, last in order, would be left out.
    Fighter(kAirKindLandFighter, 50, 0, false, 20);
    const int a = Fighter(kAirKindLandFighter, 40, 2);
    const int b = Fighter(kAirKindLandFighter, 30, 2);
    const int c = Fighter(kAirKindCarrierFighter, 30, 2);
    const int d = Fighter(kAirKindTwinFighter, 30, 2);
    CAirOrganizeBase org;
    ASSERT_TRUE(Rise(org));
    for (const int slot : {a, b, c, d})
        EXPECT_EQ(org.GetAssigned(slot), 2) << slot;
    EXPECT_EQ(org.m_nAssignedTotal, 8);
}

TEST_F(InterceptorBaseTest, NightInterceptionPassesOverFightersWithoutTheNightFlag) {
    Fighter(kAirKindLandFighter, 30, 12);
    Fighter(kAirKindTwinFighter, 60, 6);
    CAirOrganizeBase dark;
    EXPECT_FALSE(Rise(dark, kAirMissionInterceptNight));
    EXPECT_EQ(dark.m_nAssignedTotal, 0);

    // A night fighter older than the day fighter still rises; by day the newest goes first.
    const int nightFighter = Fighter(kAirKindLandFighter, 10, 4, true);
    CAirOrganizeBase night;
    ASSERT_TRUE(Rise(night, kAirMissionInterceptNight));
    EXPECT_EQ(night.GetAssigned(nightFighter), 4);
    EXPECT_EQ(night.m_nAssignedTotal, 4);
    // Below the 12 newer day fighters, so by day they fill the level alone and the older night
    // fighter stays down.
    level.m_nMaximum = 10;
    CAirOrganizeBase day;
    ASSERT_TRUE(Rise(day, kAirMissionInterceptDay));
    EXPECT_EQ(day.GetAssigned(nightFighter), 0);
    EXPECT_EQ(day.m_nAssignedTotal, 10);
}

TEST_F(InterceptorBaseTest, NothingRisesFromASmallFieldOrWithoutALevel) {
    Fighter(kAirKindLandFighter, 30, 12);
    base.m_nAirfield = 59;
    CAirOrganizeBase small;
    EXPECT_FALSE(Rise(small));
    EXPECT_EQ(small.m_nAssignedTotal, 0);

    base.m_nAirfield = 60;
    CAirOrganizeBase enough;
    EXPECT_TRUE(Rise(enough));
    EXPECT_EQ(enough.m_nAssignedTotal, 12);

    // Bypasses Rise so that base and mission are set but no response level is.
    CAirOrganizeBase noLevel(&base);
    noLevel.m_nMission = kAirMissionInterceptDay;
    EXPECT_FALSE(noLevel.OrganizeComputerInterception());

    level.m_nMaximum = 0; // level 1
    CAirOrganizeBase levelOne;
    EXPECT_FALSE(Rise(levelOne));
}

} // namespace
