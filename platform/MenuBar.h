#pragma once
// A frame's menu bar: where its items lie in the bar area the frame reserves, how they are drawn,
// and the system's default handling of what opens menus: a click on the bar or on the caption's
// system-menu box, Alt or F10 alone (the bar is selected), Alt with a bar item's mnemonic (its
// menu opens), Alt+Space (the system menu). The window manager calls in here from its non-client
// painting, its default window procedure and a window's end.
#include <vector>

#include "platform/FrameLayout.h"
#include "platform/Menu.h"
#include "platform/Surface.h"

namespace menubar {

// The items' rectangles, left to right from the bar's left end, in the coordinates of bar.
std::vector<CRect> LayoutItems(HMENU menu, const CRect& bar);
// The window's bar area in screen coordinates; empty when it has none.
CRect BarRectScreen(HWND hwnd);
// The bar item under a screen point, -1 for none.
int ItemFromPoint(HWND hwnd, CPoint screenPt);
CRect ItemRectScreen(HWND hwnd, int index);

// Draws the bar's items (the bar's background is already there).
void Paint(HWND hwnd, CSurface& surface, CPoint windowOrigin, const CRect& clip, const FrameLayout& layout);

// The default handling of the messages that open menus; true when it took the message.
bool DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace menubar
