#include "naval/EntryPortDlg.h"

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/RefusalTexts.h"
#include "naval/EntryPortLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CEntryPortDlg, CDialog)

using namespace EntryPortLayout;

namespace {

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kItemSelected = RGB(0, 255, 0);
constexpr COLORREF kItemRefused = RGB(255, 0, 0);
constexpr COLORREF kPanelColor = RGB(13, 79, 95);
constexpr int kRowExtraHeight = 5;

} // namespace

CEntryPortDlg::CEntryPortDlg(CWnd* parent) : CDialog(IDD_ENTRY_PORT, parent) {}

CEntryPortDlg::~CEntryPortDlg() = default;

BOOL CEntryPortDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL), static_cast<int>(IDC_ENTRY_PORT_LIST)}) {
        if (CWnd* control = GetDlgItem(id)) control->DestroyWindow();
    }
    LoadDialogPicture(kPicture, m_picture);
    SetClientSize(*this, kClientSize);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kListRect, this, IDC_ENTRY_PORT_LIST);
    // The row under the pointer is the selected one; a click on it confirms it (TRIGGER 116).
    m_list.m_hoverMode = 1;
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

void CEntryPortDlg::OnOK() {
    // The same refusal as a click: an anchorage that cannot take the force is never confirmed.
    ChooseRow(m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1);
}

LRESULT CEntryPortDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        if (wParam == static_cast<WPARAM>(kTriggerListConfirmed)) ChooseRow(static_cast<int>(lParam));
        if (wParam == static_cast<WPARAM>(kTriggerListEnter)) OnOK();
        if (wParam == static_cast<WPARAM>(kTriggerListEscape)) EndDialog(IDCANCEL);
        return 0;
    }
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

BOOL CEntryPortDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CEntryPortDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kPanelColor);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

void CEntryPortDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    HoldMouseWhileLit(*this, m_bCancelLit);
    CDialog::OnMouseMove(flags, point);
}

void CEntryPortDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        InvalidateRect(&kCancelButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CEntryPortDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    // Over a base the player asks for its data sheet.
    if (m_list.GetSafeHwnd() && (wnd == &m_list || kListRect.PtInRect(client)) && m_list.GetCount() > 0) {
        RunStepStandIn(StepStandIn::UnitDataFrames);
        return;
    }
    if (CheckFlags[RIGHTCLICK] && point != CPoint(-1, -1) && rect.PtInRect(client)) {
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CEntryPortDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kItemBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CEntryPortDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_ENTRY_PORT_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kRowExtraHeight);
}

void CEntryPortDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_ENTRY_PORT_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    const int row = static_cast<int>(drawItem->itemID);
    const bool valid = row >= 0 && row < static_cast<int>(m_candidates.size());
    const bool refused = valid && m_candidates[static_cast<size_t>(row)].refusal != 0;
    const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
    // Selected refused rows turn red with white text; other selected rows show green text.
    dc->FillSolidRect(rect, selected && refused ? kItemRefused : kItemBack);
    if (valid) {
        CString text;
        m_list.GetText(row, text);
        CFont* oldFont = dc->SelectObject(&FontGothic12);
        dc->SetBkMode(TRANSPARENT);
        COLORREF colour = refused ? kItemRefused : kItemText;
        if (selected) colour = refused ? kItemText : kItemSelected;
        dc->SetTextColor(colour);
        CRect textRect = rect;
        dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
