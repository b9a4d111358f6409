#include "platform/MenuStore.h"

#include <cstdint>
#include <unordered_map>

#include "platform/Sjis.h"
#include "platform/WindowManager.h"

namespace {

struct WindowMenus {
    HMENU bar = nullptr;
    HMENU system = nullptr;
    int highlight = -1;
};

struct Store {
    std::unordered_map<std::uintptr_t, std::unique_ptr<MenuData>> menus;
    std::uintptr_t nextHandle = 0x40000;
    std::unordered_map<HWND, WindowMenus> windows;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::uintptr_t Key(HMENU menu) { return reinterpret_cast<std::uintptr_t>(menu); }

menustore::ItemRef FindCommand(MenuData* data, UINT id, int depth) {
    // A menu cannot contain itself, but a careless caller could make a cycle; stop somewhere.
    if (!data || depth > 32) return {};
    for (size_t i = 0; i < data->items.size(); ++i) {
        const MenuItem& item = data->items[i];
        if (item.flags & MF_POPUP) {
            if (menustore::ItemRef found = FindCommand(menustore::Find(item.popup), id, depth + 1)) return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return {data, static_cast<int>(i)};
        }
    }
    return {};
}

// What the window allows of its system menu's commands, whatever the program set.
bool SystemCommandAllowed(HWND hwnd, UINT id) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    if (!w) return true;
    switch (id) {
    case SC_RESTORE:
        return w->minimized;
    case SC_MOVE:
        return !w->minimized;
    case SC_SIZE:
        return !w->minimized && (w->style & WS_THICKFRAME);
    case SC_MINIMIZE:
        return !w->minimized && (w->style & WS_MINIMIZEBOX);
    case SC_MAXIMIZE:
        return (w->style & WS_MAXIMIZEBOX) != 0;
    case SC_CLOSE:
        return !w->closeDisabled;
    default:
        return true;
    }
}

} // namespace

namespace menustore {

MenuData* Find(HMENU menu) {
    auto& menus = TheStore().menus;
    auto it = menus.find(Key(menu));
    return it == menus.end() ? nullptr : it->second.get();
}

HMENU Create(bool popup) {
    Store& store = TheStore();
    store.nextHandle += 4;
    auto data = std::make_unique<MenuData>();
    data->handle = reinterpret_cast<HMENU>(store.nextHandle);
    data->popup = popup;
    HMENU handle = data->handle;
    store.menus.emplace(Key(handle), std::move(data));
    return handle;
}

bool Destroy(HMENU menu) {
    Store& store = TheStore();
    auto node = store.menus.extract(Key(menu));
    if (node.empty()) return false;
    std::unique_ptr<MenuData> data = std::move(node.mapped());
    for (auto& [hwnd, menus] : store.windows) {
        if (menus.bar == menu) {
            menus.bar = nullptr;
            menus.highlight = -1;
            if (CWindowManager* wm = CWindowManager::Current()) wm->InvalidateFrame(hwnd);
        }
        if (menus.system == menu) menus.system = nullptr;
    }
    if (data->object) data->object->m_hMenu = nullptr;
    if (data->temporary) data->temporary->m_hMenu = nullptr;
    for (const MenuItem& item : data->items) {
        if (item.flags & MF_POPUP) Destroy(item.popup);
    }
    return true;
}

ItemRef Locate(HMENU menu, UINT item, UINT flags) {
    MenuData* data = Find(menu);
    if (!data) return {};
    if (flags & MF_BYPOSITION) {
        if (item >= data->items.size()) return {};
        return {data, static_cast<int>(item)};
    }
    return FindCommand(data, item, 0);
}

UINT ItemState(const MenuData& menu, const MenuItem& item) {
    UINT flags = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    if (menu.systemMenuOf && !(item.flags & (MF_POPUP | MF_SEPARATOR))) {
        if (item.id == SC_CLOSE) flags &= ~(MF_GRAYED | MF_DISABLED);
        if (!SystemCommandAllowed(menu.systemMenuOf, item.id)) flags |= MF_GRAYED;
    }
    return flags;
}

void SetEnableState(MenuData& menu, MenuItem& item, UINT enable) {
    enable &= MF_GRAYED | MF_DISABLED;
    if (menu.systemMenuOf && item.id == SC_CLOSE && !(item.flags & (MF_POPUP | MF_SEPARATOR))) {
        // One switch for both: the close box and this item.
        if (CWindowManager* wm = CWindowManager::Current()) wm->EnableCloseCommand(menu.systemMenuOf, enable == 0);
        return;
    }
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | enable;
}

bool IsSelectable(const MenuData&, const MenuItem& item) { return !(item.flags & MF_SEPARATOR); }

bool IsEnabled(const MenuData& menu, const MenuItem& item) {
    return IsSelectable(menu, item) && !(ItemState(menu, item) & (MF_GRAYED | MF_DISABLED));
}

HMENU WindowBar(HWND hwnd) {
    auto& windows = TheStore().windows;
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second.bar;
}

void SetWindowBar(HWND hwnd, HMENU menu) {
    WindowMenus& menus = TheStore().windows[hwnd];
    menus.bar = menu;
    menus.highlight = -1;
}

int BarHighlight(HWND hwnd) {
    auto& windows = TheStore().windows;
    auto it = windows.find(hwnd);
    return it == windows.end() ? -1 : it->second.highlight;
}

void SetBarHighlight(HWND hwnd, int item) {
    auto& windows = TheStore().windows;
    auto it = windows.find(hwnd);
    if (it == windows.end() || it->second.highlight == item) return;
    it->second.highlight = item;
    if (CWindowManager* wm = CWindowManager::Current()) {
        wm->InvalidateFrame(hwnd);
        wm->MarkDirty();
    }
}

HMENU WindowSystemMenu(HWND hwnd, bool create) {
    auto& windows = TheStore().windows;
    auto it = windows.find(hwnd);
    if (it != windows.end() && Find(it->second.system)) return it->second.system;
    if (!create) return nullptr;
    // The classic items; Restore, Minimize and Maximize follow the window when the menu opens.
    static const struct {
        UINT id;
        const char* text;
    } kItems[] = {
        {SC_RESTORE, "元のサイズに戻す(&R)"}, {SC_MOVE, "移動(&M)"},       {SC_SIZE, "サイズ変更(&S)"},
        {SC_MINIMIZE, "最小化(&N)"},          {SC_MAXIMIZE, "最大化(&X)"}, {0, nullptr},
        {SC_CLOSE, "閉じる(&C)\tAlt+F4"},
    };
    HMENU menu = Create(true);
    MenuData* data = Find(menu);
    data->systemMenuOf = hwnd;
    for (const auto& entry : kItems) {
        MenuItem item;
        item.flags = entry.text ? MF_STRING : MF_SEPARATOR;
        item.id = entry.id;
        item.text = entry.text ? entry.text : "";
        data->items.push_back(item);
    }
    TheStore().windows[hwnd].system = menu;
    return menu;
}

void DropSystemMenu(HWND hwnd) {
    auto& windows = TheStore().windows;
    auto it = windows.find(hwnd);
    if (it == windows.end()) return;
    HMENU system = it->second.system;
    it->second.system = nullptr;
    Destroy(system);
}

void WindowDestroyed(HWND hwnd) {
    auto& windows = TheStore().windows;
    auto it = windows.find(hwnd);
    if (it == windows.end()) return;
    WindowMenus menus = it->second;
    windows.erase(it);
    Destroy(menus.bar);
    Destroy(menus.system);
}

CString Label(const CString& text) {
    int tab = text.Find('\t');
    return tab < 0 ? text : text.Left(tab);
}

CString AccelText(const CString& text) {
    int tab = text.Find('\t');
    return tab < 0 ? CString() : text.Mid(tab + 1);
}

CString PlainLabel(const CString& text) {
    CString label = Label(text);
    CString plain;
    const char* s = label.GetString();
    const int n = label.GetLength();
    for (int i = 0; i < n;) {
        if (s[i] == '&') {
            ++i;
            if (i >= n) break;
        }
        // A double-byte character is copied whole: its second byte may look like '&'.
        const int length = IsSjisLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
        for (int k = 0; k < length; ++k)
            plain += s[i + k];
        i += length;
    }
    return plain;
}

char Mnemonic(const CString& text) {
    CString label = Label(text);
    const char* s = label.GetString();
    const int n = label.GetLength();
    for (int i = 0; i < n;) {
        if (s[i] == '&') {
            if (i + 1 >= n) return 0;
            char c = s[i + 1];
            if (c == '&') {
                i += 2;
                continue;
            }
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return IsSjisLeadByte(static_cast<unsigned char>(c)) ? 0 : c;
        }
        i += IsSjisLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
    }
    return 0;
}

} // namespace menustore
