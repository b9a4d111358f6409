#pragma once
// The menu loop: while a menu is open, the program runs here. Mouse and keys go to the menus (the
// loop holds the capture, so nothing else sees a click); timers, paints and posted messages go on
// as usual. It ends when an item is chosen or the menu is cancelled (Esc, a click outside, Alt,
// the owner going away, the program quitting). Only one menu is open at a time.
//
// The owner hears WM_ENTERMENULOOP, WM_INITMENUPOPUP before each pop-up opens (its handlers may
// still change the items), WM_MENUSELECT as the selection moves, and WM_EXITMENULOOP. The chosen
// command is posted as WM_COMMAND (WM_SYSCOMMAND from the system menu) after the menus closed.
#include <memory>
#include <vector>

#include "platform/Menu.h"

class CPopupMenuWnd;
class CWindowManager;

class CMenuTracker {
public:
    // TrackPopupMenu: see CMenu::TrackPopupMenu.
    static BOOL TrackPopup(HMENU menu, UINT flags, CPoint pt, HWND owner);
    // The frame's menu bar with item selected: by the mouse (its pop-up opens), or by the keyboard
    // (open: its pop-up opens with the first item selected; else only the bar item is selected).
    static void TrackBar(HWND frame, int item, bool byMouse, bool open);
    // The window's system menu, below its system-menu box.
    static void TrackSystemMenu(HWND hwnd, bool byMouse);
    static bool IsTracking() { return s_active != nullptr; }

    ~CMenuTracker();
    CMenuTracker(const CMenuTracker&) = delete;
    CMenuTracker& operator=(const CMenuTracker&) = delete;

private:
    struct Level {
        HMENU menu = nullptr;
        std::unique_ptr<CPopupMenuWnd> wnd;
    };
    struct Hit {
        enum Kind { None, Popup, Bar } kind = None;
        int level = -1;
        int item = -1;
    };
    enum class Place { At, Below, Beside };

    CMenuTracker(CWindowManager& wm, HWND owner, UINT flags);
    void Begin();
    void Run();
    void End();

    bool OpenLevel(HMENU menu, int indexInParent, const CRect& anchor, Place place, bool selectFirst);
    void CloseLevelsFrom(size_t level);
    bool OpenSubMenu(size_t level, int item, bool selectFirst);
    bool OpenBarItem(bool selectFirst);
    void Select(size_t level, int item);
    void SelectBar(int item);
    void MoveSelection(size_t level, int step);
    void MoveBar(int step);
    void Activate(size_t level, int item); // Enter or a mnemonic on a pop-up item
    void ActivateBar();                    // Enter or a mnemonic on a bar item
    void Mnemonic(char c);
    void Choose(UINT command);
    void Cancel() { m_done = true; }

    Hit HitAt(CPoint pt) const;
    void OnMouse(const MSG& msg);
    void OnKey(const MSG& msg);
    void DropTranslatedChar(const MSG& keyDown);
    void Notify(UINT message, WPARAM wParam, LPARAM lParam);

    static CMenuTracker* s_active;

    CWindowManager& m_wm;
    HWND m_owner;
    UINT m_flags;
    bool m_popupMenu = false;  // TrackPopupMenu, not the bar or the system menu
    bool m_systemMenu = false; // the system menu: the choice is a WM_SYSCOMMAND
    HWND m_barWnd = nullptr;
    HMENU m_bar = nullptr;
    int m_barItem = -1;
    bool m_mouseMode = false; // the mouse has taken part: moving over the bar switches menus
    bool m_dropped = false;   // a bar menu was opened by the keyboard: moving along the bar opens the next
    std::vector<Level> m_levels;
    HWND m_capture = nullptr;
    bool m_done = false;
    bool m_chosen = false;
    UINT m_command = 0;
};
