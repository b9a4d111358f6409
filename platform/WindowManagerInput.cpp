// CWindowManager: the input the back end reports turned into messages for the windows: the
// logical cursor, key states, and which window each event goes to.
#include "platform/WindowManager.h"

#include "platform/Wnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

} // namespace

void CWindowManager::SetCursorPos(CPoint pt) {
    CSize screen = m_backend.GetScreenSize();
    pt.x = std::clamp(pt.x, 0, std::max(screen.cx - 1, 0));
    pt.y = std::clamp(pt.y, 0, std::max(screen.cy - 1, 0));
    m_cursor = pt;
    m_backend.WarpMouse(pt);
    InputEvent move;
    move.kind = InputEvent::MouseMove;
    move.pt = pt;
    m_synthetic.push_back(move);
}

HCURSOR CWindowManager::SetCursor(HCURSOR cursor) {
    HCURSOR old = m_cursorShape;
    m_cursorShape = cursor;
    if (m_waitCount == 0) m_backend.SetCursorShape(CursorShapeOf(cursor));
    return old;
}

void CWindowManager::BeginWaitCursor() {
    ++m_waitCount;
    m_backend.SetCursorShape(CursorShape::Wait);
}

void CWindowManager::EndWaitCursor() {
    if (m_waitCount == 0) return;
    if (--m_waitCount == 0) m_backend.SetCursorShape(CursorShapeOf(m_cursorShape));
}

short CWindowManager::GetKeyState(int vk) const {
    const InputState& s = m_backend.State();
    bool down = false;
    switch (vk) {
    case VK_LBUTTON:
        down = s.buttons[0];
        break;
    case VK_RBUTTON:
        down = s.buttons[1];
        break;
    case VK_MBUTTON:
        down = s.buttons[2];
        break;
    case VK_SHIFT:
        down = s.shift;
        break;
    case VK_CONTROL:
        down = s.control;
        break;
    case VK_MENU:
        down = s.alt;
        break;
    default:
        down = vk >= 0 && vk < 256 && m_keys[static_cast<size_t>(vk)];
        break;
    }
    return down ? static_cast<short>(0x8000) : 0;
}

void CWindowManager::DropButtonRelease(int button) {
    if (button < 0 || button > 2 || !m_backend.State().buttons[button]) return;
    m_dropRelease[static_cast<size_t>(button)] = true;
}

WPARAM CWindowManager::MouseKeyFlags() const {
    const InputState& s = m_backend.State();
    WPARAM flags = 0;
    if (s.buttons[0]) flags |= MK_LBUTTON;
    if (s.buttons[1]) flags |= MK_RBUTTON;
    if (s.buttons[2]) flags |= MK_MBUTTON;
    if (s.shift) flags |= MK_SHIFT;
    if (s.control) flags |= MK_CONTROL;
    return flags;
}

bool CWindowManager::RouteInput(const InputEvent& event, MSG& msg) {
    static constexpr UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    switch (event.kind) {
    case InputEvent::MouseMove:
        m_cursor = event.pt;
        if (m_track.active) return TrackNonClient(event);
        return RouteMouse(WM_MOUSEMOVE, event.pt, msg);
    case InputEvent::ButtonDown:
    case InputEvent::ButtonUp: {
        m_cursor = event.pt;
        const int b = std::clamp(event.button, 0, 2);
        const bool down = event.kind == InputEvent::ButtonDown;
        if (m_dropRelease[static_cast<size_t>(b)]) {
            m_dropRelease[static_cast<size_t>(b)] = false;
            if (!down) return false;
        }
        if (m_track.active) return TrackNonClient(event);
        return RouteMouse(down ? kDown[b] : kUp[b], event.pt, msg);
    }
    case InputEvent::Wheel: {
        // The classic routing: the wheel turns whatever has the keyboard.
        HWND target = m_focus ? m_focus : m_active;
        if (!target || IsInputBlocked(target)) return false;
        msg = MSG{};
        msg.hwnd = target;
        msg.message = WM_MOUSEWHEEL;
        msg.wParam = MAKEWPARAM(static_cast<int>(MouseKeyFlags()), event.wheelDelta);
        msg.lParam = PointParam(event.pt);
        msg.pt = event.pt;
        return true;
    }
    case InputEvent::KeyDown:
    case InputEvent::KeyUp: {
        const bool down = event.kind == InputEvent::KeyDown;
        const bool wasDown = event.vk < 256 && m_keys[event.vk];
        if (event.vk < 256) m_keys[event.vk] = down;
        HWND target = m_focus ? m_focus : m_active;
        if (!target || IsInputBlocked(target)) return false;
        const bool alt = m_backend.State().alt;
        // Alt combinations and F10 are system keys, as the classic keyboard has them.
        const bool sys = alt || event.vk == VK_F10 || event.vk == VK_MENU;
        UINT flags = 0;
        if (alt) flags |= KF_ALTDOWN;
        if (down && (event.repeat || wasDown)) flags |= KF_REPEAT;
        if (!down) flags |= KF_UP | KF_REPEAT;
        msg = MSG{};
        msg.hwnd = target;
        msg.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = event.vk;
        msg.lParam = static_cast<LPARAM>(1 | (static_cast<std::uint32_t>(flags) << 16));
        msg.pt = m_cursor;
        if (down && !sys) {
            // The keys that type a control character, as the translation step gives them.
            int ch = 0;
            if (event.vk == VK_RETURN) ch = '\r';
            if (event.vk == VK_ESCAPE) ch = 0x1B;
            if (event.vk == VK_TAB) ch = '\t';
            if (event.vk == VK_BACK) ch = 0x08;
            if (ch) PostMessage(target, WM_CHAR, static_cast<WPARAM>(ch), msg.lParam);
        }
        return true;
    }
    case InputEvent::Text: {
        HWND target = m_focus ? m_focus : m_active;
        if (target && !IsInputBlocked(target)) GenerateChars(target, event.text);
        return false;
    }
    case InputEvent::Quit:
        RequestClose();
        return false;
    case InputEvent::Expose:
        MarkDirty();
        return false;
    default:
        return false;
    }
}

void CWindowManager::RequestClose() {
    // Closing the host window is closing the main frame from its system menu.
    HWND main = MainWindow();
    if (!main) {
        PostQuitMessage(0);
        return;
    }
    // The frame is asking whether to close already: this request has its answer coming.
    if (IsHandlingClose(main)) return;
    // While a modal loop runs the frame takes no input, and a close answered under a running
    // dialog would destroy the frame beneath it: the request waits, and however many come
    // meanwhile, the frame is asked once.
    m_closePending = true;
    PostPendingClose();
}

bool CWindowManager::PostPendingClose() {
    if (!m_closePending) return false;
    HWND main = MainWindow();
    // A program whose main window is a modal dialog runs inside that dialog's loop: when it is
    // the only loop, closing is cancelling the dialog, and nothing above it needs waiting for.
    if (m_modalLoops > 0 && !(m_modalLoops == 1 && IsModalMainWindow(main))) return false;
    m_closePending = false;
    if (!main) return false; // the frame went meanwhile, and the program with it
    PostMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool CWindowManager::IsHandlingClose(HWND hwnd) const {
    for (const MSG& m : m_sending) {
        if (m.hwnd != hwnd) continue;
        if (m.message == WM_CLOSE || (m.message == WM_SYSCOMMAND && (m.wParam & 0xFFF0) == SC_CLOSE)) return true;
    }
    return false;
}

void CWindowManager::GenerateChars(HWND target, const CString& text) {
    // One WM_CHAR per byte, a double-byte character's lead byte first: the classic ANSI
    // delivery, which keeps every handler working in CP932 bytes.
    for (int i = 0; i < text.GetLength(); ++i) {
        PostMessage(target, WM_CHAR, static_cast<unsigned char>(text[i]), 1);
    }
}

bool CWindowManager::RouteMouse(UINT clientMessage, CPoint pt, MSG& msg) {
    HWND target = m_capture;
    int hit = HTCLIENT;
    if (!target) {
        target = WindowFromPoint(pt);
        if (!target) return false;
        // Disabled windows (a modal loop's owners among them) get nothing from the mouse.
        if (IsInputBlocked(target)) return false;
        hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PointParam(pt)));
        if (!IsWindow(target)) return false;
        // A transparent child (a group box, a label) lets the mouse through to what lies beneath.
        while (hit == HTTRANSPARENT && IsChild(target)) {
            target = WindowBelowPoint(target, pt);
            if (!target || IsInputBlocked(target)) return false;
            hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PointParam(pt)));
            if (!IsWindow(target)) return false;
        }
        if (m_waitCount > 0) {
            m_backend.SetCursorShape(CursorShape::Wait);
        } else {
            SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, clientMessage));
        }
        if (!IsWindow(target)) return false;
        if (IsButtonDown(clientMessage)) {
            HWND top = GetTopLevel(target);
            if (top != m_active) {
                int answer = static_cast<int>(SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                                          MAKELPARAM(hit, clientMessage)));
                if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) Activate(top, WA_CLICKACTIVE);
                if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return false;
                if (!IsWindow(target)) return false;
            }
        }
    }

    msg = MSG{};
    msg.hwnd = target;
    msg.pt = pt;
    const std::uint64_t now = m_backend.Clock().NowMs();
    UINT message = clientMessage;
    if (IsButtonDown(clientMessage)) {
        const Window* w = Find(target);
        bool dbl = false;
        if (w && (w->classStyle & CS_DBLCLKS) && m_haveLastDown && m_lastDownWnd == target &&
            m_lastDownMessage == clientMessage && now - m_lastDownTime <= kDoubleClickMs &&
            std::abs(pt.x - m_lastDownPt.x) <= kDoubleClickBox / 2 &&
            std::abs(pt.y - m_lastDownPt.y) <= kDoubleClickBox / 2) {
            dbl = true;
        }
        if (dbl) {
            message = clientMessage + 2; // the DBLCLK message follows DOWN and UP
            m_haveLastDown = false;
        } else {
            m_haveLastDown = true;
            m_lastDownWnd = target;
            m_lastDownMessage = clientMessage;
            m_lastDownTime = now;
            m_lastDownPt = pt;
        }
    }
    if (hit == HTCLIENT) {
        CPoint c = pt - CSize(ClientOrigin(target).x, ClientOrigin(target).y);
        msg.message = message;
        msg.wParam = MouseKeyFlags();
        msg.lParam = PointParam(c);
    } else {
        if (hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT) return false;
        // The non-client messages are the client ones moved down by 0x160.
        msg.message = message - (static_cast<UINT>(WM_MOUSEMOVE) - static_cast<UINT>(WM_NCMOUSEMOVE));
        msg.wParam = static_cast<WPARAM>(hit);
        msg.lParam = PointParam(pt);
    }
    return true;
}
