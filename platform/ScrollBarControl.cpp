/*
 * Implements the scroll bar control in two halves that talk only through SBM_ messages.
 * CScrollBarProc holds the range, page and position, draws the bar and turns mouse and timer input
 * into scroll messages for the parent. CScrollBar is the caller's side and keeps no scroll state
 * of its own. A press starts a track, which captures the mouse; moves and timer ticks feed it, and
 * EndTrack closes it on release, loss of capture or disabling. The real position changes only
 * through SetInfo, so a parent that ignores the messages leaves the bar where it was.
 */
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/ClassProc.h"
#include "platform/FrameLayout.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/ScrollBar.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"

namespace {

constexpr UINT_PTR kRepeatTimer = 0xEDC3;
// Held on an arrow or the shaft, the bar waits a moment and then repeats ten times a second.
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;

CWindowManager* Wm() { return CWindowManager::Current(); }

// The highest position that still shows a full page: a range of 0 to 99 with a page of 10 gives
// 90. A page of 0 counts like a page of 1 and gives 99. The result is never below nMin, even for
// an empty range.
int MaxPos(const SCROLLINFO& s) { return std::max(s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0), s.nMin); }

class CScrollBarProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The order matters: CodeOf uses these values as indexes into its table of scroll codes.
    enum class Track { None, LineUp, LineDown, PageUp, PageDown, Thumb };

    bool IsVertical() const { return (Wm()->Find(m_hwnd)->style & SBS_VERT) != 0; }
    CRect ClientRect() const;
    ScrollBarParts Parts(const SCROLLINFO& info) const {
        return ComputeScrollBarParts(ClientRect(), IsVertical(), info);
    }
    // The part under pt, as a tracking kind; None outside or on a bar with nothing to scroll.
    Track PartAt(CPoint pt) const;
    int PosFromThumb(CPoint pt) const;
    int SetInfo(const SCROLLINFO& info, bool redraw);
    bool Send(UINT code, int pos = 0);
    void EndTrack(bool sendEnd);
    void Paint();

    HWND m_hwnd = nullptr;
    SCROLLINFO m_info; // an empty range, as a fresh scroll bar control has
    Track m_track = Track::None;
    bool m_over = false; // the pointer is still on the part being held
    // Where the thumb was pressed, in client coordinates, and the position at that moment. Both
    // stay fixed for the whole drag.
    CPoint m_dragStart;
    int m_dragStartPos = 0;
};

CRect CScrollBarProc::ClientRect() const {
    const CWindowManager::Window* w = Wm()->Find(m_hwnd);
    return CRect(CPoint(0, 0), Wm()->Layout(*w).client.Size());
}

// An empty thumb rectangle is the sign that there is nothing to scroll, and then the arrows do not
// react either. The thumb is tested before the shaft, so what is left of the shaft lies before or
// after the thumb and means a page step.
CScrollBarProc::Track CScrollBarProc::PartAt(CPoint pt) const {
    const ScrollBarParts parts = Parts(m_info);
    if (parts.thumb.IsRectEmpty() || !ClientRect().PtInRect(pt)) return Track::None;
    if (parts.arrowLow.PtInRect(pt)) return Track::LineUp;
    if (parts.arrowHigh.PtInRect(pt)) return Track::LineDown;
    if (parts.thumb.PtInRect(pt)) return Track::Thumb;
    if (!parts.shaft.PtInRect(pt)) return Track::None;
    const bool low = IsVertical() ? pt.y < parts.thumb.top : pt.x < parts.thumb.left;
    return low ? Track::PageUp : Track::PageDown;
}

// Turns the pointer's distance from the press point into a position. The layout is computed for
// the position at the press, not the current one, so a parent that calls SetScrollPos during the
// drag does not shift the base the distance is added to.
int CScrollBarProc::PosFromThumb(CPoint pt) const {
    SCROLLINFO atStart = m_info;
    atStart.nPos = m_dragStartPos;
    const ScrollBarParts parts = Parts(atStart);
    const bool vertical = IsVertical();
    const int travel =
        vertical ? parts.shaft.Height() - parts.thumb.Height() : parts.shaft.Width() - parts.thumb.Width();
    const int maxPos = MaxPos(m_info);
    // No room for the thumb to move, or nothing to scroll; this also keeps the division below from
    // dividing by zero.
    if (travel <= 0 || maxPos <= m_info.nMin) return m_info.nMin;
    const int moved = vertical ? pt.y - m_dragStart.y : pt.x - m_dragStart.x;
    const int thumbStart = vertical ? parts.thumb.top - parts.shaft.top : parts.thumb.left - parts.shaft.left;
    const int offset = std::clamp(thumbStart + moved, 0, travel);
    // Adding half the travel rounds to the nearest position: offset 33 of travel 100, with
    // positions 0 to 90, gives (2970 + 50) / 100 = 30. The product is taken in long long because a
    // large range would overflow an int.
    return m_info.nMin +
           static_cast<int>((static_cast<long long>(offset) * (maxPos - m_info.nMin) + travel / 2) / travel);
}

// Takes over only the fields named in fMask, then fits page and position to the result. The page
// goes first because the highest position depends on it. At position 90 with page 10, shrinking
// the range to 0 to 49 leaves the page at 10 and moves the position to 40.
int CScrollBarProc::SetInfo(const SCROLLINFO& info, bool redraw) {
    SCROLLINFO& s = m_info;
    if (info.fMask & SIF_RANGE) {
        s.nMin = info.nMin;
        s.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) s.nPage = info.nPage;
    if (info.fMask & SIF_POS) s.nPos = info.nPos;
    const int span = s.nMax - s.nMin + 1;
    s.nPage = std::min(s.nPage, static_cast<UINT>(std::max(span, 0)));
    s.nPos = std::clamp(s.nPos, s.nMin, MaxPos(s));
    // While the thumb is dragged, nTrackPos belongs to the pointer; a parent answering
    // SB_THUMBTRACK must not overwrite it.
    if (m_track != Track::Thumb) s.nTrackPos = s.nPos;
    if (redraw) Wm()->InvalidateRect(m_hwnd, nullptr, false);
    return s.nPos;
}

// False means the window was gone after the parent handled the message, and the caller must stop
// there. The handle is copied first so that the check afterwards does not read a member. A bar
// that is not a child window sends nothing and reports true.
bool CScrollBarProc::Send(UINT code, int pos) {
    CWindowManager* wm = Wm();
    HWND hwnd = m_hwnd;
    if (!wm->IsChild(hwnd)) return true;
    wm->SendMessage(wm->GetParent(hwnd), IsVertical() ? WM_VSCROLL : WM_HSCROLL,
                    MAKEWPARAM(static_cast<int>(code), pos), reinterpret_cast<LPARAM>(hwnd));
    return wm->IsWindow(hwnd);
}

// Ends the current hold, if there is one, and with sendEnd tells the parent.
void CScrollBarProc::EndTrack(bool sendEnd) {
    CWindowManager* wm = Wm();
    if (m_track == Track::None) return;
    const Track track = m_track;
    // Cleared before the capture is released: a WM_CAPTURECHANGED that follows from it calls this
    // method again, and must find no track or SB_ENDSCROLL would go out twice.
    m_track = Track::None;
    m_over = false;
    wm->KillTimer(m_hwnd, kRepeatTimer);
    if (wm->GetCapture() == m_hwnd) wm->ReleaseCapture();
    if (!wm->IsWindow(m_hwnd)) return;
    wm->InvalidateRect(m_hwnd, nullptr, false);
    if (!sendEnd) return;
    // The final thumb position goes out before SB_ENDSCROLL, so the parent can set it while the
    // scroll is still open.
    if (track == Track::Thumb && !Send(SB_THUMBPOSITION, m_info.nTrackPos)) return;
    // If the parent did not take the new position, the tracking position falls back to the real
    // one.
    if (wm->IsWindow(m_hwnd)) m_info.nTrackPos = m_info.nPos;
    Send(SB_ENDSCROLL);
}

void CScrollBarProc::Paint() {
    CPaintDC dc(CWnd::FromHandle(m_hwnd));
    if (!dc.IsAttached()) return;
    // Works on a copy, so showing the dragged thumb or the disabled look does not change the
    // stored state.
    SCROLLINFO shown = m_info;
    if (m_track == Track::Thumb) shown.nPos = m_info.nTrackPos;
    // A disabled bar looks like one with nothing to scroll: grey arrows, no thumb.
    if (Wm()->Find(m_hwnd)->style & WS_DISABLED) shown.nMax = shown.nMin;
    DrawScrollBar(dc, ClientRect(), IsVertical(), shown);
}

UINT CodeOf(int track) {
    static constexpr UINT kCodes[] = {SB_ENDSCROLL, SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK};
    return kCodes[track];
}

LRESULT CScrollBarProc::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stored before anything else, as the helper methods find their window through it.
    m_hwnd = hwnd;
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(hwnd)) return 0;
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_ENABLE:
        // A bar disabled while held would otherwise keep its capture and its timer.
        if (!wParam) EndTrack(true);
        wm->InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_LBUTTONDOWN: {
        const Track part = PartAt(pt);
        if (part == Track::None) return 0;
        m_track = part;
        m_over = true;
        // With the capture, moves and the release reach the bar even when the pointer has left it.
        wm->SetCapture(hwnd);
        // Pressing the thumb sends nothing yet; the first message comes when a move yields another
        // position.
        if (part == Track::Thumb) {
            m_dragStart = pt;
            m_dragStartPos = m_info.nPos;
            m_info.nTrackPos = m_info.nPos;
            return 0;
        }
        if (!Send(CodeOf(static_cast<int>(part)))) return 0;
        // The parent may have ended the hold while handling the first step, for example by
        // disabling the bar; then no timer may start.
        if (m_track != Track::None) wm->SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_track == Track::Thumb) {
            const int pos = PosFromThumb(pt);
            // Several pixels can map to one position, so the parent hears only of real changes.
            if (pos != m_info.nTrackPos) {
                m_info.nTrackPos = pos;
                wm->InvalidateRect(hwnd, nullptr, false);
                Send(SB_THUMBTRACK, pos);
            }
        } else if (m_track != Track::None) {
            m_over = PartAt(pt) == m_track;
        }
        return 0;
    case WM_TIMER: {
        if (wParam != kRepeatTimer) return SystemDefWindowProc(hwnd, message, wParam, lParam);
        // A late tick after the hold has ended only removes the timer.
        if (m_track == Track::None || m_track == Track::Thumb) {
            wm->KillTimer(hwnd, kRepeatTimer);
            return 0;
        }
        // Sets the timer again under the same id, going from the long first wait to the short
        // interval.
        wm->SetTimer(hwnd, kRepeatTimer, kRepeatMs);
        // The page steps stop once the thumb has come under the pointer.
        CPoint cursor = wm->GetCursorPos();
        // PartAt expects client coordinates, while the cursor position is relative to the desktop.
        cursor -= wm->ClientOrigin(hwnd);
        m_over = PartAt(cursor) == m_track;
        // Off the part the steps pause but the timer runs on, so they resume when the pointer
        // returns.
        if (m_over) Send(CodeOf(static_cast<int>(m_track)));
        return 0;
    }
    case WM_LBUTTONUP:
        // The release point decides the final position, even if no move message came for it.
        if (m_track == Track::Thumb) m_info.nTrackPos = PosFromThumb(pt);
        EndTrack(true);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window that gets the capture; the bar taking it itself does not end the
        // hold.
        if (reinterpret_cast<HWND>(lParam) != hwnd) EndTrack(true);
        return 0;
    case SBM_SETPOS: {
        const int old = m_info.nPos;
        SCROLLINFO info;
        info.fMask = SIF_POS;
        // Cutting to 32 bits restores the sign: a position of -5 widened into wParam comes back as
        // -5.
        info.nPos = static_cast<int>(static_cast<std::int32_t>(wParam));
        SetInfo(info, lParam != 0);
        return old;
    }
    case SBM_GETPOS:
        return m_info.nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        const int old = m_info.nPos;
        SCROLLINFO info;
        info.fMask = SIF_RANGE;
        info.nMin = static_cast<std::int32_t>(wParam);
        info.nMax = static_cast<std::int32_t>(lParam);
        SetInfo(info, message == SBM_SETRANGEREDRAW);
        return old;
    }
    case SBM_GETRANGE:
        if (wParam) *reinterpret_cast<int*>(wParam) = m_info.nMin;
        if (lParam) *reinterpret_cast<int*>(lParam) = m_info.nMax;
        return 0;
    case SBM_SETSCROLLINFO:
        if (!lParam) return m_info.nPos;
        return SetInfo(*reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
    case SBM_GETSCROLLINFO: {
        if (!lParam) return FALSE;
        SCROLLINFO& out = *reinterpret_cast<SCROLLINFO*>(lParam);
        // Only the fields the caller asked for are written; the others keep their contents.
        if (out.fMask & SIF_RANGE) {
            out.nMin = m_info.nMin;
            out.nMax = m_info.nMax;
        }
        if (out.fMask & SIF_PAGE) out.nPage = m_info.nPage;
        if (out.fMask & SIF_POS) out.nPos = m_info.nPos;
        if (out.fMask & SIF_TRACKPOS) out.nTrackPos = m_info.nTrackPos;
        return TRUE;
    }
    default:
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CScrollBar

BOOL CScrollBar::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_SCROLLBAR, nullptr, style, rect, parent, id);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) {
    if (!info || !::IsWindow(m_hWnd)) return FALSE;
    SendMessage(SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw), reinterpret_cast<LPARAM>(info));
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const {
    if (!info) return FALSE;
    // The mask parameter replaces whatever fMask the caller had set.
    info->fMask = mask;
    return static_cast<BOOL>(::SendMessage(m_hWnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}

int CScrollBar::SetScrollPos(int pos, BOOL redraw) {
    return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(pos), static_cast<LPARAM>(redraw)));
}

int CScrollBar::GetScrollPos() const { return static_cast<int>(::SendMessage(m_hWnd, SBM_GETPOS)); }

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    SendMessage(redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos), static_cast<LPARAM>(maxPos));
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    ::SendMessage(m_hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
}

int CScrollBar::GetScrollLimit() const {
    SCROLLINFO info;
    // Without an answer from the control, info holds no range to compute from, so the limit is
    // given as 0.
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE)) return 0;
    return MaxPos(info);
}

// Ties the class name to two makers: one for the window procedure object, one for the CScrollBar
// wrapper.
void RegisterScrollBarClass() {
    SystemClassInfo info;
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CScrollBarProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CScrollBar>()); };
    RegisterSystemClass(WC_SCROLLBAR, info);
}
