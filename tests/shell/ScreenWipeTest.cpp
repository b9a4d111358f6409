// The wipe's ticks in a bare window: what each tick asks to be painted, and when it is painted.
#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/PaintDC.h"
#include "platform/Wnd.h"
#include "shell/AnimationTimer.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenWipe.h"

namespace {

// Runs a wipe and records the rectangle of every paint; each tick's TRIGGER goes to the wipe.
class CScreenWipeTestWnd : public CWnd {
public:
    CScreenWipe m_wipe;
    std::vector<CRect> m_paints;
    std::vector<CScreenWipe::TickResult> m_results;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        m_paints.push_back(dc.m_ps.rcPaint);
    }
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == GetTriggerMessage() && wParam == kTriggerAnimationTick) m_results.push_back(m_wipe.OnTick(*this, lParam));
        return 0;
    }
};

class ScreenWipeTest : public ::testing::Test {
protected:
    ScreenWipeTest() {
        RegisterFrameMessages();
        wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 45), nullptr, 0);
        h.PumpUntilIdle();
        wnd.m_paints.clear();
    }
    ~ScreenWipeTest() override { wnd.DestroyWindow(); }

    // Sends the running timer's tick straight to the wipe, without the message loop's paints.
    CScreenWipe::TickResult Tick() {
        return wnd.m_wipe.OnTick(wnd, static_cast<LPARAM>(wnd.m_wipe.GetTimer()->GetTimerId()));
    }

    CHeadlessHarness h;
    CScreenWipeTestWnd wnd;
};

TEST_F(ScreenWipeTest, EachTickPaintsOnlyTheRowsItUncoversAndTheLastOneReachesTheBottom) {
    ASSERT_TRUE(wnd.m_wipe.Start(wnd, CScreenWipe::kOpeningTag));
    EXPECT_EQ(wnd.m_wipe.GetRevealed(), CRect(0, 0, 200, 0));
    // 45 rows: four ticks of ten rows and a last one of five.
    h.AdvanceTime(50);
    const std::vector<CRect> bands{CRect(0, 0, 200, 10), CRect(0, 10, 200, 20), CRect(0, 20, 200, 30),
                                   CRect(0, 30, 200, 40), CRect(0, 40, 200, 45)};
    EXPECT_EQ(wnd.m_paints, bands);
    ASSERT_EQ(wnd.m_results.size(), 5u);
    EXPECT_EQ(wnd.m_results.back(), CScreenWipe::TickResult::Finished);
    EXPECT_FALSE(wnd.m_wipe.IsRunning());
    EXPECT_EQ(wnd.m_wipe.GetRevealed(), CRect(0, 0, 200, 45));
}

TEST_F(ScreenWipeTest, TicksWithoutAPaintBetweenAddUpAndEverySixteenthPaintsThemAtOnce) {
    wnd.MoveWindow(CRect(0, 0, 200, 400));
    h.PumpUntilIdle();
    wnd.m_paints.clear();
    ASSERT_TRUE(wnd.m_wipe.Start(wnd, CScreenWipe::kOpeningTag));
    for (int tick = 0; tick < 15; ++tick)
        EXPECT_EQ(Tick(), CScreenWipe::TickResult::Advanced);
    EXPECT_TRUE(wnd.m_paints.empty());
    CRect pending;
    ASSERT_TRUE(h.Wm().GetUpdateRect(wnd.m_hWnd, pending));
    EXPECT_EQ(pending, CRect(0, 0, 200, 150));
    // The sixteenth paints all 160 rows uncovered so far, and the count starts again.
    EXPECT_EQ(Tick(), CScreenWipe::TickResult::Advanced);
    ASSERT_EQ(wnd.m_paints.size(), 1u);
    EXPECT_EQ(wnd.m_paints[0], CRect(0, 0, 200, 160));
    for (int tick = 0; tick < 15; ++tick)
        Tick();
    EXPECT_EQ(wnd.m_paints.size(), 1u);
    ASSERT_TRUE(h.Wm().GetUpdateRect(wnd.m_hWnd, pending));
    EXPECT_EQ(pending, CRect(0, 160, 200, 310));
    // A paint in between (the view's own) resets the count: fifteen more ticks paint nothing.
    wnd.m_wipe.ResetTickCount();
    h.PumpUntilIdle();
    ASSERT_EQ(wnd.m_paints.size(), 2u);
    EXPECT_EQ(wnd.m_paints[1], CRect(0, 160, 200, 310));
    for (int tick = 0; tick < 8; ++tick)
        Tick();
    // The ninth reaches row 400: the last 10 rows and the 80 before them are painted at once.
    EXPECT_EQ(Tick(), CScreenWipe::TickResult::Finished);
    ASSERT_EQ(wnd.m_paints.size(), 3u);
    EXPECT_EQ(wnd.m_paints[2], CRect(0, 310, 200, 400));
    EXPECT_FALSE(h.Wm().GetUpdateRect(wnd.m_hWnd, pending));
}

TEST_F(ScreenWipeTest, ATickOfAnotherTimerChangesNothing) {
    ASSERT_TRUE(wnd.m_wipe.Start(wnd, CScreenWipe::kOpeningTag));
    const LPARAM other = static_cast<LPARAM>(wnd.m_wipe.GetTimer()->GetTimerId()) + 1;
    EXPECT_EQ(wnd.m_wipe.OnTick(wnd, other), CScreenWipe::TickResult::Ignored);
    CRect pending;
    EXPECT_FALSE(h.Wm().GetUpdateRect(wnd.m_hWnd, pending));
    EXPECT_EQ(wnd.m_wipe.GetRevealed(), CRect(0, 0, 200, 0));
}

} // namespace
