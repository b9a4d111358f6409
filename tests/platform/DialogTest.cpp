// Dialogs from templates: creation and placement, dialog units, modal results and nesting,
// modeless dialogs, and the dialog manager's keyboard (Tab, arrows, Enter, Esc, mnemonics).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/DialogManager.h"
#include "platform/FrameLayout.h"
#include "platform/HeadlessHarness.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/platform/WndTestSupport.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

using namespace dlgtest;

namespace {

// Checks dialogs made from templates for focus order, default button, mnemonics, modal results,
// ownership and pixel sizes. The fixture makes a logging window the application's main window, and
// OpenModeless creates a dialog over it, shows it and pumps. Modeless tests press keys through the
// harness and look at the result at once; modal tests queue steps before DoModal, which holds the
// test until the dialog ends, so StepKey and InjectClick leave the dispatching to the modal loop.
// The log is declared before the main window, which is given its address and so must not outlive
// it.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDialogTemplate(kEveryControl);
        ASSERT_TRUE(main.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480)));
        h.App().m_pMainWnd = &main;
        h.PumpUntilIdle();
    }
    void TearDown() override { h.App().m_pMainWnd = nullptr; }

    void OpenModeless(CRecordingDialog& dialog) {
        ASSERT_TRUE(dialog.Create(kEveryControlId, &main));
        dialog.ShowWindow(SW_SHOW);
        h.PumpUntilIdle();
    }
    // Answers -1 when no window has the focus, which matches none of the control ids.
    static int FocusId() {
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetDlgCtrlID() : -1;
    }
    void ShiftTab() {
        h.KeyDown(VK_SHIFT);
        h.Key(VK_TAB);
        h.KeyUp(VK_SHIFT);
    }
    void AltKey(UINT vk) {
        h.KeyDown(VK_MENU);
        h.Key(vk);
        h.KeyUp(VK_MENU);
    }
    // Clicks for a modal loop's step: injected, the loop itself dispatches them.
    void InjectClick(CWnd* wnd, CPoint client) {
        const CPoint pt = h.ToScreen(wnd, client);
        ClickScreenPoint(h.Backend(), pt);
    }
    // A step for the next modal loop: a key pressed and released.
    void StepKey(UINT vk) {
        h.AddStep([this, vk] { PressKey(h.Backend(), vk); });
    }

    CHeadlessHarness h;
    wndtest::Log log;
    wndtest::CLogWnd main{&log, "main"};
};

TEST_F(DialogTest, TabAndShiftTabWalkTheTabStopsInCreationOrderSkippingDisabledAndHiddenOnes) {
    CRecordingDialog dialog;
    OpenModeless(dialog);
    EXPECT_EQ(FocusId(), static_cast<int>(kApply)); // OnInitDialog said TRUE: the first tab stop

    std::vector<int> forward;
    // There are eight stops, so the eighth Tab wraps round to Apply, where the walk began.
    for (int i = 0; i < 8; ++i) {
        h.Key(VK_TAB);
        forward.push_back(FocusId());
    }
    EXPECT_EQ(forward, (std::vector<int>{kCheck, kThree, kRadioX, kTarget, kOwnerDraw, IDOK, IDCANCEL, kApply}));

    dialog.GetDlgItem(kTarget)->ShowWindow(SW_HIDE);
    dialog.GetDlgItem(kCheck)->EnableWindow(FALSE);
    std::vector<int> backward;
    // With kTarget hidden and kCheck disabled six stops remain, and six steps back make the full
    // circle to Apply again.
    for (int i = 0; i < 6; ++i) {
        ShiftTab();
        backward.push_back(FocusId());
    }
    EXPECT_EQ(backward, (std::vector<int>{IDCANCEL, IDOK, kOwnerDraw, kRadioX, kThree, kApply}));
    // The Tab characters the keys typed reached nobody.
    EXPECT_TRUE(dialog.m_commands.empty());
}

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultOneAndEscCancels) {
    CRecordingDialog dialog;
    OpenModeless(dialog);
    h.Key(VK_RETURN); // focus on Apply, a push button
    EXPECT_EQ(dialog.m_commands, (Commands{{kApply, BN_CLICKED}}));

    dialog.Clear();
    dialog.GetDlgItem(kCheck)->SetFocus();
    h.Key(VK_RETURN); // a check box: the default button, OK
    EXPECT_EQ(dialog.m_commands, (Commands{{IDOK, BN_CLICKED}}));
    EXPECT_EQ(dialog.m_okCalls, 1);
    EXPECT_FALSE(dialog.IsWindowVisible()); // a modeless dialog's EndDialog hides it

    // EndDialog only hid the window, so the same dialog can be shown again and used for the rest
    // of the test.
    dialog.ShowWindow(SW_SHOW);
    // Moving the default also swaps the button styles: OK falls back to a plain push button and
    // kTarget takes the default style, as the two style checks below confirm.
    dialog.SetDefID(kTarget);
    // The low word holds the id and the high word the flag that says a default exists.
    EXPECT_EQ(dialog.GetDefID(), static_cast<DWORD>(MAKELPARAM(kTarget, DC_HASDEFID)));
    EXPECT_EQ(dialog.GetDlgItem(IDOK)->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
    EXPECT_EQ(dialog.GetDlgItem(kTarget)->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    dialog.Clear();
    dialog.GetDlgItem(kCheck)->SetFocus();
    h.Key(VK_RETURN);
    EXPECT_EQ(dialog.m_commands, (Commands{{kTarget, BN_CLICKED}}));

    // A disabled default button takes no Enter.
    dialog.Clear();
    dialog.GetDlgItem(kTarget)->EnableWindow(FALSE);
    // Enter does not fall back to OK here, although OK is enabled: kTarget is still the default.
    h.Key(VK_RETURN);
    EXPECT_TRUE(dialog.m_commands.empty());

    h.Key(VK_ESCAPE);
    EXPECT_EQ(dialog.m_commands, (Commands{{IDCANCEL, BN_CLICKED}}));
    EXPECT_EQ(dialog.m_cancelCalls, 1);
}

TEST_F(DialogTest, DoModalAnswersTheEndDialogCode) {
    struct Case {
        const char* name;
        // Called before DoModal. It arranges how the dialog will end, by queuing a step or by
        // setting a callback for its start.
        std::function<void(CRecordingDialog&)> end;
        int expected;
        // A step that pumps by itself leaves the loop nothing to wait for: it stops starved, but
        // with the code the dialog was ended with.
        bool pumpsItself = false;
    };
    const std::vector<Case> cases = {
        {"Enter on a check box",
         [this](CRecordingDialog& d) {
             // FALSE tells the dialog manager that the focus has already been placed; with TRUE it
             // would go to the first tab stop, a push button that takes Enter for itself.
             d.m_initResult = FALSE;
             d.m_onInit = [](CDialog* self) { self->GetDlgItem(kCheck)->SetFocus(); };
             StepKey(VK_RETURN);
         },
         IDOK},
        {"Esc", [this](CRecordingDialog&) { StepKey(VK_ESCAPE); }, IDCANCEL},
        {"click Cancel",
         [this](CRecordingDialog& d) { h.AddStep([this, &d] { InjectClick(d.GetDlgItem(IDCANCEL), CPoint(5, 5)); }); },
         IDCANCEL},
        {"a step that pumps the click itself",
         [this](CRecordingDialog& d) { h.AddStep([this, &d] { h.Click(d.GetDlgItem(IDCANCEL), CPoint(5, 5)); }); },
         IDCANCEL, true},
        {"yes", [this](CRecordingDialog& d) { h.AddStep([&d] { d.EndDialog(IDYES); }); }, IDYES},
        {"no", [this](CRecordingDialog& d) { h.AddStep([&d] { d.EndDialog(IDNO); }); }, IDNO},
        {"ended while starting", [](CRecordingDialog& d) { d.m_onInit = [](CDialog* self) { self->EndDialog(IDNO); }; },
         IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingDialog dialog(kEveryControlId, &main);
        c.end(dialog);
        // The count runs on through the rows, and a row that pumps by itself may raise it, so it
        // is compared with its value just before this dialog.
        const int starved = h.StarvedCount();
        EXPECT_EQ(dialog.DoModal(), c.expected);
        if (!c.pumpsItself) {
            EXPECT_EQ(h.StarvedCount(), starved); // ended by itself, not for want of input
        }
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        // The owner is disabled while the modal dialog runs and has to be usable again once it is
        // over.
        EXPECT_TRUE(main.IsWindowEnabled());
    }
    // No template is registered under this id, so there is nothing to run and DoModal answers -1,
    // which is not a button id.
    CRecordingDialog unknown(4242, &main);
    EXPECT_EQ(unknown.DoModal(), -1);

    // A dialog made from its own template needs no registration beforehand.
    static constexpr DialogItem kOwnItems[] = {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON, 0, {7, 7, 50, 14}}};
    static constexpr DialogTemplate kOwn{9004, {0, 0, 100, 40}, nullptr, 9, nullptr, WS_POPUP, 0, kOwnItems};
    ASSERT_EQ(FindDialogTemplate(kOwn.id), nullptr);
    CDialog own(kOwn, &main);
    StepKey(VK_RETURN);
    EXPECT_EQ(own.DoModal(), IDOK);
    // The registry hands back the very address that was passed in, so a template given this way
    // must live as long as it can be looked up; hence the static objects above.
    EXPECT_EQ(FindDialogTemplate(kOwn.id), &kOwn);
}

TEST_F(DialogTest, EnterEscAndTheCloseBoxReachOnOkAndOnCancelWhichMayIgnoreThem) {
    // The game's Yes/No box answers only to its own buttons.
    CRecordingDialog dialog(kEveryControlId, &main);
    // With both flags set the dialog stays open on cancel and on OK, so only the EndDialog call in
    // the last step can finish it.
    dialog.m_ignoreCancel = true;
    dialog.m_ignoreOk = true;
    dialog.m_initResult = FALSE;
    dialog.m_onInit = [](CDialog* self) { self->GetDlgItem(kCheck)->SetFocus(); };
    StepKey(VK_ESCAPE);
    // The close box arrives as WM_CLOSE and ends up in OnCancel, which is why two cancel calls are
    // counted: this one and Esc.
    h.AddStep([&] { dialog.SendMessage(WM_CLOSE); });
    StepKey(VK_RETURN);
    h.AddStep([&] {
        // By now Esc, WM_CLOSE and Enter have gone through, and none of them has closed the
        // dialog.
        EXPECT_TRUE(dialog.IsWindowVisible());
        dialog.EndDialog(IDYES);
    });
    EXPECT_EQ(dialog.DoModal(), IDYES);
    EXPECT_EQ(dialog.m_cancelCalls, 2);
    EXPECT_EQ(dialog.m_okCalls, 1);
}

TEST_F(DialogTest, NestedModalDialogsDisableTheirOwnerChainAndOwnTheNewOneByTheRunningDialog) {
    CRecordingDialog outer(kEveryControlId, &main);
    CRecordingDialog inner; // no parent: owned by the modal dialog running over the main window
    int innerResult = 0;
    // Runs in the outer dialog's loop. The step for the inner dialog is queued first, because the
    // DoModal call further down does not return until that step has ended it.
    h.AddStep([&] {
        h.AddStep([&] {
            EXPECT_EQ(inner.GetOwner(), &outer);
            EXPECT_FALSE(main.IsWindowEnabled());
            EXPECT_FALSE(outer.IsWindowEnabled());
            EXPECT_TRUE(inner.IsWindowEnabled());
            EXPECT_EQ(CWnd::GetActiveWindow(), &inner);
            inner.EndDialog(IDNO);
        });
        innerResult = inner.DoModal();
        EXPECT_TRUE(outer.IsWindowEnabled());
        // Ending the inner dialog gives back the outer one alone; the main window stays disabled
        // until the outer dialog ends as well.
        EXPECT_FALSE(main.IsWindowEnabled());
        outer.EndDialog(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(innerResult, IDNO);
    EXPECT_TRUE(main.IsWindowEnabled());
}

TEST_F(DialogTest, AModelessDialogLeavesTheMainWindowUsable) {
    CRecordingDialog dialog;
    OpenModeless(dialog);
    EXPECT_TRUE(main.IsWindowEnabled());
    // Forgets what opening the dialog logged, so that the button message found below comes from
    // this click.
    log.clear();
    h.Click(CPoint(5, 5)); // the main window's corner, outside the centred dialog
    EXPECT_EQ(CWnd::GetActiveWindow(), &main);
    EXPECT_NE(std::find(log.begin(), log.end(), "main:LDOWN 5,5 f1"), log.end());

    // Coming back to the dialog gives the focus back to the control that had it.
    dialog.GetDlgItem(kThree)->SetFocus();
    main.SetActiveWindow();
    // Makes sure the focus really left kThree; otherwise the last check would pass without
    // anything being restored.
    EXPECT_NE(FocusId(), static_cast<int>(kThree));
    dialog.SetActiveWindow();
    EXPECT_EQ(FocusId(), static_cast<int>(kThree));
}

TEST_F(DialogTest, ArrowsMoveInsideARadioGroupAndChooseAndTabThenLandsOnTheChoice) {
    CRecordingDialog dialog;
    OpenModeless(dialog);
    dialog.GetDlgItem(kRadioX)->SetFocus();
    struct Step {
        UINT key;
        int focus;
    };
    // Down and Right go forward, Up goes back, and both ends wrap: Down from Z reaches X, and Up
    // from X reaches Z.
    const Step steps[] = {{VK_DOWN, kRadioY}, {VK_RIGHT, kRadioZ}, {VK_DOWN, kRadioX}, {VK_UP, kRadioZ}};
    for (const Step& s : steps) {
        dialog.Clear();
        h.Key(s.key);
        EXPECT_EQ(FocusId(), s.focus);
        EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioX, kRadioZ), s.focus);
        // An arrow reports one click, from the button it lands on; the button it left reports
        // none.
        EXPECT_EQ(dialog.m_commands, (Commands{{s.focus, BN_CLICKED}}));
    }
    dialog.GetDlgItem(kThree)->SetFocus();
    h.Key(VK_TAB);
    // The last arrow chose Z, so Tab enters the group there and not at its first button.
    EXPECT_EQ(FocusId(), static_cast<int>(kRadioZ));
    // The group counts as a single stop: one more Tab leaves it, without visiting the other radio
    // buttons.
    h.Key(VK_TAB);
    EXPECT_EQ(FocusId(), static_cast<int>(kTarget));
}

TEST_F(DialogTest, MnemonicsActOnTheControlThatShowsTheLetter) {
    struct Case {
        const char* name;
        bool alt;
        UINT key;
        int focus;         // -1: unchanged
        Commands commands; // what reached the dialog
    };
    const std::vector<Case> cases = {
        {"check box: focus and toggle", false, 'C', kCheck, {{kCheck, BN_CLICKED}}},
        {"with Alt too", true, 'H', kThree, {{kThree, BN_CLICKED}}},
        {"label: the control after it", false, 'L', kTarget, {}},
        {"group box: the control after it", true, 'G', kRadioX, {}},
        {"radio button: chosen", false, 'Y', kRadioY, {{kRadioY, BN_CLICKED}}},
        {"push button: pressed where it is", false, 'A', -1, {{kApply, BN_CLICKED}}},
        {"a letter nobody shows", false, 'Q', -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingDialog dialog;
        OpenModeless(dialog);
        // Starts from a control that no row names as its target, so an expected focus cannot be
        // there already.
        dialog.GetDlgItem(kOwnerDraw)->SetFocus();
        const int before = FocusId();
        if (c.alt) {
            AltKey(c.key);
        } else {
            // The table holds virtual key codes, which equal capital letters; the typed character
            // is the small one, so 'C' becomes 'c'. The match must therefore ignore case.
            h.Type(CString(static_cast<char>(c.key - 'A' + 'a')));
        }
        EXPECT_EQ(FocusId(), c.focus < 0 ? before : c.focus);
        EXPECT_EQ(dialog.m_commands, c.commands);
        dialog.DestroyWindow();
    }
}

TEST_F(DialogTest, GetDlgItemIntReadsBlanksASignAndDigits) {
    struct Case {
        const char* text;
        BOOL isSigned;
        int value;
        BOOL translated;
    };
    // Reading stops at the first character that is not a digit, so "12abc" gives 12 here, whereas
    // the data exchange refuses it. Overflow, a lone sign and an empty text give 0 with the flag
    // FALSE, which tells them from a real 0.
    const Case cases[] = {
        {" 12", TRUE, 12, TRUE},        {"-7", TRUE, -7, TRUE},
        {"abc", TRUE, 0, FALSE},        {"12abc", TRUE, 12, TRUE},
        {"", TRUE, 0, FALSE},           {" -", TRUE, 0, FALSE},
        {"+5", TRUE, 5, TRUE},          {"2147483647", TRUE, INT_MAX, TRUE},
        {"2147483648", TRUE, 0, FALSE}, {"-2147483648", TRUE, INT_MIN, TRUE},
        {"-7", FALSE, 0, FALSE},        {"4294967295", FALSE, -1, TRUE},
        {"４", TRUE, 0, FALSE}, // full-width digits are not digits here
    };
    // A button serves as the child because the number is read from the window text, which a button
    // has as well as an edit.
    CButton holder;
    ASSERT_TRUE(holder.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &main, 77));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        main.SetDlgItemText(77, c.text);
        // Neither TRUE nor FALSE, so a call that did not write the flag would fail the comparison.
        BOOL translated = 2;
        // The result comes back as UINT and the cast restores the sign: 4294967295 has all 32 bits
        // set and reads as -1.
        EXPECT_EQ(static_cast<int>(main.GetDlgItemInt(77, &translated, c.isSigned)), c.value);
        EXPECT_EQ(translated, c.translated);
    }
    BOOL translated = TRUE;
    // A missing child counts as a failed reading: the result is 0, and the flag, TRUE before the
    // call, is turned to FALSE.
    EXPECT_EQ(main.GetDlgItemInt(78, &translated), 0u); // no such child
    EXPECT_FALSE(translated);
    // The value travels as UINT, but with the default arguments it is written as a signed number.
    main.SetDlgItemInt(77, static_cast<UINT>(-3));
    CString text;
    main.GetDlgItemText(77, text);
    EXPECT_EQ(text, "-3");
}

TEST_F(DialogTest, DialogUnitsFollowTheTemplateFont) {
    struct Case {
        const char* face;
        int points;
        CSize base;
        DluRect dlu;
        CRect pixels;
    };
    const Case cases[] = {
        // 12-pixel half-width cells: one unit is a pixel and a half; halves round up.
        {"ＭＳ ゴシック", 9, CSize(6, 12), {209, 9, 50, 14}, CRect(314, 14, 389, 35)},
        {"ＭＳ ゴシック", 9, CSize(6, 12), {0, 0, 269, 93}, CRect(0, 0, 404, 140)},
        // 16-pixel cells: two pixels a unit.
        {"ＭＳ 明朝", 12, CSize(8, 16), {0, 0, 215, 157}, CRect(0, 0, 430, 314)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const CSize base = GetDialogBaseUnits(GetDialogFont(c.face, c.points));
        EXPECT_EQ(base, c.base);
        // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
        // base height. In the first row 209 * 6 / 4 = 313.5 becomes 314, and 9 * 12 / 8 = 13.5
        // becomes 14.
        EXPECT_EQ(DialogUnitsToPixels(base, c.dlu), c.pixels);
    }
}

TEST_F(DialogTest, TheDialogIsItsTemplatesClientSizeCentredOnItsOwner) {
    static constexpr DialogItem kItems[] = {
        {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {209, 9, 50, 14}}};
    static constexpr DialogTemplate kCaptioned{
        9002, {0, 0, 269, 93}, nullptr, 9, "212", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, kItems};
    static constexpr DialogTemplate kBare{9003, {0, 0, 269, 93}, nullptr, 9, nullptr, WS_POPUP, 0, kItems};
    // One template has a caption and a frame, the other neither. The client area must come out the
    // same for both, so the borders are added outside it.
    for (const DialogTemplate* t : {&kCaptioned, &kBare}) {
        SCOPED_TRACE(t->id);
        RegisterDialogTemplate(*t);
        CRecordingDialog dialog(t->id, &main);
        ASSERT_TRUE(dialog.Create(t->id, &main));
        CRect client;
        dialog.GetClientRect(&client);
        // 269 units by 93 at one and a half pixels each are 403.5 by 139.5, rounded up.
        EXPECT_EQ(client.Size(), CSize(404, 140));
        CRect button;
        dialog.GetDlgItem(IDOK)->GetWindowRect(&button);
        // Window rectangles are in screen coordinates; the template's position is relative to the
        // client area.
        dialog.ScreenToClient(&button);
        EXPECT_EQ(button, CRect(314, 14, 389, 35));
        CRect window;
        dialog.GetWindowRect(&window);
        // The owner covers 640 by 480 from the origin, so half of the space left over on each axis
        // is the expected corner. The whole window is centred, not its client area.
        EXPECT_EQ(window.TopLeft(), CPoint((640 - window.Width()) / 2, (480 - window.Height()) / 2));
        CString caption;
        dialog.GetWindowText(caption);
        // A template without a caption leaves the window text empty.
        EXPECT_EQ(caption, t->caption ? t->caption : "");
    }
}

TEST_F(DialogTest, APictureDialogSizesItsClientAreaThroughAdjustWindowRect) {
    CRecordingDialog dialog(kEveryControlId, &main);
    dialog.m_onInit = [](CDialog* self) {
        // Starts as the wanted client area. AdjustWindowRectEx moves its edges outwards by the
        // frame, so its width and height are then those of the whole window.
        CRect r(0, 0, 300, 200);
        ::AdjustWindowRectEx(&r, self->GetStyle(), FALSE, self->GetExStyle());
        self->MoveWindow(0, 0, r.Width(), r.Height());
        // Has to follow the resize, since centring depends on the final size.
        self->CenterWindow();
    };
    CSize client;
    CRect window;
    // The sizes are taken inside a step because the window no longer exists once DoModal has
    // returned.
    h.AddStep([&] {
        CRect r;
        dialog.GetClientRect(&r);
        client = r.Size();
        dialog.GetWindowRect(&window);
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(client, CSize(300, 200));
    EXPECT_EQ(window.TopLeft(), CPoint((640 - window.Width()) / 2, (480 - window.Height()) / 2));
}

TEST_F(DialogTest, GotoAndNextDlgCtrlMoveTheFocusAsTheKeyboardWould) {
    CRecordingDialog dialog;
    OpenModeless(dialog);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(kTarget));
    EXPECT_EQ(FocusId(), static_cast<int>(kTarget));
    dialog.NextDlgCtrl();
    EXPECT_EQ(FocusId(), static_cast<int>(kOwnerDraw));
    // Two steps back from kOwnerDraw pass kTarget and reach the radio group, which is entered at
    // kRadioX.
    dialog.PrevDlgCtrl();
    dialog.PrevDlgCtrl();
    EXPECT_EQ(FocusId(), static_cast<int>(kRadioX));
}

} // namespace
