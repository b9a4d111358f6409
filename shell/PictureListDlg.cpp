/*
 * Runs a dialog drawn as one picture with a list of rows on it. OnInitDialog replaces the
 * template's controls with m_list, and the list's measuring, drawing and trigger messages then
 * come back to this class, which recognises the list by the id in m_look. Choices end in the
 * derived class's ChooseRow, while Escape and a click on the lit close button end the dialog with
 * IDCANCEL. Since the set-up reads the picture, sizes, id and font from m_look, the look must be
 * final before OnInitDialog runs.
 */
#include "shell/PictureListDlg.h"

#include "core/CheckFlags.h"
#include "platform/DC.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/OwnerDrawnList.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CPictureListDlg, CDialog)

namespace {

// Room above and below the digits of a row.
constexpr int kRowExtraHeight = 5;

} // namespace

CPictureListDlg::CPictureListDlg(UINT templateId, const Look& look, CWnd* parent)
    : CDialog(templateId, parent), m_look(look) {}

CPictureListDlg::CPictureListDlg(const DialogTemplate& dialog, const Look& look, CWnd* parent)
    : CDialog(dialog, parent), m_look(look) {}

CPictureListDlg::~CPictureListDlg() = default;

BOOL CPictureListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The painted buttons and the hover list take the place of the template's.
    SetUpPictureDialog(*this, m_look.picture, m_picture, m_look.clientSize, {m_look.listId});
    // The template's control with this id has just been destroyed, so the new list can take the id
    // over. LBS_HASSTRINGS keeps the row texts in the list, where DrawRow reads them back.
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  m_look.listRect, this, m_look.listId);
    // The row under the pointer is the selected one; a click on it confirms it.
    m_list.m_hoverMode = 1;
    return TRUE;
}

// Without a list window or a selection the row is -1, so an override of ChooseRow must accept it.
void CPictureListDlg::OnOK() { ChooseRow(m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1); }

LRESULT CPictureListDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    // The confirmed row travels in lParam, so the current selection is not asked for here, unlike
    // in OnOK.
    if (wParam == static_cast<WPARAM>(kTriggerListConfirmed)) ChooseRow(static_cast<int>(lParam));
    if (wParam == static_cast<WPARAM>(kTriggerListEnter)) OnOK();
    if (wParam == static_cast<WPARAM>(kTriggerEscape)) EndDialog(IDCANCEL);
    return 0;
}

BOOL CPictureListDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

bool CPictureListDlg::IsClosingRightClick(CPoint point) {
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    // (-1, -1) marks a menu asked for by keyboard. It is compared in screen coordinates, because
    // the conversion to client coordinates would change it.
    return CheckFlags[RIGHTCLICK] && point != CPoint(-1, -1) && rect.PtInRect(client);
}

int CPictureListDlg::RowAtMenuPoint(CPoint& point) {
    int row = -1;
    if (point == CPoint(-1, -1)) {
        row = m_list.GetCurSel();
        CRect rect;
        if (row >= 0 && m_list.GetItemRect(row, &rect) != LB_ERR) {
            point = rect.CenterPoint();
            // With the list's client origin at screen (200, 100), a row at (0, 40)-(120, 60) has
            // its centre at (60, 50) and gives (260, 150).
            m_list.ClientToScreen(&point);
        }
    } else {
        CPoint inList = point;
        m_list.ScreenToClient(&inList);
        row = m_list.HitTestItem(inList);
    }
    return row;
}

void CPictureListDlg::OnMouseMove(UINT flags, CPoint point) {
    if (!m_closeButton.IsRectEmpty()) {
        FollowHover(*this, m_bCloseLit, m_closeButton, point);
        HoldMouseWhileLit(*this, m_bCloseLit);
    }
    CDialog::OnMouseMove(flags, point);
}

void CPictureListDlg::OnLButtonDown(UINT flags, CPoint point) {
    // The flag left by the last mouse move decides, not the point of the click.
    if (m_bCloseLit) {
        m_bCloseLit = FALSE;
        // The mouse is given back before the dialog ends.
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CPictureListDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (IsClosingRightClick(point)) {
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CPictureListDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    return BlackControlBrush(dc, ctlType, kItemText, kItemBack);
}

void CPictureListDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(m_look.listId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    MeasureOwnerDrawnRow(this, m_look.font, kRowExtraHeight, *measureItem);
}

void CPictureListDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(m_look.listId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    // An empty list can ask for item -1; DrawRow then paints just the background.
    DrawRow(*dc, rect, static_cast<int>(drawItem->itemID), (drawItem->itemState & ODS_SELECTED) != 0);
    // The focus rectangle is drawn by XOR, so it has to follow the row's fill.
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

void CPictureListDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    dc.FillSolidRect(rect, kItemBack);
    if (row < 0 || row >= m_list.GetCount()) return;
    CString text;
    m_list.GetText(row, text);
    DrawRowText(dc, rect, text, selected ? kItemSelected : kItemText);
}

void CPictureListDlg::DrawRowText(CDC& dc, const CRect& rect, const CString& text, COLORREF colour) const {
    CFont* oldFont = dc.SelectObject(m_look.font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    CRect textRect = rect;
    dc.DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
}
