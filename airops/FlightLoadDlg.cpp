#include "airops/FlightLoadDlg.h"

#include "model/RefusalTexts.h"
#include "platform/DC.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CFlightLoadDlg, CDialog)

CFlightLoadDlg::~CFlightLoadDlg() = default;

void CFlightLoadDlg::DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    CRect cell = rect;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CFlightLoadDlg::DrawHint(CDC& canvas, const CRect& line, const char* otherwise) const {
    const char* text = m_nHint != 0 ? GetRefusalText(m_nHint) : otherwise;
    if (!text) return;
    CFont* oldFont = canvas.SelectObject(&FontGothic16);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kHintColor);
    DrawCell(canvas, line, text, DT_LEFT);
    canvas.SelectObject(oldFont);
}

void CFlightLoadDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CFlightLoadDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_fields.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int code = static_cast<int>(wParam);
    int id = 0;
    int value = 0;
    if (m_fields.OnTrigger(code, lParam, id, value)) SetAmount(id, value);
    m_fields.CloseCalculatorAfterRequest(code);
    return 0;
}

void CFlightLoadDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

BOOL CFlightLoadDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CFlightLoadDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kFieldGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}
