#pragma once
// What the base overview decides without its window: its six pages of columns, the order of its
// rows by page and sort column, which column a click sorts by, the text of every cell (an enemy
// or neutral base hides what the player has not scouted), the red rows of weak garrisons and the
// refusal while a base's aircraft order is being changed.
#include <span>
#include <vector>

#include "platform/String.h"

class CBase;
class CTamrelDoc;

namespace BaseList {

constexpr int kPageCount = 6;

enum class Align { Left, Centre, Right };

struct Column {
    const char* header;
    int halfCells; // the width in half digit cells: 21 is ten and a half
    Align align;
};

// The columns after column 0 ("根拠地名") of the page; none for a page outside 0-5.
std::span<const Column> PageColumns(int page);

// What the page's figures need counted afresh before they are shown or sorted: the ship steps of
// every map object for the facilities page, the ship-type tallies for the ships page.
void PreparePage(CTamrelDoc& doc, int page);

// Whether a click on the column header fills the rows again with the column as the sort column:
// column 0 on every page; on page 0 the owner, public order, resource and factory; on page 1 the
// ship steps; every column of pages 2 to 5.
bool IsSortColumn(int page, int column);

// The main bases in the order of the rows for the sort column on the page. Column 0 (or one the
// page has no order for) is index order, leaving out the bases without a name. The sorted orders
// list every base: the owner, resource and factory columns by groups of their codes, the public
// order from the lowest up among the friendly bases, every other column from the largest figure
// down among the friendly bases; then the other bases, each group in index order.
std::vector<CBase*> OrderRows(CTamrelDoc& doc, int page, int sortColumn);

// The text of the cell, column 0 being the base's name.
void FormatCell(CTamrelDoc& doc, CBase& base, int page, int column, CString& text);

// A Japanese base outside the home region whose public order is below full and whose garrison's
// public-order firepower falls short of what the base needs.
bool IsWeakGarrison(const CBase& base);

// The main frame's pending code 1 (a base's aircraft order is being changed) refuses the data
// sheet and tells the player so; any other code lets it open.
bool CanOpenBaseData(int pendingNotice);

} // namespace BaseList
