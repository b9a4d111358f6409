// Data exchange: members to controls and back, refusals that stop the exchange at the bad
// control, and the notifications held back while an exchange fills the controls.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/HeadlessHarness.h"
#include "platform/MessageBox.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

using namespace dlgtest;

namespace {

// Drives a dialog that binds edits, a check box, radio buttons, a combo box, a list box and a
// button wrapper through UpdateData in both directions. CShipDialog holds the bound members, and
// the order of the calls in its DoDataExchange decides what a refused value leaves stored and what
// it leaves untouched. The fixture supplies the main window and clears the message box records;
// its Open creates the dialog, pumps and drops the recorded commands, so a test sees just what it
// caused itself. CValidatingDialog adds a check made as an edit loses the focus.
enum : UINT {
    kSpeed = 1101,
    kName = 1102,
    kRange = 1103,
    kEscort = 1104,
    // The three radio ids must stay consecutive and in this order: the tests pass kLine1 and
    // kLine3 as the ends of a range, and m_line counts from kLine1.
    kLine1 = 1105,
    kLine2 = 1106,
    kLine3 = 1107,
    kPort = 1108,
    kShips = 1109,
    kOther = 1110,
};
constexpr UINT kShipFormId = 9100;

// WS_GROUP on kLine1 opens the radio group and WS_GROUP on the combo box ends it, so the buttons
// between them exclude one another. A control inserted among them would join the group.
constexpr DialogItem kShipFormItems[] = {
    {kSpeed, WC_EDIT, "", DWORD{ES_AUTOHSCROLL} | WS_TABSTOP | WS_BORDER, 0, {4, 4, 40, 12}},
    {kName, WC_EDIT, "", DWORD{ES_AUTOHSCROLL} | WS_TABSTOP | WS_BORDER, 0, {4, 20, 80, 12}},
    {kRange, WC_EDIT, "", DWORD{ES_AUTOHSCROLL} | WS_TABSTOP | WS_BORDER, 0, {4, 36, 40, 12}},
    {kEscort, WC_BUTTON, "Escort", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {4, 52, 60, 10}},
    {kLine1, WC_BUTTON, "1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, {4, 64, 30, 10}},
    {kLine2, WC_BUTTON, "2", BS_AUTORADIOBUTTON, 0, {40, 64, 30, 10}},
    {kLine3, WC_BUTTON, "3", BS_AUTORADIOBUTTON, 0, {76, 64, 30, 10}},
    {kPort, WC_COMBOBOX, "", DWORD{CBS_DROPDOWNLIST} | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 0, {100, 4, 60, 60}},
    {kShips, WC_LISTBOX, "", DWORD{LBS_NOTIFY} | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, {100, 20, 60, 40}},
    {kOther, WC_BUTTON, "Other", BS_PUSHBUTTON | WS_TABSTOP, 0, {100, 64, 40, 14}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {150, 80, 40, 14}},
};
constexpr DialogTemplate kShipForm{
    kShipFormId, {0, 0, 200, 100}, nullptr, 9, "ship", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, kShipFormItems};

class CShipDialog : public CRecordingDialog {
public:
    explicit CShipDialog(CWnd* parent) : CRecordingDialog(kShipFormId, parent) {}

    int m_speed = 12;
    CString m_name = "東京";
    int m_range = -5;
    int m_escort = 1;
    // Zero-based position in the radio group: 2 stands for kLine3, and -1 for no button chosen.
    int m_line = 2;
    int m_port = 1;
    // No selection, so loading has to leave the list box without a current row.
    int m_ship = -1;
    CButton m_otherButton;
    std::function<void()> m_duringExchange;

protected:
    // The strings go in before the base call because that call loads the members into the
    // controls: m_port is 1, and row 1 must exist by then to be selected.
    BOOL OnInitDialog() override {
        SendDlgItemMessage(kPort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("横須賀"));
        SendDlgItemMessage(kPort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("呉"));
        SendDlgItemMessage(kShips, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("大和"));
        SendDlgItemMessage(kShips, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("武蔵"));
        return CRecordingDialog::OnInitDialog();
    }
    // Serves both directions, with dx carrying which one is running. Moving a line changes which
    // members are already stored when a later control refuses its text.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kOther, m_otherButton);
        DDX_Text(dx, kSpeed, m_speed);
        DDX_Text(dx, kName, m_name);
        // Takes no control id, so it has to follow the DDX_Text of the same member directly; a
        // refusal here is reported against kName.
        DDV_MaxChars(dx, m_name, 8);
        DDX_Text(dx, kRange, m_range);
        DDX_Check(dx, kEscort, m_escort);
        DDX_Radio(dx, kLine1, m_line);
        DDX_CBIndex(dx, kPort, m_port);
        DDX_LBIndex(dx, kShips, m_ship);
        // Runs while the exchange is still in progress, on loading as well as on saving, so a test
        // can act in the middle of one.
        if (m_duringExchange) m_duringExchange();
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDialogTemplate(kShipForm);
        ASSERT_TRUE(
            main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
        h.App().m_pMainWnd = &main;
        // Shown boxes and scripted answers are reached through free functions rather than the
        // fixture, so they are emptied here to let a test count its own boxes from zero.
        ClearShownMessageBoxes();
        ClearMessageBoxScript();
    }
    void TearDown() override {
        // The application must let go of the pointer before main, a member of this fixture, is
        // destroyed.
        h.App().m_pMainWnd = nullptr;
        ClearMessageBoxScript();
    }
    // Clear comes last because creating and filling the controls may already have recorded
    // commands.
    void Open(CShipDialog& dialog) {
        ASSERT_TRUE(dialog.Create(kShipFormId, &main));
        dialog.ShowWindow(SW_SHOW);
        h.PumpUntilIdle();
        dialog.Clear();
    }
    static CString Text(CWnd& dialog, int id) {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    // Declared before main so that it is destroyed after it; the window needs the harness for as
    // long as it lives.
    CHeadlessHarness h;
    CWnd main;
};

TEST_F(DataExchangeTest, LoadingFillsEveryBoundControl) {
    CShipDialog dialog(&main);
    Open(dialog); // OnInitDialog loads
    EXPECT_EQ(Text(dialog, kSpeed), "12");
    EXPECT_EQ(Text(dialog, kName), "東京");
    EXPECT_EQ(Text(dialog, kRange), "-5");
    EXPECT_EQ(dialog.IsDlgButtonChecked(kEscort), 1u);
    EXPECT_EQ(dialog.GetCheckedRadioButton(kLine1, kLine3), static_cast<int>(kLine3));
    EXPECT_EQ(dialog.SendDlgItemMessage(kPort, CB_GETCURSEL), 1);
    EXPECT_EQ(dialog.SendDlgItemMessage(kShips, LB_GETCURSEL), LB_ERR);
    // DDV_MaxChars acts on loading too: it hands its 8 to the edit as the limit for typing.
    EXPECT_EQ(dialog.SendDlgItemMessage(kName, EM_GETLIMITTEXT), 8);
    // The member wrapper now stands for the control.
    EXPECT_EQ(dialog.m_otherButton.m_hWnd, dialog.GetDlgItem(kOther)->m_hWnd);
    EXPECT_EQ(CWnd::FromHandle(dialog.m_otherButton.m_hWnd), &dialog.m_otherButton);
}

TEST_F(DataExchangeTest, LoadingLeavesAnEditThatShowsItsValueWhereTheUserHasIt) {
    CShipDialog dialog(&main);
    Open(dialog);
    auto* speed = static_cast<CEdit*>(dialog.GetDlgItem(kSpeed));
    auto* name = static_cast<CEdit*>(dialog.GetDlgItem(kName));
    // The user's caret after "12" and a selection inside "東京".
    speed->SetSel(2, 2);
    // The limits count bytes, so 0 to 2 covers the first double-byte character of the two.
    name->SetSel(0, 2);
    // Neither member has changed, so the edits already show the right text and must not be set
    // again, which would lose the caret and the selection.
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    int start = -1, end = -1;
    speed->GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    name->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);

    // A new value replaces the text.
    dialog.m_speed = 30;
    dialog.m_name = "呉";
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(Text(dialog, kSpeed), "30");
    EXPECT_EQ(Text(dialog, kName), "呉");
    speed->GetSel(start, end);
    EXPECT_EQ(start, 0) << "the caret goes to the start of a new text";
}

TEST_F(DataExchangeTest, SavingReadsEveryBoundControl) {
    CShipDialog dialog(&main);
    Open(dialog);
    // The values set here differ from the ones loaded, so a control that was skipped on saving
    // would show up as an old member value.
    dialog.SetDlgItemText(kSpeed, " 30 ");
    dialog.SetDlgItemText(kName, "大和");
    dialog.SetDlgItemText(kRange, "+7");
    dialog.CheckDlgButton(kEscort, 0);
    dialog.CheckRadioButton(kLine1, kLine3, kLine1);
    dialog.SendDlgItemMessage(kPort, CB_SETCURSEL, 0);
    dialog.SendDlgItemMessage(kShips, LB_SETCURSEL, 1);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_speed, 30);
    EXPECT_EQ(dialog.m_name, "大和");
    EXPECT_EQ(dialog.m_range, 7);
    EXPECT_EQ(dialog.m_escort, 0);
    EXPECT_EQ(dialog.m_line, 0);
    EXPECT_EQ(dialog.m_port, 0);
    EXPECT_EQ(dialog.m_ship, 1);
    EXPECT_TRUE(ShownMessageBoxes().empty());

    // No radio button chosen and no selection read as -1.
    dialog.CheckRadioButton(kLine1, kLine3, 0);
    dialog.SendDlgItemMessage(kPort, CB_SETCURSEL, static_cast<WPARAM>(-1));
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_line, -1);
    EXPECT_EQ(dialog.m_port, -1);
}

TEST_F(DataExchangeTest, AnIntegerEditTakesOnlyAWholeSignedNumber) {
    struct Case {
        const char* text;
        bool accepted;
        int value;
    };
    // The value column of a refused row is not used; the member is expected to keep its 99 there.
    // The limits are exact: 2147483647 is taken and 2147483648 is refused.
    const Case cases[] = {
        {"0", true, 0},
        {" 12 ", true, 12},
        {"-0", true, 0},
        {"+3", true, 3},
        {"12abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1 2", false, 0},
        {"2147483647", true, INT_MAX},
        {"2147483648", false, 0},
        {"-2147483648", true, INT_MIN},
        {"１２", false, 0},
    };
    CShipDialog dialog(&main);
    Open(dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptMessageBoxAnswers({IDOK});
        // A value that no row expects to read, so a refusal that still wrote to the member would
        // be noticed.
        dialog.m_speed = 99;
        dialog.SetDlgItemText(kSpeed, c.text);
        EXPECT_EQ(dialog.UpdateData(TRUE) != FALSE, c.accepted);
        EXPECT_EQ(dialog.m_speed, c.accepted ? c.value : 99);
        // One answer is scripted per row. A refusal shows a box and uses it up, leaving 0; an
        // accepted text shows none and leaves 1.
        EXPECT_EQ(ScriptedMessageBoxAnswersLeft(), c.accepted ? 1 : 0);
        // Drops the answer an accepted row did not use, which would otherwise be left for the next
        // row.
        ClearMessageBoxScript();
    }
}

TEST_F(DataExchangeTest, ABadIntegerStopsTheExchangeAtItsControl) {
    CShipDialog dialog(&main);
    Open(dialog);
    dialog.SetDlgItemText(kSpeed, "25");
    dialog.SetDlgItemText(kName, "呉");
    dialog.SetDlgItemText(kRange, "x1");
    dialog.CheckDlgButton(kEscort, 0);
    ScriptMessageBoxAnswers({IDOK});
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_speed, 25); // bound before it: already stored
    EXPECT_EQ(dialog.m_name, "呉");
    EXPECT_EQ(dialog.m_range, -5); // the refused one keeps its value
    EXPECT_EQ(dialog.m_escort, 1); // bound after it: untouched
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "整数を入力してください。");
    EXPECT_EQ(ShownMessageBoxes()[0].owner, dialog.m_hWnd);
    // The owner set for the exchange's message box must not stay behind after the refusal.
    EXPECT_EQ(h.App().m_pMsgBoxOwner, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kRange));
    // EM_GETSEL packs the start into the low word and the end into the high word; "x1" is two
    // bytes long.
    EXPECT_EQ(dialog.SendDlgItemMessage(kRange, EM_GETSEL), MAKELPARAM(0, 2)); // all of it selected
}

TEST_F(DataExchangeTest, ATextLongerThanItsByteLimitIsRefused) {
    CShipDialog dialog(&main);
    Open(dialog);
    dialog.SetDlgItemText(kRange, "9");
    // Four double-byte characters: eight bytes pass, a fifth does not.
    dialog.SetDlgItemText(kName, "千代田区");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_range, 9);
    // Five characters make ten bytes. The edit's limit of 8 holds for typing and not for text set
    // by the program, so the long text gets in and the check on saving has to catch it.
    dialog.SetDlgItemText(kName, "千代田区町");
    dialog.SetDlgItemText(kRange, "10");
    ScriptMessageBoxAnswers({IDOK});
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "8 文字以内で入力してください。");
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kName));
    // kRange is bound after kName, so its 10 was not read and the 9 of the earlier save remains.
    EXPECT_EQ(dialog.m_range, 9);
}

TEST_F(DataExchangeTest, NotificationsFromTheExchangingWindowsControlsAreHeldBack) {
    CShipDialog dialog(&main);
    Open(dialog);
    CRecordingDialog other(kEveryControlId, &main);
    RegisterDialogTemplate(kEveryControl);
    ASSERT_TRUE(other.Create(kEveryControlId, &main));
    other.Clear();
    // Clicks a button in the exchanging dialog and one in another dialog, to show that the holding
    // back is limited to the window whose exchange is running.
    dialog.m_duringExchange = [&] {
        dialog.GetDlgItem(kOther)->SendMessage(BM_CLICK);
        other.GetDlgItem(kApply)->SendMessage(BM_CLICK);
    };
    EXPECT_TRUE(dialog.UpdateData(FALSE)); // every edit reports EN_CHANGE as it is filled
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_TRUE(dialog.m_commands.empty());
    // Two clicks, one from the load and one from the save.
    EXPECT_EQ(other.m_commands, (Commands{{kApply, BN_CLICKED}, {kApply, BN_CLICKED}}));

    // Outside an exchange they come through again.
    dialog.m_duringExchange = nullptr;
    dialog.GetDlgItem(kSpeed)->SetFocus();
    h.Type("5");
    EXPECT_NE(
        std::find(dialog.m_commands.begin(), dialog.m_commands.end(), std::make_pair(int{kSpeed}, int{EN_CHANGE})),
        dialog.m_commands.end());
}

// The player's pages check a number as its edit loses the focus, and send the focus back.
class CValidatingDialog : public CShipDialog {
public:
    using CShipDialog::CShipDialog;
    int m_refusals = 0;

protected:
    // Handles the focus loss of the two number edits itself and returns TRUE, so the base class
    // does not see those notifications; the rest is passed on.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(wParam);
        if (HIWORD(wParam) == EN_KILLFOCUS && (id == kSpeed || id == kRange)) {
            BOOL ok = FALSE;
            GetDlgItemInt(id, &ok);
            // The count grows on bad values alone. Refusals 1 to 4 show the box and take the focus
            // back; from the fifth on the focus may go, so a bounce between two bad edits ends
            // instead of hanging the test.
            if (!ok && ++m_refusals < 5) {
                AfxMessageBox("数字を入力してください。");
                GetDlgItem(id)->SetFocus();
            }
            return TRUE;
        }
        return CShipDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(DataExchangeTest, TwoBadValuesCheckedOnLeavingDoNotBounceTheFocusBetweenThem) {
    CValidatingDialog dialog(&main);
    Open(dialog);
    dialog.SetDlgItemText(kSpeed, "x");
    dialog.SetDlgItemText(kRange, "y");
    dialog.GetDlgItem(kSpeed)->SetFocus();
    // Queued before the click because the box opens inside it: the click does not return until
    // this Enter has closed the box.
    h.AddStep([this] { PressKey(h.Backend(), VK_RETURN); });
    h.Click(dialog.GetDlgItem(kRange), CPoint(3, 3));
    // Both edits hold bad text, so checking kRange as the focus goes back to kSpeed would refuse a
    // second time.
    EXPECT_EQ(dialog.m_refusals, 1);
    EXPECT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kSpeed));
}

TEST_F(DataExchangeTest, OkStoresAndClosesOnlyWhenTheValuesAreAccepted) {
    CShipDialog dialog(&main);
    // Steps are queued ahead of DoModal, which returns only when the dialog has ended.
    h.AddStep([&] {
        dialog.SetDlgItemText(kSpeed, "abc");
        ScriptMessageBoxAnswers({IDOK});
        // The focus starts on the check box, so that Enter means OK and finding it on kSpeed later
        // proves that the refusal moved it.
        dialog.GetDlgItem(kEscort)->SetFocus();
        PressKey(h.Backend(), VK_RETURN);
    });
    h.AddStep([&] {
        EXPECT_TRUE(dialog.IsWindowVisible()); // refused: still open, the focus on the bad value
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kSpeed));
        dialog.SetDlgItemText(kSpeed, "40");
        PressKey(h.Backend(), VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_speed, 40);
    // Enter reached OnOK both times; the first call was refused and left the dialog open.
    EXPECT_EQ(dialog.m_okCalls, 2);
}

} // namespace
