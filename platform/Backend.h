#pragma once
// What a video/input back end does for the window manager: show the composed desktop, deliver
// input in desktop coordinates, and wait for input or a deadline. Two implementations: sdl (one
// host window) and headless (memory, injected input, virtual clock).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Surface.h"
#include "platform/Types.h"

struct InputEvent {
    enum Kind { None, MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Text, Quit, Expose };
    Kind kind = None;
    CPoint pt;          // desktop coordinates (mouse kinds)
    int button = 0;     // 0 left, 1 right, 2 middle
    int wheelDelta = 0; // multiples of 120, positive away from the user
    UINT vk = 0;        // virtual key (key kinds)
    bool repeat = false;
    CString text; // Text: CP932 bytes of typed text (already converted; unencodable text is dropped)
};

// Modifier and button state as the back end last saw it.
struct InputState {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool buttons[3] = {false, false, false};
};

enum class CursorShape { Arrow, Wait, IBeam, Hand, SizeAll };

class IBackend {
public:
    virtual ~IBackend() = default;
    virtual bool IsHeadless() const = 0;
    virtual IClock& Clock() = 0;
    virtual CSize GetScreenSize() const = 0; // the logical desktop
    virtual CRect GetWorkArea() const = 0;   // the desktop less a task bar, if any
    // Shows the part 'visible' of the desktop canvas (the host window's view of the desktop).
    // The canvas differs from the one presented last only within 'changed' (desktop coordinates),
    // and it stays as presented until the next present or ForgetDesktop.
    virtual void Present(const CSurface& desktop, const CRect& visible, const CRect& changed) = 0;
    // Next pending input, without waiting.
    virtual bool PollEvent(InputEvent& event) = 0;
    // Blocks until input may be pending or the clock reaches deadlineMs (UINT64_MAX: no
    // deadline). Headless: runs the test's next scripted step, or advances the virtual clock to
    // the deadline when the script allows it; returns false when nothing can ever happen (the
    // caller must then stop waiting instead of hanging).
    virtual bool WaitEvent(std::uint64_t deadlineMs) = 0;
    // Wakes a WaitEvent from another thread (a post from the timer thread).
    virtual void Wake() = 0;
    virtual const InputState& State() const = 0;
    virtual void SetTitle(const CString& titleCp932) = 0;
    virtual void WarpMouse(CPoint desktopPt) = 0; // may be refused by the system; the logical cursor moves anyway
    virtual void SetCursorShape(CursorShape shape) = 0;
    virtual void SetTextInput(bool on) = 0;
    // The last presented frame as the host shows it (before scaling), for tests.
    virtual bool ReadPresented(CSurface& out) = 0;
    // The desktop last given to Present is about to change outside a present or go away: a back
    // end that still reads it takes what it needs now.
    virtual void ForgetDesktop() {}
    // Composes the desktop as the last present left it, if that is not done yet, and answers the
    // part of it that changed by doing so (desktop coordinates).
    using DesktopComposer = std::function<CRect()>;
    // A back end that reads a presented desktop only when asked for a frame may take it
    // uncomposed: it keeps the composer and calls it before each read, and answers true. A back end
    // that shows each present at once answers false and is handed a composed desktop. An empty
    // composer takes the offer back.
    virtual bool ComposeWhenRead(DesktopComposer composer) {
        (void)composer;
        return false;
    }
};

// Chosen once at start: TAMREL_VIDEO=headless or --headless select the headless back end.
std::unique_ptr<IBackend> CreateBackend(bool headless);
