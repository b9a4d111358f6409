// The computer's interceptors and patrols from a task force.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "core/CheckFlags.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TaskForceAirPlan.h"
#include "tests/support/TraceCapture.h"

namespace {

// Two carriers and a wrecked one: day fighters, night fighters, land fighters and dive bombers.
class ForceInterceptionTest : public TaskForceAirPlan {
protected:
    ForceInterceptionTest() {
        carrierA = NewShip(kPlanShipCarrier);
        Embark(carrierA, wildcat, 12);
        Embark(carrierA, nightFighter, 4);
        Embark(carrierA, landFighter, 6);
        Embark(carrierA, dauntless, 9);
        carrierB = NewShip(kPlanShipCarrier);
        Embark(carrierB, wildcat, 7);
        Embark(NewShip(kPlanShipCarrier, nullptr, true), wildcat, 20); // its deck is wrecked
    }

    CAir* wildcat = NewType({.name = "F4F"});
    CAir* nightFighter = NewType({.name = "F6F-N", .night = true});
    CAir* landFighter = NewType({.name = "P40", .kind = kAirKindLandFighter});
    CAir* dauntless = NewType({.name = "SBD", .kind = kAirKindCarrierBomber, .role = kAirRoleBomber});
    CShip* carrierA = nullptr;
    CShip* carrierB = nullptr;
};

struct InterceptionCase {
    int mission;
    int maximum;
    int day;   // F4F on the interception row
    int night; // F6F-N
};

TEST_F(ForceInterceptionTest, CarrierFightersRiseUpToTheLevelAndNightFightersAloneAtNight) {
    const InterceptionCase cases[] = {
        {kAirMissionInterceptDay, 10, 10, 0},    // the first slot fills the level
        {kAirMissionInterceptDay, 4000, 19, 4},  // every carrier fighter of both working carriers
        {kAirMissionInterceptNight, 4000, 0, 4}, // night-flying types only
        {kAirMissionInterceptHigh, 14, 12, 2},   // the second slot takes what the level leaves
        {kAirMissionInterceptOther, 20, 16, 4},  // the second carrier adds 4 to the F4F group
    };
    for (const InterceptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " maximum " << c.maximum);
        CAirOrganizeForce fresh;
        fresh.m_nMission = c.mission;
        fresh.m_pResponseLevel = Level(c.maximum);
        fresh.SetFleet(&own, all);
        fresh.PlanInterception();
        EXPECT_EQ(fresh.m_nAssignedTotal, c.day + c.night);
        const CAirListPlus& group = fresh.GetAirGroup();
        const int daySlot = group.FindLoadoutSlot(wildcat, kMissionIntercept);
        const int nightSlot = group.FindLoadoutSlot(nightFighter, kMissionIntercept);
        EXPECT_EQ(daySlot < 0 ? 0 : group.GetCount(daySlot, CAirList::kNotMoved), c.day);
        EXPECT_EQ(nightSlot < 0 ? 0 : group.GetCount(nightSlot, CAirList::kNotMoved), c.night);
        EXPECT_EQ(group.GetTotal(CAirList::kNotMoved), c.day + c.night);
        EXPECT_EQ(fresh.GetAssigned(2, 0), 0); // the wrecked carrier
        EXPECT_EQ(fresh.GetAssigned(0, 2), 0); // land fighters never
        EXPECT_EQ(fresh.GetAssigned(0, 3), 0); // nor bombers
    }
}

TEST_F(ForceInterceptionTest, WithoutALevelEveryCarrierFighterRises) {
    Open(kAirMissionInterceptDay);
    org.PlanInterception();
    EXPECT_EQ(org.m_nAssignedTotal, 23);
    EXPECT_EQ(org.GetLoadout(1, 0), kMissionIntercept);
    EXPECT_EQ(org.GetAssigned(1, 0), 7);
}

TEST_F(ForceInterceptionTest, ALaunchedInterceptionLeavesTheShipsAndPaysTheirFuel) {
    carrierA->m_nFuel = 35; // three sorties of 10
    Open(kAirMissionInterceptDay);
    org.m_pResponseLevel = Level(4000);
    org.PlanInterception();
    EXPECT_EQ(org.GetAssigned(0, 0), 3);
    EXPECT_EQ(org.GetAssigned(0, 1), 0); // nothing left for the night fighters
    EXPECT_EQ(org.m_nAssignedTotal, 10);
    EXPECT_EQ(Flying(wildcat, kMissionIntercept), 10);
    SeedRandom(5);
    const std::unique_ptr<CAirForce> force(org.CreateAirForce());
    ASSERT_TRUE(force);
    EXPECT_EQ(force->m_nMission, kAirMissionInterceptDay);
    EXPECT_EQ(carrierA->m_nFuel, 5);
    EXPECT_EQ(carrierB->m_nFuel, 10000 - 70);
}

// A fleet built by each test.
class ForceDefenceBareTest : public TaskForceAirPlan {};

TEST_F(ForceDefenceBareTest, NoCarrierFighterMeansNothingRises) {
    CShip* carrier = NewShip(kPlanShipCarrier);
    Embark(carrier, NewType({.name = "TBF", .kind = kAirKindCarrierBomber, .role = kAirRoleBomber}), 18);
    Embark(carrier, NewType({.name = "P39", .kind = kAirKindLandFighter}), 6);
    Open(kAirMissionInterceptDay);
    org.m_pResponseLevel = Level(4000);
    org.PlanInterception();
    EXPECT_EQ(org.m_nAssignedTotal, 0);
    EXPECT_EQ(org.GetAirGroup().GetTotal(CAirList::kNotMoved), 0);
}

TEST_F(ForceDefenceBareTest, AFifthFighterTypeFindsNoGroupAndStaysAboard) {
    CShip* carrier = NewShip(kPlanShipCarrier);
    std::vector<CAir*> fighters;
    for (const char* name : {"F2A", "F4F", "F6F", "F4U", "Sea Hurricane"}) {
        fighters.push_back(NewType({.name = name}));
        Embark(carrier, fighters.back(), 2);
    }
    CShip* second = NewShip(kPlanShipCarrier);
    Embark(second, fighters[1], 3); // joins the F4F group
    Embark(second, fighters[4], 5); // no group for it either
    Open(kAirMissionInterceptOther);
    org.PlanInterception();
    EXPECT_EQ(org.m_nAssignedTotal, 11);
    EXPECT_EQ(org.GetAssigned(0, 4), 0);
    EXPECT_EQ(org.GetAssigned(1, 1), 0);
    EXPECT_EQ(Flying(fighters[1], kMissionIntercept), 5);
    EXPECT_EQ(org.GetAirGroup().GetTypeCount(), 4);
}

// Battleships and cruisers with their first-slot seaplanes, and ships whose seaplanes never patrol.
class ForcePatrolTest : public TaskForceAirPlan {
protected:
    ForcePatrolTest() {
        CShip* battleship = NewShip(kPlanShipBattleship);
        Embark(battleship, kingfisher, 3);
        Embark(battleship, seagull, 6); // second slot: never
        Embark(NewShip(kPlanShipCruiser), seagull, 4);
        Embark(NewShip(kPlanShipTender), kingfisher, 12);             // not a battleship or cruiser
        Embark(NewShip(kPlanShipCruiser, nullptr, true), seagull, 9); // wrecked
        Embark(NewShip(kPlanShipCruiser), seagull, 0);                // none ready
    }

    CAir* kingfisher = NewType({.name = "OS2U", .kind = kAirKindSeaplane});
    CAir* seagull = NewType({.name = "SOC", .kind = kAirKindSeaplane});
};

TEST_F(ForcePatrolTest, SevenSeaplanesAreNoPatrol) {
    ScopedCheckFlag traced(CFUSAAIROPERATION);
    TraceCapture trace(TraceCapture::Keep::TextLines);
    Open(kAirMissionPatrol);
    EXPECT_FALSE(org.PlanPatrol());
    EXPECT_EQ(org.m_nAssignedTotal, 7);
    EXPECT_EQ(org.GetAssigned(0, 0), 3);
    EXPECT_EQ(org.GetAssigned(0, 1), 0);
    EXPECT_EQ(org.GetAssigned(1, 0), 4);
    EXPECT_EQ(org.GetAssigned(2, 0), 0);
    EXPECT_EQ(org.GetAssigned(3, 0), 0);
    const std::vector<std::string> lines = trace.Lines(21);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "    編成後データ");
    EXPECT_EQ(lines.back(), "    総機数7");
}

TEST_F(ForcePatrolTest, TheEighthSeaplaneMakesThePatrolOnTheReconnaissanceRow) {
    Embark(NewShip(kPlanShipCruiser), kingfisher, 2);
    Embark(NewShip(kPlanShipCruiser), kingfisher, 2); // the patrol is full before it
    Open(kAirMissionPatrol);
    EXPECT_TRUE(org.PlanPatrol());
    EXPECT_EQ(org.GetAssigned(5, 0), 1);
    EXPECT_EQ(org.GetAssigned(6, 0), 0);
    EXPECT_EQ(org.GetLoadout(5, 0), kMissionRecon);
    EXPECT_EQ(Flying(kingfisher, kMissionRecon), 4);
    EXPECT_EQ(Flying(seagull, kMissionRecon), 4);
    // A patrol never breaks down on launch.
    SeedRandom(3);
    const std::unique_ptr<CAirForce> force(org.CreateAirForce());
    ASSERT_TRUE(force);
    EXPECT_EQ(force->m_Group.GetTotal(CAirList::kNotMoved), 8);
}

TEST_F(ForceDefenceBareTest, AFifthSeaplaneTypeLeavesThePatrolShort) {
    const char* names[] = {"OS2U", "SOC", "Walrus", "Seafox", "SO3C"};
    const int counts[] = {1, 1, 1, 1, 4};
    for (int i = 0; i < 5; ++i)
        Embark(NewShip(kPlanShipCruiser), NewType({.name = names[i], .kind = kAirKindSeaplane}), counts[i]);
    Open(kAirMissionPatrol);
    EXPECT_FALSE(org.PlanPatrol());
    EXPECT_EQ(org.m_nAssignedTotal, 8);
    EXPECT_EQ(org.GetAirGroup().GetTotal(CAirList::kNotMoved), 4);
}

TEST_F(ForceDefenceBareTest, APatrolSeaplaneFliesOnlyAsFarAsItsShipsFuel) {
    CShip* cruiser = NewShip(kPlanShipCruiser);
    Embark(cruiser, NewType({.name = "OS2U", .kind = kAirKindSeaplane, .fuel = 30}), 8);
    cruiser->m_nFuel = 200;
    Open(kAirMissionPatrol);
    EXPECT_FALSE(org.PlanPatrol());
    EXPECT_EQ(org.GetAssigned(0, 0), 6);
    EXPECT_EQ(org.GetFuelNeeded(0), 180);
}

} // namespace
