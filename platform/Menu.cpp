/*
 * Implements menu handles and the CMenu objects around them on top of one shared menu store.
 * Methods look the handle up in the store on each call instead of keeping pointers, so a call on a
 * destroyed menu fails rather than touching freed data. Edits first locate an item, then change
 * the item list of the menu that really contains it, which for a search by command can be a
 * sub-menu. Ownership is recorded in the store entry: its object field names the one CMenu that
 * destroys the menu, while other callers share a temporary wrapper.
 */
#include "platform/Menu.h"

#include <algorithm>

#include "platform/MenuStore.h"
#include "platform/MenuTracker.h"
#include "platform/Wnd.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

// Masking keeps lookup bits such as MF_BYPOSITION, which callers pass in the same argument, out of
// the stored flags. A separator drops its other states, id and text, and a null text becomes an
// empty one.
MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, const char* text) {
    MenuItem item;
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    if (item.flags & MF_SEPARATOR) {
        item.flags = MF_SEPARATOR;
        return item;
    }
    if (item.flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    } else {
        item.id = static_cast<UINT>(idOrPopup);
    }
    item.text = text ? text : "";
    return item;
}

// A sub-menu can be put into a menu only while it lives and is not that menu itself.
bool CanHold(const MenuData& menu, const MenuItem& item) {
    if (!(item.flags & MF_POPUP)) return true;
    return item.popup != menu.handle && menustore::Find(item.popup) != nullptr;
}

// Builds the item list recursively. A pop-up nested deeper than 16 levels is still created and
// added to its parent, but stays empty. The data pointer is used again after CreatePopupMenu has
// added entries to the store, so entries must not move in memory when others are created.
void Fill(HMENU menu, std::span<const MenuItemResource> items, int depth) {
    MenuData* data = menustore::Find(menu);
    if (!data || depth > 16) return;
    for (const MenuItemResource& resource : items) {
        UINT_PTR idOrPopup = resource.id;
        if (resource.flags & MF_POPUP) {
            HMENU popup = CreatePopupMenu();
            Fill(popup, resource.items, depth + 1);
            idOrPopup = reinterpret_cast<UINT_PTR>(popup);
        }
        data->items.push_back(MakeItem(resource.flags, idOrPopup, resource.text));
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Handles

HMENU CreateMenu() { return menustore::Create(false); }
HMENU CreatePopupMenu() { return menustore::Create(true); }

HMENU LoadMenu(UINT resourceId) {
    const MenuResource* resource = FindMenuResource(resourceId);
    if (!resource) return nullptr;
    HMENU menu = CreateMenu();
    Fill(menu, resource->items, 0);
    return menu;
}

BOOL DestroyMenu(HMENU menu) { return menustore::Destroy(menu) ? TRUE : FALSE; }

BOOL IsMenu(HMENU menu) { return menustore::Find(menu) != nullptr; }

int GetMenuItemCount(HMENU menu) {
    const MenuData* data = menustore::Find(menu);
    return data ? static_cast<int>(data->items.size()) : -1;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
    return CMenuTracker::TrackPopup(menu, flags, CPoint(x, y), owner);
}

// ---------------------------------------------------------------------------------------------
// CMenu

CMenu::CMenu() = default;

// The ownership test matters because a temporary wrapper also has m_hMenu set; without it, the
// wrapper's end would destroy a menu that belongs to someone else.
CMenu::~CMenu() {
    if (!m_hMenu) return;
    MenuData* data = menustore::Find(m_hMenu);
    // A temporary wrapper never owns what it wraps.
    if (data && data->object == this) { DestroyMenu(); }
}

// An owning CMenu wins over the wrapper. The wrapper's handle is set directly, not through Attach,
// so that it is never recorded as the owner. It is made once per menu, so repeated calls give the
// same pointer while no owner is attached.
CMenu* CMenu::FromHandle(HMENU menu) {
    MenuData* data = menustore::Find(menu);
    if (!data) return nullptr;
    if (data->object) return data->object;
    if (!data->temporary) {
        data->temporary = std::make_unique<CMenu>();
        data->temporary->m_hMenu = menu;
    }
    return data->temporary.get();
}

// Fails if this object already holds a menu, even the same one, or if the handle is dead. Clearing
// the previous holder's handle keeps its destructor from destroying the menu later.
BOOL CMenu::Attach(HMENU menu) {
    MenuData* data = menustore::Find(menu);
    if (m_hMenu || !data) return FALSE;
    // Whoever held it before lets go; a menu has one owning object.
    if (data->object && data->object != this) data->object->m_hMenu = nullptr;
    data->object = this;
    m_hMenu = menu;
    return TRUE;
}

// The owner mark is cleared only if it names this object, so detaching a wrapper leaves a real
// owner in place. From here on the caller must destroy the menu.
HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    if (MenuData* data = menustore::Find(menu); data && data->object == this) data->object = nullptr;
    m_hMenu = nullptr;
    return menu;
}

// The test of m_hMenu comes first so that no new menu is created, and then left without an owner,
// when this object is already in use.
BOOL CMenu::CreateMenu() { return !m_hMenu && Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return !m_hMenu && Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(UINT resourceId) {
    if (m_hMenu) return FALSE;
    HMENU menu = ::LoadMenu(resourceId);
    return menu && Attach(menu);
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Detaching first leaves this object empty whatever the result. No member is touched after the
    // destroy call, since a temporary wrapper lives in the store entry and goes away with the
    // menu.
    HMENU menu = Detach();
    return ::DestroyMenu(menu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const char* text) {
    MenuData* data = menustore::Find(m_hMenu);
    if (!data) return FALSE;
    MenuItem item = MakeItem(flags, idOrPopup, text);
    if (!CanHold(*data, item)) return FALSE;
    data->items.push_back(item);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const char* text) {
    MenuData* data = menustore::Find(m_hMenu);
    if (!data) return FALSE;
    MenuItem item = MakeItem(flags, idOrPopup, text);
    // Any position at or past the end appends: position 5 in a menu of three items adds a fourth.
    // Without MF_BYPOSITION the number is a command id, so it goes to the lookup below.
    if ((flags & MF_BYPOSITION) && (position == kMenuError || position >= data->items.size())) {
        if (!CanHold(*data, item)) return FALSE;
        data->items.push_back(item);
        return TRUE;
    }
    menustore::ItemRef at = menustore::Locate(m_hMenu, position, flags);
    // The check uses the menu where the item was found, not m_hMenu, because a command id can
    // match inside a sub-menu and the new item is then inserted there.
    if (!at || !CanHold(*at.menu, item)) return FALSE;
    at.menu->items.insert(at.menu->items.begin() + at.index, item);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const char* text) {
    menustore::ItemRef at = menustore::Locate(m_hMenu, position, flags);
    if (!at) return FALSE;
    MenuItem item = MakeItem(flags, idOrPopup, text);
    if (!CanHold(*at.menu, item)) return FALSE;
    // A copy is needed because the next assignment overwrites the item in place. Setting the same
    // sub-menu again, for example to change its text, must keep it alive, hence the comparison of
    // handles below.
    MenuItem old = *at.Item();
    *at.Item() = item;
    // The sub-menu it replaced is nobody's any more.
    if ((old.flags & MF_POPUP) && !((item.flags & MF_POPUP) && item.popup == old.popup)) ::DestroyMenu(old.popup);
    return TRUE;
}

// Only the item goes; a sub-menu it opened stays alive in the store, and the caller must destroy
// it or put it into another menu.
BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    menustore::ItemRef at = menustore::Locate(m_hMenu, position, flags);
    if (!at) return FALSE;
    at.menu->items.erase(at.menu->items.begin() + at.index);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    menustore::ItemRef at = menustore::Locate(m_hMenu, position, flags);
    if (!at) return FALSE;
    // Copied before the erase, which invalidates the reference. The item leaves the list before
    // its sub-menu is destroyed, so the list does not refer to a dead menu.
    MenuItem old = *at.Item();
    at.menu->items.erase(at.menu->items.begin() + at.index);
    if (old.flags & MF_POPUP) ::DestroyMenu(old.popup);
    return TRUE;
}

// The enable argument carries both the lookup mode and the new state. The old state is read before
// the change, and both steps go through the store with the menu passed along, unlike the check
// mark, which is changed directly in the item's flags.
UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    menustore::ItemRef at = menustore::Locate(m_hMenu, item, enable);
    if (!at) return kMenuError;
    UINT previous = menustore::ItemState(*at.menu, *at.Item()) & (MF_GRAYED | MF_DISABLED);
    menustore::SetEnableState(*at.menu, *at.Item(), enable);
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    menustore::ItemRef at = menustore::Locate(m_hMenu, item, check);
    if (!at) return kMenuError;
    MenuItem& target = *at.Item();
    UINT previous = target.flags & MF_CHECKED;
    target.flags = (target.flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    menustore::ItemRef at = menustore::Locate(m_hMenu, item, flags);
    if (!at) return kMenuError;
    const MenuItem& found = *at.Item();
    UINT state = menustore::ItemState(*at.menu, found);
    if (found.flags & MF_POPUP) {
        const MenuData* sub = menustore::Find(found.popup);
        // The count is capped at 255 to fit one byte: three items put 0x300 above the flags, and
        // 300 items report 255. A sub-menu that no longer exists counts as 0.
        const UINT count = sub ? static_cast<UINT>(std::min<size_t>(sub->items.size(), 0xFF)) : 0;
        state = (count << 8) | (state & 0xFF);
    }
    return state;
}

UINT CMenu::GetMenuItemID(int position) const {
    const MenuData* data = menustore::Find(m_hMenu);
    if (!data || position < 0 || static_cast<size_t>(position) >= data->items.size()) return kMenuError;
    const MenuItem& item = data->items[static_cast<size_t>(position)];
    if (item.flags & MF_POPUP) return kMenuError;
    if (item.flags & MF_SEPARATOR) return 0;
    return item.id;
}

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    menustore::ItemRef at = menustore::Locate(m_hMenu, item, flags);
    text = at ? at.Item()->text : CString();
    return text.GetLength();
}

// The limit includes the terminating zero: with maxCount 5, "&File" is cut to "&Fil" and 4 is
// returned. A missing item leaves an empty string in the buffer.
int CMenu::GetMenuString(UINT item, char* buffer, int maxCount, UINT flags) const {
    if (!buffer || maxCount <= 0) return 0;
    CString text;
    GetMenuString(item, text, flags);
    const int n = std::min(text.GetLength(), maxCount - 1);
    std::copy_n(text.GetString(), n, buffer);
    buffer[n] = '\0';
    return n;
}

CMenu* CMenu::GetSubMenu(int position) const {
    const MenuData* data = menustore::Find(m_hMenu);
    if (!data || position < 0 || static_cast<size_t>(position) >= data->items.size()) return nullptr;
    const MenuItem& item = data->items[static_cast<size_t>(position)];
    // The result is borrowed; the sub-menu still belongs to this menu, so callers must not delete
    // the object.
    return (item.flags & MF_POPUP) ? FromHandle(item.popup) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const CRect*) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, owner ? owner->GetSafeHwnd() : nullptr);
}

// ---------------------------------------------------------------------------------------------
// The menus of a window object

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

// Only the handle is passed on, and the CMenu still holds it. A short-lived CMenu must therefore
// be detached after this call, or its destructor destroys the menu the window is showing.
BOOL CWnd::SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu ? menu->GetSafeHmenu() : nullptr); }

void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

// With revert set the handle is null, so the result is null too.
CMenu* CWnd::GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
