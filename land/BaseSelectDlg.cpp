#include "land/BaseSelectDlg.h"
#include "core/TurnSteps.h"

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "land/BaseSelectLayout.h"
#include "model/BasePoint.h"
#include "model/BasePointArray.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CBaseSelectDlg, CPictureListDlg)

using namespace BaseSelectLayout;

namespace {

constexpr COLORREF kItemRefused = RGB(255, 0, 0);

// The main map's pop-up menu "根拠地ヘルプ": its one command shows the candidate's data.
constexpr int kBaseHelpSubMenu = 5;

} // namespace

CBaseSelectDlg::CBaseSelectDlg(CWnd* parent)
    : CPictureListDlg(IDD_BASE_SELECT, {kPicture, kClientSize, kListRect, kListId, &FontGothic14}, parent) {}

CBaseSelectDlg::~CBaseSelectDlg() = default;

CBasePoint* CBaseSelectDlg::Candidate(int row) const {
    return m_pCandidates && row >= 0 && row < m_pCandidates->GetSize() ? m_pCandidates->GetAtOrNull(row) : nullptr;
}

int CBaseSelectDlg::GetReason(int row) const {
    return row >= 0 && row < static_cast<int>(m_reasons.size()) ? m_reasons[static_cast<size_t>(row)] : 0;
}

BOOL CBaseSelectDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    SetWindowText(m_strTitle);

    if (!m_pDoc) m_pDoc = GetFrameDocument();
    BaseSelectWorld world;
    world.weather = m_pDoc ? &m_pDoc->m_Weather : nullptr;
    world.trains = m_pDoc ? &m_pDoc->m_TrainArray : nullptr;
    m_reasons.clear();
    const int count = m_pCandidates ? m_pCandidates->GetSize() : 0;
    for (int row = 0; row < count; ++row) {
        CBasePoint* candidate = Candidate(row);
        m_list.AddString(candidate ? candidate->GetDisplayName() : CString());
        m_reasons.push_back(candidate ? CBaseSelectRules::GetReason(m_nMode, *candidate, m_pOrigin, world) : 0);
    }
    if (const char* title = CBaseSelectRules::ModeTitle(m_nMode)) {
        m_strTitle = title;
        SetWindowText(m_strTitle);
    }
    m_list.SetFocus();
    m_list.SetCurSel(0);
    MarkOnMap(Candidate(0), false);
    if (!m_bCancelAllowed) EnableCloseCommand(this, FALSE);
    return FALSE;
}

void CBaseSelectDlg::MarkOnMap(CBasePoint* candidate, bool now) {
    if (!CBaseSelectRules::MarksMap(m_nMode)) return;
    CWnd* frame = GetMainFrameWnd();
    if (!frame || !frame->GetSafeHwnd()) return;
    const auto lParam = reinterpret_cast<LPARAM>(candidate);
    if (now)
        SendStep(*frame, TurnStep::PanelMark, lParam);
    else
        PostStep(*frame, TurnStep::PanelMark, lParam);
}

void CBaseSelectDlg::ReleaseMouse() {
    if (CWnd::GetCapture() == this) ReleaseCapture();
    m_bCaptured = 0;
}

void CBaseSelectDlg::ChooseRow(int row) {
    CBasePoint* candidate = Candidate(row);
    if (!candidate) return;
    ReleaseMouse();
    const int reason = GetReason(row);
    if (reason != kRefusalAllowed) {
        ShowNotice(m_strTitle.GetString(), CString(GetRefusalText(reason)));
        return;
    }
    m_pChosen = candidate;
    MarkOnMap(nullptr, false);
    EndDialog(IDOK);
}

void CBaseSelectDlg::OnCancel() {
    if (!m_bCancelAllowed) return;
    ReleaseMouse();
    if (m_bCancelLit) {
        m_bCancelLit = 0;
        InvalidateRect(&kCancelButton, FALSE);
    }
    MarkOnMap(nullptr, true);
    EndDialog(IDCANCEL);
}

LRESULT CBaseSelectDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        if (wParam == static_cast<WPARAM>(kTriggerListHovered)) {
            MarkOnMap(Candidate(static_cast<int>(lParam)), false);
            return 0;
        }
        // Esc in the list cancels only where cancelling is allowed.
        if (wParam == static_cast<WPARAM>(kTriggerEscape)) {
            OnCancel();
            return 0;
        }
    }
    return CPictureListDlg::OnRegisteredMessage(message, wParam, lParam);
}

void CBaseSelectDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (!m_bCancelAllowed)
        paint.Face(kCancelButton, kCancelDisabledFace);
    else if (m_bCancelLit)
        paint.Face(kCancelButton, kCancelLitFace);
}

void CBaseSelectDlg::OnMouseMove(UINT flags, CPoint point) {
    if (m_bCancelAllowed) {
        BOOL lit = m_bCancelLit;
        FollowHover(*this, lit, kCancelButton, point);
        m_bCancelLit = lit;
        HoldMouseWhileLit(*this, lit);
        m_bCaptured = lit;
    }
    CPictureListDlg::OnMouseMove(flags, point);
}

void CBaseSelectDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCancelLit && m_bCancelAllowed) {
        OnCancel();
        return;
    }
    CPictureListDlg::OnLButtonDown(flags, point);
}

void CBaseSelectDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    const bool closable = CheckFlags[RIGHTCLICK] && m_bCancelAllowed;
    if (wnd == &m_list) {
        int row = -1;
        CPoint at = point;
        if (point.x == -1 && point.y == -1) {
            row = m_list.GetCurSel();
            CRect rect;
            m_list.GetWindowRect(&rect);
            at = rect.CenterPoint();
        } else {
            CPoint inList = point;
            m_list.ScreenToClient(&inList);
            row = m_list.HitTestItem(inList);
        }
        if (CBasePoint* candidate = Candidate(row)) {
            CMenu menu;
            CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kBaseHelpSubMenu) : nullptr;
            if (!popup) return;
            m_pMenuCandidate = candidate;
            popup->ModifyMenu(ID_SHOW_BASE, MF_BYCOMMAND | MF_STRING, ID_SHOW_BASE,
                              candidate->GetDisplayName() + "の表示(&I)");
            if (closable) popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
            const UINT command =
                popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
            m_pMenuCandidate = nullptr;
            if (command == ID_SHOW_BASE) ShowUnitDataSheet(candidate);
            if (command == ID_CLOSE_MENU) OnCancel();
            return;
        }
    }
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    if (closable && rect.PtInRect(client)) {
        OnCancel();
        return;
    }
    // Past the shared closing right click, which would close even a picker that may not be cancelled.
    CDialog::OnContextMenu(wnd, point);
}

void CBaseSelectDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool) {
    dc.FillSolidRect(rect, kItemBack);
    if (row < 0 || row >= m_list.GetCount()) return;
    CString text;
    m_list.GetText(row, text);
    DrawRowText(dc, rect, text, GetReason(row) != kRefusalAllowed ? kItemRefused : kItemText);
}
