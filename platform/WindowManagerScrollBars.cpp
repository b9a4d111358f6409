// CWindowManager: the scroll bars of windows (WS_HSCROLL, WS_VSCROLL) and their settings.
#include "platform/WindowManager.h"

#include <algorithm>

int CWindowManager::SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw) {
    Window* w = Find(hwnd);
    if (!w || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    SCROLLINFO& s = w->scroll[static_cast<size_t>(bar)];
    if (info.fMask & SIF_RANGE) {
        s.nMin = info.nMin;
        s.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) s.nPage = info.nPage;
    if (info.fMask & SIF_POS) s.nPos = info.nPos;
    int span = s.nMax - s.nMin + 1;
    if (s.nPage > static_cast<UINT>(std::max(span, 0))) s.nPage = static_cast<UINT>(std::max(span, 0));
    int maxPos = s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0);
    s.nPos = std::clamp(s.nPos, s.nMin, std::max(maxPos, s.nMin));
    s.nTrackPos = s.nPos;

    // A bar with nothing to scroll goes away unless the caller wants it kept (disabled).
    const bool needed = s.nMax > s.nMin && (s.nPage == 0 || static_cast<int>(s.nPage) <= s.nMax - s.nMin);
    const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    const bool shown = (w->style & bit) != 0;
    const bool want = needed || ((info.fMask & SIF_DISABLENOSCROLL) && shown);
    if ((info.fMask & (SIF_RANGE | SIF_PAGE)) && want != shown) {
        SetStyle(hwnd, want ? (w->style | bit) : (w->style & ~bit), w->exStyle);
        w = Find(hwnd);
        if (!w) return 0;
    } else if (redraw) {
        // The frame's repaint marks what it draws.
        w->ncDirty = true;
        m_dirty = true;
    }
    return w->scroll[static_cast<size_t>(bar)].nPos;
}

bool CWindowManager::GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info) const {
    const Window* w = Find(hwnd);
    if (!w || (bar != SB_HORZ && bar != SB_VERT)) return false;
    const SCROLLINFO& s = w->scroll[static_cast<size_t>(bar)];
    UINT mask = info.fMask;
    if (mask & SIF_RANGE) {
        info.nMin = s.nMin;
        info.nMax = s.nMax;
    }
    if (mask & SIF_PAGE) info.nPage = s.nPage;
    if (mask & SIF_POS) info.nPos = s.nPos;
    if (mask & SIF_TRACKPOS) info.nTrackPos = s.nTrackPos;
    return true;
}
