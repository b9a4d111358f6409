/*
 * Gives dialogs with number fields their shared text drawing, typed-count reading and closing.
 * Background erase is switched off, so a dialog's own paint must fill the client area, using
 * SelectFieldText and DrawOpaque for its texts.
 */
#include "shell/LoadFieldsDlg.h"

#include "platform/DC.h"
#include "platform/ResourceTypes.h"
#include "shell/NumberText.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CLoadFieldsDlg, CDialog)

CLoadFieldsDlg::CLoadFieldsDlg(const DialogTemplate& dialog, CWnd* parent) : CDialog(dialog, parent) {}

CLoadFieldsDlg::~CLoadFieldsDlg() = default;

// Only the exact text "最大" becomes -1, the maximum request; "12" goes to the number reader
// instead.
int CLoadFieldsDlg::ReadTypedCount(const std::string& text) {
    return text == kMaximumText ? CLoadFields::kMaximum : CNumberText::Read(text);
}

// The caller selects the returned font back before the DC goes.
CFont* CLoadFieldsDlg::SelectFieldText(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kTextGround);
    dc.SetTextColor(kTextColor);
    return oldFont;
}

void CLoadFieldsDlg::DrawOpaque(CDC& dc, const CString& text, const CRect& rect, UINT align) {
    CRect r = rect;
    dc.FillSolidRect(r, kTextGround);
    dc.DrawText(text, &r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CLoadFieldsDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

BOOL CLoadFieldsDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CLoadFieldsDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CLoadFieldsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    // Null means the control is the highlighted field or no edit control, so the base class
    // colours it.
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}
