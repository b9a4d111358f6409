#include "naval/MoveModeDlg.h"

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "model/Picture24.h"
#include "naval/RouteChoice.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/PictureDialog.h"

IMPLEMENT_DYNAMIC(CMoveModeDlg, CDialog)

using namespace MoveModeLayout;

CMoveModeDlg::CMoveModeDlg(CWnd* parent) : CDialog(IDD_MOVE_MODE, parent) {}

CMoveModeDlg::~CMoveModeDlg() = default;

BOOL CMoveModeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    for (int& enabled : m_bEnabled)
        enabled = 1;
    m_bEnabled[kButtonRouteList] = OffersRegisteredRoutes(m_pBase) ? 1 : 0;
    m_nHover = -1;
    return TRUE;
}

bool CMoveModeDlg::IsButtonEnabled(int button) const {
    return button >= 0 && button < kButtonCount && m_bEnabled[button] != 0;
}

BOOL CMoveModeDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CMoveModeDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int button = 0; button < kButtonCount; ++button) {
        // An existing force's cancel wears the sixth row's face.
        const int row = button == kButtonCancel && m_bForce ? kForceCancelRow : button;
        const bool lit = button == m_nHover;
        const int column =
            IsButtonEnabled(button) ? (lit ? kColumnLit : kColumnNormal) : (lit ? kColumnDisabledLit : kColumnDisabled);
        paint.Face(ButtonRect(button), FacePoint(row, column));
    }
}

void CMoveModeDlg::SetHover(int button) {
    if (button == m_nHover) return;
    if (m_nHover >= 0) {
        const CRect old = ButtonRect(m_nHover);
        InvalidateRect(&old, FALSE);
    }
    m_nHover = button;
    if (m_nHover >= 0) {
        const CRect now = ButtonRect(m_nHover);
        InvalidateRect(&now, FALSE);
    }
}

void CMoveModeDlg::OnMouseMove(UINT flags, CPoint point) {
    SetHover(ButtonAt(point));
    // Held while a button is lit, so the pointer leaving the dialog puts the light out.
    if (m_nHover >= 0 && CWnd::GetCapture() != this)
        SetCapture();
    else if (m_nHover < 0 && CWnd::GetCapture() == this)
        ReleaseCapture();
    CDialog::OnMouseMove(flags, point);
}

void CMoveModeDlg::OnCaptureChanged(CWnd* wnd) {
    // Another window took the mouse (a message box): no button stays lit under a pointer we no
    // longer hear.
    if (wnd != this) SetHover(-1);
    CDialog::OnCaptureChanged(wnd);
}

void CMoveModeDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nHover < 0) return CDialog::OnLButtonDown(flags, point);
    if (IsButtonEnabled(m_nHover)) {
        const int button = m_nHover;
        if (CWnd::GetCapture() == this) ReleaseCapture();
        m_nHover = button;
        EndDialog(button == kButtonCancel ? IDCANCEL : IDOK);
        return;
    }
    if (CWnd::GetCapture() == this) ReleaseCapture();
    SetHover(-1);
    ShowNotice("航路航海(既存)", CString("この根拠地には航路が登録されていません"));
}

void CMoveModeDlg::OnRButtonDown(UINT flags, CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (CheckFlags[RIGHTCLICK] && client.PtInRect(point)) {
        if (CWnd::GetCapture() == this) ReleaseCapture();
        m_nHover = -1;
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnRButtonDown(flags, point);
}
