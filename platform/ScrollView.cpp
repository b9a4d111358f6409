/*
 * The scroll position has no field here: it lives in the window's scroll bars and is read back
 * whenever it is needed. Sizes reach the bars from SetScrollSizes and OnSize through UpdateBars. A
 * scroll message passes through OnScroll, which turns it into a distance with ScrollTarget, and
 * OnScrollBy limits that distance and shifts the pixels. OnPrepareDC reads the same position, so
 * drawing agrees with the bars.
 */
#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/DC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

const CSize CScrollView::sizeDefault(0, 0);

CScrollView::CScrollView() = default;

void CScrollView::SetScrollSizes(int mapMode, CSize total, const CSize& page, const CSize& line) {
    m_nMapMode = mapMode;
    m_totalLog = CSize(std::max(total.cx, 0), std::max(total.cy, 0));
    m_pageDev = page;
    // The page must be settled before the line, which derives from it: a total of 800 gives a page
    // of 80 and a line of 8.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalLog.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalLog.cy / 10;
    m_lineDev = line;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    // Without a window the sizes are only stored, and a later OnSize applies them.
    if (m_hWnd) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CPoint CScrollView::GetScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

void CScrollView::ScrollToPosition(CPoint pos) {
    CPoint old = GetScrollPosition();
    // std::clamp needs its low bound no greater than its high one, so a negative limit counts as
    // 0.
    pos.x = std::clamp(pos.x, 0, std::max(GetScrollLimit(SB_HORZ), 0));
    pos.y = std::clamp(pos.y, 0, std::max(GetScrollLimit(SB_VERT), 0));
    SetScrollPos(SB_HORZ, pos.x);
    SetScrollPos(SB_VERT, pos.y);
    CPoint now = GetScrollPosition();
    // Going from 30 to 50 shifts the pixels by -20, against the scroll.
    ScrollWindow(old.x - now.x, old.y - now.y);
}

void CScrollView::OnPrepareDC(CDC* dc, void* printInfo) {
    CView::OnPrepareDC(dc, printInfo);
    if (!dc) return;
    CPoint pos = GetScrollPosition();
    dc->SetViewportOrg(-pos.x, -pos.y);
}

void CScrollView::UpdateBars() {
    // Setting a bar can resize the client area and lead back here through OnSize; the flag stops
    // that nesting.
    if (m_insideUpdate || !m_hWnd) return;
    m_insideUpdate = true;
    // Twice: a bar that appears narrows the other direction, which may then need its bar too.
    for (int pass = 0; pass < 2; ++pass) {
        CRect client;
        GetClientRect(&client);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        // The maximum is inclusive: a total of 800 spans 0 to 799.
        info.nMax = m_totalLog.cx - 1;
        info.nPage = static_cast<UINT>(std::max(client.Width(), 0));
        SetScrollInfo(SB_HORZ, &info, TRUE);
        info.nMax = m_totalLog.cy - 1;
        info.nPage = static_cast<UINT>(std::max(client.Height(), 0));
        SetScrollInfo(SB_VERT, &info, TRUE);
    }
    m_insideUpdate = false;
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    if (type != SIZE_MINIMIZED) UpdateBars();
}

// The result may lie out of range, such as -5 for a line of 8 up from 3; OnScrollBy clamps it.
int CScrollView::ScrollTarget(int bar, UINT code, UINT thumbPos) const {
    const int pos = GetScrollPos(bar);
    const int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    const int page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    switch (code) {
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return GetScrollLimit(bar);
    case SB_LINEUP:
        return pos - std::max(line, 1);
    case SB_LINEDOWN:
        return pos + std::max(line, 1);
    case SB_PAGEUP:
        return pos - std::max(page, 1);
    case SB_PAGEDOWN:
        return pos + std::max(page, 1);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info;
        GetScrollInfo(bar, &info, SIF_TRACKPOS);
        // The bar's own track position wins unless it equals the current position; then the
        // message's 16-bit value is used, sign-extended.
        return info.nTrackPos == pos ? static_cast<int>(static_cast<short>(thumbPos)) : info.nTrackPos;
    }
    default:
        return pos;
    }
}

BOOL CScrollView::OnScroll(UINT scrollCode, UINT pos, BOOL doScroll) {
    // scrollCode: horizontal code in the low byte, vertical in the high byte; 0xFF for none.
    CSize by(0, 0);
    UINT h = scrollCode & 0xFF;
    UINT v = (scrollCode >> 8) & 0xFF;
    if (h != 0xFF) by.cx = ScrollTarget(SB_HORZ, h, pos) - GetScrollPos(SB_HORZ);
    if (v != 0xFF) by.cy = ScrollTarget(SB_VERT, v, pos) - GetScrollPos(SB_VERT);
    return OnScrollBy(by, doScroll);
}

BOOL CScrollView::OnScrollBy(CSize size, BOOL doScroll) {
    CPoint old = GetScrollPosition();
    CPoint target(std::clamp(old.x + size.cx, 0, std::max(GetScrollLimit(SB_HORZ), 0)),
                  std::clamp(old.y + size.cy, 0, std::max(GetScrollLimit(SB_VERT), 0)));
    // At either end the clamped target equals the old position, so nothing is redrawn and the
    // answer is FALSE.
    if (target == old) return FALSE;
    if (doScroll) {
        SetScrollPos(SB_HORZ, target.x);
        SetScrollPos(SB_VERT, target.y);
        ScrollWindow(old.x - target.x, old.y - target.y);
    }
    return TRUE;
}

void CScrollView::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    if (code == SB_ENDSCROLL) return;
    // 0xFF in the high byte leaves the vertical position alone: SB_LINEDOWN, 1, becomes 0xFF01.
    OnScroll(0xFF00u | (code & 0xFF), pos);
}

LRESULT CScrollView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A control tells its parent of its own scrolling (lParam is the control); only the window's
    // own bars (lParam 0) move the view.
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam != 0) return 0;
    return CView::WindowProc(message, wParam, lParam);
}

void CScrollView::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    if (code == SB_ENDSCROLL) return;
    OnScroll(((code & 0xFF) << 8) | 0xFF, pos);
}
