// The country editor over a running game of scenario 1 in developer mode: the Debug command opens
// it; through the form a home-stock entry is added, given a type the country lacks and a count,
// and a route is added, highlighted on the main map, and given two waypoints by clicks on the map
// and an end base in the waypoint dialog, which puts its return route at that base. Closing the
// editor clears the highlight. The saved game gives every edit back, a game saved, loaded and
// saved again is the same file, and two turns play on with the world whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "editors/CountryBaseEditFrame.h"
#include "editors/CountryBaseEditView.h"
#include "editors/RouteEditDlg.h"
#include "maps/MainMapView.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"

namespace country_base_edit_in_game_test {

using CountryForm = CCountryBaseEditView;

// The country edited, and the two cells of its new route clicked on the main map.
constexpr int kEditedCountry = 1;
constexpr CPoint kFirstCell{500, 150};
constexpr CPoint kSecondCell{520, 170};

class CountryBaseEditInGameTest : public GameInProgressTest {
protected:
    std::string SaveAs(const char* name) {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Load(const char* name) {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / name;
        CString damage;
        ASSERT_TRUE(Doc().LoadGameFile(path.string().c_str(), &damage)) << damage.GetString();
    }
    CCountry& Edited() { return *Doc().m_CountryArray.GetAtOrNull(kEditedCountry); }
    const CRute* Highlighted(const CMainMapView& map) {
        CWnd* window = nullptr;
        const CRute* route = nullptr;
        int point = -1;
        map.GetRouteEditState(window, route, point);
        return route;
    }
    // A window moved below the main window, off the map that is clicked.
    static void MoveOffTheMap(CWnd& window) {
        CRect box;
        window.GetWindowRect(&box);
        window.MoveWindow(0, 600, box.Width(), box.Height());
    }
    static std::vector<CPoint> Points(const CRute& route) {
        std::vector<CPoint> points;
        for (int i = 0; i < route.GetCount(); ++i)
            points.push_back(route.GetPoint(i));
        return points;
    }
};

TEST_F(CountryBaseEditInGameTest, AStockEntryAndARouteMadeThroughTheFormAreSavedLoadedBackAndPlayedOn) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    ASSERT_NE(frame->GetMenu()->GetMenuState(ID_EDIT_HOMELAND, MF_BYCOMMAND), static_cast<UINT>(-1));
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_HOMELAND));
    frame->SendMessage(WM_COMMAND, ID_EDIT_HOMELAND, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CCountryBaseEditFrame*>(frame->m_pCountryBaseEditFrame);
    ASSERT_NE(editor, nullptr);
    auto* view = dynamic_cast<CountryForm*>(editor->GetEditorView());
    ASSERT_NE(view, nullptr);
    MoveOffTheMap(*editor);
    TypeIntoControl(app.H(), *view, CountryForm::kIdEdit, std::to_string(kEditedCountry).c_str());
    ASSERT_EQ(view->GetCurrentIndex(), kEditedCountry);

    // A home-stock entry, 追加 giving it type 0, then the first later land-weapon type the country
    // lacks, 250 of them.
    CTamrelDoc& doc = Doc();
    int lacked = -1;
    for (int i = 1; i < doc.m_CorpsArray.GetSize() && lacked < 0; ++i)
        if (Edited().m_Corps.FindType(doc.m_CorpsArray.GetAtOrNull(i)) < 0) lacked = i;
    ASSERT_GT(lacked, 0);
    const int entries = Edited().m_Corps.GetSize();
    PressControl(app.H(), *view, CountryForm::kCorpsAdd);
    ASSERT_EQ(Edited().m_Corps.GetSize(), entries + 1);
    ASSERT_EQ(Edited().m_Corps.GetType(entries), doc.m_CorpsArray.GetAtOrNull(0));
    view->GetDlgItem(static_cast<int>(CountryForm::kCorpsList))->SetFocus();
    app.H().Key(VK_END);
    ChooseComboItem(app.H(), *view, CountryForm::kCorpsType, lacked);
    TypeIntoControl(app.H(), *view, CountryForm::kCorpsCount, "250");
    app.H().PumpUntilIdle();
    ASSERT_EQ(Edited().m_Corps.GetType(entries), doc.m_CorpsArray.GetAtOrNull(lacked));
    ASSERT_EQ(Edited().m_Corps.GetCount(entries), 250);

    // A route: added, highlighted, then given its waypoints and end in the waypoint dialog.
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    const int kureIndex = doc.GetBaseIndex(kure);
    const int kureRoutes = kure->m_SurfaceRutes.GetSize();
    const int routes = Edited().m_SurfaceRoutes.GetSize();
    PressControl(app.H(), *view, CountryForm::kRouteAdd);
    app.H().PumpUntilIdle();
    ASSERT_EQ(Edited().m_SurfaceRoutes.GetSize(), routes + 1);
    CRute* route = Edited().m_SurfaceRoutes.GetRoute(routes);
    EXPECT_EQ(view->GetRouteIndex(), routes);
    EXPECT_EQ(Highlighted(*map), route);

    // The play driver would answer the dialog first, so it stands aside meanwhile.
    driver.reset();
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        MoveOffTheMap(dlg);
        for (CPoint cell : {kFirstCell, kSecondCell}) {
            PressControl(app.H(), dlg, CRouteEditDlg::kAddPoint);
            app.H().AdvanceTime(1000);
            app.H().Click(map, cell);
            app.H().PumpUntilIdle();
        }
        ChooseComboItem(app.H(), dlg, CRouteEditDlg::kEndCombo, kureIndex);
        PressControl(app.H(), dlg, IDOK);
    });
    PressControl(app.H(), *view, CountryForm::kRouteEdit);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before the developer answered it";
    driver.emplace(app.H());
    const std::vector<CPoint> cells{kFirstCell, kSecondCell};
    ASSERT_EQ(Points(*route), cells);
    ASSERT_EQ(route->m_pEnd, kure);
    ASSERT_EQ(kure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    const std::vector<CPoint> backCells{kSecondCell, kFirstCell};
    EXPECT_EQ(Points(*kure->m_SurfaceRutes.GetRoute(kureRoutes)), backCells);
    EXPECT_EQ(Highlighted(*map), route);

    // Closed, the editor leaves no route on the map.
    editor->PostMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pCountryBaseEditFrame, nullptr);
    EXPECT_EQ(Highlighted(*map), nullptr);

    const std::string saved = SaveAs("country-edits.sav");
    Load("country-edits.sav");
    ASSERT_EQ(Edited().m_Corps.GetSize(), entries + 1);
    EXPECT_EQ(Doc().m_CorpsArray.IndexOfObject(Edited().m_Corps.GetType(entries)), lacked);
    EXPECT_EQ(Edited().m_Corps.GetCount(entries), 250);
    ASSERT_EQ(Edited().m_SurfaceRoutes.GetSize(), routes + 1);
    const CRute* loaded = Edited().m_SurfaceRoutes.GetRoute(routes);
    EXPECT_EQ(loaded->m_pStart, &Edited());
    EXPECT_EQ(Doc().GetBaseIndex(loaded->m_pEnd), kureIndex);
    EXPECT_EQ(Points(*loaded), cells);
    const CBase* loadedKure = Doc().GetBase(kureIndex);
    ASSERT_EQ(loadedKure->m_SurfaceRutes.GetSize(), kureRoutes + 1);
    const CRute* back = loadedKure->m_SurfaceRutes.GetRoute(kureRoutes);
    EXPECT_EQ(back->m_pEnd, &Edited());
    EXPECT_EQ(Points(*back), backCells);
    EXPECT_EQ(SaveAs("country-edits-again.sav"), saved) << "save, load and save give the same file";

    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

} // namespace country_base_edit_in_game_test
