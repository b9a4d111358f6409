// Landing troops from a fleet without the window: the current ship's refused rows (a material
// other than ammunition, the non-attack kinds, a force without a free slot), the capacity shared
// by every ship's entries, take-all in ship order, the later cargo slots never offered, the OK
// state, and the force taken off the ships (the ship's cargo closes up) or the plan that leaves
// them alone; any number of ships.
#include "land/LandingOrganizeRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/model/TFWorld.h"

namespace {

// One cargo slot as the landing tests see it.
struct LandingCargoSlot {
    // Null for a slot that holds a material. Types are compared by pointer, so the expected value
    // must be the fixture's own type.
    const CCorps* corps;
    int material;
    int notMoved;
    // The comparison lets gtest check whole cargo lists as vectors with EXPECT_EQ.
    bool operator==(const LandingCargoSlot&) const = default;
};

// Lists the filled slots in slot order with their not-moved amounts. Empty slots are left out, so
// an expected list names only what is aboard.
std::vector<LandingCargoSlot> LandingCargoOf(const CCarryList& cargo) {
    std::vector<LandingCargoSlot> out;
    for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot)
        if (!cargo.IsSlotEmpty(slot))
            out.push_back({cargo.GetCorps(slot), cargo.GetMaterial(slot), cargo.GetAmount(slot, CCarryList::kNotMoved)});
    return out;
}

// What a ship carries, slot by slot from slot 0: a type or a material with its not-moved amount.
struct Aboard {
    // A type that is not null makes this an entry of units; otherwise the material counts.
    CCorps* corps;
    int material;
    int amount;
};

// Each test loads ships with Ship, optionally starts a battle with BattleGoesOn, and then builds
// the rules from Collected. The order matters, because the rules are given the ships and the
// target's forces when they are constructed.
class LandingOrganizeRulesTest : public BaseRulesFixture, public ::testing::Test {
protected:
    LandingOrganizeRulesTest() {
        // An ordinary base serves as the fleet here: for collecting the ships it only has to be
        // the place where they lie.
        fleetPoint = MakeBase("第二上陸隊");
        target = MakeBase("ラバウル", kSideAllied);
        target->m_nArea = 0; // 小: room for 270 units
        freighter = world.MakeClass(kShipTypeLargeTransport, 14, 0, 8, 5000);
    }

    // Adds a ship at the fleet's place. Cargo goes into the slots in the order given, so the first
    // entry is row 0 and the second row 1. Ships are numbered from 0 in the order they are added,
    // which is how the tests address them.
    CShip* Ship(const std::vector<Aboard>& cargo) {
        CShip* ship = world.AddShip(freighter, fleetPoint);
        for (const Aboard& a : cargo) {
            const int slot = a.corps ? ship->m_pCargo->FindOrAddCorps(a.corps) : ship->m_pCargo->FindOrAddMaterial(a.material);
            ship->m_pCargo->AddAmount(slot, CCarryList::kNotMoved, a.amount);
        }
        return ship;
    }
    static Aboard Units(CCorps* type, int n) { return {type, kMaterialNone, n}; }
    static Aboard Material(int material, int n) { return {nullptr, material, n}; }

    // Collects into the fixture's own array and returns a reference to it. After the world's ships
    // are deleted, the array holds pointers to ships that are gone, so it must be collected again
    // before new rules are built.
    CShipArray& Collected() {
        CLandingOrganizeRules::CollectShips(world.m_Ships, fleetPoint, ships);
        return ships;
    }
    // A land battle lasting several turns at the target, its attacking force as given.
    void BattleGoesOn(const std::vector<CorpsSlot>& units, int ammo) {
        // The existence of the attacking force is what makes a battle go on, even when it has no
        // units. It must be there before it can be loaded.
        target->EnsureBattleAttacker();
        Load(*target->GetBattleAttacker(), units);
        target->GetBattleAttacker()->SetAmmo(ammo);
    }

    fleets::TestWorld world;
    CBase* fleetPoint = nullptr;
    CBase* target = nullptr;
    CClass* freighter = nullptr;
    CShipArray ships;
};

// Puts one kind of cargo at a time in the first slot. A refused cargo still has its row, with the
// reason in place of an entry: 200 for a material other than ammunition, 158 for kinds that cannot
// attack.
TEST_F(LandingOrganizeRulesTest, EachCargoInTheFirstSlotHasItsReason) {
    struct Case {
        const char* what;
        Aboard cargo;
        int reason;
    };
    const Case cases[] = {
        {"fuel", Material(kMaterialFuel, 400), 200},
        {"iron", Material(kMaterialIron, 90), 200},
        {"ammunition", Material(kMaterialAmmunition, 300), 0},
        {"defence units", Units(guard, 12), 158},
        {"engineers", Units(engineer, 12), 158},
        {"maintenance units", Units(maintenance, 12), 158},
        {"militia", Units(militia, 12), 158},
        {"infantry", Units(attack, 12), 0},
        {"paratroops", Units(airborne, 12), 0},
        {"security units", Units(security, 12), 0},
        {"tanks: no road on a landing", Units(tankA, 12), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case's ship must go, or it would still be the first ship with cargo and be
        // tested again.
        world.m_Ships.DeleteOwnedElements();
        Ship({c.cargo});
        CLandingOrganizeRules rules(*target, Collected());
        ASSERT_TRUE(rules.HasRow(0));
        EXPECT_FALSE(rules.HasRow(1));
        EXPECT_EQ(rules.GetReason(0), c.reason);
        EXPECT_EQ(rules.IsRowEnabled(0), c.reason == 0);
        // A refused row takes nothing whatever is asked.
        EXPECT_EQ(rules.Apply(0, 5), c.reason == 0 ? 5 : 0);
    }
    EXPECT_STREQ(GetRefusalText(200), "種類数オーバー");
    EXPECT_STREQ(GetRefusalText(158), "侵攻には参加不可");
}

// The limit here is the number of types in the force, not the room. The eight types together have
// only 26 units, far below 270.
TEST_F(LandingOrganizeRulesTest, ATypeWithoutRoomInTheForceIsRefusedButOneAlreadyThereIsNot) {
    // The battle's attacking force uses all eight slots, infantry among them.
    BattleGoesOn({{attack, 10, 0}, {attack2, 10, 0}, {airborne, 1, 0}, {security, 1, 0}, {tankA, 1, 0}, {tankB, 1, 0},
                  {tankC, 1, 0}, {tankD, 1, 0}},
                 50);
    // The new tank type would need a ninth slot and is refused, while the infantry joins the 10
    // already in the force.
    Ship({Units(tankFar, 4), Units(attack, 6)});
    CLandingOrganizeRules rules(*target, Collected());
    EXPECT_EQ(rules.GetReason(0), 200);
    EXPECT_EQ(rules.GetReason(1), 0);
    rules.TakeAll();
    EXPECT_EQ(rules.GetEntry(0, 0), 0);
    // Take-all passes over the refused row and still takes the 6 infantry behind it.
    EXPECT_EQ(rules.GetEntry(0, 1), 6);
}

// The third ship, number 2, is chosen although it has only ammunition: what the cargo is does not
// matter, only that the first slot is filled.
TEST_F(LandingOrganizeRulesTest, TheFirstShipWithCargoInItsFirstSlotIsCurrent) {
    Ship({});
    Ship({});
    Ship({Material(kMaterialAmmunition, 10)});
    Ship({Units(attack, 5)});
    CLandingOrganizeRules rules(*target, Collected());
    EXPECT_EQ(rules.GetCurrent(), 2);

    world.m_Ships.DeleteOwnedElements();
    Ship({});
    Ship({});
    CLandingOrganizeRules empty(*target, Collected());
    // With no loaded ship to choose, the first one is current, and it simply has no rows.
    EXPECT_EQ(empty.GetCurrent(), 0);
    EXPECT_FALSE(empty.HasRow(0));
    EXPECT_FALSE(empty.HasRow(1));
    empty.TakeAll();
    EXPECT_FALSE(empty.IsOkEnabled()) << "nothing to land on a base without a battle";
}

// An entry replaces the one before it on the same row and is limited by the target's room less
// what the battle and the other ships' entries take.
TEST_F(LandingOrganizeRulesTest, EntriesOnSeveralShipsShareTheTargetsRoom) {
    // 270 units of room; the battle there has 200 already.
    BattleGoesOn({{attack, 200, 0}}, 0);
    Ship({Units(attack, 50)});
    Ship({Units(attack2, 60)});
    CLandingOrganizeRules rules(*target, Collected());

    // Asking for the maximum takes whatever fits: the room is 270 - 200 = 70, but the ship has
    // only 50.
    EXPECT_EQ(rules.Apply(0, CLandingOrganizeRules::kMaximum), 50);
    rules.Select(1);
    // The second ship carries 60, but only 270 - 200 - 50 = 20 units of room are left.
    EXPECT_EQ(rules.GetLimit(0), 20);
    EXPECT_EQ(rules.Apply(0, 45), 20) << "270 - 200 - 50";
    rules.Select(0);
    // The new count of 40 takes the place of 50 and is not added to it, which gives 10 units of
    // room back.
    EXPECT_EQ(rules.Apply(0, 40), 40);
    EXPECT_EQ(rules.GetEntry(1, 0), 20) << "the other ship keeps its entry";
    rules.Select(1);
    // The row's own entry of 20 does not count against it, so the limit is 270 - 200 - 40 = 30.
    EXPECT_EQ(rules.GetLimit(0), 30);
    // The force shows the battle's 200 together with the entries of both ships, 40 and 20.
    EXPECT_EQ(rules.GetForce().GetTotal(CCorpsList::kBoth), 260);
    // A negative count is taken as 0 and so withdraws the entry of 20.
    EXPECT_EQ(rules.Apply(0, -7), 0);
    // The copy shows what would stay on the first ship: 50 - 40 = 10.
    EXPECT_EQ(rules.GetCargoCopy(0).GetAmount(0, CCarryList::kNotMoved), 10);
}

// The force can hold 9999999 ammunition. With 9999990 there already, only 9 of the 50 aboard fit.
TEST_F(LandingOrganizeRulesTest, AmmunitionStopsAtTheForcesMaximum) {
    BattleGoesOn({{attack, 10, 0}}, 9999990);
    Ship({Material(kMaterialAmmunition, 50)});
    CLandingOrganizeRules rules(*target, Collected());
    EXPECT_EQ(rules.Apply(0, CLandingOrganizeRules::kMaximum), 9);
    EXPECT_EQ(rules.GetForce().GetAmmo(), 9999999);
}

// Ships are served in list order and not in equal shares, so the earlier ones use up the room.
// Defence units, engineers and fuel are refused wherever they stand.
TEST_F(LandingOrganizeRulesTest, TakeAllFillsTheRoomShipByShipInListOrder) {
    Ship({Units(attack, 200), Material(kMaterialAmmunition, 500)});
    Ship({Units(tankA, 100), Material(kMaterialAmmunition, 300)});
    Ship({Units(attack2, 40), Units(guard, 20)});
    Ship({Material(kMaterialFuel, 900), Units(engineer, 8)});
    CLandingOrganizeRules rules(*target, Collected());
    rules.TakeAll();

    // 270 units of room: 200 infantry, then 70 of the 100 tanks; the third ship gets none.
    const int expected[4][2] = {{200, 500}, {70, 300}, {0, 0}, {0, 0}};
    for (int ship = 0; ship < 4; ++ship)
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(rules.GetEntry(ship, row), expected[ship][row]) << "ship " << ship << " row " << row;
    EXPECT_EQ(rules.GetForce().GetTotal(CCorpsList::kBoth), 270);
    // Ammunition is not held back by the room for units: the second ship's 300 are taken although
    // its tanks fill the last places, giving 500 + 300.
    EXPECT_EQ(rules.GetForce().GetAmmo(), 800);
    EXPECT_EQ(Contents(rules.GetForce()), (std::vector<CorpsSlot>{{attack, 200, 0}, {tankA, 70, 0}}));
    // Of the second ship's 100 tanks, 30 stay behind.
    EXPECT_EQ(rules.GetCargoCopy(1).GetAmount(0, CCarryList::kNotMoved), 30);
    EXPECT_TRUE(rules.IsOkEnabled());
}

// The first two slots hold cargo that is refused, while the infantry and ammunition behind them
// could land if they stood further forward. Take-all therefore ends with nothing.
TEST_F(LandingOrganizeRulesTest, CargoSlotsTwoToSevenAreNeverOffered) {
    CShip* ship = Ship({Material(kMaterialFuel, 100), Units(guard, 5), Units(attack, 30), Material(kMaterialAmmunition, 80)});
    const std::vector<LandingCargoSlot> before = LandingCargoOf(*ship->m_pCargo);
    CLandingOrganizeRules rules(*target, Collected());
    EXPECT_FALSE(rules.HasRow(2));
    // A row that is not offered accepts a call but takes nothing.
    EXPECT_EQ(rules.Apply(2, 10), 0);
    rules.TakeAll();
    EXPECT_EQ(rules.GetForce().GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(rules.GetForce().GetAmmo(), 0);
    EXPECT_FALSE(rules.IsOkEnabled());
    // With no entries the result is still a list, an empty one and not null, and the ship's cargo
    // stays as it was.
    const auto force = rules.TakeLandingForce();
    EXPECT_EQ(force->GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(LandingCargoOf(*ship->m_pCargo), before);
}

// The plan and the force are both read from the same entries. The plan is taken first, because
// taking the force is the step that changes the ships.
TEST_F(LandingOrganizeRulesTest, TakingTheForceUnloadsTheShipsAndClosesUpTheirCargo) {
    Ship({Units(attack, 10)});
    Ship({Units(attack, 10)});
    // This ship gets no entry and must keep its 10 units.
    CShip* idle = Ship({Units(attack2, 10)});
    CShip* fourth = Ship({Material(kMaterialAmmunition, 100), Units(attack, 30), Units(engineer, 5)});
    BattleGoesOn({{security, 40, 0}}, 20);
    CLandingOrganizeRules rules(*target, Collected());
    // The last ship is entered before the first, and its second row before its first, to show that
    // entries are kept by ship and row and not by the order they were made in.
    rules.Select(3);
    EXPECT_EQ(rules.Apply(1, 30), 30);
    EXPECT_EQ(rules.Apply(0, 40), 40);
    rules.Select(0);
    EXPECT_EQ(rules.Apply(0, 4), 4);

    // The plan leaves the ships alone.
    const auto plan = rules.TakeLandingPlan();
    // Ships without an entry are in the plan as well, so a ship has the same number in the plan as
    // in the rules.
    ASSERT_EQ(plan->m_Ships.GetSize(), 4);
    EXPECT_EQ(plan->m_Ships.GetAtOrNull(3), fourth);
    EXPECT_EQ(plan->GetEntry(3, 1), 30);
    EXPECT_EQ(plan->GetEntry(3, 0), 40);
    EXPECT_EQ(plan->GetEntry(0, 0), 4);
    EXPECT_EQ(fourth->m_pCargo->GetAmount(1, CCarryList::kNotMoved), 30);

    // The force holds the entries only, not the battle's attacking force.
    const auto force = rules.TakeLandingForce();
    // The infantry of two ships is joined in one slot: 4 + 30 = 34. The 40 security units of the
    // battle are not part of it.
    EXPECT_EQ(Contents(*force), (std::vector<CorpsSlot>{{attack, 34, 0}}));
    // These are the 40 landed, without the 20 that the battle's force already has.
    EXPECT_EQ(force->GetAmmo(), 40);
    // All 30 infantry left the middle slot, so the engineers move up behind the ammunition, of
    // which 100 - 40 = 60 remain.
    EXPECT_EQ(LandingCargoOf(*fourth->m_pCargo),
              (std::vector<LandingCargoSlot>{{nullptr, kMaterialAmmunition, 60}, {engineer, kMaterialNone, 5}}));
    EXPECT_EQ(LandingCargoOf(*idle->m_pCargo), (std::vector<LandingCargoSlot>{{attack2, kMaterialNone, 10}}));
    EXPECT_EQ(LandingCargoOf(*world.m_Ships.GetAtOrNull(0)->m_pCargo),
              (std::vector<LandingCargoSlot>{{attack, kMaterialNone, 6}}));
}

// A new landing needs both units and ammunition; joining a battle needs either one.
TEST_F(LandingOrganizeRulesTest, OkNeedsUnitsAndAmmunitionUnlessABattleGoesOn) {
    struct Case {
        const char* what;
        bool battle;
        int units;
        int ammo;
        bool ok;
    };
    const Case cases[] = {
        {"new landing, units alone", false, 10, 0, false},
        {"new landing, ammunition alone", false, 0, 10, false},
        {"new landing, both", false, 10, 10, true},
        {"joining, units alone", true, 10, 0, true},
        {"joining, ammunition alone", true, 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.m_Ships.DeleteOwnedElements();
        // The target is shared by the cases, so a battle started in one must be ended before the
        // next.
        target->ClearBattleAttacker();
        if (c.battle) target->EnsureBattleAttacker();
        Ship({Units(attack, 50), Material(kMaterialAmmunition, 50)});
        CLandingOrganizeRules rules(*target, Collected());
        // Even a landing that joins a battle starts with OK disabled. The first call to Apply is
        // what opens the question.
        EXPECT_FALSE(rules.IsOkEnabled()) << "not before the first change";
        rules.Apply(0, c.units);
        rules.Apply(1, c.ammo);
        EXPECT_EQ(rules.IsOkEnabled(), c.ok);
    }
}

// What a grey OK lacks is read from the two slots the ships land from: units of an attack kind and
// ammunition for a new landing, either to join a battle whose force may already hold the other.
TEST_F(LandingOrganizeRulesTest, AGreyOkTellsWhetherTroopsOrAmmunitionAreAboard) {
    using Lack = CLandingOrganizeRules::OkLack;
    struct Case {
        const char* what;
        std::vector<std::vector<Aboard>> ships;
        bool battle;
        Lack lack;
    };
    // The expected value is the state before a change is made. Counts means that enough is aboard
    // and only the numbers are still to be entered; the other values name what has to be put
    // aboard first.
    const Case cases[] = {
        {"an empty ship", {{}}, false, Lack::UnitsAndAmmoAboard},
        {"defence troops and fuel", {{Units(guard, 20), Material(kMaterialFuel, 50)}}, false, Lack::UnitsAndAmmoAboard},
        {"troops without ammunition", {{Units(attack, 20)}}, false, Lack::AmmoAboard},
        {"ammunition without troops", {{Material(kMaterialAmmunition, 50)}}, false, Lack::UnitsAboard},
        {"troops behind fuel, ammunition on another ship",
         {{Material(kMaterialFuel, 50), Units(attack, 20)}, {Material(kMaterialAmmunition, 50)}},
         false,
         Lack::Counts},
        {"troops in the third slot are never offered",
         {{Material(kMaterialFuel, 50), Material(kMaterialAmmunition, 50), Units(attack, 20)}},
         false,
         Lack::UnitsAboard},
        {"ammunition alone joins a battle", {{Material(kMaterialAmmunition, 50)}}, true, Lack::Counts},
        {"nothing aboard to join a battle", {{}}, true, Lack::UnitsAndAmmoAboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.m_Ships.DeleteOwnedElements();
        target->ClearBattleAttacker();
        if (c.battle) target->EnsureBattleAttacker();
        for (const std::vector<Aboard>& cargo : c.ships)
            Ship(cargo);
        CLandingOrganizeRules rules(*target, Collected());
        // This is asked before any entry is made, so the answer can only come from the cargo and
        // the battle.
        EXPECT_EQ(rules.GetOkLack(), c.lack);
        rules.TakeAll();
        // Take-all supplies the missing numbers, so Counts turns into None. It cannot supply cargo
        // that is not aboard or not offered, so the other answers stay.
        EXPECT_EQ(rules.GetOkLack(), c.lack == Lack::Counts ? Lack::None : c.lack) << "after take-all";
    }
}

// The force in the battle already has units, so nothing needs to be landed for OK to be allowed;
// only a change has to be made.
TEST_F(LandingOrganizeRulesTest, JoiningABattleWithTroopsThereAllowsOkAfterTheFirstChangeAlone) {
    BattleGoesOn({{attack, 30, 0}}, 0);
    Ship({Units(attack, 5)});
    CLandingOrganizeRules rules(*target, Collected());
    EXPECT_FALSE(rules.IsOkEnabled());
    EXPECT_EQ(rules.GetOkLack(), CLandingOrganizeRules::OkLack::Counts) << "the battle's troops are there";
    // An entry of 0 counts as a change, although it lands nothing.
    rules.Apply(0, 0);
    EXPECT_TRUE(rules.IsOkEnabled());
}

// Paratroops handed to the rules are in the force from the start, before anything is entered for a
// ship.
TEST_F(LandingOrganizeRulesTest, ParatroopsStartTheForceWithoutAmmunitionAndTheGarrisonIsUnsupplied) {
    Load(target->m_CorpsList, {{guard, 25, 5}});
    const CCorpsList paratroops = Stack({{airborne, 12, 0}});
    Ship({Units(attack, 5)});
    CLandingOrganizeRules rules(*target, Collected(), &paratroops);
    EXPECT_EQ(Contents(rules.GetForce()), (std::vector<CorpsSlot>{{airborne, 12, 0}}));
    EXPECT_EQ(rules.GetForce().GetAmmo(), 0);
    EXPECT_EQ(Contents(rules.GetGarrisonCopy()), (std::vector<CorpsSlot>{{guard, 25, 5}}));
    // The garrison copy carries the mark for unlimited ammunition, while the force starts with
    // none.
    EXPECT_EQ(rules.GetGarrisonCopy().GetAmmo(), CCorpsListPlus::kUnlimitedAmmo);
}

// Uses 75 ships to show that ships far down the list are entered, planned and unloaded like the
// first. The larger base is needed because 75 ships with 2 units each bring 150, and room should
// not be what limits them.
TEST_F(LandingOrganizeRulesTest, AnyNumberOfShipsTakesPart) {
    target->m_nArea = 2; // 大: room for 990
    for (int i = 0; i < 75; ++i)
        Ship({Units(attack, 2)});
    CLandingOrganizeRules rules(*target, Collected());
    ASSERT_EQ(rules.GetShipCount(), 75);
    rules.TakeAll();
    EXPECT_EQ(rules.GetEntry(74, 0), 2);
    EXPECT_EQ(rules.GetForce().GetTotal(CCorpsList::kBoth), 150);
    rules.Select(70);
    // Lowering this entry from 2 to 1 brings the landing down from 150 units to 149.
    EXPECT_EQ(rules.Apply(0, 1), 1);
    const auto plan = rules.TakeLandingPlan();
    ASSERT_EQ(plan->m_Entries.size(), 75u);
    EXPECT_EQ(plan->GetEntry(70, 0), 1);
    // The ships are numbered 0 to 74, so 75 is past the end. It is answered with 0 and is not an
    // error.
    EXPECT_EQ(plan->GetEntry(75, 0), 0);
    const auto force = rules.TakeLandingForce();
    EXPECT_EQ(force->GetTotal(CCorpsList::kBoth), 149);
    // The last ship gave both its units and its first slot now reads 0; the ship whose entry was
    // lowered keeps one.
    EXPECT_EQ(world.m_Ships.GetAtOrNull(74)->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 0);
    EXPECT_EQ(world.m_Ships.GetAtOrNull(70)->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 1);
}

} // namespace
