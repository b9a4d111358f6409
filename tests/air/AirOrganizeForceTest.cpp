#include "air/AirOrganizeForce.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/TraceCapture.h"

namespace {

// A fleet at sea and the ships that lie in it, each of a class of its own; the types fly every row
// 500 km on 10 fuel a sortie.
class ForceOrganiserTest : public ::testing::Test {
protected:
    ForceOrganiserTest() { fleet.SetOwner(kSideJapan); }

    CAir* NewType(const char* name = "零戦") {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_strShortName = name;
        type->m_nFuel = 10;
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = 500;
        }
        return type;
    }
    // A ship in the fleet with fuel and an air group of the given number of slots (0: none).
    CShip* NewShip(int fuel, int slots, CBasePoint* at = nullptr) {
        classes.push_back(std::make_unique<CClass>());
        CClass* shipClass = classes.back().get();
        shipClass->m_nUpperSteps = 8;
        shipClass->m_nMaxAircraftTypes = slots;
        shipClass->m_nHullId = -1;
        ships.push_back(std::make_unique<CShip>());
        CShip* ship = ships.back().get();
        ship->m_pClass = shipClass;
        ship->m_nUpperSteps = 8;
        ship->m_nFuel = fuel;
        ship->m_pLocation = at ? at : &fleet;
        ship->m_nNameId = -1;
        ship->m_strOwnName.Format("艦%d", static_cast<int>(ships.size()));
        if (slots > 0) ship->CreateAirList(slots);
        all.Add(ship);
        return ship;
    }
    // n ready aircraft of the type in the ship's next slot; returns the slot.
    static int Embark(CShip* ship, CAir* type, int n) {
        const int slot = ship->m_pAirList->FindOrAddSlot(type);
        ship->m_pAirList->AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    // The usual order: fleet, copies, recompute, subtract.
    void Open(int mission) {
        org.m_nMission = mission;
        org.SetFleet(&fleet, all);
        Refresh();
    }
    // Assigns n aircraft of the slot on the loadout row, then brings the working state up to date
    // as the dialog does after each change.
    void Assign(int ship, int slot, int n, int row = kMissionBomb1) {
        org.SetLoadout(ship, slot, row);
        org.SetAssigned(ship, slot, n);
        Refresh();
    }
    void Refresh() {
        org.CopyShipLists();
        org.Recompute();
        org.SubtractAssigned();
    }
    std::unique_ptr<CAirForce> Launch() { return std::unique_ptr<CAirForce>(org.CreateAirForce()); }

    CTF fleet;
    CShipArray all;
    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> ships;
    CAirOrganizeForce org;
};

TEST_F(ForceOrganiserTest, CollectsOnlyTheShipsInTheFleetAndKnowsItsKind) {
    CTF elsewhere;
    NewShip(100, 2);
    NewShip(100, 2, &elsewhere);
    NewShip(100, 0);
    Open(kAirMissionDayBombing);
    EXPECT_EQ(org.GetShipCount(), 2);
    EXPECT_EQ(org.GetFleet(), &fleet);
    EXPECT_EQ(org.GetShip(1), ships[2].get());
    EXPECT_EQ(org.GetShip(2), nullptr);
    EXPECT_TRUE(IsAirOrganizeForce(&org));
    EXPECT_FALSE(IsAirOrganizeBase(&org));
    CAirOrganizeBase atBase;
    EXPECT_FALSE(IsAirOrganizeForce(&atBase));
    EXPECT_FALSE(IsAirOrganizeForce(nullptr));
}

TEST_F(ForceOrganiserTest, AShipWithoutAnAirGroupGivesNothingAndIsNotCharged) {
    CAir* zero = NewType();
    CShip* carrier = NewShip(100, 2);
    CShip* tanker = NewShip(300, 2);
    Embark(carrier, zero, 5);
    Embark(tanker, zero, 6);
    Open(kAirMissionDayBombing);
    Assign(0, 0, 2);
    Assign(1, 0, 3);
    // The tanker's planes go ashore: it keeps the working list of its last copy.
    tanker->DeleteAirList();
    Refresh();
    EXPECT_EQ(org.GetSlotAir(1, 0), zero);
    const std::unique_ptr<CAirForce> force = Launch();
    ASSERT_TRUE(force);
    EXPECT_EQ(tanker->m_nFuel, 300);
    EXPECT_EQ(carrier->m_nFuel, 80);
    EXPECT_EQ(force->m_Group.GetCount(0, CAirList::kNotMoved), 2);
    EXPECT_EQ(carrier->m_pAirList->GetCount(0, CAirList::kNotMoved), 3);
}

TEST_F(ForceOrganiserTest, SlotsFromTheSixthOnNeverTakePart) {
    CShip* tender = NewShip(1000, 6);
    std::vector<CAir*> sixTypes;
    for (int i = 0; i < 6; ++i) {
        sixTypes.push_back(NewType());
        Embark(tender, sixTypes.back(), 4);
    }
    Open(kAirMissionDayBombing);
    EXPECT_EQ(org.GetSlotAir(0, 4), sixTypes[4]);
    EXPECT_EQ(org.GetSlotAir(0, 5), nullptr);
    EXPECT_EQ(org.MaxAssignable(0, 5), 0);
    Assign(0, 5, 4);
    EXPECT_EQ(org.GetAssigned(0, 5), 0);
    Assign(0, 4, 4);
    EXPECT_EQ(org.m_nAssignedTotal, 4);
    EXPECT_EQ(org.GetFuelNeeded(0), 40);
    TraceCapture trace(TraceCapture::Keep::TextLines);
    org.TraceAssignment(1, 2);
    EXPECT_EQ(trace.Lines().size(), 6u); // the ship's name and slots 0-4
    const std::unique_ptr<CAirForce> force = Launch();
    ASSERT_TRUE(force);
    EXPECT_EQ(force->m_Group.GetTotal(CAirList::kBoth) + force->m_Breakdowns.GetTotal(CAirList::kBoth), 4);
    EXPECT_EQ(tender->m_pAirList->GetCount(tender->m_pAirList->FindSlot(sixTypes[5]), CAirList::kNotMoved), 4);
}

TEST_F(ForceOrganiserTest, APatrolRollsNoBreakdownsOtherMissionsRollAllButEachSlotsFirst) {
    // Every roll fails: what flies shows which aircraft rolled.
    CAir* certainFailure = NewType();
    certainFailure->m_nFailureRate = 100;
    CAir* second = NewType();
    second->m_nFailureRate = 100;
    struct Case {
        int mission;
        int flying;
        int brokenDown;
    };
    for (const Case c :
         {Case{kAirMissionPatrol, 8, 0}, Case{kAirMissionReconnaissance, 2, 6}, Case{kAirMissionDayBombing, 2, 6}}) {
        SCOPED_TRACE(c.mission);
        all.RemoveAll();
        CShip* a = NewShip(1000, 2);
        CShip* b = NewShip(1000, 2);
        Embark(a, certainFailure, 10);
        Embark(b, second, 10);
        CAirOrganizeForce local;
        local.m_nMission = c.mission;
        local.SetFleet(&fleet, all);
        local.SetLoadout(0, 0, kMissionRecon);
        local.SetLoadout(1, 0, kMissionRecon);
        local.SetAssigned(0, 0, 5);
        local.SetAssigned(1, 0, 3);
        local.CopyShipLists();
        local.Recompute();
        local.SubtractAssigned();
        ASSERT_EQ(local.m_nAssignedTotal, 8);
        const std::unique_ptr<CAirForce> force(local.CreateAirForce());
        ASSERT_TRUE(force);
        EXPECT_EQ(force->m_Group.GetTotal(CAirList::kNotMoved), c.flying);
        EXPECT_EQ(force->m_Breakdowns.GetTotal(CAirList::kNotMoved), c.brokenDown);
        // Broken-down aircraft stay aboard as moved; fuel is paid for all that took off.
        EXPECT_EQ(a->m_pAirList->GetCount(0, CAirList::kMoved) + b->m_pAirList->GetCount(0, CAirList::kMoved),
                  c.brokenDown);
        EXPECT_EQ(a->m_pAirList->GetCount(0, CAirList::kNotMoved), 5);
        EXPECT_EQ(a->m_nFuel, 950);
        EXPECT_EQ(b->m_nFuel, 970);
        EXPECT_EQ(force->m_pSource, &fleet);
        EXPECT_EQ(force->m_nSide, kSideJapan);
        EXPECT_EQ(force->m_nMission, c.mission);
    }
}

TEST_F(ForceOrganiserTest, PairsOfTypeAndLoadoutFormTheGroups) {
    CAir* bomber = NewType("九九艦爆");
    CShip* a = NewShip(1000, 2);
    CShip* b = NewShip(1000, 2);
    Embark(a, bomber, 10);
    Embark(b, bomber, 10);
    Open(kAirMissionDayBombing);
    Assign(0, 0, 4, kMissionBomb1);
    Assign(1, 0, 6, kMissionBomb1);
    const CAirListPlus& group = org.GetAirGroup();
    EXPECT_EQ(group.GetTypeCount(), 1);
    EXPECT_EQ(group.GetCount(0, CAirList::kNotMoved), 10);
    EXPECT_EQ(group.GetLoadout(0), kMissionBomb1);

    Assign(1, 0, 6, kMissionBomb2);
    ASSERT_EQ(group.GetTypeCount(), 2);
    EXPECT_EQ(group.GetCount(0, CAirList::kNotMoved), 4);
    EXPECT_EQ(group.GetLoadout(1), kMissionBomb2);
    EXPECT_EQ(group.GetCount(1, CAirList::kNotMoved), 6);
    CAirListPlus copy;
    org.AddAssignedAir(copy);
    EXPECT_EQ(copy.m_nCapacity, CAirOrganize::kMaxTypes);
    EXPECT_EQ(copy.GetCount(1, CAirList::kNotMoved), 6);
}

TEST_F(ForceOrganiserTest, AFifthPairCountsInTheTotalButNeverLeavesItsShip) {
    CShip* a = NewShip(1000, 5);
    std::vector<CAir*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(NewType());
        Embark(a, five.back(), 2);
    }
    Open(kAirMissionDayBombing);
    for (int j = 0; j < 5; ++j)
        Assign(0, j, 2);
    EXPECT_EQ(org.m_nAssignedTotal, 10);
    EXPECT_EQ(org.GetAirGroup().GetTotal(CAirList::kNotMoved), 8);
    const std::unique_ptr<CAirForce> force = Launch();
    ASSERT_TRUE(force);
    EXPECT_EQ(force->m_Group.GetTotal(CAirList::kBoth) + force->m_Breakdowns.GetTotal(CAirList::kBoth), 8);
    // The fifth type is still aboard and ready; the ship paid for the eight that took off only.
    const int fifth = a->m_pAirList->FindSlot(five[4]);
    EXPECT_EQ(a->m_pAirList->GetCount(fifth, CAirList::kNotMoved), 2);
    EXPECT_EQ(a->m_nFuel, 920);
}

TEST_F(ForceOrganiserTest, AGroupStopsAt999AndTheRestStaysAboard) {
    CAir* noFuel = NewType();
    noFuel->m_nFuel = 0;
    CShip* a = NewShip(0, 1);
    CShip* b = NewShip(0, 1);
    Embark(a, noFuel, 600);
    Embark(b, noFuel, 600);
    Open(kAirMissionTransfer);
    // A type that burns no fuel is limited by the ready aircraft alone, even on an empty ship.
    EXPECT_EQ(org.MaxAssignable(0, 0), 600);
    Assign(0, 0, 600, kMissionMove);
    Assign(1, 0, 600, kMissionMove);
    EXPECT_EQ(org.m_nAssignedTotal, 1200);
    EXPECT_EQ(org.GetAirGroup().GetCount(0, CAirList::kNotMoved), 999);
    const std::unique_ptr<CAirForce> force = Launch();
    ASSERT_TRUE(force);
    const int flown = force->m_Group.GetCount(0, CAirList::kNotMoved);
    const int brokenDown = force->m_Breakdowns.GetTotal(CAirList::kNotMoved);
    EXPECT_EQ(flown + brokenDown, 999);
    EXPECT_EQ(a->m_pAirList->GetCount(0, CAirList::kNotMoved), 0);
    EXPECT_EQ(b->m_pAirList->GetCount(0, CAirList::kNotMoved), 201);
}

TEST_F(ForceOrganiserTest, RangeIsTheShortestRowAZeroRowIncluded) {
    CAir* longLegs = NewType();
    CAir* shortLegs = NewType();
    shortLegs->m_missions[kMissionBomb1].m_nRange = 300;
    shortLegs->m_missions[kMissionBomb2].m_nRange = 0;
    CShip* a = NewShip(1000, 2);
    Embark(a, longLegs, 5);
    Embark(a, shortLegs, 5);
    Open(kAirMissionDayBombing);
    CString text;
    org.FormatRange(text);
    EXPECT_EQ(text, "0km");
    Assign(0, 0, 2);
    EXPECT_EQ(org.m_nRange, 500);
    Assign(0, 1, 2);
    EXPECT_EQ(org.m_nRange, 300);
    Assign(0, 1, 2, kMissionBomb2);
    EXPECT_EQ(org.m_nRange, 0);
    Assign(0, 1, 0);
    EXPECT_EQ(org.m_nRange, 500);

    CAirOrganizeForce interception;
    interception.m_nMission = kAirMissionInterceptDay;
    interception.SetFleet(&fleet, all);
    interception.Recompute();
    interception.FormatRange(text);
    EXPECT_EQ(text, "----km");
}

TEST_F(ForceOrganiserTest, LimitsOfFuelReadyAircraftAndTheMission) {
    CAir* zero = NewType();
    CShip* a = NewShip(95, 2);
    CShip* b = NewShip(1000, 2);
    Embark(a, zero, 20);
    Embark(b, zero, 20);
    Open(kAirMissionDayBombing);
    EXPECT_EQ(org.MaxAssignable(0, 0), 9); // 95 fuel at 10 a sortie
    EXPECT_EQ(org.MaxAssignable(1, 0), 20);
    Assign(0, 0, org.MaxAssignable(0, 0));
    CString text;
    org.FormatRemainingFuel(0, text);
    EXPECT_EQ(text, "5");
    org.FormatSlotCount(0, 0, CAirList::kNotMoved, text);
    EXPECT_EQ(text, "11");
    org.FormatAssigned(0, 0, text);
    EXPECT_EQ(text, "9");
    // Fuel spent elsewhere since: the limit gives 0, never less.
    a->m_nFuel = 50;
    org.SetAssigned(1, 0, 0);
    Refresh();
    EXPECT_EQ(org.MaxAssignable(0, 0), 0);

    CResponseLevel level;
    level.m_nMaximum = 12;
    struct Case {
        int mission;
        int expected; // for ship 1 with 9 already assigned on ship 0
    };
    for (const Case c :
         {Case{kAirMissionInterceptHigh, 3}, Case{kAirMissionInterceptOther, 3}, Case{kAirMissionPatrol, 0},
          Case{kAirMissionCounterAttack, 3}, Case{kAirMissionReconnaissance, 20}}) {
        SCOPED_TRACE(c.mission);
        org.m_nMission = c.mission;
        org.m_pResponseLevel = c.mission == kAirMissionCounterAttack ? nullptr : &level;
        org.m_pCounterLevel = c.mission == kAirMissionCounterAttack ? &level : nullptr;
        EXPECT_EQ(org.MaxAssignable(1, 0), c.expected);
    }
    org.m_nMission = kAirMissionPatrol;
    Assign(0, 0, 5, kMissionRecon);
    EXPECT_EQ(org.MaxAssignable(1, 0), 3);
}

TEST_F(ForceOrganiserTest, ShipsPastSixtyAreNeverReadOrWritten) {
    CAir* zero = NewType();
    for (int i = 0; i < 61; ++i)
        Embark(NewShip(100, 1), zero, 3);
    Open(kAirMissionDayBombing);
    EXPECT_EQ(org.GetShipCount(), 60);
    EXPECT_EQ(org.GetShip(60), nullptr);
    EXPECT_EQ(org.GetSlotAir(60, 0), nullptr);
    EXPECT_EQ(org.MaxAssignable(60, 0), 0);
    Assign(60, 0, 3);
    Assign(59, 0, 3);
    EXPECT_EQ(org.m_nAssignedTotal, 3);
    const std::unique_ptr<CAirForce> force = Launch();
    ASSERT_TRUE(force);
    EXPECT_EQ(ships[59]->m_nFuel, 70);
    EXPECT_EQ(ships[60]->m_nFuel, 100);
    EXPECT_EQ(ships[60]->m_pAirList->GetCount(0, CAirList::kNotMoved), 3);
}

TEST_F(ForceOrganiserTest, TraceNamesShipSlotsAndRows) {
    CAir* zero = NewType("零戦");
    CShip* a = NewShip(100, 2);
    Embark(a, zero, 7);
    Open(kAirMissionDayBombing);
    Assign(0, 0, 3, kMissionBomb2);
    TraceCapture trace(TraceCapture::Keep::TextLines);
    org.TraceAssignment(1, 2);
    ASSERT_EQ(trace.Lines().size(), 2u);
    EXPECT_EQ(trace.Lines()[0], "  艦1");
    CString expected;
    expected.Format("  %12s 未  4 済  0 編  3 OPE爆撃２", "零戦");
    EXPECT_EQ(trace.Lines()[1], expected.GetString());
}

} // namespace
