// The fleet editor in the program started headless in developer mode: the form without fleets
// (only 追加), the name rebuilt from a typed number, the port list taking a fleet off the map, 削除
// through the document's removal, ソート by side and number, and the open-at path to one fleet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/TaskForceEditFrame.h"
#include "editors/TaskForceEditRules.h"
#include "editors/TaskForceEditView.h"
#include "info/InfoViewHelpers.h"
#include "model/Base.h"
#include "model/Rute.h"
#include "model/Ship.h"
#include "model/TF.h"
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

namespace {

using FleetIds = CTaskForceEditRules;

// SetUp passes this to InstallEditorView as the way to bring one fleet up in a view; a view of
// another class fails the cast and is left as it is.
void ShowTaskForceViewTestFleet(CView* view, CObject* fleet) {
    if (auto* editor = dynamic_cast<CTaskForceEditView*>(view)) editor->SelectFleet(fleet);
}

// Each test starts with a running program, a document holding the sheet's bases and twelve
// countries, and no fleets. Tests add their fleets first and then call Open(), which sets view;
// Control() and the helpers built on it dereference view, so they work only after that.
class TaskForceEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installing an empty set returns the classes registered so far. They are kept because the
        // registration is reached through static calls and would otherwise carry over into later
        // tests.
        m_previous = CPopupFrameKinds::Install(PopupKind::TaskForceEdit, {});
        InstallEditorView(PopupKind::TaskForceEdit, RUNTIME_CLASS(CTaskForceEditView), nullptr,
                          &ShowTaskForceViewTestFleet);
        // A failed start ends SetUp here with frame and doc still null. The test body is then
        // skipped, but TearDown still runs and restores the registration.
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        FillBaseSheetWorld(*doc);
        AddHomeCountries(*doc);
        // Removes the first fleet until none is left, so that the fleets a test adds get the
        // indices 0, 1, 2 in the order of the AddFleet calls.
        while (doc->m_TFArray.GetSize() > 0)
            doc->RemoveForce(doc->m_TFArray.GetAtOrNull(0));
    }
    void TearDown() override {
        // The picture has to be taken before Exit(), while the editor is still on the canvas.
        if (HasFailure()) app.H().SaveCanvasPng("TaskForceEditView");
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::TaskForceEdit, m_previous);
    }

    // The number counts from zero while the name counts from one: number 3 on the Allied side
    // reads 連合軍第4艦隊. BuildName() comes after the owner and number because it composes the name
    // from both. The position is a known point on the map, so a test can tell whether choosing a
    // port kept or cleared it.
    CTF* AddFleet(int side, int number) {
        CTF* fleet = doc->CreateFleet();
        fleet->SetOwner(side);
        fleet->m_nNumber = number;
        fleet->BuildName();
        fleet->SetPosition(CPoint(300, 200));
        return fleet;
    }
    // Opens the editor through the menu command, as a developer would, and remembers its view for
    // the helpers. Returns null when the main frame holds no fleet editor frame, so callers assert
    // on the result before touching a control.
    CTaskForceEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_FLEET, 0);
        app.H().PumpUntilIdle();
        auto* editor = dynamic_cast<CTaskForceEditFrame*>(frame->m_pTaskForceEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 900, 600);
        app.H().PumpUntilIdle();
        view = editor->GetEditView();
        return view;
    }
    // Copies the rows in order, so comparing the result also catches a surplus, missing or
    // misplaced row.
    std::vector<std::string> ListLines(UINT id) {
        auto* list = static_cast<CListBox*>(Control(id));
        std::vector<std::string> lines;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            lines.emplace_back(line.GetString());
        }
        return lines;
    }
    CWnd* Control(UINT id) { return view->GetDlgItem(static_cast<int>(id)); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *view, id, keys); }
    void Press(UINT id) { PressControl(app.H(), *view, id); }
    // End moves a focused combo box to its last item, so the caller need not know how many bases
    // and countries come before it.
    void ChooseLast(UINT id) {
        Combo(id)->SetFocus();
        app.H().Key(VK_END);
    }
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *view, id, item); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CTaskForceEditView* view = nullptr;
    PopupFrameClasses m_previous;
};

TEST_F(TaskForceEditViewTest, WithoutFleetsOnlyAppendIsEnabledAndAppendMakesTheFirstFleet) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Control(FleetIds::kAppend)->IsWindowEnabled());
    // Every control that needs a shown fleet is off, including the sort; the same five are checked
    // again after the append.
    for (UINT id : {FleetIds::kSelector, FleetIds::kNumber, FleetIds::kPort, FleetIds::kDelete, FleetIds::kSort})
        EXPECT_FALSE(Control(id)->IsWindowEnabled()) << id;
    Press(FleetIds::kAppend);
    app.H().PumpUntilIdle();
    ASSERT_EQ(doc->m_TFArray.GetSize(), 1);
    // The appended fleet is also the one shown.
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    for (UINT id : {FleetIds::kSelector, FleetIds::kNumber, FleetIds::kPort, FleetIds::kDelete, FleetIds::kSort})
        EXPECT_TRUE(Control(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(ControlText(*view, FleetIds::kRouteId), CString("0"));
    EXPECT_EQ(Combo(FleetIds::kMoveMode)->GetCount(), 14);
}

TEST_F(TaskForceEditViewTest, ATypedNumberRenamesTheFleetInTheSelectorAndAPortBaseTakesItOffTheMap) {
    CTF* fleet = AddFleet(kSideJapan, 0);
    ASSERT_NE(Open(), nullptr);
    TypeInto(FleetIds::kNumber, "4");
    app.H().PumpUntilIdle();
    // The typed 4 is stored as it stands, and the name shows it plus one.
    EXPECT_EQ(fleet->m_strName, CString("日本軍第5艦隊"));
    CString listed;
    // The selector holds its own copy of the name, so it has to be refreshed along with the fleet.
    Combo(FleetIds::kSelector)->GetLBText(0, listed);
    EXPECT_EQ(listed, CString("日本軍第5艦隊"));

    ChooseLast(FleetIds::kPort); // "洋上"
    app.H().PumpUntilIdle();
    // The last port item stands for no base, so the pointer is null and the fleet stays where it
    // was on the map.
    EXPECT_EQ(fleet->GetPortBase(), nullptr);
    EXPECT_EQ(fleet->GetPosition(), CPoint(300, 200));
    // Main bases come first in the port list, so item 3 is base 3. A fleet in a base has no map
    // position, which is written as (-1, -1).
    ChooseItem(FleetIds::kPort, 3);
    app.H().PumpUntilIdle();
    EXPECT_EQ(fleet->GetPortBase(), doc->GetBase(3));
    EXPECT_EQ(fleet->GetPosition(), CPoint(-1, -1));
    // The position edits follow the change as well, not only the fleet.
    EXPECT_EQ(ControlText(*view, FleetIds::kPositionX), CString("-1"));
}

TEST_F(TaskForceEditViewTest, DeleteGoesThroughTheDocumentAndSortOrdersBySideAndNumber) {
    // The fleets are added in exactly the reverse of the sorted order, so a sort that did nothing,
    // or compared only the side or only the number, would fail.
    AddFleet(kSideAllied, 2);
    CTF* japanese7 = AddFleet(kSideJapan, 7);
    CTF* japanese1 = AddFleet(kSideJapan, 1);
    auto ship = std::make_unique<CShip>();
    // The ship sits at the fleet that sorts to index 0, which is the second one deleted below.
    ship->m_pLocation = japanese1;
    // The plain pointer is taken before release() empties the unique_ptr; it is needed later to
    // look at the ship's location.
    CShip* aboard = ship.get();
    doc->m_ShipArray.Add(ship.release());
    ASSERT_NE(Open(), nullptr);

    Press(FleetIds::kSort);
    app.H().PumpUntilIdle();
    EXPECT_EQ(doc->m_TFArray.GetAtOrNull(0), japanese1);
    EXPECT_EQ(doc->m_TFArray.GetAtOrNull(1), japanese7);
    EXPECT_EQ(doc->m_TFArray.GetAtOrNull(2)->GetSide(), kSideAllied);

    // The last fleet deleted shows the new last one.
    view->ShowFleet(2);
    Press(FleetIds::kDelete);
    app.H().PumpUntilIdle();
    ASSERT_EQ(doc->m_TFArray.GetSize(), 2);
    // Index 2 no longer exists after the deletion, so the view steps back to 1.
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    // The ship at a deleted fleet loses its location.
    view->ShowFleet(0);
    Press(FleetIds::kDelete);
    app.H().PumpUntilIdle();
    EXPECT_EQ(aboard->m_pLocation, nullptr);
    ASSERT_EQ(doc->m_TFArray.GetSize(), 1);
    // Deleting the only fleet left brings the form back to its state without fleets: the number is
    // off and append stays on.
    Press(FleetIds::kDelete);
    app.H().PumpUntilIdle();
    EXPECT_EQ(doc->m_TFArray.GetSize(), 0);
    EXPECT_FALSE(Control(FleetIds::kNumber)->IsWindowEnabled());
    EXPECT_TRUE(Control(FleetIds::kAppend)->IsWindowEnabled());
}

TEST_F(TaskForceEditViewTest, TheRouteListsShowOnlyTheShownFleetsPlottedAndInitialRoutes) {
    CTF* sailing = AddFleet(kSideJapan, 0);
    // A start base and two points but no destination: the list should show the base's name, one
    // line for each point with coordinates padded to three places, and the line for a missing
    // destination.
    sailing->m_Move.m_pStart = doc->GetBase(2);
    sailing->m_Move.AddPoint(CPoint(12, 345));
    sailing->m_Move.AddPoint(CPoint(7, 8));
    auto initial = std::make_unique<CRute>();
    initial->AddPoint(CPoint(1, 2));
    // The expected line is built while initial still owns the route, since release() leaves it
    // null. The prefix repeats the two numbers passed to AddRoute.
    const std::string initialLine = "3,9," + std::string(initial->Format().GetString());
    sailing->m_InitialRoutes.AddRoute(initial.release(), 3, 9);
    AddFleet(kSideJapan, 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ListLines(FleetIds::kPlottedRoute),
              (std::vector<std::string>{"基地2", "X= 12,Y=345", "X=  7,Y=  8", "移動先なし"}));
    EXPECT_EQ(ListLines(FleetIds::kInitialRoutes), (std::vector<std::string>{initialLine}));
    // The second fleet has no routes, so rows left over from the first would show up here. The
    // plotted list then holds its three placeholder lines, while the initial list is simply empty.
    view->ShowFleet(1);
    EXPECT_EQ(ListLines(FleetIds::kPlottedRoute),
              (std::vector<std::string>{"移動元なし", "プロット座標なし", "移動先なし"}));
    EXPECT_TRUE(ListLines(FleetIds::kInitialRoutes).empty());
}

// A position a saved game could not hold is refused, naming the map's cells; one it holds is taken.
TEST_F(TaskForceEditViewTest, APositionOffTheMapsCellsIsRefused) {
    CTF* fleet = AddFleet(kSideJapan, 0);
    ASSERT_NE(Open(), nullptr);
    // The cases share one fleet and build on each other: x becomes 799 in the first and must
    // survive both refusals, until the last sets y to 499. Each limit is tried with the last cell
    // taken and the first one refused.
    const struct {
        UINT id;
        const char* typed;
        CPoint kept;
        const char* told; // null: taken
    } cases[] = {
        {FleetIds::kPositionX, "799", CPoint(799, 200), nullptr},
        {FleetIds::kPositionX, "800", CPoint(799, 200), "0 から 799 までの整数を入力してください。"},
        {FleetIds::kPositionY, "500", CPoint(799, 200), "0 から 499 までの整数を入力してください。"},
        {FleetIds::kPositionY, "499", CPoint(799, 499), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes from the case before would spoil the count of exactly one.
        ClearShownMessageBoxes();
        ScriptMessageBoxAnswers({IDOK});
        // The text is set in one go, so 800 reaches the edit without 8 and 80 before it.
        view->SetDlgItemText(static_cast<int>(c.id), c.typed);
        app.H().PumpUntilIdle();
        EXPECT_EQ(fleet->GetPosition(), c.kept);
        if (c.told) {
            ASSERT_EQ(ShownMessageBoxes().size(), 1u);
            EXPECT_EQ(ShownMessageBoxes()[0].text, c.told);
        } else {
            EXPECT_TRUE(ShownMessageBoxes().empty());
        }
    }
}

// The target is the second fleet, so an editor that merely opened on the first would fail.
TEST_F(TaskForceEditViewTest, OpeningAtAFleetShowsThatFleet) {
    AddFleet(kSideJapan, 0);
    CTF* second = AddFleet(kSideAllied, 3);
    OpenDeveloperEditorAt(PopupKind::TaskForceEdit, second);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CTaskForceEditFrame*>(frame->m_pTaskForceEditFrame);
    ASSERT_NE(editor, nullptr);
    // Open() is not used here, so view is set by hand.
    view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(ControlText(*view, FleetIds::kName), CString("連合軍第4艦隊"));
}

} // namespace
