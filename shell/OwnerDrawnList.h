#pragma once
// What the dialogs with an owner-drawn list on black share: the rows' height, the item drawing
// with its focus rectangle, and the controls' colours.
#include <functional>

#include "platform/DC.h"
#include "platform/Geometry.h"

class CFont;
class CWnd;
struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;

// A row is the height of "0" in the font plus the extra pixels.
void MeasureOwnerDrawnRow(CWnd* window, CFont* font, int extra, MEASUREITEMSTRUCT& item);
// The item drawn by drawRow(dc, rect, row) with the focus rectangle over it when it has the focus;
// a change of focus alone only toggles the focus rectangle over the row as it stands.
void DrawOwnerDrawnItem(const DRAWITEMSTRUCT& item, const std::function<void(CDC&, const CRect&, int)>& drawRow);
// The black brush for every control; a list box's text and background in the given colours.
HBRUSH BlackControlBrush(CDC* dc, UINT ctlType, COLORREF listText, COLORREF listBack);
