#pragma once
// Menus: the menu bars of frames, the context menus of the screens and the system menu of a
// window. A menu lives in the process-wide menu store under a handle (HMENU); CMenu wraps one.
// A menu holds items: commands (id, text with an "&" mnemonic and an optional "\t" accelerator
// text shown right-aligned), separators, and pop-ups that open a sub-menu.
//
// Who destroys a menu:
// - DestroyMenu destroys a menu and every sub-menu in it;
// - a sub-menu put into a menu (AppendMenu/InsertMenu with MF_POPUP) belongs to that menu;
//   DeleteMenu and ModifyMenu destroy the sub-menu they drop, RemoveMenu gives it back;
// - a CMenu object destroys the menu it holds when it dies, unless Detach took it back first;
// - the menu set on a window (CWnd::SetMenu) dies with the window, unless another menu replaced
//   it before; the replaced one is then the caller's to destroy.
// Handles are never reused, so a destroyed menu's handle stays harmless (calls on it fail).
//
// Items are found MF_BYPOSITION (index in this menu) or MF_BYCOMMAND (the first item with that
// id, searching the sub-menus too), as the classic functions do.
#include <memory>

#include "platform/Object.h"
#include "platform/ResourceTypes.h"
#include "platform/String.h"
#include "platform/WindowDefs.h"

struct HMENU__;
using HMENU = HMENU__*;
class CWnd;

// More item flags; the basic ones (MF_GRAYED, MF_POPUP, MF_BYPOSITION …) are the resources' own.
enum : UINT {
    MF_HILITE = 0x0080,      // WM_MENUSELECT: the item is highlighted
    MF_SYSMENU = 0x2000,     // WM_MENUSELECT: the item is in the system menu
    MF_MOUSESELECT = 0x8000, // WM_MENUSELECT: chosen with the mouse
};
// What the state and id queries answer for an item that is not there.
constexpr UINT kMenuError = 0xFFFFFFFF;

// TrackPopupMenu.
enum : UINT {
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002, // the right button chooses items too
    TPM_LEFTALIGN = 0x0000,
    TPM_CENTERALIGN = 0x0004,
    TPM_RIGHTALIGN = 0x0008,
    TPM_TOPALIGN = 0x0000,
    TPM_VCENTERALIGN = 0x0010,
    TPM_BOTTOMALIGN = 0x0020,
    TPM_NONOTIFY = 0x0080,  // no WM_INITMENUPOPUP, WM_MENUSELECT and menu-loop messages to the owner
    TPM_RETURNCMD = 0x0100, // the chosen command is returned instead of sent
};

// WM_SYSCOMMAND codes that open menus: a click on the bar or the system-menu box (the hit-test
// code is in the low four bits), and the keyboard (lParam: 0 for Alt or F10 alone, ' ' for the
// system menu, else the mnemonic character of a bar item).
enum : UINT { SC_MOUSEMENU = 0xF090, SC_KEYMENU = 0xF100 };

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu();
    ~CMenu() override; // destroys the menu it still holds
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // The object holding a live menu: its own CMenu if it has one, else a temporary wrapper kept
    // with the menu (valid until the menu is destroyed). Null for a dead handle.
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();

    // ---- making and destroying
    BOOL CreateMenu();      // a menu bar
    BOOL CreatePopupMenu(); // a pop-up or context menu
    // The menu resource resourceId, built fresh; FALSE when there is none.
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();

    // ---- items (flags: MF_STRING, MF_SEPARATOR or MF_POPUP, MF_GRAYED/MF_DISABLED, MF_CHECKED;
    // idOrPopup: the command id, or the HMENU of the sub-menu with MF_POPUP)
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
    // Before the item at position (MF_BYPOSITION; -1 appends) or before the item with that command.
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
    // Replaces the item completely (its text, id, kind and states).
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);

    // ---- states. EnableMenuItem (MF_ENABLED, MF_GRAYED or MF_DISABLED, with MF_BYCOMMAND or
    // MF_BYPOSITION) and CheckMenuItem answer the previous state, or kMenuError.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    // MF_ flags of the item; a pop-up item has MF_POPUP and its sub-menu's item count in the high
    // byte. kMenuError when there is no such item.
    UINT GetMenuState(UINT item, UINT flags) const;
    // The command id at a position: 0 for a separator, kMenuError for a pop-up or no item.
    UINT GetMenuItemID(int position) const;
    int GetMenuItemCount() const; // -1 for a dead menu
    // The text as set (with its "&"), and its length; 0 and empty when there is no such item.
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    int GetMenuString(UINT item, char* buffer, int maxCount, UINT flags) const;
    CMenu* GetSubMenu(int position) const;

    // Opens the menu at (x, y) in screen coordinates for owner and runs it until an item is chosen
    // or it is cancelled (Esc, a click outside). The command goes to owner as WM_COMMAND, or is
    // answered with TPM_RETURNCMD (0 when cancelled). Without TPM_RETURNCMD: TRUE unless it could
    // not open. Where to open for a keyboard request is the caller's choice.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const CRect* ignored = nullptr);
};

// ---- the same on handles
HMENU CreateMenu();
HMENU CreatePopupMenu();
HMENU LoadMenu(UINT resourceId);
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
int GetMenuItemCount(HMENU menu); // -1 for a dead menu
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);

// ---- the menus of a window
// The window's menu bar: SetMenu puts menu there (null takes the bar away); the frame grows or
// loses its bar area to fit.
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
// Shows the bar's items as they are now (states changed with EnableMenuItem show only after it).
BOOL DrawMenuBar(HWND hwnd);
// The window's own copy of the system menu (Restore, Move, Size, Minimize, Maximize, Close),
// made on first use; revert drops the copy and answers null. Greying its Close is greying the
// window's Close command: the close box stops working too, and the other way round.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
