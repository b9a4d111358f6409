/*
 * Creates the ship-kind combo and answers the owner-draw, measuring and colour requests for it and
 * the aircraft list. Nothing is kept between calls: the owner passes in the ids, texts and colours
 * each time.
 */
#include "airops/BombTargetControls.h"

#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

namespace BombTargetControls {

std::unique_ptr<CTabComboBox> CreateShipKindCombo(CWnd* owner, UINT id, const CRect& rect) {
    auto combo = std::make_unique<CTabComboBox>();
    // CBS_HASSTRINGS leaves the item strings in the control although the owner draws them;
    // CBS_NOINTEGRALHEIGHT stops the drop-down from being rounded to whole items.
    combo->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                      CBS_NOINTEGRALHEIGHT,
                  rect, owner, id);
    return combo;
}

bool MeasureItem(CWnd* owner, int id, int listId, int comboId, int rowExtra, MEASUREITEMSTRUCT& measureItem) {
    CSize cell;
    if (id == listId) {
        MeasureZeroDigit(owner, &FontGothic14, cell);
        // A digit cell 14 high with a rowExtra of 5 gives rows of 19.
        measureItem.itemHeight = static_cast<UINT>(cell.cy + rowExtra);
        return true;
    }
    if (id == comboId) {
        MeasureZeroDigit(owner, &FontGothic12, cell);
        measureItem.itemHeight = static_cast<UINT>(cell.cy);
        return true;
    }
    return false;
}

void DrawListRow(const DRAWITEMSTRUCT& drawItem, const CString* text, COLORREF color) {
    // The frame follows selection, not focus, so a change of focus alone needs no drawing.
    if (!(drawItem.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    CDC* dc = drawItem.hDC;
    const CRect rect = drawItem.rcItem;
    dc->FillSolidRect(rect, kBack);
    if (text) {
        CFont* oldFont = dc->SelectObject(&FontGothic14);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(color);
        CRect textRect = rect;
        textRect.left += 2;
        dc->DrawText(*text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc->SelectObject(oldFont);
    }
    if (drawItem.itemState & ODS_SELECTED) dc->DrawFocusRect(rect);
}

void DrawComboItem(const DRAWITEMSTRUCT& drawItem, const CString* text, COLORREF color) {
    CDC* dc = drawItem.hDC;
    const CRect rect = drawItem.rcItem;
    // DrawFocusRect inverts pixels, so a focus-only action must leave the item as it is: the first
    // call draws the frame and the next removes it. Other actions repaint the background first and
    // add the frame only to a focused item.
    if (drawItem.itemAction != ODA_FOCUS) {
        dc->FillSolidRect(rect, kBack);
        if (text) {
            CFont* oldFont = dc->SelectObject(&FontGothic12);
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(color);
            CRect textRect = rect;
            dc->DrawText(*text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            dc->SelectObject(oldFont);
        }
    }
    if (drawItem.itemState & ODS_FOCUS || drawItem.itemAction == ODA_FOCUS) dc->DrawFocusRect(rect);
}

// Text colours are set only for list boxes; other controls get just the brush, a stock object that
// needs no deleting.
HBRUSH ControlColors(CDC* dc, const CWnd* wnd, const CWnd* countField, UINT ctlType) {
    if (wnd == countField) return nullptr;
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kText);
        dc->SetBkColor(kBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

} // namespace BombTargetControls
