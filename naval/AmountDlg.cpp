#include "naval/AmountDlg.h"

#include "platform/DC.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNAMIC(CAmountDlg, CPortPictureDlg)

CAmountDlg::~CAmountDlg() = default;

void CAmountDlg::OnCancel() {
    m_amount.CloseCalculator();
    DimPictureButtons(*this, m_buttons);
    EndDialog(IDCANCEL);
}

LRESULT CAmountDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        const int request = m_amount.OnTrigger(static_cast<int>(wParam));
        if (request != CAmountEntry::kNoRequest) RequestAmount(request);
        return 0;
    }
    if (message == GetCloseMessage()) {
        m_amount.OnCalculatorClosed(wParam);
        return 0;
    }
    return CPortPictureDlg::OnRegisteredMessage(message, wParam, lParam);
}

void CAmountDlg::DrawFigure(CDC& dc, const CRect& rect, int value) {
    CString text;
    text.Format("%d", value);
    DrawText(dc, rect, text);
}

void CAmountDlg::DrawText(CDC& dc, const CRect& rect, const CString& text) {
    CRect at = rect;
    dc.DrawText(text, &at, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}
