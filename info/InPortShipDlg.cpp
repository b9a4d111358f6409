#include "info/InPortShipDlg.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/InPortShipLayout.h"
#include "info/InPortShipList.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/InfoDialogIds.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/OwnerDrawnList.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipContextMenu.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CInPortShipDlg, CDialog)

using namespace InPortShipLayout;

namespace {

constexpr COLORREF kInPortRowBack = RGB(0, 0, 0);
constexpr COLORREF kInPortRowText = RGB(255, 255, 255);
constexpr const char* kPickerCaption = "譲渡艦選択";

CTamrelDoc* InPortDocument() { return GetFrameDocument(); }

} // namespace

CInPortShipDlg::CInPortShipDlg(CWnd* parent) : CDialog(IDD_IN_PORT_SHIP, parent) {}

CInPortShipDlg::~CInPortShipDlg() = default;

CShip* CInPortShipDlg::PickTransferShip(CWnd* parent, int partner) {
    CInPortShipDlg dlg(parent);
    dlg.m_bPicker = 1;
    dlg.m_nPartner = partner;
    return dlg.DoModal() == IDOK ? dlg.m_pChosenShip : nullptr;
}

BOOL CInPortShipDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The template gives the caption and the font; the picture and our list take its controls' places.
    SetUpPictureDialog(*this, m_bPicker ? kPickerPicture : kInPortPicture, m_picture, kClientSize,
                       {IDC_IN_PORT_SHIP_LIST});
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  m_bPicker ? kPickerListRect : kInPortListRect, this, IDC_IN_PORT_SHIP_LIST);
    m_list.m_hoverMode = 1;
    m_ships.RemoveAll();
    if (const CTamrelDoc* doc = InPortDocument()) {
        if (m_bPicker)
            CollectTransferCandidates(*doc, m_nPartner, m_ships);
        else
            CollectShipsInPort(*doc, m_pBase, m_ships);
    }
    for (int i = 0; i < m_ships.GetSize(); ++i)
        m_list.AddString(" ");
    m_list.SetCurSel(0);
    if (m_bPicker)
        SetWindowText(kPickerCaption);
    else
        m_ships.FormatTotalSteps(m_strTotalSteps);
    return TRUE;
}

void CInPortShipDlg::ReleaseMouse() {
    m_bCloseLit = FALSE;
    HoldMouseWhileLit(*this, FALSE);
}

void CInPortShipDlg::ChooseRow(int row) {
    CShip* ship = m_ships.GetAtOrNull(row);
    if (!ship) return;
    ReleaseMouse();
    if (m_bPicker) {
        m_pChosenShip = ship;
        EndDialog(IDOK);
        return;
    }
    ShowShipDataSheet(ship);
}

void CInPortShipDlg::OnShipRemoved(const CObject* object) {
    const int index = object ? m_ships.IndexOfObject(object) : -1;
    if (index < 0) return;
    m_ships.RemoveAt(index);
    if (m_list.GetSafeHwnd()) m_list.DeleteString(static_cast<UINT>(index));
    if (!m_bPicker) m_ships.FormatTotalSteps(m_strTotalSteps);
    if (m_ships.GetSize() > 0) {
        Invalidate(FALSE);
        return;
    }
    ReleaseMouse();
    EndDialog(IDCANCEL);
}

void CInPortShipDlg::OnOK() {
    // The picker picks by a click only.
    if (m_bPicker) return;
    ReleaseMouse();
    EndDialog(IDOK);
}

void CInPortShipDlg::OnCancel() {
    ReleaseMouse();
    EndDialog(IDCANCEL);
}

LRESULT CInPortShipDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerListConfirmed:
        ChooseRow(static_cast<int>(lParam));
        break;
    case kTriggerObjectChanged:
        OnShipRemoved(reinterpret_cast<const CObject*>(lParam));
        break;
    // Enter and Esc on the list are the dialog's.
    case kTriggerListEnter:
        OnOK();
        break;
    case kTriggerEscape:
        OnCancel();
        break;
    default:
        break;
    }
    return 0;
}

BOOL CInPortShipDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CInPortShipDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (!m_strTotalSteps.IsEmpty()) {
        CDC& canvas = paint.Canvas();
        CFont* oldFont = canvas.SelectObject(&FontGothic15);
        canvas.SetBkMode(OPAQUE);
        canvas.SetBkColor(RGB(0, 0, 0));
        canvas.SetTextColor(RGB(255, 255, 255));
        CRect rect = kTotalStepsRect;
        canvas.DrawText(m_strTotalSteps, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        canvas.SelectObject(oldFont);
    }
    if (m_bCloseLit) paint.Face(kCloseButton, kCloseLitFace);
}

void CInPortShipDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCloseLit, kCloseButton, point);
    HoldMouseWhileLit(*this, m_bCloseLit);
    CDialog::OnMouseMove(flags, point);
}

void CInPortShipDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCloseLit) {
        InvalidateRect(&kCloseButton, FALSE);
        ReleaseMouse();
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

bool CInPortShipDlg::IsClosingRightClick(CPoint point) {
    return point != CPoint(-1, -1) && RightClickCloses(*this, point);
}

void CInPortShipDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (m_bPicker && m_list.GetSafeHwnd() && (wnd == &m_list || (wnd && wnd->GetSafeHwnd() == m_list.GetSafeHwnd()))) {
        int row = -1;
        if (point == CPoint(-1, -1)) {
            row = m_list.GetCurSel();
            CRect item;
            if (row < 0 || m_list.GetItemRect(row, &item) == LB_ERR) return CDialog::OnContextMenu(wnd, point);
            point = item.CenterPoint();
            m_list.ClientToScreen(&point);
        } else {
            CPoint inList = point;
            m_list.ScreenToClient(&inList);
            BOOL outside = FALSE;
            row = m_list.ItemFromPoint(inList, outside);
            if (outside) row = -1;
        }
        if (CShip* ship = m_ships.GetAtOrNull(row)) {
            const int command = TrackShipContextMenu(*this, *ship, point, false);
            if (command == static_cast<int>(ID_SHOW_SHIP)) ShowShipDataSheet(ship);
            if (command == static_cast<int>(ID_CLOSE_MENU)) PostMessage(WM_CLOSE);
            return;
        }
    }
    if (IsClosingRightClick(point)) {
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CInPortShipDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    return BlackControlBrush(dc, ctlType, kInPortRowText, kInPortRowBack);
}

void CInPortShipDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_IN_PORT_SHIP_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic14, cell);
    const CShip* ship = m_ships.GetAtOrNull(static_cast<int>(measureItem->itemID));
    measureItem->itemHeight = static_cast<UINT>(ship && ship->IsLoadTwoLines() ? 2 * cell.cy + 2 : cell.cy + 2);
}

void CInPortShipDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_IN_PORT_SHIP_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    DrawOwnerDrawnItem(*drawItem, [this](CDC& dc, const CRect& rect, int row) { DrawShipRow(dc, rect, row); });
}

void CInPortShipDlg::DrawShipRow(CDC& dc, const CRect& rect, int row) {
    dc.FillSolidRect(rect, kInPortRowBack);
    const CShip* ship = m_ships.GetAtOrNull(row);
    if (!ship) return;
    CSize cell;
    MeasureZeroDigitDC(&dc, &FontGothic14, cell);
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInPortRowText);
    // The single-line texts keep to the first line of a two-line row.
    const int lineBottom = rect.top + cell.cy + 2;
    auto column = [&](int index, const CString& text, UINT align) {
        CRect at(rect.left + kColumnLeft[index], rect.top, rect.left + kColumnRight[index], lineBottom);
        dc.DrawText(text, &at, align | DT_VCENTER | DT_SINGLELINE);
    };
    CString text;
    ship->GetShipName(text);
    column(0, text, DT_LEFT);
    if (ship->m_pClass) {
        column(1, ship->m_pClass->m_strName, DT_LEFT);
        ship->m_pClass->GetTypeName(text);
        column(2, text, DT_LEFT);
    }
    ship->FormatDamage(text);
    column(kDamageColumn, text, DT_CENTER);
    ship->FormatFuel(text);
    column(kFuelColumn, text, DT_CENTER);
    ship->FormatLoad(text);
    if (ship->IsLoadTwoLines()) {
        CRect at(rect.left + kColumnLeft[kLoadColumn], rect.top + 1, rect.left + kColumnRight[kLoadColumn],
                 rect.bottom);
        dc.DrawText(text, &at, DT_LEFT);
    } else {
        column(kLoadColumn, text, DT_LEFT);
    }
    if (ship->m_pLocation) column(kLocationColumn, ship->m_pLocation->GetDisplayName(), DT_LEFT);
    dc.SelectObject(oldFont);
}
