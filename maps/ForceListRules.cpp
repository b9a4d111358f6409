#include "maps/ForceListRules.h"

#include "model/BasePointArray.h"

namespace ForceListRules {

Layout LayoutFor(int count, CSize cell, int scrollBarWidth) {
    Layout layout;
    layout.rows = count < kVisibleRows ? count : kVisibleRows;
    layout.scrollBar = count > kVisibleRows;
    layout.rowHeight = cell.cy + kRowPadding;
    // The rows' text starts kTextLeft in: a name of the full width keeps as much room on its right.
    layout.list.cx = kWidthCells * cell.cx + 2 * kTextLeft + (layout.scrollBar ? scrollBarWidth : 0);
    layout.list.cy = layout.rows * layout.rowHeight;
    layout.window = CSize(layout.list.cx + 2, layout.list.cy + 2);
    return layout;
}

int InitialRow(const CBasePointArray& objects, const CBasePoint* preset) {
    if (preset) {
        const int row = objects.IndexOfObject(preset);
        if (row >= 0) return row;
    } else {
        const int row = objects.FindForceOrganize();
        if (row >= 0) return row;
    }
    return objects.FindNearest();
}

CString RowText(CBasePoint& object) {
    CString text = object.GetDisplayName();
    if (object.GetPortBase()) text += "(在泊)";
    return text;
}

bool IsSelectionChange(int row, int current, int count) { return row >= 0 && row < count && row != current; }

} // namespace ForceListRules
