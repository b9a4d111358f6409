// The system-style message box: its buttons, default button, answers by mouse and keyboard, the
// application's default owner, caption and icons, and the scripted answers tests use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ControlDefs.h"
#include "platform/HeadlessHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowManager.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

// Boxes are modal, so a test queues its steps first and then calls MessageBox, which returns once
// a step has answered it. Lambdas may capture locals by reference because they run inside that
// call.
class MessageBoxTest : public ::testing::Test {
protected:
    MessageBoxTest() : h(std::make_unique<CWinApp>("Ostrevo２")) {}
    void SetUp() override {
        ASSERT_TRUE(
            main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        // Makes this window the application's main window, which is the default owner that
        // AfxMessageBox uses. The record of shown boxes and the answer script live outside the
        // fixture, so they are emptied here to keep earlier tests from leaking in.
        h.App().m_pMainWnd = &main;
        h.PumpUntilIdle();
        ClearShownMessageBoxes();
        ClearMessageBoxScript();
    }
    // Clears the pointer before the members are destroyed, since main goes before the harness that
    // holds the application object.
    void TearDown() override { h.App().m_pMainWnd = nullptr; }

    // Runs fn on the box once it waits for the user.
    void OnBox(std::function<void(CWnd*)> fn) {
        // The box is looked up when the step runs, not when it is queued, because it doesn't exist
        // yet at that point. The function is copied for the same reason.
        h.AddStep([this, fn] { fn(CWnd::GetActiveWindow()); });
    }
    void Press(UINT vk) { PressKey(h.Backend(), vk); }
    void ClickButton(CWnd* box, int id) {
        // A point just inside the button's corner, turned into screen coordinates. The click is
        // only queued, and the box handles it after the step returns.
        const CPoint pt = h.ToScreen(box->GetDlgItem(id), CPoint(4, 4));
        ClickScreenPoint(h.Backend(), pt);
    }
    static std::vector<int> ButtonIds(CWnd* box) {
        std::vector<int> ids;
        // Walks the children in window order, which the tests expect to match the order of the
        // buttons. The dialog code filters out the text and the icon.
        for (CWnd* c = box->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            if (::SendMessage(c->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) ids.push_back(c->GetDlgCtrlID());
        }
        return ids;
    }

    CHeadlessHarness h;
    CWnd main;
};

TEST_F(MessageBoxTest, EachTypeShowsItsButtonsWithTheChosenDefaultAndAnswersTheOneClicked) {
    struct Case {
        UINT type;
        std::vector<int> buttons;
        int focused;
        int clicked;
    };
    // Apart from the single-button box, each row clicks a button other than the focused one, so
    // the answer must come from the click and not from the default.
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL, IDOK},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDYES, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO, IDYES},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE, IDRETRY},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        OnBox([&](CWnd* box) {
            EXPECT_EQ(ButtonIds(box), c.buttons);
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.focused);
            // The owner is disabled while the box is up and must be enabled again once the call
            // returns.
            EXPECT_FALSE(main.IsWindowEnabled());
            EXPECT_EQ(box->GetOwner(), &main);
            ClickButton(box, c.clicked);
        });
        EXPECT_EQ(main.MessageBox("本当に？", "確認", c.type), c.clicked);
        EXPECT_TRUE(main.IsWindowEnabled());
    }
}

TEST_F(MessageBoxTest, TheKeyboardAnswersWithEnterEscAndTheButtonLetters) {
    struct Case {
        const char* name;
        UINT type;
        std::function<void()> keys;
        int answer;
    };
    // Escape answers Cancel where there is such a button and OK on a box that has only OK. In the
    // last row Tab moves the focus from Retry to Cancel, and Enter then presses the focused
    // button.
    const std::vector<Case> cases = {
        {"Enter: the default", MB_YESNO | MB_DEFBUTTON2, [this] { Press(VK_RETURN); }, IDNO},
        {"Esc with Cancel", MB_YESNOCANCEL, [this] { Press(VK_ESCAPE); }, IDCANCEL},
        {"Esc on an OK box", MB_OK, [this] { Press(VK_ESCAPE); }, IDOK},
        {"a button's letter", MB_YESNO, [this] { h.Backend().InjectText("n"); }, IDNO},
        {"Tab then Enter", MB_RETRYCANCEL,
         [this] {
             Press(VK_TAB);
             Press(VK_RETURN);
         },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnBox([&](CWnd*) { c.keys(); });
        EXPECT_EQ(main.MessageBox("text", nullptr, c.type), c.answer);
    }
}

TEST_F(MessageBoxTest, YesNoAndAbortRetryIgnoreBoxesMustBeAnswered) {
    // Three steps are queued for one box: Escape, then a close message, then a real click. Each
    // runs when the box waits again, so finding the same window in the second and third shows that
    // the attempt before it was ignored.
    for (UINT type : {MB_YESNO, MB_ABORTRETRYIGNORE}) {
        SCOPED_TRACE(type);
        CWnd* seen = nullptr;
        OnBox([&](CWnd* box) {
            seen = box;
            Press(VK_ESCAPE);
        });
        OnBox([&](CWnd* box) {
            EXPECT_EQ(box, seen); // still there
            EXPECT_FALSE(h.Wm().IsCloseCommandEnabled(box->m_hWnd));
            box->SendMessage(WM_CLOSE);
        });
        OnBox([&](CWnd* box) {
            EXPECT_EQ(box, seen);
            ClickButton(box, type == MB_YESNO ? IDYES : IDIGNORE);
        });
        EXPECT_EQ(main.MessageBox("text", nullptr, type), type == MB_YESNO ? IDYES : IDIGNORE);
    }
}

TEST_F(MessageBoxTest, TheApplicationsBoxTakesItsOwnerCaptionAndDefaultIcon) {
    struct Case {
        UINT type;
        UINT icon;
    };
    // The application's box adds the exclamation icon when none is given, except for the two types
    // with a Retry button. An icon passed by the caller is kept.
    const Case cases[] = {
        {MB_OK, MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_ICONEXCLAMATION},
        {MB_YESNOCANCEL, MB_ICONEXCLAMATION},
        {MB_YESNO, MB_ICONEXCLAMATION},
        {MB_ABORTRETRYIGNORE, 0},
        {MB_RETRYCANCEL, 0},
        {MB_YESNO | MB_ICONQUESTION, MB_ICONQUESTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearShownMessageBoxes();
        // The scripted answer keeps a window from opening. IDOK is not a button of several of
        // these types, which doesn't matter here because only the record is examined.
        ScriptMessageBoxAnswers({IDOK});
        AfxMessageBox("整数を入力してください。", c.type);
        ASSERT_EQ(ShownMessageBoxes().size(), 1u);
        const MessageBoxRecord& box = ShownMessageBoxes()[0];
        EXPECT_EQ(box.type & MB_ICONMASK, c.icon);
        EXPECT_EQ(box.caption, "Ostrevo２");
        EXPECT_EQ(box.owner, main.m_hWnd);
    }

    // A chosen owner takes the next box only.
    CWnd tool;
    ASSERT_TRUE(
        tool.CreateEx(0, AfxRegisterWndClass(0), "tool", WS_POPUP | WS_VISIBLE, CRect(500, 0, 700, 100), &main, 0));
    // Makes main the active window again, so the tool can become an owner only through
    // m_pMsgBoxOwner.
    main.SetActiveWindow();
    ClearShownMessageBoxes();
    h.App().m_pMsgBoxOwner = &tool;
    ScriptMessageBoxAnswers({IDOK, IDOK});
    AfxMessageBox("one");
    AfxMessageBox("two");
    // The pointer is used up by the first box, which is why the second falls back to the main
    // window.
    EXPECT_EQ(h.App().m_pMsgBoxOwner, nullptr);
    ASSERT_EQ(ShownMessageBoxes().size(), 2u);
    EXPECT_EQ(ShownMessageBoxes()[0].owner, tool.m_hWnd);
    EXPECT_EQ(ShownMessageBoxes()[1].owner, main.m_hWnd);
}

TEST_F(MessageBoxTest, ScriptedAnswersAreTakenWithoutAWindow) {
    ScriptMessageBoxAnswers({IDNO, IDRETRY});
    // Both counts are taken before the calls and compared afterwards: a scripted box must neither
    // wait for input nor leave a window behind.
    const int starved = h.StarvedCount();
    const size_t windows = h.Wm().TopLevelOrder().size();
    EXPECT_EQ(AfxMessageBox("a", MB_YESNO), IDNO);
    EXPECT_EQ(main.MessageBox("b", "c", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(ScriptedMessageBoxAnswersLeft(), 0);
    EXPECT_EQ(h.StarvedCount(), starved);
    EXPECT_EQ(h.Wm().TopLevelOrder().size(), windows);
    // Scripted boxes are still recorded, in call order, so the second entry belongs to the call
    // made through main.
    ASSERT_EQ(ShownMessageBoxes().size(), 2u);
    EXPECT_EQ(ShownMessageBoxes()[1].text, "b");
    EXPECT_EQ(ShownMessageBoxes()[1].caption, "c");
    EXPECT_EQ(ShownMessageBoxes()[1].answer, IDRETRY);
}

TEST_F(MessageBoxTest, TheIconIsDrawnBesideTheText) {
    struct Case {
        UINT icon;
        COLORREF colour; // somewhere in the picture
    };
    const Case cases[] = {
        {MB_ICONERROR, RGB(255, 0, 0)},
        {MB_ICONEXCLAMATION, RGB(255, 255, 0)},
        {MB_ICONINFORMATION, RGB(0, 0, 255)},
        {MB_ICONQUESTION, RGB(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        bool found = false;
        OnBox([&](CWnd* box) {
            CWnd* icon = box->GetDlgItem(20);
            ASSERT_NE(icon, nullptr);
            // A COLORREF keeps red in its low byte while the canvas pixel has it in the high one,
            // so the channels are swapped. RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
            const std::uint32_t want = (GetRValue(c.colour) << 16) | (GetGValue(c.colour) << 8) | GetBValue(c.colour);
            for (int y = 0; y < 32 && !found; ++y)
                for (int x = 0; x < 32 && !found; ++x)
                    found = h.ClientPixel(icon, CPoint(x, y)) == want;
            // Saves a picture of the canvas when the colour is missing, taken while the box is
            // still on screen.
            if (!found) h.SaveCanvasPng("message-box-icon");
            Press(VK_RETURN);
        });
        main.MessageBox("text", nullptr, MB_OK | c.icon);
        EXPECT_TRUE(found);
    }
}

TEST_F(MessageBoxTest, ALongTextWrapsAndTheBoxGrowsDownInsteadOfAcross) {
    CString text;
    // Twenty copies without a single line break, so any wrapping is the box's own doing.
    for (int i = 0; i < 20; ++i)
        text += "長い文章を折り返す。";
    CRect window;
    CRect textRect;
    OnBox([&](CWnd* box) {
        box->GetWindowRect(&window);
        // 0xFFFF is the ID of the control holding the text. Both rectangles are read before Enter
        // closes the box, as the windows are gone after the call.
        box->GetDlgItem(0xFFFF)->GetWindowRect(&textRect);
        Press(VK_RETURN);
    });
    main.MessageBox(text, nullptr, MB_OK);
    // The width is capped at five eighths of the work area, which forces long text to grow
    // downwards.
    EXPECT_LE(window.Width(), h.Backend().GetWorkArea().Width() * 5 / 8);
    EXPECT_GE(textRect.Height(), 12 * 3); // several lines
    // Centred on its owner.
    EXPECT_EQ(window.left, (800 - window.Width()) / 2);
}

} // namespace
