// CWindowManager: the frame parts of windows: hit testing, painting them, and tracking the
// mouse over them (caption drags, the close box, scroll bars).
#include "platform/WindowManager.h"

#include <algorithm>

#include "platform/MenuBar.h"
#include "platform/NonClientPainter.h"

// Follows a mouse press on a window's frame from button down to release, and hit-tests and paints
// that frame. StartNonClientTrack stores the press in m_track. While it is active, RouteInput
// passes mouse events to TrackNonClient instead of routing them to windows, until the left
// button's release clears it. PaintNonClient reads the same state to show the close box pressed,
// so a change of track must be followed by a frame repaint. Hit testing, tracking and painting all
// take their geometry from Layout, whose rectangles are relative to the window's top-left corner.
void CWindowManager::StartNonClientTrack(HWND hwnd, int hit, CPoint pt) {
    Window* w = Find(hwnd);
    if (!w) return;
    m_track = NcTrack{};
    m_track.hwnd = hwnd;
    m_track.hit = hit;
    m_track.start = pt;
    // A caption drag is computed from this rectangle and the whole distance moved, so the window's
    // own moves never feed back into it.
    m_track.startRect = w->rect;
    m_track.active = true;
    if (hit == HTCLOSE) w->ncDirty = true; // the box shows pressed
    if (hit == HTVSCROLL || hit == HTHSCROLL) {
        m_track.bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
        FrameLayout layout = Layout(*w);
        CRect barRect =
            (m_track.bar == SB_VERT ? layout.vscroll : layout.hscroll) + GetWindowRectScreen(hwnd).TopLeft();
        ScrollBarParts parts = ComputeScrollBarParts(barRect, m_track.bar == SB_VERT, w->scroll[m_track.bar]);
        const SCROLLINFO& s = w->scroll[static_cast<size_t>(m_track.bar)];
        // ScrollPosFromThumb rebuilds the thumb from this position, since nPos may change while
        // the handler answers the drag.
        m_track.startPos = s.nPos;
        if (parts.arrowLow.PtInRect(pt)) {
            m_track.part = SB_LINEUP;
        } else if (parts.arrowHigh.PtInRect(pt)) {
            m_track.part = SB_LINEDOWN;
        } else if (!parts.thumb.IsRectEmpty() && parts.thumb.PtInRect(pt)) {
            m_track.part = SB_THUMBTRACK;
        } else if (!parts.thumb.IsRectEmpty()) {
            // A press on the shaft pages toward the pointer: before the thumb is up or left, after
            // it is down or right.
            bool low = m_track.bar == SB_VERT ? pt.y < parts.thumb.top : pt.x < parts.thumb.left;
            m_track.part = low ? SB_PAGEUP : SB_PAGEDOWN;
        } else {
            m_track.active = false; // a disabled bar does nothing
            return;
        }
        // Arrows and shaft scroll once, at the press. The thumb sends nothing until the mouse
        // moves or the button is released. The handler may destroy the window, so w is not used
        // after this.
        if (m_track.part != SB_THUMBTRACK) SendScroll(hwnd, m_track.bar, static_cast<UINT>(m_track.part), 0);
    }
}

// The position shares wParam with the code and keeps only 16 bits: 70000 arrives as 4464.
// TrackNonClient therefore stores the full value in nTrackPos first.
void CWindowManager::SendScroll(HWND hwnd, int bar, UINT code, int pos) {
    SendMessage(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<int>(code), pos), 0);
}

int CWindowManager::ScrollPosFromThumb(const Window& w, int bar, CPoint pt) const {
    const SCROLLINFO& s = w.scroll[static_cast<size_t>(bar)];
    FrameLayout layout = Layout(w);
    CRect barRect = (bar == SB_VERT ? layout.vscroll : layout.hscroll) + GetWindowRectScreen(w.hwnd).TopLeft();
    SCROLLINFO atStart = s;
    // The thumb is placed where it was at the press, because the distance moved is also measured
    // from there.
    atStart.nPos = m_track.startPos;
    ScrollBarParts parts = ComputeScrollBarParts(barRect, bar == SB_VERT, atStart);
    int travel =
        bar == SB_VERT ? parts.shaft.Height() - parts.thumb.Height() : parts.shaft.Width() - parts.thumb.Width();
    // The last position still shows a full page: nMin 0, nMax 99 and nPage 10 give 90. A page of 0
    // gives 99.
    int maxPos = s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0);
    // With no room to travel the division below would be by zero.
    if (travel <= 0 || maxPos <= s.nMin) return s.nMin;
    int moved = bar == SB_VERT ? pt.y - m_track.start.y : pt.x - m_track.start.x;
    int thumbStart = bar == SB_VERT ? parts.thumb.top - parts.shaft.top : parts.thumb.left - parts.shaft.left;
    int offset = std::clamp(thumbStart + moved, 0, travel);
    // Half of travel is added to round to the nearest position: offset 50 of travel 200 over 0..90
    // gives (4500 + 100) / 200 = 23. The 64-bit product keeps large ranges from overflowing.
    return s.nMin + static_cast<int>((static_cast<long long>(offset) * (maxPos - s.nMin) + travel / 2) / travel);
}

bool CWindowManager::TrackNonClient(const InputEvent& event) {
    // A copy, since the handlers called below can change m_track. The result is false on each
    // path: a tracked event yields no message for the caller.
    NcTrack track = m_track;
    Window* w = Find(track.hwnd);
    if (!w) {
        m_track = NcTrack{};
        return false;
    }
    const bool up = event.kind == InputEvent::ButtonUp && event.button == 0;
    if (track.hit == HTCAPTION) {
        CPoint delta = event.pt - CSize(track.start.x, track.start.y);
        CRect r = track.startRect;
        r.OffsetRect(delta.x, delta.y);
        SetWindowPos(track.hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (track.hit == HTVSCROLL || track.hit == HTHSCROLL) {
        if (track.part == SB_THUMBTRACK && (event.kind == InputEvent::MouseMove || up)) {
            int pos = ScrollPosFromThumb(*w, track.bar, event.pt);
            // Stored before the message goes out so that the handler can read it; afterwards w may
            // be gone, hence the IsWindow check below.
            w->scroll[static_cast<size_t>(track.bar)].nTrackPos = pos;
            SendScroll(track.hwnd, track.bar, up ? SB_THUMBPOSITION : SB_THUMBTRACK, pos);
        }
        if (up && IsWindow(track.hwnd)) SendScroll(track.hwnd, track.bar, SB_ENDSCROLL, 0);
    } else if (track.hit == HTCLOSE && up && !w->closeDisabled) {
        FrameLayout layout = Layout(*w);
        // Only a release over the box closes; dragging off it first cancels. The command is
        // posted, so it is handled after the track has been cleared.
        if ((layout.closeBox + w->rect.TopLeft()).PtInRect(event.pt)) {
            PostMessage(track.hwnd, WM_SYSCOMMAND, SC_CLOSE, PointParam(event.pt));
        }
    }
    if (up) {
        m_track = NcTrack{};
        // Comes after the track is cleared, so that the repaint shows the box released.
        if (track.hit == HTCLOSE) InvalidateFrame(track.hwnd);
    }
    return false;
}

int CWindowManager::HitTest(HWND hwnd, CPoint screenPt) const {
    const Window* w = Find(hwnd);
    if (!w) return HTNOWHERE;
    CRect window = GetWindowRectScreen(hwnd);
    if (!window.PtInRect(screenPt)) return HTNOWHERE;
    CPoint p = screenPt - CSize(window.left, window.top);
    FrameLayout layout = Layout(*w);
    if (layout.client.PtInRect(p)) return HTCLIENT;
    // The boxes are tested before the caption, so a point inside both counts as the box.
    if (layout.closeBox.PtInRect(p)) return HTCLOSE;
    if (layout.sysMenuBox.PtInRect(p)) return HTSYSMENU;
    if (layout.caption.PtInRect(p)) return HTCAPTION;
    if (layout.menuBar.PtInRect(p)) return HTMENU;
    if (layout.vscroll.PtInRect(p)) return HTVSCROLL;
    if (layout.hscroll.PtInRect(p)) return HTHSCROLL;
    return HTBORDER;
}

void CWindowManager::PaintNonClient(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return;
    DrawTarget t = GetDrawTarget(hwnd, true);
    if (!t.surface) return;
    FrameLayout layout = Layout(*w);
    NonClientState state;
    state.active = !(w->style & WS_CHILD) && m_active == hwnd;
    state.title = w->text;
    state.scroll[0] = w->scroll[0];
    state.scroll[1] = w->scroll[1];
    state.style = w->style;
    state.exStyle = w->exStyle;
    state.closePressed = m_track.active && m_track.hwnd == hwnd && m_track.hit == HTCLOSE && !w->closeDisabled;
    state.closeDisabled = w->closeDisabled;
    PaintNonClientArea(*t.surface, t.origin, t.clip, layout, state);
    menubar::Paint(hwnd, *t.surface, t.origin, t.clip, layout);
    // A window that is all client area has no frame to draw.
    if (layout.client != CRect(CPoint(0, 0), w->rect.Size())) MarkDrawn(hwnd, t.clip);
}

void CWindowManager::EnableCloseCommand(HWND hwnd, bool enable) {
    Window* w = Find(hwnd);
    if (!w || w->closeDisabled == !enable) return;
    w->closeDisabled = !enable;
    InvalidateFrame(hwnd);
}

bool CWindowManager::IsCloseCommandEnabled(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && !w->closeDisabled;
}
