#include "naval/ForceNameDlg.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "naval/ForceShipSelectLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TextInputDlg.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CForceNameDlg, CDialog)

using namespace ForceNameLayout;

namespace {

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kItemSelected = RGB(0, 255, 0);
constexpr COLORREF kPanelColor = RGB(13, 79, 95);
constexpr int kRowExtraHeight = 5;

} // namespace

CForceNameDlg::CForceNameDlg(CWnd* parent) : CDialog(IDD_FORCE_NAME, parent) {}

CForceNameDlg::~CForceNameDlg() = default;

BOOL CForceNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL)})
        if (CWnd* control = GetDlgItem(id)) control->DestroyWindow();
    LoadDialogPicture(kPicture, m_picture);
    SetClientSize(*this, kClientSize);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kListRect, this, IDC_FORCE_NAME_LIST);
    m_list.m_hoverMode = 1;
    CDWordArray numbers;
    CMainFrame* frame = GetMainFrame();
    if (CTamrelDoc* doc = frame ? frame->GetTamrelDoc() : nullptr) doc->ListFreeForceNumbers(m_nKind, numbers);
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

void CForceNameDlg::OnOK() {
    // With every number in use the list is empty and nothing is selected: OK does nothing, and
    // the typed name is the way left.
    ChooseRow(m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1);
}

LRESULT CForceNameDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    if (wParam == static_cast<WPARAM>(kTriggerListConfirmed)) ChooseRow(static_cast<int>(lParam));
    if (wParam == static_cast<WPARAM>(kTriggerListEnter)) OnOK();
    if (wParam == static_cast<WPARAM>(kTriggerListEscape)) EndDialog(IDCANCEL);
    return 0;
}

BOOL CForceNameDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CForceNameDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kPanelColor);
    if (m_bTypedLit) paint.Face(kTypedButton, kTypedLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

void CForceNameDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bTypedLit, kTypedButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    HoldMouseWhileLit(*this, m_bTypedLit || m_bCancelLit);
    CDialog::OnMouseMove(flags, point);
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
    CDialog::OnLButtonDown(flags, point);
}

void CForceNameDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    if (CheckFlags[RIGHTCLICK] && point != CPoint(-1, -1) && rect.PtInRect(client)) {
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CForceNameDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kItemBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CForceNameDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_FORCE_NAME_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic15, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kRowExtraHeight);
}

void CForceNameDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_FORCE_NAME_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, kItemBack);
    const int row = static_cast<int>(drawItem->itemID);
    if (row >= 0 && row < static_cast<int>(m_rows.size())) {
        CFont* oldFont = dc->SelectObject(&FontGothic15);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor((drawItem->itemState & ODS_SELECTED) ? kItemSelected : kItemText);
        CRect textRect = rect;
        dc->DrawText(m_rows[static_cast<size_t>(row)].text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
