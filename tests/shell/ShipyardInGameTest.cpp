// The shipyard step in a game of scenario 1: at 呉 the player lays down a new destroyer in an
// empty dock and takes a damaged ship from the port into another for repair, each through the
// dock work dialog the screen opens; ending the screen runs the dock work, and both ships gain a
// step each turn while the yard's iron lasts.
#include <gtest/gtest.h>

#include <string>

#include "document/DockTable.h"
#include "document/TamrelDoc.h"
#include "factory/ClassSelectDlg.h"
#include "factory/DockShipSelectDlg.h"
#include "factory/DockWorkDlg.h"
#include "factory/ShipBuildView.h"
#include "info/ShipRenameDlg.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/ClassTables.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/StepScreenGame.h"

namespace shipyard_in_game_test {

class ShipyardInGameTest : public StepScreenGameTest {
protected:
    // The hulls the program puts in force when it starts.
    void SetUp() override {
        StepScreenGameTest::SetUp();
        m_previousHulls = SetHullTable(GetBuiltInHullTable());
    }
    void TearDown() override {
        SetHullTable(m_previousHulls);
        StepScreenGameTest::TearDown();
    }
    std::span<const HullSpec> m_previousHulls;

    int FindRow(CShipBuildView& view, const CBase* yard) {
        for (int row = 0; row < view.GetYardRowCount(); ++row)
            if (view.GetRowYard(row) == yard) return row;
        return -1;
    }
    // The first empty dock of the yard from `from` on, -1 when none.
    static int EmptyDock(const DockTable& table, int from) {
        for (int d = from; d < table.count; ++d)
            if (!table.ships[d]) return d;
        return -1;
    }
    // A Japanese destroyer afloat, to be damaged and repaired.
    CShip* FindAfloatDestroyer() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
            CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_nAllegiance == 0 && ship->IsAfloat() && ship->m_pClass &&
                ship->m_pClass->m_nType == kShipTypeDestroyer && ship->GetFullUpperSteps() > 2)
                return ship;
        }
        return nullptr;
    }
};

TEST_F(ShipyardInGameTest, ANewDestroyerAndARepairAtKureGainAStepEachTurn) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_EQ(CShipBuildView::s_pfnDockWorkDialog, &CDockWorkDlg::Run) << "the game opens the dock dialog";
    auto* view = PlayUntilScreen<CShipBuildView>(RUNTIME_CLASS(CShipBuildView));
    ASSERT_NE(view, nullptr) << "the shipyard screen";
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    const int row = FindRow(*view, kure);
    ASSERT_GE(row, 0) << "呉 is listed";
    view->SelectRow(row);
    ASSERT_EQ(view->GetSelectedRow(), row);
    const int newDock = EmptyDock(view->GetDockTable(), 0);
    ASSERT_GE(newDock, 0) << "呉 has an empty dock";
    const int repairDock = EmptyDock(view->GetDockTable(), newDock + 1);
    ASSERT_GE(repairDock, 0) << "and a second one";
    // Iron for two steps a turn for two turns, and nothing else: 100 a step.
    kure->m_nStock[kMaterialIron][CBase::kNotMoved] = 400;
    kure->m_nStock[kMaterialIron][CBase::kMoved] = 0;

    // The player answers the dialogs from here on, not the driver.
    driver.reset();

    // A new destroyer: N, the first destroyer class, a name.
    CClass* laidDownClass = nullptr;
    AddModalStep<CDockWorkDlg>(app.H(), [&](CDockWorkDlg& dlg) {
        EXPECT_EQ(std::string(dlg.GetWorkText().GetString()), "未使用");
        PressKey(app.H().Backend(), 'N');
    });
    AddModalStep<CClassSelectDlg>(app.H(), [&](CClassSelectDlg& choice) {
        for (int r = 0; r < choice.GetList().GetCount(); ++r) {
            CClass* shipClass = choice.GetRowClass(r);
            if (shipClass && shipClass->m_nType == kShipTypeDestroyer) {
                laidDownClass = shipClass;
                choice.ChooseRow(r);
                return;
            }
        }
        ADD_FAILURE() << "no destroyer class offered";
        choice.EndDialog(IDCANCEL);
    });
    AddModalStep<CShipRenameDlg>(app.H(), [&](CShipRenameDlg& name) { name.ChooseFreeName("試製一号"); });
    const int shipsBefore = Doc().m_ShipArray.GetSize();
    view->OrderDockWork(newDock);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "every step of the new ship made";
    CShip* built = view->GetDockTable().ships[newDock];
    EXPECT_EQ(Doc().m_ShipArray.GetSize(), shipsBefore + 1);
    ASSERT_NE(built, nullptr) << "the new ship lies in its dock";
    EXPECT_EQ(Doc().m_ShipArray.GetSize(), shipsBefore + 1);
    EXPECT_EQ(built->m_pClass, laidDownClass);
    EXPECT_EQ(built->m_nDockWork, kDockWorkNew);
    EXPECT_EQ(built->m_nLowerSteps, 0);

    // A destroyer of the fleet, two upper steps short, lies in 呉's port: R, the ship.
    CShip* damaged = FindAfloatDestroyer();
    ASSERT_NE(damaged, nullptr);
    MoveShipOutOfForce(*damaged);
    damaged->m_pLocation = kure;
    damaged->m_nState = kShipStateNotMoved;
    damaged->m_nUpperSteps = damaged->GetFullUpperSteps() - 2;
    damaged->m_nLowerSteps = damaged->GetFullLowerSteps();
    const int upperBefore = damaged->m_nUpperSteps;
    AddModalStep<CDockWorkDlg>(app.H(), [&](CDockWorkDlg&) { PressKey(app.H().Backend(), 'R'); });
    AddModalStep<CDockShipSelectDlg>(app.H(), [&](CDockShipSelectDlg& port) {
        for (int r = 0; r < port.GetRowCount(); ++r) {
            if (port.GetRowShip(r) == damaged) {
                EXPECT_EQ(port.GetRowRefusal(r), 0);
                port.ChooseRow(r);
                return;
            }
        }
        ADD_FAILURE() << "the damaged ship is not in the port's list";
        port.EndDialog(IDCANCEL);
    });
    view->OrderDockWork(repairDock);
    ASSERT_EQ(view->GetDockTable().ships[repairDock], damaged);
    EXPECT_EQ(damaged->m_nState, kShipStateInDock);
    EXPECT_EQ(damaged->m_nDockWork, kDockWorkRepair);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);

    // The end of the step runs the dock work: a step each, 200 iron.
    EndScreen(view);
    app.H().PumpUntilIdle();
    EXPECT_EQ(built->m_nLowerSteps, 1);
    EXPECT_EQ(damaged->m_nUpperSteps, upperBefore + 1);
    EXPECT_EQ(kure->GetStock(kMaterialIron, CBase::kBoth), 200);

    // The next turn's shipyard: another step each.
    driver.emplace(app.H());
    view = PlayUntilScreen<CShipBuildView>(RUNTIME_CLASS(CShipBuildView));
    ASSERT_NE(view, nullptr) << "the next turn's shipyard screen";
    const int ironNow = kure->GetStock(kMaterialIron, CBase::kBoth);
    EndScreen(view);
    app.H().PumpUntilIdle();
    EXPECT_EQ(built->m_nLowerSteps, 2);
    EXPECT_EQ(damaged->m_nUpperSteps, upperBefore + 2) << "repaired in full";
    EXPECT_EQ(kure->GetStock(kMaterialIron, CBase::kBoth), ironNow - 200);
}

} // namespace shipyard_in_game_test
