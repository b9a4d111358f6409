#include "shell/OwnerDrawnList.h"

#include "platform/ControlDefs.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"
#include "shell/WindowHelpers.h"

void MeasureOwnerDrawnRow(CWnd* window, CFont* font, int extra, MEASUREITEMSTRUCT& item) {
    CSize cell;
    MeasureZeroDigit(window, font, cell);
    item.itemHeight = static_cast<UINT>(cell.cy + extra);
}

void DrawOwnerDrawnItem(const DRAWITEMSTRUCT& item, const std::function<void(CDC&, const CRect&, int)>& drawRow) {
    CDC* dc = item.hDC;
    if (!dc) return;
    const CRect rect = item.rcItem;
    if (item.itemAction == ODA_FOCUS) {
        dc->DrawFocusRect(rect);
        return;
    }
    drawRow(*dc, rect, static_cast<int>(item.itemID));
    if (item.itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

HBRUSH BlackControlBrush(CDC* dc, UINT ctlType, COLORREF listText, COLORREF listBack) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(listText);
        dc->SetBkColor(listBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}
