// The Allied ships the computer player makes for itself and the air groups it puts aboard them.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kTypeHeavyCruiser = 7;
constexpr int kTypeFleetCarrier = 1;

// The name pool is reached through a global accessor and is not part of the document, so each test
// starts by refilling it and ends by emptying it. Otherwise names taken by one test would still be
// in use in the next.
class AlliedShipsTest : public ::testing::Test {
protected:
    AlliedShipsTest() {
        // The fixed seed makes random draws repeat from run to run. The tests still check a range
        // of names, not one particular name.
        SeedRandom(11);
        ResetShipNamePool();
    }
    ~AlliedShipsTest() override { GetShipNamePool().DeleteOwnedElements(); }

    // Ownership passes to the document's class array and the returned pointer is only borrowed.
    // Fuel 800 and 5 steps are marker values that the merchant test looks for on the finished
    // ship.
    CClass* MakeClass(int type, int nation, int aircraft = 0) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nNationality = nation;
        shipClass->m_nMaxFuel = 800;
        shipClass->m_nUpperSteps = 5;
        shipClass->m_nMaxAircraft = aircraft;
        // Three types leave room for a fighter, a bomber and an attack plane. With no aircraft the
        // limit is 0, and the ship is then expected to have no air list at all.
        shipClass->m_nMaxAircraftTypes = aircraft > 0 ? 3 : 0;
        shipClass->m_nMaxCargoKinds = type == kShipTypeTransport ? 2 : 0;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        return made;
    }
    // Callers pass -1 as the category for a plane that is to be picked by its carrier grade or
    // takeoff class instead.
    CAir* MakeAir(int nation, int category) {
        auto type = std::make_unique<CAir>();
        type->m_nNationality = nation;
        type->m_nDevelopment = kAirStateNewModel;
        type->m_nDevelopmentCategory = category;
        CAir* made = type.get();
        doc.m_AirArray.Add(type.release());
        return made;
    }
    // Adds the flags up as numbers, so the result is a count as long as each flag is 0 or 1.
    int InUseCount() const {
        int n = 0;
        for (int i = 0; i < GetShipNamePoolSize(); ++i)
            n += GetShipNamePool().GetAtOrNull(i)->m_bInUse;
        return n;
    }

    // Constructed before the fixture's constructor body fills the pool, and destroyed after the
    // destructor body has emptied it.
    CTamrelDoc doc;
};

TEST_F(AlliedShipsTest, MerchantShipIsMadeWithoutAPoolName) {
    CClass* transport = MakeClass(kShipTypeTransport, kClassNationAllied);
    CShip* ship = doc.CreateAlliedShip(transport);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 1);
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(0), ship);
    EXPECT_EQ(ship->m_nNameId, 0);
    EXPECT_EQ(InUseCount(), 0);
    EXPECT_EQ(ship->m_nAllegiance, kSideAllied);
    EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    EXPECT_EQ(ship->m_nFuel, 800);
    EXPECT_EQ(ship->m_nUpperSteps, 5);
    // A new ship has no place yet; the caller has to put it somewhere.
    EXPECT_EQ(ship->m_pLocation, nullptr);
    ASSERT_NE(ship->m_pCargo, nullptr);
    EXPECT_EQ(ship->m_pAirList, nullptr);
}

TEST_F(AlliedShipsTest, WarshipTakesAFreeNameOfItsClassAndMarksItInUse) {
    CClass* destroyer = MakeClass(kShipTypeDestroyer, kClassNationUsa);
    CShip* first = doc.CreateAlliedShip(destroyer);
    // The second ship of the same class must pass over the name the first one has just taken.
    CShip* second = doc.CreateAlliedShip(destroyer);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->m_nNameId, second->m_nNameId);
    for (const CShip* ship : {first, second}) {
        const CShipName* name = GetShipNamePool().GetAtOrNull(ship->m_nNameId);
        ASSERT_NE(name, nullptr);
        // The built-in list keeps the Allied destroyer names at 677-899.
        EXPECT_GE(ship->m_nNameId, 677);
        EXPECT_LE(ship->m_nNameId, 899);
        EXPECT_EQ(name->m_bInUse, 1);
        EXPECT_EQ(name->m_nUseCount, 1);
    }
    EXPECT_EQ(InUseCount(), 2);
}

TEST_F(AlliedShipsTest, WarshipWithoutAFreeNameIsNotMade) {
    // The built-in list has no Hunt names.
    CClass* hunt = MakeClass(kShipTypeEscortDestroyer, kClassNationBritain);
    hunt->m_bHunt = 1;
    EXPECT_EQ(doc.CreateAlliedShip(hunt), nullptr);
    EXPECT_EQ(doc.CreateAlliedShip(nullptr), nullptr);
    // A refused ship leaves nothing behind: no entry in the ship array and no name marked as
    // taken.
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);
    EXPECT_EQ(InUseCount(), 0);
}

// --- air groups

struct AirGroupCase {
    const char* what;
    int shipType;
    int nation;
    int capacity;
    int fleetType;
    // Expected planes in the not-moved count. In each row the three numbers add up to the
    // capacity, for example 31 + 22 + 22 = 75.
    int fighters;
    int bombers;
    int attackers;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's description instead of
// its raw bytes.
void PrintTo(const AirGroupCase& c, std::ostream* os) { *os << c.what; }

class AlliedAirGroupTest : public AlliedShipsTest, public testing::WithParamInterface<AirGroupCase> {};

TEST_P(AlliedAirGroupTest, CarrierTakesTheStandardMixOfItsNation) {
    const AirGroupCase c = GetParam();
    SCOPED_TRACE(c.what);
    // Both nations' planes are present in each case, so a carrier that ignored its nation would
    // load the wrong ones.
    CAir* usFighter = MakeAir(kAirNationUsa, 12);
    CAir* usBomber = MakeAir(kAirNationUsa, -1);
    usBomber->m_nCarrierBomberGrade = 2;
    CAir* usAttacker = MakeAir(kAirNationUsa, -1);
    usAttacker->m_nCarrierAttackerGrade = 4;
    CAir* ukFighter = MakeAir(kAirNationBritain, 21);
    CAir* ukBomber = MakeAir(kAirNationBritain, 22);
    // A second list of pointers to ships that the document's own array already holds.
    CShipArray ships;
    CShip* ship = doc.CreateAlliedShip(MakeClass(c.shipType, c.nation, c.capacity));
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->m_pAirList, nullptr);
    // What was aboard goes.
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(usBomber), CAirList::kMoved, 3);
    ships.Add(ship);

    doc.LoadAlliedShipAircraft(ships, c.fleetType);

    const bool us = c.nation == kClassNationUsa;
    CAir* fighter = us ? usFighter : ukFighter;
    CAir* bomber = us ? usBomber : ukBomber;
    const CAirList& aboard = *ship->m_pAirList;
    // The bomber was put aboard before loading, so finding the fighter in slot 0 shows that the
    // old slots were emptied first.
    EXPECT_EQ(aboard.GetAir(0), fighter);
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(fighter), CAirList::kNotMoved), c.fighters);
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(bomber), CAirList::kNotMoved), c.bombers);
    // Rows that expect 0 look up a plane that need not be aboard and pass the result straight on,
    // so the count for it has to come out as 0.
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(usAttacker), CAirList::kNotMoved), c.attackers);
    EXPECT_EQ(aboard.GetTotal(CAirList::kMoved), 0);
    EXPECT_EQ(aboard.GetTotal(CAirList::kNotMoved), c.capacity);
}

// The numbers fit shares in whole tenths, cut down, with fighters taking the rest. A landing
// carrier of 75 has 4 tenths bombers (30), 2 tenths attack planes (15) and 30 fighters. A British
// carrier of 33 has half bombers, 16.5 cut to 16, and 17 fighters.
INSTANTIATE_TEST_SUITE_P(
    Mixes, AlliedAirGroupTest,
    testing::Values(
        AirGroupCase{"escort carrier, supply", kShipTypeEscortCarrier, kClassNationUsa, 20, 9, 16, 4, 0},
        AirGroupCase{"escort carrier, landing", kShipTypeEscortCarrier, kClassNationUsa, 20, 10, 12, 8, 0},
        AirGroupCase{"escort carrier, transfer", kShipTypeEscortCarrier, kClassNationUsa, 20, 12, 10, 10, 0},
        AirGroupCase{"escort carrier, carrier fleet", kShipTypeEscortCarrier, kClassNationUsa, 20, 13, 8, 0, 12},
        AirGroupCase{"escort carrier, strike", kShipTypeEscortCarrier, kClassNationUsa, 25, 4, 10, 10, 5},
        AirGroupCase{"fleet carrier, carrier fleet", kTypeFleetCarrier, kClassNationUsa, 75, 13, 31, 22, 22},
        AirGroupCase{"fleet carrier, landing", kTypeFleetCarrier, kClassNationUsa, 75, 10, 30, 30, 15},
        AirGroupCase{"British carrier", kTypeFleetCarrier, kClassNationBritain, 33, 13, 17, 16, 0},
        AirGroupCase{"British escort carrier", kShipTypeEscortCarrier, kClassNationBritain, 20, 9, 10, 10, 0}));

TEST_F(AlliedShipsTest, WithoutAnAttackPlaneTheBombersTakeItsShare) {
    CAir* fighter = MakeAir(kAirNationUsa, 12);
    CAir* bomber = MakeAir(kAirNationUsa, -1);
    // Grade 0 still counts as a carrier bomber.
    bomber->m_nCarrierBomberGrade = 0;
    CShipArray ships;
    CShip* carrier = doc.CreateAlliedShip(MakeClass(kTypeFleetCarrier, kClassNationUsa, 75));
    ships.Add(carrier);
    doc.LoadAlliedShipAircraft(ships, 13);
    const CAirList& aboard = *carrier->m_pAirList;
    // 3 + 3 tenths of 75: 22 bombers and 22 attack planes, all of them bombers; 31 fighters.
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(fighter), CAirList::kNotMoved), 31);
    // The two shares are cut separately before they are joined: 22 + 22 = 44, where 6 tenths of 75
    // in one step would give 45.
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(bomber), CAirList::kNotMoved), 44);
}

TEST_F(AlliedShipsTest, ShipWithAircraftButNoDeckTakesSeaplanesOfItsNation) {
    CAir* usSeaplane = MakeAir(kAirNationUsa, -1);
    usSeaplane->m_nTakeoffClass = kAirTakeoffShipSeaplane;
    CAir* ukSeaplane = MakeAir(kAirNationBritain, -1);
    ukSeaplane->m_nTakeoffClass = kAirTakeoffShipSeaplane;
    CShipArray ships;
    CShip* us = doc.CreateAlliedShip(MakeClass(kTypeHeavyCruiser, kClassNationUsa, 4));
    CShip* uk = doc.CreateAlliedShip(MakeClass(kTypeHeavyCruiser, kClassNationBritain, 2));
    // This ship has no air list, so loading has to pass over it without touching the null pointer.
    CShip* plain = doc.CreateAlliedShip(MakeClass(kShipTypeDestroyer, kClassNationUsa));
    ASSERT_NE(us, nullptr);
    ASSERT_NE(uk, nullptr);
    ASSERT_NE(plain, nullptr);
    ships.Add(us);
    ships.Add(uk);
    ships.Add(plain);
    doc.LoadAlliedShipAircraft(ships, 13);
    EXPECT_EQ(us->m_pAirList->GetCount(us->m_pAirList->FindSlot(usSeaplane), CAirList::kNotMoved), 4);
    // The total over moved and not-moved planes equals the seaplane count, so nothing else came
    // aboard.
    EXPECT_EQ(us->m_pAirList->GetTotal(CAirList::kBoth), 4);
    EXPECT_EQ(uk->m_pAirList->GetCount(uk->m_pAirList->FindSlot(ukSeaplane), CAirList::kNotMoved), 2);
    EXPECT_EQ(plain->m_pAirList, nullptr);
}

} // namespace
