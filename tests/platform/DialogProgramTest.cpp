// A program whose main window is a modal dialog (the updater): the host window shows the whole
// desktop, so the dialogs it opens over itself are seen whole, and closing the host window cancels
// it once nothing runs over it.
#include <gtest/gtest.h>

#include "platform/ControlDefs.h"
#include "platform/Dialog.h"
#include "platform/HeadlessHarness.h"
#include "platform/ResourceTypes.h"
#include "tests/support/Printers.h"

namespace dialog_program_test {

// Runs the application's main window as a modal dialog and checks what a quit request from the
// host window does to it. CMainDlg opens a second modal dialog from a command and keeps its
// pointer and result, so that queued steps can inspect it while it runs. The steps are queued
// before DoModal, because that call returns only once the main dialog has ended.
constexpr UINT kMainTemplate = 9101;
constexpr UINT kOverTemplate = 9102;
constexpr UINT kOpenOver = 100;

constexpr DialogItem kItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {10, 10, 50, 14}},
    {IDCANCEL, WC_BUTTON, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, {70, 10, 50, 14}},
};
constexpr DialogTemplate kMain{
    kMainTemplate, {0, 0, 140, 40}, nullptr, 9, "main", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, kItems};
// Larger than the dialog it opens over.
constexpr DialogTemplate kOver{
    kOverTemplate, {0, 0, 300, 200}, nullptr, 9, "over", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, kItems};

class CMainDlg : public CDialog {
public:
    CMainDlg() : CDialog(kMainTemplate) {}
    CDialog* m_over = nullptr;
    int m_overResult = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) != kOpenOver) return CDialog::OnCommand(wParam, lParam);
        CDialog over(kOverTemplate, this);
        // Points at a local object, so it is valid only while the DoModal below runs and is
        // cleared straight after.
        m_over = &over;
        m_overResult = over.DoModal();
        m_over = nullptr;
        return TRUE;
    }
};

class DialogProgramTest : public ::testing::Test {
protected:
    DialogProgramTest() {
        RegisterDialogTemplate(kMain);
        RegisterDialogTemplate(kOver);
        h.App().m_pMainWnd = &main;
    }
    ~DialogProgramTest() override { h.App().m_pMainWnd = nullptr; }

    void RequestClose() {
        InputEvent close;
        close.kind = InputEvent::Quit;
        h.Backend().Inject(close);
    }

    CHeadlessHarness h;
    CMainDlg main;
};

TEST_F(DialogProgramTest, ClosingTheHostWindowCancelsTheMainDialog) {
    CRect visible;
    h.AddStep([&] {
        // Read inside a step, while the dialog is up.
        visible = h.Wm().VisibleRect();
        RequestClose();
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_EQ(visible, CRect(CPoint(0, 0), h.Backend().GetScreenSize())) << "the whole desktop";
    EXPECT_EQ(h.StarvedCount(), 0);
}

TEST_F(DialogProgramTest, ACloseWhileADialogRunsOverTheMainOneWaitsForItToEnd) {
    bool overStillUp = false;
    // Posted and not sent: a sent command would keep this step from returning until the second
    // dialog had ended.
    h.AddStep([&] { main.PostMessage(WM_COMMAND, MAKEWPARAM(kOpenOver, BN_CLICKED), 0); });
    h.AddStep([&] {
        ASSERT_NE(main.m_over, nullptr);
        // Asks twice, to show that repeating the request does not cancel the upper dialog either.
        RequestClose();
        RequestClose();
    });
    h.AddStep([&] {
        overStillUp = main.m_over && ::IsWindow(main.m_over->GetSafeHwnd());
        ASSERT_TRUE(overStillUp);
        main.m_over->EndDialog(IDOK);
    });
    // No further close is requested after the upper dialog ends, so this result comes from the
    // requests made while it was up.
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_TRUE(overStillUp);
    EXPECT_EQ(main.m_overResult, IDOK) << "the dialog over the main one was not cancelled";
    EXPECT_EQ(h.StarvedCount(), 0);
}

} // namespace dialog_program_test
