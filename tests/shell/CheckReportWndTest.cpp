// The trace windows: one per key, fed by the trace functions through the main frame; a full
// window continues in a new one; closing any window of a chain closes the chain; scrolling by
// bar, keys and wheel; what the client area shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DebugTrace.h"
#include "platform/Wnd.h"
#include "shell/CheckReportList.h"
#include "shell/CheckReportWnd.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kChannel = 7;

class CheckReportWndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start()); }
    ~CheckReportWndTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("CheckReportWnd.png");
        app.Exit();
    }

    CCheckReportList& List() { return app.Frame()->m_reportList; }
    CCheckReportWnd* Head(int channel = kChannel, int id = 0) { return List().Find(id, channel); }

    // Lines "0", "1" … up to count - 1 through the trace channel; the first carries the title.
    void TraceNumberedLines(int count, const char* title, int channel = kChannel) {
        for (int i = 0; i < count; ++i)
            DebugTrace(channel, std::to_string(i).c_str(), i == 0 ? title : nullptr);
    }

    static CString Title(CWnd* wnd) {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    static CRect ClientOnScreen(CWnd* wnd) {
        CRect r;
        wnd->GetClientRect(&r);
        wnd->ClientToScreen(&r);
        return r;
    }
    static SCROLLINFO Bar(CWnd* wnd, int bar) {
        SCROLLINFO info{};
        info.fMask = SIF_ALL;
        wnd->GetScrollInfo(bar, &info);
        return info;
    }
    // Brings the window in front of the main frame, as the player's click would.
    void Click(CWnd* wnd, int button) {
        wnd->BringWindowToTop();
        app.H().PumpUntilIdle();
        const CPoint pt = ClientOnScreen(wnd).CenterPoint();
        ClickScreenPoint(app.H().Backend(), pt, button);
        app.H().PumpUntilIdle();
    }
    // Dark pixels in the client row band [y, y + height) between x0 and x1 (client coordinates).
    bool HasInk(CWnd* wnd, int y, int height, int x0, int x1) {
        const CRect client = ClientOnScreen(wnd);
        for (int yy = y; yy < y + height; ++yy)
            for (int xx = x0; xx < x1; ++xx)
                if ((app.H().CanvasPixel(CPoint(client.left + xx, client.top + yy)) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    }

    AppStart app;
};

TEST_F(CheckReportWndTest, TheLineAfterTwentyThousandOpensAContinuationBesideTheFullWindow) {
    TraceNumberedLines(kMaxReportLines, "連合軍航空機生産");
    CCheckReportWnd* head = Head();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetLineCount(), kMaxReportLines);
    EXPECT_EQ(head->m_pNext, nullptr) << "the 20,000th line stays in the first window";
    EXPECT_EQ(Title(head), "連合軍航空機生産");
    CRect headRect;
    head->GetWindowRect(&headRect);
    EXPECT_EQ(headRect, CRect(0, 0, 512, 384)) << "the screen's top-left quarter";

    DebugTrace(kChannel, "20000");
    CCheckReportWnd* next = head->m_pNext;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(head->GetLineCount(), kMaxReportLines);
    ASSERT_EQ(next->GetLineCount(), 1);
    EXPECT_EQ(next->GetLine(0), "20000");
    EXPECT_EQ(Title(next), "連合軍航空機生産+");
    EXPECT_EQ(next->m_pPrev, head);
    CRect nextRect;
    next->GetWindowRect(&nextRect);
    EXPECT_EQ(nextRect.TopLeft(), ClientOnScreen(head).TopLeft()) << "opens at the full window's client corner";
    EXPECT_EQ(nextRect.Size(), CSize(512, 384));
    EXPECT_EQ(List().GetCount(), 1) << "only the head is registered";
    EXPECT_EQ(CWnd::GetActiveWindow(), app.Frame()) << "trace windows never take activation";
    EXPECT_EQ(Bar(head, SB_VERT).nMax, kMaxReportLines - 1) << "the full window is brought up to date first";

    // The next lines fill the continuation, not the head.
    DebugTrace(kChannel, "20001");
    EXPECT_EQ(next->GetLineCount(), 2);
    EXPECT_EQ(head->GetLineCount(), kMaxReportLines);
    // A refresh record reaches every window of the chain, so idle time has nothing left.
    DebugTraceRefresh(kChannel);
    EXPECT_FALSE(List().RefreshAtIdle());
}

TEST_F(CheckReportWndTest, AContinuationThatWouldLeaveTheScreenOpensAtItsTopLeftCorner) {
    struct Case {
        CPoint headAt;
        CPoint expected; // (-1,-1): at the head's client corner
    };
    const std::vector<Case> cases = {
        {{0, 0}, {-1, -1}},     {{520, 0}, {0, 0}}, // would reach past the right edge
        {{0, 380}, {0, 0}},                         // past the bottom edge
        {{505, 370}, {0, 0}},                       // both
        {{490, 350}, {-1, -1}},
    };
    int channel = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "head at " << c.headAt.x << "," << c.headAt.y);
        DebugTrace(++channel, "0", "T");
        CCheckReportWnd* head = Head(channel);
        ASSERT_NE(head, nullptr);
        head->MoveWindow(c.headAt.x, c.headAt.y, 512, 384);
        for (int i = 1; i <= kMaxReportLines; ++i)
            head->AppendLine("x");
        ASSERT_NE(head->m_pNext, nullptr);
        CRect r;
        head->m_pNext->GetWindowRect(&r);
        const CPoint expected = c.expected.x < 0 ? ClientOnScreen(head).TopLeft() : c.expected;
        EXPECT_EQ(r.TopLeft(), expected);
        EXPECT_EQ(r.Size(), CSize(512, 384));
    }
}

TEST_F(CheckReportWndTest, EachWindowOfAChainHasOneMorePlusThanTheOneBefore) {
    DebugTrace(kChannel, "0", "艦船建造");
    CCheckReportWnd* head = Head();
    ASSERT_NE(head, nullptr);
    for (int i = 1; i < 2 * kMaxReportLines + 1; ++i)
        head->AppendLine("x");
    ASSERT_NE(head->m_pNext, nullptr);
    ASSERT_NE(head->m_pNext->m_pNext, nullptr);
    EXPECT_EQ(Title(head->m_pNext), "艦船建造+");
    EXPECT_EQ(Title(head->m_pNext->m_pNext), "艦船建造++");
    EXPECT_EQ(head->m_pNext->m_pNext->GetLineCount(), 1);
    // Appending to the last line goes to the chain's last window.
    head->AppendToLastLine("yz");
    EXPECT_EQ(head->m_pNext->m_pNext->GetLine(0), "xyz");
}

TEST_F(CheckReportWndTest, ClosingAnyWindowOfAChainClosesTheChainAndTheRegistryForgetsIt) {
    // By a right click in the client area, on each window of a three-window chain.
    for (int closed = 0; closed < 3; ++closed) {
        SCOPED_TRACE(testing::Message() << "right click on window " << closed);
        DebugTrace(kChannel, "0", "T");
        CCheckReportWnd* head = Head();
        ASSERT_NE(head, nullptr);
        for (int i = 1; i < 2 * kMaxReportLines + 1; ++i)
            head->AppendLine("x");
        std::vector<CCheckReportWnd*> chain = {head, head->m_pNext, head->m_pNext->m_pNext};
        std::vector<HWND> handles;
        for (CCheckReportWnd* w : chain)
            handles.push_back(w->GetSafeHwnd());
        Click(chain[static_cast<size_t>(closed)], 1);
        for (HWND h : handles)
            EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(List().GetCount(), 0);
        EXPECT_TRUE(IsWindow(app.Frame()->GetSafeHwnd()));
        // The next line makes a fresh window.
        DebugTrace(kChannel, "again");
        ASSERT_NE(Head(), nullptr);
        EXPECT_EQ(Head()->GetLineCount(), 1);
        EXPECT_EQ(Title(Head()), "") << "a window made without a title";
        List().Dispatch(TraceRecord{0, kChannel, kReportDestroy, nullptr, nullptr});
        EXPECT_EQ(List().GetCount(), 0);
    }
}

// Only the text closes the window on a right click: the caption, the bars and the keyboard's menu
// key get the usual handling.
TEST_F(CheckReportWndTest, AContextMenuRequestOutsideTheTextClosesNothing) {
    DebugTrace(kChannel, "0", "T");
    CCheckReportWnd* head = Head();
    ASSERT_NE(head, nullptr);
    CRect window;
    head->GetWindowRect(&window);
    const CRect client = ClientOnScreen(head);
    const CPoint outside[] = {{window.left + window.Width() / 2, window.top + 2},
                              {client.right + 2, client.top + client.Height() / 2},
                              {-1, -1}};
    for (const CPoint& pt : outside) {
        head->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(head->GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
        app.H().PumpUntilIdle();
        ASSERT_EQ(Head(), head) << pt.x << "," << pt.y;
    }
    head->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(head->GetSafeHwnd()),
                      MAKELPARAM(client.left, client.top));
    app.H().PumpUntilIdle();
    EXPECT_EQ(Head(), nullptr) << "the text's top-left pixel is inside";
}

TEST_F(CheckReportWndTest, TheMainWindowsEndDestroysEveryTraceWindow) {
    DebugTrace(1, "a");
    DebugTrace(2, "b");
    std::vector<HWND> handles = {Head(1)->GetSafeHwnd(), Head(2)->GetSafeHwnd()};
    app.Frame()->DestroyWindow();
    app.H().PumpUntilIdle();
    for (HWND h : handles)
        EXPECT_FALSE(IsWindow(h));
}

TEST_F(CheckReportWndTest, RecordsByKindAndKey) {
    auto send = [this](int id, int channel, int kind, const char* text) {
        List().Dispatch(TraceRecord{id, channel, kind, text, nullptr});
    };
    // Refresh, destroy and clear of a key without a window make none.
    for (int kind : {kReportRefresh, kReportDestroy, kReportClear, kReportNothing})
        send(0, kChannel, kind, "x");
    EXPECT_EQ(List().GetCount(), 0);

    send(1, kChannel, kReportAppendLine, "one");
    send(2, kChannel, kReportAppendLine, "two");
    send(2, kChannel, kReportCreate, nullptr);
    ASSERT_EQ(List().GetCount(), 2) << "same channel, different ids: different windows";
    CCheckReportWnd* first = Head(kChannel, 1);
    CCheckReportWnd* second = Head(kChannel, 2);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->GetLine(0), "one");
    EXPECT_EQ(second->GetLine(0), "two");

    send(1, kChannel, kReportNothing, "ignored");
    EXPECT_EQ(first->GetLineCount(), 1);
    EXPECT_EQ(List().GetCount(), 2);

    send(1, kChannel, kReportAppendToLastLine, "+more");
    send(1, kChannel, kReportAppendLineAndRefresh, "next");
    ASSERT_EQ(first->GetLineCount(), 2);
    EXPECT_EQ(first->GetLine(0), "one+more");
    EXPECT_EQ(first->GetLine(1), "next");

    send(3, kChannel, kReportCreate, nullptr);
    send(3, kChannel, kReportAppendToLastLine, "first");
    EXPECT_EQ(Head(kChannel, 3)->GetLine(0), "first") << "a window without lines gets the text as its first line";

    send(1, kChannel, kReportClear, nullptr);
    EXPECT_EQ(first->GetLineCount(), 0);
    send(2, kChannel, kReportDestroy, nullptr);
    EXPECT_EQ(List().GetCount(), 2);
    EXPECT_EQ(Head(kChannel, 2), nullptr);
    EXPECT_EQ(Head(kChannel, 1), first) << "the others keep their order";

    // The sink channel never makes a window.
    DebugTrace(kTraceSinkChannel, "nothing", "nothing");
    EXPECT_EQ(List().GetCount(), 2);
}

TEST_F(CheckReportWndTest, ClearingAChainClosesItsContinuationsAndKeepsTheHead) {
    DebugTrace(kChannel, "0", "T");
    CCheckReportWnd* head = Head();
    ASSERT_NE(head, nullptr);
    for (int i = 1; i < 2 * kMaxReportLines + 1; ++i)
        head->AppendLine(std::string(100, 'x').c_str());
    ASSERT_NE(head->m_pNext, nullptr);
    const HWND continuations[] = {head->m_pNext->GetSafeHwnd(), head->m_pNext->m_pNext->GetSafeHwnd()};
    DebugTraceRefresh(kChannel);
    head->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 500), 0);
    head->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    ASSERT_EQ(head->GetVertPos(), 500);
    ASSERT_GT(head->GetHorzPos(), 0);

    List().Dispatch(TraceRecord{0, kChannel, kReportClear, nullptr, nullptr});
    for (HWND h : continuations)
        EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(head->m_pNext, nullptr);
    EXPECT_EQ(head->GetLineCount(), 0);
    EXPECT_EQ(head->GetVertPos(), 0);
    EXPECT_EQ(head->GetHorzPos(), 0);
    EXPECT_EQ(Head(), head) << "the head stays registered";
    EXPECT_EQ(Title(head), "T");
    DebugTrace(kChannel, "after");
    EXPECT_EQ(head->GetLineCount(), 1);
    EXPECT_EQ(head->GetLine(0), "after");
}

// Kinds 2 and 6 bring the window up to date at once, so idle time finds nothing left to do.
TEST_F(CheckReportWndTest, RefreshRecordsLeaveNothingForIdleTime) {
    const struct {
        int lastKind; // sent after an appended line; -1: none
        bool idleRefreshes;
    } cases[] = {{-1, true}, {kReportRefresh, false}, {kReportAppendLineAndRefresh, false}, {kReportNothing, true}};
    int channel = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastKind);
        ++channel;
        List().Dispatch(TraceRecord{0, channel, kReportAppendLine, "line", nullptr});
        if (c.lastKind >= 0) List().Dispatch(TraceRecord{0, channel, c.lastKind, "more", nullptr});
        EXPECT_EQ(List().RefreshAtIdle(), c.idleRefreshes);
        EXPECT_FALSE(List().RefreshAtIdle());
    }
}

TEST_F(CheckReportWndTest, IdleTimeRefreshesOneChangedWindowPerCall) {
    DebugTrace(1, "a");
    DebugTrace(2, "b");
    EXPECT_TRUE(List().RefreshAtIdle());
    EXPECT_TRUE(List().RefreshAtIdle());
    EXPECT_FALSE(List().RefreshAtIdle()) << "both windows are up to date";
    DebugTrace(2, "c");
    EXPECT_TRUE(List().RefreshAtIdle());
    EXPECT_FALSE(List().RefreshAtIdle());
}

// Line i shows i % 20 + 1 zeros, so each row's ink ends at a known column.
class CheckReportScrollTest : public CheckReportWndTest {
protected:
    void SetUp() override {
        CheckReportWndTest::SetUp();
        for (int i = 0; i < kLines; ++i)
            DebugTrace(kChannel, std::string(static_cast<size_t>(i % 20 + 1), '0').c_str(), i == 0 ? "T" : nullptr);
        DebugTraceRefresh(kChannel);
        wnd = Head();
        ASSERT_NE(wnd, nullptr);
        Click(wnd, 0);
        CRect client;
        wnd->GetClientRect(&client);
        visible = client.Height() / wnd->GetLineHeight();
        ASSERT_GT(visible, 5);
    }
    void Wheel(int delta) {
        app.H().Backend().InjectWheel(delta, ClientOnScreen(wnd).CenterPoint());
        app.H().PumpUntilIdle();
    }
    void Key(UINT vk) {
        PressKey(app.H().Backend(), vk);
        app.H().PumpUntilIdle();
    }
    // The top row shows the line at the vertical position.
    void ExpectTopRowShowsLine(int line) {
        const int cw = wnd->GetCharWidth();
        const int ink = line % 20 + 1;
        EXPECT_TRUE(HasInk(wnd, 0, wnd->GetLineHeight(), 0, ink * cw)) << "line " << line;
        EXPECT_FALSE(HasInk(wnd, 0, wnd->GetLineHeight(), ink * cw + 1, 21 * cw)) << "line " << line;
    }

    static constexpr int kLines = 100;
    CCheckReportWnd* wnd = nullptr;
    int visible = 0;
};

TEST_F(CheckReportScrollTest, OneWheelNotchScrollsThreeLines) {
    ASSERT_EQ(CWnd::GetActiveWindow(), wnd);
    struct Step {
        int delta;
        int pos;
    };
    // Towards the player (negative) goes down the lines; half a notch or less only piles up, and
    // what is left over after scrolling counts towards the next turn.
    const std::vector<Step> steps = {
        {-120, 3}, {-120, 6}, {120, 3}, {-60, 3}, {-1, 6}, {-60, 9}, {-2, 9}, {240, 6}, {120, 3}, {120, 0}, {120, 0},
    };
    ExpectTopRowShowsLine(0);
    for (const Step& s : steps) {
        Wheel(s.delta);
        EXPECT_EQ(wnd->GetVertPos(), s.pos) << "after " << s.delta;
    }
    Wheel(-120);
    EXPECT_EQ(wnd->GetVertPos(), 3);
    EXPECT_EQ(wnd->GetScrollPos(SB_VERT), 3);
    ExpectTopRowShowsLine(3);
}

TEST_F(CheckReportScrollTest, KeysAndBarsScrollWithinTheLines) {
    Key(VK_DOWN);
    EXPECT_EQ(wnd->GetVertPos(), 1);
    ExpectTopRowShowsLine(1);
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(wnd->GetVertPos(), 0) << "not above the first line";
    Key(VK_NEXT);
    EXPECT_EQ(wnd->GetVertPos(), visible);
    ExpectTopRowShowsLine(visible);
    for (int i = 0; i < 10; ++i)
        Key(VK_NEXT);
    EXPECT_EQ(wnd->GetVertPos(), kLines - visible) << "the last page ends with the last line";
    Key(VK_DOWN);
    EXPECT_EQ(wnd->GetVertPos(), kLines - visible);
    Key(VK_PRIOR);
    EXPECT_EQ(wnd->GetVertPos(), kLines - 2 * visible);
    wnd->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 42), 0);
    EXPECT_EQ(wnd->GetVertPos(), 42);
    app.H().PumpUntilIdle();
    ExpectTopRowShowsLine(42);
    for (int i = 0; i < 100; ++i)
        Key(VK_PRIOR);
    EXPECT_EQ(wnd->GetVertPos(), 0);

    // Sideways by a character or a client width, within the widest line.
    DebugTrace(kChannel, std::string(200, '0').c_str());
    DebugTraceRefresh(kChannel);
    const int cw = wnd->GetCharWidth();
    CRect client;
    wnd->GetClientRect(&client);
    wnd->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(wnd->GetHorzPos(), cw);
    wnd->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    wnd->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(wnd->GetHorzPos(), 0);
    wnd->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(wnd->GetHorzPos(), client.Width());
    for (int i = 0; i < 5; ++i)
        wnd->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(wnd->GetHorzPos(), 200 * cw - client.Width());
    EXPECT_EQ(wnd->GetScrollPos(SB_HORZ), 200 * cw - client.Width());
}

// The bars follow the lines: new lines keep the place the reader scrolled to, a larger window
// pulls the place back so its last page is full, and lines that fit leave no bar.
TEST_F(CheckReportScrollTest, BarsKeepThePlaceAsLinesComeAndPullItBackAsTheWindowGrows) {
    SCROLLINFO v = Bar(wnd, SB_VERT);
    EXPECT_EQ(v.nMax, kLines - 1);
    EXPECT_EQ(static_cast<int>(v.nPage), visible);
    EXPECT_EQ(Bar(wnd, SB_HORZ).nMax, 0) << "20 characters fit the width";

    Key(VK_NEXT);
    Key(VK_NEXT);
    ASSERT_EQ(wnd->GetVertPos(), 2 * visible);
    for (int i = 0; i < 20; ++i)
        DebugTrace(kChannel, "0");
    DebugTraceRefresh(kChannel);
    EXPECT_EQ(Bar(wnd, SB_VERT).nMax, kLines + 19);
    EXPECT_EQ(wnd->GetVertPos(), 2 * visible) << "new lines do not move the place";
    EXPECT_EQ(Bar(wnd, SB_VERT).nPos, 2 * visible);

    for (int i = 0; i < 10; ++i)
        Key(VK_NEXT);
    ASSERT_EQ(wnd->GetVertPos(), kLines + 20 - visible);
    CRect window;
    wnd->GetWindowRect(&window);
    wnd->MoveWindow(window.left, window.top, window.Width(), window.Height() + 10 * wnd->GetLineHeight());
    const int taller = visible + 10;
    EXPECT_EQ(static_cast<int>(Bar(wnd, SB_VERT).nPage), taller);
    EXPECT_EQ(wnd->GetVertPos(), kLines + 20 - taller) << "the last page stays full";
    EXPECT_EQ(Bar(wnd, SB_VERT).nPos, kLines + 20 - taller);

    // Sideways the same, in pixels.
    DebugTrace(kChannel, std::string(300, '0').c_str());
    DebugTraceRefresh(kChannel);
    const int cw = wnd->GetCharWidth();
    CRect client;
    wnd->GetClientRect(&client);
    SCROLLINFO h = Bar(wnd, SB_HORZ);
    EXPECT_EQ(h.nMax, 300 * cw - 1);
    EXPECT_EQ(static_cast<int>(h.nPage), client.Width());
    for (int i = 0; i < 10; ++i)
        wnd->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    ASSERT_EQ(wnd->GetHorzPos(), 300 * cw - client.Width());
    wnd->MoveWindow(window.left, window.top, window.Width() + 100, window.Height());
    wnd->GetClientRect(&client);
    EXPECT_EQ(wnd->GetHorzPos(), 300 * cw - client.Width());
    EXPECT_EQ(Bar(wnd, SB_HORZ).nPos, 300 * cw - client.Width());

    // A window large enough for every line needs no bars and shows the first line.
    wnd->MoveWindow(window.left, window.top, 400 * cw, 200 * wnd->GetLineHeight());
    EXPECT_EQ(wnd->GetVertPos(), 0);
    EXPECT_EQ(wnd->GetHorzPos(), 0);
    Key(VK_DOWN);
    EXPECT_EQ(wnd->GetVertPos(), 0) << "nothing to scroll";
}

TEST_F(CheckReportScrollTest, BelowTheLastLineTheClientAreaIsWhite) {
    wnd->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, kLines - 2), 0);
    app.H().PumpUntilIdle();
    const int lh = wnd->GetLineHeight();
    EXPECT_TRUE(HasInk(wnd, 0, 2 * lh, 0, 21 * wnd->GetCharWidth()));
    CRect client;
    wnd->GetClientRect(&client);
    EXPECT_FALSE(HasInk(wnd, 2 * lh, client.Height() - 2 * lh, 0, client.Width()));
}

} // namespace
