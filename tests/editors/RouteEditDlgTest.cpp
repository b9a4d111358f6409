// The route waypoint dialog in the program started headless: the developer's waypoint and end
// point edits written into the route at once and all taken back by Cancel, clicks on the maps
// moving the selected waypoint, the grounding check over a land mask and the Y spinner's wrap.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/RouteEditDlg.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/ModalStep.h"
#include "tests/support/Printers.h"

namespace {

using RouteDlg = CRouteEditDlg;

// The end combo: 185 main-map bases, no US-mainland base, then the twelve countries and "なし".
constexpr int kRouteDlgFirstCountry = 185;

// Gives each test a route of three waypoints between two home countries and runs the real dialog
// on it. Since DoModal blocks, a test's actions are queued as modal steps first and run from
// inside the dialog's message loop.
class RouteEditDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        doc = app.Frame()->GetTamrelDoc();
        // The countries must be in the document before the route can point to them. Country 0 is
        // the start and country 2 the end.
        AddHomeCountries(*doc);
        route.m_pStart = doc->m_CountryArray.GetAtOrNull(0);
        route.m_pEnd = doc->m_CountryArray.GetAtOrNull(2);
        for (CPoint point : {CPoint(10, 10), CPoint(15, 10), CPoint(15, 30)})
            route.AddPoint(point);
    }
    void TearDown() override { app.Exit(); }

    // Runs the dialog on the route; each step runs on it once it waits for input.
    int Run(std::vector<std::function<void(RouteDlg&)>> steps) {
        // Queued before DoModal, which does not return until one of the steps has closed the
        // dialog.
        for (auto& step : steps)
            AddModalStep<RouteDlg>(app.H(), step);
        RouteDlg dlg(app.Frame());
        // The dialog works on the fixture's own route through this pointer, so edits can be seen
        // in route while it is still open.
        dlg.m_pRoute = &route;
        const int result = dlg.DoModal();
        // A step left over means the dialog closed too early and the checks in that step were
        // skipped.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog ended before every step ran";
        return result;
    }
    void SelectPoint(RouteDlg& dlg, int index) {
        CWnd* list = dlg.GetDlgItem(static_cast<int>(RouteDlg::kPointList));
        list->SetFocus();
        // Home makes the result independent of the earlier selection. From the first line, index
        // presses of Down reach the zero-based index.
        app.H().Key(VK_HOME);
        for (int i = 0; i < index; ++i)
            app.H().Key(VK_DOWN);
    }
    void Press(RouteDlg& dlg, UINT id) { PressControl(app.H(), dlg, id); }
    // Returns a copy, so a list taken while the dialog is open can still be compared after Cancel
    // has undone the edits.
    std::vector<CPoint> Points() const {
        std::vector<CPoint> points;
        for (int i = 0; i < route.GetCount(); ++i)
            points.push_back(route.GetPoint(i));
        return points;
    }
    // A map cell as a map hands it to the window its clicks go to.
    static void ClickCell(RouteDlg& dlg, CPoint cell) {
        // The message carries the address of the local cell. That works because SendMessage
        // returns only after the dialog has handled it; a posted message would outlive the point.
        dlg.SendMessage(GetTriggerMessage(), static_cast<WPARAM>(StepCode(TurnStep::RouteClick)),
                        reinterpret_cast<LPARAM>(&cell));
    }
    // A column of land at x = 20 over the whole of a 40 x 40 map.
    void WriteLandColumn() {
        // The test picture ignores y, so value 1 fills column 20 from top to bottom and the other
        // cells are 0.
        app.folder.WriteFile("mapbase1.bmp", MakeBmp8(40, 40, [](int x, int) { return x == 20 ? 1 : 0; }));
    }

    AppStart app;
    CTamrelDoc* doc = nullptr;
    CRute route;
};

TEST_F(RouteEditDlgTest, CancelGivesBackTheRouteAsItWas) {
    const CRute before = route;
    std::vector<CPoint> edited;
    CBasePoint* editedEnd = nullptr;
    const int result = Run({[&](RouteDlg& dlg) {
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(static_cast<int>(RouteDlg::kEndCombo)));
        const std::vector<CString> ends = ComboTexts(dlg, RouteDlg::kEndCombo);
        // 185 bases, twelve countries and the closing entry make 198.
        ASSERT_EQ(ends.size(), 198u);
        EXPECT_EQ(ends.back(), "なし");
        EXPECT_EQ(ends[static_cast<size_t>(combo->GetCurSel())], "国2");
        // Adding appends (0, 0) to the three waypoints. X of the first then becomes 33 and the
        // second, (15, 10), is deleted, which leaves (33, 10), (15, 30), (0, 0).
        Press(dlg, RouteDlg::kAddPoint);
        SelectPoint(dlg, 0);
        TypeIntoControl(app.H(), dlg, RouteDlg::kXEdit, "33");
        SelectPoint(dlg, 1);
        Press(dlg, RouteDlg::kDeletePoint);
        ChooseComboItem(app.H(), dlg, RouteDlg::kEndCombo, kRouteDlgFirstCountry + 5);
        // Taken before Cancel is pressed, because Cancel puts the old waypoints and end point
        // back.
        edited = Points();
        editedEnd = route.m_pEnd;
        Press(dlg, IDCANCEL);
    }});
    EXPECT_EQ(result, IDCANCEL);
    // Every edit went into the route while the dialog ran.
    EXPECT_EQ(edited, (std::vector<CPoint>{{33, 10}, {15, 30}, {0, 0}}));
    EXPECT_EQ(editedEnd, doc->m_CountryArray.GetAtOrNull(5));
    EXPECT_TRUE(RoutesEqual(route, before));
}

TEST_F(RouteEditDlgTest, OkKeepsTheEditsAndTheRouteAsItWasForTheCaller) {
    // Built here and not through Run, because the saved route is read from the dialog object after
    // DoModal has returned.
    RouteDlg dlg(app.Frame());
    dlg.m_pRoute = &route;
    AddModalStep<RouteDlg>(app.H(), [&](RouteDlg& shown) {
        SelectPoint(shown, 2);
        Press(shown, RouteDlg::kDeletePoint);
        EXPECT_EQ(shown.GetPointIndex(), 1); // the new last
        // 185 + 12 is index 197, the last of the 198 entries, which clears the route's end.
        ChooseComboItem(app.H(), shown, RouteDlg::kEndCombo, kRouteDlgFirstCountry + 12);
        Press(shown, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Points(), (std::vector<CPoint>{{10, 10}, {15, 10}}));
    EXPECT_EQ(route.m_pEnd, nullptr); // "なし"
    // OK leaves the saved copy alone, so it still has the three waypoints and the old end although
    // the route itself has changed.
    EXPECT_EQ(dlg.GetSavedRoute().GetCount(), 3);
    EXPECT_EQ(dlg.GetSavedRoute().m_pEnd, doc->m_CountryArray.GetAtOrNull(2));
}

TEST_F(RouteEditDlgTest, AMapClickMovesTheSelectedWaypointOnly) {
    Run({[&](RouteDlg& dlg) {
        ClickCell(dlg, CPoint(300, 200));
        EXPECT_EQ(Points(), (std::vector<CPoint>{{10, 10}, {15, 10}, {15, 30}})) << "none selected";
        SelectPoint(dlg, 1);
        // The same cell as before, now with a waypoint selected: only index 1 moves, and the edit
        // fields and the list line follow it.
        ClickCell(dlg, CPoint(300, 200));
        EXPECT_EQ(Points(), (std::vector<CPoint>{{10, 10}, {300, 200}, {15, 30}}));
        EXPECT_EQ(ControlText(dlg, RouteDlg::kXEdit), "300");
        EXPECT_EQ(ControlText(dlg, RouteDlg::kYEdit), "200");
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(static_cast<int>(RouteDlg::kPointList)));
        CString line;
        list->GetText(1, line);
        EXPECT_EQ(line, "X= 300,Y= 200");
        Press(dlg, IDOK);
    }});
}

TEST_F(RouteEditDlgTest, TheGroundingCheckReportsASecondLegOverLand) {
    WriteLandColumn();
    route.RemovePoint(2);
    route.AddPoint(CPoint(25, 10)); // the second leg crosses x = 20
    CString caption, text;
    Run({[&](RouteDlg& dlg) {
        // Queued from inside the running step because the check opens the box while Press is still
        // executing. The first new step closes the box, and the second cancels the dialog once it
        // waits for input again.
        AddModalStep<CMessageDlg>(app.H(), [&](CMessageDlg& box) {
            caption = box.m_strCaption;
            text = box.m_strText;
            box.EndDialog(IDOK);
        });
        AddModalStep<RouteDlg>(app.H(), [&](RouteDlg& again) { Press(again, IDCANCEL); });
        Press(dlg, RouteDlg::kGroundingCheck);
    }});
    EXPECT_EQ(caption, "航路チェック");
    EXPECT_EQ(text, "航路が陸地を通過しています");
}

TEST_F(RouteEditDlgTest, TheGroundingCheckIsSilentOverSea) {
    WriteLandColumn();
    // The fixture's waypoints lie between x = 10 and x = 15, so the legs joining them stay clear
    // of the land at x = 20.
    Run({[&](RouteDlg& dlg) {
        Press(dlg, RouteDlg::kGroundingCheck);
        EXPECT_EQ(dynamic_cast<RouteDlg*>(CWnd::GetActiveWindow()), &dlg) << "no box";
        Press(dlg, IDCANCEL);
    }});
}

TEST_F(RouteEditDlgTest, TheYSpinnerUpArrowWrapsFromOneTo498) {
    // Puts a waypoint with Y = 1 in first place, the value from which the up arrow has to wrap.
    // The arrow counts downwards, so the next value is 498 and not 2.
    route.RemovePoint(0);
    route.InsertPoint(0, CPoint(10, 1));
    Run({[&](RouteDlg& dlg) {
        SelectPoint(dlg, 0);
        EXPECT_EQ(ControlText(dlg, RouteDlg::kYEdit), "1");
        dlg.GetDlgItem(static_cast<int>(RouteDlg::kYEdit))->SetFocus();
        app.H().Key(VK_UP);
        EXPECT_EQ(ControlText(dlg, RouteDlg::kYEdit), "498");
        // The wrapped value is in the route before OK is pressed, just like a typed one.
        EXPECT_EQ(route.GetPoint(0), CPoint(10, 498));
        Press(dlg, IDOK);
    }});
}

} // namespace
