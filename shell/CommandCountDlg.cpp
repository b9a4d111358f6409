#include "shell/CommandCountDlg.h"

#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/PictureDialog.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CCommandCountDlg, CDialog)

using namespace CommandCountLayout;

namespace {

constexpr COLORREF kMarkerOn = RGB(0, 255, 0);
constexpr COLORREF kMarkerOff = RGB(0, 0, 0);

} // namespace

CCommandCountDlg::CCommandCountDlg(CWnd* parent) : CDialog(IDD_COMMAND_COUNT, parent) {}

CCommandCountDlg::~CCommandCountDlg() = default;

CRect CCommandCountDlg::ItemRect(int item) { return item == kConfirm ? kConfirmButton : ChoiceRect(item); }

BOOL CCommandCountDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own button; Enter still confirms without the template's. The picture
    // is converted once here: a paint only copies out of it.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    CenterWindow();
    EnableCloseCommand(this, FALSE);
    return TRUE;
}

BOOL CCommandCountDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CCommandCountDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int item = 0; item < kItemCount; ++item)
        if (m_bLit[item]) paint.Face(ItemRect(item), LitFace(item));
    // The markers over the faces: a lit choice still shows whether it is the chosen one.
    for (int choice = 0; choice < kChoiceCount; ++choice)
        paint.Canvas().FillSolidRect(MarkerRect(choice), m_bSelected[choice] ? kMarkerOn : kMarkerOff);
}

void CCommandCountDlg::OnMouseMove(UINT flags, CPoint point) {
    BOOL anyLit = FALSE;
    for (int item = 0; item < kItemCount; ++item) {
        FollowHover(*this, m_bLit[item], ItemRect(item), point);
        anyLit = anyLit || m_bLit[item];
    }
    // Held while over an item, so that leaving it (even out of the window) puts its light out.
    HoldMouseWhileLit(*this, anyLit);
    CDialog::OnMouseMove(flags, point);
}

void CCommandCountDlg::OnLButtonDown(UINT flags, CPoint point) {
    for (int choice = 0; choice < kChoiceCount; ++choice) {
        if (!m_bLit[choice]) continue;
        for (int other = 0; other < kChoiceCount; ++other)
            m_bSelected[other] = other == choice;
        Invalidate(FALSE);
    }
    if (m_bLit[kConfirm]) {
        m_bLit[kConfirm] = 0;
        const CRect rect = kConfirmButton;
        InvalidateRect(&rect, FALSE);
        if (CWnd::GetCapture() == this) ReleaseCapture();
        OnOK();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CCommandCountDlg::OnOK() {
    for (int choice = 0; choice < kChoiceCount; ++choice)
        if (m_bSelected[choice]) m_nResult = kChoiceCommands[choice];
    EndDialog(IDOK);
}
