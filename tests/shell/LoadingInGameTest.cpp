// The port's loading in the whole program, headless: in scenario 1's first operation phase the
// player opens 呉 (Kure), chooses "揚搭" from its sea operations, supplies the port's ships with
// the button that supplies them all and confirms: the ships keep their fuel and the order counts
// as the player's operation.
#include <gtest/gtest.h>

#include <vector>

#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "naval/LoadingDlg.h"
#include "naval/LoadingLayout.h"
#include "tests/shell/GameInProgress.h"

namespace {

constexpr int kPhaseOperation = 400;

class LoadingInGameTest : public GameInProgressTest {};

TEST_F(LoadingInGameTest, KuresLoadingSuppliesItsShipsAndCountsAsTheOperation) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(kPhaseOperation));
    CMainFrame* frame = app.Frame();
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    // Two of Kure's ships have burnt half their fuel; the port has fuel for them.
    CShipArray atKure;
    Doc().m_ShipArray.CollectSideShipsAtBase(kSideJapan, kure, &atKure);
    std::vector<CShip*> thirsty;
    for (int i = 0; i < atKure.GetSize() && thirsty.size() < 2; ++i) {
        CShip* ship = atKure.GetAtOrNull(i);
        if (ship->m_nState != kShipStateNotMoved || !ship->m_pClass || ship->m_pClass->m_nMaxFuel < 2) continue;
        ship->m_nFuel = ship->m_pClass->m_nMaxFuel / 2;
        thirsty.push_back(ship);
    }
    ASSERT_EQ(thirsty.size(), 2u) << "Kure has ships";
    kure->AddStock(kMaterialFuel, CBase::kNotMoved, 100000);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;

    auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    app.H().Click(view, kure->GetPosition());
    app.H().PumpUntilIdle();
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    app.H().Click(panel, panel->GetButtons()[static_cast<size_t>(PanelButton::Sea)].rect.CenterPoint());
    app.H().PumpUntilIdle();
    auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
    ASSERT_NE(popup, nullptr);

    bool sawDialog = false;
    int shipsListed = 0;
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CLoadingDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the loading dialog";
        sawDialog = true;
        shipsListed = dlg->GetShipList().GetCount();
        app.H().Click(dlg, LoadingLayout::kSupplyAll.CenterPoint());
    });
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CLoadingDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->GetSession()->AnyHandled());
        app.H().Click(dlg, LoadingLayout::kOk.CenterPoint());
    });
    // Row 2 of the base's sea operations: "揚搭".
    app.H().Click(popup, CPoint(47, 2 * 25 + 12));
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(shipsListed, atKure.GetSize());
    for (CShip* ship : thirsty) {
        EXPECT_EQ(ship->m_nFuel, ship->m_pClass->m_nMaxFuel);
        EXPECT_EQ(ship->m_nState, kShipStateMoved);
        EXPECT_EQ(ship->GetNewestSnapshot(), nullptr);
    }
    EXPECT_EQ(frame->m_nPendingOrder, -1);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1)
        << "the order and the Allies' answer used a command";
}

} // namespace
