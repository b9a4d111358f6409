#include "naval/RouteSelectDlg.h"

#include "core/CheckFlags.h"
#include "model/Base.h"
#include "model/ForceOrganize.h"
#include "model/Picture24.h"
#include "model/Rute.h"
#include "naval/RouteDisplay.h"
#include "naval/RouteListLayout.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRouteSelectDlg, CDialog)

using namespace RouteListLayout;

namespace {

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kItemBeyondRange = RGB(255, 0, 0);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);
constexpr int kRowExtraHeight = 5;
// Menu 163's pop-up that names a base, its item and the closing item.
constexpr int kRouteSubMenu = 5;

} // namespace

CRouteSelectDlg::CRouteSelectDlg(CWnd* parent) : CDialog(IDD_ROUTE_SELECT, parent) {}

CRouteSelectDlg::~CRouteSelectDlg() = default;

BOOL CRouteSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kRouteSelect.picture, m_picture, kRouteSelect.client);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kRouteSelect.list, this, IDC_ROUTE_LIST);
    m_list.m_hoverMode = 1;

    m_bDeleteMode = 0;
    m_nFleetRange = m_pOrganize ? ::GetFleetRangeKm(*m_pOrganize) : 0;
    m_pBase = m_pOrganize ? GetRouteListBase(*m_pOrganize) : nullptr;
    m_rows.clear();
    if (!m_pBase) {
        CBasePoint* origin = m_pOrganize ? m_pOrganize->GetOriginBase() : nullptr;
        m_strTitle = origin ? origin->GetDisplayName() : CString();
        return TRUE;
    }
    m_rows = ListRouteSelectRows(*m_pBase, m_nFleetRange);
    for (const RouteSelectRow& row : m_rows)
        m_list.AddString(row.destination);
    m_strTitle = m_pBase->GetDisplayName();
    if (!m_rows.empty()) {
        m_list.SetCurSel(0);
        m_list.SetFocus();
        ShowRow(0);
        // The list has the focus.
        return FALSE;
    }
    return TRUE;
}

void CRouteSelectDlg::ShowRow(int row) {
    if (!m_pBase || row < 0 || row >= static_cast<int>(m_rows.size())) return;
    m_nChosen = row;
    ShowRouteOnMap(m_pBase->m_RegisteredRutes.GetRoute(row));
}

void CRouteSelectDlg::ShowRouteEnd(int row) {
    const CRute* route = m_pBase ? m_pBase->m_RegisteredRutes.GetRoute(row) : nullptr;
    if (route) ShowUnitDataSheet(route->m_pEnd);
}

void CRouteSelectDlg::ChooseOrDelete() {
    ShowRouteOnMap(nullptr);
    if (!m_bDeleteMode) {
        EndDialog(IDOK);
        return;
    }
    if (!m_pBase || m_nChosen < 0 || m_nChosen >= static_cast<int>(m_rows.size())) return;
    DeleteRegisteredRoute(*m_pBase, m_pBase->m_RegisteredRutes.GetRoute(m_nChosen));
    m_rows.erase(m_rows.begin() + m_nChosen);
    m_list.DeleteString(m_nChosen);
    if (m_rows.empty()) {
        EndDialog(IDCANCEL);
        return;
    }
    m_nChosen = static_cast<int>(m_rows.size()) - 1;
    m_list.SetCurSel(m_nChosen);
    m_list.Invalidate();
}

void CRouteSelectDlg::ToggleDeleteMode() {
    m_bDeleteMode = !m_bDeleteMode;
    InvalidateRect(&kRouteSelect.deleteLamp, FALSE);
}

void CRouteSelectDlg::OnOK() {
    // Enter takes the selected row, as a click would; with nothing listed nothing happens.
    const int row = m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1;
    if (row < 0) return;
    m_nChosen = row;
    ChooseOrDelete();
}

void CRouteSelectDlg::OnCancel() {
    ShowRouteOnMap(nullptr);
    EndDialog(IDCANCEL);
}

LRESULT CRouteSelectDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int row = static_cast<int>(lParam);
    if (wParam == static_cast<WPARAM>(kTriggerListHovered)) {
        ShowRow(row);
    } else if (wParam == static_cast<WPARAM>(kTriggerListConfirmed)) {
        if (row >= 0 && row < static_cast<int>(m_rows.size())) {
            m_nChosen = row;
            ChooseOrDelete();
        }
    } else if (wParam == static_cast<WPARAM>(kTriggerListEnter)) {
        OnOK();
    } else if (wParam == static_cast<WPARAM>(kTriggerEscape)) {
        OnCancel();
    }
    return 0;
}

BOOL CRouteSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_ROUTE_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        ShowRow(m_list.GetCurSel());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CRouteSelectDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CRouteSelectDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kRouteSelect.client, kMissingPictureColor);
    if (m_bDeleteLit) paint.Face(kRouteSelect.deleteButton, kRouteSelect.DeleteLitFace());
    if (m_bCancelLit) paint.Face(kRouteSelect.closeButton, kRouteSelect.CloseLitFace());
    paint.Canvas().FillSolidRect(kRouteSelect.deleteLamp, m_bDeleteMode ? kLampOn : kLampOff);
    CFont* oldFont = paint.Canvas().SelectObject(&FontGothic15);
    paint.Canvas().SetBkMode(TRANSPARENT);
    paint.Canvas().SetTextColor(RGB(255, 255, 255));
    CRect title = kSelectTitle;
    paint.Canvas().DrawText(m_strTitle, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    paint.Canvas().SelectObject(oldFont);
}

void CRouteSelectDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bDeleteLit, kRouteSelect.deleteButton, point);
    FollowHover(*this, m_bCancelLit, kRouteSelect.closeButton, point);
    HoldMouseWhileLit(*this, m_bDeleteLit || m_bCancelLit);
    CDialog::OnMouseMove(flags, point);
}

void CRouteSelectDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bDeleteLit) {
        ToggleDeleteMode();
        return;
    }
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        OnCancel();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CRouteSelectDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint inList = point;
    m_list.ScreenToClient(&inList);
    const int row = m_list.HitTestItem(inList);
    if (row >= 0 && m_pBase && row < static_cast<int>(m_rows.size())) {
        CMenu menu;
        CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kRouteSubMenu) : nullptr;
        if (!popup) return;
        popup->ModifyMenu(ID_SHOW_BASE, MF_BYCOMMAND | MF_STRING, ID_SHOW_BASE,
                          m_rows[static_cast<size_t>(row)].destination + "の表示(&I)");
        if (CheckFlags[RIGHTCLICK]) popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
        const UINT command =
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this);
        if (command == ID_SHOW_BASE) ShowRouteEnd(row);
        if (command == ID_CLOSE_MENU) OnCancel();
        return;
    }
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CRouteSelectDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kItemBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CRouteSelectDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_ROUTE_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic15, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kRowExtraHeight);
}

void CRouteSelectDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_ROUTE_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, kItemBack);
    const int row = static_cast<int>(drawItem->itemID);
    if (row >= 0 && row < static_cast<int>(m_rows.size())) {
        const RouteSelectRow& entry = m_rows[static_cast<size_t>(row)];
        CFont* oldFont = dc->SelectObject(&FontGothic15);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(entry.beyondRange ? kItemBeyondRange : kItemText);
        CRect name(rect.left, rect.top, rect.left + kSelectNameWidth, rect.bottom);
        dc->DrawText(entry.destination, &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        CString length;
        length.Format("%6d", entry.lengthKm);
        CRect lengthRect(name.right, rect.top, name.right + kSelectLengthWidth, rect.bottom);
        dc->DrawText(length, &lengthRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
