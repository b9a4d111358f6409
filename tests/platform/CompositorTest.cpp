#include <gtest/gtest.h>

#include <functional>

#include "platform/HeadlessHarness.h"
#include "platform/SurfaceColor.h"
#include "tests/platform/WndTestSupport.h"

using wndtest::CLogWnd;
using wndtest::Log;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// Paints a rectangle (client coordinates) that may reach far outside the window.
class CSpillWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    CRect m_spill;
    COLORREF m_spillColour = kRed;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        Note("PAINT");
        if (!m_spill.IsRectEmpty()) dc.FillSolidRect(m_spill, m_spillColour);
    }
};

class CompositorTest : public ::testing::Test {
protected:
    ~CompositorTest() override {
        if (HasFailure()) h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    std::uint32_t At(int x, int y) const { return h.CanvasPixel(CPoint(x, y)); }
    static std::uint32_t S(COLORREF c) { return ToSurfaceColor(c); }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    CHeadlessHarness h;
    Log log;
};

TEST_F(CompositorTest, AChildPaintsOnlyInsideItselfAndItsParents) {
    CLogWnd top(&log, "top");
    top.m_paintFill = true;
    top.m_fill = kBlue;
    top.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300));
    CSpillWnd child(&log, "child"), grand(&log, "grand");
    child.m_spill = CRect(-500, -500, 500, 500);
    child.CreateChild(&top, CRect(50, 50, 100, 100));
    grand.m_spill = CRect(-500, -500, 500, 500);
    grand.m_spillColour = kYellow;
    grand.CreateChild(&child, CRect(40, 40, 80, 80)); // hangs out of child's bottom-right
    h.PumpUntilIdle();
    struct {
        CPoint pt;
        COLORREF colour;
    } const cases[] = {
        {{149, 149}, kBlue},   {{150, 150}, kRed},    {{189, 189}, kRed},
        {{190, 190}, kYellow}, {{199, 199}, kYellow}, {{200, 200}, kBlue},
        {{210, 195}, kBlue},   {{299, 299}, kBlue},   {{300, 300}, RGB(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.pt.x, c.pt.y), S(c.colour)) << c.pt.x << "," << c.pt.y;
}

TEST_F(CompositorTest, PaintingIsClippedToTheInvalidPart) {
    CSpillWnd w(&log, "w");
    w.m_spill = CRect(0, 0, 100, 100);
    w.m_spillColour = kBlue;
    w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    h.PumpUntilIdle();
    w.m_spillColour = kGreen;
    CRect part(10, 10, 20, 20);
    w.InvalidateRect(&part, FALSE);
    h.PumpUntilIdle();
    EXPECT_EQ(At(15, 15), S(kGreen));
    EXPECT_EQ(At(25, 15), S(kBlue));
    EXPECT_EQ(At(9, 9), S(kBlue));
}

TEST_F(CompositorTest, PaintComesAfterPostedMessagesAndUpdateWindowPaintsAtOnce) {
    CLogWnd w(&log, "w");
    w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    h.PumpUntilIdle();
    log.clear();
    UINT id = RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER");
    w.Invalidate();
    w.PostMessage(id, 1);
    h.PumpUntilIdle();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 5), "w:REG");
    EXPECT_EQ(log[1], "w:PAINT");
    log.clear();
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(log, Log{"w:PAINT"});
    w.UpdateWindow(); // nothing invalid: no paint
    EXPECT_EQ(log, Log{"w:PAINT"});
}

TEST_F(CompositorTest, TheClassBackgroundErasesUnlessTheWindowSuppressesIt) {
    CBrush green(kGreen);
    const char* cls = AfxRegisterWndClass(0, nullptr, green);
    EXPECT_STREQ(cls, AfxRegisterWndClass(0, nullptr, green));
    CLogWnd erased(&log, "erased"), kept(&log, "kept");
    erased.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0, cls);
    kept.m_eraseNothing = true;
    kept.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 0, 150, 50), nullptr, 0, cls);
    h.PumpUntilIdle();
    EXPECT_EQ(At(25, 25), S(kGreen));
    EXPECT_EQ(At(125, 25), 0u); // a fresh surface is black
}

TEST_F(CompositorTest, AViewSwitchKeepsThePixelsUntilTheNewViewPaints) {
    CLogWnd frame(&log, "frame");
    frame.m_eraseNothing = true;
    frame.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100));
    CLogWnd first(&log, "first");
    first.m_eraseNothing = true;
    first.m_paintFill = true;
    first.m_fill = kRed;
    first.CreateChild(&frame, CRect(0, 0, 200, 100));
    CSpillWnd second(&log, "second");
    second.m_eraseNothing = true;
    second.CreateChild(&frame, CRect(0, 0, 200, 100), 0, WS_CHILD);
    h.PumpUntilIdle();
    ASSERT_EQ(At(150, 50), S(kRed));

    first.ShowWindow(SW_HIDE);
    second.ShowWindow(SW_SHOW);
    h.PumpUntilIdle();
    EXPECT_EQ(At(150, 50), S(kRed)) << "switching views must not clear the frame";
    // The wipe: each step paints a larger part of the new screen over what is left.
    second.m_spillColour = kGreen;
    second.m_spill = CRect(0, 0, 50, 100);
    second.Invalidate(FALSE);
    h.PumpUntilIdle();
    EXPECT_EQ(At(25, 50), S(kGreen));
    EXPECT_EQ(At(150, 50), S(kRed));
}

TEST_F(CompositorTest, HidingAWindowKeepsItsSurfaceForWhenItComesBack) {
    CLogWnd w(&log, "w");
    w.m_paintFill = true;
    w.m_fill = kBlue;
    w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(10, 10, 60, 60));
    h.PumpUntilIdle();
    w.m_paintFill = false;
    w.m_eraseNothing = true;
    w.ShowWindow(SW_HIDE);
    h.PumpUntilIdle();
    EXPECT_EQ(At(30, 30), CWindowManager::kDesktopColour);
    w.ShowWindow(SW_SHOWNA);
    h.PumpUntilIdle();
    EXPECT_EQ(At(30, 30), S(kBlue));
}

TEST_F(CompositorTest, AMovedWindowUncoversTheDesktopAndAStillOneKeepsItsBackground) {
    CLogWnd w(&log, "w");
    w.m_paintFill = true;
    w.m_fill = kBlue;
    w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(10, 10, 60, 60));
    h.PumpUntilIdle();
    EXPECT_EQ(At(5, 5), CWindowManager::kDesktopColour);
    w.MoveWindow(200, 200, 50, 50);
    h.PumpUntilIdle();
    EXPECT_EQ(At(30, 30), CWindowManager::kDesktopColour);
    EXPECT_EQ(At(220, 220), S(kBlue));
    // Frames composed with the windows where they were repaint only what changed.
    w.Invalidate(FALSE);
    h.PumpUntilIdle();
    EXPECT_EQ(At(30, 30), CWindowManager::kDesktopColour);
    EXPECT_EQ(At(220, 220), S(kBlue));
}

// The desktop is filled only where no window lies: every pixel is the top window's there and the
// desktop's elsewhere, after a window moved from over another one.
TEST_F(CompositorTest, AMoveFromOverAnotherWindowShowsDesktopOnlyWhereNoWindowIs) {
    CLogWnd a(&log, "a"), b(&log, "b");
    a.m_paintFill = true;
    a.m_fill = kRed;
    b.m_paintFill = true;
    b.m_fill = kGreen;
    const CRect aRect(10, 10, 110, 110);
    a.CreateTop(WS_POPUP | WS_VISIBLE, aRect);
    b.CreateTop(WS_POPUP | WS_VISIBLE, CRect(60, 60, 160, 160));
    h.PumpUntilIdle();
    const CRect bRect(140, 30, 200, 70);
    b.MoveWindow(bRect.left, bRect.top, bRect.Width(), bRect.Height());
    h.PumpUntilIdle();
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 220; ++x) {
            const CPoint p(x, y);
            const std::uint32_t expected = bRect.PtInRect(p)   ? S(kGreen)
                                           : aRect.PtInRect(p) ? S(kRed)
                                                               : CWindowManager::kDesktopColour;
            ASSERT_EQ(At(x, y), expected) << "at " << x << "," << y;
        }
}

TEST_F(CompositorTest, ChildrenOfAClipChildrenParentSurviveItsPainting) {
    CSpillWnd parent(&log, "parent");
    parent.m_spill = CRect(0, 0, 100, 100);
    parent.m_spillColour = kBlue;
    parent.CreateTop(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 100, 100));
    CLogWnd child(&log, "child");
    child.m_paintFill = true;
    child.m_fill = kRed;
    child.CreateChild(&parent, CRect(20, 20, 40, 40));
    h.PumpUntilIdle();
    log.clear();
    parent.Invalidate(FALSE);
    h.PumpUntilIdle();
    EXPECT_EQ(log, Log{"parent:PAINT"}); // the child is not asked to paint again
    EXPECT_EQ(At(30, 30), S(kRed));
    EXPECT_EQ(At(50, 50), S(kBlue));
}

TEST_F(CompositorTest, ZOrderDecidesTheCanvasWithoutRepainting) {
    CLogWnd a(&log, "a"), b(&log, "b");
    a.m_paintFill = true;
    a.m_fill = kRed;
    b.m_paintFill = true;
    b.m_fill = kGreen;
    a.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    b.CreateTop(WS_POPUP | WS_VISIBLE, CRect(50, 50, 150, 150));
    h.PumpUntilIdle();
    EXPECT_EQ(At(75, 75), S(kGreen));
    log.clear();
    a.BringWindowToTop();
    h.PumpUntilIdle();
    EXPECT_EQ(At(75, 75), S(kRed));
    EXPECT_EQ(Count("a:PAINT") + Count("b:PAINT"), 0);
}

TEST_F(CompositorTest, PresentsOncePerQuietSpellNotPerMessage) {
    CLogWnd w(&log, "w");
    w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    h.PumpUntilIdle();
    UINT id = RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER");
    int n = 0;
    w.m_onMessage = [&](UINT msg, WPARAM, LPARAM) {
        if (msg != id) return;
        CClientDC dc(&w);
        dc.FillSolidRect(CRect(n, 0, n + 1, 1), kYellow);
        ++n;
    };
    int before = h.Backend().PresentCount();
    for (int i = 0; i < 10; ++i)
        w.PostMessage(id, i);
    h.PumpUntilIdle();
    EXPECT_EQ(n, 10);
    EXPECT_EQ(h.Backend().PresentCount(), before + 1);
    EXPECT_EQ(At(9, 0), S(kYellow));
    h.PumpUntilIdle();
    EXPECT_EQ(h.Backend().PresentCount(), before + 1) << "nothing changed, nothing presented";
}

TEST_F(CompositorTest, TheMainWindowsTitleBecomesTheHostTitle) {
    CLogWnd w(&log, "w");
    w.CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 100, 100));
    h.App().m_pMainWnd = &w;
    w.SetWindowText("東京");
    h.PumpUntilIdle();
    EXPECT_EQ(h.Backend().Title(), CString("東京"));
    h.App().m_pMainWnd = nullptr;
}

TEST_F(CompositorTest, TheActiveCaptionLooksDifferentFromAnInactiveOne) {
    CLogWnd a(&log, "a"), b(&log, "b");
    a.CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 100, 60));
    b.CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(200, 0, 300, 60));
    h.PumpUntilIdle();
    // The captions' right ends, away from the titles.
    std::uint32_t activeB = At(290, 10);
    std::uint32_t inactiveA = At(90, 10);
    EXPECT_NE(activeB, inactiveA);
    a.SetActiveWindow();
    h.PumpUntilIdle();
    EXPECT_EQ(At(90, 10), activeB);
    EXPECT_EQ(At(290, 10), inactiveA);
}

} // namespace

namespace {

// What the headless host shows now, and the same frame composed and shown whole.
struct CompositorFrames {
    CSurface shown;
    CSurface whole;
};

CompositorFrames ShownAndWhole(CHeadlessHarness& harness) {
    CompositorFrames frames;
    harness.Backend().ReadPresented(frames.shown);
    harness.Wm().SetWholeFrames(true);
    harness.Wm().Present(true);
    harness.Backend().ReadPresented(frames.whole);
    harness.Wm().SetWholeFrames(false);
    return frames;
}

bool SameSurface(const CSurface& a, const CSurface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

TEST_F(CompositorTest, AFrameAfterDrawingInPartsIsTheFrameComposedWhole) {
    CLogWnd under(&log, "under"), over(&log, "over");
    under.m_paintFill = true;
    under.m_fill = kRed;
    over.m_paintFill = true;
    over.m_fill = kGreen;
    under.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    over.CreateTop(WS_POPUP | WS_VISIBLE, CRect(50, 50, 150, 150));
    CSpillWnd child(&log, "child");
    child.m_spill = CRect(-500, -500, 500, 500);
    child.m_spillColour = kBlue;
    child.CreateChild(&under, CRect(10, 10, 30, 30));
    h.PumpUntilIdle();
    const int presents = h.Backend().PresentCount();

    // Each change is drawn by one context on a part of one window; the frame shown after it must
    // be what composing every window anew shows.
    struct Case {
        const char* what;
        std::function<void()> draw;
        CPoint changed;
        COLORREF colour;
    };
    const Case cases[] = {
        {"a client context on the lower window, under the upper one",
         [&] {
             CClientDC dc(&under);
             dc.FillSolidRect(CRect(40, 40, 70, 70), kYellow);
         },
         {45, 45},
         kYellow},
        {"a paint of the lower window's invalid part",
         [&] {
             under.m_fill = kBlue;
             CRect part(80, 0, 100, 20);
             under.InvalidateRect(&part, FALSE);
         },
         {90, 10},
         kBlue},
        {"a child's paint",
         [&] {
             child.m_spillColour = kYellow;
             child.Invalidate(FALSE);
         },
         {15, 15},
         kYellow},
        {"a paint of the upper window",
         [&] {
             over.m_fill = kRed;
             CRect part(90, 90, 100, 100);
             over.InvalidateRect(&part, FALSE);
         },
         {145, 145},
         kRed},
    };
    for (const Case& c : cases) {
        c.draw();
        h.PumpUntilIdle();
        const CompositorFrames frames = ShownAndWhole(h);
        EXPECT_TRUE(SameSurface(frames.shown, frames.whole)) << c.what;
        EXPECT_EQ(frames.shown.GetPixel(c.changed.x, c.changed.y), S(c.colour)) << c.what;
    }
    EXPECT_GT(h.Backend().PresentCount(), presents);
}

TEST_F(CompositorTest, AFrameAfterWindowsComeGoAndMoveIsTheFrameComposedWhole) {
    CLogWnd under(&log, "under"), box(&log, "box"), other(&log, "other");
    under.m_paintFill = true;
    under.m_fill = kRed;
    box.m_paintFill = true;
    box.m_fill = kGreen;
    other.m_paintFill = true;
    other.m_fill = kYellow;
    under.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300));
    other.CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(250, 250, 400, 400));
    h.PumpUntilIdle();
    // Each change of the windows' places, order or frames; the frame shown after it must be what
    // composing every window anew shows.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a captioned box opens", [&] { box.CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(40, 40, 200, 160)); }},
        {"the box moves",
         [&] { box.SetWindowPos(static_cast<const CWnd*>(nullptr), 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"the box grows",
         [&] { box.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 220, 200, SWP_NOMOVE | SWP_NOZORDER); }},
        {"the box's title changes", [&] { box.SetWindowText("another title"); }},
        {"the lowest window comes to the top", [&] { under.BringWindowToTop(); }},
        {"the box comes back to the top", [&] { box.BringWindowToTop(); }},
        {"the box hides", [&] { box.ShowWindow(SW_HIDE); }},
        {"the box shows again", [&] { box.ShowWindow(SW_SHOW); }},
        {"the other window moves under the box",
         [&] { other.SetWindowPos(static_cast<const CWnd*>(nullptr), 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"the box goes", [&] { box.DestroyWindow(); }},
        {"the other window goes", [&] { other.DestroyWindow(); }},
    };
    for (const Case& c : cases) {
        c.change();
        h.PumpUntilIdle();
        const CompositorFrames frames = ShownAndWhole(h);
        EXPECT_TRUE(SameSurface(frames.shown, frames.whole)) << c.what;
    }
}

TEST_F(CompositorTest, ABoxOpeningComposesOnlyWhereItLies) {
    CLogWnd under(&log, "under"), box(&log, "box");
    under.m_paintFill = true;
    under.m_fill = kRed;
    box.m_paintFill = true;
    box.m_fill = kGreen;
    under.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300));
    h.PumpUntilIdle();
    EXPECT_EQ(At(250, 250), S(kRed)); // read: the frame is composed
    // A pixel of the lower window changed behind the compositor's back shows only where the
    // compositor takes the window again.
    const CWindowManager::DrawTarget target = h.Wm().GetDrawTarget(under.m_hWnd, true);
    ASSERT_NE(target.surface, nullptr);
    target.surface->SetPixel(250, 250, S(kBlue));
    target.surface->SetPixel(60, 60, S(kBlue));
    box.CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(40, 40, 200, 160));
    h.PumpUntilIdle();
    EXPECT_EQ(At(250, 250), S(kRed));
    box.DestroyWindow();
    h.PumpUntilIdle();
    EXPECT_EQ(At(250, 250), S(kRed));
    EXPECT_EQ(At(60, 60), S(kBlue));
}

TEST_F(CompositorTest, AHeadlessPresentIsComposedOnlyWhenItsFrameIsRead) {
    CLogWnd w(&log, "w");
    w.m_paintFill = true;
    w.m_fill = kRed;
    w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    h.PumpUntilIdle();
    CSurface shown;
    ASSERT_TRUE(h.Backend().ReadPresented(shown));
    EXPECT_EQ(shown.GetPixel(50, 50), S(kRed));

    // Two presents nobody reads: the drawing of both waits for the read.
    const int before = h.Backend().PresentCount();
    {
        CClientDC dc(&w);
        dc.FillSolidRect(CRect(0, 0, 10, 10), kBlue);
    }
    h.PumpUntilIdle();
    {
        CClientDC dc(&w);
        dc.FillSolidRect(CRect(80, 80, 90, 90), kGreen);
    }
    h.PumpUntilIdle();
    EXPECT_EQ(h.Backend().PresentCount(), before + 2);
    const CRect uncomposed = h.Wm().Compose();
    EXPECT_TRUE(uncomposed.PtInRect(CPoint(5, 5)) && uncomposed.PtInRect(CPoint(85, 85)))
        << "composed at the presents already";
    ASSERT_TRUE(h.Backend().ReadPresented(shown));
    EXPECT_EQ(shown.GetPixel(5, 5), S(kBlue));
    EXPECT_EQ(shown.GetPixel(85, 85), S(kGreen));
    EXPECT_EQ(shown.GetPixel(50, 50), S(kRed));
    EXPECT_EQ(At(85, 85), S(kGreen));
}

TEST_F(CompositorTest, AContextKeptOpenAcrossPresentsStillReachesTheScreen) {
    CLogWnd a(&log, "a"), b(&log, "b");
    a.m_paintFill = true;
    a.m_fill = kRed;
    b.m_paintFill = true;
    b.m_fill = kGreen;
    a.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    b.CreateTop(WS_POPUP | WS_VISIBLE, CRect(200, 0, 300, 100));
    h.PumpUntilIdle();
    CDC* kept = a.GetDC();
    kept->FillSolidRect(CRect(0, 0, 10, 10), kBlue);
    h.PumpUntilIdle();
    CSurface shown;
    ASSERT_TRUE(h.Backend().ReadPresented(shown));
    EXPECT_EQ(shown.GetPixel(5, 5), S(kBlue));

    // The context draws again after the present; the next frame, made for a change elsewhere,
    // shows that drawing too.
    kept->FillSolidRect(CRect(0, 0, 10, 10), kYellow);
    {
        CClientDC other(&b);
        other.FillSolidRect(CRect(0, 0, 1, 1), kBlue);
    }
    h.PumpUntilIdle();
    ASSERT_TRUE(h.Backend().ReadPresented(shown));
    EXPECT_EQ(shown.GetPixel(5, 5), S(kYellow));
    EXPECT_EQ(shown.GetPixel(200, 0), S(kBlue));
    a.ReleaseDC(kept);
}

} // namespace
