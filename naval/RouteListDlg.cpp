#include "naval/RouteListDlg.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "naval/RouteDisplay.h"
#include "naval/RouteListLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRouteListDlg, CDialog)

using namespace RouteListLayout;

namespace {

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kItemSelected = RGB(0, 255, 0);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);
constexpr int kRowExtraHeight = 3;

} // namespace

CRouteListDlg::CRouteListDlg(CWnd* parent) : CDialog(IDD_ROUTE_LIST, parent) {}

CRouteListDlg::~CRouteListDlg() = default;

BOOL CRouteListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kRouteList.picture, m_picture, kRouteList.client);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kRouteList.list, this, IDC_ROUTE_LIST);
    m_list.m_hoverMode = 1;
    m_bDeleteMode = 0;
    m_entries.clear();
    CTamrelDoc* doc = GetFrameDocument();
    if (doc) m_entries = ListRegisteredRoutes(doc->m_BaseArray);
    for (const RouteListEntry& entry : m_entries)
        m_list.AddString(entry.text);
    if (m_entries.empty()) return TRUE;
    m_list.SetCurSel(0);
    m_list.SetFocus();
    ShowEntry(0);
    return FALSE;
}

void CRouteListDlg::ShowEntry(int row) {
    if (row < 0 || row >= static_cast<int>(m_entries.size())) return;
    ShowRouteOnMap(m_entries[static_cast<size_t>(row)].route);
}

void CRouteListDlg::DeleteEntry(int row) {
    if (row < 0 || row >= static_cast<int>(m_entries.size())) return;
    ShowRouteOnMap(nullptr);
    const RouteListEntry entry = m_entries[static_cast<size_t>(row)];
    DeleteRegisteredRoute(*entry.base, entry.route);
    m_entries.erase(m_entries.begin() + row);
    m_list.DeleteString(row);
    m_list.Invalidate();
}

void CRouteListDlg::OnOK() {
    // Enter is a click on the selected row.
    if (m_bDeleteMode && m_list.GetSafeHwnd()) DeleteEntry(m_list.GetCurSel());
}

void CRouteListDlg::OnCancel() {
    ShowRouteOnMap(nullptr);
    EndDialog(IDCANCEL);
}

LRESULT CRouteListDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int row = static_cast<int>(lParam);
    if (wParam == static_cast<WPARAM>(kTriggerListHovered))
        ShowEntry(row);
    else if (wParam == static_cast<WPARAM>(kTriggerListConfirmed) && m_bDeleteMode)
        DeleteEntry(row);
    else if (wParam == static_cast<WPARAM>(kTriggerEscape))
        OnCancel();
    return 0;
}

BOOL CRouteListDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CRouteListDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kRouteList.client, kMissingPictureColor);
    if (m_bDeleteLit) paint.Face(kRouteList.deleteButton, kRouteList.DeleteLitFace());
    if (m_bCloseLit) paint.Face(kRouteList.closeButton, kRouteList.CloseLitFace());
    paint.Canvas().FillSolidRect(kRouteList.deleteLamp, m_bDeleteMode ? kLampOn : kLampOff);
}

void CRouteListDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bDeleteLit, kRouteList.deleteButton, point);
    FollowHover(*this, m_bCloseLit, kRouteList.closeButton, point);
    HoldMouseWhileLit(*this, m_bDeleteLit || m_bCloseLit);
    CDialog::OnMouseMove(flags, point);
}

void CRouteListDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bDeleteLit) {
        m_bDeleteMode = !m_bDeleteMode;
        InvalidateRect(&kRouteList.deleteLamp, FALSE);
        return;
    }
    if (m_bCloseLit) {
        m_bCloseLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        OnCancel();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

HBRUSH CRouteListDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kItemBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CRouteListDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_ROUTE_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic15, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kRowExtraHeight);
}

void CRouteListDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_ROUTE_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, kItemBack);
    const int row = static_cast<int>(drawItem->itemID);
    if (row >= 0 && row < static_cast<int>(m_entries.size())) {
        CFont* oldFont = dc->SelectObject(&FontGothic15);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor((drawItem->itemState & ODS_SELECTED) ? kItemSelected : kItemText);
        CRect textRect = rect;
        dc->DrawText(m_entries[static_cast<size_t>(row)].text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
