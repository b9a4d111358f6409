#pragma once
// The ship rows of the reorganisation and split lists: name, class, type, "入渠中" or the damage,
// fuel, the load (on two lines when it needs them) and, in the reorganisation's right list, where
// the ship lies: "在泊" at the port itself, else the display name of its force.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBasePoint;
class CDC;
class CHoverListBox;
class CShip;

namespace ForceShipRows {

// Row height for a ship, h being the height of the digit zero in the list's font.
int RowHeight(const CShip& ship, int h);
// port: the base the rows' ships lie at; withLocation adds the location column.
void DrawRow(CDC& dc, const CRect& row, const CShip& ship, COLORREF text, bool withLocation, const CBasePoint* port);

// The row a context menu of the list is for: under the screen point, or for the keyboard's menu
// (point -1, -1) the selected row, whose centre then becomes the point; -1 when there is none.
int ContextMenuRow(CHoverListBox& list, CPoint& point);

} // namespace ForceShipRows
