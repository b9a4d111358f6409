#include "platform/ControlPaint.h"

#include "platform/ClassProc.h"
#include "platform/NonClientPainter.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

HBRUSH PrepareControlDC(HWND hwnd, CDC& dc, UINT ctlColorMessage, COLORREF background) {
    auto* font = reinterpret_cast<CFont*>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
    if (font) dc.SelectObject(font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(background);
    dc.SetBkMode(OPAQUE);
    CWindowManager* wm = CWindowManager::Current();
    HWND parent = wm ? wm->GetParent(hwnd) : nullptr;
    if (!parent) return nullptr;
    return reinterpret_cast<HBRUSH>(
        ::SendMessage(parent, ctlColorMessage, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(hwnd)));
}

void FillBackground(CDC& dc, const CRect& rect, HBRUSH brush, COLORREF colour) {
    if (brush) {
        dc.FillRect(rect, brush);
    } else {
        const COLORREF background = dc.GetBkColor();
        dc.FillSolidRect(rect, colour);
        dc.SetBkColor(background);
    }
}

void Draw3dFrame(CDC& dc, CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect.IsRectEmpty()) return;
    // FillSolidRect leaves its colour as the background colour; the text after us wants the old one.
    const COLORREF background = dc.GetBkColor();
    dc.FillSolidRect(rect.left, rect.top, rect.Width() - 1, 1, topLeft);
    dc.FillSolidRect(rect.left, rect.top, 1, rect.Height() - 1, topLeft);
    dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, bottomRight);
    dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), bottomRight);
    dc.SetBkColor(background);
    rect.DeflateRect(1, 1);
}

void DrawControlText(CDC& dc, const CString& text, CRect rect, UINT format, bool enabled) {
    if (enabled) {
        dc.DrawText(text, &rect, format);
        return;
    }
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF colour = dc.SetTextColor(kNcHighlight);
    CRect engraved = rect + CPoint(1, 1);
    dc.DrawText(text, &engraved, format);
    dc.SetTextColor(kNcShadow);
    dc.DrawText(text, &rect, format);
    dc.SetTextColor(colour);
    dc.SetBkMode(mode);
}

CString ControlText(HWND hwnd) {
    CString text;
    if (CWnd* wnd = CWnd::FromHandle(hwnd)) wnd->GetWindowText(text);
    return text;
}

void NotifyParent(HWND hwnd, int code) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    if (!w || !w->parent) return;
    ::SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT DefProcAndRepaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = SystemDefWindowProc(hwnd, message, wParam, lParam);
    ::InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}
