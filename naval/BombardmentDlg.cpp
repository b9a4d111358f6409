#include "naval/BombardmentDlg.h"

#include "document/TamrelDoc.h"
#include "model/Picture24.h"
#include "model/TF.h"
#include "naval/BombardmentLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/CalcWnd.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CBombardmentDlg, CDialog)

using namespace BombardmentLayout;

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kTextBack = RGB(0, 0, 0);

} // namespace

CBombardmentDlg::CBombardmentDlg(CWnd* parent) : CDialog(IDD_BOMBARDMENT, parent) {}

CBombardmentDlg::~CBombardmentDlg() = default;

BOOL CBombardmentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own buttons; Enter and Esc still reach OK and cancel without them.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);

    CTamrelDoc* doc = GetFrameDocument();
    if (doc && m_pFleet) m_order.CountFleetGuns(doc->m_ShipArray, m_pFleet);

    m_entry.Create(this, kDistanceEdit, kDistanceEditId);
    SetDistance(CBombardmentOrder::kNearest);
    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    return TRUE;
}

void CBombardmentDlg::SetDistance(int value) {
    const bool wasEnabled = m_order.IsOkEnabled();
    m_entry.Show(m_order.SetDistance(value), false);
    if (wasEnabled != m_order.IsOkEnabled() && m_hWnd) InvalidateRect(&kOkButton, FALSE);
}

void CBombardmentDlg::OnOK() {
    // Enter: only a distance that some gun can fire at ends the order.
    if (m_order.IsOkEnabled()) EndDialog(IDOK);
}

void CBombardmentDlg::OnCancel() { EndDialog(IDCANCEL); }

void CBombardmentDlg::OnDestroy() {
    // The calculator is the dialog's: it goes with it.
    m_entry.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CBombardmentDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_entry.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int request = m_entry.OnTrigger(static_cast<int>(wParam));
    if (request == CAmountEntry::kNoRequest) return 0;
    SetDistance(request);
    // After a value came in, the calculator has done its work.
    m_entry.CloseCalculator();
    return 0;
}

BOOL CBombardmentDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CBombardmentDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (!m_order.IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);

    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    for (int row = 0; row < kGunRows; ++row) {
        CRect rect = GunTextRect(row);
        canvas.FillSolidRect(rect, kTextBack);
        canvas.DrawText(m_order.GetGunText(row), &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SelectObject(oldFont);
}

void CBombardmentDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    FollowHover(*this, m_bOkLit, kOkButton, point);
    HoldMouseWhileLit(*this, m_bCancelLit || m_bOkLit);
    CDialog::OnMouseMove(flags, point);
}

void CBombardmentDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        if (CWnd::GetCapture() == this) ReleaseCapture();
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bOkLit) {
        // A distance no gun fires at keeps the dialog open; the button stays lit under the mouse.
        if (!m_order.IsOkEnabled()) return;
        m_bOkLit = FALSE;
        if (CWnd::GetCapture() == this) ReleaseCapture();
        EndDialog(IDOK);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}
