#pragma once
// The small window helpers the screens share: the character cell of a font, the usable screen
// area, the Close command of a window, mouse moves handed to a parent, and a wait that keeps
// messages flowing.
#include "platform/DC.h"
#include "platform/Geometry.h"

class CFont;
class CWnd;

// The extent of the one-character text "0" in the font (the DC's current one when null); the
// DC's state is restored afterwards. Screens lay out their text in multiples of this cell.
void MeasureZeroDigitDC(CDC* dc, CFont* font, CSize& size);
void MeasureZeroDigit(CWnd* window, CFont* font, CSize& size);
void MeasureZeroDigitHdc(HDC dc, CFont* font, CSize& size);

// The screen less the task bar, when the task bar covers a whole side of it.
void GetWorkAreaRect(CWnd* window, CRect& rect);

// Greys (or enables again) the Close command of the window: its close box stops working.
void EnableCloseCommand(CWnd* window, BOOL enable);

// Sends the child's parent, synchronously, a mouse move at the child's client point converted to
// the parent's client coordinates, with the same key flags; with onlyInsideParent, only when the
// converted point lies inside the parent's client area. Nothing when the child has no parent.
void SendMouseMoveToParent(CWnd* child, UINT flags, CPoint point, bool onlyInsideParent);

// Whether a right click at the screen point closes the dialog: with the check flag RIGHTCLICK,
// one anywhere in its client area does.
bool RightClickCloses(CWnd& dialog, CPoint screen);
// The same for a view, with the click anywhere in its window: the view's frame is asked to close
// (posted) when it does.
bool RightClickClosesFrame(CWnd& view, CPoint screen);

// Pumps messages and idle time until the flag is non-zero (1). 0 when the application is
// quitting; the quit request stays queued for the outer loop.
int WaitWithMessagePump(const volatile int& flag);
