#include "naval/EntryPortDlg.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "naval/EntryPortLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CEntryPortDlg, CPictureListDlg)

using namespace EntryPortLayout;

namespace {

constexpr COLORREF kItemRefused = RGB(255, 0, 0);

} // namespace

CEntryPortDlg::CEntryPortDlg(CWnd* parent)
    : CPictureListDlg(IDD_ENTRY_PORT, {kPicture, kClientSize, kListRect, IDC_ENTRY_PORT_LIST, &FontGothic12}, parent) {}

CEntryPortDlg::~CEntryPortDlg() = default;

BOOL CEntryPortDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    if (!m_pDoc) {
        CMainFrame* frame = GetMainFrame();
        m_pDoc = frame ? frame->GetTamrelDoc() : nullptr;
    }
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
    CPoint client = point;
    ScreenToClient(&client);
    // Over a base the player asks for its data sheet.
    if (m_list.GetSafeHwnd() && (wnd == &m_list || kListRect.PtInRect(client)) && m_list.GetCount() > 0) {
        RunStepStandIn(StepStandIn::UnitDataFrames);
        return;
    }
    CPictureListDlg::OnContextMenu(wnd, point);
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
