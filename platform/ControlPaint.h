#pragma once
// Painting helpers the standard controls share, so that they all keep the same classic look and
// ask their parents for colours the same way.
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "platform/WindowDefs.h"

// Readies a control's DC: its font (WM_GETFONT; the GUI font without one), black text on the
// face colour, opaque; then asks the parent (WM_CTLCOLOR<kind>, kind being ctlColorMessage),
// which may change the colours and answer a background brush. Null: the control's own background.
HBRUSH PrepareControlDC(HWND hwnd, CDC& dc, UINT ctlColorMessage, COLORREF background);

// Fills rect with brush, or with colour when brush is null. These helpers leave the DC's colours
// as they found them.
void FillBackground(CDC& dc, const CRect& rect, HBRUSH brush, COLORREF colour);

// A one-pixel bevel on the inside of rect: topLeft along the top and left, bottomRight along the
// bottom and right; rect shrinks past it.
void Draw3dFrame(CDC& dc, CRect& rect, COLORREF topLeft, COLORREF bottomRight);

// Text as a control shows it: in the DC's colours when enabled, engraved grey when disabled.
void DrawControlText(CDC& dc, const CString& text, CRect rect, UINT format, bool enabled);

// The control's text and parent, as the control procedures need them.
CString ControlText(HWND hwnd);
// Sends the parent WM_COMMAND with the control's id and code.
void NotifyParent(HWND hwnd, int code);

// For a control drawn wholly from its text and enabled state (buttons, statics): the system's
// handling of WM_SETTEXT or WM_ENABLE, then the whole control is painted again.
LRESULT DefProcAndRepaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
