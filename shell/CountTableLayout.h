#pragma once
// The table the scrapping and disbanding dialogs share on their pictures: rows 18 pixels apart
// from y = 32, with the columns type, kind, not moved and moved, then a narrow cell and a wide
// button-high cell; the fields' ids from 1000 and the 94 x 25 faces of Cancel and OK. Rectangles
// exclude their right and bottom edges; row i counts from 0.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace CountTableLayout {

inline constexpr int kRowStep = 18;
inline constexpr UINT kFirstEditId = 1000;
inline constexpr CSize kButtonFaceSize{94, 25};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect TypeName(int row) { return RowRect(21, 105, 32, 47, row); }
constexpr CRect KindName(int row) { return RowRect(111, 195, 32, 47, row); }
constexpr CRect NotMoved(int row) { return RowRect(200, 237, 32, 47, row); }
constexpr CRect Moved(int row) { return RowRect(241, 278, 32, 47, row); }
constexpr CRect NarrowCell(int row) { return RowRect(282, 319, 32, 47, row); }
constexpr CRect WideCell(int row) { return RowRect(323, 389, 30, 49, row); }

} // namespace CountTableLayout
