/*
 * Checks what a ship array computes, filters, sorts, changes and stores, using small hand-built
 * fleets whose expected figures can be worked out by hand. A shared fixture installs a three-entry
 * hull table, owns the ship classes and ships, and hands out borrowed pointers, so a test builds
 * its world through the fixture's helpers and then queries the fixture's array or a working list.
 * Working lists hold pointers to the same ships and must not outlive or delete them. Fake bases
 * and forces stand in for map locations; the fake forces also log what ships report to them.
 * Tables of cases run one query each, often a second time on an empty list to pin the result for
 * no ships.
 */
#include "model/ShipArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/HullTable.h"
#include "model/PointIndex.h"
#include "model/ShipTypeCount.h"
#include "model/SwapArrayItems.h"
#include "platform/Document.h"
#include "platform/Exceptions.h"
#include "tests/model/FakeKind.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

// The names are arrays with static storage because they serve as template arguments of type
// pointer to char, for which C++ does not accept a string literal.
constexpr char kBaseName[] = "CBase";
constexpr char kCountryName[] = "CCountry";
constexpr char kFleetName[] = "CTF";
constexpr char kSubForceName[] = "CSF";
using FakeBase = fakes::FakeKind<kBaseName>;
using FakeCountry = fakes::FakeKind<kCountryName>;

// A force that may lie in a port and keeps what its ships report to it.
template <const char* Name> class FakeForce : public fakes::FakeKind<Name> {
public:
    // The port is optional: a null one stands for a force that lies in no base, so queries that
    // reach a base through its forces cannot find this force's ships.
    explicit FakeForce(CBasePoint* port = nullptr) : m_pPort(port) {}
    CBasePoint* GetPortBase() const override { return m_pPort; }
    // Each report is appended rather than replacing the last one, so a test can check how many
    // ships reported and in which order, not just the final value.
    void UpdateBattleSpeed(int speed) override { m_battleSpeeds.push_back(speed); }
    void UpdateCruiseSpeed(int speed) override { m_cruiseSpeeds.push_back(speed); }
    void UpdateRange(int range) override { m_ranges.push_back(range); }
    void AddCarriedAircraft(int n) override { m_aircraft.push_back(n); }
    void AddCargo(const CCarryList* cargo) override { m_cargo.push_back(cargo); }

    // Borrowed, as are the cargo pointers below; the test's local objects and ships own what they
    // point to.
    CBasePoint* m_pPort;
    std::vector<int> m_battleSpeeds, m_cruiseSpeeds, m_ranges, m_aircraft;
    // Keeps the addresses handed in and not the contents, so a test can check that a ship passes
    // its own cargo list.
    std::vector<const CCarryList*> m_cargo;
};
using FakeFleet = FakeForce<kFleetName>;
using FakeSubForce = FakeForce<kSubForceName>;

// Ship types of the fleets built here.
constexpr int kCarrier = 1;
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kDestroyer = 16;
constexpr int kRepairShip = 15;
constexpr int kSmallTransport = 21;
constexpr int kSubmarine = 22;
constexpr int kTransport = 25;
constexpr int kTanker = 26;
// Hull ids into the test hulls; any other id gives no lower steps.
constexpr int kHull10 = 0;
constexpr int kHull4 = 1;
constexpr int kHull2 = 2;
// Lies outside the three test hulls, so a class with it has upper steps only. The sort test uses
// this to make a class's step total equal to its key.
constexpr int kNoHull = 99;

constexpr int kCarrierFighterKind = 0;
constexpr int kSeaplaneKind = 3;
constexpr int kTakeoffCarrier = 0;
constexpr int kTakeoffLand = 1;
constexpr int kTakeoffShipSeaplane = 3;
constexpr int kWeapon46cm = 1; // calibre class 18
constexpr int kWeapon38cm = 4; // calibre class 15

// Owns the classes, ships and aircraft types of one test and offers builders for them. Pointers
// returned by the builders stay valid until the ship or class is removed from its owning array or
// the fixture is destroyed.
class ShipArrayTest : public ::testing::Test {
protected:
    // The position in this table is the hull id, so the order must match the kHull constants: id 0
    // gives 10 lower steps, id 1 gives 4 and id 2 gives 2.
    static constexpr HullSpec kHulls[] = {{"大", 10}, {"中", 4}, {"小", 2}};

    // Makes both arrays delete their elements. A list a test creates itself leaves this flag unset
    // unless the ships in it belong to no other array, since two owning arrays would delete the
    // same ship twice.
    ShipArrayTest() {
        m_classes.m_bOwnsElements = 1;
        m_ships.m_bOwnsElements = 1;
    }
    // Full lower steps depend on the installed hull table, so it has to be in place before AddShip
    // runs. The table it replaces is kept and put back in TearDown, which keeps the change from
    // reaching other tests.
    void SetUp() override { m_previousHulls = SetHullTable(kHulls); }
    void TearDown() override { SetHullTable(m_previousHulls); }

    // Speed 30, fuel 100 burnt at 10 a range step.
    CClass* AddClass(int type, int upperSteps, int hullId) {
        // The unique pointer lets go only after Add has returned, so a class is not leaked if Add
        // throws. From then on the array owns it and the caller holds a borrowed pointer.
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = upperSteps;
        shipClass->m_nHullId = hullId;
        shipClass->m_nSpeed = 30;
        shipClass->m_nMaxFuel = 100;
        // With 100 fuel, a full ship has a range of 100 / 10 = 10 steps; the tests lower m_nFuel
        // to get shorter ranges, such as 35 for 3 full steps and a half.
        shipClass->m_nFuelConsumption = 10;
        m_classes.Add(shipClass.get());
        return shipClass.release();
    }

    // A fresh ship of the class, named by its own name, on the side of the class's nation.
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* location, int state = kShipStateNotMoved) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        // Must be set before the full step counts are asked for below, as these come from the
        // class: its upper steps and the hull its id selects.
        ship->m_pClass = shipClass;
        ship->m_pLocation = location;
        ship->m_nState = state;
        // The ship starts undamaged. Tests create damage by lowering these two counts afterwards,
        // while the class keeps the full values.
        ship->m_nUpperSteps = ship->GetFullUpperSteps();
        ship->m_nLowerSteps = ship->GetFullLowerSteps();
        ship->m_nFuel = shipClass ? shipClass->m_nMaxFuel : 0;
        // Side 0 is Japanese and side 1 is any other nation; a missing class gives 0. The side is
        // worked out once here, so changing the class's nationality later does not change the
        // ship's side.
        ship->m_nAllegiance = shipClass && shipClass->m_nNationality != kClassNationJapan ? 1 : 0;
        m_ships.Add(ship.get());
        return ship.release();
    }

    CAir* AddAirType(int kind, int takeoffClass, int role) {
        auto type = std::make_unique<CAir>();
        type->m_nKind = kind;
        type->m_nTakeoffClass = takeoffClass;
        type->m_nRole = role;
        // The vector holds owning pointers, so the address returned stays valid when later
        // additions make the vector reallocate.
        m_airTypes.push_back(std::move(type));
        return m_airTypes.back().get();
    }

    // Creates the air list on first use and adds to the slot's two counts, aircraft that have not
    // moved and aircraft that have. A ship this is not called for keeps a null list, which some
    // passes treat differently from an empty one.
    static void Embark(CShip& ship, CAir* type, int notMoved, int moved) {
        if (!ship.m_pAirList) ship.m_pAirList = std::make_unique<CAirList>(CAirList::kMaxSlots);
        const int slot = ship.m_pAirList->FindOrAddSlot(type);
        ship.m_pAirList->AddCount(slot, CAirList::kNotMoved, notMoved);
        ship.m_pAirList->AddCount(slot, CAirList::kMoved, moved);
    }

    // Creates the cargo list on first use, so that only ships given a load have one. The test of
    // force reports depends on ships without a list staying silent.
    static CCarryList& CargoOf(CShip& ship) {
        if (!ship.m_pCargo) ship.m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
        return *ship.m_pCargo;
    }
    static void LoadMaterial(CShip& ship, int material, int amount) {
        CCarryList& cargo = CargoOf(ship);
        cargo.AddAmount(cargo.FindOrAddMaterial(material), CCarryList::kNotMoved, amount);
    }
    static void LoadCorps(CShip& ship, CCorps* type, int amount) {
        CCarryList& cargo = CargoOf(ship);
        cargo.AddAmount(cargo.FindOrAddCorps(type), CCarryList::kNotMoved, amount);
    }

    // Labels in list order, "-" for a null entry.
    static std::string Names(const CShipArray& ships) {
        // Gives tests one string that shows membership, order, duplicates and free places
        // together. A null entry must be tested for before its name is read.
        std::string names;
        for (int i = 0; i < ships.GetSize(); ++i) {
            const CShip* ship = ships.GetAtOrNull(i);
            names += std::string(i ? "," : "") + (ship ? ship->m_strOwnName.GetString() : "-");
        }
        return names;
    }

    // Eight ships at one base, one of each kind the queries tell apart; full steps in brackets.
    // CV carrier (18) with 20 + 5 carrier fighters and 3 land aircraft aboard; BB battleship
    // (16) with 46cm guns and 5 floatplanes; CA heavy cruiser (8) with 2 floatplanes; DD
    // destroyer (4) with depth charges; SS submarine (3); AP transport (5) with 2 attack units
    // and 30 ammunition; AO tanker (5) with 500 fuel; LS small transport (4).
    void BuildFleet(CBasePoint* location) {
        CClass* carrier = AddClass(kCarrier, 8, kHull10);
        carrier->m_nMaxAircraft = 60;
        carrier->m_nMaxAircraftTypes = 4;
        carrier->m_nDeckArmour = 10;
        CClass* battleship = AddClass(kBattleship, 6, kHull10);
        // Only the first weapon place is armed. Its nine 46cm guns give the calibre 18 and the gun
        // count that the later tests expect.
        battleship->m_nWeapon[0] = kWeapon46cm;
        battleship->m_nCount[0] = 9;
        battleship->m_nMaxAircraftTypes = 1;
        battleship->m_nDeckArmour = 20;
        battleship->m_nSideArmour = 30;
        CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull4);
        cruiser->m_nMaxAircraftTypes = 1;
        // One below the limit of 16 that the deck armour cases use, so the cruiser counts as
        // lightly armoured while the battleship with 20 does not.
        cruiser->m_nDeckArmour = 15;
        cruiser->m_nSideArmour = 10;
        CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
        destroyer->m_nWeapon[0] = kWeaponDepthCharge;
        destroyer->m_nCount[0] = 2;
        CClass* submarine = AddClass(kSubmarine, 1, kHull2);
        CClass* transport = AddClass(kTransport, 1, kHull4);
        CClass* tanker = AddClass(kTanker, 1, kHull4);
        // Lets the type-and-level count be told from the plain type count: the tanker is found at
        // level 2 and not at level 1.
        tanker->m_nTransportLevel = 2;
        CClass* smallTransport = AddClass(kSmallTransport, 2, kHull2);

        // This type and the land plane below share a kind but differ in role and take-off class.
        // Tallies by kind alone merge them, while the fighter and bomber figures keep them apart.
        m_fighter = AddAirType(kCarrierFighterKind, kTakeoffCarrier, kAirRoleFighter);
        m_landPlane = AddAirType(kCarrierFighterKind, kTakeoffLand, kAirRoleBomber);
        m_floatplane = AddAirType(kSeaplaneKind, kTakeoffShipSeaplane, kAirRoleBomber);
        m_infantry.m_nKind = kCorpsKindAttack;

        // The order of these additions is the list order that the filter and selection tests spell
        // out: CV, BB, CA, DD, SS, AP, AO, LS.
        m_cv = AddShip("CV", carrier, location);
        Embark(*m_cv, m_fighter, 20, 5);
        Embark(*m_cv, m_landPlane, 3, 0);
        m_bb = AddShip("BB", battleship, location);
        Embark(*m_bb, m_floatplane, 5, 0);
        m_ca = AddShip("CA", cruiser, location);
        Embark(*m_ca, m_floatplane, 2, 0);
        m_dd = AddShip("DD", destroyer, location);
        m_ss = AddShip("SS", submarine, location);
        m_ap = AddShip("AP", transport, location);
        LoadCorps(*m_ap, &m_infantry, 2);
        LoadMaterial(*m_ap, kMaterialAmmunition, 30);
        m_ao = AddShip("AO", tanker, location);
        LoadMaterial(*m_ao, kMaterialFuel, 500);
        m_ls = AddShip("LS", smallTransport, location);
    }

    std::span<const HullSpec> m_previousHulls;
    // Declared ahead of the ship array, as are the infantry and the classes. Members are destroyed
    // in reverse order, so the ships go first, while the objects they point to still exist.
    std::vector<std::unique_ptr<CAir>> m_airTypes;
    CCorps m_infantry;
    CClassArray m_classes;
    CShipArray m_ships;
    CAir* m_fighter = nullptr;
    CAir* m_landPlane = nullptr;
    CAir* m_floatplane = nullptr;
    CShip* m_cv = nullptr;
    CShip* m_bb = nullptr;
    CShip* m_ca = nullptr;
    CShip* m_dd = nullptr;
    CShip* m_ss = nullptr;
    CShip* m_ap = nullptr;
    CShip* m_ao = nullptr;
    CShip* m_ls = nullptr;
};

// --- ships at a point

TEST_F(ShipArrayTest, CollectShipsAtEmptiesTheListButCollectShipsAtBaseAppends) {
    FakeBase port, elsewhere;
    // One fleet lies in the port under test and one in another base, so a query that looks through
    // fleets to their port must tell them apart.
    FakeFleet inPort(&port), away(&elsewhere);
    CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
    AddShip("A", destroyer, &port);
    AddShip("B", destroyer, &inPort);
    AddShip("C", destroyer, &port, kShipStateInDock);
    AddShip("D", destroyer, &away);
    AddShip("E", destroyer, &port, kShipStateSunk);
    AddShip("F", destroyer, &inPort, kShipStateMoved);
    CShip* stray = AddShip("X", destroyer, &elsewhere);

    CShipArray list;
    // A ship that does not belong in the result is put in first: it disappears if the call empties
    // the list and stays in front if the call appends.
    list.Add(stray);
    EXPECT_EQ(m_ships.CollectShipsAt(&port, &list), &list);
    // Only the ship's own location is compared, and its state is ignored: docked C and sunk E are
    // in, while B and F lie in the fleet and not at the port itself.
    EXPECT_EQ(Names(list), "A,C,E");

    list.RemoveAll();
    list.Add(stray);
    EXPECT_EQ(m_ships.CollectShipsAtBase(&port, &list), &list);
    // A fleet in port brings its afloat ships to the base; docked and sunk ships stay out.
    EXPECT_EQ(Names(list), "X,A,B,F");

    // With no list given, the call makes a new one that the caller has to delete, hence the unique
    // pointer. A force works as the point as well as a base does.
    std::unique_ptr<CShipArray> made(m_ships.CollectShipsAt(&inPort, nullptr));
    EXPECT_EQ(Names(*made), "B,F");
    // The new array must not own its ships. Otherwise deleting it would also delete ships that
    // m_ships still holds.
    EXPECT_EQ(made->m_bOwnsElements, 0);
    made.reset(m_ships.CollectShipsAtBase(&port, nullptr));
    EXPECT_EQ(Names(*made), "A,B,F");
    EXPECT_EQ(made->m_bOwnsElements, 0);
}

TEST_F(ShipArrayTest, CollectAfloatShipsAtTakesTheAfloatShipsAtThePointItself) {
    FakeBase port;
    FakeFleet inPort(&port);
    CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
    AddShip("A", destroyer, &port);
    AddShip("B", destroyer, &inPort);
    AddShip("C", destroyer, &port, kShipStateInDock);
    AddShip("D", destroyer, &port, kShipStateSunk);
    AddShip("E", destroyer, &port, kShipStateMoved);
    CShipArray list;
    list.Add(AddShip("X", destroyer, nullptr));
    // The list is emptied first; the fleet in port keeps its ships, docked and sunk ones stay out.
    EXPECT_EQ(m_ships.CollectAfloatShipsAt(&port, &list), &list);
    // E has moved but is still afloat, so it counts. B lies in the fleet and is found only when
    // the fleet itself is the point, as in the next call.
    EXPECT_EQ(Names(list), "A,E");
    std::unique_ptr<CShipArray> made(m_ships.CollectAfloatShipsAt(&inPort, nullptr));
    EXPECT_EQ(Names(*made), "B");
    EXPECT_EQ(made->m_bOwnsElements, 0);
}

TEST_F(ShipArrayTest, SideDockedAndJapaneseShipsAtABase) {
    FakeBase port, yard, elsewhere;
    FakeFleet fleet(&port);
    FakeSubForce subs(&port);
    CClass* japanese = AddClass(kDestroyer, 2, kHull2);
    CClass* american = AddClass(kDestroyer, 2, kHull2);
    american->m_nNationality = kClassNationUsa;
    // AddShip takes the side from the class, so B and D are on side 1 and the other ships on side
    // 0.
    AddShip("A", japanese, &port);
    AddShip("B", american, &port);
    AddShip("C", japanese, &port, kShipStateInDock);
    AddShip("D", american, &fleet);
    AddShip("E", japanese, &subs, kShipStateMoved);
    AddShip("F", japanese, &yard, kShipStateInDock);

    // Side 1 at the port gives B, which lies there itself, and D, which is reached through the
    // fleet in port.
    std::unique_ptr<CShipArray> side(m_ships.CollectSideShipsAtBase(1, &port, nullptr));
    EXPECT_EQ(Names(*side), "B,D");
    // A list that is passed in is added to. Of the Japanese ships, A and E join; C is left out
    // because it is in dock, and F because it is at another base.
    m_ships.CollectSideShipsAtBase(0, &port, side.get());
    EXPECT_EQ(Names(*side), "B,D,A,E");

    std::unique_ptr<CShipArray> docked(m_ships.CollectDockedAt(&port, nullptr));
    EXPECT_EQ(Names(*docked), "C");

    CShipArray japaneseAfloat;
    // Both calls add to the same list and each takes only ships at the point itself. If the first
    // also looked through the forces in port, E would appear twice.
    m_ships.CollectJapaneseAfloatAt(&port, japaneseAfloat);
    m_ships.CollectJapaneseAfloatAt(&subs, japaneseAfloat);
    EXPECT_EQ(Names(japaneseAfloat), "A,E");

    // A ship in dock is enough for this query, though not for the query about use of the base
    // further down.
    EXPECT_TRUE(m_ships.HasShipAt(&yard));
    EXPECT_FALSE(m_ships.HasShipAt(&elsewhere));
    EXPECT_TRUE(m_ships.HasShipUsingBase(&port));
    // A ship in dock does not use the base's anchorage.
    EXPECT_FALSE(m_ships.HasShipUsingBase(&yard));
    // An empty fleet in port does not yet use the base; the afloat ship added to it next does.
    FakeFleet visitor(&yard);
    AddShip("G", japanese, &visitor);
    EXPECT_TRUE(m_ships.HasShipUsingBase(&yard));
}

TEST_F(ShipArrayTest, DockTableTakesTheDockedShipsOfTheBaseByDockNumber) {
    FakeBase yard, other;
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull4);
    // Builds a ship with a dock number and, unless told otherwise, the docked state, so that
    // state, base and number can each be wrong on their own.
    auto docked = [&](const char* name, CBasePoint* at, int dock, int state = kShipStateInDock) {
        CShip* ship = AddShip(name, cruiser, at, state);
        ship->m_nDockNumber = dock;
        return ship;
    };
    // Docks 0 and 8 are the two ends of the range the table takes; 9 is the first number beyond
    // it.
    CShip* first = docked("A", &yard, 0);
    CShip* last = docked("B", &yard, 8);
    docked("C", &yard, 9);                     // no such dock
    docked("D", &yard, 4, kShipStateNotMoved); // out of the dock already
    docked("E", &other, 2);

    // Cleared beforehand because the check expects a null pointer in each dock for which no ship
    // qualifies, including dock 2, used only at the other base, and dock 4, whose ship has left.
    CShip* table[CShipArray::kDockCount] = {};
    m_ships.FillDockTable(&yard, table);
    for (int dock = 0; dock < CShipArray::kDockCount; ++dock) {
        CShip* expected = dock == 0 ? first : dock == 8 ? last : nullptr;
        EXPECT_EQ(table[dock], expected) << dock;
    }
}

TEST_F(ShipArrayTest, LowestSpeedsRangesAndStepsAtAPointAndOfAList) {
    FakeBase japanese, allied, empty;
    allied.SetOwner(kSideAllied);
    CClass* fast = AddClass(kHeavyCruiser, 4, kHull10);
    CClass* slow = AddClass(kTransport, 1, kHull4);
    slow->m_nSpeed = 10;
    // 22 is three quarters of the class speed of 30, which is 22.5, with the fraction dropped.
    CShip* damaged = AddShip("A", fast, &japanese);
    damaged->m_nLowerSteps = 7; // a quarter of the hull lost: battle speed 22
    // Lost upper steps are set too, so that the step total shows whether it reads the ship's
    // current steps or those of its class.
    damaged->m_nUpperSteps = 1;
    CShip* lowFuel = AddShip("B", slow, &japanese);
    // 35 fuel at 10 a step is three and a half steps: 3 where the range is rounded down, 4 where
    // it is rounded up.
    lowFuel->m_nFuel = 35;
    AddShip("C", fast, &allied)->m_nFuel = 35;

    // The undamaged transport sets the minimum with 10, below the damaged cruiser's 22. The two
    // minima for cruise speed and range also come from the transport.
    EXPECT_EQ(m_ships.GetMinBattleSpeedAt(&japanese), 10);
    EXPECT_EQ(m_ships.GetMinCruiseSpeedAt(&japanese), 9);
    EXPECT_EQ(m_ships.GetMinRangeAt(&japanese), 3);
    // Class steps: the damaged cruiser weighs as much as a fresh one.
    EXPECT_EQ(m_ships.GetTotalStepsAt(&japanese), 14 + 5);
    // A point without ships gives a large marker value and not zero, so a caller has to check for
    // it before using the figure. Lists have their own markers, checked below.
    EXPECT_EQ(m_ships.GetMinBattleSpeedAt(&empty), CShipArray::kNoShipAtPoint);
    EXPECT_EQ(m_ships.GetMinRangeAt(&empty), CShipArray::kNoShipAtPoint);

    CShipArray list;
    m_ships.CollectShipsAt(&japanese, &list);
    EXPECT_EQ(list.GetMinBattleSpeed(), 10);
    EXPECT_EQ(list.GetMinCruiseSpeed(), 9);
    EXPECT_EQ(list.GetMinRange(), 3);
    EXPECT_EQ(list.GetMinRangeStepsRoundedUp(), 4);
    EXPECT_EQ(list.GetTotalSteps(), 19);
    // Takes out the slow transport, leaving the damaged cruiser to set both speeds. Its battle
    // speed drops to 22, but its cruise speed is still the 15 of an undamaged ship.
    list.RemoveAt(1);
    EXPECT_EQ(list.GetMinBattleSpeed(), 22);
    EXPECT_EQ(list.GetMinCruiseSpeed(), 15);

    CShipArray none;
    EXPECT_EQ(none.GetMinBattleSpeed(), CShipArray::kNoSpeed);
    EXPECT_EQ(none.GetMinCruiseSpeed(), CShipArray::kNoSpeed);
    EXPECT_EQ(none.GetMinRange(), CShipArray::kNoRange);
    // Rounding up must leave the marker for an empty list as it is.
    EXPECT_EQ(none.GetMinRangeStepsRoundedUp(), CShipArray::kNoRange);
}

TEST_F(ShipArrayTest, TextsOfListsAndPoints) {
    FakeBase japanese, allied, empty;
    allied.SetOwner(kSideAllied);
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull10);
    AddShip("A", cruiser, &japanese)->m_nFuel = 35;
    AddShip("B", cruiser, &allied)->m_nFuel = 35;
    CShipArray list, none;
    m_ships.CollectShipsAt(&japanese, &list);
    // The flag table is global, so the old value is saved and put back at the end. The EXPECT
    // checks do not leave the test when they fail, so the line that restores it is still reached.
    const int savedDataFree = CheckFlags[CFDATAFREE];
    // Turned off so that the range of the allied point is hidden; with the flag on, the same point
    // shows its distance.
    CheckFlags[CFDATAFREE] = 0;

    struct Case {
        // Names the case in a failure message, as the loop would otherwise not show which
        // formatter was wrong.
        const char* what;
        std::function<void(CString&)> format;
        const char* expected;
    };
    // An empty list is shown as a dash, but an empty point is shown as the number 100000. The
    // point range also carries a unit that the list range lacks.
    const std::vector<Case> cases = {
        {"empty list speed", [&](CString& t) { none.FormatMinBattleSpeed(t); }, "-"},
        {"empty list cruise", [&](CString& t) { none.FormatMinCruiseSpeed(t); }, "-"},
        {"empty list range", [&](CString& t) { none.FormatMinRange(t); }, "-"},
        {"list speed", [&](CString& t) { list.FormatMinBattleSpeed(t); }, "30"},
        {"list cruise", [&](CString& t) { list.FormatMinCruiseSpeed(t); }, "15"},
        {"list range", [&](CString& t) { list.FormatMinRange(t); }, "1200"},
        {"list steps", [&](CString& t) { list.FormatTotalSteps(t); }, "14"},
        {"empty point speed", [&](CString& t) { m_ships.FormatMinBattleSpeedAt(&empty, t); }, "100000"},
        {"empty point cruise", [&](CString& t) { m_ships.FormatMinCruiseSpeedAt(&empty, t); }, "100000"},
        {"point speed", [&](CString& t) { m_ships.FormatMinBattleSpeedAt(&japanese, t); }, "30"},
        {"point cruise", [&](CString& t) { m_ships.FormatMinCruiseSpeedAt(&japanese, t); }, "15"},
        {"point steps", [&](CString& t) { m_ships.FormatTotalStepsAt(&japanese, t); }, "14ｽﾃｯﾌﾟ"},
        {"Japanese point range", [&](CString& t) { m_ships.FormatMinRangeAt(&japanese, t); }, "1200km"},
        {"Allied point range", [&](CString& t) { m_ships.FormatMinRangeAt(&allied, t); }, "?????km"},
        {"Allied range, data free",
         [&](CString& t) {
             // Switched on for this one call and off again, so cases placed after it still run
             // with the range hidden.
             CheckFlags[CFDATAFREE] = 1;
             m_ships.FormatMinRangeAt(&allied, t);
             CheckFlags[CFDATAFREE] = 0;
         },
         "1200km"},
    };
    for (const Case& c : cases) {
        // Starts with leftover text to show that a formatter replaces the contents and does not
        // append to them.
        CString text = "old";
        c.format(text);
        EXPECT_EQ(text, c.expected) << c.what;
    }
    CheckFlags[CFDATAFREE] = savedDataFree;
}

TEST_F(ShipArrayTest, CargoAircraftAndCombatValuesAtAPoint) {
    FakeBase fleetBase, escortBase, empty;
    BuildFleet(&fleetBase);
    CClass* ro500 = AddClass(kSubmarine, 1, kHull2);
    ro500->m_bRo500 = 1;
    AddShip("RO", ro500, &escortBase);
    // Shares the fleet destroyer's class and so carries depth charges too. Being no Ro500 boat, it
    // also makes the all-Ro500 query fail while it is there.
    AddShip("DE", m_dd->m_pClass, &escortBase);

    // The ones show that this call adds to the caller's figures: 1 + 500 fuel, 1 + 30 ammunition,
    // and iron left at 1.
    int cargo[kMaterialCount] = {1, 1, 1, 1, 1, 1, 1};
    m_ships.SumCargoAt(&fleetBase, cargo);
    EXPECT_EQ(cargo[kMaterialFuel], 501);
    EXPECT_EQ(cargo[kMaterialAmmunition], 31);
    EXPECT_EQ(cargo[kMaterialIron], 1);

    // Unlike the cargo sum above, this one sets both entries afresh, so the nines must be gone.
    int corps[2] = {9, 9};
    m_ships.SumEmbarkedCorpsAt(&fleetBase, corps);
    EXPECT_EQ(corps[0], 2);
    EXPECT_EQ(corps[1], 0);

    // The array has two halves of 11 kinds. Aircraft that have not moved go to the first half and
    // moved ones to the second, so the 20 + 5 fighters end up at indices 0 and 11.
    int kinds[CShipArray::kAircraftKindSplitCount] = {};
    kinds[kCarrierFighterKind] = 100;
    m_ships.TallyAircraftKindsAt(&fleetBase, kinds);
    EXPECT_EQ(kinds[kCarrierFighterKind], 100 + 20 + 3);
    EXPECT_EQ(kinds[11 + kCarrierFighterKind], 5);
    // The floatplanes of two ships are added together, 5 from the battleship and 2 from the
    // cruiser.
    EXPECT_EQ(kinds[kSeaplaneKind], 7);

    CString fighters, bombers, seaplanes;
    m_ships.FormatAircraftByKindAt(&fleetBase, fighters, bombers, seaplanes);
    // The text counts moved aircraft as well, 20 + 5, and leaves out the three land planes of the
    // same kind because their role is bomber.
    EXPECT_EQ(fighters, "25");
    EXPECT_EQ(bombers, "3");
    EXPECT_EQ(seaplanes, "7");

    // The terms are the upper steps of the battleship, cruiser, destroyer and submarine; lower
    // steps add nothing.
    EXPECT_EQ(m_ships.GetFirepowerAt(&fleetBase), 6 + 4 + 2 + 1);
    // The terms are the steps of the carrier, battleship, cruiser and submarine, then ten times
    // the 5 steps of the transport with troops aboard.
    EXPECT_EQ(m_ships.GetTargetValueAt(&fleetBase), 18 + 16 + 8 + 3 + 10 * 5);
    EXPECT_EQ(m_ships.GetFirepowerAt(&empty), 0);
    EXPECT_FALSE(m_ships.CanFlyAntiSubPatrolAt(&empty));

    // With no ship at the point, nothing contradicts the condition, so the answer is true. A
    // caller that needs at least one boat has to check for that separately.
    EXPECT_TRUE(m_ships.IsAllRo500At(&empty));
    EXPECT_FALSE(m_ships.IsAllRo500At(&escortBase));
    // The last entry is the destroyer added to the escort base above. The array owns it, so it is
    // deleted as well as removed, which leaves only the Ro500 boat at that base.
    m_ships.RemoveAndDelete(m_ships.GetAtOrNull(m_ships.GetSize() - 1));
    EXPECT_TRUE(m_ships.IsAllRo500At(&escortBase));

    // Escorts with depth charges at the first point, every ship at the second.
    EXPECT_EQ(m_ships.CountDepthChargeShipsAt(&fleetBase, &escortBase), 1 + 1);
    // With the points exchanged, the submarine at the escort base has no depth charges and adds 0,
    // while the eight ships of the fleet are counted whatever they carry.
    EXPECT_EQ(m_ships.CountDepthChargeShipsAt(&escortBase, &fleetBase), 0 + 8);
}

// --- force summaries

TEST_F(ShipArrayTest, ShipsReportToTheFleetOrSubmarineForceTheyLieIn) {
    FakeBase port;
    FakeFleet fleet(&port);
    FakeSubForce subs;
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull10);
    CShip* a = AddShip("A", cruiser, &fleet);
    // Four aircraft that have not moved and one that has, reported to the fleet below as a single
    // total of 5.
    Embark(*a, AddAirType(kSeaplaneKind, kTakeoffShipSeaplane, kAirRoleBomber), 4, 1);
    CShip* b = AddShip("B", cruiser, &fleet);
    b->m_nLowerSteps = 7;
    b->m_nFuel = 35;
    // Makes this the only ship in the fleet with a cargo list, so exactly one cargo report is
    // expected.
    LoadMaterial(*b, kMaterialIron, 10);
    AddShip("C", cruiser, &subs)->m_nFuel = 50;
    // Lies at the port and in no force, so none of the passes below may report it or count it.
    AddShip("D", cruiser, &port);

    // The return value is the number of ships that reported. They do so in list order, and each
    // sends its own speed; taking the lowest is left to the force.
    EXPECT_EQ(m_ships.UpdateFleetSpeeds(), 2);
    EXPECT_EQ(fleet.m_battleSpeeds, (std::vector<int>{30, 22}));
    EXPECT_EQ(fleet.m_cruiseSpeeds, (std::vector<int>{15, 15}));
    // The fleet pass must skip submarine forces. They have passes of their own, which is why the
    // next call returns 1 for the single ship there.
    EXPECT_TRUE(subs.m_battleSpeeds.empty());
    EXPECT_EQ(m_ships.UpdateSubForceSpeeds(), 1);
    EXPECT_EQ(subs.m_battleSpeeds, std::vector<int>{30});

    m_ships.UpdateFleetRanges();
    // Ship A has full fuel, 100 / 10 = 10 steps, and ship B has 35 / 10, rounded down to 3.
    EXPECT_EQ(fleet.m_ranges, (std::vector<int>{10, 3}));
    m_ships.UpdateSubForceRanges();
    EXPECT_EQ(subs.m_ranges, std::vector<int>{5});

    // Only ships with the list report, whatever it holds.
    m_ships.AddFleetAircraft();
    EXPECT_EQ(fleet.m_aircraft, std::vector<int>{5});
    m_ships.AddFleetCargo();
    EXPECT_EQ(fleet.m_cargo, std::vector<const CCarryList*>{b->m_pCargo.get()});
    m_ships.AddSubForceAircraft();
    m_ships.AddSubForceCargo();
    // The ship in the submarine force has neither an air list nor a cargo list, so both passes
    // leave the force without a report, not even one of zero.
    EXPECT_TRUE(subs.m_aircraft.empty());
    EXPECT_TRUE(subs.m_cargo.empty());
}

TEST_F(ShipArrayTest, SpeedsOfAShipNameTheSlowestOfItsForceButNotOfAPort) {
    FakeBase port;
    FakeFleet fleet(&port);
    FakeSubForce subs;
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull10);
    CShip* fast = AddShip("A", cruiser, &fleet);
    AddShip("B", cruiser, &fleet)->m_nLowerSteps = 7; // the hull hit: 22 knots
    CShip* boat = AddShip("C", cruiser, &subs);
    CShip* moored = AddShip("D", cruiser, &port);
    CShip* docked = AddShip("E", cruiser, &port, kShipStateInDock);
    CShip* sunk = AddShip("F", cruiser, &fleet, kShipStateSunk);
    // The text gives the class speed, the ship's own battle speed and the slowest battle speed in
    // its force. A ship at a port has no force to compare with, and one in dock or sunk has no
    // battle speed either, so dashes fill those places.
    const struct {
        const CShip* ship;
        const char* expected;
    } cases[] = {
        {fast, "30:30:22"}, {boat, "30:30:30"}, {moored, "30:30:--"}, {docked, "30:--:--"}, {sunk, "30:--:--"},
    };
    for (const auto& c : cases) {
        CString text;
        m_ships.FormatShipSpeeds(*c.ship, text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(ShipArrayTest, AfloatShipsAreTalliedAtTheirLocationAndItsPort) {
    FakeBase port, other;
    FakeFleet fleet(&port);
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull10);
    CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
    AddShip("A", cruiser, &fleet);
    AddShip("B", destroyer, &fleet, kShipStateMoved);
    AddShip("C", destroyer, &port);
    AddShip("D", cruiser, &port, kShipStateInDock);
    AddShip("E", cruiser, &fleet, kShipStateSunk);
    AddShip("F", cruiser, &other);
    // The counts are kept in the points and grow with each tally, so they must be cleared between
    // runs. The casts give the braced list a single element type, which the loop needs.
    auto clear = [&] {
        for (CBasePoint* point :
             {static_cast<CBasePoint*>(&port), static_cast<CBasePoint*>(&fleet), static_cast<CBasePoint*>(&other)})
            point->ClearShipTally();
    };

    // No point means every location. The port gets 3: C lying there itself, plus A and B through
    // the fleet, which also counts those two for itself.
    m_ships.TallyAfloatShips(nullptr);
    EXPECT_EQ(port.m_ShipTypeCount.GetTotal(), 3);
    // One destroyer lies at the port and the other in the fleet there; both count towards the
    // base.
    EXPECT_EQ(port.GetShipTypeCount(kDestroyer), 2);
    EXPECT_EQ(fleet.m_ShipTypeCount.GetTotal(), 2);
    EXPECT_EQ(other.m_ShipTypeCount.GetTotal(), 1);

    clear();
    // Naming a point limits which tally is filled, not where its ships may lie: the port still
    // counts the fleet's ships, but the fleet's own tally stays at zero.
    m_ships.TallyAfloatShips(&port);
    EXPECT_EQ(port.m_ShipTypeCount.GetTotal(), 3);
    EXPECT_EQ(fleet.m_ShipTypeCount.GetTotal(), 0);
    EXPECT_EQ(other.m_ShipTypeCount.GetTotal(), 0);

    clear();
    m_ships.TallyAfloatShips(&fleet);
    // The reverse does not hold: a tally for the fleet does not pass its ships on to the port it
    // lies in.
    EXPECT_EQ(port.m_ShipTypeCount.GetTotal(), 0);
    EXPECT_EQ(fleet.m_ShipTypeCount.GetTotal(), 2);
}

// --- totals over a list

TEST_F(ShipArrayTest, CountsAndTotalsOverASmallFleet) {
    FakeBase base;
    BuildFleet(&base);
    struct Case {
        const char* what;
        std::function<int(const CShipArray&)> query;
        int expected;
        // The result expected from an empty list. Most queries give zero; the two that do not are
        // the all-merchant question, which is true of no ships, and the calibre, which has its own
        // marker.
        int onEmpty = 0;
    };
    // Each lambda returns int, so counts and yes-or-no queries can share one table. The steps of
    // the eight ships add up to 63, and removing the battleship's 16 gives the lightly armoured
    // total.
    const std::vector<Case> cases = {
        {"CountCarriers", [](const CShipArray& a) { return a.CountCarriers(); }, 1},
        {"CountBattleships", [](const CShipArray& a) { return a.CountBattleships(); }, 1},
        {"CountCruisers", [](const CShipArray& a) { return a.CountCruisers(); }, 1},
        {"CountSmallShips", [](const CShipArray& a) { return a.CountSmallShips(); }, 2},
        {"CountMerchantShips", [](const CShipArray& a) { return a.CountMerchantShips(); }, 2},
        {"CountOfCategory(7)", [](const CShipArray& a) { return a.CountOfCategory(kShipCategorySubmarine); }, 1},
        {"CountLargeShips", [](const CShipArray& a) { return a.CountLargeShips(); }, 3},
        {"CountByGroup(2)", [](const CShipArray& a) { return a.CountByGroup(kShipGroupSubmarine); }, 1},
        {"CountOfType(tanker)", [](const CShipArray& a) { return a.CountOfType(kTanker); }, 1},
        {"CountOfTypeAndLevel(tanker, 2)", [](const CShipArray& a) { return a.CountOfTypeAndLevel(kTanker, 2); }, 1},
        {"CountOfTypeAndLevel(tanker, 1)", [](const CShipArray& a) { return a.CountOfTypeAndLevel(kTanker, 1); }, 0},
        {"CountFlightDeckShips", [](const CShipArray& a) { return a.CountFlightDeckShips(); }, 1},
        {"GetTotalSteps", [](const CShipArray& a) { return a.GetTotalSteps(); }, 18 + 16 + 8 + 4 + 3 + 5 + 5 + 4},
        {"GetCarrierCapacity", [](const CShipArray& a) { return a.GetCarrierCapacity(); }, 60},
        // Both counts of every type aboard the carrier.
        {"CountCarrierAircraft", [](const CShipArray& a) { return a.CountCarrierAircraft(); }, 28},
        // Ready aircraft that may take off: no land aircraft from the deck.
        {"CountEmbarkedAircraft", [](const CShipArray& a) { return a.CountEmbarkedAircraft(); }, 20 + 5 + 2},
        // No carrier, transport, tender, merchant hull or small transport.
        {"GetFirepower", [](const CShipArray& a) { return a.GetFirepower(); }, 6 + 4 + 2 + 1},
        // No small ship; a tanker without troops is worth nothing, a troop transport ten times.
        {"GetTargetValue", [](const CShipArray& a) { return a.GetTargetValue(); }, 18 + 16 + 8 + 3 + 10 * 5},
        {"CountSideArmourBelow(20)", [](const CShipArray& a) { return a.CountSideArmourBelow(20); }, 7},
        {"CountDeckArmourBelow(16, any)", [](const CShipArray& a) { return a.CountDeckArmourBelow(16, -1); }, 7},
        {"CountDeckArmourBelow(16, carriers)",
         [](const CShipArray& a) { return a.CountDeckArmourBelow(16, kShipCategoryCarrier); }, 1},
        {"CountDeckArmourBelow(16, battleships)",
         [](const CShipArray& a) { return a.CountDeckArmourBelow(16, kShipCategoryBattleship); }, 0},
        {"GetLightlyArmouredSteps", [](const CShipArray& a) { return a.GetLightlyArmouredSteps(); }, 63 - 16},
        {"GetMinBattleshipCalibre", [](const CShipArray& a) { return a.GetMinBattleshipCalibre(); }, 18,
         CShipArray::kNoCalibre},
        {"HasCategoryWithSideArmourBelow(1, 20)",
         [](const CShipArray& a) { return int{a.HasCategoryWithSideArmourBelow(kShipCategoryBattleship, 20)}; }, 0},
        {"HasCategoryWithSideArmourBelow(2, 20)",
         [](const CShipArray& a) { return int{a.HasCategoryWithSideArmourBelow(kShipCategoryCruiser, 20)}; }, 1},
        {"HasCruiser", [](const CShipArray& a) { return int{a.HasCruiser()}; }, 1},
        {"HasSmallShip", [](const CShipArray& a) { return int{a.HasSmallShip()}; }, 1},
        {"HasMovedShip", [](const CShipArray& a) { return int{a.HasMovedShip()}; }, 0},
        {"IsAllMerchant", [](const CShipArray& a) { return int{a.IsAllMerchant()}; }, 0, 1},
        {"IsAnyLowOnFuel", [](const CShipArray& a) { return int{a.IsAnyLowOnFuel()}; }, 0},
        {"HasAmmunitionCargo", [](const CShipArray& a) { return int{a.HasAmmunitionCargo()}; }, 1},
        {"HasCarrierBombers", [](const CShipArray& a) { return int{a.HasCarrierBombers()}; }, 0},
        // 5 + 2 ready floatplanes in the battleship's and the cruiser's first slots: not more than 7.
        {"HasEnoughShipPlanes", [](const CShipArray& a) { return int{a.HasEnoughShipPlanes()}; }, 0},
        {"CountReadyRepairShips", [](const CShipArray& a) { return a.CountReadyRepairShips(); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.query(m_ships), c.expected) << c.what;

    // Runs the same queries without ships, so that none of them relies on a first entry being
    // there.
    CShipArray none;
    for (const Case& c : cases)
        EXPECT_EQ(c.query(none), c.onEmpty) << "empty " << c.what;
}

TEST_F(ShipArrayTest, TotalsFollowDamageFuelAndLoadChanges) {
    FakeBase base;
    BuildFleet(&base);

    // Raises the ready floatplanes to 5 + 3 = 8, the first number above the limit of 7. Slot 0 is
    // the cruiser's floatplane slot, the only one it has.
    m_ca->m_pAirList->AddCount(0, CAirList::kNotMoved, 1);
    EXPECT_TRUE(m_ships.HasEnoughShipPlanes());
    // A cruiser that has lost half its upper works cannot fly its planes.
    m_ca->m_nUpperSteps = 2;
    EXPECT_FALSE(m_ships.HasEnoughShipPlanes());

    // Half the carrier's 8 upper steps are gone, so none of its aircraft count. The 5 left are the
    // battleship's, since the cruiser is still at half its upper steps from the step before.
    m_cv->m_nUpperSteps = 4;
    EXPECT_EQ(m_ships.CountCarrierAircraft(), 0);
    EXPECT_EQ(m_ships.CountEmbarkedAircraft(), 5);
    // Repaired before the bomber is added, so the next check depends on the new aircraft type and
    // not on the damage.
    m_cv->m_nUpperSteps = 8;
    Embark(*m_cv, AddAirType(6, kTakeoffCarrier, kAirRoleBomber), 1, 0); // 艦上爆撃機
    EXPECT_TRUE(m_ships.HasCarrierBombers());

    // Below five range steps of fuel.
    m_dd->m_nFuel = 50;
    // Exactly 50 fuel is five steps at 10 each and does not yet count as low; at 49 the answer
    // changes.
    EXPECT_FALSE(m_ships.IsAnyLowOnFuel());
    m_dd->m_nFuel = 49;
    EXPECT_TRUE(m_ships.IsAnyLowOnFuel());

    // Takes out the full 30 tons of ammunition but leaves the troops aboard, so the cargo list
    // still exists and the query has to look at the material itself.
    m_ap->m_pCargo->SubtractAmount(m_ap->m_pCargo->FindMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 30);
    EXPECT_FALSE(m_ships.HasAmmunitionCargo());

    // A second battleship with smaller guns sets the calibre; one whose turrets are gone does not.
    CClass* older = AddClass(kBattleship, 6, kHull10);
    older->m_nWeapon[0] = kWeapon38cm;
    older->m_nCount[0] = 8;
    CShip* wreck = AddShip("B2", older, &base);
    // Without upper steps the wreck's 38cm guns are ignored and the minimum stays at 18. Once the
    // steps are restored, the same guns bring it down to 15.
    wreck->m_nUpperSteps = 0;
    EXPECT_EQ(m_ships.GetMinBattleshipCalibre(), 18);
    wreck->m_nUpperSteps = 6;
    EXPECT_EQ(m_ships.GetMinBattleshipCalibre(), 15);

    // Only the current upper steps make firepower.
    m_bb->m_nUpperSteps = 1;
    // Battleship 1, cruiser 2, destroyer 2, submarine 1 and the second battleship 6, with the
    // damage from earlier in this test still in force.
    EXPECT_EQ(m_ships.GetFirepower(), 1 + 2 + 2 + 1 + 6);

    m_dd->m_nState = kShipStateMoved;
    EXPECT_TRUE(m_ships.HasMovedShip());
}

TEST_F(ShipArrayTest, TalliesIntoArraysZeroFirstOrAdd) {
    FakeBase base;
    BuildFleet(&base);

    // Filled with sevens to show that this sum clears the array first, unlike SumCargoAt, which
    // adds to what is there.
    int cargo[kMaterialCount] = {7, 7, 7, 7, 7, 7, 7};
    m_ships.SumCargo(cargo);
    EXPECT_EQ(std::vector<int>(cargo, cargo + kMaterialCount), (std::vector<int>{0, 0, 0, 0, 0, 500, 30}));

    int corps[2] = {7, 7};
    m_ships.SumEmbarkedCorps(corps);
    EXPECT_EQ(corps[0], 2);
    EXPECT_EQ(corps[1], 0);

    int roles[2] = {7, 7};
    // Fighters go into the first entry and other roles into the second. Moved aircraft are
    // included: 20 + 5 fighters against 3 land planes and 5 + 2 floatplanes.
    m_ships.CountAircraftByRole(roles);
    EXPECT_EQ(roles[0], 25);
    EXPECT_EQ(roles[1], 3 + 5 + 2);

    CString fighters, bombers, seaplanes;
    m_ships.FormatAircraftByKind(fighters, bombers, seaplanes);
    EXPECT_EQ(fighters, "25");
    EXPECT_EQ(bombers, "3");
    EXPECT_EQ(seaplanes, "7");

    int groups[4] = {7, 7, 7, 7};
    m_ships.CountByGroups(groups);
    // The groups are large ships (CV, BB, CA), small ships (DD, LS), the submarine and the
    // merchant ships (AP, AO), adding up to all eight.
    EXPECT_EQ(std::vector<int>(groups, groups + 4), (std::vector<int>{3, 2, 1, 2}));

    CShipTypeCount tally;
    // Puts one destroyer in the tally beforehand. The total of 8 and the single destroyer
    // afterwards show that CountTypes starts from zero.
    tally.AddShipType(kDestroyer);
    m_ships.CountTypes(tally);
    EXPECT_EQ(tally.GetTotal(), 8);
    EXPECT_EQ(tally.GetCount(kDestroyer), 1);

    // Guns add to what the table holds: the battleship's nine 46cm guns are calibre class 18.
    int guns[CShipArray::kCalibreCount] = {};
    guns[18] = 1;
    m_bb->RefillAmmunition();
    // Set after the refill, which would otherwise overwrite it. The count takes guns and not
    // shots: the entry grows by 9, from 1 to 10, and not by 9 times 3.
    m_bb->m_nWeaponUses[0] = 3;
    m_ships.CountGunsByCalibre(guns);
    EXPECT_EQ(guns[18], 10);
    EXPECT_EQ(guns[15], 0);
}

TEST_F(ShipArrayTest, ReadyRepairShipIsAfloatUnmovedAndUndamaged) {
    FakeBase base;
    CClass* repair = AddClass(kRepairShip, 4, kHull10);
    AddShip("moved", repair, &base, kShipStateMoved);
    // One lost hull step out of ten is enough to rule the ship out. The ship before it fails by
    // having moved and the one after it by being in dock.
    AddShip("damaged", repair, &base)->m_nLowerSteps = 9;
    AddShip("docked", repair, &base, kShipStateInDock);
    CShip* ready = AddShip("ready", repair, &base);
    // A second ready ship separates the two queries: the count includes both, while the search
    // returns the earlier one in the list.
    AddShip("second", repair, &base);

    EXPECT_EQ(m_ships.CountReadyRepairShips(), 2);
    EXPECT_EQ(m_ships.FindReadyRepairShip(), ready);
}

// --- filters and selections

TEST_F(ShipArrayTest, FiltersRemoveEntriesInPlaceWithoutDeletingShips) {
    FakeBase base;
    BuildFleet(&base);
    // Each ship gets a different flaw, so that each filter has something to drop: dock, moved,
    // sunk, wrecked upper works, half upper works and a foreign class.
    m_dd->m_nState = kShipStateInDock;
    m_ss->m_nState = kShipStateMoved;
    m_ls->m_nState = kShipStateSunk;
    // Enough to drop the transport from the undamaged merchants, but not from the ships able to
    // carry cargo.
    m_ap->m_nUpperSteps = 0;
    m_ca->m_nUpperSteps = 2;
    // Changed on the class after the ship was made, so the ship's side is still 0. The nationality
    // filter drops the battleship all the same, because it goes by the class.
    m_bb->m_pClass->m_nNationality = kClassNationUsa;

    struct Case {
        const char* what;
        std::function<void(CShipArray&)> filter;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"KeepAfloatOnly", [](CShipArray& a) { a.KeepAfloatOnly(); }, "CV,BB,CA,SS,AP,AO,-"},
        {"RemoveDocked", [](CShipArray& a) { a.RemoveDocked(); }, "CV,BB,CA,SS,AP,AO,LS,-"},
        {"KeepCargoCapable", [](CShipArray& a) { a.KeepCargoCapable(); }, "AP,AO,-"},
        {"KeepFlightDeckShips", [](CShipArray& a) { a.KeepFlightDeckShips(); }, "CV,BB,-"},
        {"RemoveTankersAndAuxCarriers", [](CShipArray& a) { a.RemoveTankersAndAuxCarriers(); },
         "CV,BB,CA,DD,SS,AP,LS,-"},
        {"RemoveSubmarines", [](CShipArray& a) { a.RemoveSubmarines(); }, "CV,BB,CA,DD,AP,AO,LS,-"},
        {"KeepSubmarines", [](CShipArray& a) { a.KeepSubmarines(); }, "SS,-"},
        {"KeepNationalities(0, 2)", [](CShipArray& a) { a.KeepNationalities(kClassNationJapan, kClassNationBritain); },
         "CV,CA,DD,SS,AP,AO,LS,-"},
        {"KeepUndamagedMerchants", [](CShipArray& a) { a.KeepUndamagedMerchants(); }, "AO,-"},
    };
    for (const Case& c : cases) {
        CShipArray list;
        // Copies pointers only, so each case starts from the full fleet and removing an entry from
        // the list leaves the ship itself alone.
        list.CopyList(m_ships);
        list.Add(nullptr); // a free battle-line position stays where it is
        c.filter(list);
        EXPECT_EQ(Names(list), c.expected) << c.what;
    }
    // The source array still has its ships in their old order, so the filters neither changed it
    // nor deleted what they removed.
    EXPECT_EQ(Names(m_ships), "CV,BB,CA,DD,SS,AP,AO,LS");
}

TEST_F(ShipArrayTest, SelectionsOverwriteOrAppend) {
    FakeBase base;
    BuildFleet(&base);
    // Only the ship's side changes and its class stays Japanese. The Japanese selection leaves the
    // battleship out, so it goes by the side and not by the class.
    m_bb->m_nAllegiance = 1;
    CShip* stray = m_ss;

    struct Case {
        const char* what;
        std::function<void(const CShipArray&, CShipArray&)> select;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"SelectByGroup(1) overwrites", [](const CShipArray& a, CShipArray& out) { a.SelectByGroup(1, out); }, "DD,LS"},
        {"SelectJapaneseShips overwrites", [](const CShipArray& a, CShipArray& out) { a.SelectJapaneseShips(out); },
         "CV,CA,DD,SS,AP,AO,LS"},
        {"SelectLargeShips", [](const CShipArray& a, CShipArray& out) { a.SelectLargeShips(out); }, "SS,CV,BB,CA"},
        {"SelectSmallShips", [](const CShipArray& a, CShipArray& out) { a.SelectSmallShips(out); }, "SS,DD,LS"},
        {"SelectMerchantShips", [](const CShipArray& a, CShipArray& out) { a.SelectMerchantShips(out); }, "SS,AP,AO"},
        {"SelectFuelCarriers", [](const CShipArray& a, CShipArray& out) { a.SelectFuelCarriers(out); }, "SS,AO"},
        {"CollectShipsOfClass",
         [this](const CShipArray& a, CShipArray& out) { a.CollectShipsOfClass(m_ca->m_pClass, out); }, "SS,CA"},
    };
    for (const Case& c : cases) {
        CShipArray out;
        // The submarine marks the list beforehand. Selections that overwrite lose it, unless it
        // qualifies by itself, and those that append keep it in front.
        out.Add(stray);
        c.select(m_ships, out);
        EXPECT_EQ(Names(out), c.expected) << c.what;
    }
}

// --- sorting

TEST_F(ShipArrayTest, SortsFollowTheirKeysAndTieRules) {
    // Ship i is labelled 'A' + i; its key k names class k, whose index, upper steps (no hull) and
    // aircraft capacity are all k.
    for (int k = 0; k <= 10; ++k) {
        // Classes are added in key order, so key k is also the index in m_classes. The hull adds
        // no steps, which leaves exactly k steps.
        CClass* shipClass = AddClass(kCarrier, k, kNoHull);
        shipClass->m_nMaxAircraft = k;
    }
    using Sort = void (*)(CShipArray&, const CClassArray&);
    // Only this sort needs the class array, to find each class's place in it; the other wrappers
    // accept and ignore it, so one function pointer type fits all three.
    const Sort byClass = [](CShipArray& a, const CClassArray& classes) { a.SortByClass(classes); };
    const Sort byMaxSteps = [](CShipArray& a, const CClassArray&) { a.SortByMaxSteps(); };
    const Sort byClassKey = [](CShipArray& a, const CClassArray&) { a.SortByClassKey(); };
    struct Case {
        const char* what;
        Sort sort;
        std::vector<int> keys;
        const char* expected;
    };
    // In the six-ship case the keys make A 5, B 10, C 0, D 10, E 5 and F 10. Descending order puts
    // B, D and F first, then A and E, then C.
    const std::vector<Case> cases = {
        {"class ascending", byClass, {2, 0, 1, 0}, "B,D,C,A"},
        // The swap carries A behind B: equal keys need not keep their order.
        {"class ties", byClass, {1, 1, 0}, "C,B,A"},
        {"steps descending", byMaxSteps, {5, 10, 0, 10, 5, 10}, "B,D,F,A,E,C"},
        {"steps ties", byMaxSteps, {5, 5, 10}, "C,B,A"},
        {"steps zero goes last", byMaxSteps, {0, 5, 10}, "C,B,A"},
        {"steps zeros stay", byMaxSteps, {0, 0}, "A,B"},
        {"steps zero in the middle", byMaxSteps, {10, 0, 5}, "A,C,B"},
        {"capacity descending", byClassKey, {0, 3, 0}, "B,A,C"},
        {"capacity ties", byClassKey, {1, 1, 3}, "C,B,A"},
    };
    for (const Case& c : cases) {
        CShipArray list;
        // These ships are not added to the fixture's array, so this list has to own and delete
        // them.
        list.m_bOwnsElements = 1;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            auto ship = std::make_unique<CShip>();
            ship->m_strOwnName = std::string(1, static_cast<char>('A' + i));
            ship->m_pClass = m_classes.GetAtOrNull(c.keys[i]);
            list.Add(ship.release());
        }
        c.sort(list, m_classes);
        EXPECT_EQ(Names(list), c.expected) << c.what;
    }
}

TEST_F(ShipArrayTest, InsertByClassOrderGoesBeforeTheFirstLaterClass) {
    for (int k = 0; k <= 5; ++k)
        AddClass(kDestroyer, 1, kNoHull);
    FakeBase base;
    // The two equal entries in the middle show where a ship of the same class goes: behind both,
    // just before the first later class.
    const int keys[] = {0, 1, 1, 3};
    CShipArray list;
    for (int k : keys)
        list.Add(AddShip(std::to_string(k).c_str(), m_classes.GetAtOrNull(k), &base));

    // The position is the index the new ship gets. Class 1 goes in at 3, ahead of class 3, and
    // class 5 finds no later class and goes to the end at 4.
    const struct {
        int classIndex;
        int position;
        const char* expected;
    } cases[] = {
        {1, 3, "0,1,1,1,3"},
        {5, 4, "0,1,1,3,5"},
        {0, 1, "0,0,1,1,3"},
        {2, 3, "0,1,1,2,3"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps earlier insertions out of it. The inserted ship belongs
        // to m_ships through AddShip, so the copy can go without deleting it.
        CShipArray working;
        working.CopyList(list);
        CShip* ship = AddShip(std::to_string(c.classIndex).c_str(), m_classes.GetAtOrNull(c.classIndex), &base);
        EXPECT_EQ(working.InsertByClassOrder(ship, m_classes), c.position) << c.classIndex;
        EXPECT_EQ(Names(working), c.expected) << c.classIndex;
    }
}

// --- list handling

TEST_F(ShipArrayTest, ListHandlingMovesPointersAndDeletesOnlyWhatTheArrayOwns) {
    FakeBase base;
    CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
    CShip* a = AddShip("A", destroyer, &base);
    CShip* b = AddShip("B", destroyer, &base);
    CShip* c = AddShip("C", destroyer, &base);

    CShipArray list;
    list.CopyList(m_ships);
    // Returns how many entries were added and not the new size. Duplicates are allowed, and the
    // steps below depend on them.
    EXPECT_EQ(list.AppendList(m_ships), 3);
    EXPECT_EQ(Names(list), "A,B,C,A,B,C");
    // Removes the first A only; the second copy stays in the list.
    list.RemoveShip(a);
    EXPECT_EQ(Names(list), "B,C,A,B,C");
    EXPECT_EQ(list.TakeAt(1), c);
    // The list has four entries now, so 4 is one past the end. An index outside gives null and
    // leaves the list unchanged.
    EXPECT_EQ(list.TakeAt(4), nullptr);
    EXPECT_EQ(list.TakeAt(-1), nullptr);
    EXPECT_EQ(Names(list), "B,A,B,C");

    // Empties the place without closing the gap, so later entries keep their index. The return
    // value is that index, or -1 once the ship is no longer found.
    EXPECT_EQ(list.NullEntry(a), 1);
    EXPECT_EQ(list.NullEntry(a), -1);
    EXPECT_EQ(Names(list), "B,-,B,C");
    // Queries step over the free position.
    EXPECT_EQ(list.GetTotalSteps(), 12);
    EXPECT_EQ(list.GetMinBattleSpeed(), 30);

    CShipArray removal;
    removal.Add(b);
    removal.Add(c);
    // Each listed ship takes out one entry: the first B and the C go, while the second B and the
    // empty place remain.
    list.RemoveListed(removal);
    EXPECT_EQ(Names(list), "-,B");
    // The list is its own argument here, so it shrinks while it is being read. B must still go,
    // and the null entry must still stay.
    list.RemoveListed(list);
    EXPECT_EQ(Names(list), "-");

    // A working list never deletes; the document's array deletes what it removes.
    list.RemoveAll();
    list.Add(b);
    list.RemoveAndDelete(b);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(Names(m_ships), "A,B,C");
    // Lives on the stack and is not in the array. Deleting it would be undefined behaviour, so the
    // call may act only on a ship it finds.
    CShip outsider;
    m_ships.RemoveAndDelete(&outsider);
    EXPECT_EQ(m_ships.GetSize(), 3);
    // The array owns its ships, so b points to freed memory from here on and must not be used
    // again.
    m_ships.RemoveAndDelete(b);
    EXPECT_EQ(Names(m_ships), "A,C");
}

TEST(SwapArrayItems, ExchangesTwoEntriesAndIgnoresIndicesOutside) {
    // Stack objects are fine here because a CObArray stores plain pointers and does not delete
    // them.
    CClass a, b, c;
    CObArray array;
    array.Add(&a);
    array.Add(&b);
    array.Add(&c);
    SwapArrayItems(array, 0, 2);
    EXPECT_EQ(array[0], &c);
    EXPECT_EQ(array[2], &a);
    // Covers an index below zero, one equal to the size, and two equal indices outside the array;
    // each must leave the order from the first swap.
    for (auto [i, j] : {std::pair{-1, 0}, std::pair{0, 3}, std::pair{3, 3}}) {
        SwapArrayItems(array, i, j);
        EXPECT_EQ(array[0], &c) << i << "," << j;
        EXPECT_EQ(array[1], &b) << i << "," << j;
        EXPECT_EQ(array[2], &a) << i << "," << j;
    }
    SwapArrayItems(array, 1, 1);
    EXPECT_EQ(array[1], &b);
}

// --- passes over every ship

TEST_F(ShipArrayTest, ChangesAndMaintenancePasses) {
    FakeBase base, yard;
    FakeFleet fleet(&base);
    CClass* japanese = AddClass(kDestroyer, 2, kHull2);
    CClass* british = AddClass(kHeavyCruiser, 4, kHull10);
    british->m_nNationality = kClassNationBritain;
    CShip* a = AddShip("A", japanese, &fleet);
    CShip* b = AddShip("B", british, &fleet);
    CShip* c = AddShip("C", japanese, &yard);
    // Both sides are deliberately set opposite to the classes' nations, so a pass that did nothing
    // would fail the checks.
    a->m_nAllegiance = 1;
    b->m_nAllegiance = 0;
    m_ships.SetSidesFromClasses();
    EXPECT_EQ(a->m_nAllegiance, 0);
    EXPECT_EQ(b->m_nAllegiance, 1);

    // A refers to the ship being cleared and B to another one, so the pass must compare the
    // reference and not reset them all.
    a->m_pRepairShip = c;
    b->m_pRepairShip = a;
    m_ships.ClearRepairRegistrations(c);
    EXPECT_EQ(a->m_pRepairShip, nullptr);
    EXPECT_EQ(b->m_pRepairShip, a);

    // Two ships share a name id, so the search has to compare the class too; a name that no ship
    // has gives null.
    a->m_nNameId = 7;
    b->m_nNameId = 7;
    EXPECT_EQ(m_ships.FindByNameAndClass(7, british), b);
    EXPECT_EQ(m_ships.FindByNameAndClass(8, british), nullptr);

    m_ships.DetachFromPoint(&fleet);
    EXPECT_EQ(a->m_pLocation, nullptr);
    EXPECT_EQ(b->m_pLocation, nullptr);
    EXPECT_EQ(c->m_pLocation, &yard);

    CShipArray list;
    list.Add(a);
    // The free place must be stepped over. The passes below return 2, the number of ships changed,
    // and not the size of 3.
    list.Add(nullptr);
    list.Add(b);
    EXPECT_EQ(list.SetLocationAll(&base), 2);
    EXPECT_EQ(b->m_pLocation, &base);
    EXPECT_EQ(list.SetAllMoved(), 2);
    EXPECT_EQ(a->m_nState, kShipStateMoved);
    EXPECT_EQ(list.SetAllStates(kShipStateNotMoved), 2);
    EXPECT_EQ(b->m_nState, kShipStateNotMoved);
    EXPECT_EQ(c->m_nState, kShipStateNotMoved);

    // Set on the class and not on the ship, so finding 4 on the ship at the end shows that
    // restoring refills the ammunition as well as the steps and fuel.
    b->m_pClass->m_nUses[1] = 4;
    b->m_nUpperSteps = 1;
    b->m_nLowerSteps = 2;
    b->m_nFuel = 0;
    list.RestoreAllToClass();
    EXPECT_TRUE(b->IsUndamaged());
    EXPECT_EQ(b->m_nFuel, 100);
    EXPECT_EQ(b->m_nWeaponUses[1], 4);
}

TEST_F(ShipArrayTest, TraceNamesWritesOneLinePerEntry) {
    TraceCapture trace;
    CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
    CShipArray list;
    list.Add(AddShip("A", destroyer, nullptr));
    list.Add(nullptr);
    list.Add(AddShip("B", destroyer, nullptr));
    list.TraceNames(5, 2);

    // The first argument is the channel and the second the indentation in spaces. A free place
    // still writes its line, with a single blank in place of the name, so lines match list
    // positions.
    const std::vector<std::pair<int, std::string>> expected = {{5, "  A"}, {5, "   "}, {5, "  B"}};
    EXPECT_EQ(trace.ChannelTexts(), expected);
}

TEST_F(ShipArrayTest, ShipSpeedTextsByWhereTheShipLies) {
    FakeBase base;
    FakeCountry country;
    FakeFleet fleet(&base);
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull10);
    CClass* slow = AddClass(kTransport, 1, kHull4);
    slow->m_nSpeed = 9;
    CShip* docked = AddShip("A", cruiser, &base, kShipStateInDock);
    CShip* atBase = AddShip("B", cruiser, &base);
    CShip* atCountry = AddShip("C", cruiser, &country);
    CShip* inFleet = AddShip("D", cruiser, &fleet);
    inFleet->m_nLowerSteps = 7;
    // Sails in the same fleet as D, so its speed of 9 becomes D's third figure. One-digit speeds
    // are padded to two places.
    AddShip("E", slow, &fleet);
    CShip* sunk = AddShip("F", cruiser, &fleet, kShipStateSunk);

    const struct {
        const CShipArray* list;
        const CShip* ship;
        const char* expected;
    } cases[] = {
        {&m_ships, docked, "30:--:--"},
        {&m_ships, sunk, "30:--:--"},
        {&m_ships, atBase, "30:30:--"},
        {&m_ships, atCountry, "30:30:--"},
        // The slowest ship of the list in the same fleet.
        {&m_ships, inFleet, "30:22: 9"},
    };
    for (const auto& c : cases) {
        CString text;
        c.list->FormatShipSpeeds(*c.ship, text);
        EXPECT_EQ(text, c.expected) << c.ship->m_strOwnName.GetString();
    }
    // With a list holding just the one ship, the slower transport of the same fleet is not seen,
    // and the ship's own 22 is the lowest.
    CShipArray alone;
    alone.Add(inFleet);
    CString text;
    alone.FormatShipSpeeds(*inFleet, text);
    EXPECT_EQ(text, "30:22:22");
}

// --- persistence

// The document's arrays the ships point into: the map objects by position.
class ShipWorld : public CDocument, public IPointIndex, public IShipLinkSource {
public:
    // Turns a location into its position in m_points, or -1 for one that is not there;
    // GetPointByIndex turns that back into a null pointer. The order must therefore not change
    // between saving and loading.
    int GetPointIndex(const CBasePoint* point) const override {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (m_points[i] == point) return static_cast<int>(i);
        return -1;
    }
    CBasePoint* GetPointByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(m_points.size()) ? m_points[static_cast<size_t>(index)] : nullptr;
    }
    // Hands out whatever the pointers hold at the time of the call, so they have to be set before
    // the link pass that uses them.
    ShipLinkTargets GetShipLinkTargets() const override { return {this, m_pClasses, m_pShips, nullptr, nullptr}; }

    std::vector<CBasePoint*> m_points;
    const CClassArray* m_pClasses = nullptr;
    const CShipArray* m_pShips = nullptr;
};

TEST_F(ShipArrayTest, RecordAndLinkPassRoundTrip) {
    FakeBase base;
    FakeFleet fleet(&base);
    CClass* destroyer = AddClass(kDestroyer, 2, kHull2);
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kHull10);
    CShip* a = AddShip("A", destroyer, &base, kShipStateInDock);
    a->m_nDockNumber = 3;
    a->m_nUpperSteps = 1;
    CShip* b = AddShip("B", cruiser, &fleet, kShipStateMoved);
    b->m_nFuel = 42;
    // A link between two ships of the same array, which loading can restore only once both ships
    // exist.
    a->m_pRepairShip = b;

    ShipWorld world;
    world.m_points = {&base, &fleet};
    world.m_pClasses = &m_classes;
    world.m_pShips = &m_ships;
    const RecordBytes bytes = WithSentinel(WriteRecord([&](CArchive& ar) {
        // The link pass without explicit targets gets them from the document, so the document has
        // to be attached first.
        ar.m_pDocument = &world;
        // When saving, the link pass comes before the record, and when loading it comes after. It
        // moves no bytes of its own: the record starts at the first byte and the sentinel follows
        // it directly.
        m_ships.SerializeLinks(ar);
        m_ships.Serialize(ar);
    }));
    // The stored form opens with the number 1 and then the count of ships, here 2.
    ReadRecord(bytes, [](CArchive& ar) {
        EXPECT_EQ(ReadInt(ar), 1);
        EXPECT_EQ(ReadInt(ar), 2);
    });

    CShipArray loaded;
    loaded.m_bOwnsElements = 1;
    // A ship already in the list, which loading must replace and not keep in front of the stored
    // ones.
    loaded.Add(std::make_unique<CShip>().release());
    ReadRecord(bytes, [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        // Ship links must lead into the newly loaded array. If the world still named the old one,
        // the repair ship would resolve to the original B and not to the loaded copy.
        world.m_pShips = &loaded;
        loaded.SerializeLinks(ar, world.GetShipLinkTargets());
    });
    // Stops the test if the ships did not load, because the references below are taken from
    // pointers that would then be null.
    ASSERT_EQ(Names(loaded), "A,B");
    const CShip& la = *loaded.GetAtOrNull(0);
    const CShip& lb = *loaded.GetAtOrNull(1);
    EXPECT_EQ(la.m_pLocation, &base);
    EXPECT_EQ(la.m_pClass, destroyer);
    EXPECT_EQ(la.m_nState, kShipStateInDock);
    EXPECT_EQ(la.m_nDockNumber, 3);
    EXPECT_EQ(la.m_nUpperSteps, 1);
    EXPECT_EQ(la.m_pRepairShip, &lb);
    EXPECT_EQ(lb.m_pLocation, &fleet);
    EXPECT_EQ(lb.m_pClass, cruiser);
    EXPECT_EQ(lb.m_nState, kShipStateMoved);
    EXPECT_EQ(lb.m_nFuel, 42);
    // A missing link has to come back as null and not as the first ship in the array.
    EXPECT_EQ(lb.m_pRepairShip, nullptr);

    // Without a document attached the generic pass resolves nothing and changes nothing.
    ReadRecord(bytes, [&](CArchive& ar) { loaded.SerializeLinks(ar); });
    EXPECT_EQ(la.m_pLocation, &base);
}

TEST_F(ShipArrayTest, ACountBeyondTheFileIsRefusedWithTheShipsKept) {
    FakeBase base;
    AddShip("A", AddClass(kDestroyer, 2, kHull2), &base);
    // Claims 1000 ships and then ends. Loading must notice this before it drops the ships it has,
    // so A is still there after the exception.
    const RecordBytes bytes = WriteRecord([](CArchive& ar) { ar << std::int32_t{1} << std::int32_t{1000}; });
    ReadRecord(bytes, [&](CArchive& ar) { EXPECT_THROW(m_ships.Serialize(ar), CArchiveException); });
    EXPECT_EQ(Names(m_ships), "A");

    // A count of zero is valid, unlike the one above, and so it does empty the list.
    const RecordBytes empty = WriteRecord([](CArchive& ar) { ar << std::int32_t{1} << std::int32_t{0}; });
    ReadRecord(empty, [&](CArchive& ar) { m_ships.Serialize(ar); });
    EXPECT_EQ(m_ships.GetSize(), 0);
}

} // namespace
