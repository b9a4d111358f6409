#pragma once
// The cells of the land dialogs' unit tables: text in a cell (over its black field, or over what
// is there), counts as "%d", and a data button erased into the table where its row holds no type.
#include "platform/String.h"
#include "platform/Types.h"

class CDC;
struct CRect;

namespace LandTable {

inline constexpr COLORREF kFieldGround = RGB(0, 0, 0);

// Single line, vertically centred, with the alignment given.
void DrawCellText(CDC& dc, const CRect& rect, const CString& text, UINT align);
// The same over the cell's black field, cleared even where the text leaves it.
void FillCell(CDC& dc, const CRect& rect, const CString& text, UINT align);
void EraseDataButton(CDC& dc, const CRect& rect);
CString FormatNumber(int value);

} // namespace LandTable
