#include "info/InfoFrame.h"

#include <algorithm>

#include "platform/MinMaxInfo.h"
#include "platform/View.h"
#include "platform/WinApp.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNAMIC(CInfoFrame, CPopupFrame)

CSize CInfoFrame::SheetWindowSize(CSize sheet) {
    return CSize(sheet.cx + 2 * GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE),
                 sheet.cy + 2 * GetSystemMetrics(SM_CYFRAME) + 2 * GetSystemMetrics(SM_CYEDGE) +
                     GetSystemMetrics(SM_CYCAPTION));
}

CSize CInfoFrame::ListWindowSize() { return CSize(800, 500 + GetSystemMetrics(SM_CYCAPTION)); }

CSize CInfoFrame::GetWindowSize() const {
    switch (GetStyle().size) {
    case InfoFrameStyle::Size::Sheet:
        return SheetWindowSize(GetStyle().sheet);
    case InfoFrameStyle::Size::List:
        return ListWindowSize();
    case InfoFrameStyle::Size::Default:
        break;
    }
    return CSize();
}

BOOL CInfoFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!GetStyle().maximizeBox) cs.style &= ~static_cast<LONG>(WS_MAXIMIZEBOX);
    const CRect& last = LastWindowRect();
    if (IsPlaced(last)) {
        cs.x = last.left;
        cs.y = last.top;
        cs.cx = last.Width();
        cs.cy = last.Height();
    }
    return CPopupFrame::PreCreateWindow(cs);
}

void CInfoFrame::CenterOnMainWindow() {
    if (IsPlaced(LastWindowRect())) return;
    const CSize size = GetWindowSize();
    CWnd* main = AfxGetMainWnd();
    if (!main || size.cx <= 0) return;
    CRect mainRect;
    main->GetWindowRect(&mainRect);
    const int x = (mainRect.left + mainRect.right) / 2;
    const int y = (mainRect.top + mainRect.bottom) / 2;
    // A sheet taller than the main window's client area would cover its caption and menu bar:
    // it starts no higher than the client area's top.
    CRect client;
    main->GetClientRect(&client);
    main->ClientToScreen(&client);
    const int top = std::max(y - size.cy / 2, static_cast<int>(client.top));
    SetWindowPos(static_cast<const CWnd*>(nullptr), x - size.cx / 2, top, size.cx, size.cy, SWP_NOZORDER);
}

LRESULT CInfoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETMINMAXINFO) {
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    }
    return CPopupFrame::WindowProc(message, wParam, lParam);
}

void CInfoFrame::OnGetMinMaxInfo(MINMAXINFO* info) {
    const InfoFrameStyle& style = GetStyle();
    if (info) {
        if (style.limitsSize) {
            const CSize size = GetWindowSize();
            if (size.cx > 0) info->ptMaxTrackSize = CPoint(size.cx, size.cy);
        }
        if (style.minTrackSize.cx > 0) info->ptMinTrackSize = CPoint(style.minTrackSize.cx, style.minTrackSize.cy);
    }
    Default();
}

LRESULT CInfoFrame::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage() || !GetStyle().recordsPlace)
        return CPopupFrame::OnRegisteredMessage(message, wParam, lParam);
    if (static_cast<int>(wParam) == kTriggerFramePlaced) {
        m_bTrackRect = 1;
        RecordPlace();
    }
    return 0;
}

void CInfoFrame::OnMove(int x, int y) {
    CPopupFrame::OnMove(x, y);
    if (m_bTrackRect) RecordPlace();
}

void CInfoFrame::OnSize(UINT type, int cx, int cy) {
    CPopupFrame::OnSize(type, cx, cy);
    if (m_bTrackRect) RecordPlace();
}

void CInfoFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CPopupFrame::OnActivate(state, other, minimized);
    if (!GetStyle().refreshOnActivate) return;
    // Whether the user comes back or leaves: the sheet is fresh whenever it is seen again.
    if (CView* view = GetActiveView()) {
        if (auto* sheet = dynamic_cast<IRefreshableSheet*>(view)) sheet->RecomputeTexts();
        view->Invalidate(TRUE);
    }
}

// A minimised frame's rectangle is not a place to open at again.
void CInfoFrame::RecordPlace() {
    if (!IsIconic()) GetWindowRect(&LastWindowRect());
}
