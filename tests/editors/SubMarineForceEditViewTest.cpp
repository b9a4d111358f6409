// The submarine-force editor in the program started headless in developer mode: opened from the
// Debug command at the first force, the port list putting the force in port or at sea, a new
// number renaming the force without showing it, the keys stopping at the ends, 追加 on a document
// without forces, 削除 and ソート.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/SubMarineForceEditFrame.h"
#include "editors/SubMarineForceEditRules.h"
#include "editors/SubMarineForceEditView.h"
#include "info/InfoViewHelpers.h"
#include "model/Base.h"
#include "model/SF.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/Printers.h"

namespace {

using SubIds = CSubMarineForceEditRules;

// Drives the submarine-force editor in a started program and checks the CSF objects and the
// document's force array behind it. A test adds its forces with AddForce, then Open shows the one
// at index 0 and stores the view that the control helpers use. Choices and typing write into the
// shown force; Ctrl+PageDown and Ctrl+PageUp move through the array, and the buttons add, delete
// and sort. The array starts empty, so a force's index is the order it was added in until a sort
// or a delete changes it.
class SubMarineForceEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's editors as the program installs them; each kind's classes back afterwards.
        for (PopupKind kind :
             {PopupKind::SubMarineForceEdit, PopupKind::CorpsEdit, PopupKind::ClassEdit, PopupKind::SinarioEdit,
              PopupKind::TechnologyEdit, PopupKind::TrainEdit, PopupKind::WeatherEdit, PopupKind::AirEdit,
              PopupKind::UsaShipProductEdit, PopupKind::UkShipProductEdit, PopupKind::UkSubmarineProductEdit})
            m_saved.emplace_back(kind, CPopupFrameKinds::Install(kind, {}));
        // Comes after the loop, which has collected the replaced classes, and before Start, so the
        // program opens the editors installed here.
        InstallEditorFrames();
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        FillBaseSheetWorld(*doc);
        AddHomeCountries(*doc);
        // The tests count on this: the first AddForce must become index 0.
        ASSERT_EQ(doc->m_SFArray.GetSize(), 0);
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("SubMarineForceEditView");
        app.Exit();
        // The classes go back only after the program has ended, so no running frame sees them
        // change.
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }

    // The document holds the force afterwards, so the returned pointer is for looking at it and
    // setting fields; a test must not delete it.
    CSF* AddForce(int side, int number, CPoint position) {
        auto force = std::make_unique<CSF>();
        force->m_nSide = side;
        force->m_nNumber = number;
        // The name is built from side and number, so both must be set first; number 0 gives 第1.
        force->BuildName();
        force->m_ptPosition = position;
        CSF* added = force.get();
        doc->AddSubForce(force.release());
        return added;
    }
    // Sets editor and view for the helpers below, which use view without a null test. Gives null
    // if the frame did not open, so tests assert on the result before using them.
    CSubMarineForceEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_SUBMARINE_FORCE, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CSubMarineForceEditFrame*>(frame->m_pSubMarineForceEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 900, 600);
        app.H().PumpUntilIdle();
        view = editor->GetEditView();
        return view;
    }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(view->GetDlgItem(static_cast<int>(id))); }
    CString Text(UINT id) { return ControlText(*view, id); }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *view, id, keys); }
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *view, id, item); }
    void Press(UINT id) { PressControl(app.H(), *view, id); }
    void PressCtrl(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        app.H().PumpUntilIdle();
    }
    std::string SelectorText(int item) {
        CString name;
        Combo(SubIds::kSelector)->GetLBText(item, name);
        return name.GetString();
    }

    std::vector<std::string> RouteLines() {
        auto* list = static_cast<CListBox*>(view->GetDlgItem(static_cast<int>(SubIds::kRouteList)));
        std::vector<std::string> lines;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            lines.emplace_back(line.GetString());
        }
        return lines;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CSubMarineForceEditFrame* editor = nullptr;
    CSubMarineForceEditView* view = nullptr;

private:
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(SubMarineForceEditViewTest, TheDebugCommandOpensTheFirstForceWithItsPortsListed) {
    // The force with number 2 is added first and so is shown first: the form opens by array index
    // and not by number.
    CSF* first = AddForce(kSideJapan, 2, CPoint(-1, -1));
    first->SetPortBase(doc->GetBase(7));
    AddForce(kSideJapan, 0, CPoint(300, 200));
    ASSERT_NE(Open(), nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("潜水隊エディット"));
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(SubIds::kName), CString("日本軍第3潜水隊"));
    EXPECT_EQ(Text(SubIds::kRouteId), CString("0"));
    // 185 main bases, one US-mainland base, the countries, then "洋上".
    const int ports = CBase::kMainBaseCount + 1 + doc->m_CountryArray.GetSize();
    // Both lists have the same items, so 洋上 is at index ports, one past the last real port, and
    // the count is ports + 1.
    for (UINT id : {SubIds::kPortBase, SubIds::kDestination}) {
        ASSERT_EQ(Combo(id)->GetCount(), ports + 1) << id;
        CString last;
        Combo(id)->GetLBText(ports, last);
        EXPECT_EQ(last, CString("洋上")) << id;
    }
    EXPECT_EQ(Combo(SubIds::kPortBase)->GetCurSel(), 7);
    EXPECT_EQ(Combo(SubIds::kDestination)->GetCurSel(), ports) << "no destination";
    EXPECT_EQ(Combo(SubIds::kMoveMode)->GetCount(), 14);
    // With no start, points or destination, each part leaves its own placeholder line rather than
    // no line.
    EXPECT_EQ(RouteLines(), (std::vector<std::string>{"移動元なし", "プロット座標なし", "移動先なし"}));
}

TEST_F(SubMarineForceEditViewTest, TheRouteListShowsTheEndsAndEachWaypoint) {
    CSF* force = AddForce(kSideJapan, 0, CPoint(300, 200));
    force->m_Move.m_pStart = doc->GetBase(3);
    force->m_Move.AddPoint(CPoint(12, 345));
    force->m_Move.AddPoint(CPoint(120, 5));
    ASSERT_NE(Open(), nullptr);
    // The coordinates are padded to three places, so 12 gets one space and 5 gets two. The start
    // base replaces the first placeholder, while the missing destination keeps the last.
    EXPECT_EQ(RouteLines(), (std::vector<std::string>{"基地3", "X= 12,Y=345", "X=120,Y=  5", "移動先なし"}));
}

TEST_F(SubMarineForceEditViewTest, ThePortListPutsTheForceInPortOffTheMapOrAtSea) {
    CSF* force = AddForce(kSideJapan, 0, CPoint(120, 130));
    ASSERT_NE(Open(), nullptr);
    ChooseItem(SubIds::kPortBase, 7);
    EXPECT_EQ(force->GetPortBase(), doc->GetBase(7));
    EXPECT_EQ(force->m_ptPosition, CPoint(-1, -1));
    EXPECT_EQ(Text(SubIds::kPositionX), CString("-1"));
    // 洋上 is the last item, so count - 1 finds it whatever the number of countries.
    const int atSea = Combo(SubIds::kPortBase)->GetCount() - 1;
    ChooseItem(SubIds::kPortBase, atSea);
    EXPECT_EQ(force->GetPortBase(), nullptr);
    EXPECT_EQ(force->m_ptPosition, CPoint(400, 250));
    EXPECT_EQ(Text(SubIds::kPositionY), CString("250"));
    // The destination takes the same lookup and leaves the position.
    ChooseItem(SubIds::kDestination, CBase::kMainBaseCount);
    EXPECT_EQ(force->GetDestination(), doc->GetUsMainlandBase(0));
    EXPECT_EQ(force->m_ptPosition, CPoint(400, 250));
}

TEST_F(SubMarineForceEditViewTest, ANewNumberRenamesTheForceButShowsItOnlyWhenShownAgain) {
    CSF* force = AddForce(kSideJapan, 0, CPoint(300, 200));
    // The second force is there so that the keys can leave the first and come back to it.
    AddForce(kSideJapan, 1, CPoint(300, 201));
    ASSERT_NE(Open(), nullptr);
    // The number is stored from zero and shown from one, so 4 gives 第5.
    TypeInto(SubIds::kNumber, "4");
    EXPECT_EQ(force->m_nNumber, 4);
    EXPECT_EQ(force->m_strName, CString("日本軍第5潜水隊"));
    EXPECT_EQ(Text(SubIds::kName), CString("日本軍第1潜水隊"));
    EXPECT_EQ(SelectorText(0), "日本軍第1潜水隊");
    // Shown again by the keys: the name edit, but not the selector, has it.
    PressCtrl(VK_NEXT);
    PressCtrl(VK_PRIOR);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(SubIds::kName), CString("日本軍第5潜水隊"));
    EXPECT_EQ(SelectorText(0), "日本軍第1潜水隊");
    // The side renames likewise.
    ChooseItem(SubIds::kSide, 1);
    EXPECT_EQ(force->GetSide(), kSideAllied);
    EXPECT_EQ(force->m_strName, CString("連合軍第5潜水隊"));
}

// The mission's state and its count beside it: shown from the force, stored as typed and chosen.
TEST_F(SubMarineForceEditViewTest, TheMissionStateAndCountAreShownAndStored) {
    CSF* first = AddForce(kSideJapan, 0, CPoint(-1, -1));
    first->m_nMissionState = kMissionAction;
    first->m_nMissionTurns = 3;
    CSF* second = AddForce(kSideJapan, 1, CPoint(300, 201));
    ASSERT_NE(Open(), nullptr);
    // Item 2 stands for kMissionAction here, and item 3 below for kMissionReturn.
    EXPECT_EQ(Combo(SubIds::kMissionState)->GetCurSel(), 2);
    EXPECT_EQ(Text(SubIds::kMissionTarget), CString("3"));
    // The move loads the second force, whose count this test has not set. The edits that follow
    // must go to it, and the first force keeps its 3.
    PressCtrl(VK_NEXT);
    EXPECT_EQ(Text(SubIds::kMissionTarget), CString("0"));
    ChooseItem(SubIds::kMissionState, 3);
    TypeInto(SubIds::kMissionTarget, "12");
    EXPECT_EQ(second->m_nMissionState, kMissionReturn);
    EXPECT_EQ(second->m_nMissionTurns, 12);
    EXPECT_EQ(first->m_nMissionTurns, 3);
}

TEST_F(SubMarineForceEditViewTest, TheKeysStopAtBothEnds) {
    AddForce(kSideJapan, 0, CPoint(300, 200));
    AddForce(kSideJapan, 1, CPoint(300, 201));
    ASSERT_NE(Open(), nullptr);
    PressCtrl(VK_PRIOR);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    PressCtrl(VK_NEXT);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    // Index 1 is the last of two; a further step neither leaves the array nor wraps round to 0.
    PressCtrl(VK_NEXT);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
}

TEST_F(SubMarineForceEditViewTest, AddingToNoForcesEnablesTheFormWithEveryListFilled) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(view->GetDlgItem(static_cast<int>(SubIds::kName))->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(static_cast<int>(SubIds::kAppend))->IsWindowEnabled());
    // The form opened without a force to show, yet its lists must be complete once there is one;
    // the counts below would reveal lists left empty until the next opening.
    Press(SubIds::kAppend);
    ASSERT_EQ(doc->m_SFArray.GetSize(), 1);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_TRUE(view->GetDlgItem(static_cast<int>(SubIds::kName))->IsWindowEnabled());
    EXPECT_EQ(Combo(SubIds::kPortBase)->GetCount(), CBase::kMainBaseCount + 1 + doc->m_CountryArray.GetSize() + 1);
    EXPECT_EQ(Combo(SubIds::kDestination)->GetCount(), Combo(SubIds::kPortBase)->GetCount());
    // Deleting the only force disables the form again, but for 追加.
    Press(SubIds::kDelete);
    EXPECT_EQ(doc->m_SFArray.GetSize(), 0);
    EXPECT_FALSE(view->GetDlgItem(static_cast<int>(SubIds::kName))->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(static_cast<int>(SubIds::kAppend))->IsWindowEnabled());
}

TEST_F(SubMarineForceEditViewTest, DeleteKeepsThePlaceAndSortOrdersBySideThenNumber) {
    AddForce(kSideAllied, 0, CPoint(300, 200));
    AddForce(kSideJapan, 6, CPoint(300, 201));
    CSF* last = AddForce(kSideJapan, 2, CPoint(300, 202));
    ASSERT_NE(Open(), nullptr);
    // Added as Allied 0, Japan 6, Japan 2, the forces become Japan 2, Japan 6, Allied 0. Side
    // counts before number, so the Allied force comes last in spite of its lower number.
    Press(SubIds::kSort);
    EXPECT_EQ(doc->m_SFArray.GetAtOrNull(0), last);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(doc->m_SFArray.GetAtOrNull(2)->GetSide(), kSideAllied);
    PressCtrl(VK_NEXT);
    PressCtrl(VK_NEXT);
    // The last one deleted: the new last is shown.
    Press(SubIds::kDelete);
    ASSERT_EQ(doc->m_SFArray.GetSize(), 2);
    // Index 2 no longer exists, so the view steps back to 1, the force with number 6, whose name
    // says 第7.
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(SubIds::kName), CString("日本軍第7潜水隊"));
    EXPECT_EQ(Combo(SubIds::kSelector)->GetCount(), 2);
}

TEST_F(SubMarineForceEditViewTest, OpenedAtAForceItShowsThatForceAndNothingElseForAStranger) {
    AddForce(kSideJapan, 0, CPoint(300, 200));
    CSF* second = AddForce(kSideJapan, 1, CPoint(300, 201));
    // This way in goes round Open, so editor and view have to be set by hand before the helpers
    // work.
    OpenDeveloperEditorAt(PopupKind::SubMarineForceEdit, second);
    app.H().PumpUntilIdle();
    editor = dynamic_cast<CSubMarineForceEditFrame*>(frame->m_pSubMarineForceEditFrame);
    ASSERT_NE(editor, nullptr);
    view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(SubIds::kName), CString("日本軍第2潜水隊"));
    // This force was never added to the document, so there is no index to show and the view stays
    // at 1.
    CSF stranger;
    OpenDeveloperEditorAt(PopupKind::SubMarineForceEdit, &stranger);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetCurrentIndex(), 1);
}

} // namespace
