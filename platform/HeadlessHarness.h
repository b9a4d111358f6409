#pragma once
// Runs the window system headless for tests: a headless back end with its virtual clock, the
// window manager and an application object. Tests pump until idle, move the clock (every timer
// due on the way fires in order), inject input at desktop or client coordinates and read pixels.
//
// Modal loops started inside a test wait in the back end; give them scripted steps (AddStep)
// before, or they end at once with -1 and StarvedCount() goes up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/HeadlessBackend.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"

class CWnd;

class CHeadlessHarness {
public:
    // app: the application object (a plain CWinApp when null); owned, and destroyed after every
    // window, so documents and templates die in the right order.
    explicit CHeadlessHarness(std::unique_ptr<CWinApp> app = nullptr,
                              CSize screen = CHeadlessBackend::kDefaultScreenSize);
    // The same window system on another back end (the real display's). Pumping, pixels and
    // coordinates work as on the headless one; the members that need a virtual clock or injected
    // input (Backend, AdvanceTime, the input helpers, AddStep) throw std::logic_error.
    explicit CHeadlessHarness(std::unique_ptr<IBackend> backend, std::unique_ptr<CWinApp> app = nullptr);
    ~CHeadlessHarness();
    CHeadlessHarness(const CHeadlessHarness&) = delete;
    CHeadlessHarness& operator=(const CHeadlessHarness&) = delete;

    CHeadlessBackend& Backend() { return Headless(); }
    CWindowManager& Wm() { return *m_wm; }
    CWinApp& App() { return *m_app; }
    std::uint64_t Now() const { return m_backend->Clock().NowMs(); }

    // Dispatches everything waiting, runs idle processing, repeats until nothing is left, and
    // presents; again while the present posts more. Stops at WM_QUIT (QuitReceived).
    void PumpUntilIdle();
    // Moves the clock by ms, stopping at every timer due on the way to fire it and pump.
    void AdvanceTime(std::uint64_t ms);
    bool QuitReceived() const { return m_quit; }
    int QuitCode() const { return m_quitCode; }
    int StarvedCount() const { return m_wm->StarvedCount(); }

    // ---- input at desktop coordinates; each one is pumped until idle
    void MoveMouse(CPoint pt);
    void ButtonDown(CPoint pt, int button = 0);
    void ButtonUp(CPoint pt, int button = 0);
    void Click(CPoint pt, int button = 0);
    void DoubleClick(CPoint pt, int button = 0);
    void RightClick(CPoint pt) { Click(pt, 1); }
    void Wheel(CPoint pt, int delta);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    void Key(UINT vk); // down and up
    // Typed text, CP932.
    void Type(const CString& text);
    // ---- the same at a window's client coordinates
    CPoint ToScreen(const CWnd* wnd, CPoint client) const;
    void MoveMouse(const CWnd* wnd, CPoint client) { MoveMouse(ToScreen(wnd, client)); }
    void Click(const CWnd* wnd, CPoint client, int button = 0) { Click(ToScreen(wnd, client), button); }
    void DoubleClick(const CWnd* wnd, CPoint client) { DoubleClick(ToScreen(wnd, client)); }
    void RightClick(const CWnd* wnd, CPoint client) { RightClick(ToScreen(wnd, client)); }

    // ---- a scripted step for a waiting loop (run from the back end's wait)
    void AddStep(std::function<void()> step) { Headless().AddStep(std::move(step)); }

    // ---- pixels, 0x00RRGGBB
    const CSurface& Canvas() const { return m_wm->Canvas(); }
    std::uint32_t CanvasPixel(CPoint pt) const { return Canvas().GetPixel(pt.x, pt.y); }
    // What the window drew at a client point, read from its top-level surface (whether or not
    // something covers it on the desktop).
    std::uint32_t ClientPixel(const CWnd* wnd, CPoint client) const;
    // Writes the desktop canvas to test-output/<name>.png; the path, or empty on failure.
    std::string SaveCanvasPng(const std::string& name) const;

private:
    CHeadlessBackend& Headless() const;

    std::unique_ptr<CWinApp> m_app;
    std::unique_ptr<IBackend> m_backend;
    CHeadlessBackend* m_headless = nullptr; // m_backend when it is the headless one
    std::unique_ptr<CWindowManager> m_wm;
    bool m_quit = false;
    int m_quitCode = 0;
};
