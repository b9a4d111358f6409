#include "maps/ForceListWnd.h"
#include "core/TurnSteps.h"

#include "maps/ForceListRules.h"
#include "model/BasePointArray.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

namespace {

constexpr COLORREF kFrameColour = RGB(0, 255, 255);
constexpr COLORREF kRowText = RGB(255, 255, 255);
constexpr COLORREF kSelectedText = RGB(0, 255, 0);

CFont* ListFont() { return &FontGothic16; }

} // namespace

void CForceListWnd::SetObjectsBeforeCreate(CBasePointArray* objects, CBasePoint* preset, CPoint corner) {
    m_pObjects = objects;
    m_pPreset = preset;
    m_ptCorner = corner;
}

void CForceListWnd::ComputeSize() {
    CSize cell;
    MeasureZeroDigit(m_pPanel ? m_pPanel : this, ListFont(), cell);
    const int count = m_pObjects ? m_pObjects->GetSize() : 0;
    const ForceListRules::Layout layout = ForceListRules::LayoutFor(count, cell, GetSystemMetrics(SM_CXVSCROLL));
    m_nRowHeight = layout.rowHeight;
    m_size = layout.window;
    m_bScrollBar = layout.scrollBar;
}

BOOL CForceListWnd::Create(CWnd* panel) {
    m_pPanel = panel;
    ComputeSize();
    return CreateEx(0, nullptr, "", WS_POPUP, m_ptCorner.x, m_ptCorner.y, m_size.cx, m_size.cy,
                    panel ? panel->GetSafeHwnd() : nullptr, nullptr);
}

int CForceListWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    const CRect listRect(1, 1, m_size.cx - 1, m_size.cy - 1);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                      LBS_NOINTEGRALHEIGHT,
                  listRect, this, kListId);
    m_list.SetItemHeight(0, static_cast<UINT>(m_nRowHeight));
    Fill();
    const int row = m_pObjects ? ForceListRules::InitialRow(*m_pObjects, m_pPreset) : -1;
    m_nCurrentRow = row;
    m_list.SetCurSel(row);
    return 0;
}

void CForceListWnd::Fill() {
    m_list.ResetContent();
    if (!m_pObjects) return;
    for (int i = 0; i < m_pObjects->GetSize(); ++i) {
        CBasePoint* object = m_pObjects->GetAtOrNull(i);
        m_list.AddString(object ? ForceListRules::RowText(*object) : CString());
    }
}

void CForceListWnd::SetObjects(CBasePointArray* objects, int row) {
    const int oldCount = m_pObjects ? m_pObjects->GetSize() : 0;
    m_pObjects = objects;
    if (!GetSafeHwnd()) return;
    const int count = m_pObjects ? m_pObjects->GetSize() : 0;
    if (count != oldCount) {
        ComputeSize();
        SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, m_size.cx, m_size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_list.MoveWindow(CRect(1, 1, m_size.cx - 1, m_size.cy - 1), FALSE);
    }
    Fill();
    if (row < 0 && m_pObjects) row = ForceListRules::InitialRow(*m_pObjects, nullptr);
    m_nCurrentRow = row;
    m_list.SetCurSel(row);
    m_list.Invalidate(FALSE);
    Invalidate(FALSE);
}

void CForceListWnd::RefreshObject(CBasePoint* object) {
    if (!m_pObjects || !object || !GetSafeHwnd()) return;
    for (int i = 0; i < m_pObjects->GetSize(); ++i) {
        if (m_pObjects->GetAtOrNull(i) != object) continue;
        m_list.DeleteString(i);
        m_list.InsertString(i, ForceListRules::RowText(*object));
    }
    m_list.SetCurSel(m_nCurrentRow);
}

void CForceListWnd::OnDestroy() {
    if (m_pPanel)
        m_pPanel->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    CWnd::OnDestroy();
}

void CForceListWnd::PostNcDestroy() { delete this; }

BOOL CForceListWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CForceListWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(CRect(0, 0, client.right, 1), kFrameColour);
    dc.FillSolidRect(CRect(0, client.bottom - 1, client.right, client.bottom), kFrameColour);
    dc.FillSolidRect(CRect(0, 0, 1, client.bottom), kFrameColour);
    dc.FillSolidRect(CRect(client.right - 1, 0, client.right, client.bottom), kFrameColour);
}

void CForceListWnd::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != kListId || !measureItem) return CWnd::OnMeasureItem(id, measureItem);
    measureItem->itemHeight = static_cast<UINT>(m_nRowHeight);
}

void CForceListWnd::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != kListId || !drawItem) return CWnd::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, RGB(0, 0, 0));
    const int row = static_cast<int>(drawItem->itemID);
    if (row < 0 || row >= m_list.GetCount()) return;
    CString text;
    m_list.GetText(row, text);
    CFont* old = dc->SelectObject(ListFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor((drawItem->itemState & ODS_SELECTED) ? kSelectedText : kRowText);
    rect.left += ForceListRules::kTextLeft;
    dc->DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(old);
}

BOOL CForceListWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != kListId || HIWORD(wParam) != LBN_SELCHANGE) return CWnd::OnCommand(wParam, lParam);
    const int row = m_list.GetCurSel();
    const int count = m_pObjects ? m_pObjects->GetSize() : 0;
    if (ForceListRules::IsSelectionChange(row, m_nCurrentRow, count)) {
        m_nCurrentRow = row;
        if (m_pPanel) PostStep(*m_pPanel, TurnStep::SwitchObject, row);
    }
    return TRUE;
}

void CForceListWnd::ClosePanelRequest() {
    if (m_pPanel) m_pPanel->PostMessage(WM_CLOSE);
}

void CForceListWnd::OnContextMenu(CWnd*, CPoint) { ClosePanelRequest(); }

void CForceListWnd::OnClose() { ClosePanelRequest(); }
