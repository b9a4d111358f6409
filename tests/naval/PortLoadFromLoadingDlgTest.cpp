// The port loading dialog reaches the cargo and aircraft dialogs: a ship row in the cargo-load
// mode opens the cargo dialog, what it loads stands, and the ship counts as handled; the
// aircraft-unload mode opens the aircraft dialog the same way.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "naval/AirLoadDlg.h"
#include "naval/AirLoadLayout.h"
#include "naval/CarryLoadDlg.h"
#include "naval/CarryLoadLayout.h"
#include "naval/LoadingDlg.h"
#include "naval/LoadingLayout.h"
#include "naval/LoadingSession.h"
#include "platform/WindowDefs.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"

namespace {

constexpr int kTakeoffCarrier = 0;

class PortLoadFromLoadingDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start());
        notices.emplace();
        CTamrelDoc& doc = *app.Frame()->GetTamrelDoc();
        kure.m_strName = "呉";
        kure.m_nArea = 1;
        kure.AddStock(kMaterialIron, CBase::kNotMoved, 1000);
        auto* transports = new CClass;
        transports->m_strName = "特設運送船";
        transports->m_nType = kShipTypeAircraftTransport;
        transports->m_nUpperSteps = 4;
        transports->m_nHullId = -1;
        transports->m_nMaxCargo = 300;
        transports->m_nMaxCargoKinds = 2;
        transports->m_nMaxAircraft = 20;
        transports->m_nMaxAircraftTypes = 2;
        doc.m_ClassArray.Add(transports);
        ship = new CShip;
        ship->m_pClass = transports;
        ship->InitFromClass();
        ship->m_pLocation = &kure;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nNameId = -1;
        ship->m_strOwnName = "神川丸";
        ship->CreateCargoList(2);
        ship->CreateAirList(2);
        doc.m_ShipArray.Add(ship);
    }
    void TearDown() override {
        app.Frame()->GetTamrelDoc()->m_ShipArray.RemoveAndDelete(ship);
        notices.reset();
        if (AfxGetMainWnd()) app.Exit();
    }

    // Each step gets the active window; the last one has to end the loading dialog.
    int Run(const std::vector<std::function<void(CWnd&)>>& steps) {
        for (const auto& step : steps) {
            app.H().AddStep([this, step] {
                app.H().PumpUntilIdle();
                CWnd* active = CWnd::GetActiveWindow();
                ASSERT_NE(active, nullptr);
                const bool failedBefore = HasFailure();
                step(*active);
                if (!failedBefore && HasFailure())
                    app.H().SaveCanvasPng("PortLoadFromLoadingDlg-" +
                                          std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
            });
        }
        CLoadingDlg dlg(app.Frame());
        dlg.m_pPlace = &kure;
        const int answer = dlg.DoModal();
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
        return answer;
    }
    void ClickAt(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        app.H().PumpUntilIdle();
        app.H().Click(&wnd, client);
    }
    // Without waiting: the click opens a modal dialog, which runs the next step.
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint pt = app.H().ToScreen(&wnd, client);
        ClickScreenPoint(app.H().Backend(), pt);
    }
    CPoint FirstRow(CLoadingDlg& dlg) {
        CRect item;
        dlg.GetShipList().GetItemRect(0, &item);
        CPoint pt = item.CenterPoint();
        dlg.GetShipList().ClientToScreen(&pt);
        dlg.ScreenToClient(&pt);
        return pt;
    }

    AppStart app;
    std::optional<NoticeRecorder> notices;
    CBase kure;
    CShip* ship = nullptr;
};

TEST_F(PortLoadFromLoadingDlgTest, TheCargoModeOpensTheCargoDialogAndItsLoadStands) {
    const int answer = Run({
        [&](CWnd& wnd) {
            auto& dlg = dynamic_cast<CLoadingDlg&>(wnd);
            ClickAt(dlg, LoadingLayout::kModeButtons[kLoadingCargoLoad].CenterPoint());
            app.H().PumpUntilIdle();
            ASSERT_EQ(dlg.GetSession()->GetMode(), kLoadingCargoLoad);
            InjectClick(dlg, FirstRow(dlg));
        },
        [&](CWnd& wnd) {
            auto* cargo = dynamic_cast<CCarryLoadDlg*>(&wnd);
            ASSERT_NE(cargo, nullptr) << "the ship row opens the cargo dialog";
            CWnd* iron = cargo->GetDlgItem(1000 + kMaterialIron);
            iron->SetFocus();
            app.H().Backend().InjectText("120");
            app.H().PumpUntilIdle();
            InjectClick(*cargo, CarryLoadLayout::kExecuteButton.CenterPoint());
        },
        [&](CWnd& wnd) {
            auto& dlg = dynamic_cast<CLoadingDlg&>(wnd);
            EXPECT_TRUE(dlg.GetSession()->IsHandled(0));
            ClickAt(dlg, LoadingLayout::kOk.CenterPoint());
        },
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(ship->m_pCargo->GetAmount(ship->m_pCargo->FindMaterial(kMaterialIron), 0), 120);
    EXPECT_EQ(kure.GetStock(kMaterialIron, CBase::kNotMoved), 880);
    EXPECT_EQ(ship->m_nState, kShipStateMoved);
}

TEST_F(PortLoadFromLoadingDlgTest, TheAircraftUnloadModeOpensTheAircraftDialogAndCancelKeepsTheShip) {
    CAir zero;
    zero.m_nTakeoffClass = kTakeoffCarrier;
    zero.m_strShortName = "零戦";
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(&zero), 0, 12);
    const int answer = Run({
        [&](CWnd& wnd) {
            auto& dlg = dynamic_cast<CLoadingDlg&>(wnd);
            ClickAt(dlg, LoadingLayout::kModeButtons[kLoadingAircraftUnload].CenterPoint());
            app.H().PumpUntilIdle();
            ASSERT_EQ(dlg.GetSession()->GetMode(), kLoadingAircraftUnload);
            InjectClick(dlg, FirstRow(dlg));
        },
        [&](CWnd& wnd) {
            auto* air = dynamic_cast<CAirLoadDlg*>(&wnd);
            ASSERT_NE(air, nullptr) << "the ship row opens the aircraft dialog";
            EXPECT_TRUE(air->GetDlgItem(1100)->IsWindowEnabled());
            InjectClick(*air, AirLoadLayout::kCancelButton.CenterPoint());
        },
        [&](CWnd& wnd) {
            auto& dlg = dynamic_cast<CLoadingDlg&>(wnd);
            EXPECT_FALSE(dlg.GetSession()->IsHandled(0));
            PressKey(app.H().Backend(), VK_ESCAPE);
        },
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(ship->m_pAirList->GetCount(0, 0), 12);
    EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    ship->m_pAirList->Clear();
}

} // namespace
