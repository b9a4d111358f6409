// The base editor over a running game of scenario 1 in developer mode: the Debug command opens it,
// fields of a base are changed through the form, a route is added, highlighted on the main map and
// its waypoint placed by a click on the map through the waypoint dialog; closing the editor takes
// the highlight off the map; the saved game gives every edit back, a game saved, loaded and saved
// again is the same file, and the game plays on whole.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/BaseEditFrame.h"
#include "editors/BaseEditRules.h"
#include "editors/BaseEditView.h"
#include "editors/RouteEditDlg.h"
#include "maps/MainMapView.h"
#include "model/Base.h"
#include "model/Rute.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"

namespace base_edit_in_game_test {

using BaseForm = CBaseEditView;

class BaseEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    void Load(const char* name) {
        const std::string path = app.folder / name;
        CString damage;
        ASSERT_TRUE(Doc().LoadGameFile(path.c_str(), &damage)) << damage.GetString();
    }
};

TEST_F(BaseEditInGameTest, EditsAndARouteClickedOnTheMapAreSavedLoadedBackAndPlayedOn) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    // The developer answers the waypoint dialog, not the driver; it comes back for the turns.
    driver.reset();
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    const int kureIndex = Doc().GetBaseIndex(kure);
    ASSERT_GE(kureIndex, 0);
    CBase* target = Doc().GetBase(kureIndex == 0 ? 1 : 0);
    const int targetIndex = Doc().GetBaseIndex(target);
    const int kureRoutes = kure->m_SurfaceRutes.GetSize();
    const int targetRoutes = target->m_SurfaceRutes.GetSize();

    ASSERT_NE(frame->GetMenu()->GetMenuState(ID_EDIT_BASE, MF_BYCOMMAND), static_cast<UINT>(-1));
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_BASE));
    frame->SendMessage(WM_COMMAND, ID_EDIT_BASE, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CBaseEditFrame*>(frame->m_pBaseEditFrame);
    ASSERT_NE(editor, nullptr);
    // Below the part of the map the test clicks.
    editor->MoveWindow(-420, 400, 1440, 360);
    app.H().PumpUntilIdle();
    CBaseEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 0);

    TypeIntoControl(app.H(), *view, CBaseEditRules::kIdEdit, std::to_string(kureIndex).c_str());
    ASSERT_EQ(view->GetCurrentIndex(), kureIndex);
    TypeIntoControl(app.H(), *view, BaseForm::kMorale, "3");
    TypeIntoControl(app.H(), *view, BaseForm::kReinforceLevel, "42");
    TypeIntoControl(app.H(), *view, BaseForm::kInterceptX, "321");
    const bool scouted = kure->IsScouted();
    PressControl(app.H(), *view, BaseForm::kScouted);
    ChooseComboItem(app.H(), *view, BaseForm::kRetreat, targetIndex);
    EXPECT_EQ(kure->m_nMorale, 3);
    EXPECT_EQ(kure->m_nReinforceLevel, 42);
    EXPECT_EQ(kure->m_ptFleetInterceptCentre.x, 321);
    EXPECT_EQ(kure->IsScouted(), !scouted);
    EXPECT_EQ(kure->m_pRetreat, target);

    // 航路追加: the new route highlighted on the map.
    PressControl(app.H(), *view, BaseForm::kAddRoute);
    app.H().PumpUntilIdle();
    ASSERT_EQ(kure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    CRute* route = kure->m_SurfaceRutes.GetRoute(kureRoutes);
    EXPECT_EQ(map->GetEditedRoute(), route);

    // 航路編集: a waypoint placed by a click on the main map, the end set to the target base.
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        CRect box;
        dlg.GetWindowRect(&box);
        dlg.MoveWindow(0, 600, box.Width(), box.Height());
        PressControl(app.H(), dlg, CRouteEditDlg::kAddPoint);
        app.H().Click(map, CPoint(500, 150));
        app.H().PumpUntilIdle();
        ChooseComboItem(app.H(), dlg, CRouteEditDlg::kEndCombo, targetIndex);
        PressControl(app.H(), dlg, IDOK);
    });
    PressControl(app.H(), *view, BaseForm::kEditRoute);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog ran";
    ASSERT_EQ(route->GetCount(), 1);
    EXPECT_EQ(route->GetPoint(0), CPoint(500, 150));
    EXPECT_EQ(route->m_pEnd, target);
    ASSERT_EQ(target->m_SurfaceRutes.GetSize(), targetRoutes + 1);
    EXPECT_EQ(target->m_SurfaceRutes.GetRoute(targetRoutes)->m_pEnd, kure);
    EXPECT_EQ(map->GetEditedRoute(), route);

    // A second route added and deleted again: the map lets go of it.
    PressControl(app.H(), *view, BaseForm::kAddRoute);
    app.H().PumpUntilIdle();
    EXPECT_EQ(map->GetEditedRoute(), kure->m_SurfaceRutes.GetRoute(kureRoutes + 1));
    PressControl(app.H(), *view, BaseForm::kDeleteRoute);
    app.H().PumpUntilIdle();
    ASSERT_EQ(kure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    EXPECT_EQ(map->GetEditedRoute(), route) << "the new last line";

    // The submarine list: the toggle lets go of the highlight; a route added there and deleted
    // again leaves the new last line highlighted, or none when it was the only one.
    const int submarineRoutes = kure->m_SubmarineRutes.GetSize();
    PressControl(app.H(), *view, BaseForm::kSubmarineRoutes);
    app.H().PumpUntilIdle();
    EXPECT_EQ(map->GetEditedRoute(), nullptr);
    PressControl(app.H(), *view, BaseForm::kAddRoute);
    app.H().PumpUntilIdle();
    EXPECT_EQ(map->GetEditedRoute(), kure->m_SubmarineRutes.GetRoute(submarineRoutes));
    PressControl(app.H(), *view, BaseForm::kDeleteRoute);
    app.H().PumpUntilIdle();
    ASSERT_EQ(kure->m_SubmarineRutes.GetSize(), submarineRoutes);
    EXPECT_EQ(map->GetEditedRoute(), submarineRoutes ? kure->m_SubmarineRutes.GetRoute(submarineRoutes - 1) : nullptr);

    // Closing the editor takes the highlight off the map.
    editor->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pBaseEditFrame, nullptr);
    EXPECT_EQ(map->GetEditedRoute(), nullptr);

    const std::string saved = Saved("edited.sav");
    Load("edited.sav");
    kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    target = Doc().GetBase(targetIndex);
    EXPECT_EQ(kure->m_nMorale, 3);
    EXPECT_EQ(kure->m_nReinforceLevel, 42);
    EXPECT_EQ(kure->m_ptFleetInterceptCentre.x, 321);
    EXPECT_EQ(kure->IsScouted(), !scouted);
    EXPECT_EQ(kure->m_pRetreat, target);
    ASSERT_EQ(kure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    route = kure->m_SurfaceRutes.GetRoute(kureRoutes);
    EXPECT_EQ(route->m_pEnd, target);
    ASSERT_EQ(route->GetCount(), 1);
    EXPECT_EQ(route->GetPoint(0), CPoint(500, 150));
    ASSERT_EQ(target->m_SurfaceRutes.GetSize(), targetRoutes + 1);
    EXPECT_TRUE(Saved("again.sav") == saved) << "save, load and save give the same file";

    driver.emplace(app.H());
    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

TEST_F(BaseEditInGameTest, ClosingTheEditorWhileAnotherScreenIsUpStillTakesTheRouteOffTheMainMap) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    frame->SendMessage(WM_COMMAND, ID_EDIT_BASE, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CBaseEditFrame*>(frame->m_pBaseEditFrame);
    ASSERT_NE(editor, nullptr);
    CBaseEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    PressControl(app.H(), *view, BaseForm::kAddRoute);
    app.H().PumpUntilIdle();
    ASSERT_NE(map->GetEditedRoute(), nullptr);

    // The data screen stands in the main map's place: the map is not the active view.
    frame->SendMessage(WM_COMMAND, ID_DATA_LOAD, 0);
    app.H().PumpUntilIdle();
    ASSERT_FALSE(frame->IsMainMapActive());
    editor->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(map->GetEditedRoute(), nullptr) << "the map would keep a route it cannot know is gone";
}

} // namespace base_edit_in_game_test
