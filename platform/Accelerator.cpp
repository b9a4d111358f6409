/*
 * Turns a key message into a WM_COMMAND. The table is searched in order, and the first entry that
 * fits the message type, the key and the modifiers settles the result, whether or not the command
 * is sent.
 */
#include "platform/Accelerator.h"

#include "platform/Menu.h"
#include "platform/WindowManager.h"

namespace {

// A negative key state means the key is down. The match is exact both ways: with Ctrl and Shift
// held, an entry that asks for Ctrl alone does not fit.
bool ModifiersMatch(const CWindowManager& wm, BYTE flags) {
    const bool shift = wm.GetKeyState(VK_SHIFT) < 0;
    const bool control = wm.GetKeyState(VK_CONTROL) < 0;
    const bool alt = wm.GetKeyState(VK_MENU) < 0;
    return shift == ((flags & FSHIFT) != 0) && control == ((flags & FCONTROL) != 0) && alt == ((flags & FALT) != 0);
}

// Whether the window's bar shows the command greyed (where it shows it at all).
bool IsGreyedInMenu(HWND hwnd, UINT command) {
    CMenu* bar = CMenu::FromHandle(GetMenu(hwnd));
    if (!bar) return false;
    const UINT state = bar->GetMenuState(command, MF_BYCOMMAND);
    return state != kMenuError && (state & (MF_GRAYED | MF_DISABLED));
}

} // namespace

HACCEL LoadAccelerators(UINT resourceId) { return FindAcceleratorTable(resourceId); }

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || !table || !msg || !wm->IsWindow(hwnd)) return FALSE;
    const UINT message = msg->message;
    const bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (!keyDown && !character) return FALSE;
    for (const AccelEntry& entry : table->entries) {
        const bool virtualKey = (entry.flags & FVIRTKEY) != 0;
        // Virtual-key entries answer to key-down messages, the others to character messages, whose
        // wParam is a character code.
        if (virtualKey != keyDown || entry.key != msg->wParam) continue;
        if (virtualKey && !ModifiersMatch(*wm, entry.flags)) continue;
        if (!wm->IsWindowEnabled(hwnd)) return FALSE;
        if (!IsGreyedInMenu(hwnd, entry.command)) {
            wm->SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(entry.command, 1), 0);
        }
        return TRUE;
    }
    return FALSE;
}
