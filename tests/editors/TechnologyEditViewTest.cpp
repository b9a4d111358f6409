// The technology editor in the program started headless in developer mode: opened from the Debug
// command over the document's research state, every name and value in its control, and what the
// developer's keystrokes and clicks store: an Allied year keystroke by keystroke under the month
// and period shown, a month or the atomic bomb's date reloading the form, and nothing of what the
// game changes meanwhile shown before a reload.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/TechnologyEditFrame.h"
#include "editors/TechnologyEditRules.h"
#include "editors/TechnologyEditView.h"
#include "platform/Button.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"

namespace {

using TechRules = CTechnologyEditRules;

// Each test gets a running program whose research state holds a few known values. Open() must come
// first, because Text(), TypeInto() and ClickBox() reach the controls through editor. Tests
// compare two things separately: technology for what is stored, and Text() for what the form
// shows.
class TechnologyEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = CPopupFrameKinds::Install(PopupKind::TechnologyEdit, {});
        // No function for showing a single object is passed, unlike in the fleet editor's test:
        // this form covers the whole research state.
        InstallEditorView(PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        // Points into the document itself, so a test sees each store at once and can change values
        // behind the form's back.
        technology = &frame->GetTamrelDoc()->m_Technology;
        // Row 9 (group 1, item 1) and the atomic bomb in June 1943, period 1.
        technology->m_Allied[1][1] = {0, 180};
        // A turn is 120 * (year - 1941) + 10 * month + period - 121. June 1943, period 1 gives 240
        // + 60 + 1 - 121 = 180.
        technology->m_AtomicBomb = {0, 180};
        // Research groups hold six rows each, so group 1, item 2 is row 8.
        technology->m_Research[1][2] = {350, 900};
        // Allied groups hold eight rows each, so this is row 23, already done. Turn 408 is April
        // 1945, period 9: 480 + 40 + 9 - 121.
        technology->m_Allied[2][7] = {1, 408};
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("TechnologyEditView");
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::TechnologyEdit, m_previous);
    }

    // Opens the editor through the Debug command and keeps its frame for the helpers. Returns null
    // if the main frame holds no technology editor frame afterwards.
    CTechnologyEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_TECHNOLOGY, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CTechnologyEditFrame*>(frame->m_pTechnologyEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 1000, 760);
        app.H().PumpUntilIdle();
        return editor->GetEditView();
    }
    // Reads the text in the control, not the stored value; the two may differ until the form is
    // reloaded.
    CString Text(UINT id) {
        CString text;
        editor->GetEditView()->GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    // The developer selects the edit's text and types over it, one key at a time.
    void TypeInto(UINT id, const char* keys) {
        CWnd* edit = editor->GetEditView()->GetDlgItem(static_cast<int>(id));
        edit->SetFocus();
        // Selecting everything makes the first key replace the old text. Keys sent afterwards with
        // app.H().Type() continue at the caret, which the tests use to go on typing in the same
        // edit.
        edit->SendMessage(EM_SETSEL, 0, -1);
        app.H().PumpUntilIdle();
        app.H().Type(keys);
    }
    // Clicks near the left edge at half height, where the box itself is drawn, so the check state
    // changes by a real mouse click.
    void ClickBox(UINT id) {
        CRect r;
        editor->GetEditView()->GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
        app.H().Click(CPoint(r.left + 5, r.top + r.Height() / 2));
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTechnology* technology = nullptr;
    CTechnologyEditFrame* editor = nullptr;

private:
    PopupFrameClasses m_previous;
};

TEST_F(TechnologyEditViewTest, TheDebugCommandOpensTheFormWithEveryNameAndValue) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_TECHNOLOGY));
    CTechnologyEditView* view = Open();
    ASSERT_NE(view, nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("科学技術エディット"));
    // The names are the first and last of each side's group. Ids 1127 and 1133 are neighbours in
    // the name order but not in number, so a wrong step between the groups would show here.
    const struct {
        UINT id;
        const char* text;
    } shown[] = {
        {1076, "乙型電波警戒機"},       // name 0
        {1127, "２４号電波探信儀"},     // name 17
        {1133, "ＣＸＡＭレーダー"},     // name 18
        {1202, "Ｍｋ２２小型レーダー"}, // name 41
        {TechRules::RemainingId(8), "350"}, {TechRules::DevelopmentId(8), "900"},
        {TechRules::YearId(9), "1943"},     {TechRules::MonthId(9), "6"},
        {TechRules::PeriodId(9), "1"},      {TechRules::YearId(23), "1945"},
        {TechRules::MonthId(23), "4"},      {TechRules::PeriodId(23), "9"},
        {TechRules::YearId(0), "1941"}, // turn 0
        {TechRules::MonthId(0), "12"},      {TechRules::PeriodId(0), "1"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(Text(s.id), CString(s.text)) << s.id;
    auto* done = static_cast<CButton*>(view->GetDlgItem(static_cast<int>(TechRules::DoneId(23))));
    EXPECT_EQ(done->GetCheck(), BST_CHECKED);
    // Control 1130 is the done box of row 0, which SetUp leaves unset.
    EXPECT_EQ(static_cast<CButton*>(view->GetDlgItem(1130))->GetCheck(), BST_UNCHECKED);

    // Again: the same frame comes forward.
    frame->SetActiveWindow();
    // The main frame was made active first, so the checks below show that the command itself
    // brings the editor forward, and that it does not make a second one.
    frame->SendMessage(WM_COMMAND, ID_EDIT_TECHNOLOGY, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pTechnologyEditFrame, editor);
    EXPECT_EQ(CWnd::GetActiveWindow(), editor);
}

TEST_F(TechnologyEditViewTest, AnAlliedYearStoresEachKeystrokeAndKeepsMonthAndPeriodShown) {
    ASSERT_NE(Open(), nullptr);
    const UINT year = TechRules::YearId(9);
    TypeInto(year, "1");
    // A year below 1900 counts from 1900, so 1 means 1901: 120 * (1901 - 1941) + 60 + 1 - 121 =
    // -4860.
    EXPECT_EQ(technology->m_Allied[1][1].m_nTurn, -4860) << "June 1901";
    // The same rule turns 19 into 1919 and 194 into 2094, which is why the turn jumps to 18300
    // before the full year 1942 brings it to 60.
    const struct {
        const char* key;
        int turn;
        const char* text;
    } keystrokes[] = {{"9", -2700, "19"}, {"4", 18300, "194"}, {"2", 60, "1942"}};
    for (const auto& k : keystrokes) {
        app.H().Type(k.key);
        EXPECT_EQ(technology->m_Allied[1][1].m_nTurn, k.turn) << k.text;
        // A reload after the second key would put 1919 in place of 19, and the next digit would
        // land in the wrong text.
        EXPECT_EQ(Text(year), CString(k.text)) << "the year is not reloaded under the typing";
        EXPECT_EQ(Text(TechRules::MonthId(9)), CString("6"));
        EXPECT_EQ(Text(TechRules::PeriodId(9)), CString("1"));
    }
    EXPECT_EQ(technology->m_AtomicBomb.m_nTurn, 180) << "only the row typed into";
}

TEST_F(TechnologyEditViewTest, AMonthOrPeriodEditAndTheAtomicBombsYearReloadTheForm) {
    ASSERT_NE(Open(), nullptr);
    // Month 0 of June 1943: December 1942, shown at once in all three edits.
    TypeInto(TechRules::MonthId(9), "0");
    // 240 + 0 + 1 - 121 = 120, the same turn as December 1942, period 1, so the reload changes the
    // year shown as well.
    EXPECT_EQ(technology->m_Allied[1][1].m_nTurn, 120);
    EXPECT_EQ(Text(TechRules::YearId(9)), CString("1942"));
    EXPECT_EQ(Text(TechRules::MonthId(9)), CString("12"));
    // Period 0: turn 0, December 1941, period 1.
    TypeInto(TechRules::PeriodId(9), "0");
    // Period 0 does not go through the formula, which would give 119 here; it stores turn 0.
    EXPECT_EQ(technology->m_Allied[1][1].m_nTurn, 0);
    EXPECT_EQ(Text(TechRules::YearId(9)), CString("1941"));
    EXPECT_EQ(Text(TechRules::PeriodId(9)), CString("1"));
    // The bomb's year reloads too: year 9 is 1909.
    TypeInto(TechRules::YearId(TechRules::kAtomicBombRow), "9");
    // This comes to -3900. Unlike an Allied row's year, the bomb's is reloaded after a single key,
    // so the edit shows 1909 instead of the typed 9.
    EXPECT_EQ(technology->m_AtomicBomb.m_nTurn, 120 * (1909 - 1941) + 60 + 1 - 121);
    EXPECT_EQ(Text(TechRules::YearId(TechRules::kAtomicBombRow)), CString("1909"));
    EXPECT_EQ(Text(TechRules::MonthId(TechRules::kAtomicBombRow)), CString("6"));
}

TEST_F(TechnologyEditViewTest, PointsAndFlagsAreStoredAndATextThatIsNoNumberIsRefused) {
    ASSERT_NE(Open(), nullptr);
    // A lone "-" would be no number: the sign goes in front of the digits.
    TypeInto(TechRules::RemainingId(8), "2");
    // The caret stands behind the 2, which replaced 350, so the text is now 25.
    app.H().Type("5");
    EXPECT_EQ(technology->m_Research[1][2].m_nRemaining, 25);
    // Home puts the caret in front of the digits, so the sign makes -25 in one step and the edit
    // never holds a lone sign.
    app.H().Key(VK_HOME);
    app.H().Type("-");
    EXPECT_EQ(technology->m_Research[1][2].m_nRemaining, -25);
    TypeInto(TechRules::DevelopmentId(8), "7");
    EXPECT_EQ(technology->m_Research[1][2].m_nDevelopment, 7);
    ClickBox(TechRules::DoneId(9));
    EXPECT_EQ(technology->m_Allied[1][1].m_bDone, 1);
    ClickBox(TechRules::DoneId(TechRules::kAtomicBombRow));
    EXPECT_EQ(technology->m_AtomicBomb.m_bDone, 1);
    // A second click on the same box clears the flag again.
    ClickBox(TechRules::DoneId(9));
    EXPECT_EQ(technology->m_Allied[1][1].m_bDone, 0);

    ClearShownMessageBoxes();
    // The answer has to be in place before the key is typed, because the refusal opens a message
    // box that needs one.
    ScriptMessageBoxAnswers({IDOK});
    // The x replaces the selected 7, so the edit holds no digits at all.
    TypeInto(TechRules::DevelopmentId(8), "x");
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, CString("整数を入力してください。"));
    EXPECT_EQ(technology->m_Research[1][2].m_nDevelopment, 7) << "the field keeps its value";
    ClearMessageBoxScript();
}

TEST_F(TechnologyEditViewTest, WhatTheGameChangesShowsOnlyAfterAReload) {
    ASSERT_NE(Open(), nullptr);
    // Both values are changed directly in the document, as the game would do it, while the form
    // still holds those it loaded on opening.
    technology->m_Research[1][2].m_nRemaining = 0;
    // Turn 420 is June 1945, period 1: 480 + 60 + 1 - 121.
    technology->m_Allied[2][7] = {1, 420};
    // Coming back to the frame reloads nothing.
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    // Activating the frame again neither loads nor stores, so the form shows the old values and
    // the document keeps the new ones.
    EXPECT_EQ(Text(TechRules::RemainingId(8)), CString("350"));
    EXPECT_EQ(Text(TechRules::YearId(23)), CString("1945"));
    EXPECT_EQ(Text(TechRules::MonthId(23)), CString("4"));
    EXPECT_EQ(technology->m_Research[1][2].m_nRemaining, 0) << "nor writes the stale form back";

    // A month edit elsewhere reloads the whole form.
    TypeInto(TechRules::MonthId(9), "7");
    // The edit was made in row 9, yet research row 8 and Allied row 23 now show the changed
    // values: the reload covers every row.
    EXPECT_EQ(Text(TechRules::RemainingId(8)), CString("0"));
    EXPECT_EQ(Text(TechRules::YearId(23)), CString("1945"));
    EXPECT_EQ(Text(TechRules::MonthId(23)), CString("6"));
    EXPECT_EQ(Text(TechRules::PeriodId(23)), CString("1"));
}

// The click lands on a name label rather than on bare background, so the children of the form must
// pass it on too. The fixture's editor pointer is not cleared by the closing, so no helper may be
// used afterwards.
TEST_F(TechnologyEditViewTest, ARightClickInsideTheFormClosesTheEditor) {
    CTechnologyEditView* view = Open();
    ASSERT_NE(view, nullptr);
    CWnd* name = view->GetDlgItem(static_cast<int>(TechRules::NameId(0)));
    CRect r;
    name->GetWindowRect(&r);
    app.H().RightClick(CPoint(r.left + 4, r.top + 4));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pTechnologyEditFrame, nullptr);
}

} // namespace
