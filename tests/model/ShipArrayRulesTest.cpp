/*
 * Checks the rules that CShipArray applies to lists of ships: turn processing, repairs,
 * selections, fleet building, battle helpers and nation changes. A shared fixture builds ship
 * classes and ships by hand and registers them in two owning arrays, while the tests put the same
 * pointers into further lists that own nothing. Results are mostly compared as comma-separated
 * ship names, so both membership and order are checked. Rules that draw random numbers are tested
 * by seeding the generator so that the draws are known beforehand, or by checking what must hold
 * for any draw. Setup installs a small hull table and a trace capture before a test builds its
 * ships, and teardown puts the previous hull table back.
 */
#include "model/ShipArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/Country.h"
#include "model/HullTable.h"
#include "model/Weather.h"
#include "tests/model/FakeKind.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/TraceCapture.h"

namespace {

// A named array with static storage, because a string literal cannot itself be a template argument
// for FakeKind.
constexpr char kFleetName[] = "CTF";
using FakeFleet = fakes::FakeKind<kFleetName>;

// Ship types of the ships built here.
constexpr int kCarrier = 1;
constexpr int kLightCarrier = 2;
constexpr int kEscortCarrier = 3;
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kLargeTransport = 12;
constexpr int kRepairShip = 15;
constexpr int kDestroyer = 16;
constexpr int kSubmarine = 22;
constexpr int kTransport = 25;
constexpr int kTanker = 26;
// Hull ids into the test hulls; any other id gives no lower steps, so full steps = upper steps.
constexpr int kHull10 = 0;
constexpr int kHull4 = 1;
constexpr int kNoHull = 99;

constexpr int kHighAngleGun = 15; // 12.7cm高角砲
constexpr int kMainGun = 4;       // 38cm砲

// Nationality codes for the classes built here. Japan's code is not among them: it comes from the
// model as kClassNationJapan, and AddShip compares against that one to choose a side.
constexpr int kNationUsa = 1;
constexpr int kNationBritain = 2;
constexpr int kNationSoviet = 4;
constexpr int kNationFrance = 5;
constexpr int kNationThai = 6;

using TraceLine = std::pair<int, std::string>;

// Takes ships out as the document does, and remembers which.
class RecordingRemover : public IShipRemover {
public:
    // The remover works on the very array whose rule is running, so the rule's loop sees the list
    // shrink under it whenever a ship is removed.
    explicit RecordingRemover(CShipArray& ships) : m_ships(ships) {}
    void RemoveShip(CShip* ship) override {
        // The name is copied before the removal, because the next call deletes the ship and its
        // name with it.
        m_removed += std::string(m_removed.empty() ? "" : ",") + ship->m_strOwnName.GetString();
        m_ships.RemoveAndDelete(ship);
    }

    // A reference, not a copy: the array must outlive the remover.
    CShipArray& m_ships;
    // Names in order of removal, joined by commas, for example "SUD,SUS"; empty when no ship was
    // taken out.
    std::string m_removed;
};

// One ship selection of the rules and the names it should give, in list order.
struct SelectCase {
    // Printed when the expectation fails, since the cases run in one loop and the line number
    // alone would not tell them apart.
    const char* what;
    // The source list is passed as const, so a selection can fill its second argument but not
    // reorder or shorten the list it reads.
    std::function<void(const CShipArray&, CShipArray&)> select;
    const char* expected;
};

// Fixture that builds the ships. AddClass and AddShip return raw pointers for the test to adjust,
// while m_classes and m_ships own the objects. Tests therefore never delete anything, but a
// pointer from AddShip is dead once m_ships.DeleteOwnedElements() has run or a RecordingRemover
// has taken the ship.
class ShipArrayRulesTest : public ::testing::Test {
protected:
    // The row index is the hull id: kHull10 (0) gives 10 lower steps and kHull4 (1) gives 4.
    // Reordering the rows would change the full strength of the ships that use them.
    static constexpr HullSpec kHulls[] = {{"大", 10}, {"中", 4}};

    ShipArrayRulesTest() {
        // Without these two flags the arrays would merely hold pointers, and the objects released
        // by AddClass and AddShip would have no owner.
        m_classes.m_bOwnsElements = 1;
        m_ships.m_bOwnsElements = 1;
    }
    void SetUp() override {
        // The call hands back the table it replaces, which is kept for TearDown. The new table
        // must be in place before the first AddShip, which asks the ship for its full lower steps.
        m_previousHulls = SetHullTable(kHulls);
        // A fixed seed makes draws repeat from run to run in tests that do not seed the generator
        // themselves.
        SeedRandom(20261214);
        m_trace.emplace();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the capture ends first, then the hull table is put
        // back so that later tests in the same program do not see the two test hulls.
        m_trace.reset();
        SetHullTable(m_previousHulls);
    }

    // Speed 30, fuel 100 burnt at 10 a range step.
    CClass* AddClass(int type, int upperSteps, int hullId = kNoHull, int nation = kNationUsa) {
        // The unique_ptr keeps the class until Add has returned. It is released only afterwards,
        // so an exception from Add would not leak it, and from then on m_classes is the owner.
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = upperSteps;
        shipClass->m_nHullId = hullId;
        shipClass->m_nNationality = nation;
        shipClass->m_nSpeed = 30;
        shipClass->m_nMaxFuel = 100;
        shipClass->m_nFuelConsumption = 10;
        m_classes.Add(shipClass.get());
        return shipClass.release();
    }

    // Ten upper steps and no lower ones, since AddClass falls back to kNoHull. The capacity is
    // what the half-group tests measure against: a carrier of 40 needs 20 aircraft aboard to count
    // as ready away from home.
    CClass* AddCarrierClass(int type, int capacity, int speed = 30) {
        CClass* carrier = AddClass(type, 10);
        carrier->m_nMaxAircraft = capacity;
        carrier->m_nMaxAircraftTypes = 4;
        carrier->m_nSpeed = speed;
        return carrier;
    }

    // A fresh, fully fuelled and armed ship of the class.
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* location = nullptr,
                   int state = kShipStateNotMoved) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = shipClass;
        ship->m_pLocation = location;
        ship->m_nState = state;
        // Class and location are set before this point because the full step counts, and the
        // ammunition below, follow from the class. Tests that need a damaged or short ship lower
        // the values after AddShip returns.
        ship->m_nUpperSteps = ship->GetFullUpperSteps();
        ship->m_nLowerSteps = ship->GetFullLowerSteps();
        ship->m_nFuel = shipClass->m_nMaxFuel;
        ship->RefillAmmunition();
        // Side 1 for any class that is not Japanese, otherwise 0. Neutral ships, or ships whose
        // side differs from their class, get m_nAllegiance overwritten by the test.
        ship->m_nAllegiance = shipClass->m_nNationality != kClassNationJapan ? 1 : 0;
        m_ships.Add(ship.get());
        return ship.release();
    }

    // Each call makes a destroyer class of its own with `score` upper steps and no hull, so the
    // ship's strength is exactly the score: a score of 9 gives 9 steps in all.
    CShip* AddScored(const char* name, int score) { return AddShip(name, AddClass(kDestroyer, score)); }

    // Creates the air list on first use and adds to the counts, so a second call for the same ship
    // increases them. The planes are of the one type m_plane and share a slot; Embark(ship, 20,
    // 10) gives 30 when both counts are totalled.
    void Embark(CShip& ship, int notMoved, int moved = 0) {
        if (!ship.m_pAirList) ship.m_pAirList = std::make_unique<CAirList>(CAirList::kMaxSlots);
        const int slot = ship.m_pAirList->FindOrAddSlot(&m_plane);
        ship.m_pAirList->AddCount(slot, CAirList::kNotMoved, notMoved);
        ship.m_pAirList->AddCount(slot, CAirList::kMoved, moved);
    }

    // Loads troops as not moved and creates the cargo list on first use. On a ship without other
    // cargo they land in slot 0, which is where the tests look for them.
    void LoadInfantry(CShip& ship, int amount) {
        if (!ship.m_pCargo) ship.m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(&m_infantry), CCarryList::kNotMoved, amount);
    }

    // Changes the class, not a ship, so it has to run before AddShip, whose RefillAmmunition
    // copies the 5 uses into the new ship.
    static void ArmHighAngle(CClass& shipClass, int mounts) {
        shipClass.m_nWeapon[0] = kHighAngleGun;
        shipClass.m_nCount[0] = mounts;
        shipClass.m_nUses[0] = 5;
    }

    // Labels in list order, "-" for a null entry.
    static std::string Names(const CShipArray& ships) {
        std::string names;
        for (int i = 0; i < ships.GetSize(); ++i) {
            // Lists may hold null entries, as empty battle line slots do, so the pointer is tested
            // before its name is read.
            const CShip* ship = ships.GetAtOrNull(i);
            names += std::string(i ? "," : "") + (ship ? ship->m_strOwnName.GetString() : "-");
        }
        return names;
    }

    // No test puts anything into m_airTypes, so the aircraft counts in these tests depend on what
    // Embark loaded and on the carrier's capacity.
    AirGroupRules Rules() const { return AirGroupRules{1, m_airTypes}; }

    std::span<const HullSpec> m_previousHulls;
    // Optional so that the capture starts in SetUp and ends in TearDown instead of living as long
    // as the fixture object.
    std::optional<TraceCapture> m_trace;
    // Ships refer to the plane, the infantry and their classes by address. Members are destroyed
    // in reverse order of declaration, so m_ships, declared last, goes before the things its ships
    // point to. Keep it last.
    CAir m_plane;
    CCorps m_infantry;
    CAirArray m_airTypes;
    CClassArray m_classes;
    CShipArray m_ships;
};

// --- turn processing

TEST_F(ShipArrayRulesTest, PanamaWaitTakesSixteenCallsAndNeverLeavesAShipWaitingOrSinks) {
    FakeFleet atlantic;
    CCountry westCoast;
    CClass* cruiser = AddClass(kHeavyCruiser, 4);
    // One ship that has moved and one that has not, to show that both enter the wait at the same
    // value and stay in step from then on.
    CShip* moved = AddShip("A", cruiser, &atlantic, kShipStateMoved);
    CShip* notMoved = AddShip("B", cruiser, &atlantic, kShipStateNotMoved);
    // States the wait leaves alone.
    CShip* planned = AddShip("C", cruiser, &atlantic, kShipStateNotBuilt);
    CShip* docked = AddShip("D", cruiser, &atlantic, kShipStateInDock);
    CShip* sunk = AddShip("E", cruiser, &atlantic, kShipStateSunk);
    // The editor can put a ship in the lowest waiting state, which the wait itself never reaches.
    CShip* lowest = AddShip("F", cruiser, &atlantic, kShipStatePanamaFirst);

    // The first call sets the counter to 20 and each later call lowers it by one, so the fifteenth
    // leaves 6. The sixteenth ends the wait: the ship becomes not moved and its location changes
    // to the west coast.
    const int expected[16] = {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, kShipStateNotMoved};
    for (int call = 0; call < 16; ++call) {
        m_ships.AdvancePanamaWait(&westCoast);
        EXPECT_EQ(moved->m_nState, expected[call]) << "call " << call + 1;
        EXPECT_EQ(notMoved->m_nState, expected[call]) << "call " << call + 1;
        // The cast gives both branches of the conditional one type; FakeFleet and CCountry
        // pointers have no common type the compiler would pick by itself.
        EXPECT_EQ(moved->m_pLocation, call < 15 ? static_cast<CBasePoint*>(&atlantic) : &westCoast);
        if (call == 0) {
            // The lowest state is the last turn of a wait already served, not a step to sinking.
            EXPECT_EQ(lowest->m_nState, kShipStateNotMoved);
            EXPECT_EQ(lowest->m_pLocation, &westCoast);
        }
    }
    EXPECT_EQ(notMoved->m_pLocation, &westCoast);
    EXPECT_EQ(planned->m_nState, kShipStateNotBuilt);
    EXPECT_EQ(docked->m_nState, kShipStateInDock);
    EXPECT_EQ(sunk->m_nState, kShipStateSunk);
    EXPECT_EQ(sunk->m_pLocation, &atlantic);
    // Arrived ships afloat start a new wait when they are listed again.
    m_ships.AdvancePanamaWait(&westCoast);
    // Entry to the wait is decided by state and not by place: the ship is already at the west
    // coast and still goes back to 20. Callers must therefore list only ships that are due for the
    // passage.
    EXPECT_EQ(moved->m_nState, 20);
}

TEST_F(ShipArrayRulesTest, TyphoonDamageHitsTheUpperWorksAndNeverSinks) {
    // One draw of 0-5 steps per ship; what the upper works cannot take goes into the hull, but the
    // hull keeps one step. A ship left without upper works loses its aircraft.
    struct Case {
        const char* what;
        int upper, lower, draw;
        int upperAfter, lowerAfter;
        bool aircraftKept;
    };
    // Traced for the fourth row: of 5 steps the 3 upper ones absorb 3 and the other 2 reach the
    // hull, 10 - 2 = 8. In the fifth, 4 steps would go into a hull of 2, which stops at 1. The
    // last row shows that aircraft go whenever no upper step is left, even on a draw of 0.
    const Case cases[] = {
        {"no damage", 3, 10, 0, 3, 10, true},
        {"upper works only", 3, 10, 2, 1, 10, true},
        {"the last upper step", 3, 10, 3, 0, 10, false},
        {"two steps through to the hull", 3, 10, 5, 0, 8, false},
        {"a hull of two kept afloat", 1, 2, 5, 0, 1, false},
        {"a wreck kept afloat", 0, 1, 4, 0, 1, false},
        {"no upper works and no damage", 0, 6, 0, 0, 6, false},
    };
    CClass* battleship = AddClass(kBattleship, 3, kHull10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's ship is dropped so that exactly one ship is listed and the single
        // seeded draw belongs to it.
        m_ships.DeleteOwnedElements();
        CShip* ship = AddShip("BB", battleship);
        ship->m_nUpperSteps = c.upper;
        ship->m_nLowerSteps = c.lower;
        Embark(*ship, 3);
        // SeedWhere looks for a seed whose draws satisfy the lambda and leaves the generator at
        // its start, so the first draw inside ApplyTyphoonDamage is c.draw. Any draw placed
        // between the two calls would break this.
        SeedWhere([&] { return RandomBelow(6) == c.draw; });
        m_ships.ApplyTyphoonDamage();
        EXPECT_EQ(ship->m_nUpperSteps, c.upperAfter);
        EXPECT_EQ(ship->m_nLowerSteps, c.lowerAfter);
        EXPECT_EQ(ship->m_pAirList->GetTotal(CAirList::kBoth), c.aircraftKept ? 3 : 0);
    }

    // The ships draw in list order: 5, 0 and 2.
    m_ships.DeleteOwnedElements();
    CShip* first = AddShip("BB", battleship);                       // 3 upper, 10 lower
    CShip* second = AddShip("DD", AddClass(kDestroyer, 1, kHull4)); // 1 upper, 4 lower
    CShip* third = AddShip("CA", AddClass(kHeavyCruiser, 2, kHull4));
    // The && operators evaluate from left to right, so the three draws are tested in the order in
    // which the listed ships take them. The third ship loses both upper steps to its 2 and keeps
    // all 4 lower ones.
    SeedWhere([] { return RandomBelow(6) == 5 && RandomBelow(6) == 0 && RandomBelow(6) == 2; });
    m_ships.ApplyTyphoonDamage();
    EXPECT_EQ(std::make_pair(first->m_nUpperSteps, first->m_nLowerSteps), std::make_pair(0, 8));
    EXPECT_EQ(std::make_pair(second->m_nUpperSteps, second->m_nLowerSteps), std::make_pair(1, 4));
    EXPECT_EQ(std::make_pair(third->m_nUpperSteps, third->m_nLowerSteps), std::make_pair(0, 4));
}

TEST_F(ShipArrayRulesTest, FuelConsumptionAndMovedFlags) {
    CClass* cruiser = AddClass(kHeavyCruiser, 4); // 10 a step
    // Three tanks for one step of 10: 100 leaves 90, 10 leaves exactly 0, and 4 stops at 0 instead
    // of going negative. The ship in dock burns fuel like the others.
    CShip* full = AddShip("A", cruiser, nullptr, kShipStateMoved);
    CShip* last = AddShip("B", cruiser);
    last->m_nFuel = 10;
    CShip* dry = AddShip("C", cruiser, nullptr, kShipStateInDock);
    dry->m_nFuel = 4;

    CShipArray outOfFuel;
    m_ships.ConsumeFuel(outOfFuel);
    EXPECT_EQ(full->m_nFuel, 90);
    EXPECT_EQ(last->m_nFuel, 0);
    EXPECT_EQ(dry->m_nFuel, 0);
    // Reaching exactly 0 already counts as out of fuel, so B is reported along with C.
    EXPECT_EQ(Names(outOfFuel), "B,C");

    // Whole range steps of 400 km only; the fuel may go below 0.
    m_ships.ConsumeFuelForDistance(1199);
    // 1199 / 400 gives 2 whole steps, so 20 fuel: 90 becomes 70 and 0 becomes -20. Unlike
    // ConsumeFuel, this method does not stop at 0.
    EXPECT_EQ(full->m_nFuel, 70);
    EXPECT_EQ(last->m_nFuel, -20);

    // Only the moved state is reset. A ship in dock keeps its state, otherwise it would leave the
    // dock with the new turn.
    m_ships.ResetMoved();
    EXPECT_EQ(full->m_nState, kShipStateNotMoved);
    EXPECT_EQ(dry->m_nState, kShipStateInDock);
}

TEST_F(ShipArrayRulesTest, AlliedShipsAtHomeAreRepairedAndLeftDry) {
    CCountry westCoast, britain, australia;
    // The data id tells the countries apart: ships at 0 and 2 are repaired in this test, while the
    // one at 1 is left as it was.
    westCoast.m_nDataId = 0;
    britain.m_nDataId = 2;
    australia.m_nDataId = 1;
    CClass* battleship = AddClass(kBattleship, 6, kHull10);
    CClass* destroyer = AddClass(kDestroyer, 2, kHull4);
    CClass* transport = AddClass(kTransport, 2, kHull4);
    CClass* japanese = AddClass(kHeavyCruiser, 4, kHull4, kClassNationJapan);

    struct Case {
        const char* name;
        CClass* shipClass;
        CCountry* home;
        // Steps taken off the full strength before the call; the fields below hold the absolute
        // values expected afterwards.
        int lowerLost, upperLost;
        bool fuelled;
        int lowerAfter, upperAfter, fuelAfter;
    };
    // BB starts with 7 of 10 lower and 3 of 6 upper steps: three of its four repair steps fill the
    // hull and the fourth goes to the upper works, giving 10 and 4. DD gets two steps, 1 + 2 = 3.
    // Repaired ships pay with their whole fuel. The other rows each fail one condition: ship type,
    // country, damage, a full tank or side.
    const Case cases[] = {
        // A large ship gets four steps, hull first.
        {"BB", battleship, &westCoast, 3, 3, true, 10, 4, 0},   {"DD", destroyer, &britain, 3, 0, true, 3, 2, 0},
        {"AP", transport, &westCoast, 2, 0, true, 2, 2, 100},   {"CA", battleship, &australia, 2, 0, true, 8, 6, 100},
        {"OK", battleship, &westCoast, 0, 0, true, 10, 6, 100}, {"LO", battleship, &westCoast, 2, 0, false, 8, 6, 50},
        {"JP", japanese, &westCoast, 2, 0, true, 2, 4, 100},
    };
    std::vector<CShip*> ships;
    for (const Case& c : cases) {
        CShip* ship = AddShip(c.name, c.shipClass, c.home);
        ship->m_nLowerSteps -= c.lowerLost;
        ship->m_nUpperSteps -= c.upperLost;
        if (!c.fuelled) ship->m_nFuel = 50;
        ships.push_back(ship);
    }
    // Turns on the repair trace until the end of the test, which the channel texts compared below
    // rely on.
    const ScopedCheckFlag traceRepairs(CFUSASHIPPRODUCT);
    m_ships.RepairAlliedShipsAtHome();

    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ships[i]->m_nLowerSteps, cases[i].lowerAfter) << cases[i].name;
        EXPECT_EQ(ships[i]->m_nUpperSteps, cases[i].upperAfter) << cases[i].name;
        EXPECT_EQ(ships[i]->m_nFuel, cases[i].fuelAfter) << cases[i].name;
    }
    // Just the two ships that were really repaired leave a line, in list order; skipped ships are
    // not traced.
    const std::vector<TraceLine> expected = {{26, "  BB修理"}, {26, "  DD修理"}};
    EXPECT_EQ(m_trace->ChannelTexts(), expected);
}

TEST_F(ShipArrayRulesTest, ServiceOfAlliedShipsAtHomeAndInPort) {
    CCountry home;
    FakeFleet atSea;
    CBase port, stormy;
    port.m_nArea = 1;
    port.m_ptPosition = CPoint(10, 10);
    stormy.m_nArea = 1;
    stormy.m_ptPosition = CPoint(150, 10);
    unsigned char codes[kWeatherZoneCount] = {};
    codes[CWeather::GetZone(stormy.m_ptPosition)] = kWeatherTyphoon;
    // If both bases fell into one weather zone, the typhoon would cover the calm port too and the
    // expectations for it would mean nothing, so the test stops here in that case.
    ASSERT_NE(CWeather::GetZone(port.m_ptPosition), CWeather::GetZone(stormy.m_ptPosition));
    CWeather weather;
    weather.SetFromBytes(codes);
    m_infantry.m_nKind = 0;

    CClass* carrier = AddCarrierClass(kCarrier, 40);
    carrier->m_nWeapon[0] = kMainGun;
    carrier->m_nCount[0] = 2;
    carrier->m_nUses[0] = 6;
    CClass* transport = AddClass(kTransport, 2, kHull4);
    CShip* cv = AddShip("CV", carrier, &home);
    Embark(*cv, 10, 5);
    CShip* damaged = AddShip("AP", transport, &home);
    LoadInfantry(*damaged, 4);
    // One of two upper steps is gone, and this damage is what gets the transport taken out of the
    // list at home. Its 4 infantry must still reach the stock.
    damaged->m_nUpperSteps = 1;
    // Stands directly behind the ship that is removed. A loop that steps forward after a removal
    // would pass over it, and its 3 infantry would not be counted.
    CShip* next = AddShip("AQ", transport, &home, kShipStateMoved);
    LoadInfantry(*next, 3);
    CShip* inPort = AddShip("AR", transport, &port);
    LoadInfantry(*inPort, 2);
    CShip* inStorm = AddShip("AS", transport, &stormy);
    CShip* movedInPort = AddShip("AT", transport, &port, kShipStateMoved);
    CShip* sailing = AddShip("AU", transport, &atSea);
    CShip* japanese = AddShip("JP", transport, &port);
    // The class is American, so the side has to be set by hand; the ship then lies in the same
    // port as AR and differs from it by side and cargo.
    japanese->m_nAllegiance = kSideJapan;
    // Low marks of 7 fuel and 1 use, different from what service would give, so that an untouched
    // ship can be told from a serviced one. The damaged ship is left out because it will not
    // survive the call.
    for (CShip* ship : {cv, next, inPort, inStorm, movedInPort, sailing, japanese}) {
        ship->m_nFuel = 7;
        ship->m_nWeaponUses[0] = 1;
    }

    RecordingRemover remover(m_ships);
    // `damaged` must not be used after this call, since the remover has deleted the ship.
    m_ships.ServiceAlliedShips(weather, remover);

    EXPECT_EQ(remover.m_removed, "AP");
    EXPECT_EQ(Names(m_ships), "CV,AQ,AR,AS,AT,AU,JP");
    // Home: aircraft ashore, cargo troops counted into the stock while the cargo stays aboard.
    EXPECT_EQ(cv->m_pAirList->GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(home.m_Corps.GetKindCount(0), 4 + 3);
    EXPECT_EQ(next->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 3);
    // In a port the troops really change place: 2 arrive in the base's list and the ship's slot is
    // emptied. At home the cargo is only counted and remains aboard.
    EXPECT_EQ(port.m_CorpsList.GetTotal(CCorpsList::kBoth), 2);
    EXPECT_TRUE(inPort->m_pCargo->IsSlotEmpty(0));

    struct Expect {
        CShip* ship;
        bool serviced;
    };
    // The ships that stay at 7 fuel each have one reason: AQ and AT have moved, AS lies in the
    // typhoon, AU is at sea and JP belongs to the other side.
    const Expect expects[] = {{cv, true},           {next, false},    {inPort, true},   {inStorm, false},
                              {movedInPort, false}, {sailing, false}, {japanese, false}};
    for (const Expect& e : expects) {
        EXPECT_EQ(e.ship->m_nFuel, e.serviced ? 100 : 7) << e.ship->m_strOwnName;
        EXPECT_EQ(e.ship->m_nWeaponUses[0], e.serviced ? e.ship->m_pClass->m_nUses[0] : 1) << e.ship->m_strOwnName;
    }
}

// --- repairs

TEST_F(ShipArrayRulesTest, RepairTargetIsTheSmallestThenLeastDamagedShip) {
    struct Setup {
        int upper;
        int lost;
        int state;
    };
    struct Case {
        std::vector<Setup> ships;
        int expected; // index, -1 for none
    };
    // In the third row the ship of 30 steps wins although it lost 9, because size is compared
    // before damage. In the fourth all three have 30, so losing 2 beats losing 5, and the lower
    // index decides between the two equals.
    const Case cases[] = {
        {{}, -1},
        {{{20, 0, 2}, {40, 1, 2}}, 1},               // undamaged never, however small
        {{{40, 2, 2}, {30, 9, 2}}, 1},               // the smaller first, whatever its damage
        {{{30, 5, 2}, {30, 2, 2}, {30, 2, 2}}, 1},   // the less damaged, the first of equals
        {{{10, 3, kShipStateMoved}, {30, 1, 2}}, 1}, // a ship that moved is at sea
        {{{10, 0, 2}, {10, 3, kShipStateMoved}}, -1},
    };
    for (const Case& c : cases) {
        m_ships.DeleteOwnedElements();
        for (const Setup& setup : c.ships) {
            // Size comes from the class, so each ship gets a class of its own; without a hull its
            // full strength equals `upper`.
            CShip* ship = AddShip("S", AddClass(kHeavyCruiser, setup.upper), nullptr, setup.state);
            ship->m_nUpperSteps -= setup.lost;
        }
        CShip* target = m_ships.FindRepairTarget();
        // The case number is computed from the element's address, so the loop variable has to stay
        // a reference into the array.
        EXPECT_EQ(target ? m_ships.IndexOfObject(target) : -1, c.expected) << "case " << (&c - cases);
    }
}

TEST_F(ShipArrayRulesTest, RepairCandidatesAndTheRepairShipUsedForNothingElse) {
    CBase port;
    FakeFleet atSea;
    CClass* cruiser = AddClass(kHeavyCruiser, 4, kNoHull, kClassNationJapan);
    CClass* repairClass = AddClass(kRepairShip, 4, kNoHull, kClassNationJapan);
    CShip* repairer = AddShip("AR", repairClass, &port);
    CShip* candidate = AddShip("A", cruiser, &port);
    candidate->m_nUpperSteps = 2;
    // A candidate must be damaged, have a repair ship assigned and lie where that repair ship
    // lies. Each of the next three ships breaks exactly one of these: B has none assigned, C is at
    // sea, D is undamaged.
    candidate->m_pRepairShip = repairer;
    CShip* unregistered = AddShip("B", cruiser, &port);
    unregistered->m_nUpperSteps = 2;
    CShip* away = AddShip("C", cruiser, &atSea);
    away->m_nUpperSteps = 2;
    away->m_pRepairShip = repairer;
    CShip* intact = AddShip("D", cruiser, &port);
    intact->m_pRepairShip = repairer;

    CShipArray candidates;
    m_ships.CollectRepairCandidates(candidates);
    EXPECT_EQ(Names(candidates), "A");

    // The repair ship has done its work: moved, and nothing else about it changed.
    repairer->PushSnapshot();
    repairer->m_nState = kShipStateMoved;
    EXPECT_EQ(m_ships.FindUsedRepairShip(), repairer);
    // A second difference from the snapshot besides the state means that the ship did more than
    // repair, so it no longer qualifies.
    repairer->m_nFuel -= 10;
    EXPECT_EQ(m_ships.FindUsedRepairShip(), nullptr);
    // Brings back both changed values, state and fuel, and uses up the snapshot, so the newest one
    // is null afterwards.
    m_ships.RevertToSnapshots();
    EXPECT_EQ(repairer->m_nState, kShipStateNotMoved);
    EXPECT_EQ(repairer->m_nFuel, 100);
    EXPECT_EQ(repairer->GetNewestSnapshot(), nullptr);
}

// --- selections

TEST_F(ShipArrayRulesTest, SelectionsOfTheAlliedPlayer) {
    CCountry home;
    FakeFleet fleet;
    // The classes differ in speed, type, transport level and the large escort flag, because those
    // are the properties that separate the selections below. Names ending in a letter such as F, S
    // or D mark fast, slow and damaged variants.
    CClass* fastBattleship = AddClass(kBattleship, 10, kHull10);
    CClass* slowBattleship = AddClass(kBattleship, 10, kHull10);
    slowBattleship->m_nSpeed = 21;
    CClass* cruiser = AddClass(kHeavyCruiser, 10, kHull10);
    cruiser->m_nSpeed = 24;
    CClass* fleetCarrier = AddCarrierClass(kCarrier, 60);
    CClass* escortCarrier = AddCarrierClass(kEscortCarrier, 20, 18);
    CClass* flaggedCarrier = AddCarrierClass(kLightCarrier, 20, 31);
    flaggedCarrier->m_bLargeEscort = 1;
    CClass* slowCarrier = AddCarrierClass(kCarrier, 40, 24);
    CClass* destroyer = AddClass(kDestroyer, 10, kHull10);
    CClass* submarine = AddClass(kSubmarine, 4);
    CClass* mediumTransport = AddClass(kTransport, 4);
    mediumTransport->m_nTransportLevel = 2;
    CClass* slowTransport = AddClass(kTransport, 4);
    slowTransport->m_nTransportLevel = 1;
    CClass* tanker = AddClass(kTanker, 4);
    // The same transport level as the medium transport, yet the tanker is not expected among the
    // medium transports, so the type counts along with the level.
    tanker->m_nTransportLevel = 2;
    CClass* largeTransport = AddClass(kLargeTransport, 4);
    CClass* repairShip = AddClass(kRepairShip, 10, kHull10);

    // Steps lost: 3 of 20 is damage level 1, 5 of 20 level 2.
    auto lose = [](CShip* ship, int steps) { ship->m_nLowerSteps -= steps; };
    AddShip("BBF", fastBattleship, &fleet);
    lose(AddShip("BBS", slowBattleship, &fleet), 3);
    lose(AddShip("CA", cruiser, &fleet), 5);
    // One unit short of a full tank. The ship is undamaged and otherwise fit, but appears in no
    // selection below.
    AddShip("CAD", cruiser, &fleet)->m_nFuel = 99;
    // Away from home a carrier is ready with half its group: 30 of 60 and 10 of 20 reach it, 25 of
    // 40 exceeds it, and 5 of 20 falls short. CVH has no aircraft at all but lies at home, where
    // that does not stop it from being ready.
    Embark(*AddShip("CVF", fleetCarrier, &fleet), 20, 10);
    Embark(*AddShip("CVE", escortCarrier, &fleet), 5);
    Embark(*AddShip("CVL", flaggedCarrier, &fleet), 10);
    AddShip("CVH", slowCarrier, &home);
    Embark(*AddShip("CVS", slowCarrier, &fleet), 25);
    AddShip("DD", destroyer, &fleet);
    lose(AddShip("DDD", destroyer, &fleet), 3);
    AddShip("SS", submarine, &fleet);
    AddShip("AP2", mediumTransport, &fleet);
    AddShip("AP1", slowTransport, &fleet);
    AddShip("AO", tanker, &fleet);
    AddShip("LST", largeTransport, &fleet);
    AddShip("AR", repairShip, &fleet);
    lose(AddShip("ARD", repairShip, &fleet), 5);

    const AirGroupRules rules = Rules();
    // Where a selection takes a leading flag, true drops damaged ships: "capital fresh" loses BBS
    // and CA, which have damage levels 1 and 2. The cases that need `rules` capture it by
    // reference, so it has to live as long as the table.
    const SelectCase cases[] = {
        {"capital", [](auto& s, auto& o) { s.SelectCapitalShips(false, o); }, "BBF,BBS,CA"},
        {"capital fresh", [](auto& s, auto& o) { s.SelectCapitalShips(true, o); }, "BBF"},
        {"fast capital", [](auto& s, auto& o) { s.SelectFastCapitalShips(false, o); }, "BBF"},
        {"slow capital", [](auto& s, auto& o) { s.SelectSlowCapitalShips(false, o); }, "BBS,CA"},
        {"damaged capital", [](auto& s, auto& o) { s.SelectDamagedCapitalShips(o); }, "BBS,CA"},
        {"battleships", [](auto& s, auto& o) { s.SelectBattleships(false, o); }, "BBF,BBS"},
        {"cruisers", [](auto& s, auto& o) { s.SelectCruisers(false, o); }, "CA"},
        {"ready carriers", [&](auto& s, auto& o) { s.SelectReadyCarriers(false, o, rules); }, "CVF,CVL,CVH,CVS"},
        {"fast carriers", [&](auto& s, auto& o) { s.SelectFastCarriers(false, o, rules); }, "CVF,CVL"},
        {"fast strike", [&](auto& s, auto& o) { s.SelectFastStrikeCarriers(false, o, rules); }, "CVF"},
        {"slow carriers", [&](auto& s, auto& o) { s.SelectSlowCarriers(false, o, rules); }, "CVH,CVS"},
        {"slow strike", [&](auto& s, auto& o) { s.SelectSlowStrikeCarriers(false, o, rules); }, "CVH,CVS"},
        {"fleet carriers", [&](auto& s, auto& o) { s.SelectFleetCarriers(false, o, rules); }, "CVF,CVH,CVS"},
        {"escort carriers", [&](auto& s, auto& o) { s.SelectEscortCarriers(false, o, rules); }, ""},
        {"escort flagged", [&](auto& s, auto& o) { s.SelectEscortFlaggedShips(false, o, rules); }, "CVL"},
        // Short of half a group even at home, or kept for escort work.
        {"unfit carriers", [&](auto& s, auto& o) { s.SelectUnfitCarriers(o, rules); }, "CVE,CVL,CVH"},
        {"small", [](auto& s, auto& o) { s.SelectUsableSmallWarships(false, o); }, "DD,DDD"},
        {"small fresh", [](auto& s, auto& o) { s.SelectUsableSmallWarships(true, o); }, "DD"},
        {"damaged small", [](auto& s, auto& o) { s.SelectDamagedSmallShips(o); }, "DDD"},
        {"submarines", [](auto& s, auto& o) { s.SelectUsableSubmarines(false, o); }, "SS"},
        {"merchant hulls", [](auto& s, auto& o) { s.SelectUsableMerchantHulls(false, o); }, "AP2,AP1,AO"},
        {"medium transports", [](auto& s, auto& o) { s.SelectTransportsOfSpeed(false, 2, o); }, "AP2"},
        {"tankers", [](auto& s, auto& o) { s.SelectTankers(false, o); }, "AO"},
        {"large transports", [](auto& s, auto& o) { s.SelectLargeTransports(false, o); }, "LST"},
        {"repair ships", [](auto& s, auto& o) { s.SelectRepairShips(false, o); }, "AR,ARD"},
        {"intact repair", [](auto& s, auto& o) { s.SelectIntactRepairShips(o); }, "AR"},
        {"damaged repair", [](auto& s, auto& o) { s.SelectDamagedRepairShips(o); }, "ARD"},
    };
    CShipArray out;
    for (const SelectCase& c : cases) {
        // Whatever out held before is replaced.
        out.RemoveAll();
        // Puts BBF into the output first. A selection that appended instead of replacing would
        // show this extra name at the front.
        out.Add(m_ships.GetAtOrNull(0));
        c.select(m_ships, out);
        EXPECT_EQ(Names(out), c.expected) << c.what;
    }
}

TEST_F(ShipArrayRulesTest, TwentyFiveKnotsAndAboveIsFast) {
    // Capital ships and carriers one knot below, at and one knot above the line; the carriers lie at
    // home, so they are ready without aircraft aboard.
    CCountry home;
    // 25 is the first fast speed, so each selection below must put it together with 26 and leave
    // 24 on the other side.
    for (int speed : {24, 25, 26}) {
        CClass* battleship = AddClass(kBattleship, 10, kHull10);
        battleship->m_nSpeed = speed;
        // The temporary string lives until the end of the full statement, long enough for AddShip
        // to copy the characters into the ship's name.
        AddShip(("BB" + std::to_string(speed)).c_str(), battleship, &home);
        AddShip(("CV" + std::to_string(speed)).c_str(), AddCarrierClass(kCarrier, 40, speed), &home);
    }
    const AirGroupRules rules = Rules();
    const SelectCase cases[] = {
        {"fast capital", [](auto& s, auto& o) { s.SelectFastCapitalShips(false, o); }, "BB25,BB26"},
        {"slow capital", [](auto& s, auto& o) { s.SelectSlowCapitalShips(false, o); }, "BB24"},
        {"fast carriers", [&](auto& s, auto& o) { s.SelectFastCarriers(false, o, rules); }, "CV25,CV26"},
        {"fast strike", [&](auto& s, auto& o) { s.SelectFastStrikeCarriers(false, o, rules); }, "CV25,CV26"},
        {"slow carriers", [&](auto& s, auto& o) { s.SelectSlowCarriers(false, o, rules); }, "CV24"},
        {"slow strike", [&](auto& s, auto& o) { s.SelectSlowStrikeCarriers(false, o, rules); }, "CV24"},
    };
    for (const SelectCase& c : cases) {
        CShipArray out;
        c.select(m_ships, out);
        EXPECT_EQ(Names(out), c.expected) << c.what;
    }
}

// --- fleet building and force tests

TEST_F(ShipArrayRulesTest, AlternatingPickTakesStrongestAndWeakestInTurn) {
    struct Case {
        int n;
        const char* picked;
        const char* left;
    };
    // For 4 out of 9,1,7,3,5 the picks are 9 (strongest), 1 (weakest), 7 and 3, which leaves 5.
    // Asking for 9 ships takes the five there are, and 0 takes none and leaves the list in its old
    // order.
    const Case cases[] = {
        {4, "S9,S1,S7,S3", "S5"},
        {0, "", "S9,S1,S7,S3,S5"},
        {1, "S9", "S1,S7,S3,S5"},
        {9, "S9,S1,S7,S3,S5", ""},
    };
    const int scores[] = {9, 1, 7, 3, 5};
    for (const Case& c : cases) {
        m_ships.DeleteOwnedElements();
        // Built anew in each round, because these lists hold plain pointers to ships that the line
        // above has just deleted.
        CShipArray list, out;
        for (int score : scores)
            list.Add(AddScored(("S" + std::to_string(score)).c_str(), score));
        const int picked = list.PickAlternating(c.n, out);
        EXPECT_EQ(picked, out.GetSize()) << c.n;
        EXPECT_EQ(Names(out), c.picked) << c.n;
        EXPECT_EQ(Names(list), c.left) << c.n;
    }
    // The trace flag is off in this test, so picking ships must not have written anything.
    EXPECT_TRUE(m_trace->Records().empty());
}

TEST_F(ShipArrayRulesTest, AlternatingPickIsTracedWithScores) {
    CCountry home;
    FakeFleet fleet;
    CClass* carrier = AddCarrierClass(kCarrier, 60);
    CShipArray list, out;
    // The scores are 4 for the destroyer's steps, 60 for the carrier at home by capacity, and 2 +
    // 1 = 3 for the one at sea. The first pick is therefore CVH as the strongest and the second
    // CVS as the weakest, one point below DD.
    list.Add(AddScored("DD", 4));
    // A carrier counts its full group at home and the aircraft aboard anywhere else.
    list.Add(AddShip("CVH", carrier, &home));
    CShip* atSea = AddShip("CVS", carrier, &fleet);
    Embark(*atSea, 2, 1);
    list.Add(atSea);
    const ScopedCheckFlag traceFleetBuilding(CFUSASEASAIL);

    EXPECT_EQ(list.PickAlternating(2, out), 2);
    // Names padded to 14 bytes.
    auto pad = [](const char* name) { return std::string(name) + std::string(14 - std::string(name).size(), ' '); };
    // The order matters: a heading, then the score of each listed ship in list order, and after
    // that one line for each pick in the order it was made.
    const std::vector<TraceLine> expected = {
        {14, "    交互に編成"},
        {14, "      " + pad("DD") + " ポイント4"},
        {14, "      " + pad("CVH") + " ポイント60"},
        {14, "      " + pad("CVS") + " ポイント3"},
        {14, "        " + pad("CVH") + "を編成"},
        {14, "        " + pad("CVS") + "を編成"},
    };
    EXPECT_EQ(m_trace->ChannelTexts(), expected);
}

TEST_F(ShipArrayRulesTest, StrongestWeakestAndBudgetPicks) {
    struct Case {
        const char* what;
        std::function<int(CShipArray&, CShipArray&)> pick;
        // The number of ships the pick reports as moved, which can be lower than the number asked
        // for.
        int moved;
        const char* picked;
        const char* left;
    };
    // Equal scores keep their list order, so A7 comes before C7 and B3 before E3. The budget is
    // spent from the weakest up: with 6 the costs 0 + 3 + 3 just fit, with 5 the second 3 would
    // make 6 and the pick ends, and with 0 the ship without steps still goes because it costs
    // nothing.
    const Case cases[] = {
        {"strongest 2", [](auto& l, auto& o) { return l.PickStrongest(2, o); }, 2, "A7,C7", "B3,D0,E3"},
        {"strongest all", [](auto& l, auto& o) { return l.PickStrongest(9, o); }, 5, "A7,C7,B3,E3,D0", ""},
        {"weakest 3", [](auto& l, auto& o) { return l.PickWeakest(3, o); }, 3, "D0,B3,E3", "A7,C7"},
        {"budget 6", [](auto& l, auto& o) { return l.PickWithinStepBudget(6, o); }, 3, "D0,B3,E3", "A7,C7"},
        {"budget 5", [](auto& l, auto& o) { return l.PickWithinStepBudget(5, o); }, 2, "D0,B3", "A7,C7,E3"},
        {"budget 0", [](auto& l, auto& o) { return l.PickWithinStepBudget(0, o); }, 1, "D0", "A7,B3,C7,E3"},
    };
    for (const Case& c : cases) {
        m_ships.DeleteOwnedElements();
        CShipArray list, out;
        const std::pair<const char*, int> scores[] = {{"A7", 7}, {"B3", 3}, {"C7", 7}, {"D0", 0}, {"E3", 3}};
        for (auto [name, score] : scores)
            list.Add(AddScored(name, score));
        EXPECT_EQ(c.pick(list, out), c.moved) << c.what;
        EXPECT_EQ(Names(out), c.picked) << c.what;
        EXPECT_EQ(Names(list), c.left) << c.what;
    }
}

TEST_F(ShipArrayRulesTest, RandomShipsAreTakenOutOfTheList) {
    CShipArray list, out;
    // An empty list must give null instead of drawing an index out of nothing.
    EXPECT_EQ(list.GetRandomShip(), nullptr);
    for (const char* name : {"A", "B", "C", "D"})
        list.Add(AddScored(name, 1));
    list.TakeRandomShips(3, out);
    EXPECT_EQ(out.GetSize(), 3);
    EXPECT_EQ(list.GetSize(), 1);
    // Asks for 5 when one ship is left: the call takes that one and stops. It appends to `out`,
    // which still holds the three from before.
    list.TakeRandomShips(5, out);
    EXPECT_EQ(list.GetSize(), 0);
    std::string names = Names(out);
    std::sort(names.begin(), names.end());
    // The order is random, so the characters are sorted. A comma sorts before letters, hence three
    // commas and then each name once, which shows that no ship was lost or taken twice.
    EXPECT_EQ(names, ",,,ABCD");
}

TEST_F(ShipArrayRulesTest, MajorForceNeedsEightShipsAndABattleshipOrAHundredCarrierAircraft) {
    struct Case {
        int ships;
        bool battleship;
        int notMoved, moved;
        bool major;
        int carrierOnly; // 7: left as it was
    };
    // Aircraft that have moved count too: 60 + 40 reaches the hundred, while 99 is one short. The
    // second row has ample aircraft and a battleship but one ship too few. With a battleship
    // present the flag is 0 even when 120 aircraft would be enough alone.
    const Case cases[] = {
        {8, true, 0, 0, true, 0},    {7, true, 200, 0, false, 7}, {8, false, 99, 0, false, 7},
        {8, false, 60, 40, true, 1}, {8, true, 120, 0, true, 0},
    };
    for (const Case& c : cases) {
        m_ships.DeleteOwnedElements();
        CShip* carrier = AddShip("CV", AddCarrierClass(kCarrier, 200));
        Embark(*carrier, c.notMoved, c.moved);
        if (c.battleship) AddShip("BB", AddClass(kBattleship, 10));
        // The carrier and the battleship count towards the total, so destroyers fill up just the
        // rest.
        while (m_ships.GetSize() < c.ships)
            AddScored("DD", 2);
        // A value the method does not produce in these cases. It shows that the argument is
        // written only when the force is a major one.
        int carrierOnly = 7;
        EXPECT_EQ(m_ships.IsMajorForce(carrierOnly), c.major) << (&c - cases);
        EXPECT_EQ(carrierOnly, c.carrierOnly) << (&c - cases);
    }
}

TEST_F(ShipArrayRulesTest, ForceCountsForTheAlliedPlayer) {
    FakeFleet fleet;
    CClass* battleship = AddClass(kBattleship, 10, kHull10);
    battleship->m_nWeapon[0] = kMainGun;
    battleship->m_nCount[0] = 8;
    battleship->m_nUses[0] = 6;
    CClass* carrier = AddCarrierClass(kCarrier, 40);
    CClass* flagged = AddCarrierClass(kEscortCarrier, 20);
    flagged->m_bLargeEscort = 1;
    CClass* destroyer = AddClass(kDestroyer, 4);

    CShip* armed = AddShip("BB", battleship, &fleet);
    // One use left of six: too few shells to count as armed, though the ship is undamaged and
    // still needs an escort.
    AddShip("BBL", battleship, &fleet)->m_nWeaponUses[0] = 1;
    AddShip("BBD", battleship, &fleet)->m_nLowerSteps -= 3;
    Embark(*AddShip("CV", carrier, &fleet), 20);
    AddShip("CVE", carrier, &fleet); // no aircraft: not a capital ship for the escorts
    // Flagged as a large escort, so despite its full group it does not add to the ships that need
    // escorting.
    Embark(*AddShip("ESC", flagged, &fleet), 20);
    for (int i = 0; i < 5; ++i)
        AddShip("DD", destroyer, &fleet);
    AddShip("DDD", destroyer, &fleet)->m_nUpperSteps = 3;

    // BB alone qualifies: BBL is short of shells and BBD has lost 3 of 20 steps.
    EXPECT_EQ(m_ships.CountArmedBattleships(), 1);
    EXPECT_EQ(m_ships.CountUndamagedSmallShips(), 5);
    // Five fresh escorts for two fresh battleships and one fresh carrier with its group.
    EXPECT_EQ(m_ships.CountEscortSurplus(Rules()), 2);
    // Every escort against every battleship, damaged, unarmed or not, carriers aside: six for three.
    EXPECT_EQ(m_ships.CountSmallShipsOverCapital(), 3);

    // A list with the one fresh battleship, so that each change below is the sole reason for the
    // answer to turn true.
    CShipArray alone;
    alone.Add(armed);
    EXPECT_FALSE(alone.NeedsReturnToPort());

    struct Case {
        const char* what;
        std::function<void(CShip&)> change;
    };
    const Case cases[] = {
        {"fuel for five steps", [](CShip& s) { s.m_nFuel = 50; }},
        {"heavily damaged", [](CShip& s) { s.m_nLowerSteps = 0; }},
        {"short of shells", [](CShip& s) { s.m_nWeaponUses[0] = 2; }},
    };
    for (const Case& c : cases) {
        // Restores what the previous case spoiled. Otherwise the first fault would stay and keep
        // the answer true for the cases after it.
        armed->RefillAmmunition();
        armed->m_nFuel = 100;
        armed->m_nLowerSteps = 10;
        c.change(*armed);
        EXPECT_TRUE(alone.NeedsReturnToPort()) << c.what;
    }
}

TEST_F(ShipArrayRulesTest, AlliedPacificShipsAndShipsReadyAtAPoint) {
    CCountry westCoast, britain;
    britain.m_nDataId = 2;
    CBase base;
    FakeFleet fleet;
    CClass* cruiser = AddClass(kHeavyCruiser, 4);
    CClass* submarine = AddClass(kSubmarine, 2);
    AddShip("A", cruiser, &base);
    AddShip("B", cruiser, &fleet);
    AddShip("C", cruiser, &westCoast);
    AddShip("D", cruiser, &britain);
    AddShip("E", cruiser, nullptr);
    AddShip("J", cruiser, &base)->m_nAllegiance = kSideJapan;
    AddShip("S", submarine, &fleet);
    AddShip("T", submarine, &fleet)->m_nFuel = 1;
    AddShip("U", cruiser, &fleet)->m_nFuel = 1;

    CShipArray out;
    // Index 3 is D, the ship in Britain, which must not be in the result. Its absence below proves
    // that the method clears the list first.
    out.Add(m_ships.GetAtOrNull(3));
    m_ships.SelectAlliedPacificShips(out);
    EXPECT_EQ(Names(out), "A,B,C,S,T,U");

    out.RemoveAll();
    // The two calls add to the same list, unlike SelectAlliedPacificShips, so it is emptied
    // beforehand. The flag chooses surface ships when true and submarines when false; T and U lie
    // at the same point but are left out with 1 fuel.
    m_ships.CollectSurfaceOrSubmarinesAt(&fleet, out, true);
    m_ships.CollectSurfaceOrSubmarinesAt(&fleet, out, false);
    EXPECT_EQ(Names(out), "B,S");
}

// --- battle helpers

TEST_F(ShipArrayRulesTest, HighAngleGunsFireUntilTheNeedIsMet) {
    CClass* four = AddClass(kHeavyCruiser, 4);
    ArmHighAngle(*four, 4);
    CClass* two = AddClass(kDestroyer, 2);
    ArmHighAngle(*two, 2);
    CClass* none = AddClass(kTransport, 2);
    CShip* cruiser = AddShip("CA", four);
    CShip* destroyer = AddShip("DD", two);
    CShip* transport = AddShip("AP", none);
    // Two single digits side by side, the cruiser first: "45" means the cruiser fired once and the
    // destroyer not at all.
    auto usesLeft = [&] {
        return std::to_string(cruiser->m_nWeaponUses[0]) + std::to_string(destroyer->m_nWeaponUses[0]);
    };

    // No need: no gun fires and no draw is taken.
    SeedRandom(7);
    EXPECT_EQ(m_ships.FireHighAngleGuns(0), 0);
    const int nextDraw = RandomBelow(32768);
    SeedRandom(7);
    EXPECT_EQ(nextDraw, RandomBelow(32768));
    EXPECT_EQ(usesLeft(), "55");

    // More need than guns: every armed ship fires once.
    EXPECT_EQ(m_ships.FireHighAngleGuns(50), 6);
    EXPECT_EQ(usesLeft(), "44");
    EXPECT_EQ(transport->m_nWeaponUses[0], 0);

    // A need of 1 is met by whichever armed ship the draw takes first.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        cruiser->RefillAmmunition();
        destroyer->RefillAmmunition();
        SeedRandom(seed);
        // A ship fires with all its mounts, so a need of 1 is overshot: the result is 4 or 2,
        // depending on which ship came first, and the other ship keeps its 5 uses.
        const int fired = m_ships.FireHighAngleGuns(1);
        EXPECT_TRUE((fired == 4 && usesLeft() == "45") || (fired == 2 && usesLeft() == "54")) << fired << usesLeft();
    }
}

TEST_F(ShipArrayRulesTest, AntiAircraftPlanCoversNoMoreShipsThanTheScreenHolds) {
    CClass* armedLarge = AddClass(kHeavyCruiser, 4);
    ArmHighAngle(*armedLarge, 2);
    CClass* armedSmall = AddClass(kDestroyer, 2);
    ArmHighAngle(*armedSmall, 1);
    CClass* unarmed = AddClass(kTransport, 2);

    CShipArray list;
    list.Add(AddShip("CA", armedLarge));
    list.Add(AddShip("AP", unarmed));
    list.Add(nullptr);
    list.Add(AddShip("DD", armedSmall));
    SeedRandom(3);
    // Predicts the frames from the same seed: a draw of 0 to 89 divided by 10 gives 0 to 8. There
    // are just two draws, as the unarmed ship and the null entry between the armed ones take none.
    const int first = RandomBelow(90) / 10;
    const int second = RandomBelow(90) / 10;

    constexpr int kUnset = 77;
    // One element more than the plan holds. It keeps the marker value, so a write past the end
    // shows up as a change.
    std::array<int, CShipArray::kRaidFleetShips + 1> frames, small;
    frames.fill(kUnset);
    small.fill(kUnset);
    SeedRandom(3);
    list.PlanAntiAircraftFire(frames.data(), small.data());
    EXPECT_EQ(frames[0], first);
    EXPECT_EQ(small[0], 0);
    // -1 marks a position that does not fire. It is set for the unarmed ship, for the null entry
    // and for the positions beyond the end of the list.
    EXPECT_EQ(frames[1], -1);
    EXPECT_EQ(frames[2], -1);
    EXPECT_EQ(frames[3], second);
    EXPECT_EQ(small[3], 1);
    for (int i = 4; i < CShipArray::kRaidFleetShips; ++i)
        EXPECT_EQ(frames[static_cast<size_t>(i)], -1) << i;

    // A longer list fills the plan and writes nothing past it.
    while (list.GetSize() <= CShipArray::kRaidFleetShips + 5)
        list.Add(m_ships.GetAtOrNull(2));
    frames.fill(kUnset);
    small.fill(kUnset);
    list.PlanAntiAircraftFire(frames.data(), small.data());
    EXPECT_GE(frames[CShipArray::kRaidFleetShips - 1], 0);
    EXPECT_EQ(frames[CShipArray::kRaidFleetShips], kUnset);
    EXPECT_EQ(small[CShipArray::kRaidFleetShips], kUnset);
}

TEST_F(ShipArrayRulesTest, RaidSceneRowsInClassOrder) {
    // The order of these calls is the order in m_classes, which is passed to the method, so it is
    // part of the test: the battleship class stands before the carrier class and BB is expected
    // ahead of CV, although CV is listed first.
    CClass* transport = AddClass(kTransport, 2);
    CClass* cruiser = AddClass(kHeavyCruiser, 4);
    CClass* battleship = AddClass(kBattleship, 10);
    CClass* carrier = AddCarrierClass(kCarrier, 40);
    CClass* destroyer = AddClass(kDestroyer, 2);
    CClass* submarine = AddClass(kSubmarine, 2);
    CShipArray list;
    const std::pair<const char*, CClass*> ships[] = {{"CV", carrier},  {"BB", battleship}, {"AP1", transport},
                                                     {"CA", cruiser},  {"AP2", transport}, {"AP3", transport},
                                                     {"SS", submarine}};
    for (auto [name, shipClass] : ships)
        list.Add(AddShip(name, shipClass));
    for (int i = 0; i < 7; ++i)
        list.Add(AddShip(("D" + std::to_string(i)).c_str(), destroyer));

    CShipArray front, middle, small;
    // A leftover entry that has to vanish; if the row were not cleared, CV would appear twice.
    front.Add(list.GetAt(0));
    list.ArrangeRaidScene(front, middle, small, m_classes);
    // The heavy ships leave one of three places free in front, which AP1 takes; CA leaves two in
    // the middle for AP2 and AP3. The small row ends at six, so D6 is left out, and the submarine
    // appears in no row.
    EXPECT_EQ(Names(front), "BB,CV,AP1");
    EXPECT_EQ(Names(middle), "CA,AP2,AP3");
    EXPECT_EQ(Names(small), "D0,D1,D2,D3,D4,D5");
}

// Adds a list with one ship of each of eight types, so that a pick by kind has a single right
// answer. The position matters as well: index 4 is the submarine, which the random tests use to
// tell the ordered target from the others.
class TargetPickTest : public ShipArrayRulesTest {
protected:
    // One ship of each target kind and one of each kind the warship filter drops.
    void SetUp() override {
        // The base setup has to run first, because AddShip depends on the hull table it installs.
        ShipArrayRulesTest::SetUp();
        const std::pair<const char*, int> ships[] = {{"BB", kBattleship}, {"CV", kCarrier},   {"CA", kHeavyCruiser},
                                                     {"DD", kDestroyer},  {"SS", kSubmarine}, {"LST", kLargeTransport},
                                                     {"AR", kRepairShip}, {"AP", kTransport}};
        for (auto [name, type] : ships)
            m_list.Add(AddShip(name, AddClass(type, 4)));
    }
    // Holds pointers only; the ships belong to m_ships in the base class.
    CShipArray m_list;
};

TEST_F(TargetPickTest, FilterByTargetKind) {
    // Kinds 0 to 4 name one type each, 5 keeps the five warship types, and 6 filters nothing, so
    // even the null entry stays. Values outside this range leave an empty list.
    const std::pair<int, const char*> cases[] = {
        {0, "BB"}, {1, "CV"}, {2, "CA"}, {3, "DD"}, {4, "SS"}, {5, "BB,CV,CA,DD,SS"}, {6, "BB,CV,CA,DD,SS,LST,AR,AP,-"},
        {7, ""},   {-1, ""},
    };
    for (auto [kind, expected] : cases) {
        CShipArray list;
        // The filter shortens the list it is called on, so each case works on a copy and m_list
        // stays whole.
        list.CopyList(m_list);
        list.Add(nullptr);
        const int left = list.FilterByTargetKind(kind);
        EXPECT_EQ(Names(list), expected) << kind;
        EXPECT_EQ(left, list.GetSize()) << kind;
    }
}

TEST_F(TargetPickTest, RandomTargetsByKind) {
    CShipArray out;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        // The first target is always of the kind ordered.
        m_list.PickRandomTargets(out, 4, 1);
        EXPECT_EQ(Names(out), "SS") << seed;
        // Fire orders of the sea and the submarine battles.
        const std::pair<int, const char*> gunnery[] = {{0, "BB"}, {1, "CA"}, {2, "DD"}};
        for (auto [order, expected] : gunnery) {
            m_list.PickGunneryTargets(out, order, 1);
            EXPECT_EQ(Names(out), expected) << order;
        }
        const std::pair<int, const char*> submarine[] = {{0, "CV"}, {1, "BB"}, {2, "CA"}, {3, "DD"}};
        for (auto [order, expected] : submarine) {
            m_list.PickSubmarineTargets(out, order, 1);
            EXPECT_EQ(Names(out), expected) << order;
        }
        m_list.PickSubmarineTargets(out, 4, 1);
        // The name is wrapped in commas before the search so that it has to match a whole entry.
        // AP, AR or LST would not be found, which shows that this order is limited to warships.
        EXPECT_NE(std::string(",BB,CV,CA,DD,SS,").find("," + Names(out) + ","), std::string::npos) << Names(out);

        // Without a ship of the kind, or with more targets than the kind has, any ship fills in;
        // none comes twice.
        m_list.PickRandomTargets(out, 4, 3);
        // Fatal on failure, because the lines below read the entries at 1 and 2.
        ASSERT_EQ(out.GetSize(), 3);
        EXPECT_EQ(Names(out).substr(0, 2), "SS");
        EXPECT_NE(out.GetAt(1), out.GetAt(2));
        EXPECT_NE(out.GetAt(1), m_list.GetAt(4));
        EXPECT_NE(out.GetAt(2), m_list.GetAt(4));

        // Any kind and more targets than ships: every ship once.
        m_list.PickRandomTargets(out, 6, 20);
        // The picks come in random order, so both sides are sorted by pointer; equality then means
        // that each ship was picked exactly once.
        std::vector<CObject*> picked(out.begin(), out.end()), all(m_list.begin(), m_list.end());
        std::sort(picked.begin(), picked.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(picked, all) << seed;
    }
}

TEST_F(TargetPickTest, BattleLineEmptySlotsAreNoTargets) {
    CShipArray line;
    line.SetTwentySlots(0, m_list);
    // Eight ships in twenty slots leave twelve null entries. The pick below asks for 20 and must
    // come back with the eight ships alone.
    ASSERT_EQ(line.GetSize(), CShipArray::kBattleLineSlots);
    CShipArray out;
    line.PickRandomTargets(out, 6, 20);
    EXPECT_EQ(out.GetSize(), m_list.GetSize());
    for (int i = 0; i < out.GetSize(); ++i)
        EXPECT_NE(out.GetAt(i), nullptr);
}

TEST_F(ShipArrayRulesTest, APickAfterTheFirstIsSwappedAwayOnARollBelowTwenty) {
    // Two battleships ordered out of a list that also holds a destroyer. The draws: which
    // battleship comes first (of 2), the second (of 1), the swap roll for the second (of 100), and
    // only when it was swapped the stand-in (of 2: the destroyer, or the battleship put back).
    CClass* battleship = AddClass(kBattleship, 10);
    CShipArray list;
    list.Add(AddShip("BB1", battleship));
    list.Add(AddShip("BB2", battleship));
    list.Add(AddShip("DD", AddClass(kDestroyer, 2)));
    // Marks the rows in which no swap happens, so that the draw check does not expect a fourth
    // draw.
    constexpr int kNoDraw = -1;
    struct Case {
        int first, roll, standIn;
        const char* picked;
    };
    const Case cases[] = {
        {0, 0, 0, "BB1,DD"},         {0, 19, 0, "BB1,DD"},        {1, 19, 0, "BB2,DD"},        {0, 19, 1, "BB1,BB2"},
        {0, 20, kNoDraw, "BB1,BB2"}, {1, 20, kNoDraw, "BB2,BB1"}, {0, 99, kNoDraw, "BB1,BB2"},
    };
    for (const Case& c : cases) {
        auto draws = [&] {
            // RandomBelow(1) can only give 0, but it has to be called because it moves the
            // generator on by one draw, as the pick does when a single battleship is left.
            return RandomBelow(2) == c.first && RandomBelow(1) == 0 && RandomBelow(100) == c.roll &&
                   (c.standIn == kNoDraw || RandomBelow(2) == c.standIn);
        };
        const unsigned seed = SeedWhere(draws);
        // Replays the accepted draws so that the next number is the one that must follow them. The
        // generator is then put back to the same seed for the real call, and the final check fails
        // if the pick takes a draw more or fewer.
        draws();
        const int nextDraw = RandomBelow(32768);
        SeedRandom(seed);
        CShipArray out;
        list.PickRandomTargets(out, CShipArray::kTargetBattleships, 2);
        EXPECT_EQ(Names(out), c.picked) << c.first << " " << c.roll << " " << c.standIn;
        EXPECT_EQ(RandomBelow(32768), nextDraw) << "no other draw";
    }
}

TEST_F(ShipArrayRulesTest, BattleLineSlots) {
    CClass* destroyer = AddClass(kDestroyer, 2);
    CShipArray source;
    for (int i = 0; i < 25; ++i)
        source.Add(AddShip(("D" + std::to_string(i)).c_str(), destroyer));
    CShipArray line;
    // D24 lies beyond the first twenty of the source, so it cannot be mistaken for a ship that the
    // call put into slot 0.
    CShip* keep = m_ships.GetAtOrNull(24);
    line.Add(keep);

    // The line grows to hold the slots; a source longer than the slots gives its first ones.
    line.SetTwentySlots(1, source);
    ASSERT_EQ(line.GetSize(), 21);
    EXPECT_EQ(line.GetAt(0), keep);
    EXPECT_EQ(line.GetAt(1), source.GetAt(0));
    EXPECT_EQ(line.GetAt(20), source.GetAt(19));

    CShipArray three;
    for (int i = 0; i < 3; ++i)
        three.Add(source.GetAt(i));
    // A shorter source clears the slots it does not fill: 1 to 3 get ships, 4 to 20 become null,
    // and the size stays at 21. Without the clearing, ships of the earlier line would remain.
    line.SetTwentySlots(1, three);
    EXPECT_EQ(line.GetSize(), 21);
    EXPECT_EQ(line.GetAt(3), source.GetAt(2));
    EXPECT_EQ(line.GetAt(4), nullptr);
    EXPECT_EQ(line.GetAt(20), nullptr);

    // Starts at slot 0, so the ship kept there until now is overwritten. Slot 10 lies outside the
    // ten and keeps its null from the call before.
    line.SetTenSlots(source);
    EXPECT_EQ(line.GetAt(9), source.GetAt(9));
    EXPECT_EQ(line.GetAt(10), nullptr);
}

TEST_F(ShipArrayRulesTest, SpecialFloatplanesAreTakenShipAfterShipUntilEnough) {
    // The short name is the one property the test gives the plane, and the count of 2 + 3 + 1 = 6
    // below rests on it.
    m_plane.m_strShortName = "晴嵐水攻";
    CClass* submarine = AddClass(kSubmarine, 2);
    CShip* a = AddShip("A", submarine);
    Embark(*a, 2);
    CShip* b = AddShip("B", submarine);
    Embark(*b, 3);
    CShip* c = AddShip("C", submarine);
    Embark(*c, 1);
    EXPECT_EQ(m_ships.CountSpecialFloatplanes(), 6);

    // The argument is passed by reference and counts down what is still wanted. A gives its 2, B
    // gives 2 of its 3, and C is not touched because the need is already met.
    int wanted = 4;
    m_ships.TakeSpecialFloatplanes(wanted);
    EXPECT_EQ(wanted, 0);
    EXPECT_EQ(a->GetSpecialFloatplaneCount(), 0);
    EXPECT_EQ(b->GetSpecialFloatplaneCount(), 1);
    EXPECT_EQ(c->GetSpecialFloatplaneCount(), 1);

    wanted = 5;
    m_ships.TakeSpecialFloatplanes(wanted);
    // Two planes were left, one each on B and C, so 5 - 2 = 3 remain wanted. The caller learns
    // about a shortfall from this remainder.
    EXPECT_EQ(wanted, 3);
    EXPECT_EQ(m_ships.CountSpecialFloatplanes(), 0);
}

TEST_F(ShipArrayRulesTest, CargoOfTheListedShips) {
    m_infantry.m_nKind = 0;
    CClass* transport = AddClass(kTransport, 2);
    CShip* a = AddShip("A", transport);
    LoadInfantry(*a, 3);
    a->m_pCargo->AddAmount(a->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 40);
    CShip* b = AddShip("B", transport);
    LoadInfantry(*b, 2);
    CShip* japanese = AddShip("J", transport);
    japanese->m_nAllegiance = kSideJapan;
    japanese->m_pCargo = std::make_unique<CCarryList>(2);
    japanese->m_pCargo->AddAmount(japanese->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved,
                                  25);
    // A ship for which no cargo list was created, so each method below also has to pass over a
    // ship without one.
    AddShip("E", transport);

    CCorpsList stack;
    m_ships.AddCargoToCorpsList(stack);
    // Troops alone go into the plain corps list, 3 + 2. The ammunition is picked up by the
    // extended list below, from ships of both sides.
    EXPECT_EQ(stack.GetTotal(CCorpsList::kNotMoved), 5);
    EXPECT_EQ(stack.GetTotal(CCorpsList::kMoved), 0);

    CCorpsListPlus force;
    m_ships.AddCargoToCorpsListPlus(force);
    EXPECT_EQ(force.GetTotal(CCorpsList::kNotMoved), 5);
    EXPECT_EQ(force.GetAmmo(), 40 + 25);

    CShipArray ships;
    CDWordArray amounts;
    CPtrArray spare;
    m_ships.CollectMaterialCargo(kMaterialAmmunition, ships, amounts, spare);
    // A carries 40 of the same material but is allied and not listed. The amounts and the spare
    // array run parallel to the ships, with one entry for each ship found.
    EXPECT_EQ(Names(ships), "J");
    ASSERT_EQ(amounts.GetSize(), 1);
    EXPECT_EQ(amounts.GetAt(0), 25u);
    ASSERT_EQ(spare.GetSize(), 1);
    EXPECT_EQ(spare.GetAt(0), nullptr);

    m_ships.ClearEmbarkedCorps();
    EXPECT_EQ(a->m_pCargo->GetCorpsCount(), 0);
    // Clearing the troops leaves the material aboard. The 40 ammunition are read from slot 0
    // although the infantry was loaded first.
    EXPECT_EQ(a->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 40);
    EXPECT_TRUE(b->m_pCargo->IsSlotEmpty(0));
}

// --- diplomacy

TEST_F(ShipArrayRulesTest, NationChanges) {
    using Change = std::function<void(CShipArray&, IShipRemover&)>;
    // Each row runs one change on the same ten ships and states who is removed and which side the
    // remaining ones are on.
    struct Case {
        const char* what;
        Change change;
        const char* removed;
        const char* sides; // allegiance of each ship left, in order
    };
    // Before a change the sides read 2,2,1,1,2,0,0,2,1,1, where 0 is Japanese, 1 allied and 2
    // neutral. The flag of RemoveSovietShips decides whether the submarine SUS goes too. "thai
    // allied" also turns THJ, which was Japanese, while the neutral changes touch just the ships
    // of side 2.
    const Case cases[] = {
        {"soviet allied", [](auto& s, auto&) { s.SetSovietShipsAllied(); }, "", "1,1,1,1,2,0,0,2,1,1"},
        {"soviet removed", [](auto& s, auto& r) { s.RemoveSovietShips(false, r); }, "SUD", "2,1,1,2,0,0,2,1,1"},
        {"soviet all removed", [](auto& s, auto& r) { s.RemoveSovietShips(true, r); }, "SUD,SUS", "1,1,2,0,0,2,1,1"},
        {"british removed", [](auto& s, auto& r) { s.RemoveBritishShips(r); }, "GBC", "2,2,1,2,0,0,2,1,1"},
        {"thai allied", [](auto& s, auto&) { s.MakeThaiShipsAllied(); }, "", "2,2,1,1,1,1,0,2,1,1"},
        {"thai japanese", [](auto& s, auto&) { s.MakeNeutralThaiShipsJapanese(); }, "", "2,2,1,1,0,0,0,2,1,1"},
        {"thai removed", [](auto& s, auto& r) { s.RemoveNeutralThaiShips(r); }, "THN", "2,2,1,1,0,0,2,1,1"},
        {"french japanese", [](auto& s, auto&) { s.MakeNeutralFrenchShipsJapanese(); }, "", "2,2,1,1,2,0,0,0,1,1"},
        {"french removed", [](auto& s, auto& r) { s.RemoveNeutralFrenchShips(r); }, "FRN", "2,2,1,1,2,0,0,1,1"},
    };
    struct Setup {
        const char* name;
        int nation;
        int type;
        int allegiance;
    };
    const Setup setups[] = {
        {"SUD", kNationSoviet, kDestroyer, 2},     {"SUS", kNationSoviet, kSubmarine, 2},
        {"GBC", kNationBritain, kHeavyCruiser, 1}, {"USC", kNationUsa, kHeavyCruiser, 1},
        {"THN", kNationThai, kDestroyer, 2},       {"THJ", kNationThai, kDestroyer, 0},
        {"FRJ", kNationFrance, kDestroyer, 0},     {"FRN", kNationFrance, kDestroyer, 2},
        {"FRA", kNationFrance, kDestroyer, 1},     {"USD", kNationUsa, kDestroyer, 1},
    };
    for (const Case& c : cases) {
        // Each row starts from the same ten ships, since the changes alter sides and delete ships
        // for good.
        m_ships.DeleteOwnedElements();
        for (const Setup& setup : setups)
            AddShip(setup.name, AddClass(setup.type, 2, kNoHull, setup.nation))->m_nAllegiance = setup.allegiance;
        RecordingRemover remover(m_ships);
        c.change(m_ships, remover);
        EXPECT_EQ(remover.m_removed, c.removed) << c.what;
        std::string sides;
        for (int i = 0; i < m_ships.GetSize(); ++i)
            sides += std::string(i ? "," : "") + std::to_string(m_ships.GetAtOrNull(i)->m_nAllegiance);
        EXPECT_EQ(sides, c.sides) << c.what;
    }

    // After the last change the Thai neutrals are still there, the French ones gone.
    CShipArray out;
    // These checks read the ships left by the last row, "french removed". A row added behind it
    // would change what they find. Both calls write to the same list, and the second adds nothing.
    m_ships.CollectNeutralThaiShips(out);
    m_ships.CollectNeutralIndochinaShips(out);
    EXPECT_EQ(Names(out), "THN");
    EXPECT_TRUE(m_ships.HasNeutralThaiShips());
    EXPECT_FALSE(m_ships.HasNeutralFrenchShips());
}

} // namespace
