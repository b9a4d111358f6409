// The scenario header editor in the running program in developer mode, opened by its Debug
// command over a world of 185 bases: what the form shows, that showing and refreshing it write
// nothing, and that each kind of control stores into the header as the developer types, clicks
// and chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"
#include "model/Base.h"
#include "model/SinarioHeader.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"

namespace sinario_edit_view_test {

using V = CSinarioEditView;

// Runs the scenario header editor inside a started program and compares its controls with the
// CSinarioHeader they edit. SetUp fills the document's header with known values, Open sends the
// Debug command, and the tests then read the controls, or drive them with keys, clicks and combo
// choices and read the header back. Changes made straight to the header reach an open form when
// its frame is activated again, which ComeBackToEditor arranges. Values meant for the first load
// must therefore be in the header before Open.
class SinarioEditViewTest : public ::testing::Test {
protected:
    // The editor's classes go in before the program starts, and the header is filled only once the
    // started program has given a document. The ASSERTs end SetUp early, so a failed start is not
    // followed by writes through a null document.
    void SetUp() override {
        // Install hands back what it replaces; TearDown needs that to leave the next test the
        // classes as they were.
        m_saved = CPopupFrameKinds::Install(PopupKind::SinarioEdit, {});
        InstallEditorView(PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        FillBaseSheetWorld(*doc);
        AddHomeCountries(*doc);
        header = &doc->m_SinarioHeader;
        // A month has 10 turns and turn 0 is period 1 of December 1941, so 125 is 12 months and 5
        // turns on: period 6 of December 1942.
        header->m_nTurn = 125;
        header->m_nFirstTurn = 0;
        // 449 is 44 months and 9 turns after turn 0, hence the 1945, 8 and 10 expected in the date
        // edits.
        header->m_nLastTurn = 449;
        header->m_strSinarioName = "南方作戦";
        header->m_nCommandsPerTurn = 30;
        header->m_pBattleArea = doc->GetBase(7);
        header->m_pLastLandingTarget = doc->GetBase(3);
        header->m_pPrevLandingTarget = nullptr;
        header->m_anCountryState[2] = 2;
        header->m_anAircrewSkill[3] = 64;
        header->m_bIndianLeaderVisit = 1;
        header->m_aUboatList.RemoveAll();
        for (DWORD entry : {1u, 0u, 1u})
            header->m_aUboatList.Add(entry);
        header->m_nUboatAid = 3;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("SinarioEditView");
        ClearMessageBoxScript();
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::SinarioEdit, m_saved);
    }

    // Gives null when the command opened no frame of this class, so tests assert on the result
    // before they touch a control.
    CSinarioEditFrame* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_SCENARIO, 0);
        app.H().PumpUntilIdle();
        return dynamic_cast<CSinarioEditFrame*>(frame->m_pSinarioEditFrame);
    }
    // Looks the view up through the main frame on each call and keeps no pointer. Control and the
    // helpers built on it use the result without a null test, so they need an open editor.
    V* View() {
        auto* editor = dynamic_cast<CSinarioEditFrame*>(frame->m_pSinarioEditFrame);
        return editor ? editor->GetEditView() : nullptr;
    }
    CWnd* Control(UINT id) { return View()->GetDlgItem(static_cast<int>(id)); }
    CString Text(UINT id) { return ControlText(*View(), id); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    // The developer selects the edit's text and types over it, key by key.
    void TypeInto(UINT id, const char* text) { TypeIntoControl(app.H(), *View(), id, text); }
    // The focus goes on to the next control.
    void LeaveField() { app.H().Key(VK_TAB); }
    // A closed combo moves its selection with the arrow keys.
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *View(), id, item); }
    void ClickButton(UINT id) { PressControl(app.H(), *View(), id); }
    // The game as a file: what a change to the header would show in.
    std::string Saved() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "header-check.sav";
        EXPECT_TRUE(doc->SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The main frame is made active first so that the editor is activated anew, which is what
    // reloads its controls from the header.
    void ComeBackToEditor(CSinarioEditFrame* editor) {
        frame->SetActiveWindow();
        app.H().PumpUntilIdle();
        editor->SetActiveWindow();
        app.H().PumpUntilIdle();
    }

    AppStart app;
    // These three point into the running program and hold only between Start in SetUp and Exit in
    // TearDown.
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CSinarioHeader* header = nullptr;

private:
    PopupFrameClasses m_saved;
};

TEST_F(SinarioEditViewTest, TheDebugCommandOpensTheFormShowingTheHeader) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_SCENARIO));
    CSinarioEditFrame* editor = Open();
    ASSERT_NE(editor, nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("シナリオエディット"));
    ASSERT_NE(View(), nullptr);

    const struct {
        UINT id;
        const char* text;
    } shown[] = {
        {V::kScenarioName, "南方作戦"},
        {V::kTurn, "125"},
        {V::kTurnText, "1942年12月第 6ターン"},
        {V::kFirstYear, "1941"},
        {V::kFirstMonth, "12"},
        {V::kFirstPeriod, "1"},
        {V::kFirstTurnText, "第0ターン"},
        {V::kLastYear, "1945"},
        {V::kLastMonth, "8"},
        {V::kLastPeriod, "10"},
        {V::kLastTurnText, "第449ターン"},
        {1040, "30"},
        {1134, "64"},
        {V::kSovietEntryLevel, "0"},
        {V::kReconTargets[0], "なし"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(Text(s.id), CString(s.text)) << s.id;

    EXPECT_EQ(Combo(V::kBattleArea)->GetCount(), 187);
    EXPECT_EQ(Combo(V::kBattleArea)->GetCurSel(), 7);
    CString item;
    Combo(V::kBattleArea)->GetLBText(185, item);
    EXPECT_EQ(item, CString("国0")) << "the first country";
    Combo(V::kBattleArea)->GetLBText(186, item);
    EXPECT_EQ(item, CString("なし"));
    EXPECT_EQ(Combo(V::kLastLanding)->GetCurSel(), 3);
    EXPECT_EQ(Combo(V::kPrevLanding)->GetCurSel(), 185) << "none";
    // The landing lists have no country item: なし follows the 185 bases directly as item 185, which
    // makes 186 items against the 187 of the battle area.
    EXPECT_EQ(Combo(V::kPrevLanding)->GetCount(), 186);
    EXPECT_EQ(Combo(1443)->GetCurSel(), 2) << "China's state";
    EXPECT_EQ(Combo(V::kUboatList)->GetCount(), 3);
    EXPECT_EQ(Combo(V::kUboatList)->GetCurSel(), 0);
    EXPECT_EQ(Combo(V::kAidItem)->GetCurSel(), 3);
    Combo(V::kAidItem)->GetLBText(3, item);
    EXPECT_EQ(item, CString("ｲﾝﾄﾞ独立運動指導者来日"));
    EXPECT_EQ(Text(1497), CString("ｲﾝﾄﾞ独立運動指導者来日"));
    EXPECT_EQ(static_cast<CButton*>(Control(1497))->GetCheck(), BST_CHECKED);
    EXPECT_EQ(Text(1473), CString("米大統領就任"));
}

TEST_F(SinarioEditViewTest, ShowingAndRefreshingTheFormWriteNothing) {
    // A battle area on the US mainland and a state no item shows stay as they are.
    header->m_pBattleArea = doc->m_UsMainlandBaseArray.GetAtOrNull(0);
    header->m_anCountryState[4] = 5;
    // No item stands for 9, so the combo has selection -1. A form that stored its controls while
    // loading would overwrite the 9 and change the saved bytes.
    header->m_nUboatAid = 9;
    // Taken after the header is set up and before the form opens, so that the first load is
    // covered too.
    const std::string before = Saved();
    CSinarioEditFrame* editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Combo(V::kBattleArea)->GetCurSel(), -1) << "a US-mainland battle area selects nothing";
    EXPECT_EQ(Combo(V::kAidItem)->GetCurSel(), -1);
    EXPECT_EQ(Saved(), before);
    ComeBackToEditor(editor);
    EXPECT_EQ(Saved(), before);
    // Typed into the displays and the unbound edit: nothing reaches the header.
    TypeInto(V::kTurnText, "1950年");
    TypeInto(V::kReconTargets[2], "呉");
    TypeInto(V::kSovietEntryLevel, "7");
    EXPECT_EQ(Text(V::kSovietEntryLevel), CString("7")) << "it keeps what is typed";
    EXPECT_EQ(Saved(), before);
    ComeBackToEditor(editor);
    EXPECT_EQ(Text(V::kTurnText), CString("1942年12月第 6ターン")) << "the next load puts the display back";
    EXPECT_EQ(Saved(), before);
}

TEST_F(SinarioEditViewTest, ChangesMadeElsewhereShowWhenTheDeveloperComesBack) {
    CSinarioEditFrame* editor = Open();
    ASSERT_NE(editor, nullptr);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    // The header is written while the main frame is active, so the checks can tell the old display
    // from the one the next activation loads.
    header->m_nTurn = 130;
    header->m_aUboatList.Add(0);
    // A slot counts by its source base and turn 0 is a real date, so this raid adds one line to
    // the list.
    header->m_aLostRaids[0] = {doc->GetBase(1), doc->GetBase(2), 0};
    EXPECT_EQ(Text(V::kTurn), CString("125")) << "an inactive editor keeps what it showed";
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Text(V::kTurn), CString("130"));
    EXPECT_EQ(Text(V::kTurnText), CString("1943年 1月第 1ターン"));
    EXPECT_EQ(Combo(V::kUboatList)->GetCount(), 4);
    EXPECT_EQ(static_cast<CListBox*>(Control(V::kLostRaids))->GetCount(), 1);
}

TEST_F(SinarioEditViewTest, TheTurnStoresAtOnceAndItsDateFollows) {
    ASSERT_NE(Open(), nullptr);
    TypeInto(V::kTurn, "1");
    EXPECT_EQ(header->m_nTurn, 1);
    EXPECT_EQ(Text(V::kTurnText), CString("1941年12月第 2ターン"));
    // Type adds to what stands in the edit: 1 becomes 13 and then 130, which is 13 months after
    // December 1941.
    app.H().Type("30");
    EXPECT_EQ(header->m_nTurn, 130);
    EXPECT_EQ(Text(V::kTurnText), CString("1943年 1月第 1ターン"));
}

TEST_F(SinarioEditViewTest, AYearTypedDigitByDigitStoresEachYearAndShowsTheDateWhenTheFocusLeaves) {
    ASSERT_NE(Open(), nullptr);
    // The start turn is period 1 of December 1941: each keystroke stores that date in the year
    // typed so far; 1901 and 1919 lie before the calendar and store its first turn.
    TypeInto(V::kFirstYear, "1");
    EXPECT_EQ(header->m_nFirstTurn, -110);
    app.H().Type("9");
    EXPECT_EQ(header->m_nFirstTurn, -110);
    app.H().Type("4");
    // A year below 1900 counts on the scale where 41 is 1941: (194 - 41) * 120 turns = 18360.
    EXPECT_EQ(header->m_nFirstTurn, 18360) << "year 194 counts from 41";
    app.H().Type("2");
    // The month and period edits still hold 12 and 1, although the turns stored on the way were
    // clamped to January 1941. Rewriting the edits after each key would have lost the December.
    EXPECT_EQ(header->m_nFirstTurn, 120);
    EXPECT_EQ(Text(V::kFirstTurnText), CString("第0ターン")) << "not before the focus leaves";
    EXPECT_EQ(Text(V::kFirstYear), CString("1942"));
    LeaveField();
    EXPECT_EQ(Text(V::kFirstTurnText), CString("第120ターン"));
    EXPECT_EQ(Text(V::kFirstMonth), CString("12"));
    EXPECT_EQ(header->m_nLastTurn, 449) << "the last turn is its own";
}

TEST_F(SinarioEditViewTest, ADatePartBeyondItsRangeShowsTheDateTheTurnReallyGives) {
    // Each row edits one date part starting from firstTurn, then gives the turn stored at once and
    // the date shown after the focus leaves.
    const struct {
        UINT id;
        int firstTurn;
        const char* typed;
        int stored;
        const char* year;
        const char* month;
        const char* period;
        const char* number;
    } cases[] = {
        // December 1942, period 1: month 13 is January 1943.
        {V::kFirstMonth, 120, "13", 130, "1943", "1", "1", "第130ターン"},
        // A period of 0 is turn 0.
        {V::kFirstPeriod, 125, "0", 0, "1941", "12", "1", "第0ターン"},
        {V::kLastMonth, 449, "13", 499, "1946", "1", "10", "第499ターン"},
    };
    // In the last row the start is period 10 of August 1945; month 13 is five months later, so 449
    // + 50 = 499, shown as January 1946.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both turns get the same value, so a row can edit either date and start from a known one.
        header->m_nFirstTurn = c.firstTurn;
        header->m_nLastTurn = c.firstTurn;
        CSinarioEditFrame* editor = Open();
        ASSERT_NE(editor, nullptr);
        // The form is not closed between rows and may still show the previous row's date;
        // activating it again loads the turns just set.
        ComeBackToEditor(editor);
        TypeInto(c.id, c.typed);
        const bool first = c.id == V::kFirstMonth || c.id == V::kFirstPeriod || c.id == V::kFirstYear;
        EXPECT_EQ(first ? header->m_nFirstTurn : header->m_nLastTurn, c.stored);
        LeaveField();
        const UINT year = first ? V::kFirstYear : V::kLastYear;
        const UINT month = first ? V::kFirstMonth : V::kLastMonth;
        const UINT period = first ? V::kFirstPeriod : V::kLastPeriod;
        EXPECT_EQ(Text(year), CString(c.year));
        EXPECT_EQ(Text(month), CString(c.month));
        EXPECT_EQ(Text(period), CString(c.period));
        EXPECT_EQ(Text(first ? V::kFirstTurnText : V::kLastTurnText), CString(c.number));
    }
}

TEST_F(SinarioEditViewTest, ATwoDigitYearIsAYearOfThe1900s) {
    // Turn 5 is period 6 of December 1941, so a change of one year alone must give 5 + 120 = 125.
    header->m_nFirstTurn = 5;
    ASSERT_NE(Open(), nullptr);
    auto* year = static_cast<CEdit*>(Control(V::kFirstYear));
    year->SetFocus();
    // "1941" becomes "41", the same year, and then "42".
    year->SetSel(0, 2);
    app.H().Key(VK_DELETE);
    EXPECT_EQ(Text(V::kFirstYear), CString("41"));
    EXPECT_EQ(header->m_nFirstTurn, 5);
    year->SetSel(1, 2);
    app.H().Type("2");
    EXPECT_EQ(header->m_nFirstTurn, 125) << "period 6 of December 1942";
    LeaveField();
    EXPECT_EQ(Text(V::kFirstYear), CString("1942"));
    EXPECT_EQ(Text(V::kFirstMonth), CString("12"));
    EXPECT_EQ(Text(V::kFirstPeriod), CString("6"));
    EXPECT_EQ(Text(V::kFirstTurnText), CString("第125ターン"));
}

TEST_F(SinarioEditViewTest, TheObjectCombosStoreTheirObjectOrNone) {
    ASSERT_NE(Open(), nullptr);
    ChooseItem(V::kBattleArea, 186);
    EXPECT_EQ(header->m_pBattleArea, nullptr) << "なし";
    ChooseItem(V::kBattleArea, 185);
    EXPECT_EQ(header->m_pBattleArea, doc->m_CountryArray.GetAtOrNull(0));
    ChooseItem(V::kBattleArea, 12);
    EXPECT_EQ(header->m_pBattleArea, doc->GetBase(12));

    // The same item number means something else here: 185 is なし in the landing lists but the first
    // country in the battle area list.
    ChooseItem(V::kLastLanding, 185);
    EXPECT_EQ(header->m_pLastLandingTarget, nullptr) << "なし";
    ChooseItem(V::kPrevLanding, 40);
    EXPECT_EQ(header->m_pPrevLandingTarget, doc->GetBase(40));

    ChooseItem(1443, 4);
    EXPECT_EQ(header->m_anCountryState[2], 4);
    ChooseItem(1360, 1);
    EXPECT_EQ(header->m_nCpuMode, 1);
    ChooseItem(V::kAidItem, 7);
    EXPECT_EQ(header->m_nUboatAid, 7);
}

TEST_F(SinarioEditViewTest, TheFlipButtonChangesTheSelectedArrivalAndKeepsTheSelection) {
    ASSERT_NE(Open(), nullptr);
    // SetUp's schedule is 1, 0, 1, so entry 1 starts as なし and the click must make it 来日.
    ChooseItem(V::kUboatList, 1);
    EXPECT_EQ(header->m_aUboatList[1], 0u) << "choosing an entry changes nothing";
    ClickButton(V::kUboatFlip);
    EXPECT_EQ(header->m_aUboatList[1], 1u);
    // The flip changes the item's text as well as the entry, and the selection has to survive
    // that; otherwise a second click would act on another entry.
    EXPECT_EQ(Combo(V::kUboatList)->GetCurSel(), 1);
    CString item;
    Combo(V::kUboatList)->GetLBText(1, item);
    EXPECT_EQ(item, CString("来日"));
    ChooseItem(V::kUboatList, 0);
    ClickButton(V::kUboatFlip);
    EXPECT_EQ(header->m_aUboatList[0], 0u);
    EXPECT_EQ(Combo(V::kUboatList)->GetCurSel(), 0);
    Combo(V::kUboatList)->GetLBText(0, item);
    EXPECT_EQ(item, CString("なし"));
    EXPECT_EQ(header->m_aUboatList[2], 1u);
}

TEST_F(SinarioEditViewTest, TheFlipButtonOnAnEmptyScheduleChangesNothing) {
    header->m_aUboatList.RemoveAll();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Combo(V::kUboatList)->GetCount(), 0);
    // An empty combo has selection -1, and the flip must neither index the array with it nor add
    // an entry.
    ClickButton(V::kUboatFlip);
    EXPECT_EQ(header->m_aUboatList.GetSize(), 0);
    EXPECT_EQ(Combo(V::kUboatList)->GetCount(), 0);
}

TEST_F(SinarioEditViewTest, EmptyRaidSlotsShowAnEmptyList) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(static_cast<CListBox*>(Control(V::kLostRaids))->GetCount(), 0);
    EXPECT_EQ(static_cast<CListBox*>(Control(V::kLostConvoys))->GetCount(), 0);
}

TEST_F(SinarioEditViewTest, NumbersTextsAndChecksStoreAsTheyChange) {
    ASSERT_NE(Open(), nullptr);
    TypeInto(1134, "77");
    EXPECT_EQ(header->m_anAircrewSkill[3], 77) << "the army's bomber crews";
    // The sign goes in front of a number: a lone "-" would be no integer.
    TypeInto(1458, "3");
    // Home puts the caret before the 3, so the edit goes from 3 straight to -3 and holds an
    // integer after each key.
    app.H().Key(VK_HOME);
    app.H().Type("-");
    EXPECT_EQ(header->m_anProJapan[8], -3) << "Free India's value";
    TypeInto(V::kScenarioName, "X");
    EXPECT_EQ(header->m_strSinarioName, CString("X"));
    ClickButton(1497);
    EXPECT_EQ(header->m_bIndianLeaderVisit, 0);
    ClickButton(1461);
    EXPECT_EQ(header->m_bWestUsProductionEvent, 1);
}

TEST_F(SinarioEditViewTest, AValueASavedGameCouldNotHoldIsRefusedWithItsRange) {
    header->m_nAttuFallTurn = 0;
    ASSERT_NE(Open(), nullptr);
    const struct {
        UINT id;
        const char* digits;
        int kept;
        // The lambdas capture nothing and so convert to plain function pointers, which lets each
        // row name the header field it checks.
        int (*field)(const CSinarioHeader&);
        const char* message;
    } cases[] = {
        // The navy's fighter crews: "1", "10", then "100" beyond the skill's 99.
        {1131, "100", 10, [](const CSinarioHeader& h) { return h.m_anAircrewSkill[0]; },
         "0 から 99 までの整数を入力してください。"},
        // A turn before the calendar: "1", "11", "111", then the sign in front.
        {1143, "111", 111, [](const CSinarioHeader& h) { return h.m_nAttuFallTurn; },
         "-110 から 966969 までの整数を入力してください。"},
        {V::kTurn, "111", 111, [](const CSinarioHeader& h) { return h.m_nTurn; },
         "-110 から 966969 までの整数を入力してください。"},
    };
    // The upper limit 966969 is the last period of December 9999: 8058 years * 120 + 9. The turn
    // rows go under the lower limit instead, as -111 lies one before -110.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ClearShownMessageBoxes();
        ScriptMessageBoxAnswers({IDOK});
        TypeInto(c.id, c.digits);
        // The kept value also marks the rows that need the sign. 111 is a valid turn and has been
        // stored by then; the minus makes it -111, which is refused, and the edit goes back to
        // 111.
        if (c.kept == 111) {
            app.H().Key(VK_HOME);
            app.H().Type("-");
        }
        EXPECT_EQ(c.field(*header), c.kept);
        EXPECT_EQ(Text(c.id), CString(std::to_string(c.kept).c_str())) << "the edit shows the value kept";
        ASSERT_EQ(ShownMessageBoxes().size(), 1u);
        EXPECT_EQ(ShownMessageBoxes()[0].text, CString(c.message));
        ClearMessageBoxScript();
    }
}

TEST_F(SinarioEditViewTest, TextThatIsNoIntegerIsRefusedAndTheFieldKeepsItsValue) {
    ASSERT_NE(Open(), nullptr);
    ClearShownMessageBoxes();
    // One answer for each letter of "abc", in case each key brings its own box. The test asks for
    // at least one box, not for three.
    ScriptMessageBoxAnswers({IDOK, IDOK, IDOK});
    TypeInto(1040, "abc");
    EXPECT_EQ(header->m_nCommandsPerTurn, 30);
    ASSERT_FALSE(ShownMessageBoxes().empty());
    EXPECT_EQ(ShownMessageBoxes().back().text, CString("整数を入力してください。"));
}

TEST_F(SinarioEditViewTest, ARightClickInsideTheFormClosesTheEditor) {
    CSinarioEditFrame* editor = Open();
    ASSERT_NE(editor, nullptr);
    // The editor closes during this call, so the check afterwards reads the main frame's pointer
    // and leaves the editor's own alone.
    app.H().RightClick(View(), CPoint(300, 10));
    EXPECT_EQ(frame->m_pSinarioEditFrame, nullptr) << "the frame closed and the main frame forgot it";
}

} // namespace sinario_edit_view_test
