#pragma once
// Helpers for the menu tests: the pop-up menus open on the desktop, and input queued for a menu
// loop that is waiting (a scripted step queues it; the loop takes it when the step returns).
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/Menu.h"
#include "platform/PngWriter.h"
#include "platform/PopupMenuWnd.h"
#include "tests/support/PlayerInput.h"

namespace menutest {

// The open pop-up menus, the first opened first (the innermost sub-menu last).
inline std::vector<CPopupMenuWnd*> OpenPopups(CWindowManager& wm) {
    std::vector<CPopupMenuWnd*> popups;
    const std::vector<HWND>& order = wm.TopLevelOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!wm.IsWindowVisible(*it)) continue;
        if (auto* popup = dynamic_cast<CPopupMenuWnd*>(wm.FromHandle(*it))) popups.push_back(popup);
    }
    return popups;
}

// The texts of an open pop-up menu's items, in order.
inline std::vector<std::string> ItemTexts(CPopupMenuWnd& popup) {
    std::vector<std::string> texts;
    CMenu* menu = CMenu::FromHandle(popup.Menu());
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        texts.emplace_back(text.GetString());
    }
    return texts;
}

inline CPoint Centre(const CRect& r) { return CPoint(r.left + r.Width() / 2, r.top + r.Height() / 2); }

inline void QueueClick(CHeadlessBackend& backend, CPoint pt, int button = 0) { ClickScreenPoint(backend, pt, button); }

inline void QueueKeys(CHeadlessBackend& backend, const std::vector<UINT>& keys) {
    for (UINT vk : keys) {
        PressKey(backend, vk);
    }
}

// Pixels of one colour inside a rectangle of a surface.
inline int CountColour(const CSurface& surface, const CRect& r, std::uint32_t rgb) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (surface.GetPixel(x, y) == rgb) ++n;
        }
    }
    return n;
}

inline std::uint32_t Rgb(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

} // namespace menutest
