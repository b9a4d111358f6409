#pragma once
// The dialog manager: building a window's controls from a template in dialog units, the dialog
// window class (default push button, remembered focus, background colour, close as Cancel), and
// the keyboard handling that dialogs and form views share (IsDialogMessage): Tab and Shift+Tab
// over the WS_TABSTOP controls in creation order, arrows inside a WS_GROUP group, Enter for the
// default push button, Esc for IDCANCEL and mnemonics ("&X"). A control says which keys it wants
// for itself through WM_GETDLGCODE.
#include "platform/ControlDefs.h"
#include "platform/Geometry.h"
#include "platform/ResourceTypes.h"
#include "platform/WindowDefs.h"

class CFont;

// The class of dialog windows (CDialog creates its windows with it).
inline constexpr const char* WC_DIALOG = "#32770";

// wParam: the control to focus with lParam TRUE; with lParam FALSE, the next tab stop (wParam 0)
// or the previous one (wParam 1).
constexpr UINT WM_NEXTDLGCTL = 0x0028;

// The face a template without one is shown in.
inline constexpr const char* kDefaultDialogFace = "ＭＳ ゴシック";

// A template font, made once and kept for the whole run (controls keep pointers to it).
CFont* GetDialogFont(const char* faceName, int pointSize);

// The dialog base units of a font: the average width of the 52 ASCII letters (rounded) and the
// character height. One horizontal dialog unit is a quarter of the first, one vertical an eighth
// of the second.
CSize GetDialogBaseUnits(CFont* font);
// Dialog units to pixels, rounding each edge as the system does.
void MapDialogRect(CSize baseUnits, CRect* rect);
CRect DialogUnitsToPixels(CSize baseUnits, const DluRect& rect);

// Creates the template's controls as children of parent (ids, classes, texts, styles; every one a
// visible child) in template order, all in font. FALSE when one could not be made.
BOOL CreateDialogItems(HWND parent, const DialogTemplate& dialog, CFont* font);

// The keyboard handling of dialogs for a message about to be dispatched to a window inside
// dialog; TRUE when it was taken (it must then not be dispatched).
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// What the handling above walks on. ctl may be any window inside dialog, or null for the start.
HWND GetNextDlgTabItem(HWND dialog, HWND ctl, bool previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND ctl, bool previous);
// Focuses a control as keyboard navigation does: an edit gets all its text selected.
void DialogSetFocus(HWND control);

// The dialog window's remembered focus control, restored when the dialog is activated again.
void SetDialogFocusSave(HWND dialog, HWND control);
HWND GetDialogFocusSave(HWND dialog);

void RegisterDialogClass();
