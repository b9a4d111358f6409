#pragma once
// The back end of the tests: presented frames are read from the desktop in memory, input is
// injected, time is a virtual clock, and a script of steps stands in for the user while the
// program waits.
//
// The program waits in WaitEvent. There, in this order: pending input or a Wake returns at once;
// a deadline already reached returns at once; otherwise the next scripted step runs (it may
// inject input or move the clock); otherwise, with auto-advance on, the clock jumps to a finite
// deadline (a modal animation plays to its end); otherwise nothing can ever happen and WaitEvent
// answers false, so the loop stops instead of hanging the test.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/Backend.h"

class CHeadlessBackend : public IBackend {
public:
    static constexpr CSize kDefaultScreenSize{1024, 768};
    static constexpr int kTaskBarHeight = 32; // along the bottom edge, where a desktop keeps its task bar

    // The work area is the screen less the task bar unless given.
    CHeadlessBackend() : CHeadlessBackend(kDefaultScreenSize) {}
    explicit CHeadlessBackend(CSize screen);
    CHeadlessBackend(CSize screen, const CRect& workArea);

    void SetScreenSize(CSize screen); // the work area follows: the new screen less the task bar
    void SetWorkArea(const CRect& workArea);

    // IBackend
    bool IsHeadless() const override { return true; }
    IClock& Clock() override { return m_clock; }
    CSize GetScreenSize() const override { return m_screen; }
    CRect GetWorkArea() const override { return m_workArea; }
    void Present(const CSurface& desktop, const CRect& visible, const CRect& changed) override;
    bool PollEvent(InputEvent& event) override;
    bool WaitEvent(std::uint64_t deadlineMs) override;
    void Wake() override;
    const InputState& State() const override { return m_state; }
    void SetTitle(const CString& titleCp932) override;
    // Queues no mouse move: the window manager makes the one it wants, as for the sdl back end.
    void WarpMouse(CPoint desktopPt) override;
    void SetCursorShape(CursorShape shape) override { m_cursor = shape; }
    void SetTextInput(bool on) override { m_textInput = on; }
    bool ReadPresented(CSurface& out) override;
    void ForgetDesktop() override;
    bool ComposeWhenRead(DesktopComposer composer) override;

    CVirtualClock& VirtualClock() { return m_clock; }

    // Injected input is queued; State() follows each event as PollEvent hands it out, so a click
    // queued between Shift down and Shift up is seen with Shift held.
    void Inject(const InputEvent& event);
    void InjectMouseMove(CPoint pt);
    void InjectButton(int button, bool down, CPoint pt); // 0 left, 1 right, 2 middle
    void InjectWheel(int delta, CPoint pt);
    void InjectKey(UINT vk, bool down, bool repeat = false);
    void InjectText(const CString& cp932);
    bool HasPendingInput() const { return !m_input.empty(); }

    void AddStep(std::function<void()> step);
    size_t PendingSteps() const { return m_steps.size(); }
    void SetAutoAdvance(bool on) { m_autoAdvance = on; }
    bool AutoAdvance() const { return m_autoAdvance; }

    // What the program did to the host.
    const CString& Title() const { return m_title; }
    std::string TitleUtf8() const;
    // The last frame presented, taken from the desktop now (see Present).
    const CSurface& Presented() const;
    const CRect& LastVisible() const { return m_visible; }
    int PresentCount() const { return m_presentCount; }
    CPoint PointerPos() const { return m_pointer; } // last warp or mouse event handed out
    int WarpCount() const { return m_warpCount; }
    CursorShape Cursor() const { return m_cursor; }
    bool TextInput() const { return m_textInput; }
    int WakeCount() const { return m_wakeCount.load(); }
    // How many times a read took pixels from the desktop.
    int FramesTaken() const { return m_framesTaken; }

private:
    CVirtualClock m_clock;
    CSize m_screen;
    CRect m_workArea;
    std::deque<InputEvent> m_input;
    std::deque<std::function<void()>> m_steps;
    bool m_autoAdvance = false;
    std::atomic<bool> m_woken{false};
    std::atomic<int> m_wakeCount{0};
    InputState m_state;
    // Brings m_presented up to the desktop's last presented frame.
    void TakeUnread() const;

    // The frame as last read, and what the presents since then changed in it: a rectangle of
    // desktop coordinates, or all of it.
    mutable CSurface m_presented;
    mutable CRect m_unread;
    mutable bool m_wholeUnread = false;
    mutable int m_framesTaken = 0;
    const CSurface* m_desktop = nullptr; // presented last, until forgotten
    DesktopComposer m_composer;          // brings m_desktop up to the last present before a read
    CRect m_visible;
    CRect m_desktopBounds; // of the desktop presented last
    int m_presentCount = 0;
    CString m_title;
    CPoint m_pointer;
    int m_warpCount = 0;
    CursorShape m_cursor = CursorShape::Arrow;
    bool m_textInput = true;
};
