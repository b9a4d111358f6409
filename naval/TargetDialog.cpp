#include "naval/TargetDialog.h"

#include "naval/MountListRows.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "shell/HoverListBox.h"
#include "shell/TabComboBox.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CTargetDialog, CDialog)

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kRefused = RGB(255, 0, 0);
constexpr COLORREF kListBack = RGB(0, 0, 0);

} // namespace

CTargetDialog::CTargetDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CTargetDialog::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CTargetDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX || ctlType == CTLCOLOR_EDIT) {
        dc->SetTextColor(kText);
        dc->SetBkColor(kListBack);
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CTargetDialog::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (!HasTextRows(static_cast<UINT>(id)) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, GetFont(), cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 2);
}

void CTargetDialog::DrawTypeEntry(DRAWITEMSTRUCT& drawItem, CTabComboBox* combo, bool refused) const {
    CDC* dc = drawItem.hDC;
    const CRect rect = drawItem.rcItem;
    dc->FillSolidRect(rect, kListBack);
    const int entry = static_cast<int>(drawItem.itemID);
    if (combo && entry >= 0) {
        CString text;
        combo->GetLBText(entry, text);
        CFont* oldFont = GetFont() ? dc->SelectObject(GetFont()) : nullptr;
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(refused ? kRefused : kText);
        CRect textRect = rect;
        textRect.left += 2;
        dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (oldFont) dc->SelectObject(oldFont);
    }
    if (drawItem.itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

void CTargetDialog::ContextMenuWithMountList(CWnd* wnd, CPoint point, CHoverListBox* list,
                                             const CShipFireList* fire) {
    if (list && wnd == list) {
        CPoint at = point;
        const int row = MountListRows::ContextMenuRow(*list, at);
        if (row >= 0) {
            if (MountListRows::ShowShipMenu(*this, fire, row, at)) OnCancel();
            return;
        }
    }
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
