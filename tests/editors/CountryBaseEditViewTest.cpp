// The country editor in the program started headless in developer mode, over twelve countries and
// three land-weapon and two aircraft types: the Debug command opens it on the first country, 追加
// makes the line of the first type with count 0, a count typed for the selected entry changes that
// entry and its line only, showing another country clears the selections, and the three numbers
// store into the country shown. Its routes, watched through an enlarged map that records what the
// frame hands it: 航路追加 highlights a new empty route, the toggle shows the other list, 航路削除
// keeps a line selected, an edit whose end moves keeps the return route in step, and neither a
// deletion nor closing leaves a deleted route on the maps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/TurnSteps.h"

#include "document/TamrelDoc.h"
#include "editors/CountryBaseEditFrame.h"
#include "editors/CountryBaseEditView.h"
#include "editors/EditorFrameKinds.h"
#include "editors/RouteEditDlg.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "platform/ComboBox.h"
#include "platform/FrameWnd.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/ModalStep.h"
#include "tests/support/Printers.h"

namespace country_base_edit_view_test {

using V = CCountryBaseEditView;

// The enlarged map as the frame sees it: it keeps the route it was last given to highlight.
class CountryEditLargeMap : public CFrameWnd, public ILargeMapHost {
public:
    CWnd* GetPointPanel() const override { return nullptr; }
    CWnd* GetAirGroupWnd() const override { return nullptr; }
    void SetPointPanel(CWnd*) override {}
    void SetAirGroupWnd(CWnd*) override {}
    void CentreOn(CPoint) override {}
    void FollowMainMap() override {}
    void SetEditedRoute(const CRute* route) override { m_pHighlighted = route; }
    void SetClickForwardingWindow(CWnd*) override {}
    void SetEditedRoutePoint(int) override {}

    const CRute* m_pHighlighted = nullptr;
};

class CountryBaseEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::CountryBaseEdit, {});
        InstallEditorView(PopupKind::CountryBaseEdit, RUNTIME_CLASS(CCountryBaseEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        ClearShownMessageBoxes();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->m_CountryArray.GetSize(), 0);
        ASSERT_EQ(doc->m_CorpsArray.GetSize(), 0);
        ASSERT_EQ(doc->m_AirArray.GetSize(), 0);
        AddHomeCountries(*doc);
        for (const char* name : {"歩兵", "戦車", "砲兵"}) {
            auto type = std::make_unique<CCorps>();
            type->m_strName = name;
            doc->m_CorpsArray.Add(type.release());
        }
        for (const char* name : {"零戦", "一式陸攻"}) {
            auto type = std::make_unique<CAir>();
            type->m_strShortName = name;
            doc->m_AirArray.Add(type.release());
        }
        // Country 1 holds 30 tanks and 5 artillery, and 12 bombers.
        CCountry& second = *doc->m_CountryArray.GetAtOrNull(1);
        second.AddCorpsStock(doc->m_CorpsArray.GetAtOrNull(1), 30);
        second.AddCorpsStock(doc->m_CorpsArray.GetAtOrNull(2), 5);
        second.AddAirStock(doc->m_AirArray.GetAtOrNull(1), 12);
        second.m_nEscorts = 8;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("CountryBaseEditView");
        frame->m_pLargeMapFrame = nullptr;
        ClearMessageBoxScript();
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::CountryBaseEdit, m_saved);
    }

    V* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_HOMELAND, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CCountryBaseEditFrame*>(frame->m_pCountryBaseEditFrame);
        return editor ? dynamic_cast<V*>(editor->GetEditorView()) : nullptr;
    }
    CWnd& Form() { return *editor->GetEditorView(); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Form().GetDlgItem(static_cast<int>(id))); }
    CListBox* List(UINT id) { return static_cast<CListBox*>(Form().GetDlgItem(static_cast<int>(id))); }
    std::vector<CString> Lines(UINT id) {
        std::vector<CString> lines(static_cast<size_t>(List(id)->GetCount()));
        for (size_t i = 0; i < lines.size(); ++i)
            List(id)->GetText(static_cast<int>(i), lines[i]);
        return lines;
    }
    // The developer clicks into the list and moves to the line with the keys.
    void SelectLine(UINT id, int line) {
        List(id)->SetFocus();
        app.H().Key(VK_HOME);
        for (int i = 0; i < line; ++i)
            app.H().Key(VK_DOWN);
        app.H().PumpUntilIdle();
    }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), Form(), id, keys); }
    void Press(UINT id) { PressControl(app.H(), Form(), id); }
    CCountry& CountryAt(int i) { return *doc->m_CountryArray.GetAtOrNull(i); }
    // A route of the country to the point, through the cells given, appended to its surface list.
    CRute* AddSurfaceRoute(int country, CBasePoint* end, std::vector<CPoint> cells) {
        auto route = std::make_unique<CRute>();
        route->m_pStart = &CountryAt(country);
        route->m_pEnd = end;
        for (CPoint cell : cells)
            route->AddPoint(cell);
        return CountryAt(country).m_SurfaceRoutes.GetRoute(
            static_cast<int>(CountryAt(country).m_SurfaceRoutes.Add(route.release())));
    }
    // The form's button pressed and its handler run to the end, before the messages it posted
    // are delivered.
    void ClickNow(UINT id) {
        CWnd* button = Form().GetDlgItem(static_cast<int>(id));
        Form().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    }
    // The maps' highlight goes to the enlarged map, whatever screen is active.
    void WatchHighlight() { frame->m_pLargeMapFrame = &largeMap; }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CCountryBaseEditFrame* editor = nullptr;
    PopupFrameClasses m_saved;
    CountryEditLargeMap largeMap;
};

TEST_F(CountryBaseEditViewTest, AddingOnACountryWithoutHomeUnitsMakesTheFirstTypeWithCountZero) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(ComboTexts(Form(), V::kSelector).front(), CString("国0"));
    EXPECT_EQ(Combo(V::kSelector)->GetCurSel(), 0);
    EXPECT_TRUE(Lines(V::kCorpsList).empty());

    Press(V::kCorpsAdd);
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"歩兵 0"}));
    ASSERT_EQ(CountryAt(0).m_Corps.GetSize(), 1);
    EXPECT_EQ(CountryAt(0).m_Corps.GetType(0), doc->m_CorpsArray.GetAtOrNull(0));
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), -1) << "the selection is unchanged";

    Press(V::kAirAdd);
    EXPECT_EQ(Lines(V::kAirList), (std::vector<CString>{"零戦 0"}));
    EXPECT_EQ(CountryAt(1).m_Corps.GetSize(), 2) << "only the country shown";
}

TEST_F(CountryBaseEditViewTest, ACountTypedForTheSelectedEntryChangesThatEntryAndItsLineOnly) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    ASSERT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"戦車 30", "砲兵 5"}));
    EXPECT_EQ(Lines(V::kAirList), (std::vector<CString>{"一式陸攻 12"}));
    EXPECT_EQ(ControlText(Form(), V::kEscorts), CString("8"));

    SelectLine(V::kCorpsList, 1);
    EXPECT_EQ(ControlText(Form(), V::kCorpsCount), CString("5"));
    EXPECT_EQ(Combo(V::kCorpsType)->GetCurSel(), 2) << "砲兵";
    TypeInto(V::kCorpsCount, "120");
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"戦車 30", "砲兵 120"}));
    EXPECT_EQ(CountryAt(1).m_Corps.GetCount(1), 120);
    EXPECT_EQ(CountryAt(1).m_Corps.GetCount(0), 30);
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), 1) << "the line stays selected";

    TypeInto(V::kEscorts, "11");
    EXPECT_EQ(CountryAt(1).m_nEscorts, 11);
    TypeInto(V::kDataId, "40");
    EXPECT_EQ(CountryAt(1).m_nDataId, 40);
    EXPECT_EQ(CountryAt(0).m_nDataId, 0);
}

TEST_F(CountryBaseEditViewTest, ShowingAnotherCountryClearsTheSelectionsSoDeletingDoesNothing) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    SelectLine(V::kCorpsList, 0);
    SelectLine(V::kAirList, 0);
    ASSERT_EQ(List(V::kCorpsList)->GetCurSel(), 0);

    TypeInto(V::kIdEdit, "0");
    TypeInto(V::kIdEdit, "1");
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), -1);
    EXPECT_EQ(List(V::kAirList)->GetCurSel(), -1);
    Press(V::kCorpsDelete);
    Press(V::kAirDelete);
    EXPECT_EQ(CountryAt(1).m_Corps.GetSize(), 2);
    EXPECT_EQ(CountryAt(1).m_Air.GetSize(), 1);

    SelectLine(V::kCorpsList, 0);
    Press(V::kCorpsDelete);
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"砲兵 5"}));
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), -1);
}

TEST_F(CountryBaseEditViewTest, AddingARouteHighlightsAnEmptyRouteFromTheCountryAndTheToggleShowsTheOtherList) {
    WatchHighlight();
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "2");
    EXPECT_TRUE(Lines(V::kRouteList).empty());

    Press(V::kRouteAdd);
    EXPECT_EQ(Lines(V::kRouteList), (std::vector<CString>{"国2          ->なし         :"}));
    EXPECT_EQ(List(V::kRouteList)->GetCurSel(), 0);
    EXPECT_EQ(view->GetRouteIndex(), 0);
    ASSERT_EQ(CountryAt(2).m_SurfaceRoutes.GetSize(), 1);
    const CRute* added = CountryAt(2).m_SurfaceRoutes.GetRoute(0);
    EXPECT_EQ(added->m_pStart, &CountryAt(2));
    EXPECT_EQ(added->m_pEnd, nullptr);
    EXPECT_EQ(added->GetCount(), 0);
    EXPECT_EQ(largeMap.m_pHighlighted, added);

    // The submarine list: empty, nothing selected or highlighted; an added route goes there.
    Press(V::kSubmarineRoutes);
    EXPECT_TRUE(Lines(V::kRouteList).empty());
    EXPECT_EQ(view->GetRouteIndex(), -1);
    EXPECT_EQ(largeMap.m_pHighlighted, nullptr);
    Press(V::kRouteAdd);
    ASSERT_EQ(CountryAt(2).m_SubmarineRoutes.GetSize(), 1);
    EXPECT_EQ(CountryAt(2).m_SurfaceRoutes.GetSize(), 1);
    EXPECT_EQ(largeMap.m_pHighlighted, CountryAt(2).m_SubmarineRoutes.GetRoute(0));

    // Another country shows its own list of the same kind, nothing selected.
    TypeInto(V::kIdEdit, "3");
    EXPECT_TRUE(Lines(V::kRouteList).empty());
    EXPECT_EQ(view->GetRouteIndex(), -1);
}

TEST_F(CountryBaseEditViewTest, DeletingARouteDropsItFromTheMapsAndKeepsALineSelected) {
    for (int x : {10, 20, 30})
        AddSurfaceRoute(1, &CountryAt(4), {CPoint(x, 5)});
    WatchHighlight();
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    CRuteArray& routes = CountryAt(1).m_SurfaceRoutes;
    const CRute* middle = routes.GetRoute(1);

    // The last of three: the new last line.
    SelectLine(V::kRouteList, 2);
    EXPECT_EQ(largeMap.m_pHighlighted, routes.GetRoute(2));
    ClickNow(V::kRouteDelete);
    EXPECT_EQ(largeMap.m_pHighlighted, nullptr) << "the maps let go of the route first";
    app.H().PumpUntilIdle();
    ASSERT_EQ(routes.GetSize(), 2);
    EXPECT_EQ(view->GetRouteIndex(), 1);
    EXPECT_EQ(List(V::kRouteList)->GetCurSel(), 1);
    EXPECT_EQ(largeMap.m_pHighlighted, middle);

    // The first of two: the same line, now the route after it.
    SelectLine(V::kRouteList, 0);
    Press(V::kRouteDelete);
    ASSERT_EQ(routes.GetSize(), 1);
    EXPECT_EQ(routes.GetRoute(0), middle);
    EXPECT_EQ(view->GetRouteIndex(), 0);
    EXPECT_EQ(largeMap.m_pHighlighted, middle);
    EXPECT_EQ(Lines(V::kRouteList).size(), 1u);

    // The only one: no selection and no highlight.
    Press(V::kRouteDelete);
    EXPECT_EQ(routes.GetSize(), 0);
    EXPECT_EQ(view->GetRouteIndex(), -1);
    EXPECT_EQ(largeMap.m_pHighlighted, nullptr);
    // With nothing selected, neither deleting nor editing does anything.
    const int starved = app.H().StarvedCount();
    Press(V::kRouteDelete);
    Press(V::kRouteEdit);
    EXPECT_EQ(app.H().StarvedCount(), starved) << "no waypoint dialog";
}

TEST_F(CountryBaseEditViewTest, ADoubleClickOnlySelectsTheRoute) {
    AddSurfaceRoute(1, &CountryAt(4), {CPoint(10, 5)});
    AddSurfaceRoute(1, &CountryAt(5), {CPoint(20, 5)});
    WatchHighlight();
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    CListBox* list = List(V::kRouteList);
    CRect line;
    list->GetItemRect(1, &line);
    const int starved = app.H().StarvedCount();
    app.H().DoubleClick(list, line.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetRouteIndex(), 1);
    EXPECT_EQ(largeMap.m_pHighlighted, CountryAt(1).m_SurfaceRoutes.GetRoute(1));
    EXPECT_EQ(app.H().StarvedCount(), starved) << "no waypoint dialog";
}

TEST_F(CountryBaseEditViewTest, AnEditMovingTheEndKeepsTheReturnRouteInStepAndDropsTheOldOneFromTheMaps) {
    // Main-map bases 0 to 9; the route leads to 7 and is moved to 9.
    for (const char* name : {"", "", "", "", "", "", "", "呉", "", "佐世保"}) {
        auto base = std::make_unique<CBase>();
        base->SetName(name);
        doc->m_BaseArray.Add(base.release());
    }
    CBase* kure = doc->GetBase(7);
    CBase* sasebo = doc->GetBase(9);
    CRute* route = AddSurfaceRoute(1, kure, {CPoint(10, 5), CPoint(20, 8)});
    // The reversed copy at the old end, as the base editor would highlight it.
    auto back = std::make_unique<CRute>();
    back->m_pStart = kure;
    back->m_pEnd = &CountryAt(1);
    back->AddPoint(CPoint(20, 8));
    back->AddPoint(CPoint(10, 5));
    const CRute* oldReturn = back.get();
    kure->m_SurfaceRutes.Add(back.release());
    WatchHighlight();
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    SelectLine(V::kRouteList, 0);
    SendStep(*frame, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(oldReturn));

    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        ChooseComboItem(app.H(), dlg, CRouteEditDlg::kEndCombo, 9);
        PressControl(app.H(), dlg, IDOK);
    });
    ClickNow(V::kRouteEdit);
    EXPECT_EQ(largeMap.m_pHighlighted, nullptr) << "the maps let go of the old return route first";
    app.H().PumpUntilIdle();
    EXPECT_EQ(route->m_pEnd, sasebo);
    EXPECT_EQ(kure->m_SurfaceRutes.GetSize(), 0);
    ASSERT_EQ(sasebo->m_SurfaceRutes.GetSize(), 1);
    const CRute* newReturn = sasebo->m_SurfaceRutes.GetRoute(0);
    EXPECT_EQ(newReturn->m_pStart, sasebo);
    EXPECT_EQ(newReturn->m_pEnd, &CountryAt(1));
    EXPECT_EQ(newReturn->GetPoint(0), CPoint(20, 8));
    EXPECT_EQ(Lines(V::kRouteList), (std::vector<CString>{"国1          ->佐世保       :( 10,  5)( 20,  8)"}));
    EXPECT_EQ(view->GetRouteIndex(), 0);
    EXPECT_EQ(largeMap.m_pHighlighted, route);

    // Cancel puts the route back and highlights it as it is.
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        PressControl(app.H(), dlg, CRouteEditDlg::kAddPoint);
        PressControl(app.H(), dlg, IDCANCEL);
    });
    Press(V::kRouteEdit);
    EXPECT_EQ(route->GetCount(), 2);
    EXPECT_EQ(sasebo->m_SurfaceRutes.GetSize(), 1);
    EXPECT_EQ(largeMap.m_pHighlighted, route);
}

TEST_F(CountryBaseEditViewTest, ClosingTheEditorClearsTheHighlight) {
    AddSurfaceRoute(0, &CountryAt(4), {CPoint(10, 5)});
    WatchHighlight();
    V* view = Open();
    ASSERT_NE(view, nullptr);
    SelectLine(V::kRouteList, 0);
    ASSERT_EQ(largeMap.m_pHighlighted, CountryAt(0).m_SurfaceRoutes.GetRoute(0));
    CRect client;
    view->GetClientRect(&client);
    app.H().RightClick(view, client.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pCountryBaseEditFrame, nullptr);
    EXPECT_EQ(largeMap.m_pHighlighted, nullptr);
}

} // namespace country_base_edit_view_test
