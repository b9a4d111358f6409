#include "shell/HoverListCtrl.h"

#include "platform/Cursor.h"
#include "shell/HoverListBox.h"
#include "shell/RegisteredMessages.h"
#include "shell/WindowHelpers.h"

BOOL CHoverListCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CListCtrl::PreCreateWindow(cs);
}

bool CHoverListCtrl::IsInertRow(int row) const { return m_lastRowInert && row >= 0 && row == GetItemCount() - 1; }

void CHoverListCtrl::HoverSelect(CPoint pt) {
    const int row = HitTest(pt);
    if (row < 0 || IsInertRow(row) || (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) return;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
}

void CHoverListCtrl::OnMouseMove(UINT flags, CPoint point) {
    // A list behind another window must not change under a pointer passing over it.
    if (GetTopLevelParent() == CWnd::GetActiveWindow()) HoverSelect(point);
    if (m_forwardMouse) SendMouseMoveToParent(this, flags, point, false);
    Default();
}

BOOL CHoverListCtrl::OnMouseWheel(UINT, short, CPoint) {
    PostMessage(GetTriggerMessage(), kTriggerListWheel, 0);
    return static_cast<BOOL>(Default());
}

LRESULT CHoverListCtrl::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM) {
    // After the wheel scrolled: hover the row that came under the still pointer.
    if (message == GetTriggerMessage() && wParam == static_cast<WPARAM>(kTriggerListWheel)) {
        CPoint cursor;
        GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        HoverSelect(cursor);
    }
    return 0;
}

void CHoverListCtrl::LeftButton(CPoint point) {
    if (IsInertRow(HitTest(point))) return;
    Default();
}

void CHoverListCtrl::OnLButtonDown(UINT, CPoint point) { LeftButton(point); }
void CHoverListCtrl::OnLButtonUp(UINT, CPoint point) { LeftButton(point); }
void CHoverListCtrl::OnLButtonDblClk(UINT, CPoint point) { LeftButton(point); }

void CHoverListCtrl::OnRButtonDown(UINT, CPoint point) {
    const int row = HitTest(point);
    CRect bounds;
    if (row >= 0 && GetItemRect(row, &bounds, LVIR_BOUNDS) && bounds.PtInRect(point)) Default();
}

void CHoverListCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    if ((nChar == VK_PRIOR || nChar == VK_NEXT) && GetKeyState(VK_CONTROL) < 0) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(GetTriggerMessage(),
                                nChar == VK_PRIOR ? kTriggerListCtrlPrevious : kTriggerListCtrlNext, 0);
        return;
    }
    Default();
}
