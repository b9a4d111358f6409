/*
 * Answers a control's questions about its own window by looking its HWND up in the current
 * CWindowManager on every call, so no window state is cached here. Without a manager, or for a
 * handle it does not know, the lookups give null, 0 or a default rectangle. Notifications and font
 * choice build on those lookups.
 */
#include "platform/CommonControlSupport.h"

#include "platform/FontEngine.h"
#include "platform/GdiObjects.h"
#include "platform/Sjis.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

HWND ControlParent(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    return wm ? wm->GetParent(hwnd) : nullptr;
}

int ControlId(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    return w ? w->id : 0;
}

DWORD ControlStyle(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    return w ? w->style : 0;
}

CRect ControlClientRect(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    if (!w) return CRect();
    // Only the size is kept, so the origin is always (0, 0): a client area from (10, 30) to (110,
    // 80) becomes (0, 0) to (100, 50).
    return CRect(CPoint(0, 0), wm->Layout(*w).client.Size());
}

bool ControlHasFocus(HWND hwnd) { return hwnd && ::GetFocus() == hwnd; }

LRESULT SendControlNotify(HWND hwnd, NMHDR& header, int code) {
    header.hwndFrom = hwnd;
    header.idFrom = static_cast<std::uintptr_t>(ControlId(hwnd));
    header.code = code;
    HWND parent = ControlParent(hwnd);
    if (!parent) return 0;
    // The parent gets the address of the caller's own header, so a larger record that starts with
    // an NMHDR arrives whole and the parent's changes reach the caller.
    return ::SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

CFont* ControlFont(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    if (w && w->font && w->font->GetSafeHandle()) return w->font;
    return static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
}

const CFontInstance& ControlFontInstance(HWND hwnd) { return *ControlFont(hwnd)->GetInstance(); }

int TextWidthIn(const CFontInstance& font, std::string_view text) { return font.TextWidth(text); }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // A trail byte may look like a letter ("ア" is 83 41): double-byte characters match exactly.
        if (IsSjisLeadByte(static_cast<unsigned char>(a[i]))) {
            // Equal sizes make the one bounds test enough for both strings; a lead byte at the
            // very end is compared alone.
            if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1])) return false;
            ++i;
            continue;
        }
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}
