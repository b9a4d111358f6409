// The computer's bombing from an Allied base: bombers and escorts chosen against a fleet, a base
// and the home islands' factories, with the reach, the loadout rows and the four-type group.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberKeyTypes.h"
#include "air/BomberList.h"
#include "air/StrategicTargetTable.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"

namespace {

// What a type of the bombing tests is: its 爆撃１ row, and its 爆撃２ row when range3 is not 0.
struct BombingTypeSpec {
    // The defaults make a light day bomber with small bombs and a reach of 1000 km, so a test
    // names just the fields it depends on. The tests fill this with designated initialisers, which
    // must follow the order of declaration; moving a field here breaks calls that name it out of
    // order.
    const char* name = "X";
    int kind = kAirKindLightBomber;
    int role = kAirRoleBomber;
    int range2 = 1000;
    // Load of the first bombing row alone; NewType gives the second row kBombLarge whatever stands
    // here.
    int bomb2 = kBombSmall;
    int range3 = 0;
    int nationality = kAirNationUsa;
    int night = 0;
    int cannon = 0;
};

// Records what the organiser asks and answers with the table it was given.
class RecordingTargetChooser : public IStrategicTargetChooser {
public:
    // Makes no choice of its own: it notes the arguments for the test to check and overwrites the
    // organiser's table with the prepared answer. What follows in the organiser therefore depends
    // on the answer alone, not on the bases in the world.
    void ChooseStrategicBombingTarget(CBase& source, StrategicTargetTable& table, const CBomberList& bombers,
                                      bool noRangeLimit) override {
        ++calls;
        askedFrom = &source;
        bombersOffered = bombers.GetTotal();
        askedNoRangeLimit = noRangeLimit;
        // Replaces the whole table, so anything the organiser had put in it before the call is
        // gone.
        table = answer;
    }
    StrategicTargetTable answer;
    // Stays 0 when the organiser gives up before it asks, which is how the tests tell an early
    // refusal from a raid that fails after the target was chosen.
    int calls = 0;
    CBase* askedFrom = nullptr;
    // Starts at -1 so that "never asked" differs from "asked with an empty list".
    int bombersOffered = -1;
    bool askedNoRangeLimit = false;
};

// An Allied airfield of 100 at the origin and the Japanese targets around it.
class AirOrganizeBaseBombingTest : public ::testing::Test {
protected:
    // Leaves the source ready for any bomber kind, since 100 is the field the heavy bombers need.
    // The fixed seed makes whatever is drawn at random during organising the same on each run.
    AirOrganizeBaseBombingTest() {
        source = NewBase({0, 0});
        source->SetOwner(kSideAllied);
        source->m_nAirfield = 100;
        SeedRandom(5);
    }
    // Builds a type with one or two bombing rows and keeps it for the length of the test. Each
    // type sits behind its own unique_ptr, so the returned pointer stays good when the vector
    // grows.
    CAir* NewType(const BombingTypeSpec& spec) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_strShortName = spec.name;
        type->m_nKind = spec.kind;
        type->m_nRole = spec.role;
        type->m_nNationality = spec.nationality;
        type->m_bNightFlight = spec.night;
        type->m_nFixedCannonPower = spec.cannon;
        type->m_missions[kMissionBomb1] = {5, spec.bomb2, 1, spec.range2};
        // Without range3 the second row keeps its default contents, and the tests then expect the
        // type to fly on kMissionBomb1.
        if (spec.range3 != 0) type->m_missions[kMissionBomb2] = {5, kBombLarge, 1, spec.range3};
        return type;
    }
    // An escort here is a type whose first bombing row carries kBombNone; the range of that row
    // decides whether it reaches the target with the bombers.
    CAir* Fighter(const char* name, int range, int kind = kAirKindLandFighter) {
        return NewType({.name = name, .kind = kind, .role = kAirRoleFighter, .range2 = range, .bomb2 = kBombNone});
    }
    // Puts aircraft of the type on the base in two groups: ready ones under kNotMoved and spent
    // ones under kMoved. The tests use the second group to show that spent aircraft count neither
    // towards a minimum nor towards a strike. Slots are filled in the order of the calls, which
    // matters where a test sets slot order against priority.
    static int Station(CBase& base, CAir* type, int ready, int moved = 0) {
        const int slot = base.m_AirList.FindOrAddSlot(type);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, ready);
        base.m_AirList.AddCount(slot, CAirList::kMoved, moved);
        return slot;
    }
    // Registers the base with the world and leaves its owner at the default, so it serves as a
    // Japanese target. The fixture's constructor turns just the source to the Allied side.
    CBase* NewBase(CPoint at) {
        heldBases.push_back(std::make_unique<CBase>());
        CBase* base = heldBases.back().get();
        base->SetPosition(at);
        bases.Add(base);
        return base;
    }
    // A spotted Japanese fleet at sea of ships of steps upper steps each.
    CTF* NewFleet(CPoint at, const std::vector<int>& deckArmours, int steps, int carriers = 0) {
        heldFleets.push_back(std::make_unique<CTF>());
        CTF* fleet = heldFleets.back().get();
        fleet->SetPosition(at);
        // Set by hand because no search runs in these tests.
        fleet->m_bDetected = 1;
        fleets.Add(fleet);
        // One destroyer for each armour value, so the length of the list sets the number of ships.
        // Carriers come after them with unarmoured decks and the same steps: {0, 0}, 40 steps and
        // 1 carrier give 3 ships and 120 steps.
        for (const int armour : deckArmours) AddShip(fleet, kShipTypeDestroyer, armour, steps);
        for (int i = 0; i < carriers; ++i) AddShip(fleet, kShipTypeEscortCarrier, 0, steps);
        return fleet;
    }
    // Makes a ship with a class of its own, so that armour can differ from ship to ship within a
    // fleet. The ship is tied to the fleet through m_pLocation and entered in the world's ship
    // array; both are set here, as nothing else in the fixture links the two.
    void AddShip(CTF* fleet, int shipType, int armour, int steps) {
        classes.push_back(std::make_unique<CClass>());
        CClass* c = classes.back().get();
        c->m_nType = shipType;
        c->m_nUpperSteps = steps;
        c->m_nDeckArmour = armour;
        c->m_nHullId = -1;
        heldShips.push_back(std::make_unique<CShip>());
        CShip* ship = heldShips.back().get();
        ship->m_pClass = c;
        ship->m_pLocation = fleet;
        // Equal to the class value, so the ship counts as undamaged and its steps enter the
        // target's sum in full.
        ship->m_nUpperSteps = steps;
        ships.Add(ship);
    }
    // Returns a fresh organiser for the source, so no assignment is carried over from an earlier
    // attempt. Day bombing is the starting mission; a strategic raid that succeeds replaces it
    // with the mission chosen in the table.
    std::unique_ptr<CAirOrganizeBase> Organiser(int targetClass) {
        auto organiser = std::make_unique<CAirOrganizeBase>(source);
        organiser->m_nMission = kAirMissionDayBombing;
        organiser->m_nTargetClass = targetClass;
        return organiser;
    }
    AirPlanningWorld World() const { return {bases, ships, fleets, weather, header}; }
    // Looks the slot up by type, so a test need not know in which order the types were stationed.
    static int AssignedOf(const CAirOrganizeBase& organiser, const CBase& base, const CAir* type) {
        return organiser.GetAssigned(base.m_AirList.FindSlot(type));
    }
    static int LoadoutOf(const CAirOrganizeBase& organiser, const CBase& base, const CAir* type) {
        return organiser.GetLoadout(base.m_AirList.FindSlot(type));
    }
    // Counts slots with aircraft assigned, which is the number held to four by the group limit.
    static int TypesFlying(const CAirOrganizeBase& organiser) {
        int n = 0;
        for (int slot = 0; slot < CAirOrganizeBase::kSlots; ++slot) n += organiser.GetAssigned(slot) > 0 ? 1 : 0;
        return n;
    }

    // The owners are declared before the arrays that hold plain pointers to their objects. Members
    // are destroyed in reverse order, so the arrays go first and never outlive what they point to;
    // the ships likewise go before their classes.
    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CBase>> heldBases;
    std::vector<std::unique_ptr<CTF>> heldFleets;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> heldShips;
    CBaseArray bases;
    CShipArray ships;
    CTFArray fleets;
    CWeather weather;
    CSinarioHeader header;
    CBase* source = nullptr;
    // Left at its defaults: no type is marked as the long-range heavy bomber.
    BomberKeyTypes noKeys;
};

// --- collecting bombers

struct CollectCase {
    int kind;
    // Ready aircraft; the test adds 5 moved ones in every case, and they never appear in the
    // expected number.
    int ready;
    int airfield;
    int pby;        // 0 none, 1 PBY, 2 Sunderland
    int largePby;   // the base keeps 24 PBYs
    int expected;   // aircraft listed
};

// Runs CollectBombers by itself, without a target, so a wrong number here points to the listing
// and not to the choice of aircraft.
class BomberCollectTest : public AirOrganizeBaseBombingTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(BomberCollectTest, TakesWhatMayFlyFromTheAirfield) {
    const CollectCase& c = GetParam();
    CAir* type = NewType({.kind = c.kind});
    type->m_bPby = c.pby == 1;
    type->m_bSunderland = c.pby == 2;
    // The 5 moved aircraft make the last case telling: with 0 ready the type is on the base, yet
    // nothing is listed.
    Station(*source, type, c.ready, 5);
    source->m_nAirfield = c.airfield;
    source->m_bPbyRelay = c.largePby;
    CBomberList list;
    Organiser(CAirOrganize::kTargetClassShipsInPort)->CollectBombers(list);
    EXPECT_EQ(list.GetTotal(), c.expected);
    // An empty list has no entry 0 to read, so the range is checked just where something was
    // listed. The 1000 is the default range2 of the type.
    if (c.expected > 0) {
        EXPECT_EQ(list.GetRange(0), 1000);
    }
}

// The cases sit in pairs on either side of a limit: heavy bombers need an airfield of 100 and are
// gone at 99, light ones need 60 and are gone at 59. Seaplanes are listed even with an airfield of
// 0, while the Sunderland is left out at 100. For the PBY the stock kept back works as a threshold
// and is not subtracted: 13 ready gives 13, not 1.
INSTANTIATE_TEST_SUITE_P(
    Types, BomberCollectTest,
    ::testing::Values(CollectCase{kAirKindHeavyBomber, 20, 100, 0, 0, 20}, CollectCase{kAirKindHeavyBomber, 20, 99, 0, 0, 0},
                      CollectCase{kAirKindLightBomber, 20, 60, 0, 0, 20}, CollectCase{kAirKindLightBomber, 20, 59, 0, 0, 0},
                      CollectCase{kAirKindSeaplane, 20, 0, 0, 0, 20}, CollectCase{kAirKindFlyingBoat, 20, 100, 2, 0, 0},
                      // a PBY base keeps 12 (24 at a large one); more than that and all ready ones are listed
                      CollectCase{kAirKindFlyingBoat, 12, 100, 1, 0, 0}, CollectCase{kAirKindFlyingBoat, 13, 100, 1, 0, 13},
                      CollectCase{kAirKindFlyingBoat, 24, 100, 1, 1, 0}, CollectCase{kAirKindFlyingBoat, 25, 100, 1, 1, 25},
                      CollectCase{kAirKindLightBomber, 0, 100, 0, 0, 0}));

TEST_F(AirOrganizeBaseBombingTest, FewerThanTenInReachMakeNoStrike) {
    // 39 aircraft stand on the base, but 30 have moved, which leaves 9 ready and one short of the
    // ten needed.
    Station(*source, NewType({.name = "A20"}), 9, 30);
    NewFleet({5, 0}, {0}, 10);
    auto organiser = Organiser(CAirOrganize::kTargetClassShipsInPort);
    EXPECT_FALSE(organiser->OrganizeFleetBombing(World(), noKeys));
    // The refusal leaves the organiser without a target and without aircraft, so nothing has to be
    // undone after it.
    EXPECT_EQ(organiser->m_pTarget, nullptr);
    EXPECT_EQ(organiser->m_nAssignedTotal, 0);
}

// --- against a fleet

struct FleetArmourCase {
    int secondDeckArmour;
    int torpedoBombers;
    int otherBombers;
};

class FleetArmourTest : public AirOrganizeBaseBombingTest, public ::testing::WithParamInterface<FleetArmourCase> {};

// The first deck is always 16 and the second varies. At 16 or 40 the A20s stay behind and the 20
// TBFs fly alone, although 30 bombers are wanted. With 15 on the second deck ordinary bombs are
// allowed again: the 20 A20s go first and the TBFs fill the remaining 10.
TEST_P(FleetArmourTest, ArmouredDecksAreStruckWithTorpedoesAlone) {
    const FleetArmourCase& c = GetParam();
    CAir* torpedo = NewType({.name = "TBF", .kind = kAirKindCarrierBomber, .range2 = 900, .bomb2 = kBombTorpedo});
    CAir* bombs = NewType({.name = "A20", .range2 = 1200});
    Station(*source, torpedo, 20);
    Station(*source, bombs, 20);
    // Two ships of 30 steps: 30 bombers wanted. Light bombers go first.
    CTF* fleet = NewFleet({50, 0}, {16, c.secondDeckArmour}, 30);
    auto organiser = Organiser(CAirOrganize::kTargetClassShipsInPort);
    ASSERT_TRUE(organiser->OrganizeFleetBombing(World(), noKeys));
    EXPECT_EQ(organiser->m_pTarget, fleet);
    // 50 map steps east give 800 km, so one step counts as 16 km; both types reach this, at 900
    // and 1200 km.
    EXPECT_EQ(organiser->m_nDistance, 800);
    // 2 ships of 30 steps. The bombers wanted are half of this sum, 30.
    EXPECT_EQ(organiser->m_nTargetSteps, 60);
    EXPECT_EQ(AssignedOf(*organiser, *source, torpedo), c.torpedoBombers);
    EXPECT_EQ(AssignedOf(*organiser, *source, bombs), c.otherBombers);
    EXPECT_EQ(organiser->m_nBombersAssigned, c.torpedoBombers + c.otherBombers);
    // Equal to the bombers, since a fleet without carriers brings no escorts.
    EXPECT_EQ(organiser->m_nAssignedTotal, c.torpedoBombers + c.otherBombers);
}

INSTANTIATE_TEST_SUITE_P(Decks, FleetArmourTest,
                         ::testing::Values(FleetArmourCase{16, 20, 0}, FleetArmourCase{40, 20, 0},
                                           FleetArmourCase{15, 10, 20}));

TEST_F(AirOrganizeBaseBombingTest, CarriersInTheFleetBringOneEscortPerBomber) {
    // The three bombers differ in one point each at 800 km: the SB2C's second row reaches with
    // 900, the TBF's would reach with 1000 but its first row carries a torpedo, and the B26's
    // falls short with 700. That gives one case for each branch of the loadout choice.
    CAir* bombs = NewType({.name = "SB2C", .kind = kAirKindCarrierBomber, .range2 = 1000, .range3 = 900});
    CAir* torpedo = NewType({.name = "TBF", .kind = kAirKindCarrierBomber, .range2 = 1000, .bomb2 = kBombTorpedo,
                             .range3 = 1000});
    CAir* shortRow = NewType({.name = "B26", .range2 = 1000, .range3 = 700});
    CAir* p38 = Fighter("P38", 1000, kAirKindTwinFighter);
    CAir* p40 = Fighter("P40", 700);
    Station(*source, bombs, 10);
    Station(*source, torpedo, 10);
    Station(*source, shortRow, 10);
    Station(*source, p40, 50);
    Station(*source, p38, 12);
    // Steps 3 x 40: 60 bombers wanted, 30 there; one of the ships a carrier.
    NewFleet({50, 0}, {0, 0}, 40, 1);
    auto organiser = Organiser(CAirOrganize::kTargetClassShipsInPort);
    ASSERT_TRUE(organiser->OrganizeFleetBombing(World(), noKeys));
    EXPECT_EQ(organiser->m_nTargetCarriers, 1);
    EXPECT_EQ(organiser->m_nBombersAssigned, 30);
    // 30 escorts wanted; the P40s do not reach 800 km, the P38s give their 12.
    EXPECT_EQ(AssignedOf(*organiser, *source, p38), 12);
    EXPECT_EQ(AssignedOf(*organiser, *source, p40), 0);
    // 30 bombers and 12 escorts. With the P38s the group has its four types, so it is also full.
    EXPECT_EQ(organiser->m_nAssignedTotal, 42);
    // The second bombing row where it reaches and no torpedo is carried.
    EXPECT_EQ(LoadoutOf(*organiser, *source, bombs), kMissionBomb2);
    EXPECT_EQ(LoadoutOf(*organiser, *source, torpedo), kMissionBomb1);
    EXPECT_EQ(LoadoutOf(*organiser, *source, shortRow), kMissionBomb1);
    EXPECT_EQ(LoadoutOf(*organiser, *source, p38), kMissionBomb1);
    // The range the map draws: the shortest row that flies.
    EXPECT_EQ(organiser->m_nRange, 900);
}

TEST_F(AirOrganizeBaseBombingTest, AFleetWithoutCarriersIsStruckWithoutEscort) {
    Station(*source, NewType({.name = "A20"}), 20);
    // Ready and with reach to spare over the 160 km, so its absence can come from nothing but the
    // missing carrier.
    CAir* p38 = Fighter("P38", 2000, kAirKindTwinFighter);
    Station(*source, p38, 20);
    // 40 steps ask for 20 bombers, just what the base has.
    NewFleet({10, 0}, {0}, 40);
    auto organiser = Organiser(CAirOrganize::kTargetClassShipsInPort);
    ASSERT_TRUE(organiser->OrganizeFleetBombing(World(), noKeys));
    EXPECT_EQ(organiser->m_nBombersAssigned, 20);
    EXPECT_EQ(AssignedOf(*organiser, *source, p38), 0);
}

// --- against a base

// A Japanese base at 800 km: with 10 or more aircraft on its airfield of 70 it is strong; else a
// factory of 50 makes it weak.
class TacticalBombingTest : public AirOrganizeBaseBombingTest {
protected:
    // Builds the target that sorts as strong or weak. A strong one gets no factory, so its
    // strength rests on the fighters alone and the caller must pass 10 or more of them.
    CBase* Target(int fighters, bool strong) {
        CBase* target = NewBase({50, 0});
        target->m_nAirfield = 70;
        if (fighters > 0) Station(*target, Fighter("零戦", 500, kAirKindCarrierFighter), fighters);
        if (!strong) {
            target->m_nFactory = 1;
            target->m_nFactoryScale = 50;
        }
        return target;
    }
};

TEST_F(TacticalBombingTest, AWeakBaseTakesAtMost80AndAStrongOneEveryBomberInReach) {
    // At 800 km the A20 and the B17 reach and the B26 does not. The A20s alone exceed the 80 a
    // weak base takes, which shows that light bombers are used up before a heavy one is touched.
    CAir* a20 = NewType({.name = "A20", .range2 = 1200});
    CAir* b17 = NewType({.name = "B17", .kind = kAirKindHeavyBomber, .range2 = 2000});
    CAir* shortB26 = NewType({.name = "B26", .range2 = 700});
    Station(*source, a20, 100);
    Station(*source, b17, 60);
    Station(*source, shortB26, 40);
    {
        CBase* weak = Target(0, false);
        auto organiser = Organiser(CAirOrganize::kTargetClassFree);
        ASSERT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
        EXPECT_EQ(organiser->m_pTarget, weak);
        EXPECT_EQ(organiser->m_nTargetStrength, kBombingTargetWeak);
        EXPECT_EQ(AssignedOf(*organiser, *source, a20), 80);
        EXPECT_EQ(AssignedOf(*organiser, *source, b17), 0);
        EXPECT_EQ(organiser->m_nBombersAssigned, 80);
        // Takes the first target out of the choice by changing its side. Otherwise two Japanese
        // bases would stand at the same place and the second half could not be sure which one was
        // struck.
        weak->SetOwner(kSideAllied);
    }
    Target(10, true);
    auto organiser = Organiser(CAirOrganize::kTargetClassFree);
    ASSERT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
    EXPECT_EQ(organiser->m_nTargetStrength, kBombingTargetStrong);
    EXPECT_EQ(AssignedOf(*organiser, *source, a20), 100);
    EXPECT_EQ(AssignedOf(*organiser, *source, b17), 60);
    EXPECT_EQ(AssignedOf(*organiser, *source, shortB26), 0); // 700 km do not reach 800
    // 100 A20s and 60 B17s: twice the limit of a weak base, so no cap was applied.
    EXPECT_EQ(organiser->m_nBombersAssigned, 160);
}

// Defenders on the target's field and the escorts expected in answer to them.
struct EscortCase {
    int defenders;
    int escorts;
};

class TacticalEscortTest : public TacticalBombingTest, public ::testing::WithParamInterface<EscortCase> {};

// Fixes the bombers at 60 and varies the defenders. 10 and 14 are below a quarter of the bombers
// and bring no escort; 15 meets it and brings 2 x 60 = 120. The lowest case is 10 because the
// target must still count as strong without a factory.
TEST_P(TacticalEscortTest, TwoEscortsPerBomberUnlessTheDefendersAreFew) {
    const EscortCase& c = GetParam();
    CAir* a20 = NewType({.name = "A20", .range2 = 1200});
    CAir* p47 = Fighter("P47", 1000);
    CAir* p51 = Fighter("P51", 1000);
    // The P47s are stationed first, so if the P51s lead, it is by completion turn and not by slot.
    p51->m_nCompletionTurn = 90; // the later type goes first
    p47->m_nCompletionTurn = 60;
    Station(*source, a20, 60);
    Station(*source, p47, 100);
    Station(*source, p51, 100);
    Target(c.defenders, true);
    auto organiser = Organiser(CAirOrganize::kTargetClassFree);
    ASSERT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
    EXPECT_EQ(organiser->m_nBombersAssigned, 60);
    EXPECT_EQ(AssignedOf(*organiser, *source, p51) + AssignedOf(*organiser, *source, p47), c.escorts);
    // The first type is emptied before the second is used: of 120 escorts the P51s give 100 and
    // the P47s 20.
    EXPECT_EQ(AssignedOf(*organiser, *source, p51), std::min(c.escorts, 100));
}

// 60 bombers: a quarter is 15, and 20 defenders are always enough to be escorted against.
INSTANTIATE_TEST_SUITE_P(Defenders, TacticalEscortTest,
                         ::testing::Values(EscortCase{10, 0}, EscortCase{14, 0}, EscortCase{15, 120},
                                           EscortCase{20, 120}));

TEST_F(TacticalBombingTest, CannonFightersJoinWithAllTheirAircraft) {
    // The target lies at 800 km, so a second row of exactly 800 is enough and one of 799 is not.
    // The A20 flies on its second row and the B25 falls back to its first.
    CAir* a20 = NewType({.name = "A20", .range2 = 1200, .range3 = 800});
    CAir* b25 = NewType({.name = "B25", .range2 = 1200, .range3 = 799});
    CAir* p38 = Fighter("P38", 1000, kAirKindTwinFighter);
    p38->m_nFixedCannonPower = 2;
    CAir* p40 = Fighter("P40", 1000);
    p40->m_nFixedCannonPower = 1;
    Station(*source, a20, 20);
    Station(*source, b25, 20);
    Station(*source, p38, 30);
    Station(*source, p40, 100);
    // 80 escorts wanted: 30 P38s then 50 P40s; being cannon fighters, all 100 P40s go.
    Target(20, true);
    auto organiser = Organiser(CAirOrganize::kTargetClassFree);
    ASSERT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
    EXPECT_EQ(AssignedOf(*organiser, *source, p38), 30);
    EXPECT_EQ(AssignedOf(*organiser, *source, p40), 100);
    // 40 bombers, 30 P38s and 100 P40s. The escorts come to 130 against the 80 wanted, so the
    // wanted number does not bind cannon fighters.
    EXPECT_EQ(organiser->m_nAssignedTotal, 170);
    EXPECT_EQ(LoadoutOf(*organiser, *source, a20), kMissionBomb2);
    EXPECT_EQ(LoadoutOf(*organiser, *source, b25), kMissionBomb1);
}

// A strong target would take all 50 bombers, so the type limit is the one thing that stops the
// fifth. The P38s have cannon, which lets a type send all its aircraft but gives it no place in a
// full group.
TEST_F(TacticalBombingTest, AFifthTypeEndsTheAssignment) {
    const char* names[] = {"A20", "B25", "B26", "A26", "Hudson"};
    CAir* bombers[5] = {};
    for (int i = 0; i < 5; ++i) {
        bombers[i] = NewType({.name = names[i], .range2 = 1200});
        Station(*source, bombers[i], 10);
    }
    CAir* p38 = Fighter("P38", 1000, kAirKindTwinFighter);
    p38->m_nFixedCannonPower = 2;
    Station(*source, p38, 30);
    Target(20, true);
    auto organiser = Organiser(CAirOrganize::kTargetClassFree);
    ASSERT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
    // Four types fly; neither the fifth bomber nor the fighters find room.
    EXPECT_EQ(TypesFlying(*organiser), 4);
    // The Hudson was stationed last and is the one left out among bombers alike in kind, range and
    // number.
    EXPECT_EQ(AssignedOf(*organiser, *source, bombers[4]), 0);
    EXPECT_EQ(AssignedOf(*organiser, *source, p38), 0);
    EXPECT_EQ(organiser->m_nAssignedTotal, 40);
    EXPECT_EQ(organiser->m_nBombersAssigned, 40);
}

TEST_F(TacticalBombingTest, TheFourthTypeIsAnEscortAndTheFifthIsRefused) {
    // Three bomber types of 10 leave one place in the group for a fighter.
    for (const char* name : {"A20", "B25", "B26"}) Station(*source, NewType({.name = name, .range2 = 1200}), 10);
    CAir* p51 = Fighter("P51", 1000);
    p51->m_nCompletionTurn = 80;
    CAir* p47 = Fighter("P47", 1000);
    p47->m_nCompletionTurn = 70;
    Station(*source, p47, 30);
    Station(*source, p51, 30);
    Target(20, true); // 60 escorts wanted
    auto organiser = Organiser(CAirOrganize::kTargetClassFree);
    ASSERT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
    EXPECT_EQ(TypesFlying(*organiser), 4);
    // 60 escorts are wanted and each fighter type has 30, so both would be needed. The P51s take
    // the last place by their later completion turn, though the P47s hold the earlier slot, and
    // the strike flies with half its escort.
    EXPECT_EQ(AssignedOf(*organiser, *source, p51), 30);
    EXPECT_EQ(AssignedOf(*organiser, *source, p47), 0);
}

// Tries the same base three times with one condition changed at a time, each time with a new
// organiser: field too small, one aircraft too few, then both put right. The last attempt shows
// that nothing else was in the way.
TEST_F(TacticalBombingTest, NineAircraftDoNotFly) {
    Station(*source, NewType({.name = "A20", .range2 = 1200}), 10);
    CBase* target = Target(0, false);
    // Light bombers are not left at an airfield of 59.
    source->m_nAirfield = 59;
    EXPECT_FALSE(Organiser(CAirOrganize::kTargetClassFree)->OrganizeTacticalBombing(World(), noKeys));
    source->m_nAirfield = 60;
    // One of the ten was shot up at the front of the list: the sum of ten is never reached.
    source->m_AirList.SubtractCount(0, CAirList::kNotMoved, 1);
    EXPECT_FALSE(Organiser(CAirOrganize::kTargetClassFree)->OrganizeTacticalBombing(World(), noKeys));
    source->m_AirList.AddCount(0, CAirList::kNotMoved, 1);
    auto organiser = Organiser(CAirOrganize::kTargetClassFree);
    EXPECT_TRUE(organiser->OrganizeTacticalBombing(World(), noKeys));
    EXPECT_EQ(organiser->m_pTarget, target);
}

// --- strategic bombing

class StrategicBombingTest : public AirOrganizeBaseBombingTest {
protected:
    // Prepares a table with one candidate, the factory at 1800 km, to be raided by night. The
    // distance is written in by hand and differs from the 1920 km the map position would give at
    // 16 km a step, so a test can see that the organiser takes it from the table.
    StrategicBombingTest() {
        factory = NewBase({120, 0});
        StrategicTargetCandidate candidate;
        candidate.base = factory;
        candidate.factoryScale = 100;
        candidate.distance = 1800;
        candidate.bombersInReach = 50;
        chooser.answer.candidates.push_back(candidate);
        chooser.answer.chosenIndex = 0;
        chooser.answer.chosenMission = kAirMissionNightBombing;
    }
    CAir* Heavy(const char* name, int range2, int range3 = 0) {
        return NewType({.name = name, .kind = kAirKindHeavyBomber, .range2 = range2, .range3 = range3});
    }
    // Before a strategic raid m_nDistance holds the distance of the base from Tokyo, which decides
    // the types that are listed. After a raid is organised the same field holds the distance to
    // the target, so it must be set again for a new attempt.
    std::unique_ptr<CAirOrganizeBase> Strategic(int distanceFromTokyo) {
        auto organiser = Organiser(CAirOrganize::kTargetClassFactory);
        organiser->m_nDistance = distanceFromTokyo;
        return organiser;
    }
    CBase* factory = nullptr;
    RecordingTargetChooser chooser;
};

TEST_F(StrategicBombingTest, FortyNineHeavyBombersAreRefused) {
    CAir* b17 = Heavy("B17", 2500);
    // 49 ready and 20 moved: the moved ones do not lift the count to the 50 required.
    Station(*source, b17, 49, 20);
    Station(*source, NewType({.name = "A20", .range2 = 2500}), 30); // light bombers do not count
    auto organiser = Strategic(1500);
    EXPECT_FALSE(organiser->OrganizeStrategicBombing(chooser, noKeys));
    // The minimum is checked before a target is sought.
    EXPECT_EQ(chooser.calls, 0);
    source->m_AirList.AddCount(source->m_AirList.FindSlot(b17), CAirList::kNotMoved, 1);
    organiser = Strategic(1500);
    EXPECT_TRUE(organiser->OrganizeStrategicBombing(chooser, noKeys));
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.askedFrom, source);
    // The 30 A20s reach as far as the B17s but are left out of the list as well as out of the
    // count.
    EXPECT_EQ(chooser.bombersOffered, 50);
    EXPECT_FALSE(chooser.askedNoRangeLimit);
    EXPECT_EQ(organiser->m_pTarget, factory);
    EXPECT_EQ(organiser->m_nDistance, 1800);
    EXPECT_EQ(organiser->m_nMission, kAirMissionNightBombing);
    EXPECT_EQ(AssignedOf(*organiser, *source, b17), 50);
}

TEST_F(StrategicBombingTest, TheLongRangeTypeReaches3000KmFromTokyoOnlyWhenTheGameKnowsIt) {
    CAir* b29 = Heavy("B29重爆", 3500, 2000);
    CAir* b17 = Heavy("B17", 1500);
    CAir* b36 = Heavy("B36", 9000);
    b36->m_bB36 = 1;
    Station(*source, b29, 50);
    Station(*source, b17, 40);
    Station(*source, b36, 5);
    BomberKeyTypes keys;
    keys.longRangeHeavy = b29;
    // 2,500 km from Tokyo: the B17s are too far, the B29s and B36s not.
    auto organiser = Strategic(2500);
    ASSERT_TRUE(organiser->OrganizeStrategicBombing(chooser, keys));
    // 50 B29s and 5 B36s; the 40 B17s are dropped at this distance before the target is known.
    EXPECT_EQ(chooser.bombersOffered, 55);
    // At the target's 1,800 km the B17s do not reach; the B29s reach on their second row.
    EXPECT_EQ(AssignedOf(*organiser, *source, b29), 50);
    EXPECT_EQ(AssignedOf(*organiser, *source, b36), 5);
    EXPECT_EQ(AssignedOf(*organiser, *source, b17), 0);
    EXPECT_EQ(LoadoutOf(*organiser, *source, b29), kMissionBomb2);
    EXPECT_EQ(LoadoutOf(*organiser, *source, b36), kMissionBomb1);
    // Without the key type the B29s are heavy bombers like any other.
    EXPECT_FALSE(Strategic(2500)->OrganizeStrategicBombing(chooser, noKeys));
    // Still 1: without the key type the B29s are dropped along with the B17s, and the 5 B36s left
    // are far below the 50 needed, so the chooser is not asked again.
    EXPECT_EQ(chooser.calls, 1);
    // Beyond 8,000 km not even the B36s go.
    EXPECT_FALSE(Strategic(8001)->OrganizeStrategicBombing(chooser, keys));
}

// Both defender counts are given in each case, so that the one that does not belong to the mission
// can be large and must be ignored.
struct StrategicEscortCase {
    int mission;
    int nightFighters;
    int highFighters;
    int landNight;     // US night land fighters assigned
    int twinNight;     // US night twin-engine fighters assigned
    int landDay;       // US land fighters without the night flag assigned
};

class StrategicEscortTest : public StrategicBombingTest, public ::testing::WithParamInterface<StrategicEscortCase> {};

// The mission picks the defenders that matter: night fighters by night, high-altitude fighters in
// the high raid. With 50 bombers the limit is 25. By night the 30 F6F-Ns and 20 of the P61s make
// up the 50 escorts; in the high raid it is 30 F6F-Ns, 15 P51s and 5 P61s.
TEST_P(StrategicEscortTest, EscortsOnlyAgainstDefendersAtLeastHalfTheBombers) {
    const StrategicEscortCase& c = GetParam();
    Station(*source, Heavy("B17", 2000), 50);
    CAir* twinNight = Fighter("P61", 2000, kAirKindTwinFighter);
    twinNight->m_bNightFlight = 1;
    CAir* landNight = Fighter("F6F-N", 2000);
    landNight->m_bNightFlight = 1;
    CAir* british = Fighter("Beaufighter", 2000);
    british->m_bNightFlight = 1;
    british->m_nNationality = kAirNationBritain;
    CAir* landDay = Fighter("P51", 2000);
    // The twin-engine type gets the earliest fighter slot, so the land fighters can lead by kind
    // alone.
    Station(*source, twinNight, 40);
    Station(*source, british, 40);
    Station(*source, landNight, 30);
    Station(*source, landDay, 15);
    chooser.answer.chosenMission = c.mission;
    chooser.answer.candidates[0].nightFighters = c.nightFighters;
    chooser.answer.candidates[0].highAltitudeFighters = c.highFighters;
    auto organiser = Strategic(1500);
    ASSERT_TRUE(organiser->OrganizeStrategicBombing(chooser, noKeys));
    EXPECT_EQ(organiser->m_nMission, c.mission);
    EXPECT_EQ(AssignedOf(*organiser, *source, landNight), c.landNight);
    EXPECT_EQ(AssignedOf(*organiser, *source, twinNight), c.twinNight);
    EXPECT_EQ(AssignedOf(*organiser, *source, landDay), c.landDay);
    // The Beaufighter has the night flag, the reach and 40 ready aircraft; its nationality keeps
    // it out in every case.
    EXPECT_EQ(AssignedOf(*organiser, *source, british), 0);
}

// 50 bombers: defenders of 25 or more bring 50 escorts, land fighters first, then twin-engine.
INSTANTIATE_TEST_SUITE_P(Defences, StrategicEscortTest,
                         ::testing::Values(StrategicEscortCase{kAirMissionNightBombing, 24, 99, 0, 0, 0},
                                           StrategicEscortCase{kAirMissionNightBombing, 25, 0, 30, 20, 0},
                                           StrategicEscortCase{kAirMissionHighAltitudeBombing, 99, 24, 0, 0, 0},
                                           // by day every US fighter flies, in the order of the slots
                                           StrategicEscortCase{kAirMissionHighAltitudeBombing, 0, 25, 30, 5, 15}));

// Covers two failures after the base has enough bombers: a table without candidates, and a target
// that too few of the listed bombers reach.
TEST_F(StrategicBombingTest, NoCandidateOrTooFewInReachMakeNoRaid) {
    Station(*source, Heavy("B17", 1700), 40);
    Station(*source, Heavy("B24", 2000), 9);
    Station(*source, Heavy("B26", 1500), 30);
    StrategicTargetTable none;
    chooser.answer = none;
    EXPECT_FALSE(Strategic(1500)->OrganizeStrategicBombing(chooser, noKeys));
    EXPECT_EQ(chooser.calls, 1);
    // 79 listed, but only the nine B24s reach the target's 1,800 km.
    chooser.answer.candidates.push_back({factory, 100, 1800, 9, 0, 0, 0, 3});
    chooser.answer.chosenIndex = 0;
    chooser.answer.chosenMission = kAirMissionHighAltitudeBombing;
    auto organiser = Strategic(1500);
    EXPECT_FALSE(organiser->OrganizeStrategicBombing(chooser, noKeys));
    // A failed raid can leave aircraft assigned: the nine B24s stay in the organiser although it
    // returned false. The caller must go by the return value and not by this total. The mission is
    // still the one set before the call.
    EXPECT_EQ(organiser->m_nAssignedTotal, 9);
    EXPECT_EQ(organiser->m_nMission, kAirMissionDayBombing);
    // At 1700 km the 40 B17s reach as well, their range being exactly the distance, and 49
    // aircraft are enough to fly.
    chooser.answer.candidates[0].distance = 1700;
    EXPECT_TRUE(Strategic(1500)->OrganizeStrategicBombing(chooser, noKeys));
}

struct WesternCase {
    // Written into the table as chosenMission; the organiser translates it into a strategic
    // mission code.
    int chosen;
    int mission; // -1: no raid
};

class WesternBombingTest : public StrategicBombingTest, public ::testing::WithParamInterface<WesternCase> {};

// Sets up everything that would change an ordinary raid, namely 200 defenders of both sorts, P51s
// with full reach and 60 B29s, and expects just the B36s to fly. The checks on the chooser stand
// before the early return, since it is asked even when its answer leads to no raid.
TEST_P(WesternBombingTest, TheB36sAloneFlyTheChosenStrategicMission) {
    const WesternCase& c = GetParam();
    CAir* b36 = Heavy("B36", 9000, 9000);
    b36->m_bB36 = 1;
    CAir* b29 = Heavy("B29重爆", 5000);
    CAir* p51 = Fighter("P51", 9000);
    Station(*source, b36, 60);
    Station(*source, b29, 60);
    Station(*source, p51, 60);
    chooser.answer.chosenMission = c.chosen;
    chooser.answer.candidates[0].distance = 0;
    chooser.answer.candidates[0].highAltitudeFighters = 200;
    chooser.answer.candidates[0].nightFighters = 200;
    auto organiser = Organiser(CAirOrganize::kTargetClassFactory);
    const bool flies = organiser->OrganizeWesternStrategicBombing(chooser);
    EXPECT_EQ(chooser.bombersOffered, 60);
    // The ordinary strategic raid passes false here.
    EXPECT_TRUE(chooser.askedNoRangeLimit);
    if (c.mission < 0) {
        EXPECT_FALSE(flies);
        return;
    }
    ASSERT_TRUE(flies);
    EXPECT_EQ(organiser->m_nMission, c.mission);
    EXPECT_EQ(organiser->m_pTarget, factory);
    EXPECT_EQ(AssignedOf(*organiser, *source, b36), 60);
    // The second row would reach too, with 9000 km, but this raid stays on the first.
    EXPECT_EQ(LoadoutOf(*organiser, *source, b36), kMissionBomb1);
    EXPECT_EQ(AssignedOf(*organiser, *source, b29), 0);
    EXPECT_EQ(AssignedOf(*organiser, *source, p51), 0);
}

// 2, 3 and 4 each have a strategic mission; 5 has none and the raid is called off.
INSTANTIATE_TEST_SUITE_P(Kinds, WesternBombingTest,
                         ::testing::Values(WesternCase{2, kAirMissionStrategicHigh}, WesternCase{3, kAirMissionStrategicNight},
                                           WesternCase{4, kAirMissionStrategicDay}, WesternCase{5, -1}));

TEST_F(StrategicBombingTest, TheWesternBasesNeedFiftyB36s) {
    CAir* b36 = Heavy("B36", 9000);
    b36->m_bB36 = 1;
    // Neither the 30 moved B36s nor the 60 ready B29s make up for the one B36 that is lacking, and
    // the chooser is not asked.
    Station(*source, b36, 49, 30);
    Station(*source, Heavy("B29", 9000), 60);
    EXPECT_FALSE(Organiser(CAirOrganize::kTargetClassFactory)->OrganizeWesternStrategicBombing(chooser));
    EXPECT_EQ(chooser.calls, 0);
}

} // namespace
