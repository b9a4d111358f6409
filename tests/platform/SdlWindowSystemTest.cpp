// The whole window system on the sdl back end and a real (private) X display: the main frame in
// its narrow-screen place, a full-screen view, a pop-up frame over it, composed, presented and
// magnified by SDL; and messages and a window timer running on the real clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/DC.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/FrameWnd.h"
#include "platform/HeadlessHarness.h"
#include "platform/PngWriter.h"
#include "platform/SdlBackend.h"
#include "platform/SurfaceColor.h"
#include "platform/View.h"
#include "tests/support/Xvfb.h"

namespace sdl_window_system {

constexpr COLORREF kSheet = RGB(0, 128, 255);
constexpr UINT_PTR kPauseTimer = 7;

UINT Trigger() { return RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER"); }

// Differs between neighbours in both directions, so a pixel shifted, dropped or doubled shows.
COLORREF Board(int x, int y) { return RGB((x * 37) & 0xFF, (y * 59) & 0xFF, (x + 3 * y) & 0xFF); }

class CDisplayDoc : public CDocument {
    DECLARE_DYNCREATE(CDisplayDoc)
};
IMPLEMENT_DYNCREATE(CDisplayDoc, CDocument)

// The game's main frame: caption, system menu and menu bar around an 800 x 519 client area,
// centred on a work area wider than that, else pushed left so that its client area starts at
// the screen's left edge.
class CDisplayFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CDisplayFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        const int sideX = GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXDLGFRAME);
        cs.cx = 800 + 2 * sideX;
        cs.cy = 519 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                2 * (GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYEDGE));
        const CRect work = CWindowManager::Current()->Backend().GetWorkArea();
        if (work.Width() > 800) {
            cs.x = work.left + (work.Width() - cs.cx) / 2;
            cs.y = work.top + (work.Height() - cs.cy) / 2;
        } else {
            cs.x = -sideX;
            cs.y = 0;
        }
        return CFrameWnd::PreCreateWindow(cs);
    }
};
IMPLEMENT_DYNCREATE(CDisplayFrame, CFrameWnd)

// The board, plus what the real-clock part of the test watches: registered messages (with the
// thread they arrived on) and the ticks of a window timer.
class CPatternView : public CView {
    DECLARE_DYNCREATE(CPatternView)
public:
    int m_paints = 0;
    int m_triggers = 0;
    WPARAM m_lastCode = 0;
    LPARAM m_lastParam = 0;
    std::thread::id m_lastThread;
    int m_ticks = 0;
    int m_ticksWanted = 0;
    volatile int m_done = 0;

    void OnDraw(CDC* dc) override {
        ++m_paints;
        CRect client;
        GetClientRect(&client);
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                dc->SetPixel(x, y, Board(x, y));
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != Trigger()) return 0;
        ++m_triggers;
        m_lastCode = wParam;
        m_lastParam = lParam;
        m_lastThread = std::this_thread::get_id();
        m_done = 1;
        return static_cast<LRESULT>(wParam) * 2;
    }
    void OnTimer(UINT_PTR id) override {
        if (id != kPauseTimer || ++m_ticks < m_ticksWanted) return;
        KillTimer(kPauseTimer);
        m_done = 1;
    }
};
IMPLEMENT_DYNCREATE(CPatternView, CView)

class CSheetView : public CView {
    DECLARE_DYNCREATE(CSheetView)
public:
    void OnDraw(CDC* dc) override {
        CRect r;
        GetClientRect(&r);
        dc->FillSolidRect(r, kSheet);
    }
};
IMPLEMENT_DYNCREATE(CSheetView, CView)

} // namespace sdl_window_system

namespace {

using namespace sdl_window_system;

// Far longer than anything below should take; only a broken loop or timer runs into it.
constexpr UINT kWatchdogMs = 2000;

class SdlWindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_display.Installed()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        // Room for the 800 x 538 view twice over, so the host window magnifies.
        ASSERT_TRUE(m_display.Start(error, "1920x1200x24")) << error;
        std::unique_ptr<IBackend> backend = CreateBackend(false);
        ASSERT_TRUE(backend) << "no sdl back end on " << m_display.Display();
        m_sdl = dynamic_cast<CSdlBackend*>(backend.get());
        ASSERT_NE(m_sdl, nullptr);
        m_h = std::make_unique<CHeadlessHarness>(std::move(backend));
    }

    void TearDown() override {
        if (!m_h) return;
        if (HasFailure()) {
            m_h->SaveCanvasPng("SdlWindowSystemTest-canvas");
            CSurface rendered;
            if (m_sdl->ReadRendered(rendered))
                WriteSurfacePng(rendered, "test-output/SdlWindowSystemTest-rendered.png");
        }
        PinLoadedLibraries();
        m_h.reset();
    }

    // Runs the application's own waiting loop until done is set, or the watchdog gives up.
    // False when it had to give up.
    bool PumpUntil(volatile int& done) {
        bool gaveUp = false;
        const UINT watchdog = m_h->Wm().Timers().AddPeriodic(kWatchdogMs, [&](UINT) {
            gaveUp = true;
            done = 1;
        });
        const int result = m_h->App().PumpUntilSet(done);
        m_h->Wm().Timers().Remove(watchdog);
        return result == 1 && !gaveUp;
    }

    // Opens the main frame with its document and view, as the program's start does.
    CFrameWnd* OpenMainFrame() {
        m_h->App().AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CDisplayDoc), RUNTIME_CLASS(CDisplayFrame),
                                                         RUNTIME_CLASS(CPatternView)));
        CCommandLineInfo info;
        m_h->App().ParseCommandLine(info);
        if (!m_h->App().ProcessShellCommand(info)) return nullptr;
        auto* frame = static_cast<CFrameWnd*>(m_h->App().m_pMainWnd);
        frame->SetWindowText("Ostrevo２");
        return frame;
    }

    XvfbDisplay m_display;
    CSdlBackend* m_sdl = nullptr;
    std::unique_ptr<CHeadlessHarness> m_h;
};

TEST_F(SdlWindowSystemTest, ComposesTheGameWindowsAndShowsThemMagnified) {
    ASSERT_EQ(m_sdl->GetScreenSize(), CSize(800, 567));
    CFrameWnd* frame = OpenMainFrame();
    ASSERT_NE(frame, nullptr);
    auto* board = static_cast<CPatternView*>(frame->GetActiveView());
    ASSERT_NE(board, nullptr);
    m_h->PumpUntilIdle();

    // On a desktop exactly 800 wide the frame sits at x = -5; the host shows its menu bar and
    // client area and nothing of its caption or borders.
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    EXPECT_EQ(frameRect, CRect(-5, 0, 805, 567));
    const CPoint origin = m_h->ToScreen(board, CPoint(0, 0));
    EXPECT_EQ(origin, CPoint(0, 43));
    CRect boardRect;
    board->GetClientRect(&boardRect);
    EXPECT_EQ(boardRect.Size(), CSize(800, 519));
    const CRect visible = m_h->Wm().VisibleRect();
    EXPECT_EQ(visible, CRect(0, 24, 800, 562));

    // A pop-up frame of its own over the board.
    auto* sheetFrame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CSheetView);
    context.m_pCurrentDoc = board->GetDocument();
    ASSERT_TRUE(sheetFrame->Create(nullptr, "航空機データ", WS_OVERLAPPEDWINDOW, CRect(150, 120, 450, 320), nullptr,
                                   nullptr, 0, &context));
    sheetFrame->InitialUpdateFrame(board->GetDocument(), TRUE);
    m_h->PumpUntilIdle();
    CRect sheetRect;
    sheetFrame->GetWindowRect(&sheetRect);
    const CRect sheetClient = m_h->Wm().GetClientRectScreen(sheetFrame->GetActiveView()->m_hWnd);
    ASSERT_FALSE(sheetClient.IsRectEmpty());

    // The canvas: the board wherever the pop-up frame leaves it, the sheet inside the pop-up.
    const CSurface& canvas = m_h->Canvas();
    int wrongBoard = 0;
    int wrongSheet = 0;
    for (int y = origin.y; y < origin.y + 519; ++y) {
        for (int x = origin.x; x < origin.x + 800; ++x) {
            const CPoint pt(x, y);
            if (sheetClient.PtInRect(pt))
                wrongSheet += canvas.GetPixel(x, y) != ToSurfaceColor(kSheet);
            else if (!sheetRect.PtInRect(pt))
                wrongBoard += canvas.GetPixel(x, y) != ToSurfaceColor(Board(x - origin.x, y - origin.y));
        }
    }
    EXPECT_EQ(wrongBoard, 0);
    EXPECT_EQ(wrongSheet, 0);

    // What the host was handed is the canvas's visible part, and what SDL drew is that, each
    // pixel a scale x scale block.
    CSurface presented;
    ASSERT_TRUE(m_sdl->ReadPresented(presented));
    ASSERT_EQ(CSize(presented.Width(), presented.Height()), visible.Size());
    int wrongPresented = 0;
    for (int y = 0; y < presented.Height(); ++y)
        for (int x = 0; x < presented.Width(); ++x)
            wrongPresented += presented.GetPixel(x, y) != canvas.GetPixel(visible.left + x, visible.top + y);
    EXPECT_EQ(wrongPresented, 0);

    // 800 x 538 fits 1920 x 1200 twice, not three times.
    const int scale = m_sdl->Scale();
    EXPECT_EQ(scale, 2);
    CSurface rendered;
    ASSERT_TRUE(m_sdl->ReadRendered(rendered));
    ASSERT_EQ(CSize(rendered.Width(), rendered.Height()), CSize(visible.Width() * scale, visible.Height() * scale));
    int wrongRendered = 0;
    CPoint firstWrong(-1, -1);
    for (int y = 0; y < rendered.Height(); ++y) {
        for (int x = 0; x < rendered.Width(); ++x) {
            if (rendered.GetPixel(x, y) == canvas.GetPixel(visible.left + x / scale, visible.top + y / scale)) continue;
            if (wrongRendered++ == 0) firstWrong = CPoint(x, y);
        }
    }
    EXPECT_EQ(wrongRendered, 0) << "first at " << firstWrong.x << "," << firstWrong.y;
}

TEST_F(SdlWindowSystemTest, MessagesAndAWindowTimerRunOnTheRealClock) {
    CFrameWnd* frame = OpenMainFrame();
    ASSERT_NE(frame, nullptr);
    auto* board = static_cast<CPatternView*>(frame->GetActiveView());
    ASSERT_NE(board, nullptr);
    m_h->PumpUntilIdle();
    const std::thread::id gui = std::this_thread::get_id();

    // Sent: handled at once, its answer comes back, and lParam carries a whole pointer.
    struct Record {
        int value = 0;
    } record;
    const LPARAM pointer = reinterpret_cast<LPARAM>(&record);
    EXPECT_EQ(board->SendMessage(Trigger(), 44, pointer), 88);
    EXPECT_EQ(board->m_triggers, 1);
    EXPECT_EQ(board->m_lastParam, pointer);

    // Posted from another thread while the loop sleeps in the back end: it must wake up and
    // handle the message on its own thread.
    board->m_done = 0;
    const HWND target = board->m_hWnd;
    const UINT trigger = Trigger();
    std::thread poster([target, trigger, pointer] { PostMessage(target, trigger, 99, pointer); });
    const bool delivered = PumpUntil(board->m_done);
    poster.join();
    EXPECT_TRUE(delivered) << "the posted message did not arrive";
    EXPECT_EQ(board->m_triggers, 2);
    EXPECT_EQ(board->m_lastCode, 99u);
    EXPECT_EQ(board->m_lastParam, pointer);
    EXPECT_EQ(board->m_lastThread, gui);

    // A window timer: three ticks, none of them early.
    board->m_done = 0;
    board->m_ticksWanted = 3;
    constexpr UINT kElapseMs = 20;
    const std::uint64_t start = m_h->Now();
    ASSERT_EQ(board->SetTimer(kPauseTimer, kElapseMs), kPauseTimer);
    EXPECT_TRUE(PumpUntil(board->m_done)) << "only " << board->m_ticks << " ticks";
    EXPECT_EQ(board->m_ticks, 3);
    EXPECT_GE(m_h->Now() - start, 3 * kElapseMs);
}

} // namespace
