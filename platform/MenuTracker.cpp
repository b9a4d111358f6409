#include "platform/MenuTracker.h"

#include <algorithm>

#include "platform/MenuBar.h"
#include "platform/MenuStore.h"
#include "platform/PopupMenuWnd.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

CMenuTracker* CMenuTracker::s_active = nullptr;

namespace {

// A sub-menu overlaps its parent by this much, as the classic menus do.
constexpr int kSubMenuOverlap = 3;

bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSEWHEEL ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

int ButtonOf(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return 1;
    default:
        return 2;
    }
}

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
           message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT message) { return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP; }

const MenuItem* ItemOf(HMENU menu, int index) {
    const MenuData* data = menustore::Find(menu);
    if (!data || index < 0 || static_cast<size_t>(index) >= data->items.size()) return nullptr;
    return &data->items[static_cast<size_t>(index)];
}

bool ItemEnabled(HMENU menu, int index) {
    const MenuData* data = menustore::Find(menu);
    const MenuItem* item = ItemOf(menu, index);
    return data && item && menustore::IsEnabled(*data, *item);
}

int ItemCount(HMENU menu) {
    const MenuData* data = menustore::Find(menu);
    return data ? static_cast<int>(data->items.size()) : 0;
}

int FirstSelectable(HMENU menu) {
    const MenuData* data = menustore::Find(menu);
    if (!data) return -1;
    for (size_t i = 0; i < data->items.size(); ++i) {
        if (menustore::IsSelectable(*data, data->items[i])) return static_cast<int>(i);
    }
    return -1;
}

// Keeps a rectangle of this size inside the area, moving it as little as possible.
CPoint Clamp(CPoint topLeft, CSize size, const CRect& area) {
    topLeft.x = std::max(area.left, std::min(topLeft.x, area.right - size.cx));
    topLeft.y = std::max(area.top, std::min(topLeft.y, area.bottom - size.cy));
    return topLeft;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Entry points

CMenuTracker::CMenuTracker(CWindowManager& wm, HWND owner, UINT flags) : m_wm(wm), m_owner(owner), m_flags(flags) {}

CMenuTracker::~CMenuTracker() {
    if (s_active == this) s_active = nullptr;
}

BOOL CMenuTracker::TrackPopup(HMENU menu, UINT flags, CPoint pt, HWND owner) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || s_active || !wm->IsWindow(owner) || ItemCount(menu) == 0) return FALSE;
    CMenuTracker tracker(*wm, owner, flags);
    tracker.m_popupMenu = true;
    tracker.Begin();
    if (!tracker.OpenLevel(menu, 0, CRect(pt, CSize(0, 0)), Place::At, false)) {
        tracker.Cancel();
    } else {
        tracker.Run();
    }
    tracker.End();
    if (flags & TPM_RETURNCMD) return tracker.m_chosen ? static_cast<BOOL>(tracker.m_command) : 0;
    return TRUE;
}

void CMenuTracker::TrackBar(HWND frame, int item, bool byMouse, bool open) {
    CWindowManager* wm = CWindowManager::Current();
    HMENU bar = menustore::WindowBar(frame);
    if (!wm || s_active || !bar || item < 0 || item >= ItemCount(bar)) return;
    CMenuTracker tracker(*wm, frame, 0);
    tracker.m_barWnd = frame;
    tracker.m_bar = bar;
    tracker.m_mouseMode = byMouse;
    tracker.Begin();
    tracker.SelectBar(item);
    if (byMouse || open) {
        const MenuItem* barItem = ItemOf(bar, item);
        if (barItem && !(barItem->flags & MF_POPUP) && !byMouse) {
            // A command in the bar: its mnemonic chooses it at once.
            if (ItemEnabled(bar, item)) tracker.Choose(barItem->id);
        } else {
            tracker.OpenBarItem(!byMouse);
        }
    }
    if (!tracker.m_done) tracker.Run();
    tracker.End();
}

void CMenuTracker::TrackSystemMenu(HWND hwnd, bool byMouse) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || s_active || !wm->IsWindow(hwnd)) return;
    HMENU menu = menustore::WindowSystemMenu(hwnd, true);
    // Below the system-menu box of the caption, else below the caption's left end, else at the
    // window's corner.
    const CWindowManager::Window* w = wm->Find(hwnd);
    const FrameLayout layout = wm->Layout(*w);
    CRect anchor = layout.sysMenuBox;
    if (anchor.IsRectEmpty()) {
        anchor = layout.caption.IsRectEmpty()
                     ? CRect()
                     : CRect(layout.caption.left, layout.caption.top, layout.caption.left, layout.caption.bottom);
    }
    const CRect window = wm->GetWindowRectScreen(hwnd);
    anchor.OffsetRect(window.left, window.top);
    CMenuTracker tracker(*wm, hwnd, 0);
    tracker.m_systemMenu = true;
    tracker.m_mouseMode = byMouse;
    tracker.Begin();
    if (!tracker.OpenLevel(menu, 0, anchor, Place::Below, !byMouse)) {
        tracker.Cancel();
    } else {
        tracker.Run();
    }
    tracker.End();
}

// ---------------------------------------------------------------------------------------------
// The loop

void CMenuTracker::Begin() {
    s_active = this;
    m_wm.EnterModalLoop();
    Notify(WM_ENTERMENULOOP, m_popupMenu ? TRUE : FALSE, 0);
    // The loop takes the mouse through a window of its own that never shows, so neither the
    // windows under the menus nor the owner see a click while a menu is open.
    m_capture = CreateWindowEx(0, nullptr, "", WS_POPUP, 0, 0, 0, 0, nullptr, 0);
    if (m_capture) m_wm.SetCapture(m_capture);
    m_wm.SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void CMenuTracker::Run() {
    while (!m_done) {
        if (!m_wm.IsWindow(m_owner) || !m_capture || m_wm.GetCapture() != m_capture) break;
        MSG msg;
        CWindowManager::GetResult got = m_wm.GetMessage(msg, true);
        if (got == CWindowManager::GetResult::Quit) {
            // The outer loops end too.
            m_wm.PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == CWindowManager::GetResult::Starved) break;
        if (IsMouseMessage(msg.message)) {
            OnMouse(msg);
            // A press that closed the menus did all it was for: the window under the pointer
            // hears nothing of its release either (a right click there would ask to end the game).
            if (m_done && !m_chosen && IsButtonDown(msg.message)) m_wm.DropButtonRelease(ButtonOf(msg.message));
        } else if (IsKeyMessage(msg.message)) {
            OnKey(msg);
            if (m_done) DropTranslatedChar(msg);
        } else {
            m_wm.DispatchMessage(msg);
        }
    }
}

void CMenuTracker::DropTranslatedChar(const MSG& keyDown) {
    // Enter and Esc also queued their character for the window with the keyboard; it belonged to
    // the menu, and a dialog would take it for its own Enter or Esc.
    if (keyDown.message != WM_KEYDOWN) return;
    MSG next;
    if (!m_wm.Queue().Peek(next, false) || next.message != WM_CHAR || next.hwnd != keyDown.hwnd) return;
    if ((keyDown.wParam == VK_RETURN && next.wParam == '\r') || (keyDown.wParam == VK_ESCAPE && next.wParam == 0x1B)) {
        m_wm.Queue().Peek(next, true);
    }
}

void CMenuTracker::End() {
    CloseLevelsFrom(0);
    if (m_barWnd && m_wm.IsWindow(m_barWnd)) {
        menustore::SetBarHighlight(m_barWnd, -1);
        DrawMenuBar(m_barWnd);
    }
    if (m_capture) {
        if (m_wm.GetCapture() == m_capture) m_wm.ReleaseCapture();
        m_wm.DestroyWindow(m_capture);
        m_capture = nullptr;
    }
    s_active = nullptr;
    m_wm.LeaveModalLoop();
    if (m_wm.IsWindow(m_owner)) {
        Notify(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        Notify(WM_EXITMENULOOP, m_popupMenu ? TRUE : FALSE, 0);
    }
    if (!m_chosen || !m_wm.IsWindow(m_owner)) return;
    if (m_popupMenu && (m_flags & TPM_RETURNCMD)) return;
    if (m_systemMenu) {
        CPoint pt = m_wm.GetCursorPos();
        m_wm.PostMessage(m_owner, WM_SYSCOMMAND, m_command, MAKELPARAM(pt.x, pt.y));
    } else {
        m_wm.PostMessage(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<int>(m_command), 0), 0);
    }
}

void CMenuTracker::Notify(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_flags & TPM_NONOTIFY) return;
    m_wm.SendMessage(m_owner, message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

bool CMenuTracker::OpenLevel(HMENU menu, int indexInParent, const CRect& anchor, Place place, bool selectFirst) {
    Notify(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(indexInParent, m_systemMenu ? 1 : 0));
    // The owner's handler may have changed the items or even destroyed the menu.
    if (m_done || !m_wm.IsWindow(m_owner) || ItemCount(menu) == 0) return false;

    const CSize size = CPopupMenuWnd::Measure(menu);
    const CRect area = m_wm.VisibleRect();
    CPoint at;
    switch (place) {
    case Place::At: {
        at = anchor.TopLeft();
        if (m_flags & TPM_RIGHTALIGN) {
            at.x -= size.cx;
        } else if (m_flags & TPM_CENTERALIGN) {
            at.x -= size.cx / 2;
        }
        if (m_flags & TPM_BOTTOMALIGN) {
            at.y -= size.cy;
        } else if (m_flags & TPM_VCENTERALIGN) {
            at.y -= size.cy / 2;
        }
        // Where it would run off, it opens to the other side of the point instead.
        if (at.x + size.cx > area.right && anchor.left - size.cx >= area.left) at.x = anchor.left - size.cx;
        if (at.y + size.cy > area.bottom && anchor.top - size.cy >= area.top) at.y = anchor.top - size.cy;
        break;
    }
    case Place::Below:
        at = CPoint(anchor.left, anchor.bottom);
        if (at.y + size.cy > area.bottom && anchor.top - size.cy >= area.top) at.y = anchor.top - size.cy;
        break;
    case Place::Beside:
        at = CPoint(anchor.right - kSubMenuOverlap, anchor.top - kSubMenuOverlap);
        // To the left of its parent when there is no room on the right.
        if (at.x + size.cx > area.right) at.x = anchor.left - size.cx + kSubMenuOverlap;
        break;
    }
    at = Clamp(at, size, area);

    Level level;
    level.menu = menu;
    level.wnd = std::make_unique<CPopupMenuWnd>(menu);
    if (!level.wnd->Open(at)) return false;
    m_levels.push_back(std::move(level));
    if (selectFirst) Select(m_levels.size() - 1, FirstSelectable(menu));
    return true;
}

void CMenuTracker::CloseLevelsFrom(size_t level) {
    while (m_levels.size() > level) {
        // The window goes before its record, so it never paints a menu that is gone.
        std::unique_ptr<CPopupMenuWnd> wnd = std::move(m_levels.back().wnd);
        m_levels.pop_back();
        if (wnd) wnd->DestroyWindow();
    }
}

bool CMenuTracker::OpenSubMenu(size_t level, int item, bool selectFirst) {
    if (level >= m_levels.size()) return false;
    const MenuItem* found = ItemOf(m_levels[level].menu, item);
    if (!found || !(found->flags & MF_POPUP) || !ItemEnabled(m_levels[level].menu, item)) return false;
    CloseLevelsFrom(level + 1);
    CRect anchor = m_levels[level].wnd->ItemRectScreen(item);
    CRect parent;
    m_levels[level].wnd->GetWindowRect(&parent);
    anchor.left = parent.left;
    anchor.right = parent.right;
    return OpenLevel(found->popup, item, anchor, Place::Beside, selectFirst);
}

bool CMenuTracker::OpenBarItem(bool selectFirst) {
    const MenuItem* found = ItemOf(m_bar, m_barItem);
    if (!found || !(found->flags & MF_POPUP) || !ItemEnabled(m_bar, m_barItem)) return false;
    if (selectFirst) m_dropped = true;
    return OpenLevel(found->popup, m_barItem, menubar::ItemRectScreen(m_barWnd, m_barItem), Place::Below, selectFirst);
}

// ---------------------------------------------------------------------------------------------
// Selection

void CMenuTracker::Select(size_t level, int item) {
    if (level >= m_levels.size()) return;
    Level& l = m_levels[level];
    if (l.wnd->Selection() == item) return;
    l.wnd->SetSelection(item);
    const MenuData* data = menustore::Find(l.menu);
    const MenuItem* found = ItemOf(l.menu, item);
    if (!data || !found) return;
    UINT flags = menustore::ItemState(*data, *found) | MF_HILITE;
    if (m_mouseMode) flags |= MF_MOUSESELECT;
    if (m_systemMenu) flags |= MF_SYSMENU;
    const int id = (found->flags & MF_POPUP) ? item : static_cast<int>(found->id);
    Notify(WM_MENUSELECT, MAKEWPARAM(id, static_cast<int>(flags)), reinterpret_cast<LPARAM>(l.menu));
}

void CMenuTracker::SelectBar(int item) {
    if (!m_barWnd || item == m_barItem) return;
    m_barItem = item;
    menustore::SetBarHighlight(m_barWnd, item);
    DrawMenuBar(m_barWnd);
    const MenuData* data = menustore::Find(m_bar);
    const MenuItem* found = ItemOf(m_bar, item);
    if (!data || !found) return;
    UINT flags = menustore::ItemState(*data, *found) | MF_HILITE;
    if (m_mouseMode) flags |= MF_MOUSESELECT;
    const int id = (found->flags & MF_POPUP) ? item : static_cast<int>(found->id);
    Notify(WM_MENUSELECT, MAKEWPARAM(id, static_cast<int>(flags)), reinterpret_cast<LPARAM>(m_bar));
}

void CMenuTracker::MoveSelection(size_t level, int step) {
    if (level >= m_levels.size()) return;
    const MenuData* data = menustore::Find(m_levels[level].menu);
    if (!data || data->items.empty()) return;
    const int count = static_cast<int>(data->items.size());
    int current = m_levels[level].wnd->Selection();
    int next = current;
    for (int tries = 0; tries < count; ++tries) {
        if (next < 0) {
            next = step > 0 ? 0 : count - 1;
        } else {
            next = (next + step + count) % count;
        }
        if (menustore::IsSelectable(*data, data->items[static_cast<size_t>(next)])) {
            CloseLevelsFrom(level + 1);
            Select(level, next);
            return;
        }
    }
}

void CMenuTracker::MoveBar(int step) {
    const int count = ItemCount(m_bar);
    if (!m_barWnd || count == 0) return;
    // Once a menu was down, the next title's menu comes down too, even past a command title.
    const bool open = m_dropped || !m_levels.empty();
    CloseLevelsFrom(0);
    SelectBar((m_barItem + step + count) % count);
    if (open) {
        m_dropped = true;
        OpenBarItem(true);
    }
}

void CMenuTracker::Activate(size_t level, int item) {
    if (level >= m_levels.size()) return;
    const MenuItem* found = ItemOf(m_levels[level].menu, item);
    if (!found) return;
    Select(level, item);
    if (found->flags & MF_POPUP) {
        OpenSubMenu(level, item, true);
    } else if (ItemEnabled(m_levels[level].menu, item)) {
        Choose(found->id);
    }
}

void CMenuTracker::ActivateBar() {
    const MenuItem* found = ItemOf(m_bar, m_barItem);
    if (!found) return;
    if (found->flags & MF_POPUP) {
        if (m_levels.empty()) OpenBarItem(true);
    } else if (ItemEnabled(m_bar, m_barItem)) {
        Choose(found->id);
    }
}

void CMenuTracker::Mnemonic(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool inBar = m_levels.empty();
    HMENU menu = inBar ? m_bar : m_levels.back().menu;
    const MenuData* data = menustore::Find(menu);
    if (!data) return;
    std::vector<int> matches;
    for (size_t i = 0; i < data->items.size(); ++i) {
        const MenuItem& item = data->items[i];
        if (menustore::IsSelectable(*data, item) && menustore::Mnemonic(item.text) == c) {
            matches.push_back(static_cast<int>(i));
        }
    }
    if (matches.empty()) return;
    const int current = inBar ? m_barItem : m_levels.back().wnd->Selection();
    if (matches.size() > 1) {
        // Several items share the letter: each press moves to the next of them.
        auto next = std::upper_bound(matches.begin(), matches.end(), current);
        const int target = next == matches.end() ? matches.front() : *next;
        if (inBar) {
            SelectBar(target);
        } else {
            Select(m_levels.size() - 1, target);
        }
        return;
    }
    if (inBar) {
        SelectBar(matches.front());
        ActivateBar();
    } else {
        Activate(m_levels.size() - 1, matches.front());
    }
}

void CMenuTracker::Choose(UINT command) {
    m_chosen = true;
    m_command = command;
    m_done = true;
}

// ---------------------------------------------------------------------------------------------
// Input

CMenuTracker::Hit CMenuTracker::HitAt(CPoint pt) const {
    Hit hit;
    for (size_t i = m_levels.size(); i-- > 0;) {
        CRect r;
        m_levels[i].wnd->GetWindowRect(&r);
        if (r.PtInRect(pt)) {
            hit.kind = Hit::Popup;
            hit.level = static_cast<int>(i);
            hit.item = m_levels[i].wnd->ItemFromPoint(pt);
            return hit;
        }
    }
    if (m_barWnd && menubar::BarRectScreen(m_barWnd).PtInRect(pt)) {
        hit.kind = Hit::Bar;
        hit.item = menubar::ItemFromPoint(m_barWnd, pt);
    }
    return hit;
}

void CMenuTracker::OnMouse(const MSG& msg) {
    const UINT message = msg.message;
    if (message == WM_MOUSEWHEEL) return;
    const Hit hit = HitAt(msg.pt);
    const bool down = IsButtonDown(message);
    if (down) m_mouseMode = true;

    if (hit.kind == Hit::Popup) {
        const size_t level = static_cast<size_t>(hit.level);
        HMENU menu = m_levels[level].menu;
        const MenuItem* item = ItemOf(menu, hit.item);
        const bool selectable = item && !(item->flags & MF_SEPARATOR);
        if (message == WM_MOUSEMOVE || down) {
            if (selectable) {
                if (m_levels[level].wnd->Selection() != hit.item || m_levels.size() == level + 1) {
                    if (m_levels[level].wnd->Selection() != hit.item) CloseLevelsFrom(level + 1);
                    Select(level, hit.item);
                    if ((item->flags & MF_POPUP) && m_levels.size() == level + 1) OpenSubMenu(level, hit.item, false);
                }
            } else if (m_levels.size() == level + 1) {
                Select(level, -1);
            }
            return;
        }
        if (IsButtonUp(message)) {
            const int button = ButtonOf(message);
            const bool chooses = button == 0 || (button == 1 && (m_flags & TPM_RIGHTBUTTON));
            if (chooses && selectable && !(item->flags & MF_POPUP) && ItemEnabled(menu, hit.item)) Choose(item->id);
        }
        return;
    }

    if (hit.kind == Hit::Bar) {
        if (hit.item < 0) {
            if (down) Cancel();
            return;
        }
        if (down && ButtonOf(message) == 0) {
            // A second click on the open title closes it again.
            if (hit.item == m_barItem && !m_levels.empty()) {
                Cancel();
                return;
            }
            CloseLevelsFrom(0);
            SelectBar(hit.item);
            OpenBarItem(false);
            return;
        }
        if (message == WM_MOUSEMOVE && hit.item != m_barItem && (m_mouseMode || !m_levels.empty())) {
            CloseLevelsFrom(0);
            SelectBar(hit.item);
            OpenBarItem(false);
            return;
        }
        if (message == WM_LBUTTONUP && hit.item == m_barItem) {
            const MenuItem* item = ItemOf(m_bar, hit.item);
            if (item && !(item->flags & MF_POPUP) && ItemEnabled(m_bar, hit.item)) Choose(item->id);
        }
        return;
    }

    // Outside every menu: a press cancels; moving there drops a hover that opened nothing.
    if (down) {
        Cancel();
    } else if (message == WM_MOUSEMOVE && !m_levels.empty()) {
        Level& last = m_levels.back();
        const MenuItem* item = ItemOf(last.menu, last.wnd->Selection());
        if (item && !(item->flags & MF_POPUP)) Select(m_levels.size() - 1, -1);
    }
}

void CMenuTracker::OnKey(const MSG& msg) {
    const UINT message = msg.message;
    if (message == WM_CHAR) {
        // With Alt held the key itself already counted (WM_SYSKEYDOWN).
        if (m_wm.GetKeyState(VK_MENU) < 0) return;
        const auto c = static_cast<unsigned>(msg.wParam);
        if (c > ' ' && c < 0x7F) Mnemonic(static_cast<char>(c));
        return;
    }
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return;
    const UINT vk = static_cast<UINT>(msg.wParam);
    const bool repeat = (HIWORD(static_cast<std::uintptr_t>(msg.lParam)) & KF_REPEAT) != 0;
    const size_t last = m_levels.empty() ? 0 : m_levels.size() - 1;
    switch (vk) {
    case VK_MENU:
        if (!repeat) Cancel();
        return;
    case VK_F10:
        Cancel();
        return;
    case VK_ESCAPE:
        if (m_levels.empty()) {
            Cancel();
            return;
        }
        CloseLevelsFrom(last);
        // Out of the bar's menu, the bar item stays selected for the keyboard: hovering over the
        // other titles no longer opens them, so that a click on one opens its menu.
        if (m_levels.empty()) {
            m_dropped = false;
            m_mouseMode = false;
            if (!m_barWnd) Cancel();
        }
        return;
    case VK_UP:
    case VK_DOWN:
        if (m_levels.empty()) {
            if (m_barWnd) OpenBarItem(true);
        } else {
            MoveSelection(last, vk == VK_DOWN ? 1 : -1);
        }
        return;
    case VK_LEFT:
        if (m_levels.size() > 1) {
            CloseLevelsFrom(last);
        } else if (m_barWnd) {
            MoveBar(-1);
        }
        return;
    case VK_RIGHT:
        if (!m_levels.empty() && OpenSubMenu(last, m_levels[last].wnd->Selection(), true)) return;
        if (m_barWnd) MoveBar(1);
        return;
    case VK_RETURN:
        if (m_levels.empty()) {
            ActivateBar();
        } else {
            Activate(last, m_levels[last].wnd->Selection());
        }
        return;
    default:
        break;
    }
    // Alt with a letter: the character never comes as WM_CHAR, so the key stands for it.
    if (message == WM_SYSKEYDOWN && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) {
        Mnemonic(static_cast<char>(vk));
    }
}
