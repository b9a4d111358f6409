#pragma once
// A row of the ship lists of the fleet air dialogs: "%-10s %s" (the class's ship type, the ship's
// name) in the 12-pixel font, in red where the ship's deck cannot work aircraft.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBrush;
class CDC;
class CShip;
class CWnd;
struct DRAWITEMSTRUCT;

namespace FleetShipListItem {

inline constexpr COLORREF kBack = RGB(0, 0, 0);
inline constexpr COLORREF kText = RGB(255, 255, 255);
inline constexpr COLORREF kSelectedText = RGB(0, 255, 0);
inline constexpr COLORREF kDamaged = RGB(255, 0, 0);
inline constexpr int kExtraHeight = 5;

// The height of "0" in the list font plus 5.
int ItemHeight(CWnd* list);
// The row's ground and text colours.
void ItemColors(bool canOperateAircraft, bool selected, COLORREF& back, COLORREF& text);
// ship may be null: the row is then only cleared.
void Draw(CDC& dc, const CRect& rect, const CShip* ship, bool selected, bool focus);
// The owner-draw request of a list row: the focus frame, or the row of ship.
void DrawRequested(const DRAWITEMSTRUCT& request, const CShip* ship);
// The list box's colours (WM_CTLCOLORLISTBOX): white on black.
CBrush* ListColors(CDC& dc);

} // namespace FleetShipListItem
