#pragma once
// What the views of the information frames share: closing their frame from the view, leaving the
// background alone, the window styles they add before the view's own defaults, and the colours of
// the data sheets' texts.
#include "platform/Geometry.h"
#include "platform/Types.h"
#include "platform/WindowDefs.h"

class CDC;
class CFont;
class CObject;
class CWnd;
struct NMLVKEYDOWN;
enum class PopupKind : int;

// From the view's WM_CONTEXTMENU (the point in screen coordinates): with the developer flag
// RIGHTCLICK on, a right click inside the view closes its frame. Anything else (the flag off, the
// keyboard's menu key, whose point lies outside) goes on to the default handling unchanged.
void CloseFrameOnRightClick(CWnd& view, CWnd* wnd, CPoint point);
// From the view's WM_CHAR: Esc closes the frame; other characters go to the default handling.
void CloseFrameOnEscapeChar(CWnd& view, UINT nChar);
// From the object-changed broadcast of a window that shows one type (a data or history sheet, a
// position list): when `shown` is the type being deleted, the frame is destroyed at once, and with
// it the view, which must not be touched after a true answer.
bool CloseFrameOnTypeRemoving(CWnd& view, int kind, const CObject* object, const CObject* shown);
// From a list's LVN_KEYDOWN: Esc closes the frame. The notice's answer, always 0.
LRESULT CloseFrameOnEscapeKey(CWnd& view, const NMLVKEYDOWN& key);
// From WM_ERASEBKGND of a view that paints its whole client area itself.
inline BOOL NoEraseBackground() { return TRUE; }
// The sunken client edge.
void AddClientEdgeStyle(CREATESTRUCT& cs);
// The view's children are not painted over.
void AddClipChildrenStyle(CREATESTRUCT& cs);
// The data sheets' texts, painted opaque: the title yellow on blue in the title font, then the
// values white on black in Gothic 15. The title's returns the font it replaced, to be put back.
CFont* SelectSheetTitleText(CDC& dc, CFont& font);
void SelectSheetValueText(CDC& dc);
// The developer editor of that kind opened as its Debug command opens it (or brought forward), then
// handed the object to show; while the game has no such editor, the player is told so, by the
// editor's title.
void OpenDeveloperEditorAt(PopupKind editor, CObject* object);
// From a data sheet's WM_KEYDOWN: F5 in developer mode opens the editor at the sheet's object.
// True when the key was taken; any other key, or F5 of a player, is the sheet's to handle.
bool OpenDeveloperEditorOnF5(UINT nChar, PopupKind editor, CObject* object);
