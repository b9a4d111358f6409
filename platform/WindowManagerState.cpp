// CWindowManager: the enabled state, the keyboard focus, the mouse capture and activation.
#include "platform/WindowManager.h"

bool CWindowManager::IsWindowEnabled(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

bool CWindowManager::EnableWindow(HWND hwnd, bool enable) {
    Window* w = Find(hwnd);
    if (!w) return false;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable != wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (m_focus && IsInTree(m_focus, hwnd)) SetFocus(nullptr);
        if (m_capture && IsInTree(m_capture, hwnd)) ReleaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

bool CWindowManager::IsInputBlocked(HWND hwnd) const {
    for (const Window* w = Find(hwnd); w; w = (w->style & WS_CHILD) ? Find(w->parent) : nullptr) {
        if (w->style & WS_DISABLED) return true;
    }
    return !Find(hwnd);
}

HWND CWindowManager::SetFocus(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    HWND old = m_focus;
    if (hwnd == old) return old;
    if (hwnd) {
        HWND top = GetTopLevel(hwnd);
        if (top != m_active) Activate(top, WA_ACTIVE);
        if (!IsWindow(hwnd) || m_focus == hwnd) return old;
    }
    HWND prev = m_focus;
    m_focus = hwnd;
    if (prev && IsWindow(prev)) SendMessage(prev, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd && m_focus == hwnd && IsWindow(hwnd)) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(prev), 0);
    return old;
}

HWND CWindowManager::SetCapture(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    HWND old = m_capture;
    if (old == hwnd) return old;
    m_capture = hwnd;
    if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

bool CWindowManager::ReleaseCapture() {
    HWND old = m_capture;
    if (!old) return true;
    m_capture = nullptr;
    if (IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return true;
}

HWND CWindowManager::Activate(HWND hwnd, UINT how) {
    HWND top = hwnd ? GetTopLevel(hwnd) : nullptr;
    HWND old = m_active;
    if (top == old) {
        if (top) RaiseTopLevel(top);
        return old;
    }
    m_active = top;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
    }
    if (m_active != top) return old; // someone activated another window meanwhile
    if (!top) {
        if (m_focus) SetFocus(nullptr);
        return old;
    }
    if (!IsWindow(top)) return old;
    RaiseTopLevel(top);
    SendMessage(top, WM_NCACTIVATE, TRUE, 0);
    if (IsWindow(top) && m_active == top) {
        SendMessage(top, WM_ACTIVATE, MAKEWPARAM(static_cast<int>(how), IsIconic(top) ? 1 : 0),
                    reinterpret_cast<LPARAM>(IsWindow(old) ? old : nullptr));
    }
    return old;
}

void CWindowManager::ActivateNextAfter(HWND leaving) {
    auto usable = [this, leaving](HWND h) {
        const Window* w = Find(h);
        return h != leaving && w && !w->destroying && (w->style & WS_VISIBLE) && !w->minimized &&
               !(w->style & WS_DISABLED) && !IsInTree(h, leaving);
    };
    // The owner first, then whatever lies highest.
    HWND next = nullptr;
    if (const Window* w = Find(leaving); w && w->owner && usable(w->owner)) next = w->owner;
    if (!next) {
        for (HWND h : m_zorder) {
            if (usable(h)) {
                next = h;
                break;
            }
        }
    }
    Activate(next, WA_ACTIVE);
}
