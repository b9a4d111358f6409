#pragma once
// The controls both bombing target dialogs share besides the ship-count field: the owner-drawn
// ship-kind combo, the aircraft list's rows, their heights and the colours of the list, all white
// on black in the program's Gothic fonts.
#include <memory>

#include "platform/Geometry.h"
#include "platform/Types.h"
#include "platform/Wnd.h"

class CDC;
class CTabComboBox;

namespace BombTargetControls {

inline constexpr COLORREF kText = RGB(255, 255, 255);
inline constexpr COLORREF kRefused = RGB(255, 0, 0);
inline constexpr COLORREF kBack = RGB(0, 0, 0);

// The drop-down list of ship kinds, drawn by its owner.
std::unique_ptr<CTabComboBox> CreateShipKindCombo(CWnd* owner, UINT id, const CRect& rect);
// Item heights: the list's rows are "0" in the 14-dot font plus rowExtra, the combo's items "0" in
// the 12-dot font. False for any other control.
bool MeasureItem(CWnd* owner, int id, int listId, int comboId, int rowExtra, MEASUREITEMSTRUCT& measureItem);
// One row of the aircraft list: black, the text (when there is one) 2 pixels in, the focus frame
// on the selected row.
void DrawListRow(const DRAWITEMSTRUCT& drawItem, const CString* text, COLORREF color);
// One item of the ship-kind combo: black, the text (when there is one), the focus frame.
void DrawComboItem(const DRAWITEMSTRUCT& drawItem, const CString* text, COLORREF color);
// The colours of every control but the count field (which keeps the dialog's): white on black.
// Null for the count field.
HBRUSH ControlColors(CDC* dc, const CWnd* wnd, const CWnd* countField, UINT ctlType);

} // namespace BombTargetControls
