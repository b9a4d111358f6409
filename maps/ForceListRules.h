#pragma once
// The force list's rules, without a window: its size for a number of rows, the row it opens on,
// a row's text and whether a new selection is reported to the panel.
#include "platform/Geometry.h"
#include "platform/String.h"

class CBasePoint;
class CBasePointArray;

namespace ForceListRules {

constexpr int kVisibleRows = 10;
constexpr int kWidthCells = 22;
constexpr int kRowPadding = 2;
constexpr int kTextLeft = 3; // also the room right of a name of kWidthCells

struct Layout {
    int rows = 0;           // rows shown at once
    bool scrollBar = false; // more objects than rows
    CSize list;             // the list box
    CSize window;           // the list plus its 1-pixel frame on each side
    int rowHeight = 0;
};
// For n objects, with the list font's "0" cell and the width of a vertical scroll bar.
Layout LayoutFor(int count, CSize cell, int scrollBarWidth);

// The row the list opens on: the preset object's, else the first force being organised, else the
// object nearest to the list's clicked point (first of equals); -1 when none.
int InitialRow(const CBasePointArray& objects, const CBasePoint* preset);

// The object's display name, with "(在泊)" when it lies in a base's port.
CString RowText(CBasePoint& object);

// A new row is reported (TurnStep::SwitchObject) only when it is a row and differs from the current one.
bool IsSelectionChange(int row, int current, int count);

} // namespace ForceListRules
