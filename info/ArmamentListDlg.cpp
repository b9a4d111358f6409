#include "info/ArmamentListDlg.h"

#include "info/ArmamentListLayout.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/PictureDialog.h"

IMPLEMENT_DYNAMIC(CArmamentListDlg, CDialog)

using namespace ArmamentListLayout;

CArmamentListDlg::CArmamentListDlg(CWnd* parent) : CDialog(IDD_ARMAMENT_LIST, parent) {}

CArmamentListDlg::~CArmamentListDlg() = default;

BOOL CArmamentListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Only the table is shown; Esc and the close box cancel.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    return TRUE;
}

BOOL CArmamentListDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area.
    return TRUE;
}

void CArmamentListDlg::OnPaint() {
    CPaintDC dc(this);
    if (!m_picture.GetSafeHandle()) {
        dc.FillSolidRect(CRect(CPoint(0, 0), kClientSize), kMissingPictureColor);
        return;
    }
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(&dc);
    CBitmap* oldPicture = pictureDC.SelectObject(&m_picture);
    dc.BitBlt(0, 0, kClientSize.cx, kClientSize.cy, &pictureDC, 0, 0, SRCCOPY);
    pictureDC.SelectObject(oldPicture);
}
