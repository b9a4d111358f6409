#pragma once
// What the views of the information frames share: closing their frame from the view, leaving the
// background alone, and the window styles they add before the view's own defaults.
#include "platform/Geometry.h"
#include "platform/Types.h"
#include "platform/WindowDefs.h"

class CWnd;

// From the view's WM_CONTEXTMENU (the point in screen coordinates): with the developer flag
// RIGHTCLICK on, a right click inside the view closes its frame. Anything else (the flag off, the
// keyboard's menu key, whose point lies outside) goes on to the default handling unchanged.
void CloseFrameOnRightClick(CWnd& view, CWnd* wnd, CPoint point);
// From the view's WM_CHAR: Esc closes the frame; other characters go to the default handling.
void CloseFrameOnEscapeChar(CWnd& view, UINT nChar);
// From WM_ERASEBKGND of a view that paints its whole client area itself.
inline BOOL NoEraseBackground() { return TRUE; }
// The sunken client edge.
void AddClientEdgeStyle(CREATESTRUCT& cs);
// The view's children are not painted over.
void AddClipChildrenStyle(CREATESTRUCT& cs);
