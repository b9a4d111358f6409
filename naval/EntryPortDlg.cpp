#include "naval/EntryPortDlg.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "naval/EntryPortLayout.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CEntryPortDlg, CPictureListDlg)

using namespace EntryPortLayout;

namespace {

constexpr COLORREF kItemRefused = RGB(255, 0, 0);
// The pop-up of menu 163 that names a base.
constexpr int kBaseHelpSubMenu = 5;

} // namespace

CEntryPortDlg::CEntryPortDlg(CWnd* parent)
    : CPictureListDlg(IDD_ENTRY_PORT, {kPicture, kClientSize, kListRect, IDC_ENTRY_PORT_LIST, &FontGothic12}, parent) {}

CEntryPortDlg::~CEntryPortDlg() = default;

BOOL CEntryPortDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    if (!m_pDoc) m_pDoc = GetFrameDocument();
    m_candidates.clear();
    if (m_pDoc) m_candidates = EntryPortRules::ListCandidates(*m_pDoc, m_pOrganiser, m_pForce);
    for (const EntryPortCandidate& candidate : m_candidates)
        m_list.AddString(candidate.base->GetDisplayName());
    m_list.SetFocus();
    m_list.SetCurSel(0);
    return FALSE;
}

void CEntryPortDlg::ChooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_candidates.size())) return;
    const EntryPortCandidate& candidate = m_candidates[static_cast<size_t>(row)];
    if (candidate.refusal != 0) {
        ShowNotice("入港先選択", CString(GetRefusalText(candidate.refusal)));
        return;
    }
    m_pResult = candidate.base;
    EndDialog(IDOK);
}

void CEntryPortDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

void CEntryPortDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    HoldMouseWhileLit(*this, m_bCancelLit);
    CPictureListDlg::OnMouseMove(flags, point);
}

void CEntryPortDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        InvalidateRect(&kCancelButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    CPictureListDlg::OnLButtonDown(flags, point);
}

void CEntryPortDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    // Over a base (from the keyboard, the selected one) the player may open its data sheet.
    int row = -1;
    CPoint at = point;
    if (m_list.GetSafeHwnd() && point == CPoint(-1, -1)) {
        row = m_list.GetCurSel();
        CRect rect;
        if (row >= 0 && m_list.GetItemRect(row, &rect) != LB_ERR) {
            at = rect.CenterPoint();
            m_list.ClientToScreen(&at);
        }
    } else if (m_list.GetSafeHwnd()) {
        CPoint inList = point;
        m_list.ScreenToClient(&inList);
        CRect listClient;
        m_list.GetClientRect(&listClient);
        if (listClient.PtInRect(inList)) row = m_list.HitTestItem(inList);
    }
    if (row < 0 || row >= static_cast<int>(m_candidates.size())) return CPictureListDlg::OnContextMenu(wnd, point);
    CBase* base = m_candidates[static_cast<size_t>(row)].base;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kBaseHelpSubMenu) : nullptr;
    if (!popup || !base) return;
    popup->ModifyMenu(ID_SHOW_BASE, MF_BYCOMMAND | MF_STRING, ID_SHOW_BASE, base->GetDisplayName() + "の表示(&I)");
    const UINT command = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    if (command == ID_SHOW_BASE) ShowBaseDataSheet(base);
}

void CEntryPortDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    const bool valid = row >= 0 && row < static_cast<int>(m_candidates.size());
    const bool refused = valid && m_candidates[static_cast<size_t>(row)].refusal != 0;
    // Selected refused rows turn red with white text; other selected rows show green text.
    dc.FillSolidRect(rect, selected && refused ? kItemRefused : kItemBack);
    if (!valid) return;
    CString text;
    m_list.GetText(row, text);
    COLORREF colour = refused ? kItemRefused : kItemText;
    if (selected) colour = refused ? kItemText : kItemSelected;
    DrawRowText(dc, rect, text, colour);
}
