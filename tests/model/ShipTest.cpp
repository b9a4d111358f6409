// One ship: its names, damage, speed, range and fuel, weapons, the aircraft and cargo aboard,
// refit and scrapping, the snapshot chain, its record of both versions with the link pass, and
// the predecessor's records.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/HullTable.h"
#include "model/PointIndex.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipNameArray.h"
#include "platform/Document.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// Lower steps by hull id: 20, 50 and 100.
constexpr HullSpec kHulls[] = {{"長門", 20}, {"大和", 50}, {"氷川丸", 100}};

// Ship types used below.
constexpr int kTypeCarrier = 1;
constexpr int kTypeEscortCarrier = 3;
constexpr int kTypeBattleship = 4;
constexpr int kTypeAviationBattleship = 6;
constexpr int kTypeHeavyCruiser = 7;
constexpr int kTypeLightCruiser = 8;
constexpr int kTypeSeaplaneTender = 14;
constexpr int kTypeDestroyer = 16;
constexpr int kTypeCoastDefence = 17;

// Weapons used below.
constexpr int kGun38 = 4;
constexpr int kHighAngle127 = 15;
constexpr int kMachineGun = 24;
constexpr int kTorpedo61 = 25;
constexpr int kDepthCharges = 28;

// Fixture with a small hull table and three classes, added in the order battleship, carrier,
// transport. Their indices 0, 1 and 2 matter to the tests of saved class indices, of deleted
// classes and of the predecessor's records.
class ShipTest : public ::testing::Test {
protected:
    // The hull table is global. SetHullTable returns the one it replaces, and the destructor puts
    // that back so that later tests do not see the hulls of this one.
    ShipTest() : m_previousHulls(SetHullTable(kHulls)) {
        // The arrays delete their elements, so the classes and types made with new below need no
        // cleanup in the tests.
        m_classes.m_bOwnsElements = 1;
        m_airTypes.m_bOwnsElements = 1;
        m_corpsTypes.m_bOwnsElements = 1;
        // Hull 0 has 20 lower steps, which with 20 upper steps makes 40 in all; many expected
        // values below rest on these two twenties.
        battleship = AddClass(kTypeBattleship, 0, 20);
        battleship->m_nSpeed = 30;
        battleship->m_nMaxFuel = 1000;
        battleship->m_nFuelConsumption = 100;
        SetSlot(*battleship, 0, kGun38, 8, 5);
        SetSlot(*battleship, 1, kHighAngle127, 8, 10);
        SetSlot(*battleship, 2, kMachineGun, 3, 10);
        carrier = AddClass(kTypeCarrier, 0, 20);
        carrier->m_nSpeed = 30;
        carrier->m_nMaxFuel = 800;
        carrier->m_nFuelConsumption = 80;
        carrier->m_nMaxAircraft = 60;
        carrier->m_nMaxAircraftTypes = 3;
        // Hull 2 gives the transport 100 lower steps against 10 upper ones, which the scrapping
        // test relies on.
        transport = AddClass(25, 2, 10);
        transport->m_nMaxFuel = 300;
        transport->m_nFuelConsumption = 30;
        transport->m_nMaxCargoKinds = 4;
        transport->m_nMaxCargo = 10000;
    }
    ~ShipTest() override { SetHullTable(m_previousHulls); }

    // The new class goes behind the three of the constructor, so its index in m_classes is 3 or
    // more when a test calls this.
    CClass* AddClass(int type, int hull, int upperSteps) {
        auto* c = new CClass;
        c->m_nType = type;
        c->m_nHullId = hull;
        c->m_nUpperSteps = upperSteps;
        m_classes.Add(c);
        return c;
    }
    // Changes the class alone. A ship made earlier keeps its own remaining uses until
    // RefillAmmunition or one of the class refreshes copies the new figures.
    static void SetSlot(CClass& c, int slot, int weapon, int count, int uses) {
        c.m_nWeapon[slot] = weapon;
        c.m_nCount[slot] = count;
        c.m_nUses[slot] = uses;
    }
    // In these tests role 0 is a fighter and 1 a bomber, and takeoff class 0 is a carrier type.
    // Types are appended, so the order of the calls fixes their indices in m_airTypes.
    CAir* AddAir(int nationality, int takeoff, int role, const char* shortName = "零戦") {
        auto* t = new CAir;
        t->m_nNationality = nationality;
        t->m_nTakeoffClass = takeoff;
        t->m_nRole = role;
        t->m_strShortName = shortName;
        m_airTypes.Add(t);
        return t;
    }
    // A fresh ship of the class.
    static std::unique_ptr<CShip> MakeShip(CClass* shipClass) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        // Needs m_pClass, hence the order. It fills steps, fuel and weapon uses and makes the load
        // lists.
        ship->InitFromClass();
        // Set by hand because a ship in dock shows dashes instead of its figures, as
        // InDockOrSunkShowsDashes checks.
        ship->m_nState = kShipStateNotMoved;
        return ship;
    }

    std::span<const HullSpec> m_previousHulls;
    CClassArray m_classes;
    CAirArray m_airTypes;
    CCorpsArray m_corpsTypes;
    // These three belong to m_classes. Tests may change their fields freely, since each test gets
    // a fixture of its own.
    CClass* battleship;
    CClass* carrier;
    CClass* transport;
};

// --- naming

class ShipNameFixture : public ShipTest {
protected:
    ShipNameFixture() {
        CShipNameArray& pool = GetShipNamePool();
        // The name pool is global, so it is emptied before filling and again afterwards; the ids
        // 0, 1 and 2 are then the three names below and 3 is the first one outside.
        pool.DeleteOwnedElements();
        for (const char* name : {"大和", "武蔵", "長門"}) {
            auto* entry = new CShipName;
            entry->m_strName = name;
            pool.Add(entry);
        }
    }
    ~ShipNameFixture() override { GetShipNamePool().DeleteOwnedElements(); }
};

TEST_F(ShipNameFixture, NameIdsReadTheOwnNameThePoolOrANumberedName) {
    struct Case {
        // Below 10000 an id is a pool index. From 10000 on, the thousands choose a prefix and the
        // last three digits are the number: 12044 is prefix 2 with number 44, and 16001 is prefix
        // 6 with number 1.
        int nameId;
        const char* name;
    } cases[] = {
        {-1, "天城"},
        {0, "大和"},
        {2, "長門"},
        {3, ""}, // the pool's size: no entry there
        {9999, ""},
        {10000, "日商船0号"},
        {11005, "連商船5号"},
        {12044, "海防艦44号"},
        {13999, "伊999号"},
        {16001, "LST1号"},
        {19999, "２等輸999号"},
        {25123, "２等輸123号"}, // thousands past the table keep its last prefix
    };
    for (const Case& c : cases) {
        CShip ship;
        ship.m_strOwnName = "天城";
        ship.m_nNameId = c.nameId;
        CString name;
        ship.GetShipName(name);
        EXPECT_EQ(name, c.name) << c.nameId;
    }
}

TEST_F(ShipNameFixture, NameWithTypeLeavesOutTheTypeOfCoastDefenceNumbers) {
    // The numbered names of the 12000 series already begin with 海防艦, so a type in front would say
    // the same thing twice. The destroyer gets its 駆逐 before numbered and pool names alike.
    CClass* escort = AddClass(kTypeCoastDefence, 0, 4);
    CClass* destroyer = AddClass(kTypeDestroyer, 0, 4);
    struct Case {
        CClass* shipClass;
        int nameId;
        const char* text;
    } cases[] = {
        {escort, 12007, "海防艦7号"},    {escort, 12999, "海防艦999号"}, {destroyer, 11007, "駆逐連商船7号"},
        {destroyer, 13000, "駆逐伊0号"}, {destroyer, 1, "駆逐武蔵"},
    };
    for (const Case& c : cases) {
        CShip ship;
        ship.m_pClass = c.shipClass;
        ship.m_nNameId = c.nameId;
        CString text;
        ship.GetNameWithType(text);
        EXPECT_EQ(text, c.text) << c.nameId;
    }
}

TEST_F(ShipNameFixture, NameComparisonsAndTheInUseMark) {
    CShip ship;
    ship.m_nNameId = -1;
    ship.m_strOwnName = "武蔵";
    EXPECT_TRUE(ship.HasNameText("武蔵"));
    EXPECT_FALSE(ship.HasNameText("大和"));
    EXPECT_TRUE(ship.HasNameOf(1)); // its own name reads like pool entry 1
    // The ship's own id is -1 as well, so this holds although no pool entry stands behind it.
    EXPECT_TRUE(ship.HasNameOf(-1));
    EXPECT_FALSE(ship.HasNameOf(0));
    EXPECT_FALSE(ship.HasNameOf(3)); // outside the pool

    ship.MarkNameInUse(); // own names have no pool entry
    ship.m_nNameId = 10002;
    ship.MarkNameInUse();
    ship.m_nNameId = 2;
    ship.MarkNameInUse();
    CShipNameArray& pool = GetShipNamePool();
    // Neither the own name nor the numbered one may touch the pool; of the ids tried so far, only
    // 2 is a pool index and sets a flag.
    EXPECT_EQ(pool.GetAtOrNull(0)->m_bInUse + pool.GetAtOrNull(1)->m_bInUse, 0);
    EXPECT_EQ(pool.GetAtOrNull(2)->m_bInUse, 1);
    ship.m_nNameId = 3;
    ship.MarkNameInUse(); // beyond the pool: nothing to mark, nothing breaks
}

// --- damage

TEST_F(ShipTest, DamageLevelsByTheShareOfLostSteps) {
    // With 100 steps in all, the steps lost are also the percentage. The rows sit on both sides of
    // each threshold: 12 and 13, 24 and 25, 49 and 50.
    CClass* hundred = AddClass(kTypeBattleship, 1, 50); // 50 upper + 50 lower
    struct Case {
        int lost, level;
        const char* text;
    } cases[] = {{0, 0, "通常"},  {12, 0, "通常"}, {13, 1, "小破"}, {24, 1, "小破"},
                 {25, 2, "中破"}, {49, 2, "中破"}, {50, 3, "大破"}, {100, 3, "大破"}};
    for (const Case& c : cases) {
        auto ship = MakeShip(hundred);
        // A loss above 50 runs on through the upper works into the hull, so the last row sinks the
        // ship to 0 of 100 steps.
        ship->HitUpper(c.lost);
        EXPECT_EQ(ship->GetDamageLevel(), c.level) << c.lost;
        CString text;
        ship->FormatDamage(text);
        EXPECT_EQ(text, c.text) << c.lost;
        // IsDamaged is stricter than the level: 12 lost steps still read as 通常, yet the ship
        // counts as damaged.
        EXPECT_EQ(ship->IsDamaged(), c.lost != 0) << c.lost;
    }
}

TEST_F(ShipTest, InDockOrSunkShowsDashes) {
    auto ship = MakeShip(battleship);
    for (int state : {kShipStateInDock, kShipStateSunk}) {
        ship->m_nState = state;
        CString damage, speed, range, deck, mounts;
        ship->FormatDamage(damage);
        ship->FormatBattleSpeed(speed);
        ship->FormatRangeKm(range);
        ship->FormatFlightDeck(deck);
        ship->FormatMounts(0, mounts);
        EXPECT_EQ(damage, "----");
        EXPECT_EQ(speed, "--");
        EXPECT_EQ(range, "-----");
        EXPECT_EQ(deck, "--");
        // The mounts the class has are still shown. This form has no padding blank before the 8,
        // unlike the text of a ship in service, \" 6/ 8門\".
        EXPECT_EQ(mounts, "--/8門");
    }
}

TEST_F(ShipTest, LossPercentagesComeInQuarters) {
    // The loss is rounded down to a quarter of the class figure of 20: 16 left is a loss of 20 %,
    // shown as 0, and 11 left is 45 %, shown as 25. 100 is reached only with no steps left.
    struct Case {
        int upper, lower, upperLoss, lowerLoss;
    } cases[] = {{20, 20, 0, 0},   {16, 19, 0, 0}, {15, 15, 25, 25}, {11, 11, 25, 25},
                 {10, 10, 50, 50}, {1, 1, 75, 75}, {0, 0, 100, 100}};
    for (const Case& c : cases) {
        auto ship = MakeShip(battleship);
        ship->m_nUpperSteps = c.upper;
        ship->m_nLowerSteps = c.lower;
        EXPECT_EQ(ship->GetUpperLossPercent(), c.upperLoss) << c.upper;
        EXPECT_EQ(ship->GetLowerLossPercent(), c.lowerLoss) << c.lower;
    }
}

TEST_F(ShipTest, RepairRestoresTheHullFirstAndStopsWhenWhole) {
    auto ship = MakeShip(battleship);
    ship->m_nLowerSteps -= 3;
    ship->m_nUpperSteps -= 2;
    // Both points go to the hull, which lacked three. The next call has ten points to spend, but
    // only one hull step and two upper steps are missing, so it returns 3.
    EXPECT_EQ(ship->Repair(2), 2);
    EXPECT_EQ(ship->m_nUpperSteps, 18); // the hull still lacks one
    EXPECT_FALSE(ship->IsLowerIntact());
    EXPECT_EQ(ship->Repair(10), 3);
    EXPECT_TRUE(ship->IsUndamaged());
    EXPECT_EQ(ship->Repair(1), 0);
}

TEST_F(ShipTest, HitsGoThroughTheUpperWorksIntoTheHull) {
    CShip ship;
    ship.m_pClass = battleship;
    ship.m_nUpperSteps = 5;
    ship.m_nLowerSteps = 3;
    // Five of the seven hits use up the upper works and two go on into the hull, 3 to 1. The
    // result is 0 while the hull has steps left and 1 once it has none.
    EXPECT_EQ(ship.HitUpper(7), 0);
    EXPECT_EQ(ship.m_nUpperSteps, 0);
    EXPECT_EQ(ship.m_nLowerSteps, 1);
    EXPECT_EQ(ship.HitLower(1), 1);
    EXPECT_EQ(ship.HitLower(5), 1);
    EXPECT_EQ(ship.m_nLowerSteps, 0);
    ship.m_nLowerSteps = 2;
    // With no upper works, all nine hits reach a hull of two steps. It must stop at 0 and not go
    // negative.
    EXPECT_EQ(ship.HitUpper(9), 1);
    EXPECT_EQ(ship.m_nLowerSteps, 0);
}

TEST_F(ShipTest, DismantlingTakesUpperStepsFirst) {
    CShip ship;
    ship.m_nUpperSteps = 2;
    ship.m_nLowerSteps = 3;
    // The result is the number of steps really taken: two upper and one lower here. The second
    // call asks for five and finds two.
    EXPECT_EQ(ship.DismantleSteps(3), 3);
    EXPECT_EQ(ship.m_nUpperSteps, 0);
    EXPECT_EQ(ship.m_nLowerSteps, 2);
    EXPECT_EQ(ship.DismantleSteps(5), 2);
    EXPECT_EQ(ship.m_nLowerSteps, 0);
}

// --- speed, fuel and range

TEST_F(ShipTest, BattleAndCruiseSpeedFallWithTheHull) {
    // The hull loss counts in quarters, as in GetLowerLossPercent: 19 of 20 costs nothing, 15 of
    // 20 gives 30 × 75 / 100 = 22. Battle speed has a floor of 4, which catches 5 × 75 / 100 = 3.
    // Cruise speed stays at 15 for the fast classes.
    struct Case {
        int classSpeed, lower, battle, cruise;
    } cases[] = {
        {30, 20, 30, 15}, {30, 19, 30, 15}, {30, 15, 22, 15}, {30, 10, 15, 12}, {30, 0, 4, 3},
        {10, 20, 10, 9},  {40, 20, 40, 15}, {12, 10, 6, 6},   {5, 15, 4, 3}, // the minimum is not cruised at
    };
    for (const Case& c : cases) {
        auto ship = MakeShip(battleship);
        // Changed after the ship was made: the ship must read the speed from its class when asked,
        // not from a copy of its own.
        battleship->m_nSpeed = c.classSpeed;
        ship->m_nLowerSteps = c.lower;
        ship->m_nUpperSteps = 0; // the upper works do not slow a ship
        EXPECT_EQ(ship->GetBattleSpeed(), c.battle) << c.classSpeed << " " << c.lower;
        EXPECT_EQ(ship->GetCruiseSpeed(), c.cruise) << c.classSpeed << " " << c.lower;
    }
}

TEST_F(ShipTest, RangeFuelAndTheirTexts) {
    auto ship = MakeShip(battleship);
    ship->m_nFuel = 250;
    // At 100 fuel a step, 250 is two full steps and a half-used third, so the two functions differ
    // by one.
    EXPECT_EQ(ship->GetRange(), 2);
    EXPECT_EQ(ship->GetRangeStepsRoundedUp(), 3);
    EXPECT_FALSE(ship->IsFullyFuelled());
    CString text;
    ship->FormatRangeKm(text);
    // A step is 400 km: two steps give 800, and a full tank of 1000 gives ten steps or 4000.
    EXPECT_EQ(text, "800");
    ship->FormatRangeAndMax(text);
    EXPECT_EQ(text, "  800/4000 ");
    ship->FormatFuel(text);
    EXPECT_EQ(text, "  250/ 1000");

    // For the Allied side both figures are hidden, the class maximum included, until CFDATAFREE is
    // set.
    ship->m_nAllegiance = 1;
    ship->FormatFuel(text);
    EXPECT_EQ(text, "-----/-----");
    ship->FormatRangeAndMax(text);
    EXPECT_EQ(text, "-----/-----");
    const ScopedCheckFlag dataFree(CFDATAFREE);
    ship->FormatFuel(text);
    EXPECT_EQ(text, "  250/ 1000");
}

TEST_F(ShipTest, FuelOwedReadsAsAnEmptyTank) {
    auto ship = MakeShip(battleship); // 1000 fuel, 100 a range step
    // The debt stays in m_nFuel, but the getters treat it as 0. Plain division would give a range
    // of -1, and the texts would show a negative figure.
    ship->m_nFuel = -150;
    EXPECT_EQ(ship->GetFuelLeft(), 0);
    EXPECT_EQ(ship->GetRange(), 0);
    EXPECT_EQ(ship->GetRangeStepsRoundedUp(), 0);
    CString text;
    ship->FormatFuel(text);
    EXPECT_EQ(text, "    0/ 1000");
    ship->FormatRangeKm(text);
    EXPECT_EQ(text, "0");

    CBase base;
    ship->m_pLocation = &base;
    // The amount handed to the base has to come from the clamped value; adding m_nFuel directly
    // would lower the stock by 150.
    ship->m_nFuel = -150;
    ship->UnloadToBase();
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kMoved), 0) << "a debt is not taken from the base";
}

TEST_F(ShipTest, ConsumingFuelStopsAtEmpty) {
    auto ship = MakeShip(battleship);
    ship->m_nFuel = 250;
    // The result tells whether a whole step could be paid: 250 to 150 to 50. The third call cannot
    // take 100, so it empties the tank and returns 0.
    EXPECT_EQ(ship->ConsumeFuelStep(), 1);
    EXPECT_EQ(ship->ConsumeFuelStep(), 1);
    EXPECT_EQ(ship->m_nFuel, 50);
    EXPECT_EQ(ship->ConsumeFuelStep(), 0);
    EXPECT_EQ(ship->m_nFuel, 0);
}

TEST_F(ShipTest, RefuellingFromATankerTakesWhatIsNeededOrWhatIsThere) {
    struct Case {
        // A limit of -1 means none. The result is 1 when the tank ends up full, even if nothing
        // was taken, and 0 when it does not.
        int fuel, limit, tankerFuel, result, fuelAfter, tankerAfter;
    } cases[] = {
        {1000, -1, 500, 1, 1000, 500},                                 // full already
        {600, -1, 500, 1, 1000, 100},  {600, 100, 500, 0, 700, 400},   // the limit keeps it short of full
        {600, -1, 300, 0, 900, 0},                                     // the tanker runs dry
        {600, -1, 0, 0, 600, 0},       {-150, -1, 2000, 1, 1000, 850}, // a tank that owes 150 takes 1150 to fill
    };
    for (const Case& c : cases) {
        auto ship = MakeShip(battleship);
        ship->m_nFuel = c.fuel;
        auto tanker = MakeShip(transport);
        // Iron goes aboard first, so the fuel is not in the first slot and has to be found by its
        // material.
        tanker->m_pCargo->AddAmount(tanker->m_pCargo->FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, 70);
        tanker->m_pCargo->AddAmount(tanker->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved,
                                    c.tankerFuel);
        EXPECT_EQ(tanker->GetFuelCargo(), c.tankerFuel);
        EXPECT_EQ(ship->RefuelFrom(*tanker, c.limit), c.result) << c.fuel << " " << c.limit << " " << c.tankerFuel;
        EXPECT_EQ(ship->m_nFuel, c.fuelAfter) << c.fuel << " " << c.limit << " " << c.tankerFuel;
        EXPECT_EQ(tanker->GetFuelCargo(), c.tankerAfter) << c.fuel << " " << c.limit << " " << c.tankerFuel;
    }
    EXPECT_EQ(MakeShip(battleship)->GetFuelCargo(), 0); // no cargo list
}

// --- weapons

TEST_F(ShipTest, MountsFallWithTheUpperWorks) {
    auto ship = MakeShip(battleship);
    struct Case {
        // Mounts follow the upper loss in quarters. At 15 of 20 the loss is 25 %: 8 × 75 / 100 = 6
        // guns and 3 × 75 / 100 = 2 machine guns. At 1 of 20 it is 75 %, which leaves 2 guns and
        // no machine gun.
        int upper, gun, highAngle, machineGuns;
    } cases[] = {{20, 8, 8, 3}, {15, 6, 6, 2}, {10, 4, 4, 1}, {1, 2, 2, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        ship->m_nUpperSteps = c.upper;
        EXPECT_EQ(ship->GetEffectiveMounts(0), c.gun) << c.upper;
        EXPECT_EQ(ship->CountHighAngleMounts(), c.highAngle) << c.upper;
        EXPECT_EQ(ship->CountMachineGunMounts(), c.machineGuns) << c.upper;
        EXPECT_EQ(ship->CountMountsOfCalibre(kShipWeapons[kGun38].calibreClass), c.gun) << c.upper;
    }
}

TEST_F(ShipTest, FiringSpendsAUseOfEverySlotThatCanFire) {
    auto ship = MakeShip(battleship);
    // Each call spends one use in the slots of its own kind, so the main guns in slot 0 keep all
    // five.
    EXPECT_TRUE(ship->FireHighAngleGuns());
    EXPECT_TRUE(ship->FireMachineGuns());
    EXPECT_EQ(ship->m_nWeaponUses[0], 5);
    EXPECT_EQ(ship->m_nWeaponUses[1], 9);
    EXPECT_EQ(ship->m_nWeaponUses[2], 9);
    EXPECT_TRUE(ship->NeedsRearming());

    // A slot without a working mount must not spend a use: the machine guns stay at 9 uses while
    // the high-angle guns go from 9 to 8.
    ship->m_nUpperSteps = 1; // machine guns all silenced, high-angle guns still two
    EXPECT_FALSE(ship->FireMachineGuns());
    EXPECT_TRUE(ship->FireHighAngleGuns());
    EXPECT_EQ(ship->m_nWeaponUses[2], 9);
    EXPECT_EQ(ship->m_nWeaponUses[1], 8);

    // A slot without uses counts as no mounts at all, even though two of its guns still stand at
    // this damage.
    ship->m_nWeaponUses[1] = 0;
    EXPECT_EQ(ship->CountHighAngleMounts(), 0);
    EXPECT_FALSE(ship->FireHighAngleGuns());
    // Refilling goes by the class figures alone; the ship still has a single upper step here.
    ship->RefillAmmunition();
    EXPECT_FALSE(ship->NeedsRearming());
}

TEST_F(ShipTest, ShortOfAmmunitionCountsGunsAndMachineGunsOnly) {
    CClass* destroyer = AddClass(kTypeDestroyer, 0, 4);
    SetSlot(*destroyer, 0, kTorpedo61, 8, 2);
    SetSlot(*destroyer, 1, kDepthCharges, 2, 1);
    auto ship = MakeShip(destroyer);
    EXPECT_FALSE(ship->IsShortOfAmmunition()); // torpedoes, depth charges and two empty slots
    // The ship was made before this slot existed in its class, so RefillAmmunition is needed to
    // give it the three uses.
    SetSlot(*destroyer, 2, kMachineGun, 4, 3);
    ship->RefillAmmunition();
    EXPECT_FALSE(ship->IsShortOfAmmunition());
    // Slot 2 drops from three uses to two, and this one use is enough to count as short.
    ship->SpendWeaponUse(2);
    EXPECT_TRUE(ship->IsShortOfAmmunition());
    EXPECT_TRUE(ship->HasDepthCharges());
    // The depth charges still have their use left, but without upper works none of them can be
    // dropped.
    ship->m_nUpperSteps = 0;
    EXPECT_FALSE(ship->HasDepthCharges());
}

TEST_F(ShipTest, AmmunitionLoadIsUsesTimesTheSlotsPerUseAmount) {
    auto ship = MakeShip(battleship);
    // 5 × 8 × 100 + 10 × 8 × 5 + machine guns, which use none.
    EXPECT_EQ(ship->GetAmmunitionLoad(), 4400);
    // The load is a product with the uses as a factor, so clearing them brings it to 0 whatever
    // guns are mounted.
    ship->ClearWeaponUses();
    EXPECT_EQ(ship->GetAmmunitionLoad(), 0);
}

// Records what TallyWeapons reports: keys and counts run in parallel, and an index given out by
// FindOrAddWeapon is valid for both.
class RecordingTally : public IWeaponTally {
public:
    // A known key must return its old index; otherwise two slots of one calibre would end up in
    // separate rows instead of a sum.
    int FindOrAddWeapon(int key) override {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return static_cast<int>(i);
        keys.push_back(key);
        counts.push_back(0);
        return static_cast<int>(keys.size()) - 1;
    }
    // The index has to come from FindOrAddWeapon; it is not checked here.
    void AddCount(int index, int n) override { counts[static_cast<size_t>(index)] += n; }
    std::vector<int> keys, counts;
};

TEST_F(ShipTest, HighAngleGunsAreTalliedUnderTheSurfaceGunOfTheirCalibre) {
    CClass* destroyer = AddClass(kTypeDestroyer, 0, 4);
    SetSlot(*destroyer, 0, 14, 4, 5); // 12.7cm gun
    SetSlot(*destroyer, 1, kHighAngle127, 2, 5);
    SetSlot(*destroyer, 2, kGun38, 1, 0); // no uses left
    auto ship = MakeShip(destroyer);
    ship->m_nWeaponUses[2] = 0;
    RecordingTally tally;
    // Slots 0 and 1 share a calibre, so 4 surface guns and 2 high-angle guns come to 6 under the
    // surface gun's key, 14.
    ship->TallyWeapons(kShipWeapons[14].calibreClass, tally);
    // The gun in slot 2 has no uses, so it must not even open a row with a count of 0.
    ship->TallyWeapons(kShipWeapons[kGun38].calibreClass, tally);
    EXPECT_EQ(tally.keys, (std::vector<int>{14}));
    EXPECT_EQ(tally.counts, (std::vector<int>{6}));
}

TEST_F(ShipTest, ArmamentTexts) {
    auto ship = MakeShip(battleship);
    // 15 of 20 steps is a loss of 25 %, which leaves 6 of the 8 guns.
    ship->m_nUpperSteps = 15;
    CString text;
    ship->FormatMounts(0, text);
    EXPECT_EQ(text, " 6/ 8門");
    ship->FormatArmament(0, text);
    EXPECT_EQ(text, "38cm砲        6/ 8門×5回");
    // Slot 3 was never set in the class and reads as none instead of a weapon with 0 mounts.
    ship->FormatArmament(3, text);
    EXPECT_EQ(text, "なし");
    ship->m_nState = kShipStateInDock;
    ship->FormatArmament(0, text);
    EXPECT_EQ(text, "38cm砲       --/ 8門×5回");
    ship->m_nState = kShipStateNotMoved;
    ship->m_nAllegiance = 1;
    ship->FormatMounts(0, text);
    // For an Allied ship the class figure is hidden too, whereas in dock only the mounts in
    // working order are.
    EXPECT_EQ(text, "--/--門");
}

// --- the class and the load lists

TEST_F(ShipTest, InitFromClassMakesAFreshShipWithTheListsTheClassCallsFor) {
    carrier->m_nNationality = kClassNationUsa;
    CShip ship;
    ship.m_pClass = carrier;
    // Both lists are wrong on purpose, one of a kind the carrier lacks and one of the wrong size
    // with five aircraft in it. InitFromClass has to drop them and make new, empty ones.
    ship.CreateCargoList(3);
    ship.CreateAirList(9);
    ship.m_pAirList->AddCount(ship.m_pAirList->FindOrAddSlot(AddAir(kAirNationUsa, 0, 0)), CAirList::kNotMoved, 5);
    ship.InitFromClass();
    // The side follows from the nation of the class, here an American one.
    EXPECT_EQ(ship.m_nAllegiance, 1);
    EXPECT_EQ(ship.m_nUpperSteps, 20);
    EXPECT_EQ(ship.m_nLowerSteps, 20);
    EXPECT_EQ(ship.m_nFuel, 800);
    ASSERT_TRUE(ship.m_pAirList);
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 3);
    EXPECT_EQ(ship.m_pAirList->GetTotal(CAirList::kBoth), 0);
    EXPECT_FALSE(ship.m_pCargo);

    // The same ship changes its class: the aircraft list has to go and a cargo list with the
    // transport's four kinds has to come.
    ship.m_pClass = transport;
    ship.InitFromClass();
    EXPECT_EQ(ship.m_nAllegiance, 0);
    EXPECT_FALSE(ship.m_pAirList);
    ASSERT_TRUE(ship.m_pCargo);
    EXPECT_EQ(ship.m_pCargo->m_nSlotCount, 4);
}

// An edited class passes its figures on to its ships; who they serve and what they carry stay.
TEST_F(ShipTest, ReinitFromClassKeepsTheAllegianceAndTheLoadThatFits) {
    carrier->m_nNationality = kClassNationThai;
    CAir* zero = AddAir(kAirNationNavy, 0, 0, "零戦");
    CAir* val = AddAir(kAirNationNavy, 0, 1, "九九艦爆");
    CShipArray ships;
    ships.m_bOwnsElements = 1;
    // The array owns its elements and deletes the ships, hence the release from the unique_ptr.
    auto* neutral = MakeShip(carrier).release();
    ships.Add(neutral);
    // Set after InitFromClass, which derives the side from the class; the re-initialising below
    // must keep this value.
    neutral->m_nAllegiance = 2;
    neutral->m_nUpperSteps = 3;
    neutral->m_nFuel = 10;
    neutral->m_pAirList->SetSlotType(0, zero);
    neutral->m_pAirList->SetCount(0, CAirList::kNotMoved, 40);
    // Slot 1 is left empty so that the test shows whether the slots keep their places while the
    // list keeps its size.
    neutral->m_pAirList->SetSlotType(2, val);
    neutral->m_pAirList->SetCount(2, CAirList::kMoved, 12);
    auto* other = MakeShip(battleship).release();
    ships.Add(other);
    other->m_nUpperSteps = 4;

    carrier->m_nUpperSteps = 25;
    carrier->m_nMaxFuel = 900;
    carrier->m_nMaxAircraft = 30; // below the 52 aboard
    // Only ships pointing to this very class are touched. Steps and fuel jump to the new class
    // figures, but the 52 aircraft stay although the capacity is now 30: the number of slots
    // limits what is kept, not the number of aircraft.
    ships.ReinitShipsOfClass(carrier);
    EXPECT_EQ(neutral->m_nAllegiance, 2);
    EXPECT_EQ(neutral->m_nUpperSteps, 25);
    EXPECT_EQ(neutral->m_nLowerSteps, 20);
    EXPECT_EQ(neutral->m_nFuel, 900);
    ASSERT_TRUE(neutral->m_pAirList);
    EXPECT_EQ(neutral->m_pAirList->m_nCapacity, 3);
    EXPECT_EQ(neutral->m_pAirList->GetAir(0), zero);
    EXPECT_EQ(neutral->m_pAirList->GetCount(0, CAirList::kNotMoved), 40);
    EXPECT_EQ(neutral->m_pAirList->GetAir(2), val);
    EXPECT_EQ(neutral->m_pAirList->GetCount(2, CAirList::kMoved), 12);
    EXPECT_EQ(other->m_nUpperSteps, 4) << "a ship of another class";

    // Fewer slots: the list closes up and keeps both types.
    carrier->m_nMaxAircraftTypes = 2;
    // With two slots left, the type from slot 2 moves down into the empty slot 1 with its moved
    // count intact.
    neutral->ReinitFromClass();
    EXPECT_EQ(neutral->m_pAirList->m_nCapacity, 2);
    EXPECT_EQ(neutral->m_pAirList->GetAir(1), val);
    EXPECT_EQ(neutral->m_pAirList->GetCount(1, CAirList::kMoved), 12);
    EXPECT_EQ(neutral->m_pAirList->GetAir(2), nullptr);
    EXPECT_EQ(neutral->m_pAirList->GetTotal(CAirList::kBoth), 52);
    carrier->m_nMaxAircraftTypes = 1;
    // One slot has room for the first type only; the 12 aircraft of the second are dropped, so 52
    // becomes 40.
    neutral->ReinitFromClass();
    EXPECT_EQ(neutral->m_pAirList->GetTotal(CAirList::kBoth), 40) << "only what fits stays";
    // A class without aircraft types means no list at all, not a list without slots.
    carrier->m_nMaxAircraftTypes = 0;
    neutral->ReinitFromClass();
    EXPECT_FALSE(neutral->m_pAirList);
}

TEST_F(ShipTest, ReinitFromClassKeepsTheCargoThatFits) {
    auto ship = MakeShip(transport);
    ship->m_nAllegiance = 0;
    // Slots 0 and 3 are used and the two between stay empty, to tell keeping the places apart from
    // closing up.
    ship->m_pCargo->SetSlotContents(0, nullptr, kMaterialIron);
    ship->m_pCargo->AddAmount(0, CCarryList::kNotMoved, 300);
    ship->m_pCargo->SetSlotContents(3, nullptr, kMaterialFuel);
    ship->m_pCargo->AddAmount(3, CCarryList::kMoved, 500);
    // Far below the 800 aboard: as with aircraft, the weight limit does not cut the load, only the
    // number of kinds does.
    transport->m_nMaxCargo = 100;
    ship->ReinitFromClass();
    EXPECT_EQ(ship->m_nAllegiance, 0) << "not the foreign class's side";
    ASSERT_TRUE(ship->m_pCargo);
    EXPECT_EQ(ship->m_pCargo->m_nSlotCount, 4);
    EXPECT_EQ(ship->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 300);
    EXPECT_EQ(ship->m_pCargo->GetMaterial(3), kMaterialFuel);
    EXPECT_EQ(ship->m_pCargo->GetAmount(3, CCarryList::kMoved), 500);
    transport->m_nMaxCargoKinds = 2;
    // Down to two slots, the fuel moves from slot 3 to slot 1 and keeps its moved amount.
    ship->ReinitFromClass();
    EXPECT_EQ(ship->m_pCargo->m_nSlotCount, 2);
    EXPECT_EQ(ship->m_pCargo->GetMaterial(1), kMaterialFuel);
    EXPECT_EQ(ship->m_pCargo->GetAmount(1, CCarryList::kMoved), 500);
    // Asking for a slot beyond the list gives 0 and does not fail.
    EXPECT_EQ(ship->m_pCargo->GetAmount(3, CCarryList::kBoth), 0);
}

TEST_F(ShipTest, RefreshFromClassKeepsZerosUnlessForced) {
    for (bool force : {false, true}) {
        auto ship = MakeShip(battleship);
        ship->m_nUpperSteps = 0;
        ship->m_nLowerSteps = 7;
        ship->m_nFuel = 0;
        ship->m_nWeaponUses[1] = 1;
        ship->m_nWeaponUses[0] = ship->m_nWeaponUses[2] = 0;
        // Without force a value of 0 stays 0, while a reduced one is filled up: the hull goes from
        // 7 to 20, the upper works and the fuel stay at 0.
        ship->RefreshFromClass(force);
        EXPECT_EQ(ship->m_nUpperSteps, force ? 20 : 0);
        EXPECT_EQ(ship->m_nLowerSteps, 20);
        EXPECT_EQ(ship->m_nFuel, force ? 1000 : 0);
        // Holds without force as well: slot 1 still had one use, and that is enough to refill
        // slots 0 and 2 from 0.
        EXPECT_FALSE(ship->NeedsRearming()); // the uses refill as a group
        // Now nothing is left in any group, so an unforced refresh has to leave the weapon uses at
        // 0 too.
        ship->ClearStrengths();
        ship->RefreshFromClass(force);
        EXPECT_EQ(ship->m_nLowerSteps, force ? 20 : 0);
        EXPECT_EQ(ship->m_nWeaponUses[0], force ? 5 : 0);
    }
}

TEST_F(ShipTest, MissingLoadListsAreMadeOnlyInDock) {
    CShip ship;
    ship.m_pClass = carrier;
    ship.m_nState = kShipStateNotMoved;
    // Outside the dock a missing list stays missing, even though the class calls for one.
    ship.CreateMissingLoadLists();
    EXPECT_FALSE(ship.m_pAirList);
    ship.m_nState = kShipStateInDock;
    ship.CreateMissingLoadLists();
    ASSERT_TRUE(ship.m_pAirList);
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 3);
    // The carrier class has no cargo kinds, so no cargo list is made for it.
    EXPECT_FALSE(ship.m_pCargo);
}

TEST_F(ShipTest, EmbarkingSpreadsAircraftOneAtATimeOverTheTypesOfTheShipsNation) {
    carrier->m_nNationality = kClassNationUsa;
    carrier->m_nMaxAircraft = 5;
    CAir* fighter = AddAir(kAirNationUsa, 0, 0);
    CAir* bomber = AddAir(kAirNationUsa, 0, 1);
    CAir* british = AddAir(kAirNationBritain, 0, 0);
    CAir* landPlane = AddAir(kAirNationUsa, 1, 1);
    CAirList source;
    // The British type and the land plane come before and between the two fitting ones, so
    // skipping them must not end the round.
    for (CAir* type : {british, fighter, landPlane, bomber})
        source.AddCount(source.FindOrAddSlot(type), CAirList::kNotMoved, 4);
    auto ship = MakeShip(carrier);
    // Five places go one at a time to fighter, bomber, fighter, bomber, fighter, which makes 3 and
    // 2. The aircraft arrive as moved and leave the source, whose fighters drop from 4 to 1.
    ship->EmbarkAircraftFrom(source);
    const CAirList& aboard = *ship->m_pAirList;
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(fighter), CAirList::kMoved), 3);
    EXPECT_EQ(aboard.GetCount(aboard.FindSlot(bomber), CAirList::kMoved), 2);
    EXPECT_EQ(aboard.GetTotal(CAirList::kNotMoved), 0);
    EXPECT_EQ(aboard.FindSlot(british), -1);
    EXPECT_EQ(aboard.FindSlot(landPlane), -1);
    EXPECT_EQ(source.GetCount(source.FindSlot(fighter), CAirList::kNotMoved), 1);
    EXPECT_EQ(source.GetCount(source.FindSlot(british), CAirList::kNotMoved), 4);
}

TEST_F(ShipTest, HalfAirGroupCountsOnlyTheNewestCarrierTypesInSomeScenarios) {
    CAir* oldFighter = AddAir(kAirNationNavy, 0, 0);
    CAir* newFighter = AddAir(kAirNationNavy, 0, 0);
    // Along with kAirStateNewModel, this category makes the fighter one of the newest carrier
    // types; the bomber qualifies through its grade instead.
    newFighter->m_nDevelopmentCategory = 12;
    newFighter->m_nDevelopment = kAirStateNewModel;
    CAir* bomber = AddAir(kAirNationUsa, 0, 1);
    bomber->m_nCarrierBomberGrade = 3;
    bomber->m_nDevelopment = kAirStateNewModel;
    carrier->m_nMaxAircraft = 61; // half: 30
    auto ship = MakeShip(carrier);
    CAirList& aboard = *ship->m_pAirList;
    aboard.AddCount(aboard.FindOrAddSlot(oldFighter), CAirList::kNotMoved, 20);
    aboard.AddCount(aboard.FindOrAddSlot(newFighter), CAirList::kMoved, 15);
    aboard.AddCount(aboard.FindOrAddSlot(bomber), CAirList::kNotMoved, 14);
    // All 49 aircraft count in scenarios 1 and 8, well over the 30 needed. In 6, 7 and 9 the 20
    // old fighters are left out and 15 + 14 = 29 falls one short.
    struct Case {
        int scenario;
        bool ready;
    } cases[] = {{1, true}, {6, false}, {7, false}, {8, true}, {9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ship->HasHalfAirGroup(c.scenario, m_airTypes), c.ready) << c.scenario;
    // The thirtieth aircraft of a new type. It is added as moved, which shows that both parts of
    // the list count.
    aboard.AddCount(aboard.FindSlot(bomber), CAirList::kMoved, 1);
    EXPECT_TRUE(ship->HasHalfAirGroup(6, m_airTypes));
    EXPECT_FALSE(MakeShip(battleship)->HasHalfAirGroup(1, m_airTypes)); // no aircraft list
}

TEST_F(ShipTest, AntiSubmarinePatrolNeedsEightReadyBombersAndAWorkingDeck) {
    struct Case {
        // Takeoff classes 0, 3 and 4 will do and 2 will not, the role has to be 1, and 10 of 20
        // upper steps is too few for the deck.
        int takeoff, role, ready, upper;
        bool able;
    } cases[] = {
        {0, 1, 8, 20, true},  {0, 1, 7, 20, false}, {3, 1, 8, 20, true},  {4, 1, 8, 20, true},
        {2, 1, 8, 20, false}, {0, 0, 8, 20, false}, {0, 1, 8, 10, false},
    };
    for (const Case& c : cases) {
        auto ship = MakeShip(carrier);
        CAir* type = AddAir(kAirNationNavy, c.takeoff, c.role);
        ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(type), CAirList::kNotMoved, c.ready);
        // Twenty moved aircraft of the same type must not count; otherwise the row with seven
        // ready ones would pass.
        ship->m_pAirList->AddCount(ship->m_pAirList->FindSlot(type), CAirList::kMoved, 20);
        ship->m_nUpperSteps = c.upper;
        EXPECT_EQ(ship->CanFlyAntiSubPatrol(), c.able) << c.takeoff << " " << c.role << " " << c.ready;
    }
}

TEST_F(ShipTest, FlightDeckWorksWhileMoreThanHalfTheUpperWorksStand) {
    auto ship = MakeShip(carrier);
    CString text;
    // Exactly half, 10 of 20, is already too little; 11 is the least that works.
    for (auto [upper, mark] : {std::pair{11, "○"}, std::pair{10, "×"}}) {
        ship->m_nUpperSteps = upper;
        ship->FormatFlightDeck(text);
        EXPECT_EQ(text, mark);
        EXPECT_EQ(ship->CanOperateAircraft(), upper == 11);
    }
    MakeShip(battleship)->FormatFlightDeck(text); // no aircraft capacity
    EXPECT_EQ(text, "--");
}

TEST_F(ShipTest, SpecialFloatplanesAreTakenAndTheListClosesUp) {
    CClass* submarine = AddClass(23, 0, 4);
    submarine->m_nMaxAircraftTypes = 2;
    auto ship = MakeShip(submarine);
    CAir* other = AddAir(kAirNationNavy, 3, 1, "零式水偵");
    // Takeoff class 4 sets it apart from the other floatplane, which has class 3.
    CAir* special = AddAir(kAirNationNavy, 4, 1, "晴嵐水攻");
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(special), CAirList::kNotMoved, 3);
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(other), CAirList::kNotMoved, 1);
    EXPECT_EQ(ship->GetSpecialFloatplaneCount(), 3);
    int wanted = 5;
    // The argument is both the demand and the answer: three of the five wanted are taken, and 2 is
    // what is still missing.
    ship->TakeSpecialFloatplanes(wanted);
    EXPECT_EQ(wanted, 2);
    EXPECT_EQ(ship->GetSpecialFloatplaneCount(), 0);
    // The special type had slot 0. Once it is gone, the list closes up and the other type moves
    // from slot 1 to 0.
    EXPECT_EQ(ship->m_pAirList->GetAir(0), other);
}

TEST_F(ShipTest, LoadTextsByWhatIsAboard) {
    CClass* both = AddClass(kShipTypeAircraftTransport, 0, 10);
    both->m_nMaxAircraftTypes = 3;
    both->m_nMaxCargoKinds = 3;
    CAir* fighter = AddAir(kAirNationNavy, 0, 0);
    CAir* bomber = AddAir(kAirNationNavy, 0, 1);
    struct Case {
        int fighters, bombers, fuel, iron;
        // Aircraft stand on the left and cargo on the right. Two aircraft types share one line
        // while there is no cargo, but take two lines beside it; two kinds of cargo take two lines
        // even without aircraft.
        bool twoLines;
        const char* load;
    } cases[] = {
        {0, 0, 0, 0, false, ""},
        {5, 0, 0, 0, false, "戦×  5機          "},
        {5, 7, 0, 0, false, "戦×  5機  爆×  7機 "},
        {5, 0, 30, 0, false, "戦×  5機  燃料×30"},
        {5, 7, 30, 0, true, "戦×  5機  燃料×30\n爆×  7機  "},
        {0, 0, 30, 0, false, "燃料×30 "},
        {0, 0, 30, 40, true, "燃料×30\n鉄×40"},
        {5, 0, 30, 40, true, "戦×  5機  燃料×30\n         鉄×40"}, // eight blanks stand in for the missing aircraft
    };
    for (const Case& c : cases) {
        auto ship = MakeShip(both);
        // Amounts of 0 are skipped, so such a type takes no slot in the list at all.
        if (c.fighters) ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(fighter), 0, c.fighters);
        if (c.bombers) ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(bomber), 0, c.bombers);
        if (c.fuel) ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialFuel), 0, c.fuel);
        if (c.iron) ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialIron), 0, c.iron);
        EXPECT_EQ(ship->IsLoadTwoLines(), c.twoLines) << c.load;
        CString text;
        ship->FormatLoad(text);
        EXPECT_EQ(text, c.load);
    }
}

// --- refit, scrapping and hand-over

TEST_F(ShipTest, RefittingABattleshipIntoACarrierKeepsNoUpperSteps) {
    CBase base;
    auto ship = MakeShip(battleship);
    // The iron from the removed steps goes to the base at the ship's location.
    ship->m_pLocation = &base;
    // Fewer than the class's 20, so the iron shows that only steps still standing are turned into
    // it: 17 × 100 = 1700.
    ship->m_nUpperSteps = 17;
    ship->m_nLowerSteps = 18;
    ship->Refit(carrier);
    EXPECT_EQ(ship->m_pClass, carrier);
    EXPECT_EQ(ship->m_nUpperSteps, 0);
    // The hull damage is carried over unrepaired.
    EXPECT_EQ(ship->m_nLowerSteps, 18);
    EXPECT_EQ(ship->m_nFuel, 0);
    EXPECT_EQ(ship->m_nWeaponUses[0], 5); // the weapon uses wait for the yard
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 1700);
    // The load lists already follow the new class, three aircraft types and no cargo.
    ASSERT_TRUE(ship->m_pAirList);
    EXPECT_EQ(ship->m_pAirList->m_nCapacity, 3);
    EXPECT_FALSE(ship->m_pCargo);
}

TEST_F(ShipTest, RefitKeepsWhatTheChangeOfPurposeLeaves) {
    struct Case {
        // The share kept depends on the direction: a light cruiser made into an aircraft transport
        // keeps none of its upper works, the way back keeps 15 of 20.
        int from, to, keptOfTwenty, ironMoved;
    } cases[] = {
        // Each of the twenty steps not kept goes into iron at 100 a step: 15 removed give 1500.
        {kTypeCarrier, kTypeSeaplaneTender, 5, 1500},
        {kTypeCarrier, kTypeEscortCarrier, 15, 500},
        {kTypeCarrier, kTypeBattleship, 0, 2000},
        {kTypeBattleship, kTypeAviationBattleship, 10, 1000},
        {kTypeHeavyCruiser, kTypeLightCruiser, 15, 500},
        {kTypeAviationBattleship, kTypeCarrier, 0, 2000},
        {kTypeAviationBattleship, kTypeBattleship, 10, 1000},
        {kTypeLightCruiser, kShipTypeAircraftTransport, 0, 2000},
        {kShipTypeAircraftTransport, kShipTypeLargeTransport, 0, 2000},
        {kShipTypeAircraftTransport, kTypeLightCruiser, 15, 500},
        {kTypeSeaplaneTender, kTypeCarrier, 5, 1500},
        {kTypeSeaplaneTender, kTypeLightCruiser, 15, 500},
        {kShipTypeTransport, kTypeLightCruiser, 5, 1500},
        {kTypeDestroyer, kTypeCarrier, 15, 500},
    };
    for (const Case& c : cases) {
        // A new base for each row, so that its iron stock starts from nothing.
        CBase base;
        CClass* from = AddClass(c.from, 0, 20);
        CClass* to = AddClass(c.to, 0, 20);
        auto ship = MakeShip(from);
        ship->m_pLocation = &base;
        ship->Refit(to);
        EXPECT_EQ(ship->m_nUpperSteps, c.keptOfTwenty) << c.from << " → " << c.to;
        EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), c.ironMoved) << c.from << " → " << c.to;
    }
}

TEST_F(ShipTest, MerchantHullsGiveFiveTimesTheIron) {
    CBase base;
    auto ship = MakeShip(transport);
    ship->m_pLocation = &base;
    ship->m_nUpperSteps = 4;
    // Pays out the iron but leaves the ship's step fields as they are, which is why the refit
    // below still finds four upper steps.
    ship->ScrapAllSteps();
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 52000); // 4 upper + 100 lower steps at 500
    CClass* auxiliaryCarrier = AddClass(kShipTypeAuxiliaryCarrier, 2, 4);
    ship->Refit(auxiliaryCarrier); // 75 % rebuilt: one of four kept, three into iron at 500
    EXPECT_EQ(ship->m_nUpperSteps, 1);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 53500); // 52000 + 1500
}

TEST_F(ShipTest, UnloadingHandsFuelAmmunitionAircraftAndCargoToTheBase) {
    CBase base;
    CClass* both = AddClass(kShipTypeAircraftTransport, 0, 10);
    both->m_nMaxAircraftTypes = 2;
    both->m_nMaxCargoKinds = 2;
    both->m_nMaxFuel = 500;
    SetSlot(*both, 0, kHighAngle127, 4, 3); // 3 × 4 × 5 = 60 tenths
    auto ship = MakeShip(both);
    ship->m_pLocation = &base;
    CAir* fighter = AddAir(kAirNationNavy, 0, 0);
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(fighter), CAirList::kNotMoved, 6);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, 40);
    // The base receives everything as moved. The ammunition is converted from tenths into whole
    // stock units, 60 / 10 = 6.
    ship->UnloadToBase();
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kMoved), 500);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kMoved), 6);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 40);
    EXPECT_EQ(base.m_AirList.GetCount(base.m_AirList.FindSlot(fighter), CAirList::kMoved), 6);
    // The ship must be empty afterwards; anything left aboard would exist twice.
    EXPECT_EQ(ship->m_nFuel, 0);
    EXPECT_EQ(ship->GetAmmunitionLoad(), 0);
    EXPECT_EQ(ship->m_pAirList->GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(ship->m_pCargo->GetTotalWeight(), 0);
}

// --- snapshots

TEST_F(ShipTest, RevertingAfterThreePushesGoesBackOneStepOrToTheStart) {
    for (bool oldest : {true, false}) {
        auto ship = MakeShip(carrier);
        CAir* fighter = AddAir(kAirNationNavy, 0, 0);
        for (int fuel : {700, 600, 500}) {
            // The push comes before the change, so the three snapshots hold fuel 800, 700 and 600
            // with 0, 1 and 2 aircraft, while the ship itself ends at 500 with 3.
            ship->PushSnapshot();
            ship->m_nFuel = fuel;
            ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(fighter), CAirList::kNotMoved, 1);
        }
        if (oldest) {
            // Goes straight back to the first snapshot and uses up the whole chain.
            ship->RevertToOldestSnapshot();
            EXPECT_EQ(ship->m_nFuel, 800);
            EXPECT_EQ(ship->m_pAirList->GetTotal(CAirList::kBoth), 0);
            EXPECT_EQ(ship->GetNewestSnapshot(), nullptr);
        } else {
            // Takes back one step and removes the snapshot it used. The chain that is left is 700,
            // then 800, then nothing.
            ship->RevertToNewestSnapshot();
            EXPECT_EQ(ship->m_nFuel, 600);
            EXPECT_EQ(ship->m_pAirList->GetTotal(CAirList::kBoth), 2);
            ASSERT_NE(ship->GetNewestSnapshot(), nullptr);
            EXPECT_EQ(ship->GetNewestSnapshot()->m_nFuel, 700);
            ASSERT_NE(ship->GetNewestSnapshot()->GetNewestSnapshot(), nullptr);
            EXPECT_EQ(ship->GetNewestSnapshot()->GetNewestSnapshot()->GetNewestSnapshot(), nullptr);
        }
    }
}

TEST_F(ShipTest, RestoringKeepsTheSnapshotAndSnapshotsCopyTheListsDeeply) {
    auto ship = MakeShip(carrier);
    ship->PushSnapshot();
    ASSERT_NE(ship->GetNewestSnapshot()->m_pAirList.get(), nullptr);
    // Two separate lists: if the snapshot shared the ship's list, deleting that list below would
    // take the saved one with it.
    EXPECT_NE(ship->GetNewestSnapshot()->m_pAirList.get(), ship->m_pAirList.get());
    ship->m_nFuel = 1;
    ship->DeleteAirList();
    // Restoring copies the state back and keeps the snapshot, whereas reverting removes it.
    ship->RestoreNewestSnapshot();
    EXPECT_EQ(ship->m_nFuel, 800);
    ASSERT_TRUE(ship->m_pAirList);
    EXPECT_EQ(ship->m_pAirList->m_nCapacity, 3);
    EXPECT_NE(ship->GetNewestSnapshot(), nullptr);
    ship->DropSnapshots();
    EXPECT_EQ(ship->GetNewestSnapshot(), nullptr);
    // Without a snapshot both calls must leave the ship as it is.
    ship->RevertToNewestSnapshot(); // nothing to revert to
    ship->RevertToOldestSnapshot();
    EXPECT_EQ(ship->m_nFuel, 800);
}

TEST_F(ShipTest, ComparisonsWithTheSnapshotSettleAPortVisit) {
    CClass* both = AddClass(kShipTypeAircraftTransport, 0, 10);
    both->m_nMaxAircraftTypes = 2;
    both->m_nMaxCargoKinds = 3;
    both->m_nMaxFuel = 500;
    SetSlot(*both, 0, kHighAngle127, 4, 3);
    auto ship = MakeShip(both);
    CAir* fighter = AddAir(kAirNationNavy, 0, 0);
    CCarryList& cargo = *ship->m_pCargo;
    cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, 40);
    cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 10);
    ship->m_nFuel = 200;
    ship->m_nWeaponUses[0] = 1;
    ship->PushSnapshot();
    // Straight after a push the ship equals its snapshot, so each comparison has to be false.
    EXPECT_FALSE(ship->HasStepsChanged() || ship->WasRefuelledOrRearmed() || ship->HasLoadedCargo());

    ship->m_nFuel = 350;
    ship->RefillAmmunition();
    cargo.AddAmount(cargo.FindMaterial(kMaterialIron), CCarryList::kNotMoved, 25);
    cargo.SubtractAmount(cargo.FindMaterial(kMaterialFuel), CCarryList::kNotMoved, 10);
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(fighter), CAirList::kMoved, 4);
    ship->HitUpper(1);
    EXPECT_TRUE(ship->HasStepsChanged());
    EXPECT_TRUE(ship->WasRefuelledOrRearmed());
    EXPECT_FALSE(ship->HasLessFuelThanSnapshot());
    EXPECT_EQ(ship->GetFuelAdded(), 150);
    // The same difference with the sign turned round, 200 - 350; it is not cut off at 0.
    EXPECT_EQ(ship->GetFuelRemoved(), -150);
    EXPECT_EQ(ship->GetAmmunitionAdded(), 4); // 40 tenths more, rounded up
    EXPECT_TRUE(ship->HasLoadedCargo());
    // The cargo gained 25 iron and lost 10 fuel. This counts as loading and not as unloading as
    // well.
    EXPECT_FALSE(ship->HasUnloadedCargo());
    EXPECT_TRUE(ship->HasEmbarkedAircraft());
    EXPECT_FALSE(ship->HasDisembarkedAircraft());

    // Slot by slot: the iron taken on, and the fuel that left as a negative difference.
    CCarryList added;
    ship->GetCargoAdded(added);
    EXPECT_EQ(added.GetMaterial(0), kMaterialIron);
    EXPECT_EQ(added.GetAmount(0, CCarryList::kNotMoved), 25);
    EXPECT_EQ(added.GetMaterial(1), kMaterialFuel);
    EXPECT_EQ(added.GetAmount(1, CCarryList::kNotMoved), -10);
    CAirList airAdded, airRemoved;
    ship->GetAircraftAdded(airAdded);
    EXPECT_EQ(airAdded.GetAir(0), fighter);
    EXPECT_EQ(airAdded.GetCount(0, CAirList::kMoved), 4);
    ship->GetAircraftRemoved(airRemoved);
    // The four embarked aircraft do not show up as -4 here, unlike the fuel that left in the list
    // of added cargo.
    EXPECT_EQ(airRemoved.GetTotal(CAirList::kBoth), 0);

    // Takes the ship back to the port's start and uses up the only snapshot.
    ship->RevertToNewestSnapshot();
    EXPECT_EQ(ship->m_nFuel, 200);
    EXPECT_FALSE(ship->HasLessFuelThanSnapshot()); // no snapshot left: every comparison is false
    EXPECT_EQ(ship->GetFuelAdded(), 0);

    // Unloading: what left the ship, the emptied slot closed up.
    ship->PushSnapshot();
    ship->m_nFuel = 150;
    // Fetched again because reverting may have put another list in place of the one the earlier
    // reference names.
    CCarryList& after = *ship->m_pCargo;
    // Takes all the iron, so its slot becomes empty and the fuel may move to another place. The
    // difference still has to name iron with 40 and nothing else.
    after.SubtractAmount(after.FindMaterial(kMaterialIron), CCarryList::kNotMoved, 40);
    EXPECT_TRUE(ship->HasUnloadedCargo());
    EXPECT_TRUE(ship->HasLessFuelThanSnapshot());
    EXPECT_EQ(ship->GetFuelRemoved(), 50);
    CCarryList removed;
    ship->GetCargoRemoved(removed);
    EXPECT_EQ(removed.GetMaterial(0), kMaterialIron);
    EXPECT_EQ(removed.GetAmount(0, CCarryList::kNotMoved), 40);
    EXPECT_TRUE(removed.IsSlotEmpty(1));
}

// --- texts and references

TEST_F(ShipTest, AmmunitionTakenOnIsCountedInWholeStockUnitsRoundedUp) {
    // One 8cm gun: each use is one tenth of a stock unit.
    constexpr int kGun8 = 22;
    CClass* escort = AddClass(kTypeCoastDefence, 0, 2);
    // One mount with 40 uses makes the difference in uses equal to the difference in tenths, which
    // keeps the rows easy to follow.
    SetSlot(*escort, 0, kGun8, 1, 40);
    auto ship = MakeShip(escort);
    EXPECT_EQ(ship->GetAmmunitionAdded(), 0) << "no snapshot";

    struct Case {
        // A started unit counts as a whole one: 10 to 20 uses is (10 + 9) / 10 = 1 unit, 10 to 21
        // is (11 + 9) / 10 = 2.
        int usesBefore, usesAfter, added;
    };
    const Case cases[] = {
        {10, 10, 0},
        {10, 11, 1},
        {10, 19, 1},
        {10, 20, 1},
        {10, 21, 2},
        {0, 40, 4},
        // Rounds fired: -1 tenth is (-1 + 9) / 10 = 0 units, -20 tenths (-20 + 9) / 10 = -1.
        {11, 10, 0},
        {30, 10, -1},
    };
    for (const Case& c : cases) {
        ship->m_nWeaponUses[0] = c.usesBefore;
        // The snapshot keeps usesBefore; what is set on the ship afterwards is compared with it.
        ship->PushSnapshot();
        ship->m_nWeaponUses[0] = c.usesAfter;
        EXPECT_EQ(ship->GetAmmunitionAdded(), c.added) << c.usesBefore << " -> " << c.usesAfter;
        ship->DropSnapshots();
    }
}

TEST_F(ShipTest, StateAndSideTexts) {
    struct Case {
        // The states 5 to 20 are numbered waiting places, with the number being the state less 5:
        // 20 reads as 15. 21 is past the last one and gives an empty text.
        int state;
        const char* text;
    } cases[] = {{0, "建造前"}, {1, "入渠中"},    {2, "未移動"},      {3, "移動済"},
                 {4, "沈没"},   {5, "ﾊﾟﾅﾏ待機0"}, {20, "ﾊﾟﾅﾏ待機15"}, {21, ""}};
    for (const Case& c : cases) {
        CShip ship;
        ship.m_nState = c.state;
        CString text;
        ship.GetStateText(text);
        EXPECT_EQ(text, c.text) << c.state;
    }
    CShip ship;
    CString text;
    for (auto [side, name] : {std::pair{0, "日本"}, std::pair{1, "連合"}, std::pair{2, "中立"}, std::pair{3, ""}}) {
        ship.m_nAllegiance = side;
        ship.GetSideText(text);
        EXPECT_EQ(text, name) << side;
    }
    ship.m_nDockWork = kDockWorkEmergencyLifted;
    ship.FormatDockWork(text);
    EXPECT_EQ(text, "緊急工事解除");
    // -1 means no work at the dock and is shown as dashes.
    ship.m_nDockWork = -1;
    ship.FormatDockWork(text);
    EXPECT_EQ(text, "----");
    ship.m_nDockWork = kDockWorkRepair;
    // A non-zero emergency value adds its mark after the kind of work.
    ship.m_nEmergencyWork = 2;
    ship.FormatDockWork(text);
    EXPECT_EQ(text, "修理:緊急");
}

// Stands for a force that can be at sea or in port, depending on the pointer the test sets.
class PortedForce : public CBasePoint {
public:
    CBasePoint* GetPortBase() const override { return port; }
    CBasePoint* port = nullptr;
};

TEST_F(ShipTest, ReferencesAreClearedBeforeTheirObjectsGo) {
    CBase base;
    PortedForce fleet;
    CShip repairer;
    CShip ship;
    ship.m_pLocation = &fleet;
    ship.m_pRepairShip = &repairer;
    // The ship asks its location for the port, so the answer changes with fleet.port although the
    // ship itself is not touched.
    EXPECT_EQ(ship.GetPortBase(), nullptr); // at sea
    fleet.port = &base;
    EXPECT_EQ(ship.GetPortBase(), &base);

    // The result is the location held before the call, whether or not it was cleared. The base is
    // not the ship's direct location, so the fleet stays.
    EXPECT_EQ(ship.ClearLocationIf(&base), &fleet);
    EXPECT_EQ(ship.m_pLocation, &fleet);
    // Clears the pointer but still returns the fleet, so the caller learns where the ship was.
    EXPECT_EQ(ship.ClearLocationIf(&fleet), &fleet);
    EXPECT_EQ(ship.m_pLocation, nullptr);
    // Another object than the repair ship must leave the reference alone.
    ship.ClearRepairShipIf(&ship);
    EXPECT_EQ(ship.m_pRepairShip, &repairer);
    ship.ClearRepairShipIf(&repairer);
    EXPECT_EQ(ship.m_pRepairShip, nullptr);
}

TEST_F(ShipTest, ADeletedClassGivesWayToTheFirstOtherClass) {
    auto ship = MakeShip(carrier);
    // With everything at 0, an unforced refresh would change nothing; the fuel checked below can
    // come only from a forced one.
    ship->ClearStrengths();
    // The deleted class is not this ship's, so the ship keeps its own.
    ship->ReplaceDeletedClass(transport, m_classes);
    EXPECT_EQ(ship->m_pClass, carrier);
    // The deleted class is still in the array at this point, so the search for a replacement has
    // to pass over it.
    ship->ReplaceDeletedClass(carrier, m_classes);
    EXPECT_EQ(ship->m_pClass, battleship);
    EXPECT_EQ(ship->m_nFuel, 1000); // refreshed, forced
    ship->ReplaceDeletedClass(battleship, m_classes);
    EXPECT_EQ(ship->m_pClass, carrier); // the first class was the deleted one
}

// --- records

RecordBytes Save(CShip& ship) {
    // Writes the record without the link pass, so the saved indices go out just as they stand in
    // the ship.
    return WriteRecord([&](CArchive& ar) { ship.Serialize(ar); });
}

// Reads the record alone; turning the saved indices into pointers again takes a call of
// SerializeLinks.
void Load(CShip& ship, const RecordBytes& bytes) {
    ReadRecord(bytes, [&](CArchive& ar) { ship.Serialize(ar); });
}

TEST_F(ShipTest, RecordFieldOrder) {
    CShip ship;
    // Each field gets its own number, so two swapped fields show up in the lists below.
    ship.m_nSavedLocationIndex = 11;
    ship.m_nState = 12;
    ship.m_nDockNumber = 13;
    ship.m_nNameId = 14;
    ship.m_nSavedClassIndex = 15;
    ship.m_nUpperSteps = 16;
    ship.m_nLowerSteps = 17;
    ship.m_nFuel = 18;
    for (int i = 0; i < 4; ++i)
        ship.m_nWeaponUses[i] = 19 + i;
    ship.m_strOwnName = "ab";
    ship.m_nRefitPermissionTurn = 23;
    ship.m_nAllegiance = 24;
    ship.m_nDockWork = 25;
    ship.m_nEmergencyWork = 26;
    ship.m_bWorkStopped = 27;
    ship.m_nSavedRepairShipIndex = 28;
    const RecordBytes bytes = Save(ship);
    ReadRecord(bytes, [&](CArchive& ar) {
        std::vector<int> head;
        for (int i = 0; i < 13; ++i)
            head.push_back(ReadInt(ar));
        // The record begins with its version, 2, followed by the location, state, dock, name,
        // class, steps, fuel and the four weapon uses.
        EXPECT_EQ(head, (std::vector<int>{2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
        CString name;
        ar >> name;
        EXPECT_EQ(name, "ab");
        std::vector<int> tail;
        for (int i = 0; i < 8; ++i)
            tail.push_back(ReadInt(ar));
        // The two zeros after the allegiance stand where the aircraft and cargo lists would be, as
        // this ship has neither.
        EXPECT_EQ(tail, (std::vector<int>{23, 24, 0, 0, 25, 26, 27, 28}));
        EXPECT_THROW(ReadInt(ar), CArchiveException); // nothing after the repair ship
    });
}

TEST_F(ShipTest, RecordRoundTripsWithItsLists) {
    CAir* fighter = AddAir(kAirNationNavy, 0, 0);
    auto ship = MakeShip(carrier);
    ship->m_nState = kShipStateMoved;
    ship->m_nNameId = -1;
    ship->m_strOwnName = "信濃";
    ship->m_nRefitPermissionTurn = 123;
    ship->m_nDockWork = kDockWorkRefit;
    ship->m_nEmergencyWork = 4;
    ship->m_bWorkStopped = 1;
    ship->m_nUpperSteps = 9;
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(fighter), CAirList::kMoved, 12);
    // The carrier class has no cargo, so this list is made by hand to have both kinds in the
    // record.
    ship->CreateCargoList(2);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 33);
    // The link pass fills the saved indices before the record is written.
    ShipLinkTargets targets;
    // Only the targets this ship refers to are filled in; it has no location and no repair ship.
    targets.classes = &m_classes;
    targets.airTypes = &m_airTypes;
    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // When writing, the links come first, because Serialize writes the indices they compute.
        // When reading, the order is reversed: the indices have to be loaded before they can be
        // resolved.
        ship->SerializeLinks(ar, targets);
        ship->Serialize(ar);
    });

    CShip loaded;
    // A one-slot list and a false repair index are put in first, to show that loading replaces
    // both.
    loaded.CreateAirList(1);
    loaded.m_nSavedRepairShipIndex = 77;
    ReadRecord(bytes, [&](CArchive& ar) {
        loaded.Serialize(ar);
        loaded.SerializeLinks(ar, targets);
    });
    EXPECT_EQ(loaded.m_pClass, carrier);
    EXPECT_EQ(loaded.m_nState, kShipStateMoved);
    EXPECT_EQ(loaded.m_strOwnName, "信濃");
    EXPECT_EQ(loaded.m_nRefitPermissionTurn, 123);
    EXPECT_EQ(loaded.m_nDockWork, kDockWorkRefit);
    EXPECT_EQ(loaded.m_nEmergencyWork, 4);
    EXPECT_EQ(loaded.m_bWorkStopped, 1);
    EXPECT_EQ(loaded.m_nUpperSteps, 9);
    EXPECT_EQ(loaded.m_nFuel, 800);
    EXPECT_EQ(loaded.m_nSavedRepairShipIndex, -1);
    ASSERT_TRUE(loaded.m_pAirList);
    EXPECT_EQ(loaded.m_pAirList->m_nCapacity, 3);
    EXPECT_EQ(loaded.m_pAirList->GetCount(loaded.m_pAirList->FindSlot(fighter), CAirList::kMoved), 12);
    ASSERT_TRUE(loaded.m_pCargo);
    EXPECT_EQ(loaded.m_pCargo->m_nSlotCount, 2);
    EXPECT_EQ(loaded.GetAmmunitionLoad(), 0); // the carrier has no guns
    EXPECT_EQ(loaded.m_pCargo->GetAmount(0, CCarryList::kNotMoved), 33);
    // Comparing the bytes also covers the fields not checked one by one above.
    EXPECT_EQ(Save(loaded), Save(*ship));
}

TEST_F(ShipTest, VersionOneRecordLoadsWithoutARepairShip) {
    const RecordBytes bytes = WithSentinel(WriteRecord([](CArchive& ar) {
        // Version 1, then location 5, state 2, dock -1, name 42, class 0, steps 7 and 8, fuel 9
        // and the weapon uses 1 to 4.
        for (int value : {1, 5, 2, -1, 42, 0, 7, 8, 9, 1, 2, 3, 4})
            ar << std::int32_t{value};
        ar << CString("");
        // Ends with the stopped flag. Version 2 has one more integer here, the repair ship's
        // index.
        for (int value : {0, 1, 0, 0, 5, -1, 0})
            ar << std::int32_t{value};
    }));
    CShip ship;
    ship.m_nSavedRepairShipIndex = 3;
    ReadRecord(bytes, [&](CArchive& ar) {
        ship.Serialize(ar);
        // The sentinel has to be still unread; taking it for a repair ship index would shift
        // whatever follows the record.
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    // The 3 set beforehand must not survive: for a version 1 record the index is -1, not left
    // over.
    EXPECT_EQ(ship.m_nSavedRepairShipIndex, -1);
    EXPECT_EQ(ship.m_nSavedLocationIndex, 5);
    EXPECT_EQ(ship.m_nNameId, 42);
    EXPECT_EQ(ship.m_nWeaponUses[3], 4);
    EXPECT_EQ(ship.m_nAllegiance, 1);
    EXPECT_EQ(ship.m_nDockWork, 5);
    EXPECT_FALSE(ship.m_pAirList);
}

TEST_F(ShipTest, TruncatedRecordThrowsAndLeavesTheShipAlone) {
    auto source = MakeShip(carrier);
    source->m_strOwnName = "赤城";
    const RecordBytes bytes = Save(*source);
    auto target = MakeShip(transport);
    target->m_nNameId = 5;
    // The ship's whole state as bytes, its cargo list included, so that a change to any recorded
    // field would show.
    const RecordBytes before = Save(*target);
    // The cuts fall inside the first integer, further on, in the middle and one byte before the
    // end. Even the last one must change nothing, so Serialize may not store values until the
    // whole record has been read.
    for (size_t cut : {size_t{3}, size_t{40}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        const RecordBytes shortRecord(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Load(*target, shortRecord), CArchiveException);
        EXPECT_EQ(Save(*target), before);
    }
}

// The document as the link pass sees it: map objects by point index and the arrays of the game.
class FakeWorld : public CDocument, public IPointIndex, public IShipLinkSource {
public:
    // A null pointer and an unknown object both give -1, the value that stands for no reference.
    int GetPointIndex(const CBasePoint* point) const override {
        for (size_t i = 0; i < points.size(); ++i)
            if (point && points[i] == point) return static_cast<int>(i);
        return -1;
    }
    // The inverse of GetPointIndex; an index outside the list gives null instead of failing.
    CBasePoint* GetPointByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(points.size()) ? points[static_cast<size_t>(index)] : nullptr;
    }
    ShipLinkTargets GetShipLinkTargets() const override { return targets; }

    // The position in this list is the point index. The objects belong to the test.
    std::vector<CBasePoint*> points;
    ShipLinkTargets targets;
};

TEST_F(ShipTest, LinkPassTurnsReferencesIntoIndicesAndBack) {
    CBase base0, base1;
    CObArrayOwner ships;
    CShip repairer, ship;
    ships.Add(&repairer);
    ships.Add(&ship);
    FakeWorld world;
    world.points = {&base0, &base1};
    // In order: the point index, the classes, the ships, the aircraft types and the corps types.
    world.targets = {&world, &m_classes, &ships, &m_airTypes, &m_corpsTypes};

    ship.m_pLocation = &base1;
    ship.m_pClass = transport;
    ship.m_pRepairShip = &repairer;
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        ar.m_pDocument = &world;
        // Without targets as an argument, the link pass gets them from the archive's document, so
        // that has to be set first.
        ship.SerializeLinks(ar);
        ship.Serialize(ar);
    });
    EXPECT_EQ(ship.m_nSavedLocationIndex, 1);
    // The transport is the third class the fixture adds, hence 2.
    EXPECT_EQ(ship.m_nSavedClassIndex, 2);
    EXPECT_EQ(ship.m_nSavedRepairShipIndex, 0);

    CShip loaded;
    ReadRecord(bytes, [&](CArchive& ar) {
        ar.m_pDocument = &world;
        loaded.Serialize(ar);
        loaded.SerializeLinks(ar);
    });
    EXPECT_EQ(loaded.m_pLocation, &base1);
    EXPECT_EQ(loaded.m_pClass, transport);
    EXPECT_EQ(loaded.m_pRepairShip, &repairer);

    // References to nothing, or out of the arrays, come back as none.
    struct Case {
        int location, classIndex, repairShip;
    } cases[] = {{-1, -1, -1}, {2, 3, 2}, {-5, 99, 9}};
    // After the row of -1, the values are one past the end of two points, three classes and two
    // ships, and then far outside. The ship still holds valid pointers from the load above, so the
    // pass has to overwrite them with null.
    for (const Case& c : cases) {
        loaded.m_nSavedLocationIndex = c.location;
        loaded.m_nSavedClassIndex = c.classIndex;
        loaded.m_nSavedRepairShipIndex = c.repairShip;
        // An empty record is enough: when loading, the link pass only translates indices and reads
        // no bytes.
        ReadRecord({}, [&](CArchive& ar) { loaded.SerializeLinks(ar, world.targets); });
        EXPECT_EQ(loaded.m_pLocation, nullptr) << c.location;
        EXPECT_EQ(loaded.m_pClass, nullptr) << c.classIndex;
        EXPECT_EQ(loaded.m_pRepairShip, nullptr) << c.repairShip;
    }
    ships.RemoveAll(); // the array does not own the ships of this test
}

// --- the predecessor's records

std::array<BYTE, CShip::kOldRecordSize> OldRecord(int location, int state, int airType, int cargo) {
    // Starts out as zeros, so bytes not set below are 0. Numbers of two bytes have the low byte
    // first.
    std::array<BYTE, CShip::kOldRecordSize> r{};
    // A location of -2 becomes the bytes FE and FF, which is how the negative row of the test
    // reaches the record.
    r[0] = static_cast<BYTE>(location & 0xFF);
    r[1] = static_cast<BYTE>((location >> 8) & 0xFF);
    r[2] = static_cast<BYTE>(state);
    r[4] = 0x34; // name id 0x1234
    r[5] = 0x12;
    r[6] = 1;     // class index
    r[8] = 18;    // lower steps
    // 0x012C is 300, a value that does not fit in one byte, so reading only the low byte would
    // give 44.
    r[10] = 0x2C; // upper steps 300
    r[11] = 0x01;
    r[12] = 0x10; // fuel 0x2710
    r[13] = 0x27;
    for (int i = 0; i < 4; ++i)
        r[14 + static_cast<size_t>(i)] = static_cast<BYTE>(i + 1);
    r[18] = static_cast<BYTE>(airType);
    // Seven aircraft that have not moved and two that have.
    r[19] = 7;
    r[20] = 2;
    r[22] = static_cast<BYTE>(cargo);
    r[24] = 0xE8; // 1000
    r[25] = 0x03;
    return r;
}

TEST_F(ShipTest, PredecessorRecordsTakeTheirLocationStateAndLoad) {
    CBase base5, base184;
    CBasePoint country2, fleet7, subForce3;
    CObArray bases, countries, fleets, subForces;
    // The sizes fix the valid codes: bases 0 to 184, countries 185 to 188, fleets 200 to 259 and
    // sub-forces 260 to 299.
    bases.SetSize(185);
    bases.SetAt(5, &base5);
    bases.SetAt(184, &base184);
    countries.SetSize(4);
    countries.SetAt(2, &country2);
    fleets.SetSize(60);
    fleets.SetAt(7, &fleet7);
    subForces.SetSize(40);
    subForces.SetAt(3, &subForce3);
    CAir* floatplane = AddAir(kAirNationNavy, 3, 1);
    auto* guard = new CCorps;
    guard->m_nKind = 1;
    m_corpsTypes.Add(guard);
    const ShipImportSources sources{&bases, &countries, &fleets, &subForces, &m_classes, &m_airTypes, &m_corpsTypes};

    struct Case {
        int location;
        CBasePoint* where;
        // The index within the group for countries, fleets and sub-forces: 187 - 185 = 2, 207 -
        // 200 = 7, 263 - 260 = 3. For a base it stays 0. Code 208 is a valid fleet number with an
        // empty place, so its index 8 is kept without a pointer.
        int savedIndex;
    } locations[] = {
        {5, &base5, 0},       {184, &base184, 0}, {187, &country2, 2}, {207, &fleet7, 7},
        {263, &subForce3, 3}, {189, nullptr, 0},  {199, nullptr, 0},   {300, nullptr, 0},
        {-2, nullptr, 0},     {208, nullptr, 8}, // a fleet code with no fleet there
    };
    for (const Case& c : locations) {
        CShip ship;
        const auto record = OldRecord(c.location, 10, 255, 255);
        ship.ImportOldRecord(record, sources);
        EXPECT_EQ(ship.m_pLocation, c.where) << c.location;
        EXPECT_EQ(ship.m_nSavedLocationIndex, c.savedIndex) << c.location;
    }

    struct StateCase {
        // Codes below 10 mean in dock and are the dock's number at the same time, 10 is not moved,
        // and those from 11 on are moved.
        int code, state, dock;
    } states[] = {{0, kShipStateInDock, 0},
                  {9, kShipStateInDock, 9},
                  {10, kShipStateNotMoved, 0},
                  {11, kShipStateMoved, 0},
                  {200, kShipStateMoved, 0}};
    for (const StateCase& c : states) {
        CShip ship;
        ship.ImportOldRecord(OldRecord(5, c.code, 255, 255), sources);
        EXPECT_EQ(ship.m_nState, c.state) << c.code;
        EXPECT_EQ(ship.m_nDockNumber, c.dock) << c.code;
    }

    CShip ship;
    // Lists of other sizes are aboard first; the import has to replace them with lists of one
    // slot.
    ship.CreateAirList(9);
    ship.CreateCargoList(8);
    // Aircraft type 0 is the floatplane, the first type added, and cargo code 5 is fuel.
    ship.ImportOldRecord(OldRecord(5, 10, 0, 5), sources);
    EXPECT_EQ(ship.m_nNameId, 0x1234);
    // The class index 1 in the record is the carrier, the fixture's second class.
    EXPECT_EQ(ship.m_pClass, carrier);
    EXPECT_EQ(ship.m_nLowerSteps, 18);
    EXPECT_EQ(ship.m_nUpperSteps, 300);
    EXPECT_EQ(ship.m_nFuel, 10000);
    EXPECT_EQ(std::vector<int>(ship.m_nWeaponUses, ship.m_nWeaponUses + 4), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(ship.m_pAirList);
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 1);
    EXPECT_EQ(ship.m_pAirList->GetAir(0), floatplane);
    EXPECT_EQ(ship.m_pAirList->GetCount(0, CAirList::kNotMoved), 7);
    EXPECT_EQ(ship.m_pAirList->GetCount(0, CAirList::kMoved), 2);
    ASSERT_TRUE(ship.m_pCargo);
    EXPECT_EQ(ship.m_pCargo->m_nSlotCount, 1);
    EXPECT_EQ(ship.m_pCargo->GetMaterial(0), kMaterialFuel);
    EXPECT_EQ(ship.m_pCargo->GetAmount(0, CCarryList::kNotMoved), 1000);
    EXPECT_EQ(ship.m_pCargo->GetAmount(0, CCarryList::kMoved), 0);

    ship.ImportOldRecord(OldRecord(5, 10, 254, 8), sources); // air group kept apart; guard units aboard
    EXPECT_FALSE(ship.m_pAirList);
    ASSERT_TRUE(ship.m_pCargo);
    EXPECT_EQ(ship.m_pCargo->GetCorps(0), guard);
    EXPECT_EQ(ship.m_pCargo->GetAmount(0, CCarryList::kNotMoved), 1000);
    // 255 for the aircraft and 11 for the cargo mean nothing aboard, and the cargo list of the
    // import before has to go as well.
    ship.ImportOldRecord(OldRecord(5, 10, 255, 11), sources);
    EXPECT_FALSE(ship.m_pAirList);
    EXPECT_FALSE(ship.m_pCargo);
}

TEST_F(ShipTest, PredecessorAirGroupFillsAFiveSlotList) {
    CAir* a = AddAir(kAirNationNavy, 0, 0);
    CAir* b = AddAir(kAirNationNavy, 0, 1);
    std::array<BYTE, CShip::kOldAirGroupSize> record{};
    // Types, unmoved counts and moved counts are three blocks of four bytes, starting at 2, 6 and
    // 10. Type 1 is b and type 0 is a, in the order they were added.
    const BYTE types[4] = {1, 255, 0, 200};
    for (size_t i = 0; i < 4; ++i) {
        record[2 + i] = types[i];
        record[6 + i] = static_cast<BYTE>(10 + i);
        record[10 + i] = static_cast<BYTE>(20 + i);
    }
    CShip ship;
    ship.ImportOldAirGroup(record, m_airTypes);
    ASSERT_TRUE(ship.m_pAirList);
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 5);
    EXPECT_EQ(ship.m_pAirList->GetAir(0), b);
    EXPECT_EQ(ship.m_pAirList->GetCount(0, CAirList::kNotMoved), 10);
    EXPECT_EQ(ship.m_pAirList->GetCount(0, CAirList::kMoved), 20);
    // The empty second entry takes no slot: a was third in the record, with the counts 12 and 22,
    // and moves up to slot 1.
    EXPECT_EQ(ship.m_pAirList->GetAir(1), a);
    EXPECT_EQ(ship.m_pAirList->GetCount(1, CAirList::kNotMoved), 12);
    EXPECT_EQ(ship.m_pAirList->GetAir(2), nullptr); // 255 none, 200 no such type
}

} // namespace
