#include "naval/ForceNameDlg.h"

#include "document/TamrelDoc.h"
#include "model/Picture24.h"
#include "naval/ForceShipSelectLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"
#include "shell/TextInputDlg.h"

IMPLEMENT_DYNAMIC(CForceNameDlg, CPictureListDlg)

using namespace ForceNameLayout;

CForceNameDlg::CForceNameDlg(CWnd* parent)
    : CPictureListDlg(IDD_FORCE_NAME, {kPicture, kClientSize, kListRect, IDC_FORCE_NAME_LIST, &FontGothic15}, parent) {}

CForceNameDlg::~CForceNameDlg() = default;

BOOL CForceNameDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    CDWordArray numbers;
    if (CTamrelDoc* doc = GetFrameDocument()) doc->ListFreeForceNumbers(m_nKind, numbers);
    m_rows = ListForceNameRows(numbers, m_nKind);
    for (const ForceNameRow& row : m_rows)
        m_list.AddString(row.text);
    if (m_rows.empty()) return TRUE;
    m_list.SetCurSel(0);
    m_list.SetFocus();
    return FALSE;
}

void CForceNameDlg::ChooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    m_nChosen = m_rows[static_cast<size_t>(row)].number;
    m_strName = m_rows[static_cast<size_t>(row)].text;
    EndDialog(IDOK);
}

void CForceNameDlg::ChooseTypedName(const CString& text) {
    // An empty name would leave the force nameless on every list: the player is asked again.
    if (text.IsEmpty()) return;
    m_nChosen = -1;
    m_strName = text;
    EndDialog(IDOK);
}

void CForceNameDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bTypedLit) paint.Face(kTypedButton, kTypedLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

void CForceNameDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bTypedLit, kTypedButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    HoldMouseWhileLit(*this, m_bTypedLit || m_bCancelLit);
    CPictureListDlg::OnMouseMove(flags, point);
}

void CForceNameDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bTypedLit) {
        m_bTypedLit = FALSE;
        InvalidateRect(&kTypedButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        CTextInputDlg input(this);
        input.m_nMode = CTextInputDlg::kForceName;
        if (input.DoModal() == IDOK) ChooseTypedName(input.m_strText);
        return;
    }
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    CPictureListDlg::OnLButtonDown(flags, point);
}

void CForceNameDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (IsClosingRightClick(point)) {
        EndDialog(IDCANCEL);
        return;
    }
    CPictureListDlg::OnContextMenu(wnd, point);
}
