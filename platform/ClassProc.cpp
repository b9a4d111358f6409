#include "platform/ClassProc.h"

#include <map>
#include <string>

#include "platform/WindowManager.h"

namespace {

std::string FoldCase(const char* name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

std::map<std::string, SystemClassInfo>& Registry() {
    static std::map<std::string, SystemClassInfo> classes;
    return classes;
}

} // namespace

void RegisterSystemClass(const char* name, const SystemClassInfo& info) { Registry()[FoldCase(name)] = info; }

const SystemClassInfo* FindSystemClass(const char* name) {
    if (!name) return nullptr;
    auto it = Registry().find(FoldCase(name));
    return it == Registry().end() ? nullptr : &it->second;
}

CClassProc* GetClassProc(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    return w ? w->classProc.get() : nullptr;
}

LRESULT SystemDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowManager* wm = CWindowManager::Current();
    return wm ? wm->SystemDefWindowProc(hwnd, message, wParam, lParam) : 0;
}
