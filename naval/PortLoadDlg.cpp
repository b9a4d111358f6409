#include "naval/PortLoadDlg.h"

#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "naval/LoadDialogTemplates.h"
#include "naval/PortLoadLayout.h"
#include "platform/DC.h"
#include "shell/CalcKeypad.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CPortLoadDlg, CDialog)

namespace {

constexpr COLORREF kNoticeColor = RGB(255, 255, 0);
constexpr COLORREF kNameColor = RGB(255, 255, 0);

} // namespace

CPortLoadDlg::CPortLoadDlg(UINT templateId, const Look& look, CWnd* parent)
    : CDialog(templateId, parent), m_look(look) {
    RegisterLoadDialogTemplates();
}

BOOL CPortLoadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool unload = m_nMode == 1;
    SetUpPictureDialog(*this, unload ? m_look.unloadPicture : m_look.loadPicture, m_picture, m_look.clientSize);
    if (unload) SetWindowText(m_look.unloadCaption);
    if (!m_pShip || !m_pBase) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CreateRows(unload);
    return TRUE;
}

CString CPortLoadDlg::Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CPoint CPortLoadDlg::PointerAt(CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    return m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
}

void CPortLoadDlg::ShowNotice(int notice) {
    if (notice == m_nNotice) return;
    m_nNotice = notice;
    InvalidateRect(&m_look.notice, FALSE);
}

void CPortLoadDlg::HoldMouse(bool hold) {
    if (!hold) {
        ReleaseMouse();
    } else if (CWnd::GetCapture() != this) {
        SetCapture();
    }
}

void CPortLoadDlg::ReleaseMouse() {
    if (CWnd::GetCapture() == this) ReleaseCapture();
}

void CPortLoadDlg::Cancel() {
    ReleaseMouse();
    EndDialog(IDCANCEL);
}

void CPortLoadDlg::DrawShipName(CDC& canvas, const CRect& band) const {
    if (!m_pShip) return;
    CString name;
    m_pShip->GetShipName(name);
    canvas.FillSolidRect(band, PortLoadLayout::kNameGround);
    CFont* oldFont = canvas.SelectObject(&FontGothic18);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kNameColor);
    CRect text = band;
    text.left += 2;
    canvas.DrawText(name, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    canvas.SelectObject(oldFont);
}

void CPortLoadDlg::DrawNotice(CDC& canvas) const {
    if (m_nNotice == 0) return;
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kNoticeColor);
    CRect notice = m_look.notice;
    canvas.DrawText(GetRefusalText(m_nNotice), &notice, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    canvas.SelectObject(oldFont);
}

// Enter does nothing: only the painted buttons act.
void CPortLoadDlg::OnOK() {}

void CPortLoadDlg::OnCancel() { Cancel(); }

void CPortLoadDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CPortLoadDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_fields.HandleMessage(message, wParam, lParam, nullptr, [this](int id, int value) { ApplyRequest(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

BOOL CPortLoadDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CPortLoadDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CPortLoadDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kFieldGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}
