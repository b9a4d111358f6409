// What the dock dialogs list and show: the assist docks of a yard in request and release mode, the
// ships of a port a yard cannot take, and the texts and step bars of a yard's dock rows and of the
// dock list.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "document/DockChoices.h"
#include "document/DockRows.h"
#include "model/Materials.h"
#include "tests/support/DockYardWorld.h"

namespace dock_dialog_choices_test {

class DockDialogChoicesTest : public ::testing::Test {
protected:
    DockYardWorld world;
};

std::string DockChoiceText(const CString& text) { return text.GetString(); }

TEST_F(DockDialogChoicesTest, ARequestListsTheOtherDocksAndRefusesTheAssistingOneAndTheOneWithEmergencyWork) {
    // 呉 has three docks: dock 2 assists the ship in dock 1; dock 0 asks.
    world.Dock(world.kure, 0, world.cruiser, 0, 0, kDockWorkNew);
    CShip* assisted = world.Dock(world.kure, 1, world.cruiser, 0, 0, kDockWorkNew);
    assisted->m_nEmergencyWork = 2;
    const DockTable table = world.Table(world.kure);
    ASSERT_EQ(table.count, 3);

    const std::vector<AssistChoice> rows = ListAssistDocks(table, 0, kAssistRequest);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dock, 1);
    EXPECT_EQ(rows[0].refusal, kRefusalEmergencyInProgress);
    EXPECT_EQ(rows[1].dock, 2);
    EXPECT_EQ(rows[1].refusal, kRefusalDockAssisting);

    // Release mode lists every assisting dock, also one that serves another ship, and nothing else.
    for (const int from : {0, 1}) {
        const std::vector<AssistChoice> release = ListAssistDocks(table, from, kAssistRelease);
        ASSERT_EQ(release.size(), 1u) << from;
        EXPECT_EQ(release[0].dock, 2);
        EXPECT_EQ(release[0].refusal, 0);
    }
    // Taking the working ship's dock asks first; an empty dock does not.
    EXPECT_FALSE(AssistNeedsStopQuestion(table, 2));
    EXPECT_TRUE(AssistNeedsStopQuestion(table, 0));
}

TEST_F(DockDialogChoicesTest, ARequestOffersFreeDocksOnlyBelowTheDockCount) {
    world.kure->m_nFactoryScale = 450;
    const DockTable table = world.Table(world.kure);
    std::vector<int> docks;
    for (const AssistChoice& row : ListAssistDocks(table, 2, kAssistRequest)) {
        docks.push_back(row.dock);
        EXPECT_EQ(row.refusal, 0) << row.dock;
    }
    EXPECT_EQ(docks, (std::vector<int>{0, 1, 3}));
    world.kure->m_nFactoryScale = 150;
    EXPECT_TRUE(ListAssistDocks(world.Table(world.kure), 0, kAssistRequest).empty()) << "no other dock";
}

TEST_F(DockDialogChoicesTest, APortShipIsRefusedByTheYardKindTheWorkAndItsDamage) {
    CShip* damagedCruiser = world.Afloat(world.kure, world.cruiser, 12, 10, "那智");
    CShip* intactCruiser = world.Afloat(world.kure, world.cruiser, 20, 10, "羽黒");
    CShip* damagedTransport = world.Afloat(world.kobe, world.transport, 2, 1, "第一丸");
    CShip* destroyer = world.Afloat(world.kure, world.destroyer, 6, 4, "陽炎");
    struct Case {
        const char* what;
        int mode;
        const CShip* ship;
        int factory;
        int refusal;
    };
    const Case cases[] = {
        {"a damaged warship repaired at the arsenal", kPortShipRepair, damagedCruiser, kFactoryNavalArsenal, 0},
        {"a warship at a civil yard", kPortShipRepair, damagedCruiser, kFactoryCivilShipyard, kRefusalClassNotDocked},
        {"a merchant at the arsenal", kPortShipScrap, damagedTransport, kFactoryNavalArsenal, kRefusalClassNotDocked},
        {"a merchant repaired at a civil yard", kPortShipRepair, damagedTransport, kFactoryCivilShipyard, 0},
        {"an undamaged ship repaired", kPortShipRepair, intactCruiser, kFactoryNavalArsenal, kRefusalUndamaged},
        {"an undamaged ship refitted", kPortShipRefit, intactCruiser, kFactoryNavalArsenal, 0},
        {"an undamaged ship scrapped", kPortShipScrap, intactCruiser, kFactoryNavalArsenal, 0},
        {"a hull no other class has", kPortShipRefit, destroyer, kFactoryNavalArsenal, kRefusalNoOtherClass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPortShipRefusal(world.doc, *c.ship, c.factory, c.mode), c.refusal) << c.what;
}

TEST_F(DockDialogChoicesTest, ADockStateNamesTheWorkWithItsAssistOrItsStop) {
    CShip* ship = world.Dock(world.kure, 0, world.cruiser, 0, 0, kDockWorkRepair);
    EXPECT_EQ(DockChoiceText(FormatDockState(nullptr, false, ":休止")), "未使用");
    EXPECT_EQ(DockChoiceText(FormatDockState(nullptr, true, ":休止")), "緊急支援");
    EXPECT_EQ(DockChoiceText(FormatDockState(ship, false, ":休止")), "修理");
    ship->m_bWorkStopped = 1;
    EXPECT_EQ(DockChoiceText(FormatDockState(ship, false, ":休止")), "修理:休止");
    EXPECT_EQ(DockChoiceText(FormatDockState(ship, false, ":未工事")), "修理:未工事");
    EXPECT_EQ(DockChoiceText(FormatDockState(ship, true, ":休止")), "修理:支援") << "the assist outranks the stop";
    EXPECT_EQ(DockChoiceText(FormatDockNumber(0, "番")), "１番");
    EXPECT_EQ(DockChoiceText(FormatDockNumber(8, "番ドック")), "９番ドック");
}

TEST_F(DockDialogChoicesTest, TheDockRowsOfAYardShowItsShipsAndLeaveTheMissingDocksEmpty) {
    CShip* building = world.Dock(world.kure, 1, world.cruiser, 5, 10, kDockWorkNew);
    building->m_strOwnName = "伊吹";
    DockTable table = world.Table(world.kure);
    table.assisting[0] = true;
    // A stray entry past the dock count is no dock.
    table.ships[4] = building;
    const auto rows = MakeDockRows(table);
    EXPECT_TRUE(rows[0].exists);
    EXPECT_EQ(rows[0].ship, nullptr);
    EXPECT_EQ(DockChoiceText(rows[0].texts[0]), "緊急支援");
    EXPECT_EQ(DockChoiceText(rows[2].texts[0]), "未使用");
    EXPECT_EQ(rows[1].ship, building);
    EXPECT_EQ(DockChoiceText(rows[1].texts[0]), "新造");
    EXPECT_EQ(DockChoiceText(rows[1].texts[1]), "伊吹");
    EXPECT_EQ(DockChoiceText(rows[1].texts[2]), "妙高");
    EXPECT_EQ(DockChoiceText(rows[1].texts[3]), "重巡");
    EXPECT_EQ(DockChoiceText(rows[1].texts[4]), "  5/ 20");
    EXPECT_EQ(DockChoiceText(rows[1].texts[5]), " 10/ 10");
    EXPECT_EQ(rows[1].upperDone, 5);
    EXPECT_EQ(rows[1].upperFull, 20);
    EXPECT_EQ(rows[1].hullFull, 10);
    for (int dock = 3; dock < DockTable::kDocks; ++dock) {
        EXPECT_FALSE(rows[static_cast<size_t>(dock)].exists) << dock;
        EXPECT_EQ(rows[static_cast<size_t>(dock)].ship, nullptr) << dock;
        EXPECT_TRUE(rows[static_cast<size_t>(dock)].texts[0].IsEmpty()) << dock;
    }
}

TEST_F(DockDialogChoicesTest, TheDockListShowsTheIronNotMovedThisTurn) {
    world.kure->m_nFactoryScale = 450;
    DockYardWorld::SetIron(world.kure, 1200, 700);
    const std::array<CString, 4> texts = MakeYardListRow(*world.kure);
    EXPECT_EQ(DockChoiceText(texts[0]), "呉");
    EXPECT_EQ(DockChoiceText(texts[1]), "海軍工廠");
    EXPECT_EQ(DockChoiceText(texts[2]), "450");
    EXPECT_EQ(DockChoiceText(texts[3]), "1200") << "the moved 700 is left out";
}

TEST(DockDialogStepBars, AStepBarLightsTheShareDoneAndNothingForAFullCountOfZero) {
    struct BarCase {
        int done;
        int full;
        int lit;
    };
    // 50 pixels: 5 of 20 light 12, 1 of 3 light 16.
    for (const BarCase c : {BarCase{5, 20, 12}, BarCase{20, 20, 50}, BarCase{0, 20, 0}, BarCase{0, 0, 0},
                            BarCase{3, 0, 0}, BarCase{1, 3, 16}})
        EXPECT_EQ(StepBarDone(c.done, c.full, 50), c.lit) << c.done << "/" << c.full;
}

} // namespace dock_dialog_choices_test
