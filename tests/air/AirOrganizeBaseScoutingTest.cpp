#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberList.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TFArray.h"
#include "model/Weather.h"

namespace {

enum class ScoutFlag { None, Pby, Sunderland, C47 };

// An Allied base at the origin, a Japanese base 10 cells (160 km) east, and the types parked.
class ScoutingBaseTest : public ::testing::Test {
protected:
    ScoutingBaseTest() {
        source.SetOwner(kSideAllied);
        source.m_nAirfield = 100;
        enemy.SetOwner(kSideJapan);
        enemy.SetPosition({10, 0});
        bases.Add(&source);
        bases.Add(&enemy);
        SeedRandom(5);
    }
    ~ScoutingBaseTest() override { bases.RemoveAll(); }

    // A bomber-role type in service: 爆撃１ reaching bombRange, reconnaissance reconRange.
    CAir* Bomber(int kind, int bombRange, int reconRange = 1000, ScoutFlag flag = ScoutFlag::None, int takeoff = 1) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_nRole = kAirRoleBomber;
        type->m_nKind = kind;
        type->m_nTakeoffClass = takeoff;
        type->m_nDevelopment = kAirStateNewModel;
        type->m_bPby = flag == ScoutFlag::Pby;
        type->m_bSunderland = flag == ScoutFlag::Sunderland;
        type->m_bC47 = flag == ScoutFlag::C47;
        for (AirMissionRow& row : type->m_missions)
            row.m_nMobility = 5;
        type->m_missions[kMissionBomb1].m_nRange = bombRange;
        type->m_missions[kMissionRecon].m_nRange = reconRange;
        return type;
    }
    int Park(CAir* type, int ready) {
        const int slot = source.m_AirList.FindOrAddSlot(type);
        source.m_AirList.AddCount(slot, CAirList::kNotMoved, ready);
        return slot;
    }
    AirPlanningWorld World() const { return {bases, ships, fleets, weather, header}; }

    std::vector<std::unique_ptr<CAir>> types;
    CBase source;
    CBase enemy;
    CBaseArray bases;
    CShipArray ships;
    CTFArray fleets;
    CWeather weather;
    CSinarioHeader header;
};

TEST_F(ScoutingBaseTest, PatrolFliesEightOfTheFirstTypeInPatrolOrder) {
    const int light = Park(Bomber(kAirKindLightBomber, 1200), 20);
    const int heavy = Park(Bomber(kAirKindHeavyBomber, 2000), 10);
    const int shipSeaplane = Park(Bomber(kAirKindSeaplane, 500, 500, ScoutFlag::None, kAirTakeoffShipSeaplane), 9);
    const int sunderland = Park(Bomber(kAirKindFlyingBoat, 900, 900, ScoutFlag::Sunderland, 2), 8);
    const int pby = Park(Bomber(kAirKindFlyingBoat, 800, 800, ScoutFlag::Pby, 2), 8);
    // Each step takes the first of the rest away: PBY, Sunderland, ship-borne seaplane, then the
    // longest reach.
    for (const int expected : {pby, sunderland, shipSeaplane, heavy, light}) {
        CAirOrganizeBase org(&source);
        org.m_nMission = kAirMissionPatrol;
        ASSERT_TRUE(org.OrganizeComputerPatrol()) << expected;
        EXPECT_EQ(org.GetAssigned(expected), 8);
        EXPECT_EQ(org.GetLoadout(expected), kMissionRecon);
        EXPECT_EQ(org.m_nAssignedTotal, 8);
        source.m_AirList.SubtractCount(expected, CAirList::kNotMoved, 8);
        source.m_AirList.AddCount(expected, CAirList::kMoved, 8);
    }
    // The light bombers' 12 left are enough for one more; then nobody has eight.
    CAirOrganizeBase again(&source);
    EXPECT_TRUE(again.OrganizeComputerPatrol());
    EXPECT_EQ(again.GetAssigned(light), 8);
    source.m_AirList.SubtractCount(light, CAirList::kNotMoved, 8);
    CAirOrganizeBase none(&source);
    EXPECT_FALSE(none.OrganizeComputerPatrol());
    EXPECT_EQ(none.m_nAssignedTotal, 0);
}

TEST_F(ScoutingBaseTest, PatrolTypesTheFieldCanFly) {
    struct Case {
        const char* what;
        int airfield;
        int kind;
        ScoutFlag flag;
        int takeoff;
        int role;
        int bombRange;
        int ready;
        bool flies;
    };
    const Case cases[] = {
        {"heavy bomber at 100", 100, kAirKindHeavyBomber, ScoutFlag::None, 1, kAirRoleBomber, 2000, 8, true},
        {"heavy bomber at 99", 99, kAirKindHeavyBomber, ScoutFlag::None, 1, kAirRoleBomber, 2000, 8, false},
        {"light bomber at 60", 60, kAirKindLightBomber, ScoutFlag::None, 1, kAirRoleBomber, 1200, 8, true},
        {"light bomber at 59", 59, kAirKindLightBomber, ScoutFlag::None, 1, kAirRoleBomber, 1200, 8, false},
        {"seaplane at 0", 0, kAirKindSeaplane, ScoutFlag::None, 2, kAirRoleBomber, 600, 8, true},
        {"PBY at 0", 0, kAirKindFlyingBoat, ScoutFlag::Pby, 2, kAirRoleBomber, 800, 8, true},
        {"C47 at 100", 100, kAirKindTransport, ScoutFlag::C47, 1, kAirRoleBomber, 1500, 8, false},
        {"seven ready", 100, kAirKindLightBomber, ScoutFlag::None, 1, kAirRoleBomber, 1200, 7, false},
        {"no 爆撃１ range", 100, kAirKindLightBomber, ScoutFlag::None, 1, kAirRoleBomber, 0, 8, false},
        {"fighter role", 100, kAirKindTwinFighter, ScoutFlag::None, 1, kAirRoleFighter, 1200, 8, false},
    };
    for (const Case& c : cases) {
        CBase field;
        field.m_nAirfield = c.airfield;
        CAir* type = Bomber(c.kind, c.bombRange, 1000, c.flag, c.takeoff);
        type->m_nRole = c.role;
        const int slot = field.m_AirList.FindOrAddSlot(type);
        field.m_AirList.AddCount(slot, CAirList::kNotMoved, c.ready);
        CAirOrganizeBase org(&field);
        org.m_nMission = kAirMissionPatrol;
        EXPECT_EQ(org.OrganizeComputerPatrol(), c.flies) << c.what;
        EXPECT_EQ(org.GetAssigned(slot), c.flies ? 8 : 0) << c.what;
    }
}

TEST_F(ScoutingBaseTest, ReconnaissanceSendsOneToThreeAircraft) {
    const int light = Park(Bomber(kAirKindLightBomber, 1200, 1000), 6);
    std::set<int> sizes;
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        CAirOrganizeBase org(&source);
        org.m_nMission = kAirMissionReconnaissance;
        ASSERT_TRUE(org.OrganizeReconnaissance(World())) << seed;
        EXPECT_EQ(org.m_pTarget, &enemy);
        EXPECT_EQ(org.m_nDistance, 160);
        EXPECT_EQ(org.GetLoadout(light), kMissionRecon);
        EXPECT_EQ(org.GetAssigned(light), org.m_nAssignedTotal);
        sizes.insert(org.m_nAssignedTotal);
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3}));
}

TEST_F(ScoutingBaseTest, ReconnaissanceReachIsTheThirdAircraftsRange) {
    // Sorted: 2 heavy bombers of 2,000 km, then light bombers of 900 km: the sum reaches 3 at 900.
    const int heavy = Park(Bomber(kAirKindHeavyBomber, 2500, 2000), 2);
    const int light = Park(Bomber(kAirKindLightBomber, 1200, 900), 5);
    enemy.SetPosition({57, 0}); // 912 km: beyond the reach
    CAirOrganizeBase far(&source);
    EXPECT_FALSE(far.OrganizeReconnaissance(World()));
    EXPECT_EQ(far.m_nDistance, 900);
    EXPECT_EQ(far.m_nAssignedTotal, 0);

    enemy.SetPosition({56, 0}); // 896 km
    int seen = 0;
    for (int seed = 1; seed <= 40 && seen == 0; ++seed) {
        SeedRandom(seed);
        CAirOrganizeBase org(&source);
        ASSERT_TRUE(org.OrganizeReconnaissance(World()));
        EXPECT_EQ(org.m_nDistance, 896);
        // The heavy bombers go first; a third aircraft is a light bomber.
        if (org.m_nAssignedTotal == 3) {
            EXPECT_EQ(org.GetAssigned(heavy), 2);
            EXPECT_EQ(org.GetAssigned(light), 1);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 1);
}

TEST_F(ScoutingBaseTest, ReconnaissanceRefusals) {
    // Two ready aircraft never make the three that fix the reach.
    const int light = Park(Bomber(kAirKindLightBomber, 1200, 1000), 2);
    CAirOrganizeBase two(&source);
    EXPECT_FALSE(two.OrganizeReconnaissance(World()));

    // Heavy bombers need a field of 100, old models do not scout, PBYs are no reconnaissance type.
    source.m_nAirfield = 99;
    Park(Bomber(kAirKindHeavyBomber, 2500, 2000), 5);
    Park(Bomber(kAirKindFlyingBoat, 800, 800, ScoutFlag::Pby, 2), 20);
    CAir* old = Bomber(kAirKindLightBomber, 1200, 1000);
    old->m_nDevelopment = kAirStateOldModel;
    Park(old, 5);
    CBomberList list;
    CAirOrganizeBase collector(&source);
    collector.CollectReconAircraft(list);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetType(0), source.m_AirList.GetAir(light));

    // Enough aircraft, but the only target was scouted lately.
    source.m_nAirfield = 100;
    header.PushReconTarget(&enemy);
    CAirOrganizeBase recent(&source);
    EXPECT_FALSE(recent.OrganizeReconnaissance(World()));
    EXPECT_EQ(recent.m_nAssignedTotal, 0);
}

} // namespace
