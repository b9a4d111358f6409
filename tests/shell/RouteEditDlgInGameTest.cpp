// The route waypoint dialog over a running scenario-1 game: while it runs, a click on the main map
// moves the selected waypoint of the edited route to the clicked cell; after it ends the map's
// clicks are the player's again.
#include <gtest/gtest.h>

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "editors/RouteEditDlg.h"
#include "maps/MainMapView.h"
#include "model/Rute.h"
#include "shell/MainFrame.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"

namespace {

class RouteEditDlgInGameTest : public GameInProgressTest {};

TEST_F(RouteEditDlgInGameTest, AClickOnTheMainMapMovesTheSelectedWaypoint) {
    ASSERT_TRUE(StartOpeningGame());
    // The developer answers the dialog, not the driver.
    driver.reset();
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    CRute route;
    route.m_pStart = kure;
    route.AddPoint(CPoint(300, 200));
    route.AddPoint(CPoint(320, 210));

    // The editor's window stands behind the dialog, as the base editor's view does.
    CWnd editor;
    ASSERT_TRUE(editor.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CRouteEditDlg dlg(&editor);
    dlg.m_pRoute = &route;
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& shown) {
        CWnd* list = shown.GetDlgItem(static_cast<int>(CRouteEditDlg::kPointList));
        list->SetFocus();
        app.H().Key(VK_HOME);
        app.H().Key(VK_DOWN);
        // The developer moves the dialog off the part of the map clicked.
        CRect box;
        shown.GetWindowRect(&box);
        shown.MoveWindow(0, 600, box.Width(), box.Height());
        app.H().Click(map, CPoint(500, 150));
        app.H().PumpUntilIdle();
        EXPECT_EQ(route.GetPoint(1), CPoint(500, 150));
        EXPECT_EQ(route.GetPoint(0), CPoint(300, 200));
        PressControl(app.H(), shown, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    editor.DestroyWindow();
    EXPECT_EQ(route.GetPoint(1), CPoint(500, 150));
    // The map's clicks are no longer the dialog's.
    app.H().AdvanceTime(1000);
    app.H().Click(map, CPoint(510, 160));
    app.H().PumpUntilIdle();
    EXPECT_EQ(route.GetPoint(1), CPoint(500, 150));
}

} // namespace
