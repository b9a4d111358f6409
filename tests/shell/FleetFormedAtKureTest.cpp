// A fleet formed at Kure in scenario 1's first turn, in the whole program headless: the pop-up's
// fleet departure opens the ship selection over Kure's ships, the player chooses two of them and
// names the force, takes a new route voyage, plots it to Yokosuka's anchorage where it is
// registered, and the fleet sails it; a second fleet then takes that registered route from the
// route selection, and the menu's route list shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/FrameParts.h"
#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ForceOrganize.h"
#include "model/TF.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/MoveModeDlg.h"
#include "naval/MoveModeLayout.h"
#include "naval/RouteListDlg.h"
#include "naval/RouteListLayout.h"
#include "naval/RouteSelectDlg.h"
#include "platform/WinTypes.h"
#include "resources/ResourceIds.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/Printers.h"

namespace {


class GameScreens {
public:
    GameScreens() {
        for (int kind = 0; kind < kScreenKindCount; ++kind)
            m_previous[kind] = FindScreenView(static_cast<ScreenKind>(kind));
        RegisterGameScreenViews();
    }
    ~GameScreens() {
        for (int kind = 0; kind < kScreenKindCount; ++kind)
            RegisterScreenView(static_cast<ScreenKind>(kind), m_previous[kind]);
    }
    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;

private:
    const CRuntimeClass* m_previous[kScreenKindCount] = {};
};

class FleetFormedAtKureTest : public ::testing::Test {
protected:
    ~FleetFormedAtKureTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("FleetFormedAtKure");
    }
    void TearDown() override {
        CMainFrame::s_pfnForceShipSelectDlg = nullptr;
        CMainFrame::s_pfnMoveModeDlg = nullptr;
        CMainFrame::s_pfnRouteSelectDlg = nullptr;
        CMainFrame::s_pfnRouteListDlg = nullptr;
    }

    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint pt = app.H().ToScreen(&wnd, client);
        ClickScreenPoint(app.H().Backend(), pt);
    }
    void ClickAt(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        app.H().Click(&wnd, client);
    }
    static CPoint RowCentre(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    // The virtual clock runs on until the frame waits for the player.
    bool RunUntilPlayerWaits() {
        for (int step = 0; step < 2000; ++step) {
            app.H().PumpUntilIdle();
            if (!app.Frame()->IsBusy()) return true;
            app.H().AdvanceTime(50);
        }
        return false;
    }
    void Post(TurnStep step, LPARAM lParam = 0) { PostStep(*app.Frame(), step, lParam); }
    CBase* BaseNamed(const char* name) const {
        CTamrelDoc* doc = app.Frame()->GetTamrelDoc();
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
            CBase* base = doc->m_BaseArray.GetAtOrNull(i);
            if (base && base->m_strName == name) return base;
        }
        return nullptr;
    }
    // The first rows of the selection that may be chosen.
    static std::vector<int> ChoosableRows(const CForceShipSelectDlg& dlg, int count) {
        std::vector<int> rows;
        for (int i = 0; i < dlg.GetSelection().GetCount() && static_cast<int>(rows.size()) < count; ++i)
            if (dlg.GetSelection().GetRefusal(i) == 0) rows.push_back(i);
        return rows;
    }

    const std::filesystem::path m_built = std::filesystem::current_path() / "game";
    GameScreens screens;
    AppStart app;
};

TEST_F(FleetFormedAtKureTest, AFleetFormedAtKureIsNamedAndSailsANewRouteThatTheNextFleetChoosesFromTheList) {
    ASSERT_TRUE(std::filesystem::exists(m_built / "kvrsnr1.snr")) << "build the assets first";
    LinkProgramFolder(m_built, app.folder.Path());
    ASSERT_TRUE(app.Start());
    // The dialogs as the program installs them (the other pop-ups of the program stay out, so that
    // the tests after this one find the frame as they expect it).
    InstallForceDialogs();
    CMainFrame* frame = app.Frame();
    {
        CPlayDriver driver(app.H());
        ASSERT_TRUE(driver.StartScenario(1, 7)) << driver.LastStop();
        // The patrol phase ends: the operation phase waits for the player's orders.
        frame->PostMessage(WM_COMMAND, ID_PHASE_END, 0);
        ASSERT_TRUE(RunUntilPlayerWaits());
    }
    // What the fleets meet on their way is told and answered by default: the forming is the matter.
    NoticeRecorder notices;
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_EQ(doc->m_SinarioHeader.m_nPhase, TurnPhase::Operation);
    CBase* kure = BaseNamed("呉");
    CBase* yokosuka = BaseNamed("横須賀");
    ASSERT_NE(kure, nullptr);
    ASSERT_NE(yokosuka, nullptr);
    ASSERT_EQ(kure->m_RegisteredRutes.GetSize(), 0);
    const int fleetsBefore = doc->m_TFArray.GetSize();
    // The opening's fleets bear their numbers: the new ones take the first two free.
    CDWordArray free;
    doc->ListFreeForceNumbers(1, free);
    ASSERT_GE(free.GetSize(), 2);
    const int firstFree = static_cast<int>(free.GetAt(0));
    const int secondFree = static_cast<int>(free.GetAt(1));

    // The ships of Kure: two are chosen; OK asks the name.
    std::vector<CShip*> chosen;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        EXPECT_EQ(dlg.m_pBase, kure);
        const std::vector<int> rows = ChoosableRows(dlg, 2);
        ASSERT_EQ(rows.size(), 2u) << "Kure has ships to form a fleet from";
        for (int row : rows) {
            ClickAt(dlg.GetList(), RowCentre(dlg.GetList(), row));
            chosen.push_back(dlg.GetSelection().GetShip(row));
        }
        InjectClick(dlg, ForceShipSelectLayout::kOkButton.CenterPoint());
    });
    CString name;
    Step<CForceNameDlg>([&](CForceNameDlg& dlg) {
        ASSERT_GT(dlg.GetList().GetCount(), 0);
        dlg.GetList().GetText(0, name);
        InjectClick(dlg.GetList(), RowCentre(dlg.GetList(), 0));
    });
    // No route is registered at Kure yet: a new route voyage.
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        EXPECT_FALSE(dlg.IsButtonEnabled(MoveModeLayout::kButtonRouteList));
        InjectClick(dlg, MoveModeLayout::ButtonRect(MoveModeLayout::kButtonRoute).CenterPoint());
    });
    PopupCommand departure(OperationCommand::FleetDeparture, kure);
    Post(TurnStep::OperationCommand, reinterpret_cast<LPARAM>(static_cast<IOperationCommandSource*>(&departure)));
    app.H().PumpUntilIdle();
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr) << "plotting the route";
    EXPECT_EQ(organize->GetMoveMode(), kMoveModeRoute);
    EXPECT_EQ(organize->GetLastPoint(), kure->GetOffshorePoint());

    // The plot, as the map posts it: a leg, then the last leg into Yokosuka.
    const CPoint from = kure->GetOffshorePoint();
    const CPoint to = yokosuka->GetOffshorePoint();
    const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2 + 6);
    organize->SetCursorPoint(middle);
    Post(TurnStep::AddLeg);
    app.H().PumpUntilIdle();
    organize->SetCursorPoint(to);
    Post(TurnStep::EnterPort, reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(yokosuka)));
    // The force is made and set sailing; the map moves it on its timer.
    app.H().PumpUntilIdle();

    ASSERT_EQ(doc->m_TFArray.GetSize(), fleetsBefore + 1);
    CTF* made = doc->m_TFArray.GetAtOrNull(fleetsBefore);
    EXPECT_EQ(made->m_strName, name);
    EXPECT_EQ(made->m_nNumber, firstFree);
    CString expectedName;
    expectedName.Format("日本軍第%d艦隊", firstFree + 1);
    EXPECT_EQ(name, expectedName);
    for (CShip* ship : chosen)
        EXPECT_EQ(ship->m_pLocation, made);
    ASSERT_EQ(kure->m_RegisteredRutes.GetSize(), 1) << "the route voyage's route is registered at Kure";
    const CRute& registered = *kure->m_RegisteredRutes.GetRoute(0);
    EXPECT_EQ(registered.m_pEnd, yokosuka);
    ASSERT_EQ(registered.GetCount(), 3);
    EXPECT_EQ(registered.GetPoint(0), from);
    EXPECT_EQ(registered.GetPoint(1), middle);
    EXPECT_EQ(registered.GetPoint(2), to);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(made->GetPortBase(), yokosuka) << "it sailed the route into Yokosuka";
    // At the route's end the voyage is over: no movement mode, no destination.
    EXPECT_EQ(made->GetMoveMode(), 0);
    EXPECT_EQ(made->m_pTarget, nullptr);

    // A second fleet takes the registered route from the list: it sails at once.
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        const std::vector<int> rows = ChoosableRows(dlg, 1);
        ASSERT_EQ(rows.size(), 1u);
        ClickAt(dlg.GetList(), RowCentre(dlg.GetList(), rows[0]));
        InjectClick(dlg, ForceShipSelectLayout::kOkButton.CenterPoint());
    });
    Step<CForceNameDlg>([&](CForceNameDlg& dlg) { InjectClick(dlg.GetList(), RowCentre(dlg.GetList(), 0)); });
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        EXPECT_TRUE(dlg.IsButtonEnabled(MoveModeLayout::kButtonRouteList));
        InjectClick(dlg, MoveModeLayout::ButtonRect(MoveModeLayout::kButtonRouteList).CenterPoint());
    });
    Step<CRouteSelectDlg>([&](CRouteSelectDlg& dlg) {
        ASSERT_EQ(dlg.GetRows().size(), 1u);
        EXPECT_EQ(dlg.GetTitle(), "呉");
        InjectClick(dlg.GetList(), RowCentre(dlg.GetList(), 0));
    });
    Post(TurnStep::OperationCommand, reinterpret_cast<LPARAM>(static_cast<IOperationCommandSource*>(&departure)));
    app.H().PumpUntilIdle();
    ASSERT_EQ(doc->m_TFArray.GetSize(), fleetsBefore + 2);
    CTF* second = doc->m_TFArray.GetAtOrNull(fleetsBefore + 1);
    EXPECT_EQ(second->m_nNumber, secondFree);
    EXPECT_EQ(kure->m_RegisteredRutes.GetSize(), 1) << "a chosen route is not registered again";
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(second->GetPortBase(), yokosuka) << "the chosen route took it into Yokosuka";
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);

    // The menu's route list shows the registered route.
    Step<CRouteListDlg>([&](CRouteListDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 1);
        EXPECT_EQ(dlg.GetEntries()[0].route, kure->m_RegisteredRutes.GetRoute(0));
        EXPECT_EQ(dlg.GetEntries()[0].text, "呉           → 横須賀      ");
        InjectClick(dlg, RouteListLayout::kRouteList.closeButton.CenterPoint());
    });
    frame->PostMessage(WM_COMMAND, ID_ROUTE_LIST, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "every dialog came";
}

} // namespace
