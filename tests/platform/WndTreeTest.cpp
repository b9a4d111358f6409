#include <gtest/gtest.h>

#include "platform/FrameLayout.h"
#include "platform/HeadlessHarness.h"
#include "tests/platform/WndTestSupport.h"

using wndtest::CLogWnd;
using wndtest::Log;

namespace {

constexpr DWORD kMainFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

class WndTreeTest : public ::testing::Test {
protected:
    CHeadlessHarness h;
    Log log;
};

TEST_F(WndTreeTest, DestroyGoesOwnedFirstThenDownThenBackUp) {
    CLogWnd p(&log, "p"), c(&log, "c"), g(&log, "g"), o(&log, "o");
    p.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    c.CreateChild(&p, CRect(0, 0, 50, 50));
    g.CreateChild(&c, CRect(0, 0, 10, 10));
    o.CreateTop(WS_POPUP | WS_VISIBLE, CRect(10, 10, 40, 40), &p);
    log.clear();
    HWND children[] = {c.m_hWnd, g.m_hWnd};
    // While the parent hears WM_DESTROY, its children still exist.
    bool childrenAliveAtDestroy = false;
    p.m_onMessage = [&](UINT msg, WPARAM, LPARAM) {
        if (msg == WM_DESTROY) childrenAliveAtDestroy = IsWindow(children[0]) && IsWindow(children[1]);
    };
    p.DestroyWindow();
    std::erase_if(log, [](const std::string& l) { return l.find("DESTROY") == std::string::npos; });
    Log expected = {"o:DESTROY", "o:NCDESTROY", "p:DESTROY",   "c:DESTROY",
                    "g:DESTROY", "g:NCDESTROY", "c:NCDESTROY", "p:NCDESTROY"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(childrenAliveAtDestroy);
    for (const CLogWnd* w : {&p, &c, &g, &o})
        EXPECT_EQ(w->m_hWnd, nullptr);
}

TEST_F(WndTreeTest, SelfDeletingWindowsFreeThemselvesEvenFromTheirOwnHandler) {
    bool deletedByDestroy = false;
    auto* plain = new CLogWnd(&log, "plain");
    plain->m_deleteSelf = true;
    plain->m_deletedFlag = &deletedByDestroy;
    plain->CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10));
    HWND plainHandle = plain->m_hWnd;
    plain->DestroyWindow();
    EXPECT_TRUE(deletedByDestroy);
    EXPECT_FALSE(IsWindow(plainHandle));

    // Closed through its own WM_CLOSE: it dies inside the handler; nothing may touch it after.
    bool deletedByClose = false;
    auto* closing = new CLogWnd(&log, "closing");
    closing->m_deleteSelf = true;
    closing->m_deletedFlag = &deletedByClose;
    closing->CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10));
    closing->PostMessage(WM_CLOSE);
    h.PumpUntilIdle();
    EXPECT_TRUE(deletedByClose);
}

TEST_F(WndTreeTest, AFailedCreateLeavesNoWindow) {
    struct CRefusing : CLogWnd {
        using CLogWnd::CLogWnd;
        int OnCreate(LPCREATESTRUCT) override { return -1; }
    } refusing(&log, "r");
    EXPECT_FALSE(refusing.CreateTop(WS_POPUP, CRect(0, 0, 10, 10)));
    EXPECT_EQ(refusing.m_hWnd, nullptr);
    EXPECT_TRUE(h.Wm().TopLevelOrder().empty());
}

struct LayoutCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    bool menu;
    CSize window;
    CRect client; // in window coordinates
};

TEST_F(WndTreeTest, ClientAreasFollowTheStyles) {
    const LayoutCase cases[] = {
        // The main frame: edge 2 + dialog frame 3 a side, caption 19, menu bar 19.
        {"main frame", kMainFrameStyle, 0, true, {810, 567}, {5, 43, 805, 562}},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, false, {100, 100}, {5, 20, 95, 95}},
        {"thin border", WS_POPUP | WS_BORDER, 0, false, {50, 40}, {1, 1, 49, 39}},
        {"no frame", WS_POPUP, 0, false, {50, 40}, {0, 0, 50, 40}},
        {"sizing frame, bars, client edge",
         WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
         WS_EX_CLIENTEDGE,
         false,
         {200, 150},
         {8, 27, 176, 126}},
        {"dialog frame without caption", WS_POPUP, WS_EX_DLGMODALFRAME, false, {60, 60}, {5, 5, 55, 55}},
    };
    for (const LayoutCase& c : cases) {
        FrameLayout layout = ComputeFrameLayout(c.window, c.style, c.exStyle, c.menu);
        EXPECT_EQ(layout.client, c.client) << c.name;
        // AdjustWindowRectEx goes the other way (scroll bars aside, as the classic one does).
        CRect r(CPoint(0, 0), layout.client.Size());
        if (c.style & WS_VSCROLL) r.right += kMetricScrollBar;
        if (c.style & WS_HSCROLL) r.bottom += kMetricScrollBar;
        AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle);
        EXPECT_EQ(r.Size(), c.window) << c.name;
    }
}

TEST_F(WndTreeTest, TheMainFrameCentredOnTheWorkAreaShowsItsMenuBarAndClient) {
    // The width and height the game computes from the metrics.
    int width = 800 + 2 * (GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXDLGFRAME));
    int height = 519 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                 2 * (GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYEDGE));
    ASSERT_EQ(width, 810);
    ASSERT_EQ(height, 567);
    CRect work = h.Backend().GetWorkArea();
    ASSERT_GT(work.Width(), 800);
    CRect frameRect(CPoint((work.Width() - width) / 2, (work.Height() - height) / 2), CSize(width, height));
    ASSERT_TRUE(work.left <= frameRect.left && frameRect.right <= work.right && work.top <= frameRect.top &&
                frameRect.bottom <= work.bottom);

    CLogWnd frame(&log, "main");
    frame.CreateEx(0, nullptr, "main", kMainFrameStyle | WS_VISIBLE, frameRect.left, frameRect.top, width, height,
                   nullptr, const_cast<char*>(""));
    h.App().m_pMainWnd = &frame;
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(800, 519));
    CPoint origin(0, 0);
    frame.ClientToScreen(&origin);
    EXPECT_EQ(h.Wm().VisibleRect(), CRect(origin.x, origin.y - 19, origin.x + 800, origin.y + 519));
    h.App().m_pMainWnd = nullptr;
}

TEST_F(WndTreeTest, CoordinatesMapThroughNestedChildren) {
    CLogWnd top(&log, "top"), child(&log, "child"), grand(&log, "grand");
    top.CreateTop(WS_POPUP | WS_BORDER | WS_VISIBLE, CRect(100, 50, 400, 350));
    child.CreateChild(&top, CRect(10, 20, 110, 120), 7, WS_CHILD | WS_VISIBLE | WS_BORDER);
    grand.CreateChild(&child, CRect(5, 6, 25, 26));
    CPoint p(1, 2);
    grand.ClientToScreen(&p);
    // 100+1 (top border) +10 +1 (child border) +5 +1
    EXPECT_EQ(p, CPoint(118, 80));
    grand.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(1, 2));
    CRect r;
    child.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(111, 71, 211, 171));
    EXPECT_EQ(top.GetDlgItem(7), &child);
    EXPECT_EQ(grand.GetTopLevelParent(), &top);
    EXPECT_EQ(grand.GetParent(), &child);
}

TEST_F(WndTreeTest, VisibilityNeedsTheWholeChainOfParents) {
    CLogWnd top(&log, "top"), child(&log, "child");
    top.CreateTop(WS_POPUP, CRect(0, 0, 50, 50));
    child.CreateChild(&top, CRect(0, 0, 10, 10));
    EXPECT_FALSE(child.IsWindowVisible());
    top.ShowWindow(SW_SHOWNA);
    EXPECT_TRUE(child.IsWindowVisible());
    child.ShowWindow(SW_HIDE);
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_TRUE(top.IsWindowVisible());
}

class WindowFromPointTest : public WndTreeTest {
protected:
    WindowFromPointTest() {
        low.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200));
        high.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300)); // created later: on top
        left.CreateChild(&low, CRect(0, 0, 50, 50), 1);
        over.CreateChild(&low, CRect(25, 25, 75, 75), 2); // later children lie below earlier ones
        hidden.CreateChild(&low, CRect(150, 0, 200, 50), 3, WS_CHILD);
        off.CreateChild(&low, CRect(0, 150, 50, 200), 4, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    }
    CWnd* At(int x, int y) { return CWnd::WindowFromPoint(CPoint(x, y)); }
    CLogWnd low{&log, "low"}, high{&log, "high"}, left{&log, "left"}, over{&log, "over"};
    CLogWnd hidden{&log, "hidden"}, off{&log, "off"};
};

TEST_F(WindowFromPointTest, FindsTheTopmostVisibleWindowDownToItsChildren) {
    struct {
        CPoint pt;
        CWnd* expected;
    } const cases[] = {
        {{10, 10}, &left},     {{30, 30}, &left}, {{60, 60}, &over},
        {{120, 120}, &high},   {{160, 10}, &low}, // a hidden child lets the point through
        {{10, 160}, &low},                        // so does a disabled one
        {{350, 350}, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.pt.x, c.pt.y), c.expected) << c.pt.x << "," << c.pt.y;
}

TEST_F(WindowFromPointTest, FollowsZOrderChangesAndKeepsDisabledTopLevelWindows) {
    low.BringWindowToTop();
    EXPECT_EQ(At(120, 120), &low);
    low.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(At(120, 120), &high);
    high.EnableWindow(FALSE);
    EXPECT_EQ(At(120, 120), &high);
    high.ShowWindow(SW_HIDE);
    EXPECT_EQ(At(120, 120), &low);
    // Hidden and disabled children still count for the direct-child search.
    EXPECT_EQ(low.ChildWindowFromPoint(CPoint(160, 10)), &hidden);
    EXPECT_EQ(low.ChildWindowFromPoint(CPoint(10, 160)), &off);
    EXPECT_EQ(low.ChildWindowFromPoint(CPoint(100, 100)), &low);
    EXPECT_EQ(low.ChildWindowFromPoint(CPoint(500, 100)), nullptr);
}

TEST_F(WndTreeTest, OwnedWindowsStayAboveTheirOwner) {
    CLogWnd owner(&log, "owner"), tool(&log, "tool"), other(&log, "other");
    owner.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    tool.CreateTop(WS_POPUP | WS_VISIBLE, CRect(10, 10, 50, 50), &owner);
    other.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(20, 20)), &other);
    owner.SetActiveWindow();
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(20, 20)), &tool);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(80, 80)), &owner);
    EXPECT_EQ(tool.GetOwner(), &owner);
}

} // namespace
