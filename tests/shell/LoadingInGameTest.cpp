// The port's loading in the whole program, headless: in scenario 1's first operation phase the
// player opens 呉 (Kure), chooses "揚搭" from its sea operations, supplies the port's ships with
// the button that supplies them all and confirms: the ships keep their fuel and the order counts
// as the player's operation.
#include <gtest/gtest.h>

#include <vector>

#include "core/TurnPhases.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "naval/CarryLoadDlg.h"
#include "naval/CarryLoadLayout.h"
#include "naval/LoadingDlg.h"
#include "naval/LoadingLayout.h"
#include "naval/LoadingSession.h"
#include "shell/OperationState.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"

namespace {

class LoadingInGameTest : public GameInProgressTest {};

TEST_F(LoadingInGameTest, KuresLoadingSuppliesItsShipsAndCountsAsTheOperation) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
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
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1)
        << "the order and the Allies' answer used a command";
}

// Fuel goes aboard a ship at Kure as cargo through the cargo dialog the loading dialog opens.
TEST_F(LoadingInGameTest, KuresFuelGoesAboardAsCargo) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    CShipArray ships;
    CLoadingSession::CollectShips(Doc().m_ShipArray, *kure, *kure, Doc().m_ClassArray, ships);
    // The opening world has no troop transport at Kure: its tankers take fuel.
    int row = -1;
    for (int i = 0; i < ships.GetSize() && row < 0; ++i) {
        const CShip* ship = ships.GetAtOrNull(i);
        if (ship->m_pCargo && ship->m_nState == kShipStateNotMoved && ship->GetDamageLevel() == 0 &&
            ship->m_pCargo->GetTotalWeight() == 0 && ship->m_pClass->CheckMaterialLoading(kMaterialFuel) == 0)
            row = i;
    }
    ASSERT_GE(row, 0) << "a ship at Kure takes cargo";
    CShip* transport = ships.GetAtOrNull(row);
    const int fuelBefore = kure->GetStock(kMaterialFuel, CBase::kNotMoved) + 1000;
    kure->AddStock(kMaterialFuel, CBase::kNotMoved, 1000);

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

    auto inject = [this](CWnd& wnd, CPoint client) {
        const CPoint pt = app.H().ToScreen(&wnd, client);
        ClickScreenPoint(app.H().Backend(), pt);
    };
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CLoadingDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the loading dialog";
        app.H().Click(dlg, LoadingLayout::kModeButtons[kLoadingCargoLoad].CenterPoint());
        app.H().PumpUntilIdle();
        ASSERT_EQ(dlg->GetSession()->GetRefusal(row), 0);
        dlg->GetShipList().SetTopIndex(row); // the transport's row in view
        CRect item;
        dlg->GetShipList().GetItemRect(row, &item);
        CPoint at = item.CenterPoint();
        dlg->GetShipList().ClientToScreen(&at);
        dlg->ScreenToClient(&at);
        inject(*dlg, at);
    });
    app.H().AddStep([&] {
        auto* cargo = dynamic_cast<CCarryLoadDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(cargo, nullptr) << "the transport's row opens the cargo dialog";
        cargo->GetDlgItem(1000 + kMaterialFuel)->SetFocus();
        app.H().Backend().InjectText("100");
        app.H().PumpUntilIdle();
        inject(*cargo, CarryLoadLayout::kExecuteButton.CenterPoint());
    });
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CLoadingDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->GetSession()->IsHandled(row));
        app.H().Click(dlg, LoadingLayout::kOk.CenterPoint());
    });
    app.H().Click(popup, CPoint(47, 2 * 25 + 12));
    ASSERT_TRUE(RunUntilPlayerWaits());
    CCarryList& aboard = *transport->m_pCargo;
    EXPECT_EQ(aboard.GetAmount(aboard.FindMaterial(kMaterialFuel), CCarryList::kNotMoved), 100);
    EXPECT_EQ(kure->GetStock(kMaterialFuel, CBase::kNotMoved), fuelBefore - 100);
    EXPECT_EQ(transport->m_nState, kShipStateMoved);
}

} // namespace
