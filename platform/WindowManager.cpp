// CWindowManager: its lifetime, window classes, and creating and destroying windows. The other
// parts of the manager live in the WindowManager*.cpp files beside this one, one concern each.
#include "platform/WindowManager.h"

#include <algorithm>

#include "platform/ClassProc.h"
#include "platform/MenuStore.h"
#include "platform/WinApp.h"
#include "platform/Wnd.h"

// Keeps the window records and takes windows through creation and destruction. m_windows owns the
// records by handle; the z-order, the children lists and the focus, capture and activation fields
// hold plain handles. CreateWindowFor links a record before it sends the first message, so
// handlers can already use the handle. DestroyWindow clears the shared state, then runs one pass
// for WM_DESTROY and a second for WM_NCDESTROY and removal. A handler may destroy windows, so a
// record is looked up again with Find after a message instead of being trusted across it.
CWindowManager* CWindowManager::s_current = nullptr;

namespace {

HWND ToHandle(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }
std::uintptr_t HandleKey(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// Overlapped windows without a position are placed in a cascade, each one step further in.
constexpr int kCascadeStep = 26;
// The offset wraps after eight steps: 0, 26, 52 up to 182, then 0 again.
constexpr int kCascadeSlots = 8;

} // namespace

// ---------------------------------------------------------------------------------------------
// Lifetime

CWindowManager::CWindowManager(IBackend& backend)
    : m_backend(backend), m_timers(backend.Clock(), backend.IsHeadless() ? CTimerService::Lateness::FireEveryTick
                                                                         : CTimerService::Lateness::SkipMissed) {
    s_current = this;
    m_guiThread = std::this_thread::get_id();
    m_queue.SetWakeHandler([this] { m_backend.Wake(); });
    CSize screen = m_backend.GetScreenSize();
    m_canvas.Resize(screen.cx, screen.cy, kDesktopColour);
    // The answer says whether the back end will call back to compose; the destructor uses it to
    // decide on a last compose.
    m_composeWhenRead = m_backend.ComposeWhenRead([this] { return ComposePresented(); });
    m_cursor = CPoint(screen.cx / 2, screen.cy / 2);
    m_cursorShape = LoadCursor(nullptr, IDC_ARROW);
}

CWindowManager::~CWindowManager() {
    // The last present stays readable after us: it is composed before its windows go.
    if (m_composeWhenRead) {
        ComposePresented();
        // The callback captures this, so it is taken back before the object goes.
        m_backend.ComposeWhenRead(nullptr);
    }
    // Whatever is still open goes the normal way, so self-deleting windows free themselves.
    while (!m_zorder.empty()) {
        HWND h = m_zorder.back();
        // False here means the window is already being destroyed further up the call stack. It is
        // then taken out by force, as the loop ends only when the z-order is empty.
        if (!DestroyWindow(h)) {
            Window* w = Find(h);
            if (w) Unlink(*w);
            m_windows.extract(HandleKey(h)); // the record dies after it left the table
        }
    }
    m_queue.SetWakeHandler(nullptr);
    m_backend.ForgetDesktop(); // the canvas dies with us
    if (s_current == this) s_current = nullptr;
}

CWindowManager* CWindowManager::Current() { return s_current; }

HWND CWindowManager::NewHandle() {
    // Numbers only go up, so a stale handle does not come to mean a newer window. The first handle
    // is 0x10004.
    m_nextHandle += 4;
    return ToHandle(m_nextHandle);
}

CWindowManager::Window* CWindowManager::Find(HWND hwnd) {
    auto it = m_windows.find(HandleKey(hwnd));
    return it == m_windows.end() ? nullptr : it->second.get();
}

const CWindowManager::Window* CWindowManager::Find(HWND hwnd) const {
    auto it = m_windows.find(HandleKey(hwnd));
    return it == m_windows.end() ? nullptr : it->second.get();
}

CWnd* CWindowManager::FromHandle(HWND hwnd) const {
    const Window* w = Find(hwnd);
    // Null covers both a dead handle and a live window without an object; a temporary object is
    // not reported here.
    return w ? w->wnd : nullptr;
}

void CWindowManager::DetachObject(HWND hwnd, const CWnd* object) {
    Window* w = Find(hwnd);
    // The comparison keeps an object that was replaced through AttachObject from detaching its
    // successor.
    if (w && w->wnd == object) w->wnd = nullptr;
}

bool CWindowManager::AttachObject(HWND hwnd, CWnd* object) {
    Window* w = Find(hwnd);
    if (!w) return false;
    w->wnd = object;
    object->m_hWnd = hwnd;
    return true;
}

CWnd* CWindowManager::FromHandleOrTemporary(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    if (w->wnd) return w->wnd;
    // A temporary object only wraps the handle: messages still go straight to the class.
    if (!w->tempObject) {
        // Kept in the record, so repeated calls give the same pointer and it dies with the window.
        // w->wnd stays null, which is why FromHandle still finds no object.
        w->tempObject = w->wrapperFactory ? w->wrapperFactory() : std::make_unique<CWnd>();
        w->tempObject->m_hWnd = hwnd;
    }
    return w->tempObject.get();
}

HWND CWindowManager::MainWindow() const {
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pMainWnd) return nullptr;
    HWND h = app->m_pMainWnd->m_hWnd;
    return IsWindow(h) ? h : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Classes

const char* CWindowManager::RegisterClass(UINT classStyle, HCURSOR cursor, std::optional<COLORREF> background) {
    // Equal settings share one entry. Entries sit behind unique_ptr, so the returned name pointer
    // stays valid when the vector grows.
    for (const auto& c : m_classes) {
        if (c->style == classStyle && c->cursor == cursor && c->background == background) return c->name.c_str();
    }
    auto info = std::make_unique<ClassInfo>();
    // The list size before the addition makes the name unique even when two classes share a style.
    info->name = "Tamrel:" + std::to_string(m_classes.size()) + ":" + std::to_string(classStyle);
    info->style = classStyle;
    info->cursor = cursor;
    info->background = background;
    m_classes.push_back(std::move(info));
    return m_classes.back()->name.c_str();
}

bool CWindowManager::FindClass(const char* name, UINT& classStyle, HCURSOR& cursor,
                               std::optional<COLORREF>& background) const {
    // On failure the output arguments stay untouched; CreateWindowFor relies on that to keep its
    // defaults.
    if (!name) return false;
    for (const auto& c : m_classes) {
        if (c->name == name) {
            classStyle = c->style;
            cursor = c->cursor;
            background = c->background;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Creation and destruction

HWND CWindowManager::CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs) {
    const bool child = (cs.style & WS_CHILD) != 0;
    if (child && !Find(cs.hwndParent)) return nullptr;

    auto rec = std::make_unique<Window>();
    Window& w = *rec;
    w.hwnd = NewHandle();
    w.wnd = wnd;
    // Unknown names (and none) get the plain default class: double clicks, arrow, no background.
    w.classStyle = CS_DBLCLKS;
    w.classCursor = LoadCursor(nullptr, IDC_ARROW);
    // Registered classes win over system ones. A system class replaces the cursor and background
    // only where it has its own.
    if (!FindClass(cs.lpszClass, w.classStyle, w.classCursor, w.classBackground) && cs.lpszClass) {
        if (const SystemClassInfo* sys = FindSystemClass(cs.lpszClass)) {
            w.classStyle = sys->classStyle;
            if (sys->cursor) w.classCursor = sys->cursor;
            if (sys->hasBackground) w.classBackground = sys->background;
            if (sys->factory) w.classProc = sys->factory();
            w.wrapperFactory = sys->wrapper;
        }
    }
    // WS_VISIBLE is held back until the creation messages are through; ShowWindow then sets the
    // window visible at the end.
    w.style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    w.exStyle = EffectiveExStyle(w.style, cs.dwExStyle);
    w.text = cs.lpszName ? cs.lpszName : "";

    if (child) {
        w.parent = cs.hwndParent;
        w.id = static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu));
        w.rect = CRect(CPoint(cs.x, cs.y), CSize(std::max(cs.cx, 0), std::max(cs.cy, 0)));
    } else {
        // An owner is always a top-level window, so a child given as owner is replaced by its
        // top-level one.
        w.owner = cs.hwndParent ? GetTopLevel(cs.hwndParent) : nullptr;
        w.menuBar = cs.hMenu != nullptr;
        CRect work = m_backend.GetWorkArea();
        int slot = 0;
        for (HWND h : m_zorder)
            slot += Find(h) ? 1 : 0;
        CPoint pos(cs.x, cs.y);
        // The new window is not in m_zorder yet: with three open it lands 78 pixels in, with eight
        // back at the corner.
        if (cs.x == CW_USEDEFAULT) {
            int step = kCascadeStep * (slot % kCascadeSlots);
            pos = CPoint(work.left + step, work.top + step);
        }
        CSize size(cs.cx, cs.cy);
        // cx alone selects the default size, for both dimensions: a work area of 1000 by 800 gives
        // 750 by 600.
        if (cs.cx == CW_USEDEFAULT) size = CSize(work.Width() * 3 / 4, work.Height() * 3 / 4);
        w.rect = CRect(pos, CSize(std::max(size.cx, 0), std::max(size.cy, 0)));
        w.surface = std::make_unique<CSurface>(w.rect.Width(), w.rect.Height(), kDesktopColour);
    }
    w.update = CRect();
    w.ncDirty = true;

    HWND h = w.hwnd;
    // Moving the unique_ptr leaves the record where it is, so only the table's ownership changes.
    m_windows.emplace(HandleKey(h), std::move(rec));
    if (child) {
        Find(cs.hwndParent)->children.push_back(h); // later children lie below earlier ones
    } else {
        m_zorder.insert(m_zorder.begin(), h);
    }
    if (wnd) wnd->m_hWnd = h;

    // Zero from WM_NCCREATE or -1 from WM_CREATE refuses the window. If the handler already
    // destroyed it, the DestroyWindow call just returns false.
    if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(h);
        return nullptr;
    }
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    Window* pw = Find(h);
    if (!pw) return nullptr;
    FrameLayout layout = Layout(*pw);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(layout.client.Width(), layout.client.Height()));
    if (!IsWindow(h)) return nullptr;
    // A child reports its client origin in parent client coordinates: a rectangle at (10,20) with
    // the client starting at (2,2) gives (12,22). A top-level window reports screen coordinates.
    CPoint origin = child ? Find(h)->rect.TopLeft() + layout.client.TopLeft() : ClientOrigin(h);
    SendMessage(h, WM_MOVE, 0, PointParam(origin));
    if (!IsWindow(h)) return nullptr;
    if (cs.style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
    return IsWindow(h) ? h : nullptr;
}

bool CWindowManager::IsInTree(HWND hwnd, HWND root) const {
    for (HWND h = hwnd; h; h = GetParent(h)) {
        if (h == root) return true;
    }
    return false;
}

bool CWindowManager::DestroyWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    // The flag stops a handler that destroys the same window again from starting a second
    // teardown.
    if (!w || w->destroying) return false;
    w->destroying = true;
    const bool child = (w->style & WS_CHILD) != 0;

    // Owned windows go first, while their owner still stands.
    std::vector<HWND> owned;
    // Handles are collected first because each DestroyWindow removes entries from m_zorder.
    for (HWND t : m_zorder) {
        const Window* tw = Find(t);
        if (tw && tw->owner == hwnd) owned.push_back(t);
    }
    for (HWND o : owned)
        DestroyWindow(o);

    w = Find(hwnd);
    if (!w) return true;
    if (w->style & WS_VISIBLE) {
        w->style &= ~WS_VISIBLE;
        MarkWindowChanged(child);
        // Whatever the child covered is its parent's to paint again.
        if (child && IsWindowVisible(w->parent)) {
            // A child's rectangle is already in its parent's client coordinates, so it needs no
            // conversion.
            CRect area = w->rect;
            InvalidateRect(w->parent, &area, true);
        }
    }
    if (m_track.active && IsInTree(m_track.hwnd, hwnd)) m_track = NcTrack{};
    if (m_capture && IsInTree(m_capture, hwnd)) ReleaseCapture();
    // Activation comes before focus: if it moves the focus out of this tree, the next check leaves
    // it there.
    if (!child && m_active == hwnd) ActivateNextAfter(hwnd);
    if (m_focus && IsInTree(m_focus, hwnd)) SetFocus(child ? Find(hwnd)->parent : nullptr);

    SendDestroyTree(hwnd);
    FinishDestroyTree(hwnd);
    MarkWindowChanged(child);
    return true;
}

void CWindowManager::SendDestroyTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->destroying = true;
    // During WM_DESTROY every child still exists.
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) return;
    // A copy, since handlers may change the list; a child that has gone meanwhile is skipped by
    // Find.
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        SendDestroyTree(c);
}

void CWindowManager::FinishDestroyTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        FinishDestroyTree(c);

    m_timers.KillAllForWindow(hwnd);
    std::erase_if(m_pendingTimers, [hwnd](const PendingTimer& p) { return p.hwnd == hwnd; });
    // Queued messages go now and once more after WM_NCDESTROY, whose handler may have posted new
    // ones.
    m_queue.RemoveWindowMessages(hwnd);
    if (m_focus == hwnd) m_focus = nullptr;
    if (m_capture == hwnd) m_capture = nullptr;
    if (m_active == hwnd) m_active = nullptr;
    if (m_lastDownWnd == hwnd) m_haveLastDown = false;

    // The handle stays valid through WM_NCDESTROY; the object may delete itself in there.
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    // Its menu bar and system menu go with it.
    menustore::WindowDestroyed(hwnd);

    w = Find(hwnd);
    if (!w) return;
    Unlink(*w);
    // Windows that still name this one as owner, such as any created during the teardown, become
    // unowned instead of keeping a dead handle.
    for (auto& [key, other] : m_windows) {
        if (other->owner == hwnd) other->owner = nullptr;
    }
    m_queue.RemoveWindowMessages(hwnd);
    // The record (its class procedure, a temporary object) dies after it left the table, so
    // nothing in its destructors finds the handle alive.
    m_windows.extract(HandleKey(hwnd));
}

// Removes the handle from its parent's list or the z-order only; the caller still has to take the
// record out of m_windows.
void CWindowManager::Unlink(Window& w) {
    if (w.style & WS_CHILD) {
        if (Window* p = Find(w.parent)) std::erase(p->children, w.hwnd);
    } else {
        std::erase(m_zorder, w.hwnd);
    }
}
