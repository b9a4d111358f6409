/*
 * Drives windows with simulated mouse, keyboard and clock input and checks the text lines they
 * leave in a shared log. Both fixtures own a harness and a log; the first also sets up three
 * windows, the second leaves that to its tests. A test acts through the harness, then compares the
 * log, or a filtered copy, with exact expected lines. Setup steps can write lines too, so many
 * tests clear the log just before the action they check.
 */
#include <gtest/gtest.h>

#include "platform/HeadlessHarness.h"
#include "tests/platform/WndTestSupport.h"

using wndtest::CLogWnd;
using wndtest::Log;

namespace {

class WndInputTest : public ::testing::Test {
protected:
    // Back covers 0,0 to 400,300, and front, created later, lies above it from 200,100 on. Pane is
    // a child of back, clear of front. Back and pane get the class with CS_DBLCLKS, front does
    // not. Pumping and then clearing drops the creation lines, so a test starts with an empty log.
    WndInputTest() {
        m_dblClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
        m_plainClass = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW));
        back.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0, m_dblClass);
        front.CreateTop(WS_POPUP | WS_VISIBLE, CRect(200, 100, 500, 400), nullptr, 0, m_plainClass);
        pane.CreateChild(&back, CRect(10, 10, 110, 110), 1, WS_CHILD | WS_VISIBLE, m_dblClass);
        h.PumpUntilIdle();
        log.clear();
    }
    // Keeps, in order, the lines that contain the text anywhere, not just at the start: "LDBL"
    // collects from all windows, "front:L" from front alone.
    Log Only(const std::string& prefix) const {
        Log out;
        for (const auto& l : log) {
            if (l.find(prefix) != std::string::npos) out.push_back(l);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the windows go first, while the log they point to
    // and the harness still exist.
    CHeadlessHarness h;
    Log log;
    const char* m_dblClass = nullptr;
    const char* m_plainClass = nullptr;
    CLogWnd back{&log, "back"}, front{&log, "front"}, pane{&log, "pane"};
};

TEST_F(WndInputTest, ClicksReachTheWindowUnderTheMouseInItsClientCoordinates) {
    h.Click(CPoint(250, 150)); // the overlap: front is on top
    // Front starts at 200,100, so screen 250,150 becomes 50,50; f1 is MK_LBUTTON alone.
    EXPECT_EQ(Only("front:L"), (Log{"front:LDOWN 50,50 f1", "front:LUP 50,50"}));
    h.Click(CPoint(30, 40));
    EXPECT_EQ(Only("pane:LDOWN"), Log{"pane:LDOWN 20,30 f1"});
}

TEST_F(WndInputTest, DoubleClicksNeedTheClassStyleAndTheVirtualClockWindow) {
    // The limits are inclusive: 500 ms and 2 pixels off on each axis still make a double click,
    // 501 ms or 3 pixels do not.
    struct Case {
        const char* name;
        CPoint second;
        std::uint64_t gapMs;
        bool dbl;
    } const cases[] = {
        {"same place at once", {30, 40}, 0, true},
        {"within the box", {32, 38}, 500, true},
        {"too late", {30, 40}, 501, false},
        {"too far", {33, 40}, 0, false},
    };
    for (const Case& c : cases) {
        h.AdvanceTime(1000); // forget any earlier click
        log.clear();
        h.Click(CPoint(30, 40));
        h.AdvanceTime(c.gapMs);
        h.Click(c.second);
        EXPECT_EQ(Only("LDBL").size(), c.dbl ? 1u : 0u) << c.name;
    }
    // A window whose class does not ask for double clicks gets two single clicks.
    h.AdvanceTime(1000);
    log.clear();
    h.DoubleClick(CPoint(300, 300));
    EXPECT_EQ(Only("front:LDOWN").size(), 2u);
    EXPECT_TRUE(Only("LDBL").empty());
    // A third click after a double click starts over.
    h.AdvanceTime(1000);
    log.clear();
    h.DoubleClick(CPoint(30, 40));
    h.Click(CPoint(30, 40));
    // The LDBL used up the first press, so the third is a plain LDOWN although no time has passed.
    EXPECT_EQ(Only("pane:LD"), (Log{"pane:LDOWN 20,30 f1", "pane:LDBL 20,30", "pane:LDOWN 20,30 f1"}));
}

TEST_F(WndInputTest, CaptureTakesEveryMouseMessageUntilReleased) {
    pane.SetCapture();
    h.MoveMouse(CPoint(450, 350)); // over front, far outside pane
    // Still measured from pane's origin at 10,10: 450-10 and 350-10.
    EXPECT_EQ(Only("MOVE"), Log{"pane:MOVE 440,340"});
    log.clear();
    ReleaseCapture();
    EXPECT_EQ(log, Log{"pane:CAPTURECHANGED"});
    h.MoveMouse(CPoint(451, 350));
    EXPECT_EQ(Only("MOVE"), Log{"front:MOVE 251,250"});
}

TEST_F(WndInputTest, AClickActivatesTheTopLevelWindowAndBringsItUp) {
    h.Click(CPoint(250, 150));
    ASSERT_EQ(CWnd::GetActiveWindow(), &front);
    log.clear();
    h.Click(CPoint(20, 200)); // back's own client area, uncovered
    EXPECT_EQ(CWnd::GetActiveWindow(), &back);
    // The window losing activation hears first; WA_CLICKACTIVE tells a click from activation by
    // code.
    Log expected = {"front:ACTIVATE " + std::to_string(WA_INACTIVE), "back:ACTIVATE " + std::to_string(WA_CLICKACTIVE)};
    EXPECT_EQ(Only("ACTIVATE"), expected);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(250, 150)), &back);
}

TEST_F(WndInputTest, AWindowCanRefuseActivationByClick) {
    struct CNoActivate : CLogWnd {
        using CLogWnd::CLogWnd;
        // MA_NOACTIVATE still lets the click through, hence the LDOWN expected below;
        // MA_NOACTIVATEANDEAT would drop it.
        int OnMouseActivate(CWnd*, UINT, UINT) override { return MA_NOACTIVATE; }
    } popup(&log, "popup");
    back.SetActiveWindow();
    popup.CreateTop(WS_POPUP, CRect(600, 0, 700, 100));
    popup.ShowWindow(SW_SHOWNOACTIVATE);
    h.Click(CPoint(650, 50));
    EXPECT_EQ(CWnd::GetActiveWindow(), &back);
    EXPECT_EQ(Only("popup:LDOWN").size(), 1u);
}

TEST_F(WndInputTest, TheWheelTurnsTheFocusWindowNotTheOneUnderTheMouse) {
    pane.SetFocus();
    h.Wheel(CPoint(300, 300), -120);
    EXPECT_EQ(Only("WHEEL"), Log{"pane:WHEEL -120"});
}

TEST_F(WndInputTest, ContextMenusComeAfterTheRightButtonAndFromTheKeyboard) {
    h.RightClick(CPoint(30, 40));
    EXPECT_EQ(Only("pane:R"), (Log{"pane:RDOWN", "pane:RUP"}));
    // Context menu positions are in screen coordinates, so this is 30,40 and not pane's 20,30.
    EXPECT_EQ(Only("CONTEXT"), Log{"pane:CONTEXT 30,40 self"});
    log.clear();
    pane.SetFocus();
    h.Key(VK_APPS);
    // -1,-1 marks a menu asked for by keyboard, without a mouse position.
    EXPECT_EQ(Only("CONTEXT"), Log{"pane:CONTEXT -1,-1 self"});
    log.clear();
    h.KeyDown(VK_SHIFT);
    h.Key(VK_F10);
    h.KeyUp(VK_SHIFT);
    EXPECT_EQ(Only("CONTEXT"), Log{"pane:CONTEXT -1,-1 self"});
}

TEST_F(WndInputTest, KeysAndTypedTextGoToTheFocusWindow) {
    pane.SetFocus();
    h.Key(VK_NEXT);
    h.Key(VK_RETURN);
    h.Type("A東");
    // VK_NEXT makes no character, Return makes a KEYDOWN and a CHAR, and typed text makes CHAR
    // lines alone.
    Log expected = {"pane:KEYDOWN " + std::to_string(VK_NEXT), "pane:KEYDOWN " + std::to_string(VK_RETURN),
                    "pane:CHAR 13", "pane:CHAR 65",
                    // A double-byte character arrives as two characters, the lead byte first.
                    "pane:CHAR " + std::to_string(0x93), "pane:CHAR " + std::to_string(0x8C)};
    Log got;
    // One pass over both kinds keeps their relative order, which two calls to Only would lose.
    for (const auto& l : log) {
        if (l.find("KEYDOWN") != std::string::npos || l.find("CHAR") != std::string::npos) got.push_back(l);
    }
    EXPECT_EQ(got, expected);
}

TEST_F(WndInputTest, DisabledWindowsGetNoInput) {
    back.EnableWindow(FALSE);
    // This point is on pane, itself enabled, and the next on back: disabling the parent shuts out
    // both.
    h.Click(CPoint(30, 40));
    h.Click(CPoint(20, 200));
    EXPECT_TRUE(Only("DOWN").empty());
    // A disabled child passes the click to its parent.
    back.EnableWindow(TRUE);
    pane.EnableWindow(FALSE);
    h.Click(CPoint(30, 40));
    EXPECT_EQ(Only("DOWN"), Log{"back:LDOWN 30,40 f1"});
}

TEST_F(WndInputTest, ModifierKeysShowInTheMouseFlagsAndKeyState) {
    h.KeyDown(VK_CONTROL);
    h.Click(CPoint(30, 40));
    EXPECT_EQ(Only("LDOWN"), Log{"pane:LDOWN 20,30 f" + std::to_string(MK_LBUTTON | MK_CONTROL)});
    // A held key sets the top bit of the returned SHORT, which makes it negative.
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    h.KeyUp(VK_CONTROL);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST_F(WndInputTest, SettingTheCursorWhereItIsMovesTheMouseAgain) {
    h.MoveMouse(CPoint(300, 300));
    log.clear();
    CPoint pos;
    GetCursorPos(&pos);
    EXPECT_EQ(pos, CPoint(300, 300));
    SetCursorPos(pos.x, pos.y);
    h.PumpUntilIdle();
    EXPECT_EQ(Only("MOVE"), Log{"front:MOVE 100,200"});
    EXPECT_EQ(h.Backend().PointerPos(), CPoint(300, 300));
}

TEST_F(WndInputTest, WaitCursorStaysWhileTheMouseMoves) {
    {
        // Moving over pane, whose class has an arrow, must not replace the wait shape; the arrow
        // returns when the block ends, without another move.
        CWaitCursor wait;
        h.MoveMouse(CPoint(30, 40));
        EXPECT_EQ(h.Backend().Cursor(), CursorShape::Wait);
    }
    EXPECT_EQ(h.Backend().Cursor(), CursorShape::Arrow);
}

TEST_F(WndInputTest, TheCloseBoxClosesAndTheCaptionDragsTheWindow) {
    CLogWnd framed(&log, "framed");
    framed.CreateTop(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, CRect(600, 400, 800, 500));
    h.PumpUntilIdle();
    log.clear();
    // The layout is relative to the window's top left corner, so its size must match the 200 by
    // 100 rectangle above.
    FrameLayout layout = ComputeFrameLayout(CSize(200, 100), framed.GetStyle(), framed.GetExStyle(), false);
    CPoint caption = CPoint(600, 400) + CSize(layout.caption.left + 10, layout.caption.top + 5);
    // Press, move and release make the drag: -100,-50 takes the corner from 600,400 to 500,350.
    h.ButtonDown(caption);
    h.MoveMouse(caption + CSize(-100, -50));
    h.ButtonUp(caption + CSize(-100, -50));
    CRect r;
    framed.GetWindowRect(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(500, 350));
    CPoint close = r.TopLeft() + CSize(layout.closeBox.CenterPoint().x, layout.closeBox.CenterPoint().y);
    h.Click(close);
    EXPECT_EQ(Only("CLOSE"), Log{"framed:CLOSE"});
    EXPECT_EQ(framed.m_hWnd, nullptr);
}

} // namespace

namespace {

// Tests here create their windows as locals, which are gone before the log and harness are
// destroyed.
class WndStateTest : public ::testing::Test {
protected:
    CHeadlessHarness h;
    Log log;
};

TEST_F(WndStateTest, TheClassCursorShowsOverTheClientArea) {
    CLogWnd hand(&log, "hand"), plain(&log, "plain");
    hand.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0,
                   AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_HAND)));
    plain.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 0, 150, 50));
    h.MoveMouse(CPoint(10, 10));
    EXPECT_EQ(h.Backend().Cursor(), CursorShape::Hand);
    h.MoveMouse(CPoint(110, 10));
    EXPECT_EQ(h.Backend().Cursor(), CursorShape::Arrow);
}

TEST_F(WndStateTest, MinimisingHandsActivationOnAndRestoringTakesItBack) {
    CLogWnd a(&log, "a"), b(&log, "b");
    a.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    b.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    ASSERT_EQ(CWnd::GetActiveWindow(), &b);
    b.ShowWindow(SW_MINIMIZE);
    // A minimised window still counts as visible, yet activation and hit testing pass over it to
    // a, which has the same rectangle.
    EXPECT_TRUE(b.IsIconic());
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), &a);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), &a);
    b.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(b.IsIconic());
    EXPECT_EQ(CWnd::GetActiveWindow(), &b);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), &b);
}

TEST_F(WndStateTest, PreTranslateMessageSeesQueuedInputFirst) {
    struct CEater : CLogWnd {
        using CLogWnd::CLogWnd;
        // TRUE drops the message before dispatch. The focus is in child, so top's filter must also
        // see messages meant for its child.
        BOOL PreTranslateMessage(MSG* msg) override { return msg->message == WM_KEYDOWN && msg->wParam == VK_F12; }
    } top(&log, "top");
    top.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    CLogWnd child(&log, "child");
    child.CreateChild(&top, CRect(0, 0, 20, 20));
    child.SetFocus();
    h.PumpUntilIdle();
    log.clear();
    h.Key(VK_F12);
    h.Key(VK_F2);
    EXPECT_EQ(log, Log{"child:KEYDOWN " + std::to_string(VK_F2)});
}

TEST_F(WndStateTest, AKilledTimerDeliversNothingEvenWhenItWasDue) {
    CLogWnd w(&log, "w");
    w.CreateTop(WS_POPUP, CRect(0, 0, 10, 10));
    w.SetTimer(3, 100);
    w.SetTimer(4, 30);
    h.AdvanceTime(100);
    // Within 100 ms the 30 ms timer falls due at 30, 60 and 90, the other once, at 100.
    EXPECT_EQ(std::count(log.begin(), log.end(), "w:TIMER 4"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "w:TIMER 3"), 1);
    log.clear();
    // Due, noted, but killed before the loop got to it.
    h.Backend().VirtualClock().Set(h.Now() + 100);
    h.Wm().FireDueTimers();
    w.KillTimer(3);
    w.KillTimer(4);
    h.PumpUntilIdle();
    EXPECT_TRUE(log.empty());
}

TEST_F(WndStateTest, CentringUsesTheOwnerOrTheWorkArea) {
    CLogWnd owner(&log, "owner"), box(&log, "box"), lone(&log, "lone");
    owner.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 300));
    box.CreateTop(WS_POPUP, CRect(0, 0, 100, 50), &owner);
    box.CenterWindow();
    CRect r;
    box.GetWindowRect(&r);
    // The owner's centre is 300,200; taking off half of 100 by 50 gives 250,175.
    EXPECT_EQ(r, CRect(250, 175, 350, 225));
    lone.CreateTop(WS_POPUP, CRect(0, 0, 100, 50));
    lone.CenterWindow();
    lone.GetWindowRect(&r);
    CRect work = h.Backend().GetWorkArea();
    // Uses only the size of the work area, so it holds for one that starts at 0,0.
    EXPECT_EQ(r.TopLeft(), CPoint((work.Width() - 100) / 2, (work.Height() - 50) / 2));
}

} // namespace
