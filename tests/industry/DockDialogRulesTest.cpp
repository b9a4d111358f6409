// What the dock dialogs list and refuse: the assist docks of a yard in request and release mode,
// the ships of a port a yard cannot take, and the texts and bars of a yard's dock rows.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "industry/DockDialogRules.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/Materials.h"
#include "model/Ship.h"

namespace dock_dialog_rules_test {

// Hull 0 carries 10 lower steps, hull 1 a merchant's 4.
constexpr HullSpec kDockRulesHulls[] = {{"駆逐艦体", 10}, {"商船体", 4}};

// Each case starts from the two-hull table and empty lists. Ships live in the fixture's vector and
// classes go to its class array, so a case can keep plain pointers and references to them until
// TearDown.
class DockDialogRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hull table is shared by the whole program, not held by the fixture. The call hands
        // back the table it replaces, and that must be kept for TearDown, or later tests would
        // look up their hulls among these two.
        m_previousHulls = SetHullTable(kDockRulesHulls);
        // AddClass passes in objects made with new and nothing here deletes them, so the array has
        // to be their owner.
        m_classes.m_bOwnsElements = 1;
    }
    void TearDown() override { SetHullTable(m_previousHulls); }

    // The hull number indexes kDockRulesHulls, so it must be 0 or 1. The upper argument is the
    // full count a finished ship of the class has, while the full lower count comes from the hull:
    // 20 upper and 10 lower for a class on hull 0.
    CClass* AddClass(const char* name, int type, int hull, int upper) {
        auto* shipClass = new CClass;
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nHullId = hull;
        shipClass->m_nUpperSteps = upper;
        m_classes.Add(shipClass);
        return shipClass;
    }
    // Here upper and lower are the steps done so far, to be measured against the full counts of
    // class and hull. The ships sit behind unique_ptr, so a returned reference stays good when a
    // later call makes the vector grow.
    CShip& AddShip(CClass* shipClass, int upper, int lower) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->m_nUpperSteps = upper;
        ship->m_nLowerSteps = lower;
        // This field holds the number of the dock that assists the ship. Dock numbers start at 0,
        // so "no assist" needs -1; a 0 would name the first dock.
        ship->m_nEmergencyWork = -1;
        m_ships.push_back(std::move(ship));
        return *m_ships.back();
    }

    // A span does not own its entries: it just points at the earlier table, which has to outlive
    // the test.
    std::span<const HullSpec> m_previousHulls;
    CClassArray m_classes;
    std::vector<std::unique_ptr<CShip>> m_ships;
};

// Turns the text into a std::string, so that EXPECT_EQ compares characters and prints both sides
// when they differ.
std::string Text(const CString& text) { return text.GetString(); }

TEST_F(DockDialogRulesTest, ARequestListsTheOtherDocksAndRefusesTheAssistingOneAndTheOneWithEmergencyWork) {
    CClass* destroyer = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    // Three docks: dock 2 assists the ship in dock 1; dock 0 asks.
    CShip& asking = AddShip(destroyer, 0, 0);
    CShip& assisted = AddShip(destroyer, 0, 0);
    // The helper is recorded on the ship that is helped. ComputeDockAssistFlags turns this into a
    // flag at index 2, the assisting dock, and leaves index 1 false.
    assisted.m_nEmergencyWork = 2;
    DockTable table{};
    table[0] = &asking;
    table[1] = &assisted;
    const DockFlags assisting = ComputeDockAssistFlags(table);
    EXPECT_EQ(assisting, (DockFlags{false, false, true, false, false, false, false, false, false}));

    // The 3 is the yard's dock count and the last argument the dock that asks. The asking dock
    // gets no row, so row 0 is dock 1: a row's index is not its dock number, which has to be read
    // from the row.
    const std::vector<AssistDockRow> rows = ListAssistDocks(kAssistRequest, table, 3, assisting, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dock, 1);
    EXPECT_EQ(rows[0].refusal, kRefusalEmergencyWorking);
    EXPECT_EQ(rows[1].dock, 2);
    EXPECT_EQ(rows[1].refusal, kRefusalDockAssisting);

    // The ship in dock 1 ends its work: release mode lists every assisting dock, also one that
    // serves another ship, and nothing else.
    const std::vector<AssistDockRow> release = ListAssistDocks(kAssistRelease, table, 3, assisting, 1);
    ASSERT_EQ(release.size(), 1u);
    EXPECT_EQ(release[0].dock, 2);
    EXPECT_EQ(release[0].refusal, 0);
    // Dock 0's ship has no assist of its own, yet dock 2 is listed again. The list follows the
    // assist flags, not the asking ship's m_nEmergencyWork.
    const std::vector<AssistDockRow> fromDockZero = ListAssistDocks(kAssistRelease, table, 3, assisting, 0);
    ASSERT_EQ(fromDockZero.size(), 1u);
    EXPECT_EQ(fromDockZero[0].dock, 2);
}

// An empty table without assist flags gives no ground for a refusal, so just the dock count and
// the asking dock shape the list. With 4 docks and dock 2 asking, docks 0, 1 and 3 remain.
TEST_F(DockDialogRulesTest, ARequestOffersFreeDocksOnlyBelowTheDockCountAndNeverPastTheNinth) {
    DockTable table{};
    const DockFlags none{};
    const std::vector<AssistDockRow> rows = ListAssistDocks(kAssistRequest, table, 4, none, 2);
    std::vector<int> docks;
    for (const AssistDockRow& row : rows) {
        docks.push_back(row.dock);
        EXPECT_EQ(row.refusal, 0) << row.dock;
    }
    EXPECT_EQ(docks, (std::vector<int>{0, 1, 3}));
    // A dock count beyond the table reads no further than dock 8.
    EXPECT_EQ(ListAssistDocks(kAssistRequest, table, 12, none, 0).size(), 8u);
    EXPECT_TRUE(ListAssistDocks(kAssistRequest, table, 1, none, 0).empty()) << "no other dock";
}

// Each case changes the work, the ship or the yard, and 0 means the ship is accepted. The classes
// are passed in because a refit needs another class on the same hull to turn the ship into.
TEST_F(DockDialogRulesTest, APortShipIsRefusedByTheYardKindTheWorkAndItsDamage) {
    CClass* destroyer = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    // This second class on hull 0 is what lets the destroyer's refit pass. The transport's class
    // is alone on hull 1, so its refit is refused.
    AddClass("吹雪改", kShipTypeDestroyer, 0, 18);
    CClass* transport = AddClass("日商船A", kShipTypeTransport, 1, 2);
    // Damage can sit in either count, and the two damaged ships cover one each: this one has 12 of
    // 20 upper steps with its 10 lower ones complete, the transport below has both upper steps but
    // 1 of 4 lower ones.
    CShip& damagedDestroyer = AddShip(destroyer, 12, 10);
    CShip& intactDestroyer = AddShip(destroyer, 20, 10);
    CShip& damagedTransport = AddShip(transport, 2, 1);
    struct Case {
        const char* what;
        int choice;
        const CShip* ship;
        int factory;
        int refusal;
    };
    const Case cases[] = {
        {"a damaged warship repaired at the arsenal", kPortChoiceRepair, &damagedDestroyer, kFactoryNavalArsenal, 0},
        {"a warship at a shipyard", kPortChoiceRepair, &damagedDestroyer, kFactoryShipyard, kRefusalYardTakesNot},
        {"a merchant at the arsenal", kPortChoiceScrap, &damagedTransport, kFactoryNavalArsenal,
         kRefusalYardTakesNot},
        {"a merchant repaired at a shipyard", kPortChoiceRepair, &damagedTransport, kFactoryShipyard, 0},
        {"an undamaged ship repaired", kPortChoiceRepair, &intactDestroyer, kFactoryNavalArsenal, kRefusalUndamaged},
        {"an undamaged ship refitted", kPortChoiceRefit, &intactDestroyer, kFactoryNavalArsenal, 0},
        {"an undamaged ship scrapped", kPortChoiceScrap, &intactDestroyer, kFactoryNavalArsenal, 0},
        {"a hull no other class has", kPortChoiceRefit, &damagedTransport, kFactoryShipyard, kRefusalNoOtherClass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusePortShip(c.choice, *c.ship, c.factory, m_classes), c.refusal) << c.what;
}

// The state text is the work's name plus at most one suffix. Without a ship the assist flag alone
// picks the text; with one, the assist suffix is chosen first and the stop suffix after it.
TEST_F(DockDialogRulesTest, ADockStateNamesTheWorkWithItsAssistOrItsStop) {
    CClass* destroyer = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    CShip& ship = AddShip(destroyer, 0, 0);
    ship.m_nDockWork = kDockWorkRepair;
    EXPECT_EQ(Text(FormatDockState(nullptr, false, ":休止")), "未使用");
    EXPECT_EQ(Text(FormatDockState(nullptr, true, ":休止")), "緊急支援");
    EXPECT_EQ(Text(FormatDockState(&ship, false, ":休止")), "修理");
    // The stop flag by itself brings in the suffix. Its wording is the caller's argument, so the
    // same stopped ship reads differently in the two calls below.
    ship.m_bWorkStopped = 1;
    EXPECT_EQ(Text(FormatDockState(&ship, false, ":休止")), "修理:休止");
    EXPECT_EQ(Text(FormatDockState(&ship, false, ":未工事")), "修理:未工事");
    EXPECT_EQ(Text(FormatDockState(&ship, true, ":休止")), "修理:支援") << "the assist outranks the stop";
    // Dock numbers count from 0 inside the program and from 1 on screen, in full-width digits: 0
    // becomes １ and 8 becomes ９.
    EXPECT_EQ(Text(FormatDockNumber(0, "番")), "１番");
    EXPECT_EQ(Text(FormatDockNumber(8, "番ドック")), "９番ドック");
}

TEST_F(DockDialogRulesTest, TheDockRowsOfAYardShowItsShipsAndLeaveTheMissingDocksEmpty) {
    CClass* destroyer = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    CShip& building = AddShip(destroyer, 5, 10);
    building.m_nDockWork = kDockWorkNew;
    // With -1 as the name number the name column shows m_strOwnName, as the check of texts[1]
    // expects.
    building.m_nNameId = -1;
    building.m_strOwnName = "白雪";
    DockTable table{};
    table[1] = &building;
    // A stray entry past the dock count is no dock.
    table[4] = &building;
    DockFlags assisting{};
    assisting[0] = true;
    // The result has nine rows whatever the dock count, and a row's index is its dock number.
    // Callers must look at exists before they treat a row as a dock.
    const auto rows = MakeDockRows(table, 3, assisting);
    EXPECT_TRUE(rows[0].exists);
    EXPECT_EQ(rows[0].ship, nullptr);
    EXPECT_EQ(Text(rows[0].texts[0]), "緊急支援");
    EXPECT_EQ(Text(rows[2].texts[0]), "未使用");
    EXPECT_EQ(rows[1].ship, &building);
    EXPECT_EQ(Text(rows[1].texts[0]), "新造");
    EXPECT_EQ(Text(rows[1].texts[1]), "白雪");
    EXPECT_EQ(Text(rows[1].texts[2]), "吹雪");
    EXPECT_EQ(Text(rows[1].texts[3]), "駆逐艦");
    // Both numbers are padded to three places so that the columns line up. The 5 is the ship's own
    // count and the 20 its class's; in the next text the full 10 comes from hull 0.
    EXPECT_EQ(Text(rows[1].texts[4]), "  5/ 20");
    EXPECT_EQ(Text(rows[1].texts[5]), " 10/ 10");
    EXPECT_EQ(rows[1].upperDone, 5);
    EXPECT_EQ(rows[1].upperFull, 20);
    // The range includes dock 4, whose table entry is set: the dock count decides, not the
    // pointer.
    for (int dock = 3; dock < 9; ++dock) {
        EXPECT_FALSE(rows[static_cast<size_t>(dock)].exists) << dock;
        EXPECT_EQ(rows[static_cast<size_t>(dock)].ship, nullptr) << dock;
        EXPECT_TRUE(rows[static_cast<size_t>(dock)].texts[0].IsEmpty()) << dock;
    }
}

// Docks are the whole hundreds of the factory scale, so 99 gives none and 250 gives 2. A scale of
// 999 gives 9, as many as a yard has rows.
TEST(DockDialogRulesCounts, DocksComeFromTheScaleAndStepBarsFromTheCounts) {
    struct ScaleCase {
        int scale;
        int docks;
    };
    for (const ScaleCase c : {ScaleCase{0, 0}, ScaleCase{99, 0}, ScaleCase{250, 2}, ScaleCase{300, 3},
                              ScaleCase{999, 9}}) {
        CBase yard;
        yard.m_nFactoryScale = c.scale;
        EXPECT_EQ(DockCountOf(yard), c.docks) << c.scale;
    }
    struct BarCase {
        int done;
        int full;
        int lit;
    };
    // 50 pixels: 5 of 20 light 12, a full count of 0 draws empty.
    for (const BarCase c : {BarCase{5, 20, 12}, BarCase{20, 20, 50}, BarCase{0, 20, 0}, BarCase{0, 0, 0},
                            BarCase{3, 0, 0}, BarCase{1, 3, 16}})
        EXPECT_EQ(StepBarDone(c.done, c.full, 50), c.lit) << c.done << "/" << c.full;
}

TEST(DockDialogRulesYardList, TheDockListShowsTheIronNotMovedThisTurn) {
    CBase yard;
    yard.m_strName = "呉";
    yard.m_nFactory = kFactoryNavalArsenal;
    yard.m_nFactoryScale = 450;
    // The second argument picks the half of the stock: 0 is not moved this turn, 1 is moved. The
    // row must show 1200, not the sum of 1900.
    yard.AddStock(kMaterialIron, 0, 1200);
    yard.AddStock(kMaterialIron, 1, 700);
    const std::array<CString, 4> texts = MakeYardListRow(yard);
    EXPECT_EQ(Text(texts[0]), "呉");
    EXPECT_EQ(Text(texts[1]), "海軍工廠");
    // This column is the factory scale itself, not the 4 docks that follow from it.
    EXPECT_EQ(Text(texts[2]), "450");
    EXPECT_EQ(Text(texts[3]), "1200") << "the moved 700 is left out";
}

} // namespace dock_dialog_rules_test
