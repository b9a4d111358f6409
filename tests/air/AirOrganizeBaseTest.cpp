#include "air/AirOrganizeBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Materials.h"

namespace {

constexpr int kOrgLandTakeoff = 0;
constexpr int kOrgFloatTakeoff = 2;

// A base with room for every type and nothing in stock, and the types its slots hold.
class AirOrganizeBaseTest : public ::testing::Test {
protected:
    AirOrganizeBaseTest() { base.m_nAirfield = 100; }

    // A type that flies every row 600 km on 10 fuel, with no bombs.
    CAir* NewType(int kind = 0, int takeoff = kOrgLandTakeoff) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_nKind = kind;
        type->m_nTakeoffClass = takeoff;
        type->m_nFuel = 10;
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = 600;
        }
        return type;
    }
    // Puts n ready aircraft of the type into the next slot of the base; returns the slot.
    int Station(CAir* type, int n) {
        const int slot = base.m_AirList.FindOrAddSlot(type);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    void Stock(int fuel, int ammunition) {
        base.AddStock(kMaterialFuel, CAirList::kNotMoved, fuel);
        base.AddStock(kMaterialAmmunition, CAirList::kNotMoved, ammunition);
    }

    std::vector<std::unique_ptr<CAir>> types;
    CBase base;
};

TEST_F(AirOrganizeBaseTest, FuelLimitsASlotAfterTheOtherSlotsNeeds) {
    const int a = Station(NewType(), 400);
    Stock(1500, 0);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionDayBombing;
    EXPECT_EQ(org.MaxAssignable(a), 150);
    org.SetAssigned(a, 400);
    EXPECT_EQ(org.GetAssigned(a), 150);
    EXPECT_EQ(org.GetFuelNeeded(), 1500);
    EXPECT_EQ(org.m_nAssignedTotal, 150);
    EXPECT_EQ(org.GetRemaining(a), 250);

    // 2,000 fuel with another slot already taking 500: still 150 for this one.
    CBase second;
    second.m_nAirfield = 100;
    second.m_AirList.Copy(base.m_AirList);
    const int b = second.m_AirList.FindOrAddSlot(NewType());
    second.m_AirList.AddCount(b, CAirList::kNotMoved, 50);
    second.AddStock(kMaterialFuel, CAirList::kNotMoved, 2000);
    CAirOrganizeBase other(&second);
    other.m_nMission = kAirMissionDayBombing;
    other.SetAssigned(b, 50);
    other.SetAssigned(a, 400);
    EXPECT_EQ(other.GetAssigned(a), 150);
    EXPECT_EQ(other.GetFuelNeeded(), 2000);
    // Re-entering a slot leaves its own count out of the limit.
    other.SetAssigned(a, 400);
    EXPECT_EQ(other.GetAssigned(a), 150);
    CString text;
    other.FormatFuel(text);
    EXPECT_EQ(text, "2000");
    other.FormatAssigned(a, text);
    EXPECT_EQ(text, "150");
    other.FormatRemaining(a, text);
    EXPECT_EQ(text, "250");
    other.FormatAssignedTotal(text);
    EXPECT_EQ(text, "200");
}

TEST_F(AirOrganizeBaseTest, AmmunitionIsCountedInHundredthsOfAStockUnit) {
    CAir* heavy = NewType();
    heavy->m_missions[kMissionBomb1].m_nBombType = kBombMedium; // 50 a bomb
    heavy->m_missions[kMissionBomb1].m_nBombCount = 1;
    CAir* light = NewType();
    light->m_missions[kMissionBomb1].m_nBombType = kBombSmall; // 25 a bomb, 75 an aircraft
    light->m_missions[kMissionBomb1].m_nBombCount = 3;
    const int h = Station(heavy, 20);
    const int l = Station(light, 20);
    Stock(100000, 3);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionDayBombing;
    org.SetDefaultLoadouts(kAirMissionDayBombing);
    org.SetAssigned(h, 1);
    EXPECT_EQ(org.GetAmmunitionNeeded(), 50);
    // (300 - 50) / 75 = 3.33: three aircraft.
    EXPECT_EQ(org.MaxAssignable(l), 3);
    org.SetAssigned(l, 20);
    EXPECT_EQ(org.GetAssigned(l), 3);
    EXPECT_EQ(org.GetAmmunitionNeeded(), 275);
    CString text;
    org.FormatAmmunition(text);
    EXPECT_EQ(text, "3"); // 2.75 stock units, rounded up
    // The same types on the transfer row carry nothing and take no ammunition.
    org.SetDefaultLoadouts(kAirMissionTransfer);
    org.RecomputeSupplies();
    EXPECT_EQ(org.GetAmmunitionNeeded(), 0);
}

TEST_F(AirOrganizeBaseTest, LimitsOfTheSlotCountTheMissionAndTheStocks) {
    const int a = Station(NewType(), 2000);
    const int b = Station(NewType(), 2000);
    Stock(CBase::kMaxStock, CBase::kMaxStock);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionDayBombing;
    EXPECT_EQ(org.MaxAssignable(a), 999);

    // A patrol flies eight aircraft of one type.
    org.m_nMission = kAirMissionPatrol;
    EXPECT_FALSE(org.IsTypeLimitReached());
    org.SetAssigned(a, 20);
    EXPECT_EQ(org.GetAssigned(a), 8);
    EXPECT_TRUE(org.IsTypeLimitReached());
    EXPECT_EQ(org.MaxAssignable(b), 0);

    // An interception with room for 30, 25 already up: 5 more.
    CResponseLevel level;
    level.m_nMaximum = 30;
    org.m_nMission = kAirMissionInterceptDay;
    org.m_pResponseLevel = &level;
    org.SetAssigned(a, 25);
    EXPECT_FALSE(org.IsTypeLimitReached());
    org.SetAssigned(b, 20);
    EXPECT_EQ(org.GetAssigned(b), 5);
    // The limit shrinks below what is assigned: the next entry takes nothing, never a negative count.
    level.m_nMaximum = 10;
    EXPECT_EQ(org.MaxAssignable(b), -20); // asked directly, b's own 5 still count: 10 - 30
    org.SetAssigned(b, 3);
    EXPECT_EQ(org.GetAssigned(b), 0);
    EXPECT_EQ(org.m_nAssignedTotal, 25);
    org.ClearAssigned();
    EXPECT_EQ(org.m_nAssignedTotal, 0);
    EXPECT_EQ(org.GetFuelNeeded(), 0);
    EXPECT_EQ(org.m_nRange, 0);
}

TEST_F(AirOrganizeBaseTest, OverdrawnStocksLimitAsEmptyOnes) {
    const int a = Station(NewType(), 10);
    base.UseStock(kMaterialFuel, CAirList::kNotMoved, 500); // -500
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionTransfer;
    EXPECT_EQ(org.MaxAssignable(a), 0);
    org.SetAssigned(a, 5);
    EXPECT_EQ(org.GetAssigned(a), 0);
    // A type that burns no fuel is held back by nothing but the aircraft there.
    types.front()->m_nFuel = 0;
    org.SetAssigned(a, 50);
    EXPECT_EQ(org.GetAssigned(a), 10);
    EXPECT_EQ(org.MaxAssignable(-1), 0);
    EXPECT_EQ(org.MaxAssignable(8), 0); // an empty slot
}

TEST_F(AirOrganizeBaseTest, RangeIsTheShortestOfTheFlyingRows) {
    CAir* far = NewType();
    CAir* near = NewType();
    near->m_missions[kMissionRecon].m_nRange = 400;
    CAir* unknown = NewType();
    unknown->m_missions[kMissionRecon].m_nRange = 0;
    const int f = Station(far, 10);
    const int n = Station(near, 10);
    const int u = Station(unknown, 10);
    Stock(100000, 0);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionReconnaissance;
    org.SetDefaultLoadouts(kAirMissionReconnaissance);
    org.SetAssigned(u, 2);
    EXPECT_EQ(org.m_nRange, 0); // a row without a range sets none
    org.SetAssigned(f, 2);
    EXPECT_EQ(org.m_nRange, 600);
    org.SetAssigned(n, 2);
    EXPECT_EQ(org.m_nRange, 400);
    org.SetAssigned(n, 0);
    EXPECT_EQ(org.m_nRange, 600);
}

struct LoadoutCase {
    int mission;
    bool torpedoRow2;
    bool hasRow3;
    bool night;
    int loadout;
    int note;
};

class AirOrganizeLoadoutTest : public AirOrganizeBaseTest, public ::testing::WithParamInterface<LoadoutCase> {};

TEST_P(AirOrganizeLoadoutTest, DefaultRowAndNote) {
    const LoadoutCase& c = GetParam();
    CAir* type = NewType();
    type->m_missions[kMissionBomb1].m_nBombType = c.torpedoRow2 ? kBombTorpedo : kBombSmall;
    if (!c.hasRow3) type->m_missions[kMissionBomb2].m_nMobility = 0;
    type->m_bNightFlight = c.night ? 1 : 0;
    const int slot = Station(type, 5);
    CAirOrganizeBase org(&base);
    org.SetDefaultLoadouts(c.mission);
    EXPECT_EQ(org.GetLoadout(slot), c.loadout);
    EXPECT_EQ(org.GetLoadoutNote(slot), c.note);
    // Slots without a type take the row but no note.
    EXPECT_EQ(org.GetLoadoutNote(slot + 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, AirOrganizeLoadoutTest,
    ::testing::Values(
        LoadoutCase{0, false, true, false, kMissionMove, 26}, LoadoutCase{1, false, true, false, kMissionRecon, 26},
        LoadoutCase{9, false, true, false, kMissionRecon, 26}, LoadoutCase{6, false, true, true, kMissionIntercept, 26},
        LoadoutCase{10, false, true, false, kMissionAirborne, 26},
        // high altitude: a torpedo bomber drops bombs from its second row, if it has one
        LoadoutCase{2, true, true, false, kMissionBomb2, 30}, LoadoutCase{2, true, false, false, kMissionBomb1, 27},
        LoadoutCase{2, false, true, false, kMissionBomb1, 0}, LoadoutCase{3, true, true, false, kMissionBomb1, 29},
        LoadoutCase{3, true, true, true, kMissionBomb2, 30}, LoadoutCase{4, true, true, false, kMissionBomb1, 0},
        LoadoutCase{14, false, false, false, kMissionBomb1, 27},
        LoadoutCase{12, false, true, true, kMissionBomb1, 27}));

TEST_F(AirOrganizeBaseTest, TheAirfieldDecidesWhichTypesMayTakeOff) {
    const int fighter = Station(NewType(), 5);
    const int bomber = Station(NewType(kAirKindHeavyBomber), 5);
    const int transport = Station(NewType(kAirKindTransport), 5);
    const int boat = Station(NewType(kAirKindFlyingBoat, kOrgFloatTakeoff), 5);
    CAirOrganizeBase org(&base);
    base.m_nAirfield = 50;
    org.CheckTypesForMission(kAirMissionTransfer);
    EXPECT_EQ(org.GetTypeRefusal(fighter), 1);
    EXPECT_EQ(org.GetTypeRefusal(bomber), 1);
    EXPECT_EQ(org.GetTypeRefusal(boat), 0);
    base.m_nAirfield = 80;
    org.CheckTypesForMission(kAirMissionTransfer);
    EXPECT_EQ(org.GetTypeRefusal(fighter), 0);
    EXPECT_EQ(org.GetTypeRefusal(bomber), 2);
    EXPECT_EQ(org.GetTypeRefusal(transport), 2);
    EXPECT_EQ(org.GetTypeRefusal(boat), 0);
    base.m_nAirfield = 100;
    org.CheckTypesForMission(kAirMissionTransfer);
    EXPECT_EQ(org.GetTypeRefusal(bomber), 0);
}

// A land plane needs an airfield of 60, a large one 100; a flying boat takes off from none.
TEST_F(AirOrganizeBaseTest, LandPlanesNeedSixtyAndLargeOnesAHundred) {
    const int fighter = Station(NewType(), 5);
    const int bomber = Station(NewType(kAirKindHeavyBomber), 5);
    const int boat = Station(NewType(kAirKindFlyingBoat, kOrgFloatTakeoff), 5);
    struct Case {
        int airfield, fighter, bomber, boat;
    };
    for (const Case c : {Case{59, 1, 1, 0}, Case{60, 0, 2, 0}, Case{99, 0, 2, 0}, Case{100, 0, 0, 0}}) {
        base.m_nAirfield = c.airfield;
        CAirOrganizeBase org(&base);
        org.CheckTypesForMission(kAirMissionTransfer);
        EXPECT_EQ(org.GetTypeRefusal(fighter), c.fighter) << "airfield " << c.airfield;
        EXPECT_EQ(org.GetTypeRefusal(bomber), c.bomber) << "airfield " << c.airfield;
        EXPECT_EQ(org.GetTypeRefusal(boat), c.boat) << "airfield " << c.airfield;
    }
}

TEST_F(AirOrganizeBaseTest, EachMissionAsksForItsRowAndFlags) {
    CAir* type = NewType();
    const int slot = Station(type, 5);
    base.m_nBombingLevel = 3;
    CAirOrganizeBase org(&base);
    auto refusal = [&](int mission) {
        org.CheckTypesForMission(mission);
        return org.GetTypeRefusal(slot);
    };
    // Every row, no night flag, no strategic grade.
    EXPECT_EQ(refusal(kAirMissionPatrol), 0);
    EXPECT_EQ(refusal(kAirMissionNightBombing), 29);
    EXPECT_EQ(refusal(kAirMissionInterceptNight), 224);
    EXPECT_EQ(refusal(kAirMissionInterceptHigh), 0);
    EXPECT_EQ(refusal(kAirMissionStrategicDay), 245);
    type->m_nStrategicBombingLevel = 2;
    EXPECT_EQ(refusal(kAirMissionStrategicHigh), 246);
    type->m_nStrategicBombingLevel = 3;
    EXPECT_EQ(refusal(kAirMissionStrategicHigh), 0);
    EXPECT_EQ(refusal(kAirMissionStrategicNight), 29);
    type->m_bNightFlight = 1;
    EXPECT_EQ(refusal(kAirMissionStrategicNight), 0);
    EXPECT_EQ(refusal(kAirMissionInterceptNight), 0);

    struct RowCase {
        int row;
        int mission;
        int code;
    };
    for (const RowCase c :
         {RowCase{kMissionRecon, kAirMissionPatrol, 238}, RowCase{kMissionRecon, kAirMissionReconnaissance, 9},
          RowCase{kMissionBomb1, kAirMissionDayBombing, 28}, RowCase{kMissionBomb1, kAirMissionCounterAttack, 28},
          RowCase{kMissionBomb1, kAirMissionStrategicNight, 28},
          RowCase{kMissionIntercept, kAirMissionInterceptOther, 223},
          RowCase{kMissionIntercept, kAirMissionInterceptNight, 223},
          RowCase{kMissionAirborne, kAirMissionAirborne, 233}, RowCase{kMissionMove, kAirMissionTransfer, 0}}) {
        const int mobility = type->m_missions[c.row].m_nMobility;
        type->m_missions[c.row].m_nMobility = 0;
        EXPECT_EQ(refusal(c.mission), c.code) << "mission " << c.mission;
        type->m_missions[c.row].m_nMobility = mobility;
    }
}

TEST_F(AirOrganizeBaseTest, APatrolTakesEightOnTheReconnaissanceRow) {
    CAir* seven = NewType();
    CAir* twelve = NewType();
    Station(seven, 7);
    const int slot = Station(twelve, 12);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionPatrol;
    EXPECT_FALSE(org.AssignPatrol(seven));
    EXPECT_FALSE(org.AssignPatrol(NewType())); // not at the base
    EXPECT_FALSE(org.AssignPatrol(nullptr));
    EXPECT_TRUE(org.AssignPatrol(twelve));
    EXPECT_EQ(org.GetAssigned(slot), 8);
    EXPECT_EQ(org.GetLoadout(slot), kMissionRecon);
    org.RecountAssigned();
    EXPECT_EQ(org.m_nAssignedTotal, 8);
}

TEST_F(AirOrganizeBaseTest, AssignedAircraftGoToGroupsAndLists) {
    CAir* fighter = NewType();
    CAir* transport = NewType(kAirKindTransportFlyingBoat);
    const int f = Station(fighter, 10);
    const int t = Station(transport, 4);
    Stock(100000, 0);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionTransfer;
    org.SetAssigned(f, 6);
    EXPECT_FALSE(org.HasAssignedTransports());
    org.SetAssigned(t, 4);
    EXPECT_TRUE(org.HasAssignedTransports());

    CAirList collected;
    org.CollectAssigned(collected);
    EXPECT_EQ(collected.GetCount(collected.FindSlot(fighter), CAirList::kNotMoved), 6);
    EXPECT_EQ(collected.GetCount(collected.FindSlot(transport), CAirList::kNotMoved), 4);

    CAirListPlus group(4);
    org.AddAssignedAir(group);
    const int g = group.FindLoadoutSlot(fighter, kMissionMove);
    ASSERT_GE(g, 0);
    EXPECT_EQ(group.GetCount(g, CAirList::kNotMoved), 6);

    // The landing check sees the assigned group: transports need an airfield of 80.
    CBase small;
    small.m_nAirfield = 60;
    EXPECT_EQ(org.CheckLanding(small), CAirList::kRefuseAirfieldBelow80);
    org.SetAssigned(t, 0);
    EXPECT_EQ(org.CheckLanding(small), 0);
    EXPECT_TRUE(IsAirOrganizeBase(&org));
    CAirOrganize plain;
    EXPECT_FALSE(IsAirOrganizeBase(&plain));
    EXPECT_FALSE(IsAirOrganizeBase(nullptr));
}

struct BreakdownCase {
    int mission;
    int failureRate;
    bool cargo;
    int flying;
    int broken;
};

class AirOrganizeLaunchTest : public AirOrganizeBaseTest, public ::testing::WithParamInterface<BreakdownCase> {};

TEST_P(AirOrganizeLaunchTest, BreakdownsStayAtTheBaseAsMoved) {
    const BreakdownCase& c = GetParam();
    CAir* type = NewType();
    type->m_nFailureRate = c.failureRate;
    const int slot = Station(type, 12);
    Stock(1000, 0);
    CAirOrganizeBase org(&base);
    org.m_nMission = c.mission;
    if (c.cargo) org.m_pCargo = std::make_unique<CCarryList>();
    org.SetAssigned(slot, c.mission == kAirMissionPatrol ? 8 : 10);
    CAirListPlus group(4);
    CAirList breakdowns;
    org.LaunchFromBase(group, breakdowns);
    EXPECT_EQ(group.GetTotal(CAirList::kNotMoved), c.flying);
    EXPECT_EQ(org.GetAssigned(slot), c.flying);
    EXPECT_EQ(breakdowns.GetTotal(CAirList::kNotMoved), c.broken);
    EXPECT_EQ(base.m_AirList.GetCount(slot, CAirList::kNotMoved), 2 + (c.mission == kAirMissionPatrol ? 2 : 0));
    EXPECT_EQ(base.m_AirList.GetCount(slot, CAirList::kMoved), c.broken);
}

INSTANTIATE_TEST_SUITE_P(Rolls, AirOrganizeLaunchTest,
                         ::testing::Values(BreakdownCase{kAirMissionDayBombing, 0, false, 10, 0},
                                           BreakdownCase{kAirMissionDayBombing, 100, false, 1, 9},
                                           BreakdownCase{kAirMissionTransfer, 100, false, 1, 9},
                                           // never a roll: patrols, airborne drops, transfers with cargo
                                           BreakdownCase{kAirMissionPatrol, 100, false, 8, 0},
                                           BreakdownCase{kAirMissionAirborne, 100, false, 10, 0},
                                           BreakdownCase{kAirMissionTransfer, 100, true, 10, 0}));

TEST_F(AirOrganizeBaseTest, AJapaneseBasePaysTheMissionAndKeepsItsSlots) {
    CAir* bomber = NewType();
    bomber->m_missions[kMissionBomb1].m_nBombType = kBombSmall;
    bomber->m_missions[kMissionBomb1].m_nBombCount = 1; // 25 hundredths
    CAir* gone = NewType();
    const int g = Station(gone, 3);
    const int b = Station(bomber, 5);
    Stock(100, 4);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionDayBombing;
    org.SetDefaultLoadouts(kAirMissionDayBombing);
    org.SetAssigned(g, 3);
    org.SetAssigned(b, 5);
    CAirListPlus group(4);
    CAirList breakdowns;
    org.LaunchFromBase(group, breakdowns);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CAirList::kNotMoved), 20);      // 100 - 80
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CAirList::kNotMoved), 2); // 1.25 rounded up to 2
    // The emptied slot stays, so the survivors find theirs when they land.
    EXPECT_EQ(base.m_AirList.GetAir(g), gone);
    EXPECT_EQ(base.m_AirList.GetAir(b), bomber);
    EXPECT_EQ(group.GetCount(group.FindLoadoutSlot(bomber, kMissionBomb1), CAirList::kNotMoved), 5);
}

TEST_F(AirOrganizeBaseTest, AnAlliedBasePaysNothingAndClosesUp) {
    CAir* gone = NewType();
    CAir* stays = NewType();
    const int g = Station(gone, 3);
    Station(stays, 5);
    Stock(100, 4);
    base.SetOwner(kSideAllied);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionDayBombing;
    org.SetAssigned(g, 3);
    CAirListPlus group(4);
    CAirList breakdowns;
    org.LaunchFromBase(group, breakdowns);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CAirList::kNotMoved), 100);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CAirList::kNotMoved), 4);
    EXPECT_EQ(base.m_AirList.GetAir(0), stays);
    EXPECT_EQ(group.GetTotal(CAirList::kNotMoved), 3);
}

TEST_F(AirOrganizeBaseTest, AJapaneseTransferClosesUpToo) {
    CAir* gone = NewType();
    CAir* stays = NewType();
    Station(gone, 3);
    Station(stays, 5);
    Stock(100, 0);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionTransfer;
    org.SetAssigned(0, 3);
    CAirListPlus group(4);
    CAirList breakdowns;
    org.LaunchFromBase(group, breakdowns);
    EXPECT_EQ(base.m_AirList.GetAir(0), stays);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CAirList::kNotMoved), 70);
}

} // namespace

TEST_F(AirOrganizeBaseTest, CreateAirForceFliesTheSurvivorsFromTheBaseOnItsSide) {
    CAir* type = NewType();
    type->m_nFailureRate = 100;
    const int slot = Station(type, 12);
    Stock(1000, 0);
    base.SetOwner(kSideAllied);
    CAirOrganizeBase org(&base);
    org.m_nMission = kAirMissionDayBombing;
    org.SetAssigned(slot, 10);
    std::unique_ptr<CAirForce> force(org.CreateAirForce());
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->m_pSource, &base);
    EXPECT_EQ(force->m_nSide, kSideAllied);
    EXPECT_EQ(force->m_nMission, kAirMissionDayBombing);
    // Of ten, the first always flies and nine break down at a rate of 100.
    EXPECT_EQ(force->GetAircraftCount(), 1);
    EXPECT_EQ(force->m_Breakdowns.GetTotal(CAirList::kNotMoved), 9);

    CAirOrganizeBase nowhere(nullptr);
    EXPECT_EQ(nowhere.CreateAirForce(), nullptr);
}
