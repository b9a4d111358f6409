/*
 * Drives a whole window system from test code: the input helpers inject events into the headless
 * back end, and PumpUntilIdle then carries them through the application's translation and the
 * window manager's dispatch. Nearly every helper ends in that pump, so a test sees a settled state
 * on return. Time moves only through AdvanceTime, which steps the virtual clock from one due timer
 * to the next. A quit message latches m_quit, after which pumping does nothing.
 */
#include "platform/HeadlessHarness.h"

#include <stdexcept>

#include "platform/PngWriter.h"
#include "platform/StandardControls.h"
#include "platform/Wnd.h"

CHeadlessHarness::CHeadlessHarness(std::unique_ptr<CWinApp> app, CSize screen)
    : CHeadlessHarness(std::make_unique<CHeadlessBackend>(screen), std::move(app)) {}

// The member order in the class matters here: m_headless and m_wm are both built from m_backend,
// so it must be declared before them. The back end must not be null, since the window manager gets
// a reference to it.
CHeadlessHarness::CHeadlessHarness(std::unique_ptr<IBackend> backend, std::unique_ptr<CWinApp> app)
    : m_app(app ? std::move(app) : std::make_unique<CWinApp>()), m_backend(std::move(backend)),
      m_headless(dynamic_cast<CHeadlessBackend*>(m_backend.get())), m_wm(std::make_unique<CWindowManager>(*m_backend)) {
    RegisterStandardControls();
}

CHeadlessHarness::~CHeadlessHarness() {
    // Windows first (their documents reach back to the templates the application owns).
    m_wm.reset();
    // m_backend is left to the implicit member destruction, so it outlives the window manager that
    // was built on it.
    m_app.reset();
}

CHeadlessBackend& CHeadlessHarness::Headless() const {
    if (!m_headless) throw std::logic_error("this needs the headless back end");
    return *m_headless;
}

void CHeadlessHarness::PumpUntilIdle() {
    if (m_quit) return;
    for (;;) {
        while (m_wm->IsMessageWaiting()) {
            MSG msg;
            CWindowManager::GetResult got = m_wm->GetMessage(msg, false);
            if (got == CWindowManager::GetResult::Quit) {
                m_quit = true;
                m_quitCode = static_cast<int>(msg.wParam);
                m_wm->Present();
                return;
            }
            // Leaves only the inner loop; idle work still runs before the queue is looked at
            // again.
            if (got != CWindowManager::GetResult::Message) break;
            if (!m_app->PreTranslateMessage(&msg)) m_wm->DispatchMessage(msg);
        }
        for (LONG n = 0; m_app->OnIdle(n); ++n) {}
        // Idle work may have posted messages; they are handled before anything is presented.
        if (m_wm->IsMessageWaiting()) continue;
        m_wm->Present();
        // The present may have posted what waited for it.
        if (!m_wm->IsMessageWaiting()) break;
    }
}

void CHeadlessHarness::AdvanceTime(std::uint64_t ms) {
    CVirtualClock& clock = Headless().VirtualClock();
    const std::uint64_t target = clock.NowMs() + ms;
    PumpUntilIdle();
    for (;;) {
        std::uint64_t next = m_wm->Timers().NextDue();
        if (next > target || m_quit) break;
        // An overdue timer must not turn the clock back. With the clock at 100, ms 50 and a timer
        // due at 120, the clock goes to 120, pumps, and ends at 150.
        if (next > clock.NowMs()) clock.Set(next);
        PumpUntilIdle();
    }
    clock.Set(target);
    PumpUntilIdle();
}

void CHeadlessHarness::MoveMouse(CPoint pt) {
    Headless().InjectMouseMove(pt);
    PumpUntilIdle();
}

void CHeadlessHarness::ButtonDown(CPoint pt, int button) {
    Headless().InjectMouseMove(pt);
    Headless().InjectButton(button, true, pt);
    PumpUntilIdle();
}

void CHeadlessHarness::ButtonUp(CPoint pt, int button) {
    Headless().InjectButton(button, false, pt);
    PumpUntilIdle();
}

void CHeadlessHarness::Click(CPoint pt, int button) {
    Headless().InjectMouseMove(pt);
    Headless().InjectButton(button, true, pt);
    Headless().InjectButton(button, false, pt);
    PumpUntilIdle();
}

void CHeadlessHarness::DoubleClick(CPoint pt, int button) {
    Headless().InjectMouseMove(pt);
    // Both clicks are injected without moving the clock between them.
    for (int i = 0; i < 2; ++i) {
        Headless().InjectButton(button, true, pt);
        Headless().InjectButton(button, false, pt);
    }
    PumpUntilIdle();
}

void CHeadlessHarness::Wheel(CPoint pt, int delta) {
    Headless().InjectWheel(delta, pt);
    PumpUntilIdle();
}

void CHeadlessHarness::KeyDown(UINT vk) {
    Headless().InjectKey(vk, true);
    PumpUntilIdle();
}

void CHeadlessHarness::KeyUp(UINT vk) {
    Headless().InjectKey(vk, false);
    PumpUntilIdle();
}

void CHeadlessHarness::Key(UINT vk) {
    Headless().InjectKey(vk, true);
    Headless().InjectKey(vk, false);
    PumpUntilIdle();
}

void CHeadlessHarness::Type(const CString& text) {
    Headless().InjectText(text);
    PumpUntilIdle();
}

CPoint CHeadlessHarness::ToScreen(const CWnd* wnd, CPoint client) const {
    if (!wnd) return client;
    return client + m_wm->ClientOrigin(wnd->m_hWnd);
}

std::uint32_t CHeadlessHarness::ClientPixel(const CWnd* wnd, CPoint client) const {
    if (!wnd) return 0;
    CWindowManager::DrawTarget t = m_wm->GetDrawTarget(wnd->m_hWnd, false);
    CPoint at = client + t.origin;
    // 0 is also the value of a black pixel, so a caller cannot tell the two apart.
    if (!t.surface || !t.surface->Bounds().PtInRect(at)) return 0;
    return t.surface->GetPixel(at.x, at.y);
}

std::string CHeadlessHarness::SaveCanvasPng(const std::string& name) const {
    std::string path = "test-output/" + name + ".png";
    return WriteSurfacePng(Canvas(), path) ? path : std::string();
}
