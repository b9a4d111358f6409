/*
 * Paints a ship as one row of text cells at fixed offsets, gives the row height that fits it, and
 * finds the row a context menu belongs to. The measuring and the painting both ask the ship
 * whether its load takes two lines, so the height and the text agree.
 */
#include "naval/ForceShipRows.h"

#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "shell/HoverListBox.h"

namespace ForceShipRows {

namespace {

// Column edges from the row's left.
constexpr int kName = 3;
constexpr int kClass = 100;
constexpr int kType = 196;
constexpr int kDamage = 283;
constexpr int kFuel = 340;
constexpr int kLoad = 440;
constexpr int kLocationWidth = 130;

// Left and right are offsets from the row's left edge; the cell takes the row's full height.
void Cell(CDC& dc, const CRect& row, int left, int right, const CString& text, UINT format) {
    CRect at(row.left + left, row.top, row.left + right, row.bottom);
    dc.DrawText(text, &at, format);
}

} // namespace

// With h = 14 a row is 16 high, or 30 when the load takes two lines.
int RowHeight(const CShip& ship, int h) { return ship.IsLoadTwoLines() ? 2 * h + 2 : h + 2; }

void DrawRow(CDC& dc, const CRect& row, const CShip& ship, COLORREF text, bool withLocation, const CBasePoint* port) {
    constexpr UINT kLine = DT_VCENTER | DT_SINGLELINE;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(text);
    CString value;
    ship.GetShipName(value);
    Cell(dc, row, kName, kClass, value, DT_LEFT | kLine);
    if (ship.m_pClass) {
        Cell(dc, row, kClass, kType, ship.m_pClass->m_strName, DT_LEFT | kLine);
        ship.m_pClass->GetTypeName(value);
        Cell(dc, row, kType, kDamage, value, DT_LEFT | kLine);
    }
    if (ship.m_nState == kShipStateInDock)
        value = "入渠中";
    else
        ship.FormatDamage(value);
    Cell(dc, row, kDamage, kFuel, value, DT_LEFT | kLine);
    ship.FormatFuel(value);
    Cell(dc, row, kFuel, kLoad, value, DT_LEFT | kLine);
    // The location column hangs from the right edge: a row 760 wide gives the load 440 to 630 and
    // the location 630 to 760.
    const int loadRight = withLocation ? row.Width() - kLocationWidth : row.Width();
    ship.FormatLoad(value);
    // DT_SINGLELINE would ignore the line break, so a two-line load goes without it and starts at
    // the top.
    Cell(dc, row, kLoad, loadRight, value, DT_LEFT | (ship.IsLoadTwoLines() ? 0 : kLine));
    if (!withLocation) return;
    if (!ship.m_pLocation)
        value = "なし";
    else if (ship.m_pLocation == port)
        value = "在泊";
    else
        value = ship.m_pLocation->GetDisplayName();
    Cell(dc, row, loadRight, row.Width(), value, DT_LEFT | kLine);
}

int ContextMenuRow(CHoverListBox& list, CPoint& point) {
    if (point.x == -1 && point.y == -1) {
        const int row = list.GetCurSel();
        CRect item;
        if (row < 0 || list.GetItemRect(row, &item) == LB_ERR) return -1;
        point = item.CenterPoint();
        list.ClientToScreen(&point);
        return row;
    }
    CPoint inList = point;
    list.ScreenToClient(&inList);
    return list.HitTestItem(inList);
}

} // namespace ForceShipRows
