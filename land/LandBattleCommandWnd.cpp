/*
 * Shows the command column as a child window and reports to its parent by posted messages. Create
 * builds the rules, and OnCreate uses them to size the window and then puts the mouse on the
 * anchor. Mouse moves keep the hovered row, which decides the lit face, the help text and what a
 * click chooses. The mouse is captured while it is over a row, so that leaving the window is
 * noticed.
 */
#include "land/LandBattleCommandWnd.h"

#include "core/CheckFlags.h"
#include "land/LandBattleCommandLayout.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"

using namespace LandBattleCommandLayout;

BOOL CLandBattleCommandWnd::Create(CWnd* parent) {
    // Without the round's availability there is nothing to offer.
    if (!m_pAvailability) return FALSE;
    // Must come before CreateEx, which runs OnCreate before it returns, and OnCreate reads the
    // rules.
    m_rules.emplace(m_nMode, m_nCurrentCommand, *m_pAvailability);
    // The 10 by 10 rectangle is a placeholder that OnCreate replaces.
    return CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent, kId);
}

int CLandBattleCommandWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    LoadDialogPicture(kPicture, m_picture);
    const CRect window = m_rules->WindowRect(m_rcAnchor);
    MoveWindow(window.left, window.top, window.Width(), window.Height(), FALSE);
    CPoint centre = m_rcAnchor.CenterPoint();
    // The anchor is in the parent's client coordinates, but SetCursorPos takes screen coordinates.
    if (CWnd* parent = GetParent()) parent->ClientToScreen(&centre);
    SetCursorPos(centre.x, centre.y);
    return 0;
}

void CLandBattleCommandWnd::OnDestroy() {
    Release();
    CWnd::OnDestroy();
}

// The rows cover the client area in OnPaint, so erasing first would only flicker.
BOOL CLandBattleCommandWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CLandBattleCommandWnd::OnNcPaint() {
    CWindowDC dc(this);
    CRect outer;
    GetWindowRect(&outer);
    // A window DC has its origin at the window's own corner, so the screen rectangle is moved to
    // 0, 0.
    outer.OffsetRect(-outer.left, -outer.top);
    dc.FillSolidRect(CRect(0, 0, outer.right, kBorder), kBorderColour);
    dc.FillSolidRect(CRect(0, outer.bottom - kBorder, outer.right, outer.bottom), kBorderColour);
    dc.FillSolidRect(CRect(0, 0, kBorder, outer.bottom), kBorderColour);
    dc.FillSolidRect(CRect(outer.right - kBorder, 0, outer.right, outer.bottom), kBorderColour);
}

void CLandBattleCommandWnd::OnPaint() {
    CPaintDC dc(this);
    if (!m_picture.GetSafeHandle()) {
        dc.FillSolidRect(CRect(CPoint(0, 0), m_rules->ClientSize()), RGB(0, 0, 0));
        return;
    }
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(&dc);
    CBitmap* old = pictureDC.SelectObject(&m_picture);
    for (int row = 0; row < m_rules->RowCount(); ++row)
        CopyFace(dc, pictureDC, m_rules->RowRect(row), m_rules->FaceCell(row, row == m_nHover).TopLeft());
    // The picture must be out of the DC before the DC goes, and it has to be free for the next
    // paint.
    pictureDC.SelectObject(old);
}

void CLandBattleCommandWnd::InvalidateRow(int row) {
    if (row < 0) return;
    const CRect rect = m_rules->RowRect(row);
    InvalidateRect(&rect, FALSE);
}

void CLandBattleCommandWnd::PostToParent(int code, int value) {
    if (CWnd* parent = GetParent()) parent->PostMessage(GetTriggerMessage(), code, value);
}

void CLandBattleCommandWnd::Release() {
    // Gives up the capture only if this window still holds it, so one taken by another window is
    // left alone.
    if (m_bCapture && GetCapture() == this) ReleaseCapture();
    m_bCapture = false;
}

// Repaints and posts only when the row changes. Leaving the rows gives row -1, which clears the
// help line, and InvalidateRow ignores it.
void CLandBattleCommandWnd::UpdateHover(CPoint point) {
    const int row = m_rules->HitRow(point);
    if (row != m_nHover) {
        InvalidateRow(row);
        PostToParent(kTriggerLandBattleHelp, m_rules->HelpText(row));
        InvalidateRow(m_nHover);
        m_nHover = row;
    }
    if (row >= 0 && !m_bCapture) {
        // Without the capture no move would arrive from outside the window, and the last row would
        // stay lit.
        SetCapture();
        m_bCapture = true;
    } else if (row < 0) {
        Release();
    }
}

void CLandBattleCommandWnd::OnMouseMove(UINT, CPoint point) { UpdateHover(point); }

void CLandBattleCommandWnd::OnLButtonDown(UINT flags, CPoint point) {
    // Goes by the row of the last mouse move, not by the click's own point.
    if (m_nHover >= 0 && m_rules->IsAvailable(m_nHover)) {
        Release();
        PostToParent(kTriggerLandBattleHelp, kLandBattleHelpNone);
        // Posted rather than sent, so this handler has returned before the screen destroys the
        // window.
        PostToParent(kTriggerLandBattleCommand, m_rules->CommandOfRow(m_nHover));
        return;
    }
    CWnd::OnLButtonDown(flags, point);
}

void CLandBattleCommandWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    CRect client;
    GetClientRect(&client);
    CPoint inside = point;
    ScreenToClient(&inside);
    if (CheckFlags[RIGHTCLICK] && client.PtInRect(inside)) Release();
    CWnd::OnContextMenu(wnd, point);
}
