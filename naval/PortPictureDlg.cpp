#include "naval/PortPictureDlg.h"

#include "naval/PortDialogTemplates.h"
#include "shell/PictureDialog.h"

IMPLEMENT_DYNAMIC(CPortPictureDlg, CDialog)

CPortPictureDlg::CPortPictureDlg(UINT templateId, const char* picture, CSize clientSize, CWnd* parent)
    : CDialog((RegisterPortDialogTemplates(), templateId), parent), m_pszPicture(picture), m_clientSize(clientSize) {}

CPortPictureDlg::~CPortPictureDlg() = default;

BOOL CPortPictureDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, m_pszPicture, m_picture, m_clientSize);
    return TRUE;
}

BOOL CPortPictureDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CPortPictureDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowPictureButtons(*this, m_buttons, point);
    CDialog::OnMouseMove(flags, point);
}
