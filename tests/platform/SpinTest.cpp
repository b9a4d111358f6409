// The up-down control: stepping through normal and reversed ranges with and without wrapping,
// the position kept as text in a buddy edit, arrow keys in the buddy, the parent's veto, the
// horizontal kind, holding an arrow down, and sitting beside the buddy.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Edit.h"
#include "platform/HeadlessHarness.h"
#include "platform/NonClientPainter.h"
#include "platform/SpinButtonCtrl.h"
#include "platform/SurfaceColor.h"
#include "tests/support/Printers.h"

namespace {

constexpr UINT kEditId = 1300;
constexpr UINT kSpinId = 1301;

// Stands in for the window that owns the control and records what it is told. Scroll messages are
// kept and answered here, UDN_DELTAPOS is copied and answered with m_veto, and everything else
// goes on to CWnd.
class CSpinParent : public CWnd {
public:
    struct Scroll {
        UINT message;
        int code;
        int pos;
        HWND from;
    };
    std::vector<Scroll> m_scrolls;
    std::vector<NMUPDOWN> m_deltas;
    // The answer to UDN_DELTAPOS: zero lets the step happen, anything else stops it. Clear()
    // leaves it as it is, so a test may set it before clearing.
    LRESULT m_veto = 0;

    // The positions of the SB_THUMBPOSITION messages, and how many SB_ENDSCROLL came.
    std::vector<int> Steps() const {
        std::vector<int> out;
        for (const Scroll& s : m_scrolls) {
            if (s.code == SB_THUMBPOSITION) out.push_back(s.pos);
        }
        return out;
    }
    int Ends() const {
        int n = 0;
        for (const Scroll& s : m_scrolls)
            n += s.code == SB_ENDSCROLL ? 1 : 0;
        return n;
    }
    void Clear() {
        m_scrolls.clear();
        m_deltas.clear();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_VSCROLL || message == WM_HSCROLL) {
            // The position travels in the high word of wParam. The cast to short brings its sign
            // back: 0xFFFF is recorded as -1, not 65535.
            m_scrolls.push_back(
                {message, LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam)});
            return 0;
        }
        // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY; for
        // other messages it may not be a pointer at all.
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS) {
            // The structure belongs to the sender and lasts only for the call, so the record is a
            // copy, not the pointer.
            m_deltas.push_back(*reinterpret_cast<NMUPDOWN*>(lParam));
            return m_veto;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class SpinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // parent window.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, nullptr));
        m_parent.SetActiveWindow();
    }
    void TearDown() override {
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // An 80 x 24 edit and, made right after it, a 16-wide up-down that takes it as its buddy.
    void MakePair(DWORD spinStyle) {
        // The edit has to exist before the up-down: UDS_AUTOBUDDY picks the window just before the
        // new one in the z-order as the buddy.
        ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                    CRect(10, 10, 90, 34), &m_parent, kEditId));
        DWORD style = WS_CHILD | WS_VISIBLE;
        style |= UDS_AUTOBUDDY | spinStyle;
        ASSERT_TRUE(m_spin.Create(style, CRect(0, 0, 16, 24), &m_parent, kSpinId));
        m_h.PumpUntilIdle();
    }
    CRect RectInParent(const CWnd& wnd) const {
        CRect r;
        // GetWindowRect answers in screen coordinates. They are turned into the parent's client
        // coordinates, so the result can be compared with the rectangles the children were created
        // with.
        wnd.GetWindowRect(&r);
        m_parent.ScreenToClient(&r);
        return r;
    }
    // The middle of the "up" (upper, or right) or the "down" arrow.
    CPoint Arrow(const CSpinButtonCtrl& spin, bool up) const {
        CRect c;
        spin.GetClientRect(&c);
        // Side by side, "up" is the right half: in a 32 x 16 control the points are (24, 8) for up
        // and (8, 8) for down.
        if (spin.GetStyle() & UDS_HORZ) return CPoint(up ? c.Width() * 3 / 4 : c.Width() / 4, c.Height() / 2);
        // One above the other, "up" is the upper half: in a 16 x 24 control the points are (8, 6)
        // and (8, 18).
        return CPoint(c.Width() / 2, up ? c.Height() / 4 : c.Height() * 3 / 4);
    }
    CString BuddyText() const {
        CString text;
        m_edit.GetWindowText(text);
        return text;
    }

    // Members are built in this order and destroyed in reverse, so the harness is there before the
    // first window and outlives the last.
    CHeadlessHarness m_h;
    CSpinParent m_parent;
    CEdit m_edit;
    CSpinButtonCtrl m_spin;
};

// One click and its outcome. A lower above upper makes a reversed range. wantDelta is the step the
// parent is asked about, which is reported even where the position cannot move.
struct StepCase {
    const char* name;
    int lower;
    int upper;
    bool wrap;
    int start;
    bool up;
    int want;
    int wantDelta;
};

TEST_F(SpinTest, AClickStepsTowardsTheNamedEndWrappingOnlyWhenAsked) {
    // Up moves towards upper, whichever way the numbers run. In the range 498 to 1 an up click at
    // 100 gives 99 with a delta of -1; at 1 it stays, or with wrapping jumps to 498, and the delta
    // is still -1.
    const StepCase cases[] = {
        {"up", 0, 10, false, 5, true, 6, 1},
        {"down", 0, 10, false, 5, false, 4, -1},
        {"up at the top stays", 0, 10, false, 10, true, 10, 1},
        {"up at the top wraps", 0, 10, true, 10, true, 0, 1},
        {"down at the bottom stays", 0, 10, false, 0, false, 0, -1},
        {"down at the bottom wraps", 0, 10, true, 0, false, 10, -1},
        {"reversed: up lowers the number", 498, 1, false, 100, true, 99, -1},
        {"reversed: down raises it", 498, 1, false, 100, false, 101, 1},
        {"reversed: up at 1 stays", 498, 1, false, 1, true, 1, -1},
        {"reversed: up at 1 wraps to 498", 498, 1, true, 1, true, 498, -1},
        {"reversed: down at 498 wraps to 1", 498, 1, true, 498, false, 1, 1},
    };
    MakePair(UDS_SETBUDDYINT | UDS_ALIGNRIGHT);
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One control serves all rows, so the wrap bit is removed first and added back only where
        // the row wants it. Otherwise a wrapping row would leak into the next.
        m_spin.ModifyStyle(UDS_WRAP, c.wrap ? static_cast<DWORD>(UDS_WRAP) : 0u);
        // The range goes in before the position because the position is held within the range: 100
        // set while 0 to 10 was still in force would end up as 10.
        m_spin.SetRange32(c.lower, c.upper);
        m_spin.SetPos32(c.start);
        m_parent.Clear();
        m_h.Click(&m_spin, Arrow(m_spin, c.up));

        EXPECT_EQ(m_spin.GetPos32(), c.want);
        CString want;
        want.Format("%d", c.want);
        EXPECT_EQ(BuddyText(), want);
        // Fatal, because the next lines read element 0. The question comes before the step, so
        // iPos is the position the click started from.
        ASSERT_EQ(m_parent.m_deltas.size(), 1u);
        EXPECT_EQ(m_parent.m_deltas[0].iPos, c.start);
        EXPECT_EQ(m_parent.m_deltas[0].iDelta, c.wantDelta);
        EXPECT_EQ(m_parent.m_deltas[0].hdr.idFrom, kSpinId);
        // The parent hears of a step that moved; nothing moved, nothing to hear.
        const std::vector<int> wantSteps = c.want == c.start ? std::vector<int>{} : std::vector<int>{c.want};
        EXPECT_EQ(m_parent.Steps(), wantSteps);
        // A click ends with one SB_ENDSCROLL whether or not it moved the position.
        EXPECT_EQ(m_parent.Ends(), 1);
        for (const CSpinParent::Scroll& s : m_parent.m_scrolls) {
            EXPECT_EQ(s.message, static_cast<UINT>(WM_VSCROLL));
            EXPECT_EQ(s.from, m_spin.m_hWnd);
        }
    }
}

TEST_F(SpinTest, TheBuddyShowsThePositionAsDecimalText) {
    struct Case {
        DWORD style;
        int base;
        int pos;
        const char* want;
    };
    // Base 10 groups digits by threes unless UDS_NOTHOUSANDS is set. Base 16 gives the prefix and
    // at least four digits, so 255 (FF) is padded to 0x00FF.
    const Case cases[] = {
        {0, 10, 12, "12"},
        {0, 10, 1234, "1,234"},
        {0, 10, -1234567, "-1,234,567"},
        {UDS_NOTHOUSANDS, 10, 1234, "1234"},
        {0, 16, 255, "0x00FF"},
    };
    MakePair(UDS_SETBUDDYINT);
    m_spin.SetRange32(-2000000, 2000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // The bit is cleared before the row's own style is added, so the row with base 16 does not
        // inherit it from the row above.
        m_spin.ModifyStyle(UDS_NOTHOUSANDS, c.style);
        m_spin.SetBase(c.base);
        m_spin.SetPos32(c.pos);
        EXPECT_EQ(BuddyText(), c.want);
        EXPECT_EQ(m_spin.GetPos32(), c.pos) << "the text reads back";
    }
}

TEST_F(SpinTest, ThePositionIsReadBackFromTheBuddy) {
    MakePair(UDS_SETBUDDYINT);
    m_spin.SetRange32(0, 500);
    m_spin.SetPos32(42);
    struct Case {
        const char* text;
        int want;
        bool error;
    };
    // The order of the rows matters. " 1,234 " is read as 1234, blanks and comma ignored, and held
    // to 500. "abc" and the empty text report an error and give the last good position, which is
    // the 500 of the row before. "12" shows that an error does not stick.
    const Case cases[] = {
        {"77", 77, false},  {" 1,234 ", 500, false}, {"9999", 500, false},
        {"abc", 500, true}, {"", 500, true},         {"12", 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_edit.SetWindowText(c.text);
        BOOL error = FALSE;
        EXPECT_EQ(m_spin.GetPos32(&error), c.want);
        EXPECT_EQ(error != FALSE, c.error);
        // GetPos packs two answers into one value: the position in the low word and a nonzero high
        // word for an error.
        EXPECT_EQ(m_spin.GetPos() & 0xFFFF, c.want);
        EXPECT_EQ((m_spin.GetPos() >> 16) != 0, c.error);
    }

    // A step starts from what the user typed.
    m_edit.SetFocus();
    // With the whole text selected, typing replaces the "12" left by the last row instead of
    // adding to it.
    m_edit.SetSel(0, -1);
    m_h.Type("200");
    m_h.Click(&m_spin, Arrow(m_spin, true));
    EXPECT_EQ(BuddyText(), "201");
}

TEST_F(SpinTest, SetPosKeepsThePositionInTheRange) {
    MakePair(UDS_SETBUDDYINT);
    m_spin.SetRange32(498, 1);
    int lower = 0;
    int upper = 0;
    // The limits come back in the order they were given, not sorted, since that order is what
    // marks the range as reversed.
    m_spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 498);
    EXPECT_EQ(upper, 1);
    // SetPos32 returns the position before the call, here the initial 0, although that lies
    // outside 498 to 1. The new value goes to the nearest limit: 600 becomes 498, and -3 below
    // becomes 1.
    EXPECT_EQ(m_spin.SetPos32(600), 0);
    EXPECT_EQ(m_spin.GetPos32(), 498);
    EXPECT_EQ(m_spin.SetPos(-3), 498);
    EXPECT_EQ(m_spin.GetPos32(), 1);
    EXPECT_EQ(BuddyText(), "1");
}

TEST_F(SpinTest, ArrowKeysInTheBuddyStepWhenTheStyleAsks) {
    MakePair(UDS_SETBUDDYINT | UDS_ARROWKEYS);
    m_spin.SetRange32(498, 1);
    m_spin.SetPos32(100);
    m_edit.SetFocus();
    m_parent.Clear();
    // The key goes to the edit, which has the focus, yet moves the control. The range is reversed,
    // so Up takes 100 to 99 and the two Downs lead through 100 to 101.
    m_h.Key(VK_UP);
    EXPECT_EQ(BuddyText(), "99");
    m_h.Key(VK_DOWN);
    m_h.Key(VK_DOWN);
    EXPECT_EQ(BuddyText(), "101");
    EXPECT_EQ(m_parent.Steps(), (std::vector<int>{99, 100, 101}));
    // Each key press is a complete scroll with its own SB_ENDSCROLL, hence three for three keys.
    EXPECT_EQ(m_parent.Ends(), 3);

    // The edit's own keys are still its own.
    m_h.Key(VK_HOME);
    // Home has put the caret at 0, so Right must bring it to 1.
    m_h.Key(VK_RIGHT);
    int start = 0;
    int end = 0;
    m_edit.GetSel(start, end);
    EXPECT_EQ(start, 1);

    // Taking the style away from a live control must work at once: the next Up leaves 101 alone.
    m_spin.ModifyStyle(UDS_ARROWKEYS, 0);
    m_h.Key(VK_UP);
    EXPECT_EQ(BuddyText(), "101");
}

TEST_F(SpinTest, TheParentMayVetoAStep) {
    MakePair(UDS_SETBUDDYINT);
    m_spin.SetRange32(0, 10);
    m_spin.SetPos32(5);
    // Any nonzero answer refuses the step. The parent is still asked once, but position and text
    // stay at 5 and no SB_THUMBPOSITION follows.
    m_parent.m_veto = 1;
    m_parent.Clear();
    m_h.Click(&m_spin, Arrow(m_spin, true));
    EXPECT_EQ(m_parent.m_deltas.size(), 1u);
    EXPECT_EQ(m_spin.GetPos32(), 5);
    EXPECT_EQ(BuddyText(), "5");
    EXPECT_TRUE(m_parent.Steps().empty());
}

TEST_F(SpinTest, AHorizontalOneStepsUpWithItsRightArrowAndScrollsSideways) {
    DWORD style = WS_CHILD | WS_VISIBLE;
    style |= UDS_HORZ;
    CSpinButtonCtrl spin;
    // This one has no buddy, so the position can only live in the control itself.
    ASSERT_TRUE(spin.Create(style, CRect(100, 100, 132, 116), &m_parent, kSpinId));
    spin.SetRange32(0, 10);
    spin.SetPos32(5);
    m_h.PumpUntilIdle();
    m_h.Click(&spin, Arrow(spin, true));
    EXPECT_EQ(spin.GetPos32(), 6);
    m_h.Click(&spin, Arrow(spin, false));
    m_h.Click(&spin, Arrow(spin, false));
    EXPECT_EQ(spin.GetPos32(), 4);
    ASSERT_FALSE(m_parent.m_scrolls.empty());
    for (const CSpinParent::Scroll& s : m_parent.m_scrolls)
        EXPECT_EQ(s.message, static_cast<UINT>(WM_HSCROLL));
    // The record was not cleared after SetPos32, so this also shows that setting the position from
    // code sends no SB_THUMBPOSITION; only the three clicks do.
    EXPECT_EQ(m_parent.Steps(), (std::vector<int>{6, 5, 4}));
}

TEST_F(SpinTest, HoldingAnArrowRepeatsUntilItIsLetGo) {
    MakePair(UDS_SETBUDDYINT);
    m_spin.SetRange32(0, 1000);
    m_spin.SetPos32(0);
    m_parent.Clear();
    const CPoint up = m_h.ToScreen(&m_spin, Arrow(m_spin, true));
    // The first step comes with the press itself, before any time has passed; the repeats come
    // later, as the harness moves its clock on.
    m_h.ButtonDown(up);
    EXPECT_EQ(m_spin.GetPos32(), 1);
    // The corner pixel belongs to the border of the upper arrow: shadow while pressed, light again
    // after the release.
    EXPECT_EQ(m_h.ClientPixel(&m_spin, CPoint(0, 0)), ToSurfaceColor(kNcShadow)) << "the arrow shows pressed";
    m_h.AdvanceTime(1000);
    const int held = m_spin.GetPos32();
    // A lower bound, so the test does not fix the repeat rate: the first step and at least three
    // repeats within the second.
    EXPECT_GE(held, 4);

    // Off the arrow it waits; back on it goes on.
    CRect window;
    m_spin.GetWindowRect(&window);
    // The button is still down, only the pointer has left the window by 20 pixels. The repeats
    // must pause without ending the hold.
    m_h.MoveMouse(CPoint(window.right + 20, window.top));
    m_h.AdvanceTime(1000);
    EXPECT_EQ(m_spin.GetPos32(), held);
    m_h.MoveMouse(up);
    m_h.AdvanceTime(300);
    EXPECT_GT(m_spin.GetPos32(), held);

    m_h.ButtonUp(up);
    const int released = m_spin.GetPos32();
    m_h.AdvanceTime(2000);
    EXPECT_EQ(m_spin.GetPos32(), released);
    EXPECT_EQ(m_parent.Ends(), 1);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(m_h.ClientPixel(&m_spin, CPoint(0, 0)), ToSurfaceColor(kNcLight));
    // Starting from 0 with steps of 1, the number of reported steps must equal the final position;
    // a lost or doubled message would show here.
    EXPECT_EQ(static_cast<int>(m_parent.Steps().size()), released);
}

TEST_F(SpinTest, AClickGivesTheBuddyTheFocus) {
    MakePair(UDS_SETBUDDYINT);
    // The focus is put elsewhere first, so finding it in the edit proves that the click moved it.
    m_parent.SetFocus();
    m_h.Click(&m_spin, Arrow(m_spin, false));
    EXPECT_EQ(::GetFocus(), m_edit.m_hWnd);
}

TEST_F(SpinTest, AnAlignedUpDownTakesItsPlaceOutOfTheBuddy) {
    struct Case {
        DWORD style;
        CRect wantBuddy;
        CRect wantSpin;
    };
    // The control's width of 16 comes off the buddy. Aligned right, the edit shrinks from 10..90
    // to 10..74 and the control fills 74..90; aligned left, the edit starts at 26. Without
    // alignment both keep the rectangles they were created with.
    const Case cases[] = {
        {UDS_ALIGNRIGHT, CRect(10, 10, 74, 34), CRect(74, 10, 90, 34)},
        {UDS_ALIGNLEFT, CRect(26, 10, 90, 34), CRect(10, 10, 26, 34)},
        {0, CRect(10, 10, 90, 34), CRect(0, 0, 16, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        MakePair(c.style);
        EXPECT_EQ(CWnd::FromHandle(reinterpret_cast<HWND>(m_spin.SendMessage(UDM_GETBUDDY)))->m_hWnd, m_edit.m_hWnd);
        EXPECT_EQ(RectInParent(m_edit), c.wantBuddy);
        EXPECT_EQ(RectInParent(m_spin), c.wantSpin);
        // Both windows go before the next round, because MakePair creates them again in the same
        // two members.
        m_spin.DestroyWindow();
        m_edit.DestroyWindow();
    }
}

TEST_F(SpinTest, ABuddySetLaterIsAlignedAndTakesTheArrowKeys) {
    ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 34), &m_parent,
                                kEditId));
    DWORD style = WS_CHILD | WS_VISIBLE;
    style |= UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
    ASSERT_TRUE(m_spin.Create(style, CRect(200, 100, 216, 124), &m_parent, kSpinId));
    // The edit was created first, but without UDS_AUTOBUDDY the control does not pick it up by
    // itself.
    EXPECT_EQ(m_spin.GetBuddy(), nullptr);
    m_spin.SetRange32(0, 9);
    m_spin.SetPos32(3);
    // SetBuddy returns the buddy it replaces, so the first call gives null. It also moves the
    // control from x = 200 to the edit's right end, 90 - 16 = 74.
    EXPECT_EQ(m_spin.SetBuddy(&m_edit), nullptr);
    EXPECT_EQ(m_spin.GetBuddy()->m_hWnd, m_edit.m_hWnd);
    EXPECT_EQ(RectInParent(m_spin), CRect(74, 10, 90, 34));
    m_edit.SetFocus();
    // The 3 set while there was no buddy must carry over, so Up shows 4.
    m_h.Key(VK_UP);
    EXPECT_EQ(BuddyText(), "4");
}

} // namespace
