#pragma once
// Small helpers the list view, header and tree view class procedures share: where a control's
// notifications go, its font and geometry, and the classic colours of a white-backed control.
#include <string_view>

#include "platform/ControlDefs.h"
#include "platform/Geometry.h"
#include "platform/NonClientPainter.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class CFont;
class CFontInstance;

constexpr COLORREF kControlWindow = RGB(255, 255, 255);
constexpr COLORREF kControlText = RGB(0, 0, 0);
constexpr COLORREF kControlHighlight = RGB(0, 0, 128);
constexpr COLORREF kControlHighlightText = RGB(255, 255, 255);
// A selection shown while the control has no focus.
constexpr COLORREF kControlInactiveHighlight = kNcFace;

HWND ControlParent(HWND hwnd);
int ControlId(HWND hwnd);
DWORD ControlStyle(HWND hwnd);
CRect ControlClientRect(HWND hwnd);
bool ControlHasFocus(HWND hwnd);

// Fills in the sender and sends WM_NOTIFY to the parent; the parent's answer, 0 without a parent.
LRESULT SendControlNotify(HWND hwnd, NMHDR& header, int code);

// The font set with WM_SETFONT, else the stock GUI font; never null.
CFont* ControlFont(HWND hwnd);
const CFontInstance& ControlFontInstance(HWND hwnd);
int TextWidthIn(const CFontInstance& font, std::string_view text);

// ASCII letters compared without case; other bytes (CP932 included) exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
