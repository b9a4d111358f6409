/*
 * Keeps a separate map from id to pointer for each resource type, filled by the Register functions
 * and read by the Find functions. The pointer type given to the Registry template picks the map,
 * so a dialog, a menu and a string may share one id without clashing. Only pointers are stored;
 * the tables themselves are not copied.
 */
#include "platform/ResourceTypes.h"

#include <map>

#include "platform/String.h"

namespace {

// Function-local so that tables registered from static initialisers of other files find it ready.
template <typename T> std::map<UINT, T>& Registry() {
    static std::map<UINT, T> registry;
    return registry;
}

template <typename T> T Find(UINT id) {
    const auto& registry = Registry<T>();
    auto it = registry.find(id);
    // T{} is a null pointer here, which is how callers learn that an id is unknown.
    return it == registry.end() ? T{} : it->second;
}

} // namespace

void RegisterDialogTemplate(const DialogTemplate& dialog) { Registry<const DialogTemplate*>()[dialog.id] = &dialog; }
void RegisterDialogTemplates(std::span<const DialogTemplate> dialogs) {
    for (const DialogTemplate& dialog : dialogs)
        RegisterDialogTemplate(dialog);
}
const DialogTemplate* FindDialogTemplate(UINT id) { return Find<const DialogTemplate*>(id); }

void RegisterMenuResource(const MenuResource& menu) { Registry<const MenuResource*>()[menu.id] = &menu; }
const MenuResource* FindMenuResource(UINT id) { return Find<const MenuResource*>(id); }

void RegisterAcceleratorTable(const AcceleratorTable& table) { Registry<const AcceleratorTable*>()[table.id] = &table; }
const AcceleratorTable* FindAcceleratorTable(UINT id) { return Find<const AcceleratorTable*>(id); }

void RegisterStringTable(std::span<const StringResource> strings) {
    auto& registry = Registry<const char*>();
    for (const StringResource& entry : strings)
        registry[entry.id] = entry.text;
}

BOOL LoadStringResource(UINT id, CString& text) {
    const char* found = Find<const char*>(id);
    text = found;
    return found != nullptr;
}

void RegisterIconResource(UINT id, HICON icon) { Registry<HICON>()[id] = icon; }
HICON FindIconResource(UINT id) { return Find<HICON>(id); }

UINT ResourceIdFromName(const char* name) {
    if (name == nullptr || name[0] != '#' || name[1] == '\0') return 0;
    UINT id = 0;
    for (const char* p = name + 1; *p != '\0'; ++p) {
        // Testing the limit before multiplying keeps id at 655359 or less, so it cannot wrap.
        // "#70000" passes the loop as 70000 and is turned into 0 by the last check.
        if (*p < '0' || *p > '9' || id > 0xFFFF) return 0;
        id = id * 10 + static_cast<UINT>(*p - '0');
    }
    return id <= 0xFFFF ? id : 0;
}
