#pragma once
// The mount list that a weapon group's order dialog opens under its buttons: one owner-drawn row a
// ship of the group's fire list (type, name, damage, mounts, uses), the ship menu on a row, and the
// row a context menu is for.
#include <memory>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CFont;
class CHoverListBox;
class CShipFireList;
class CWnd;
struct DRAWITEMSTRUCT;

namespace MountListRows {

// The left edges of the row's columns and the right edges of the two number columns.
struct Columns {
    int type;
    int name;
    int damage;
    int mounts; // the mounts' column, right-aligned up to mountsRight
    int mountsRight;
    int usesRight;
};

// The list made in owner at place with control id: a row a ship of the fire list, the first selected.
std::unique_ptr<CHoverListBox> Create(CWnd& owner, const CRect& place, UINT id, const CShipFireList* fire);

// One row: refused mounts red, selected ones cyan, the others white, on black.
void DrawRow(DRAWITEMSTRUCT& item, CFont* font, const CShipFireList* fire, const Columns& columns);

// The row a context menu of the list is for: under the screen point, or for the keyboard's menu
// (point -1, -1) the selected row, with the point moved to the list's centre; -1, the point
// untouched, when there is none.
int ContextMenuRow(CHoverListBox& list, CPoint& point);

// The ship menu of the row's ship; true when the player chose to close the dialog.
bool ShowShipMenu(CWnd& owner, const CShipFireList* fire, int row, CPoint screen);

} // namespace MountListRows
