// The base, fleet and ship editors together over a running game of scenario 1 in developer mode:
// a route of 呉 gets a waypoint by a click on the main map through the waypoint dialog, a fleet is
// added and another added and deleted, a ship is added and named from the pool through the pick
// dialog; F5 on a base, ship, fleet and submarine-force sheet opens the editor at that object; the
// saved game gives every edit back, a game saved, loaded and saved again is the same file, and two
// turns play on with the world whole.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/BaseEditFrame.h"
#include "editors/BaseEditView.h"
#include "editors/RouteEditDlg.h"
#include "editors/ShipEditFrame.h"
#include "editors/ShipEditRules.h"
#include "editors/ShipEditView.h"
#include "editors/ShipNamePickDlg.h"
#include "editors/SubMarineForceEditFrame.h"
#include "editors/SubMarineForceEditView.h"
#include "editors/TaskForceEditFrame.h"
#include "editors/TaskForceEditRules.h"
#include "editors/TaskForceEditView.h"
#include "maps/MainMapView.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Rute.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "platform/View.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace force_editors_in_game_test {

class ForceEditorsInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    CFrameWnd* Open(UINT command, CFrameWnd* CMainFrame::*slot) {
        CMainFrame* frame = app.Frame();
        EXPECT_TRUE(AfxIsCommandEnabled(frame, command)) << command;
        frame->SendMessage(WM_COMMAND, command, 0);
        app.H().PumpUntilIdle();
        return frame->*slot;
    }
    void Close(CFrameWnd* CMainFrame::*slot) {
        if (CFrameWnd* editor = app.Frame()->*slot) editor->SendMessage(WM_CLOSE);
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.Frame()->*slot, nullptr);
    }
    // F5 on the sheet the frame in `sheet` shows, its pane focused; the sheet closes afterwards.
    void PressF5On(CFrameWnd* CMainFrame::*sheet) {
        CFrameWnd* frame = app.Frame()->*sheet;
        ASSERT_NE(frame, nullptr);
        CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(pane, nullptr);
        pane->SetFocus();
        PressKey(app.H().Backend(), VK_F5);
        app.H().PumpUntilIdle();
        if (CFrameWnd* still = app.Frame()->*sheet) still->SendMessage(WM_CLOSE);
        app.H().PumpUntilIdle();
    }
    template <class View> View* EditViewOf(CFrameWnd* CMainFrame::*slot) {
        CFrameWnd* editor = app.Frame()->*slot;
        return editor ? dynamic_cast<View*>(editor->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    int FirstShipOf(int side, bool inFleet) {
        for (int i = 1; i < Doc().m_ShipArray.GetSize(); ++i) {
            const CShip* ship = Doc().m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_nAllegiance == side && ship->IsAfloat() && ship->m_pClass &&
                (dynamic_cast<CTF*>(ship->m_pLocation) != nullptr) == inFleet)
                return i;
        }
        return -1;
    }
};

TEST_F(ForceEditorsInGameTest, RouteFleetAndShipEditsAreSavedLoadedBackAndPlayedOn) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    // The developer answers the dialogs, not the driver; it comes back for the turns.
    driver.reset();
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    CTamrelDoc& doc = Doc();

    // 呉's new route: a waypoint clicked on the main map, the end another base.
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    const int kureIndex = doc.GetBaseIndex(kure);
    CBase* target = doc.GetBase(kureIndex == 0 ? 1 : 0);
    const int targetIndex = doc.GetBaseIndex(target);
    const int kureRoutes = kure->m_SurfaceRutes.GetSize();
    auto* baseFrame = dynamic_cast<CBaseEditFrame*>(Open(ID_EDIT_BASE, &CMainFrame::m_pBaseEditFrame));
    ASSERT_NE(baseFrame, nullptr);
    // Below the part of the map the test clicks.
    baseFrame->MoveWindow(-420, 400, 1440, 360);
    app.H().PumpUntilIdle();
    CBaseEditView& base = *baseFrame->GetEditView();
    TypeIntoControl(app.H(), base, CBaseEditRules::kIdEdit, std::to_string(kureIndex).c_str());
    ASSERT_EQ(base.GetCurrentIndex(), kureIndex);
    PressControl(app.H(), base, CBaseEditView::kAddRoute);
    ASSERT_EQ(kure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    CRute* route = kure->m_SurfaceRutes.GetRoute(kureRoutes);
    EXPECT_EQ(map->GetEditedRoute(), route);
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        CRect box;
        dlg.GetWindowRect(&box);
        dlg.MoveWindow(0, 600, box.Width(), box.Height());
        PressControl(app.H(), dlg, CRouteEditDlg::kAddPoint);
        app.H().Click(map, CPoint(480, 140));
        app.H().PumpUntilIdle();
        ChooseComboItem(app.H(), dlg, CRouteEditDlg::kEndCombo, targetIndex);
        PressControl(app.H(), dlg, IDOK);
    });
    PressControl(app.H(), base, CBaseEditView::kEditRoute);
    app.H().PumpUntilIdle();
    ASSERT_EQ(route->GetCount(), 1);
    EXPECT_EQ(route->GetPoint(0), CPoint(480, 140));
    EXPECT_EQ(route->m_pEnd, target);
    Close(&CMainFrame::m_pBaseEditFrame);
    EXPECT_EQ(map->GetEditedRoute(), nullptr);

    // Two fleets added, the second deleted again; the first numbered 40 in the port of base 5.
    using FleetIds = CTaskForceEditRules;
    const int fleets = doc.m_TFArray.GetSize();
    auto* fleetFrame = dynamic_cast<CTaskForceEditFrame*>(Open(ID_EDIT_FLEET, &CMainFrame::m_pTaskForceEditFrame));
    ASSERT_NE(fleetFrame, nullptr);
    CTaskForceEditView& fleet = *fleetFrame->GetEditView();
    PressControl(app.H(), fleet, FleetIds::kAppend);
    PressControl(app.H(), fleet, FleetIds::kAppend);
    ASSERT_EQ(doc.m_TFArray.GetSize(), fleets + 2);
    const CTF* deleted = doc.m_TFArray.GetAtOrNull(fleets + 1);
    PressControl(app.H(), fleet, FleetIds::kDelete);
    ASSERT_EQ(doc.m_TFArray.GetSize(), fleets + 1);
    EXPECT_EQ(doc.m_TFArray.IndexOfObject(deleted), -1);
    TypeIntoControl(app.H(), fleet, FleetIds::kNumber, "40");
    ChooseComboItem(app.H(), fleet, FleetIds::kPort, 5);
    EXPECT_EQ(doc.m_TFArray.GetAtOrNull(fleets)->m_strName, CString("日本軍第41艦隊"));
    Close(&CMainFrame::m_pTaskForceEditFrame);

    // A ship added, named from the pool's third entry through the pick dialog.
    const int ships = doc.m_ShipArray.GetSize();
    auto* shipFrame = dynamic_cast<CShipEditFrame*>(Open(ID_EDIT_SHIP, &CMainFrame::m_pShipEditFrame));
    ASSERT_NE(shipFrame, nullptr);
    CShipEditView& ship = *shipFrame->GetEditView();
    PressControl(app.H(), ship, CShipEditRules::kAppend);
    ASSERT_EQ(doc.m_ShipArray.GetSize(), ships + 1);
    ASSERT_EQ(ship.GetCurrentIndex(), ships);
    ASSERT_GT(GetShipNamePoolSize(), 3);
    AddModalStep<CShipNamePickDlg>(app.H(), [&](CShipNamePickDlg& pick) {
        pick.GetDlgItem(static_cast<int>(CShipNamePickDlg::kList))->SetFocus();
        PressKey(app.H().Backend(), VK_HOME);
        PressKey(app.H().Backend(), VK_DOWN);
        PressKey(app.H().Backend(), VK_DOWN);
        PressKey(app.H().Backend(), VK_RETURN);
    });
    PressControl(app.H(), ship, CShipEditRules::kPickName);
    app.H().PumpUntilIdle();
    const CShip* added = doc.m_ShipArray.GetAtOrNull(ships);
    ASSERT_EQ(added->m_nNameId, 2);
    const CString poolName = GetShipNamePoolText(2);
    ASSERT_NE(added->m_pClass, nullptr);
    const CString addedClass = added->m_pClass->m_strName;
    Close(&CMainFrame::m_pShipEditFrame);

    // F5 on each sheet opens its editor at the sheet's object.
    frame->ShowBaseData(kure);
    app.H().PumpUntilIdle();
    PressF5On(&CMainFrame::m_pBaseDataFrame);
    auto* baseView = EditViewOf<CBaseEditView>(&CMainFrame::m_pBaseEditFrame);
    ASSERT_NE(baseView, nullptr) << "F5 on the base sheet";
    EXPECT_EQ(baseView->GetCurrentIndex(), kureIndex);
    Close(&CMainFrame::m_pBaseEditFrame);

    const int sheetShip = FirstShipOf(kSideJapan, true);
    ASSERT_GT(sheetShip, 0);
    frame->ShowShipData(doc.m_ShipArray.GetAtOrNull(sheetShip));
    app.H().PumpUntilIdle();
    PressF5On(&CMainFrame::m_pShipDataFrame);
    auto* shipView = EditViewOf<CShipEditView>(&CMainFrame::m_pShipEditFrame);
    ASSERT_NE(shipView, nullptr) << "F5 on the ship sheet";
    EXPECT_EQ(shipView->GetCurrentIndex(), sheetShip);
    Close(&CMainFrame::m_pShipEditFrame);

    CTF* sheetFleet = dynamic_cast<CTF*>(doc.m_ShipArray.GetAtOrNull(sheetShip)->m_pLocation);
    ASSERT_NE(sheetFleet, nullptr);
    frame->ShowUnitData(sheetFleet);
    app.H().PumpUntilIdle();
    PressF5On(&CMainFrame::m_pTFDataFrame);
    auto* fleetView = EditViewOf<CTaskForceEditView>(&CMainFrame::m_pTaskForceEditFrame);
    ASSERT_NE(fleetView, nullptr) << "F5 on the fleet sheet";
    EXPECT_EQ(fleetView->GetCurrentIndex(), doc.m_TFArray.IndexOfObject(sheetFleet));
    Close(&CMainFrame::m_pTaskForceEditFrame);

    ASSERT_GT(doc.m_SFArray.GetSize(), 1);
    CSF* sheetSub = doc.m_SFArray.GetAtOrNull(1);
    frame->ShowUnitData(sheetSub);
    app.H().PumpUntilIdle();
    PressF5On(&CMainFrame::m_pSFDataFrame);
    auto* subView = EditViewOf<CSubMarineForceEditView>(&CMainFrame::m_pSubMarineForceEditFrame);
    ASSERT_NE(subView, nullptr) << "F5 on the submarine-force sheet";
    EXPECT_EQ(subView->GetCurrentIndex(), 1);
    Close(&CMainFrame::m_pSubMarineForceEditFrame);

    // Every edit back from the saved game, and the same file saved again.
    const std::string saved = Saved("force-edits.sav");
    CString damage;
    ASSERT_TRUE(doc.LoadGameFile((app.folder / "force-edits.sav").c_str(), &damage)) << damage.GetString();
    kure = FindBase("呉");
    ASSERT_EQ(kure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    route = kure->m_SurfaceRutes.GetRoute(kureRoutes);
    ASSERT_EQ(route->GetCount(), 1);
    EXPECT_EQ(route->GetPoint(0), CPoint(480, 140));
    EXPECT_EQ(route->m_pEnd, doc.GetBase(targetIndex));
    ASSERT_EQ(doc.m_TFArray.GetSize(), fleets + 1);
    const CTF* kept = doc.m_TFArray.GetAtOrNull(fleets);
    EXPECT_EQ(kept->m_strName, CString("日本軍第41艦隊"));
    EXPECT_EQ(kept->GetPortBase(), doc.GetBase(5));
    ASSERT_EQ(doc.m_ShipArray.GetSize(), ships + 1);
    added = doc.m_ShipArray.GetAtOrNull(ships);
    EXPECT_EQ(added->m_nNameId, 2);
    CString name;
    added->GetShipName(name);
    EXPECT_EQ(name, poolName);
    EXPECT_EQ(added->m_pClass ? added->m_pClass->m_strName : CString(), addedClass);
    EXPECT_TRUE(Saved("force-edits-again.sav") == saved) << "save, load and save give the same file";

    driver.emplace(app.H());
    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

} // namespace force_editors_in_game_test
