// The base editor in the program started headless in developer mode: the typed-ID rule, the
// US-mainland mode's factory list and inert ＵＰ / ＤＯＷＮ, "なし" for no material, the
// continued-battle boxes, the interception centre stored whole, a position off the grid refused,
// the routes block (追加, 削除, the waypoint dialog on a double click and the return route kept in
// step) and the open-at path to one base.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/BaseEditFrame.h"
#include "editors/BaseEditView.h"
#include "editors/EditorFrameKinds.h"
#include "editors/RouteEditDlg.h"
#include "info/InfoViewHelpers.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/Rute.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/ModalStep.h"

namespace {

using BaseEditFormV = CBaseEditView;
using BaseEditIds = CBaseEditRules;

// Handed to InstallEditorView in SetUp. Setting 1 turns the view to the US-mainland bases and any
// other value to the main map; a view of another class is left alone.
void PrepareBaseViewTestForm(CView* view, int setting, CObject*) {
    if (auto* form = dynamic_cast<CBaseEditView*>(view)) form->SetUsMainlandMode(setting == 1);
}

// Also handed to InstallEditorView. It passes the object an editor is to open at on to SelectBase,
// the path the last test of this fixture takes.
void ShowBaseViewTestBase(CView* view, CObject* base) {
    if (auto* editor = dynamic_cast<CBaseEditView*>(view)) editor->SelectBase(base);
}

// Starts the whole program for each test and drives the editor through its real frame and
// controls. Tests change the document before they open the editor or call ShowBase, since the form
// holds what it loaded at that moment. The control helpers work on whatever view points to, so
// Open or an assignment to view has to come first.
class BaseEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (PopupKind kind : {PopupKind::BaseEdit, PopupKind::UsaBaseEdit}) {
            // Installing an empty entry returns the one registered before, which is kept for
            // TearDown. The loop's order matters: BaseEdit lands at index 0 and UsaBaseEdit at
            // index 1.
            m_previous.push_back(CPopupFrameKinds::Install(kind, {}));
            InstallEditorView(kind, RUNTIME_CLASS(CBaseEditView), &PrepareBaseViewTestForm, &ShowBaseViewTestBase);
        }
        // The editor classes are registered before the program starts. If the start fails, the
        // assertion leaves SetUp before frame is used, and TearDown still runs.
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        // The tests count on what these two calls fill in: 185 main-map bases with names such as
        // "基地42", and one US-mainland base.
        FillBaseSheetWorld(*doc);
        AddHomeCountries(*doc);
    }
    void TearDown() override {
        // The picture is taken before Exit, while the program's windows still exist.
        if (HasFailure()) app.H().SaveCanvasPng("BaseEditView");
        app.Exit();
        // Puts back the entries saved in SetUp, by the index its loop gave them, so that later
        // tests find the registrations they had.
        CPopupFrameKinds::Install(PopupKind::BaseEdit, m_previous[0]);
        CPopupFrameKinds::Install(PopupKind::UsaBaseEdit, m_previous[1]);
    }

    // Opens the editor by its menu command and makes its view the one the other helpers work on.
    // It returns null if no editor frame came up, and view then keeps its old value. Opening the
    // second editor in the same test therefore turns all later helper calls to that one.
    CBaseEditView* Open(UINT command = ID_EDIT_BASE) {
        frame->SendMessage(WM_COMMAND, command, 0);
        app.H().PumpUntilIdle();
        // Each mode has its own frame pointer in the main frame, so the command decides which one
        // is read.
        CFrameWnd* opened = command == ID_EDIT_BASE ? frame->m_pBaseEditFrame : frame->m_pUsaBaseEditFrame;
        auto* editor = dynamic_cast<CBaseEditFrame*>(opened);
        if (!editor) return nullptr;
        // The routes block stands at the form's right edge: the frame reaches out to the left so
        // that it lies on the screen.
        editor->MoveWindow(-420, 0, 1440, 760);
        app.H().PumpUntilIdle();
        view = editor->GetEditView();
        return view;
    }
    CWnd* Control(UINT id) { return view->GetDlgItem(static_cast<int>(id)); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    CListBox* List(UINT id) { return static_cast<CListBox*>(Control(id)); }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *view, id, keys); }
    // Replaces the whole text in one step, so a number such as 800 arrives as one change and does
    // not pass through 8 and 80 first.
    void SetText(UINT id, const char* text) {
        view->SetDlgItemText(static_cast<int>(id), text);
        app.H().PumpUntilIdle();
    }
    void Press(UINT id) { PressControl(app.H(), *view, id); }
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *view, id, item); }
    // Selects a line by keys, Home and then one Down for each line to go, so the view hears of it
    // as it would from a user. CListBox::SetCurSel would move the bar without sending a selection
    // notice.
    void SelectRoute(int line) {
        Control(BaseEditFormV::kRouteList)->SetFocus();
        app.H().Key(VK_HOME);
        for (int i = 0; i < line; ++i)
            app.H().Key(VK_DOWN);
    }
    // Reads the lines the list box really shows, so a test can tell a stale list from a changed
    // document.
    std::vector<std::string> RouteLines() {
        std::vector<std::string> lines;
        for (int i = 0; i < List(BaseEditFormV::kRouteList)->GetCount(); ++i) {
            CString line;
            List(BaseEditFormV::kRouteList)->GetText(i, line);
            lines.emplace_back(line.GetString());
        }
        return lines;
    }
    // Adds a surface route directly to the document, not through the form. The list takes over the
    // pointer given up by release, so the returned one is only borrowed and becomes invalid once
    // the route is deleted.
    CRute* AddRoute(CBase* from, CBasePoint* to, std::initializer_list<CPoint> points) {
        auto route = std::make_unique<CRute>();
        route->m_pStart = from;
        route->m_pEnd = to;
        for (CPoint point : points)
            route->AddPoint(point);
        CRute* added = route.get();
        from->m_SurfaceRutes.Add(route.release());
        return added;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBaseEditView* view = nullptr;
    std::vector<PopupFrameClasses> m_previous;
};

// The rows depend on their order, because a number out of range falls back to the base shown
// before it. After -1 has shown 184, typing 185 stays at 184; after 3, typing 999 stays at 3.
TEST_F(BaseEditViewTest, TypedMinusOneShowsTheLastBaseAndANumberBeyondItTheCurrentOneAgain) {
    ASSERT_NE(Open(), nullptr);
    const struct {
        const char* typed;
        int shown;
    } cases[] = {{"7", 7}, {"-1", 184}, {"185", 184}, {"3", 3}, {"999", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetText(BaseEditIds::kIdEdit, c.typed);
        EXPECT_EQ(view->GetCurrentIndex(), c.shown);
        // The ID box is rewritten with the index shown, so "-1" turns into "184" and "999" into
        // "3".
        EXPECT_EQ(ControlText(*view, BaseEditIds::kIdEdit), CString(std::to_string(c.shown).c_str()));
        EXPECT_EQ(ControlText(*view, BaseEditFormV::kName), doc->GetBase(c.shown)->GetName());
    }
}

TEST_F(BaseEditViewTest, UpAndDownSwapMainBasesOnlyAndTheKeysComeRound) {
    ASSERT_NE(Open(), nullptr);
    // The pointer is taken before the swap, so the test can follow the base itself and not its
    // place in the array.
    CBase* second = doc->GetBase(1);
    Press(BaseEditFormV::kUp); // base 0: nothing
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    view->ShowBase(1);
    // ＵＰ on base 1 exchanges it with base 0 in the document, and the form follows the moved base
    // to index 0.
    Press(BaseEditFormV::kUp);
    EXPECT_EQ(doc->GetBase(0), second);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    // Nine main-map factory kinds and "なし" make ten items.
    EXPECT_EQ(Combo(BaseEditIds::kFactoryKind)->GetCount(), 10);
    // This command steps to the lower index, and from base 0 it comes round to the last one, 184.
    view->SendMessage(WM_COMMAND, ID_EDITOR_CTRL_PAGE_DOWN, 0);
    EXPECT_EQ(view->GetCurrentIndex(), 184);

    // The US-mainland bases: fifteen factory kinds and "なし", their order kept.
    auto extra = std::make_unique<CBase>();
    extra->m_strName = "米本土2";
    CBase* last = extra.get();
    // A second mainland base gives the list an order that could change. It is added before the
    // editor opens and takes index 1.
    doc->m_UsMainlandBaseArray.Add(extra.release());
    CBase* first = doc->GetUsMainlandBase(0);
    // From here view is the mainland editor, so the presses and key commands below no longer reach
    // the main-map one.
    ASSERT_NE(Open(ID_EDIT_USA_BASE), nullptr);
    EXPECT_TRUE(view->IsUsMainlandMode());
    const std::vector<CString> factories = ComboTexts(*view, BaseEditIds::kFactoryKind);
    ASSERT_EQ(factories.size(), 16u);
    EXPECT_EQ(factories[9], "海軍工廠(大型艦用)");
    EXPECT_EQ(factories[14], "航空機工場(小型用)");
    EXPECT_EQ(factories[15], "なし");
    view->ShowBase(1);
    Press(BaseEditFormV::kUp);
    view->ShowBase(0);
    Press(BaseEditFormV::kDown);
    EXPECT_EQ(doc->GetUsMainlandBase(0), first);
    EXPECT_EQ(doc->GetUsMainlandBase(1), last);
    view->ShowBase(1);
    // The other direction comes round as well: from index 1, the last of two, it goes to 0.
    view->SendMessage(WM_COMMAND, ID_EDITOR_CTRL_PAGE_UP, 0);
    // The index counts within the mainland bases here, not within the main map's 185.
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    // The links still list the main map's bases.
    EXPECT_EQ(Combo(BaseEditFormV::kNeighbour[0])->GetCount(), 186);
}

// Base 0 mines material 2 and has a battle record; base 1 has no material and no record. All of it
// is set before Open so that the form loads it.
TEST_F(BaseEditViewTest, NoneStoresMinusOneAndEachContinuedBoxSetsItsOwnSide) {
    CBase* mining = doc->GetBase(0);
    mining->m_nResource = 2;
    doc->GetBase(1)->m_nResource = -1;
    mining->EnsureBattleAttacker();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Combo(BaseEditIds::kMinedMaterial)->GetCurSel(), 2);
    // The seven materials are items 0 to 6, so item 7 is "なし" and must be stored as -1, not as 7.
    ChooseItem(BaseEditIds::kMinedMaterial, 7);
    EXPECT_EQ(mining->m_nResource, -1);
    view->ShowBase(1);
    // The way back: a stored -1 is shown as item 7.
    EXPECT_EQ(Combo(BaseEditIds::kMinedMaterial)->GetCurSel(), 7);
    EXPECT_EQ(ComboTexts(*view, BaseEditIds::kMinedMaterial)[7], "なし");

    view->ShowBase(0);
    Press(BaseEditIds::kAlliedContinued);
    EXPECT_EQ(mining->GetBattleAttacker()->m_bAlliedContinued, 1);
    EXPECT_EQ(mining->GetBattleAttacker()->m_bJapanContinued, 0);
    // The second tick must leave the first one standing, so both flags are 1 afterwards.
    Press(BaseEditIds::kJapanContinued);
    EXPECT_EQ(mining->GetBattleAttacker()->m_bJapanContinued, 1);
    EXPECT_EQ(mining->GetBattleAttacker()->m_bAlliedContinued, 1);
    // A base without a continued battle shows both clear, and a tick stores nothing.
    view->ShowBase(1);
    EXPECT_EQ(static_cast<CButton*>(Control(BaseEditIds::kAlliedContinued))->GetCheck(), 0);
    Press(BaseEditIds::kAlliedContinued);
    // Pressing the box must not create a battle record for a base that had none.
    EXPECT_EQ(doc->GetBase(1)->GetBattleAttacker(), nullptr);
}

TEST_F(BaseEditViewTest, TheInterceptionCentreIsStoredWholeAndAPositionOffTheGridIsRefused) {
    CBase* base = doc->GetBase(0);
    // Set before Open, so the form's two boxes show 10 and 20 whatever the document holds later.
    base->m_ptFleetInterceptCentre = CPoint(10, 20);
    ASSERT_NE(Open(), nullptr);
    // Changed behind the form: typing x stores the y the form shows.
    base->m_ptFleetInterceptCentre = CPoint(1, 2);
    TypeInto(BaseEditFormV::kInterceptX, "30");
    // The y comes from the form's box, 20, and not from the 2 now in the document: changing one
    // coordinate writes the whole point.
    EXPECT_EQ(base->m_ptFleetInterceptCentre, CPoint(30, 20));

    TypeInto(BaseEditFormV::kPositionY, "499");
    EXPECT_EQ(base->GetPosition(), CPoint(100, 499));
    // 799 is the largest x the editor accepts; the 800 below is the first one refused.
    TypeInto(BaseEditFormV::kPositionX, "799");
    EXPECT_EQ(base->GetPosition(), CPoint(799, 499));
    ClearShownMessageBoxes();
    // The answer is queued before the text changes, because the message box comes up while that
    // change is handled and would wait for a reply.
    ScriptMessageBoxAnswers({IDOK});
    SetText(BaseEditFormV::kPositionX, "800");
    EXPECT_EQ(base->GetPosition(), CPoint(799, 499));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "0 から 799 までの整数を入力してください。");
    // After the refusal the box shows the stored value again, so form and document agree.
    EXPECT_EQ(ControlText(*view, BaseEditFormV::kPositionX), "799");
    // A base off the map at (-1, -1), a position a file keeps, takes its other fields unhindered.
    base->SetPosition(CPoint(-1, -1));
    // Loads the form again so that it holds the position (-1, -1). Storing the morale must then
    // not check the x and y boxes, or the range message would appear.
    view->ShowBase(0);
    ClearShownMessageBoxes();
    TypeInto(BaseEditFormV::kMorale, "5");
    EXPECT_EQ(base->m_nMorale, 5);
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(BaseEditViewTest, SlotTypesAndCountsAreStoredAndNoneEmptiesTheSlot) {
    auto fighter = std::make_unique<CAir>();
    fighter->m_strShortName = "零戦";
    // The plain pointer is kept for the comparisons below, since release hands the aircraft over
    // to the document's array.
    CAir* air = fighter.get();
    doc->m_AirArray.Add(fighter.release());
    auto infantry = std::make_unique<CCorps>();
    infantry->m_strName = "歩兵";
    CCorps* corps = infantry.get();
    doc->m_CorpsArray.Add(infantry.release());
    CBase* base = doc->GetBase(0);
    ASSERT_NE(Open(), nullptr);
    // The type combos list the document's entries in array order with "なし" after them, so the
    // array size is the item of "なし". The entry just added is the last one, at size minus 1.
    const int airNone = doc->m_AirArray.GetSize();
    const int corpsNone = doc->m_CorpsArray.GetSize();
    EXPECT_EQ(Combo(BaseEditFormV::kAirType[8])->GetCurSel(), airNone);
    ChooseItem(BaseEditFormV::kAirType[8], airNone - 1);
    TypeInto(BaseEditFormV::kAirMoved[8], "12");
    ChooseItem(BaseEditFormV::kCorpsType[7], corpsNone - 1);
    // Troop counts take five digits, while the aircraft count is held to four below.
    TypeInto(BaseEditFormV::kCorpsNotMoved[7], "99999");
    EXPECT_EQ(base->m_AirList.GetAir(8), air);
    EXPECT_EQ(base->m_AirList.GetCount(8, CAirList::kMoved), 12);
    EXPECT_EQ(base->m_CorpsList.GetCorps(7), corps);
    EXPECT_EQ(base->m_CorpsList.GetCount(7, CCorpsList::kNotMoved), 99999);
    // An aircraft count loads within 9,999 either way.
    ClearShownMessageBoxes();
    ScriptMessageBoxAnswers({IDOK});
    SetText(BaseEditFormV::kAirMoved[8], "10000");
    // The refused 10000 leaves the earlier 12 in place.
    EXPECT_EQ(base->m_AirList.GetCount(8, CAirList::kMoved), 12);
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "-9999 から 9999 までの整数を入力してください。");
    // "なし" empties the slot and keeps its counts.
    ChooseItem(BaseEditFormV::kAirType[8], airNone);
    EXPECT_EQ(base->m_AirList.GetAir(8), nullptr);
    EXPECT_EQ(base->m_AirList.GetCount(8, CAirList::kMoved), 12);
    ChooseItem(BaseEditFormV::kCorpsType[7], corpsNone);
    EXPECT_EQ(base->m_CorpsList.GetCorps(7), nullptr);
}

// Follows the selection through the list's sizes: none at opening, the new line after adding, the
// new last line after deleting, and -1 once the list is empty.
TEST_F(BaseEditViewTest, AddedAndDeletedRoutesKeepTheSelectionOnAListLine) {
    CBase* base = doc->GetBase(4);
    AddRoute(base, doc->GetBase(5), {{10, 10}});
    ASSERT_NE(Open(), nullptr);
    view->ShowBase(4);
    ASSERT_EQ(RouteLines().size(), 1u);
    // Showing a base selects no route by itself, even when it has one.
    EXPECT_EQ(view->GetSelectedRoute(), -1);

    Press(BaseEditFormV::kAddRoute);
    ASSERT_EQ(base->m_SurfaceRutes.GetSize(), 2);
    const CRute* added = base->m_SurfaceRutes.GetRoute(1);
    // A new route starts at the shown base, with no end and no points, and goes to the end of the
    // list.
    EXPECT_EQ(added->m_pStart, base);
    EXPECT_EQ(added->m_pEnd, nullptr);
    EXPECT_EQ(added->GetCount(), 0);
    EXPECT_EQ(RouteLines()[1], std::string(added->Format().GetString()));
    // rfind with position 0 looks only at the start of the line, so a result of 0 means the line
    // begins with the base's name.
    EXPECT_EQ(RouteLines()[1].rfind("基地4", 0), 0u) << "the start's name first";
    // A route whose end is null is written with "なし" in its line.
    EXPECT_NE(RouteLines()[1].find("なし"), std::string::npos);
    EXPECT_EQ(List(BaseEditFormV::kRouteList)->GetCurSel(), 1);

    // The last line deleted: the new last is selected; the only one: none.
    Press(BaseEditFormV::kDeleteRoute);
    EXPECT_EQ(base->m_SurfaceRutes.GetSize(), 1);
    EXPECT_EQ(view->GetSelectedRoute(), 0);
    EXPECT_EQ(List(BaseEditFormV::kRouteList)->GetCurSel(), 0);
    Press(BaseEditFormV::kDeleteRoute);
    EXPECT_EQ(base->m_SurfaceRutes.GetSize(), 0);
    EXPECT_EQ(view->GetSelectedRoute(), -1);
    Press(BaseEditFormV::kDeleteRoute); // nothing selected: nothing

    // The submarine list is another list of the same base.
    Press(BaseEditFormV::kSubmarineRoutes);
    // The list chosen just before decides where the new route goes, so the surface list stays
    // empty.
    Press(BaseEditFormV::kAddRoute);
    EXPECT_EQ(base->m_SubmarineRutes.GetSize(), 1);
    EXPECT_EQ(base->m_SurfaceRutes.GetSize(), 0);
}

TEST_F(BaseEditViewTest, ADoubleClickEditsTheRouteAndTheReturnRouteFollowsItsEnd) {
    CBase* base = doc->GetBase(4);
    CBase* oldEnd = doc->GetBase(5);
    CBase* newEnd = doc->GetBase(6);
    CRute* route = AddRoute(base, oldEnd, {{10, 10}, {20, 10}});
    // The way back has start and end exchanged and its points in the opposite order: out over (10,
    // 10) and (20, 10), back over (20, 10) and (10, 10).
    CRute back;
    back.m_pStart = oldEnd;
    back.m_pEnd = base;
    back.AddPoint(CPoint(20, 10));
    back.AddPoint(CPoint(10, 10));
    // The document gets its own copy on the heap, because back itself ends with the test function.
    oldEnd->m_SurfaceRutes.Add(new CRute(back));
    ASSERT_NE(Open(), nullptr);
    view->ShowBase(4);
    SelectRoute(0);

    // The end moved to base 6: the reversed copy leaves base 5 for base 6.
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        // Item 6 of the end combo is base 6, as the check of m_pEnd below confirms.
        ChooseComboItem(app.H(), dlg, CRouteEditDlg::kEndCombo, 6);
        PressControl(app.H(), dlg, IDOK);
    });
    CListBox* list = List(BaseEditFormV::kRouteList);
    CRect line;
    list->GetItemRect(0, &line);
    // The steps for the dialog are queued beforehand, because a modal dialog opened by this click
    // runs until it is closed.
    app.H().DoubleClick(list, line.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the double click opened the dialog";
    EXPECT_EQ(route->m_pEnd, newEnd);
    // Moving the end must take the old return route away from base 5 as well as add one at base 6;
    // otherwise base 5 would keep a route for a way that is gone.
    EXPECT_EQ(oldEnd->m_SurfaceRutes.GetSize(), 0);
    ASSERT_EQ(newEnd->m_SurfaceRutes.GetSize(), 1);
    const CRute* reversed = newEnd->m_SurfaceRutes.GetRoute(0);
    EXPECT_EQ(reversed->m_pEnd, base);
    EXPECT_EQ(reversed->GetPoint(0), CPoint(20, 10));
    EXPECT_EQ(view->GetSelectedRoute(), 0);

    // The same end: the reversed copy is replaced in place.
    SelectRoute(0);
    AddModalStep<CRouteEditDlg>(app.H(), [&](CRouteEditDlg& dlg) {
        CWnd* points = dlg.GetDlgItem(static_cast<int>(CRouteEditDlg::kPointList));
        points->SetFocus();
        // Home selects the first point, so the x typed next belongs to point 0.
        app.H().Key(VK_HOME);
        TypeIntoControl(app.H(), dlg, CRouteEditDlg::kXEdit, "15");
        PressControl(app.H(), dlg, IDOK);
    });
    // This time the button opens the dialog, so both ways into it are covered.
    Press(BaseEditFormV::kEditRoute);
    app.H().PumpUntilIdle();
    EXPECT_EQ(route->GetPoint(0), CPoint(15, 10));
    ASSERT_EQ(newEnd->m_SurfaceRutes.GetSize(), 1);
    // Comparing the pointers shows that the same route object was kept and only its contents
    // changed.
    EXPECT_EQ(newEnd->m_SurfaceRutes.GetRoute(0), reversed);
    // Point 0 of the way out is the last point of the way back, so the new x of 15 must appear at
    // index 1.
    EXPECT_EQ(reversed->GetPoint(1), CPoint(15, 10));
    // The list line has to be written anew after the edit, since it must match the route's current
    // text.
    EXPECT_EQ(RouteLines()[0], std::string(route->Format().GetString()));
}

TEST_F(BaseEditViewTest, OpeningAtABaseShowsThatBaseAndOneOffTheMainMapIsIgnored) {
    // Opens the editor directly at a base and not by the menu command, so the test sets view
    // itself further down.
    OpenDeveloperEditorAt(PopupKind::BaseEdit, doc->GetBase(42));
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CBaseEditFrame*>(frame->m_pBaseEditFrame);
    ASSERT_NE(editor, nullptr);
    view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 42);
    EXPECT_EQ(ControlText(*view, BaseEditFormV::kName), CString("基地42"));
    OpenDeveloperEditorAt(PopupKind::BaseEdit, doc->GetUsMainlandBase(0));
    app.H().PumpUntilIdle();
    // The mainland base is not among the bases this editor lists, so base 42 stays on show.
    EXPECT_EQ(view->GetCurrentIndex(), 42);
}

} // namespace
