#include <gtest/gtest.h>

#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/HeadlessHarness.h"
#include "platform/TimerService.h"
#include "platform/Wnd.h"
#include "shell/WindowHelpers.h"

namespace {

// A plain captioned window that records whether it was asked to close.
class CClosableWnd : public CWnd {
public:
    int m_closes = 0;

protected:
    void OnClose() override { ++m_closes; }
};

class WindowHelpersTest : public ::testing::Test {
protected:
    CHeadlessHarness m_harness;
};

TEST_F(WindowHelpersTest, ZeroDigitCellOfTheGameFontsAndTheDcKeepsItsFont) {
    CClosableWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr, 0));
    struct Case {
        const char* face;
        int height;
        CSize cell;
    };
    const Case cases[] = {{"ＭＳ ゴシック", -16, {8, 16}}, {"ＭＳ ゴシック", -12, {6, 12}}, {"ＭＳ ゴシック", -18, {9, 18}}};
    for (const Case& c : cases) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, c.face));
        CSize size;
        MeasureZeroDigit(&wnd, &font, size);
        EXPECT_EQ(size, c.cell) << c.height;

        CDC* dc = wnd.GetDC();
        CSize viaHandle;
        MeasureZeroDigitHdc(dc->GetSafeHdc(), &font, viaHandle);
        EXPECT_EQ(viaHandle, c.cell);
        // The DC keeps its own font: measuring with another one restores it afterwards.
        CFont small;
        ASSERT_TRUE(small.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック"));
        CFont* before = dc->SelectObject(&small);
        CSize measured;
        MeasureZeroDigitDC(dc, &font, measured);
        EXPECT_EQ(measured, c.cell);
        EXPECT_EQ(dc->GetTextExtent("0", 1), CSize(5, 10));
        CSize own;
        MeasureZeroDigitDC(dc, nullptr, own);
        EXPECT_EQ(own, CSize(5, 10));
        dc->SelectObject(before);
        wnd.ReleaseDC(dc);
    }
    wnd.DestroyWindow();
}

TEST_F(WindowHelpersTest, WorkAreaShrinksOnlyForATaskBarAlongAWholeSide) {
    struct Case {
        CRect work;
        CRect expected;
    };
    const CSize screen = CHeadlessBackend::kDefaultScreenSize;
    const Case cases[] = {
        {CRect(0, 0, screen.cx, screen.cy - 32), CRect(0, 0, screen.cx, screen.cy - 32)}, // bottom
        {CRect(0, 40, screen.cx, screen.cy), CRect(0, 40, screen.cx, screen.cy)},         // top
        {CRect(60, 0, screen.cx, screen.cy), CRect(60, 0, screen.cx, screen.cy)},         // left
        {CRect(100, 100, 400, 300), CRect(0, 0, screen.cx, screen.cy)},                   // not a whole side
    };
    for (const Case& c : cases) {
        m_harness.Backend().SetWorkArea(c.work);
        CRect rect;
        GetWorkAreaRect(nullptr, rect);
        EXPECT_EQ(rect, c.expected);
    }
}

TEST_F(WindowHelpersTest, GreyedCloseCommandIgnoresTheCloseBoxUntilEnabledAgain) {
    CClosableWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "w", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                             100, 100, 300, 200, nullptr, 0));
    CRect window;
    wnd.GetWindowRect(&window);
    const FrameLayout layout = ComputeFrameLayout(window.Size(), wnd.GetStyle(), wnd.GetExStyle(), false);
    ASSERT_FALSE(layout.closeBox.IsRectEmpty());
    const CPoint closeBox = layout.closeBox.CenterPoint() + CSize(window.left, window.top);

    EnableCloseCommand(&wnd, FALSE);
    m_harness.Click(closeBox);
    EXPECT_EQ(wnd.m_closes, 0);
    EnableCloseCommand(&wnd, TRUE);
    m_harness.Click(closeBox);
    EXPECT_EQ(wnd.m_closes, 1);
    wnd.DestroyWindow();
}

TEST_F(WindowHelpersTest, WaitReturnsOnceTheFlagIsSetAndKeepsTimersRunning) {
    volatile int flag = 0;
    int ticks = 0;
    CTimerService& timers = m_harness.Wm().Timers();
    const UINT id = timers.AddPeriodic(10, [&](UINT) {
        if (++ticks == 5) flag = 1;
    });
    m_harness.Backend().SetAutoAdvance(true);
    EXPECT_EQ(WaitWithMessagePump(flag), 1);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(m_harness.Now(), 50u);
    timers.Remove(id);
}

TEST_F(WindowHelpersTest, WaitAnswersZeroWhenTheApplicationQuitsAndLeavesTheQuitQueued) {
    volatile int flag = 0;
    PostQuitMessage(0);
    EXPECT_EQ(WaitWithMessagePump(flag), 0);
    m_harness.PumpUntilIdle();
    EXPECT_TRUE(m_harness.QuitReceived());
}

} // namespace
