// The cargo loading rules without a window: the room of the class's capacity shared by materials
// and units, the refusals of the class and of a cargo or garrison without a free slot, the caps of
// the base at unloading, the stock and garrison previews, and Execute and unload-all moving things.
#include "industry/CarryLoadRules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "tests/support/Printers.h"

namespace {

// These ids are starting points: adding a material, a garrison slot or a cargo slot gives the row,
// so kUnit0 + 1 is the row of the second garrison slot.
constexpr int kMaterial0 = CCarryLoadRules::kMaterialRowId;
constexpr int kUnit0 = CCarryLoadRules::kUnitRowId;
constexpr int kUnload0 = CCarryLoadRules::kUnloadRowId;
// Index of the half that has not moved and of the half that has, used alike for garrison, stock
// and cargo.
constexpr int kNot = 0;
constexpr int kMoved = 1;

// A large transport with room for 250 in two kinds of cargo lies at an empty base. The ship keeps
// a bare pointer to shipClass, so the class is declared first and outlives it.
class CarryLoadRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        shipClass.m_nType = kShipTypeLargeTransport;
        shipClass.m_nMaxCargo = 250;
        shipClass.m_nMaxCargoKinds = 2;
        ship.m_pClass = &shipClass;
        ship.m_nState = kShipStateNotMoved;
        ship.CreateCargoList(2);
        base.m_nArea = 0; // room for 270 units
    }
    CCorps* Type(int weight) {
        types.push_back(std::make_unique<CCorps>());
        types.back()->m_nWeight = weight;
        return types.back().get();
    }
    // Units of a type already ashore join its slot and a new type takes another one, so the order
    // of the calls decides the slot numbers the tests use.
    void Garrison(CCorps* type, int notMoved, int moved = 0) {
        const int slot = base.m_CorpsList.FindOrAdd(type);
        ASSERT_GE(slot, 0);
        base.m_CorpsList.AddCount(slot, kNot, notMoved);
        base.m_CorpsList.AddCount(slot, kMoved, moved);
    }
    // Cargo goes in as not moved. The slot index is handed straight to AddAmount, so a test may
    // put at most two kinds aboard, the number of slots SetUp creates.
    void Aboard(int material, int amount) {
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddMaterial(material), kNot, amount);
    }
    void Aboard(CCorps* type, int amount) {
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(type), kNot, amount);
    }

    std::vector<std::unique_ptr<CCorps>> types;
    CClass shipClass;
    CShip ship;
    CBase base;
};

TEST_F(CarryLoadRulesTest, UnitsAreHeldToTheRoomLeftByTheirWeight) {
    CCorps* infantry = Type(10);
    Garrison(infantry, 30, 5);
    Aboard(kMaterialIron, 20);
    // The last argument picks the mode: false loads from the base, true unloads into it.
    CCarryLoadRules rules(ship, base, false);
    // The iron leaves 250 - 20 = 230, which holds 23 units of weight 10; the 30 units that have
    // not moved would allow more.
    EXPECT_EQ(rules.GetMaximum(kUnit0), 23);
    EXPECT_EQ(rules.SetValue(kUnit0, CCarryLoadRules::kMaximum), 23);
    // kMaximum stays in the row as it was set, while a plain number gives way to the amount it was
    // cut to: 400 typed against a stock of 100 shows 100.
    EXPECT_EQ(rules.GetShownValue(kUnit0), CCarryLoadRules::kMaximum);
    // The preview already counts the loading: 30 - 23 = 7 units stay ashore, and the cargo weighs
    // 20 + 23 * 10 = 250.
    EXPECT_EQ(rules.GetGarrison().GetCount(0, kNot), 7);
    EXPECT_EQ(rules.GetCargo().GetTotalWeight(), 250);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, kNot), 30) << "nothing changes before Execute";

    rules.Execute();
    EXPECT_EQ(base.m_CorpsList.GetCount(0, kNot), 7);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, kMoved), 5);
    const int slot = ship.m_pCargo->FindCorps(infantry);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ship.m_pCargo->GetAmount(slot, kNot), 23);
    EXPECT_EQ(ship.m_nState, kShipStateMoved);
    ASSERT_NE(ship.GetNewestSnapshot(), nullptr) << "the port dialog's undo needs the ship as it was";
    // The snapshot has to be taken before the cargo changes: it weighs 20, the iron alone, while
    // the ship now carries 250.
    EXPECT_EQ(ship.GetNewestSnapshot()->m_pCargo->GetTotalWeight(), 20);
}

TEST_F(CarryLoadRulesTest, MaterialsShareTheRoomAndComeFromTheNotMovedStock) {
    base.AddStock(kMaterialIron, kNot, 100);
    base.AddStock(kMaterialIron, kMoved, 900);
    base.AddStock(kMaterialBauxite, kNot, 500);
    CCarryLoadRules rules(ship, base, false);
    // Capacity 250: the iron row is held to the stock that has not moved, bauxite to what is left.
    EXPECT_EQ(rules.GetMaximum(kMaterial0 + kMaterialIron), 100);
    EXPECT_EQ(rules.SetValue(kMaterial0 + kMaterialIron, 400), 100);
    EXPECT_EQ(rules.GetShownValue(kMaterial0 + kMaterialIron), 100) << "the edit shows the cut value";
    // A unit of material weighs 1, so 100 iron leave 150 of the 250 for bauxite, although 500 are
    // in stock. The 900 iron that have moved are not offered for loading.
    EXPECT_EQ(rules.GetMaximum(kMaterial0 + kMaterialBauxite), 150);
    EXPECT_EQ(rules.SetValue(kMaterial0 + kMaterialBauxite, CCarryLoadRules::kMaximum), 150);
    EXPECT_EQ(rules.GetStock(kMaterialIron, kNot), 0);
    EXPECT_EQ(rules.GetStock(kMaterialIron, kMoved), 900);
    EXPECT_EQ(rules.GetStock(kMaterialBauxite, kNot), 350);
    // The row's own amount does not count against it.
    EXPECT_EQ(rules.GetMaximum(kMaterial0 + kMaterialBauxite), 150);
    rules.Execute();
    EXPECT_EQ(base.GetStock(kMaterialIron, kNot), 0);
    EXPECT_EQ(base.GetStock(kMaterialBauxite, kNot), 350);
    EXPECT_EQ(ship.m_pCargo->GetTotalWeight(), 250);
}

TEST_F(CarryLoadRulesTest, AnOverloadedShipLoadsNothing) {
    shipClass.m_nMaxCargo = 10;
    Aboard(kMaterialIron, 40);
    base.AddStock(kMaterialIron, kNot, 100);
    Garrison(Type(1), 10);
    CCarryLoadRules rules(ship, base, false);
    // 10 - 40 would be a negative room; it counts as 0 for materials and units alike.
    EXPECT_EQ(rules.GetMaximum(kMaterial0 + kMaterialIron), 0);
    EXPECT_EQ(rules.GetMaximum(kUnit0), 0);
    EXPECT_EQ(rules.SetValue(kMaterial0 + kMaterialIron, CCarryLoadRules::kMaximum), 0);
    EXPECT_FALSE(rules.CanExecute());
}

TEST_F(CarryLoadRulesTest, LoadingRefusals) {
    // A transport takes no oil; two slots holding iron and a unit type have no room for a third kind.
    CCorps* aboard = Type(5);
    CCorps* ashore = Type(5);
    Aboard(kMaterialIron, 10);
    Aboard(aboard, 2);
    Garrison(aboard, 4);
    Garrison(ashore, 4);
    CCarryLoadRules rules(ship, base, false);
    struct Case {
        int id, code;
    };
    // Code 102 means that the class does not carry the material, 105 that no slot is left for
    // another kind. Iron and the first unit type are aboard already and use their own slots again,
    // so they pass with 0.
    for (const Case c : {Case{kMaterial0 + kMaterialCrudeOil, 102}, Case{kMaterial0 + kMaterialFuel, 102},
                         Case{kMaterial0 + kMaterialIron, 0}, Case{kMaterial0 + kMaterialBauxite, 105}, Case{kUnit0, 0},
                         Case{kUnit0 + 1, 105}})
        EXPECT_EQ(rules.GetRefusal(c.id), c.code) << c.id;
    EXPECT_EQ(CString(GetRefusalText(rules.GetRefusal(kMaterial0))), "この物資は搭載できません");
    EXPECT_EQ(CString(GetRefusalText(rules.GetRefusal(kMaterial0 + kMaterialBauxite))), "搭載種類オーバー");

    // A class that takes fuel still has no slot for it beside the iron and the units.
    shipClass.m_nType = kShipTypeDestroyer;
    CCarryLoadRules warship(ship, base, false);
    // Both slots were just as full for the transport, yet fuel gave 102 there: the refusal of the
    // class goes before that of the slots.
    EXPECT_EQ(warship.GetRefusal(kMaterial0 + kMaterialFuel), CCarryLoadRules::kRefuseCargoKinds);
    EXPECT_EQ(warship.GetRefusal(kMaterial0 + kMaterialIron), 0);
}

TEST_F(CarryLoadRulesTest, TheLastFreeSlotGoesToTheFirstKindTyped) {
    Aboard(kMaterialIron, 10);
    base.AddStock(kMaterialAluminium, kNot, 50);
    base.AddStock(kMaterialAmmunition, kNot, 50);
    CCarryLoadRules rules(ship, base, false);
    EXPECT_EQ(rules.GetRefusal(kMaterial0 + kMaterialAmmunition), 0);
    // As soon as an amount is typed, aluminium holds the second slot in the preview, and typing 0
    // gives the slot back. A refusal read earlier is therefore out of date once another row's
    // value changes.
    rules.SetValue(kMaterial0 + kMaterialAluminium, 5);
    EXPECT_EQ(rules.GetRefusal(kMaterial0 + kMaterialAmmunition), 105);
    EXPECT_EQ(rules.GetRefusal(kMaterial0 + kMaterialAluminium), 0);
    rules.SetValue(kMaterial0 + kMaterialAluminium, 0);
    EXPECT_EQ(rules.GetRefusal(kMaterial0 + kMaterialAmmunition), 0);
}

TEST_F(CarryLoadRulesTest, UnloadingUnitsIntoAFullGarrisonIsRefused) {
    // Each pass creates a new type, so the garrison slots are all taken, and the type aboard is
    // one more with no slot to join.
    for (int i = 0; i < CCorpsList::kMaxSlots; ++i)
        Garrison(Type(1), 1);
    Aboard(Type(1), 10);
    CCarryLoadRules rules(ship, base, true);
    EXPECT_EQ(rules.GetRefusal(kUnload0), CCarryLoadRules::kRefuseGarrisonKinds);
    EXPECT_EQ(CString(GetRefusalText(rules.GetRefusal(kUnload0))), "陸上兵力種類オーバー");
    EXPECT_EQ(rules.SetValue(kUnload0, CCarryLoadRules::kMaximum), 0);
    EXPECT_FALSE(rules.CanUnloadAll());
}

TEST_F(CarryLoadRulesTest, UnloadingIsHeldToTheBasesCaps) {
    CCorps* troops = Type(10);
    Garrison(troops, 200, 60); // 10 below the capacity of 270
    Aboard(troops, 15);
    Aboard(kMaterialFuel, 80);
    base.AddStock(kMaterialFuel, kMoved, CBase::kMaxStock - 30);
    CCarryLoadRules rules(ship, base, true);
    // 270 - (200 + 60) leaves room for 10 of the 15 units; the cap counts units, so their weight
    // of 10 plays no part here. Fuel is 30 below kMaxStock. The rows follow the order in which the
    // cargo was put aboard.
    EXPECT_EQ(rules.GetMaximum(kUnload0), 10);
    EXPECT_EQ(rules.GetMaximum(kUnload0 + 1), 30);
    EXPECT_TRUE(rules.CanUnloadAll());
    EXPECT_EQ(rules.SetValue(kUnload0, 99), 10);
    // The 10 units arrive as moved: 60 + 10 = 70 ashore and 15 - 10 = 5 still aboard.
    EXPECT_EQ(rules.GetGarrison().GetCount(0, kMoved), 70);
    EXPECT_EQ(rules.GetCargo().GetAmount(0, kNot), 5);
}

TEST_F(CarryLoadRulesTest, UnloadAllEmptiesBothSlotsInOrder) {
    CCorps* troops = Type(10);
    Garrison(troops, 100);
    Aboard(troops, 12);
    Aboard(kMaterialAmmunition, 40);
    base.AddStock(kMaterialAmmunition, kNot, 7);
    CCarryLoadRules rules(ship, base, true);
    rules.UnloadAll();
    // What is unloaded arrives in the moved half, so the 100 units and 7 ammunition that had not
    // moved keep their counts.
    EXPECT_EQ(base.m_CorpsList.GetCount(0, kNot), 100);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, kMoved), 12);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, kNot), 7);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, kMoved), 40);
    EXPECT_EQ(ship.m_pCargo->GetTotalWeight(), 0);
    EXPECT_TRUE(ship.m_pCargo->IsSlotEmpty(0));
    EXPECT_EQ(ship.m_nState, kShipStateMoved);
}

TEST_F(CarryLoadRulesTest, UnloadAllLeavesUnitsAboardWhenTheBaseIsFull) {
    CCorps* troops = Type(10);
    Garrison(troops, 270);
    Aboard(troops, 12);
    Aboard(kMaterialIron, 40);
    CCarryLoadRules rules(ship, base, true);
    // One slot with something to unload is enough: the garrison stands at its limit of 270, but
    // the iron still fits.
    EXPECT_TRUE(rules.CanUnloadAll());
    rules.UnloadAll();
    EXPECT_EQ(base.m_CorpsList.GetTotal(CCorpsList::kBoth), 270);
    EXPECT_EQ(base.GetStock(kMaterialIron, kMoved), 40);
    // The units close up into the first slot.
    EXPECT_EQ(ship.m_pCargo->GetCorps(0), troops);
    EXPECT_EQ(ship.m_pCargo->GetAmount(0, kNot), 12);
    EXPECT_TRUE(ship.m_pCargo->IsSlotEmpty(1));
}

TEST_F(CarryLoadRulesTest, LoadingClosesUpTheGarrison) {
    CCorps* first = Type(1);
    CCorps* second = Type(1);
    Garrison(first, 5);
    Garrison(second, 3);
    CCarryLoadRules rules(ship, base, false);
    rules.SetValue(kUnit0, CCarryLoadRules::kMaximum);
    rules.Execute();
    // All 5 units of the first type leave, so its slot is dropped and the second type moves into
    // place 0. A garrison index taken before Execute may name another type afterwards.
    EXPECT_EQ(base.m_CorpsList.GetCorps(0), second);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, kNot), 3);
}

TEST_F(CarryLoadRulesTest, NothingTypedExecutesNothing) {
    base.AddStock(kMaterialIron, kNot, 100);
    CCarryLoadRules rules(ship, base, false);
    rules.SetValue(kMaterial0 + kMaterialIron, 0);
    EXPECT_FALSE(rules.CanExecute());
    // Execute itself does nothing when there is nothing to move; otherwise the ship would lose its
    // not-moved state and gain a snapshot for no change.
    rules.Execute();
    EXPECT_EQ(ship.m_nState, kShipStateNotMoved);
    EXPECT_EQ(ship.GetNewestSnapshot(), nullptr);
    // Rows of the other mode take nothing.
    EXPECT_EQ(rules.SetValue(kUnload0, 5), 0);
}

} // namespace
