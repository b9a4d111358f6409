// CWindowManager: the system's default handling of messages no window handles itself.
#include "platform/WindowManager.h"

#include <algorithm>

#include "platform/ClassProc.h"
#include "platform/ControlDefs.h"
#include "platform/MenuBar.h"

// Answers messages that are left to default handling: a window with a class procedure gets that
// procedure's result, any other goes to SystemDefWindowProc. That function offers the message to
// the menu module first and then runs one switch, whose cases change the window's record or send a
// further message, often to the parent. Sent messages run handlers that may destroy windows, so a
// record still needed after such a call is looked up again by its handle. SendEraseBackground
// hands its area to the WM_ERASEBKGND case through the stack m_eraseAreas, because the message has
// no parameter for it.
LRESULT CWindowManager::DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (w && w->classProc) return w->classProc->WindowProc(hwnd, message, wParam, lParam);
    return SystemDefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CWindowManager::SystemDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    // Clicks and keys that open menus (the bar, the system menu) are the menu module's.
    if (LRESULT result = 0; menubar::DefWindowProc(hwnd, message, wParam, lParam, result)) return result;
    // The menu call may have led to the window's destruction, so the old pointer must not be used
    // past this point.
    w = Find(hwnd);
    if (!w) return 0;
    const bool child = (w->style & WS_CHILD) != 0;
    switch (message) {
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return -1; // the list box's own handling of the key
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT: {
        // Nobody paints: the area counts as painted.
        BeginPaint(hwnd);
        return 0;
    }
    case WM_ERASEBKGND: {
        if (!w->classBackground) return FALSE;
        DrawTarget t = GetDrawTarget(hwnd, false);
        if (!t.surface) return FALSE;
        COLORREF c = *w->classBackground;
        // A COLORREF has red in its low byte, the surface wants it in bits 16 to 23: RGB(255, 128,
        // 0), held as 0x000080FF, becomes 0xFF8000.
        std::uint32_t rgb = (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
                            (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
        // While painting, only what is being painted; else the whole client area.
        CRect area = t.clip;
        // Only the innermost erase counts, and only if it is for this window. With a clip from x 0
        // to 200 and an erase area from 50 to 120, just 50 to 120 is filled.
        if (!m_eraseAreas.empty() && m_eraseAreas.back().first == hwnd) area = area & m_eraseAreas.back().second;
        t.surface->Fill(area, rgb);
        MarkDrawn(hwnd, area);
        return TRUE;
    }
    case WM_NCPAINT:
        PaintNonClient(hwnd);
        return 0;
    case WM_NCACTIVATE:
        w->ncDirty = true;
        return TRUE;
    case WM_NCHITTEST:
        return HitTest(hwnd, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION || wParam == HTCLOSE || wParam == HTVSCROLL || wParam == HTHSCROLL) {
            StartNonClientTrack(hwnd, static_cast<int>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        }
        return 0;
    case WM_SETCURSOR: {
        // The parent may decide for its children first.
        if (child && w->parent) {
            // Each level asks its own parent through this same case, so the outermost window
            // decides first. TRUE stops the windows further in from setting their class cursor.
            if (SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            w = Find(hwnd);
            if (!w) return FALSE;
        }
        if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT && w->classCursor) {
            SetCursor(w->classCursor);
            return FALSE;
        }
        // A hit in the client area of a class without a cursor leaves the current cursor alone;
        // the other parts get the arrow.
        if (static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))) != HTCLIENT) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
        }
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if (child && w->parent) {
            LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
            // The MA_ codes start at 1, so zero means that the parent gave no answer.
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
        // Unhandled turns go up to the parent.
        if (child && w->parent) return SendMessage(w->parent, WM_MOUSEWHEEL, wParam, lParam);
        return 0;
    case WM_CONTEXTMENU:
        // wParam is replaced at each step up, so a grandparent sees its own direct child there,
        // not the window first clicked.
        if (child && w->parent) SendMessage(w->parent, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam);
        return 0;
    case WM_RBUTTONUP: {
        // The release is in client coordinates, WM_CONTEXTMENU takes screen ones: a client origin
        // of (100, 50) and a release at (10, 20) give (110, 70).
        CPoint pt = ClientOrigin(hwnd) + CSize(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), PointParam(pt));
        return 0;
    }
    case WM_KEYDOWN:
        // The position (-1, -1) tells the handler that the menu was asked for from the keyboard.
        if (wParam == VK_APPS) SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && m_backend.State().shift) {
            SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        }
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are reserved for the system and are masked off: 0xF063 still counts as
        // SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            if (!w->closeDisabled) SendMessage(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_ACTIVATE:
        // The activated window takes the keyboard unless something inside it already has it.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            if (!m_focus || GetTopLevel(m_focus) != hwnd) SetFocus(hwnd);
        }
        return 0;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // The frame's repaint marks what it draws.
        w->ncDirty = true;
        m_dirty = true;
        return TRUE;
    case WM_GETTEXT: {
        if (!lParam || wParam == 0) return 0;
        char* out = reinterpret_cast<char*>(lParam);
        // wParam counts the terminator too: with a size of 4, "Hello" is copied as "Hel" and 3 is
        // returned. A size of 0 is turned away above, as n would be -1.
        int n = std::min(static_cast<int>(wParam) - 1, w->text.GetLength());
        std::copy_n(w->text.GetString(), n, out);
        out[n] = '\0';
        return n;
    }
    case WM_SETFONT:
        // Only the pointer is stored, so the font object has to outlive its use by the window.
        w->font = reinterpret_cast<CFont*>(wParam);
        if (lParam) InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w->font);
    default:
        return 0;
    }
}

// The entry lives exactly as long as the send, so an erase started from inside another erase
// handler sees its own area on top and uncovers the outer one again when it returns.
LRESULT CWindowManager::SendEraseBackground(HWND hwnd, WPARAM dc, const CRect& surfaceArea) {
    m_eraseAreas.emplace_back(hwnd, surfaceArea);
    LRESULT r = SendMessage(hwnd, WM_ERASEBKGND, dc, 0);
    m_eraseAreas.pop_back();
    return r;
}
