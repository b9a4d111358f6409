#include "platform/HeadlessBackend.h"

#include <algorithm>
#include <limits>

#include "platform/HostView.h"
#include "platform/Sjis.h"
#include "platform/WinTypes.h"

namespace {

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
    // The frame kept is the last one but for what changed, while the same part of a desktop of
    // the same size is shown.
    if (m_presentCount > 0 && visible == m_visible && desktop.Bounds() == m_desktopBounds)
        CopyChangedVisibleArea(desktop, visible, changed, m_presented);
    else
        CopyVisibleArea(desktop, visible, m_presented);
    m_visible = visible;
    m_desktopBounds = desktop.Bounds();
    ++m_presentCount;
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

bool CHeadlessBackend::WaitEvent(std::uint64_t deadlineMs) {
    if (!m_input.empty()) return true;
    if (m_woken.exchange(false)) return true;
    if (deadlineMs <= m_clock.NowMs()) return true;
    if (!m_steps.empty()) {
        // Taken off the queue before it runs: a step may add steps or wait again itself.
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step) step();
        return true;
    }
    if (m_autoAdvance && deadlineMs != std::numeric_limits<std::uint64_t>::max()) {
        m_clock.Set(deadlineMs);
        return true;
    }
    return false;
}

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

bool CHeadlessBackend::ReadPresented(CSurface& out) {
    if (m_presentCount == 0) return false;
    out = m_presented;
    return true;
}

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

void CHeadlessBackend::AddStep(std::function<void()> step) { m_steps.push_back(std::move(step)); }
