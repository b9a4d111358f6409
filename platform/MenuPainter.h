#pragma once
// How menus look, shared by the menu bar and the pop-up menus: the menu font, item texts in their
// states (normal, greyed with the etched look, highlighted), the check mark and the sub-menu arrow.
// The colours are the classic face, shadow and selection colours of the window frames.
#include "platform/DC.h"
#include "platform/String.h"

class CFont;

// The font every menu is drawn and measured with.
CFont& MenuFont();
// Width of a text as shown: an item label with its mnemonic marks removed, or (prefixes false)
// the text as it is, such as an accelerator text.
int MenuTextWidth(const CString& text, bool prefixes = true);

enum class MenuTextLook { Normal, Greyed, Selected, SelectedGreyed };
// The text in rect with format (DT_ flags; "&" marks are underlined unless DT_NOPREFIX).
void DrawMenuText(CDC& dc, const CString& text, const CRect& rect, UINT format, MenuTextLook look);
// Centred in box.
void DrawMenuCheckMark(CDC& dc, const CRect& box, COLORREF color);
void DrawMenuArrow(CDC& dc, const CRect& box, COLORREF color);
COLORREF MenuTextColor(MenuTextLook look);
