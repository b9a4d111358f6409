/*
 * Plays the host for the program from memory. Input passes through a queue, and the pointer and
 * button state change only as PollEvent hands events out. Output is lazy: Present records which
 * desktop to read and how much of it is stale, and TakeUnread copies that part when a reader asks.
 * The desktop given to Present must therefore stay alive until another replaces it or
 * ForgetDesktop is called.
 */
#include "platform/HeadlessBackend.h"

#include <algorithm>
#include <limits>

#include "platform/HostView.h"
#include "platform/Sjis.h"
#include "platform/WinTypes.h"

namespace {

// 1024 by 768 gives a work area of 1024 by 736; a screen lower than the bar gives height 0, not a
// negative one.
CRect ScreenLessTaskBar(CSize screen) {
    return CRect(0, 0, screen.cx, std::max(screen.cy - CHeadlessBackend::kTaskBarHeight, 0));
}

} // namespace

CHeadlessBackend::CHeadlessBackend(CSize screen) : CHeadlessBackend(screen, ScreenLessTaskBar(screen)) {}

CHeadlessBackend::CHeadlessBackend(CSize screen, const CRect& workArea) : m_screen(screen), m_workArea(workArea) {}

void CHeadlessBackend::SetScreenSize(CSize screen) {
    m_screen = screen;
    m_workArea = ScreenLessTaskBar(screen);
}

void CHeadlessBackend::SetWorkArea(const CRect& workArea) { m_workArea = workArea; }

void CHeadlessBackend::Present(const CSurface& desktop, const CRect& visible, const CRect& changed) {
    // Nothing is copied here, nor composed when the composer is kept: most frames of a headless run
    // are never read. The frame is taken from the desktop when read, which holds it until the next
    // present or ForgetDesktop. While the same part of a desktop of the same size is shown, only
    // what changed since the last read is taken again.
    if (m_presentCount > 0 && m_desktop == &desktop && visible == m_visible && desktop.Bounds() == m_desktopBounds) {
        // Changes of several presents add up to one bounding rectangle until the next read clears
        // it.
        if (!m_wholeUnread) m_unread.UnionRect(m_unread, changed);
    } else {
        m_wholeUnread = true;
    }
    m_desktop = &desktop;
    m_visible = visible;
    m_desktopBounds = desktop.Bounds();
    ++m_presentCount;
}

void CHeadlessBackend::ForgetDesktop() {
    // Takes the last frame while the desktop can still be read, so Presented keeps answering
    // afterwards.
    TakeUnread();
    m_desktop = nullptr;
}

bool CHeadlessBackend::ComposeWhenRead(DesktopComposer composer) {
    m_composer = std::move(composer);
    return static_cast<bool>(m_composer);
}

// Const because reading a frame is logically a query; the copy and its bookkeeping are mutable for
// this. Without a desktop it leaves the last copy as it is.
void CHeadlessBackend::TakeUnread() const {
    if (!m_desktop) return;
    if (m_composer) {
        // Composing comes before the copy, and what it redrew joins the stale area; otherwise
        // those pixels would be missed.
        const CRect composed = m_composer();
        if (!m_wholeUnread) m_unread.UnionRect(m_unread, composed);
    }
    if (m_wholeUnread) {
        CopyVisibleArea(*m_desktop, m_visible, m_presented);
        ++m_framesTaken;
    } else if (!m_unread.IsRectEmpty()) {
        CopyChangedVisibleArea(*m_desktop, m_visible, m_unread, m_presented);
        ++m_framesTaken;
    }
    m_wholeUnread = false;
    m_unread = CRect();
}

const CSurface& CHeadlessBackend::Presented() const {
    TakeUnread();
    return m_presented;
}

bool CHeadlessBackend::PollEvent(InputEvent& event) {
    if (m_input.empty()) return false;
    event = std::move(m_input.front());
    m_input.pop_front();

    switch (event.kind) {
    case InputEvent::MouseMove:
    case InputEvent::Wheel:
        m_pointer = event.pt;
        break;
    case InputEvent::ButtonDown:
    case InputEvent::ButtonUp:
        m_pointer = event.pt;
        // Other button numbers still move the pointer but have no slot in the state.
        if (event.button >= 0 && event.button < 3) m_state.buttons[event.button] = event.kind == InputEvent::ButtonDown;
        break;
    case InputEvent::KeyDown:
    case InputEvent::KeyUp: {
        const bool down = event.kind == InputEvent::KeyDown;
        if (event.vk == VK_SHIFT) m_state.shift = down;
        if (event.vk == VK_CONTROL) m_state.control = down;
        if (event.vk == VK_MENU) m_state.alt = down;
        break;
    }
    default:
        break;
    }
    return true;
}

// True means the caller should look again, not that an event is queued: after a step or a clock
// jump the queue may still be empty.
bool CHeadlessBackend::WaitEvent(std::uint64_t deadlineMs) {
    if (!m_input.empty()) return true;
    // Reading the flag also clears it, so several wakes before a wait count as one. Pending input
    // returns earlier and leaves the flag for a later wait.
    if (m_woken.exchange(false)) return true;
    if (deadlineMs <= m_clock.NowMs()) return true;
    if (!m_steps.empty()) {
        // Taken off the queue before it runs: a step may add steps or wait again itself.
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step) step();
        return true;
    }
    // The largest value stands for waiting without a deadline; jumping there would push the clock
    // to its end.
    if (m_autoAdvance && deadlineMs != std::numeric_limits<std::uint64_t>::max()) {
        m_clock.Set(deadlineMs);
        return true;
    }
    return false;
}

// Touches just the two atomics, not the queues, which have no lock.
void CHeadlessBackend::Wake() {
    m_wakeCount.fetch_add(1);
    m_woken.store(true);
}

void CHeadlessBackend::SetTitle(const CString& titleCp932) { m_title = titleCp932; }

std::string CHeadlessBackend::TitleUtf8() const { return Cp932ToUtf8(m_title.str()); }

void CHeadlessBackend::WarpMouse(CPoint desktopPt) {
    m_pointer = desktopPt;
    ++m_warpCount;
}

// False until something has been presented, leaving out untouched.
bool CHeadlessBackend::ReadPresented(CSurface& out) {
    if (m_presentCount == 0) return false;
    out = Presented();
    return true;
}

// Events come out in the order injected; the helpers below only fill in an event and pass it here.
void CHeadlessBackend::Inject(const InputEvent& event) { m_input.push_back(event); }

void CHeadlessBackend::InjectMouseMove(CPoint pt) {
    InputEvent event;
    event.kind = InputEvent::MouseMove;
    event.pt = pt;
    Inject(event);
}

void CHeadlessBackend::InjectButton(int button, bool down, CPoint pt) {
    InputEvent event;
    event.kind = down ? InputEvent::ButtonDown : InputEvent::ButtonUp;
    event.button = button;
    event.pt = pt;
    Inject(event);
}

void CHeadlessBackend::InjectWheel(int delta, CPoint pt) {
    InputEvent event;
    event.kind = InputEvent::Wheel;
    event.wheelDelta = delta;
    event.pt = pt;
    Inject(event);
}

void CHeadlessBackend::InjectKey(UINT vk, bool down, bool repeat) {
    InputEvent event;
    event.kind = down ? InputEvent::KeyDown : InputEvent::KeyUp;
    event.vk = vk;
    event.repeat = repeat;
    Inject(event);
}

void CHeadlessBackend::InjectText(const CString& cp932) {
    InputEvent event;
    event.kind = InputEvent::Text;
    event.text = cp932;
    Inject(event);
}

// Steps run in the order added, at most one taken by each WaitEvent call.
void CHeadlessBackend::AddStep(std::function<void()> step) { m_steps.push_back(std::move(step)); }
