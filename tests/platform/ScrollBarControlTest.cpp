// The scroll bar control: what a click on each part tells the parent, dragging the thumb, holding
// the shaft down until the thumb reaches the pointer, and the position kept within the range.
#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameLayout.h"
#include "platform/HeadlessHarness.h"
#include "platform/NonClientPainter.h"
#include "platform/ScrollBar.h"
#include "platform/SurfaceColor.h"

namespace {

constexpr UINT kBarId = 1500;

// Stands in for a scrolling window: it records each scroll message in order and leaves the rest to
// CWnd. Without m_follow it only listens and the bar stays where it is; with it, the bar is moved
// from inside the message, as the holding tests need.
class CScrollParent : public CWnd {
public:
    struct Scroll {
        UINT message;
        int code;
        int pos;
        HWND from;
    };
    std::vector<Scroll> m_scrolls;
    CScrollBar* m_follow = nullptr; // moves this bar as a scrolling window would

    std::vector<int> Codes() const {
        std::vector<int> out;
        for (const Scroll& s : m_scrolls)
            out.push_back(s.code);
        return out;
    }
    int Count(int code) const {
        int n = 0;
        for (const Scroll& s : m_scrolls)
            n += s.code == code ? 1 : 0;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_VSCROLL && message != WM_HSCROLL) return CWnd::WindowProc(message, wParam, lParam);
        // The high word is read as a signed short so that a position below zero keeps its sign.
        // lParam carries the handle of the bar that sent the message.
        const Scroll s{message, LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam)};
        m_scrolls.push_back(s);
        if (m_follow) {
            SCROLLINFO info;
            m_follow->GetScrollInfo(&info);
            const int page = static_cast<int>(info.nPage);
            // Indexed by the scroll code: line up, line down, page up and page down are 0 to 3.
            // With a page of 10 the moves are -1, 1, -10 and 10. SB_ENDSCROLL has a higher value
            // and moves nothing.
            const int moves[] = {-1, 1, -page, page};
            if (s.code <= static_cast<int>(SB_PAGEDOWN)) m_follow->SetScrollPos(info.nPos + moves[s.code]);
            if (s.code == SB_THUMBTRACK || s.code == SB_THUMBPOSITION) m_follow->SetScrollPos(s.pos);
        }
        return 0;
    }
};

class ScrollBarControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                      nullptr, nullptr));
        m_parent.SetActiveWindow();
    }
    void TearDown() override {
        // The canvas is saved under the test's name only when something failed.
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A 16 x 200 bar (or 200 x 16) over 0..100 with a page of 10: the shaft runs from 16 to 184,
    // the thumb is 16 long.
    void Make(CScrollBar& bar, bool vertical, int pos = 0) {
        DWORD style = WS_CHILD | WS_VISIBLE;
        style |= vertical ? SBS_VERT : SBS_HORZ;
        const CRect rect = vertical ? CRect(10, 10, 26, 210) : CRect(10, 10, 210, 26);
        ASSERT_TRUE(bar.Create(style, rect, &m_parent, kBarId));
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = 100;
        info.nPage = 10;
        info.nPos = pos;
        bar.SetScrollInfo(&info);
        m_h.PumpUntilIdle();
    }
    // A point along the bar, `along` pixels from its start, in the middle across.
    static CPoint Along(bool vertical, int along) { return vertical ? CPoint(8, along) : CPoint(along, 8); }
    // Works out the thumb from the bar's present scroll values with the shared layout function, so
    // a test can ask where the thumb is without reading pixels.
    CRect ThumbOf(const CScrollBar& bar, bool vertical) const {
        SCROLLINFO info;
        bar.GetScrollInfo(&info);
        CRect client;
        bar.GetClientRect(&client);
        return ComputeScrollBarParts(client, vertical, info).thumb;
    }

    CHeadlessHarness m_h;
    CScrollParent m_parent;
};

TEST_F(ScrollBarControlTest, EachPartTellsTheParentItsCode) {
    struct Case {
        const char* name;
        int along;
        std::vector<int> want;
    };
    // The position is 45: the thumb lies from 91 to 107.
    const Case cases[] = {
        {"the low arrow", 8, {SB_LINEUP, SB_ENDSCROLL}},
        {"the high arrow", 192, {SB_LINEDOWN, SB_ENDSCROLL}},
        {"the shaft before the thumb", 50, {SB_PAGEUP, SB_ENDSCROLL}},
        {"the shaft after the thumb", 150, {SB_PAGEDOWN, SB_ENDSCROLL}},
        {"the thumb, not moved", 99, {SB_THUMBPOSITION, SB_ENDSCROLL}},
    };
    for (bool vertical : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (vertical ? " (vertical)" : " (horizontal)"));
            CScrollBar bar;
            Make(bar, vertical, 45);
            m_parent.m_scrolls.clear();
            m_h.Click(&bar, Along(vertical, c.along));
            EXPECT_EQ(m_parent.Codes(), c.want);
            for (const CScrollParent::Scroll& s : m_parent.m_scrolls) {
                EXPECT_EQ(s.message, static_cast<UINT>(vertical ? WM_VSCROLL : WM_HSCROLL));
                EXPECT_EQ(s.from, bar.m_hWnd);
                if (s.code == SB_THUMBPOSITION) { EXPECT_EQ(s.pos, 45); }
            }
            EXPECT_EQ(bar.GetScrollPos(), 45) << "the bar waits for its parent to move it";
            bar.DestroyWindow();
            m_h.AdvanceTime(1000);
        }
    }
}

TEST_F(ScrollBarControlTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
    CScrollBar bar;
    Make(bar, true);
    // The arrow takes 16 pixels, and half the thumb another 8.
    const int y = 24; // the thumb's middle at position 0
    m_h.ButtonDown(m_h.ToScreen(&bar, CPoint(8, y)));
    m_h.MoveMouse(&bar, CPoint(8, y + 500));
    EXPECT_EQ(m_parent.m_scrolls.back().code, SB_THUMBTRACK);
    // The limit is 100 - 10 + 1 = 91, not 100, because the last page must still end at the range's
    // end. The pointer is far past the bar, so the bar has to go on following it outside its own
    // area.
    EXPECT_EQ(m_parent.m_scrolls.back().pos, bar.GetScrollLimit()) << "held at the end the page allows";
    m_h.MoveMouse(&bar, CPoint(8, y - 500));
    EXPECT_EQ(m_parent.m_scrolls.back().pos, 0);

    // Halfway along the thumb's travel is halfway through the positions.
    m_h.MoveMouse(&bar, CPoint(8, y + 76));
    const int halfway = m_parent.m_scrolls.back().pos;
    // 76 is half of the 152 pixels of travel, which gives 45.5; the tolerance of 1 allows rounding
    // either way.
    EXPECT_NEAR(halfway, 91 / 2, 1);
    SCROLLINFO info;
    bar.GetScrollInfo(&info, SIF_POS | SIF_TRACKPOS);
    EXPECT_EQ(info.nTrackPos, halfway);
    // The parent does not follow here, so the real position stays 0 while only the track position
    // moves with the drag.
    EXPECT_EQ(info.nPos, 0);
    // The thumb is drawn where it is being dragged.
    EXPECT_EQ(m_h.ClientPixel(&bar, CPoint(8, y + 76)), ToSurfaceColor(kNcFace));
    // The spot where the drag began is bare shaft again, though the position is still 0.
    EXPECT_EQ(m_h.ClientPixel(&bar, CPoint(8, y)), ToSurfaceColor(kNcScrollTrack));

    m_parent.m_scrolls.clear();
    m_h.ButtonUp(m_h.ToScreen(&bar, CPoint(8, y + 76)));
    // The list was cleared just before the release, so these two are all that letting go sends.
    // The final position comes first and the end after it.
    ASSERT_EQ(m_parent.Codes(), (std::vector<int>{SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(m_parent.m_scrolls[0].pos, halfway);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ScrollBarControlTest, HoldingTheShaftPagesUntilTheThumbReachesThePointer) {
    CScrollBar bar;
    Make(bar, true);
    m_parent.m_follow = &bar;
    const CPoint pointer(8, 150);
    m_h.ButtonDown(m_h.ToScreen(&bar, pointer));
    // The press pages once at once, before any time has passed.
    EXPECT_EQ(bar.GetScrollPos(), 10);
    m_h.AdvanceTime(3000);
    // Paging by 10, position 70 puts the thumb at about 133 to 149, just short of the pointer at
    // 150. Position 80 puts it at about 150 to 166, so the paging ends there.
    EXPECT_TRUE(ThumbOf(bar, true).PtInRect(pointer));
    const int pages = m_parent.Count(SB_PAGEDOWN);
    EXPECT_GT(pages, 2);
    m_h.AdvanceTime(1000);
    // The button is still down for this second, yet no page is added once the thumb is under the
    // pointer.
    EXPECT_EQ(m_parent.Count(SB_PAGEDOWN), pages);
    m_h.ButtonUp(m_h.ToScreen(&bar, pointer));
    EXPECT_EQ(m_parent.Count(SB_ENDSCROLL), 1);
    // Had the thumb gone past the pointer, the bar would have paged back.
    EXPECT_EQ(m_parent.Count(SB_PAGEUP), 0);
}

TEST_F(ScrollBarControlTest, HoldingAnArrowRepeatsUntilItIsLetGo) {
    CScrollBar bar;
    Make(bar, false);
    m_parent.m_follow = &bar;
    const CPoint arrow = m_h.ToScreen(&bar, Along(false, 192));
    m_h.ButtonDown(arrow);
    m_h.AdvanceTime(1000);
    const int held = bar.GetScrollPos();
    // A loose lower bound, so the test does not fix the repeat's delay and rate.
    EXPECT_GE(held, 4);
    m_h.ButtonUp(arrow);
    m_h.AdvanceTime(1000);
    EXPECT_EQ(bar.GetScrollPos(), held);
    // Each message moved the bar by one, so their count equals the position reached, and none came
    // after the release. SB_LINERIGHT has the same value as SB_LINEDOWN.
    EXPECT_EQ(m_parent.Count(SB_LINERIGHT), held);
}

TEST_F(ScrollBarControlTest, ThePositionStaysInTheRangeThePageAllows) {
    struct Case {
        const char* name;
        int min;
        int max;
        UINT page;
        int pos;
        int wantPos;
        UINT wantPage;
    };
    // With a page the highest position is max - page + 1, so 95 becomes 100 - 10 + 1 = 91; without
    // one it is max itself. A page of 500 is cut to the 101 positions from 0 to 100, which leaves
    // 0 as the only position.
    const Case cases[] = {
        {"inside", 0, 100, 10, 50, 50, 10},
        {"past the last page", 0, 100, 10, 95, 91, 10},
        {"past the end without a page", 0, 100, 0, 150, 100, 0},
        {"before the start", 0, 100, 10, -5, 0, 10},
        {"a page longer than the range", 0, 100, 500, 50, 0, 101},
        {"a range below zero", -50, 50, 0, -60, -50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScrollBar bar;
        DWORD style = WS_CHILD | WS_VISIBLE;
        style |= SBS_VERT;
        ASSERT_TRUE(bar.Create(style, CRect(10, 10, 26, 210), &m_parent, kBarId));
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = c.min;
        info.nMax = c.max;
        info.nPage = c.page;
        info.nPos = c.pos;
        bar.SetScrollInfo(&info);
        SCROLLINFO got;
        bar.GetScrollInfo(&got);
        EXPECT_EQ(got.nPos, c.wantPos);
        EXPECT_EQ(got.nPage, c.wantPage);
        EXPECT_EQ(got.nMin, c.min);
        EXPECT_EQ(got.nMax, c.max);
        bar.DestroyWindow();
    }

    CScrollBar bar;
    Make(bar, true, 80);
    // The call returns the position before it, while the new one is held at the limit.
    EXPECT_EQ(bar.SetScrollPos(200), 80);
    EXPECT_EQ(bar.GetScrollPos(), 91);
    bar.SetScrollRange(0, 50);
    int min = -1;
    int max = -1;
    bar.GetScrollRange(&min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 50);
    EXPECT_EQ(bar.GetScrollPos(), 41) << "a shorter range pulls the position in";
    // The page of 10 outlives the change of range, so the limit is 50 - 10 + 1.
    EXPECT_EQ(bar.GetScrollLimit(), 41);
}

TEST_F(ScrollBarControlTest, ADisabledBarIgnoresTheMouseAndShowsNoThumb) {
    CScrollBar bar;
    Make(bar, true);
    bar.EnableWindow(FALSE);
    m_h.PumpUntilIdle();
    m_h.Click(&bar, CPoint(8, 150));
    m_h.Click(&bar, CPoint(8, 8));
    EXPECT_TRUE(m_parent.m_scrolls.empty());
    // This point is the thumb's middle at position 0, so the shaft's colour there means no thumb
    // is drawn.
    EXPECT_EQ(m_h.ClientPixel(&bar, CPoint(8, 24)), ToSurfaceColor(kNcScrollTrack));
    bar.EnableWindow(TRUE);
    m_h.PumpUntilIdle();
    // Enabling is enough to bring the thumb back; the scroll values were not set again.
    EXPECT_EQ(m_h.ClientPixel(&bar, CPoint(8, 24)), ToSurfaceColor(kNcFace));
}

} // namespace
