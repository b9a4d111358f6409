#include "airops/FleetShipListItem.h"

#include "model/Class.h"
#include "model/Ship.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

namespace FleetShipListItem {

int ItemHeight(CWnd* list) {
    CSize cell;
    MeasureZeroDigit(list, &FontGothic12, cell);
    return cell.cy + kExtraHeight;
}

void ItemColors(bool canOperateAircraft, bool selected, COLORREF& back, COLORREF& text) {
    back = kBack;
    if (!selected) {
        text = canOperateAircraft ? kText : kDamaged;
    } else if (canOperateAircraft) {
        text = kSelectedText;
    } else {
        back = kDamaged;
        text = kText;
    }
}

void Draw(CDC& dc, const CRect& rect, const CShip* ship, bool selected, bool focus) {
    COLORREF back = kBack;
    COLORREF text = kText;
    if (ship) ItemColors(ship->CanOperateAircraft(), selected, back, text);
    dc.FillSolidRect(rect, back);
    if (ship) {
        CString type;
        if (ship->m_pClass) ship->m_pClass->GetTypeName(type);
        CString name;
        ship->GetShipName(name);
        CString line;
        line.Format("%-10s %s", type.GetString(), name.GetString());
        CFont* oldFont = dc.SelectObject(&FontGothic12);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(text);
        dc.TextOut(rect.left + 3, rect.top + 1, line);
        dc.SelectObject(oldFont);
    }
    if (focus) dc.DrawFocusRect(rect);
}

void DrawRequested(const DRAWITEMSTRUCT& request, const CShip* ship) {
    CDC* dc = request.hDC;
    if (!dc) return;
    if (request.itemAction == ODA_FOCUS) {
        dc->DrawFocusRect(request.rcItem);
        return;
    }
    Draw(*dc, request.rcItem, ship, (request.itemState & ODS_SELECTED) != 0, (request.itemState & ODS_FOCUS) != 0);
}

CBrush* ListColors(CDC& dc) {
    dc.SetTextColor(kText);
    dc.SetBkColor(kBack);
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

} // namespace FleetShipListItem
