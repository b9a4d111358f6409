#pragma once
// The menus themselves, as the system keeps them: the table behind HMENU, the menus each window
// uses (its bar and its system menu), and the reading of item texts. For the menu files only;
// everyone else goes through CMenu and the functions of Menu.h.
#include <memory>
#include <vector>

#include "platform/Menu.h"

struct MenuItem {
    UINT flags = MF_STRING; // MF_SEPARATOR / MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT id = 0;
    HMENU popup = nullptr; // owned: destroyed with this menu
    CString text;
};

struct MenuData {
    MenuData() = default;
    MenuData(const MenuData&) = delete;
    MenuData& operator=(const MenuData&) = delete;
    // The wrapper lets go first, so it never looks the dying menu up (the store may be going too).
    ~MenuData() {
        if (temporary) temporary->m_hMenu = nullptr;
    }

    HMENU handle = nullptr;
    bool popup = false;
    std::vector<MenuItem> items;
    CMenu* object = nullptr;          // the CMenu holding it, if any
    std::unique_ptr<CMenu> temporary; // what FromHandle hands out otherwise
    HWND systemMenuOf = nullptr;      // the window whose system menu this is
};

namespace menustore {

MenuData* Find(HMENU menu);
HMENU Create(bool popup);
// Destroys the menu and its sub-menus; windows using it lose it. False for a dead handle.
bool Destroy(HMENU menu);

struct ItemRef {
    MenuData* menu = nullptr;
    int index = -1;
    MenuItem* Item() const { return menu ? &menu->items[static_cast<size_t>(index)] : nullptr; }
    explicit operator bool() const { return menu != nullptr; }
};
// The item at a position, or (MF_BYCOMMAND) the first item with that command in the menu or,
// depth first, in its sub-menus.
ItemRef Locate(HMENU menu, UINT item, UINT flags);

// The item's MF_ flags as they stand: a system menu's items also follow the window (its Close
// command, its styles and whether it is minimised).
UINT ItemState(const MenuData& menu, const MenuItem& item);
// Sets the MF_GRAYED/MF_DISABLED bits; a system menu's Close goes to the window manager.
void SetEnableState(MenuData& menu, MenuItem& item, UINT enable);
bool IsSelectable(const MenuData& menu, const MenuItem& item); // not a separator
bool IsEnabled(const MenuData& menu, const MenuItem& item);

// ---- the menus of windows
HMENU WindowBar(HWND hwnd);
void SetWindowBar(HWND hwnd, HMENU menu);
// The bar item shown highlighted while the bar is tracked (-1: none).
int BarHighlight(HWND hwnd);
void SetBarHighlight(HWND hwnd, int item);
HMENU WindowSystemMenu(HWND hwnd, bool create);
void DropSystemMenu(HWND hwnd);
// The window is gone: its bar and system menu go with it.
void WindowDestroyed(HWND hwnd);

// ---- item texts: "表示(&V)\tF12"
CString Label(const CString& text);      // before the tab, "&" marks kept
CString AccelText(const CString& text);  // after the tab
CString PlainLabel(const CString& text); // the label as shown, "&" marks removed
// The mnemonic, folded to upper case; 0 when there is none.
char Mnemonic(const CString& text);

} // namespace menustore
