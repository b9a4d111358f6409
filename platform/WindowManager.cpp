#include "platform/WindowManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <thread>

#include "platform/ClassProc.h"
#include "platform/MenuBar.h"
#include "platform/MenuStore.h"
#include "platform/NonClientPainter.h"
#include "platform/SoundDevices.h"
#include "platform/WinApp.h"
#include "platform/Wnd.h"

CWindowManager* CWindowManager::s_current = nullptr;

namespace {

HWND ToHandle(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }
std::uintptr_t HandleKey(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }
LPARAM PointParam(CPoint pt) { return MAKELPARAM(pt.x, pt.y); }

// Overlapped windows without a position are placed in a cascade, each one step further in.
constexpr int kCascadeStep = 26;
constexpr int kCascadeSlots = 8;

// Thumb drags and the shaft arithmetic: the classic minimum thumb.
constexpr int kMinThumb = 8;

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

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
    m_cursor = CPoint(screen.cx / 2, screen.cy / 2);
    m_cursorShape = LoadCursor(nullptr, IDC_ARROW);
}

CWindowManager::~CWindowManager() {
    // Whatever is still open goes the normal way, so self-deleting windows free themselves.
    while (!m_zorder.empty()) {
        HWND h = m_zorder.back();
        if (!DestroyWindow(h)) {
            Window* w = Find(h);
            if (w) Unlink(*w);
            m_windows.extract(HandleKey(h)); // the record dies after it left the table
        }
    }
    m_queue.SetWakeHandler(nullptr);
    if (s_current == this) s_current = nullptr;
}

CWindowManager* CWindowManager::Current() { return s_current; }

HWND CWindowManager::NewHandle() {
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
    return w ? w->wnd : nullptr;
}

void CWindowManager::DetachObject(HWND hwnd, const CWnd* object) {
    Window* w = Find(hwnd);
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
    for (const auto& c : m_classes) {
        if (c->style == classStyle && c->cursor == cursor && c->background == background) return c->name.c_str();
    }
    auto info = std::make_unique<ClassInfo>();
    info->name = "Tamrel:" + std::to_string(m_classes.size()) + ":" + std::to_string(classStyle);
    info->style = classStyle;
    info->cursor = cursor;
    info->background = background;
    m_classes.push_back(std::move(info));
    return m_classes.back()->name.c_str();
}

bool CWindowManager::FindClass(const char* name, UINT& classStyle, HCURSOR& cursor,
                               std::optional<COLORREF>& background) const {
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
    if (!FindClass(cs.lpszClass, w.classStyle, w.classCursor, w.classBackground) && cs.lpszClass) {
        if (const SystemClassInfo* sys = FindSystemClass(cs.lpszClass)) {
            w.classStyle = sys->classStyle;
            if (sys->cursor) w.classCursor = sys->cursor;
            if (sys->hasBackground) w.classBackground = sys->background;
            if (sys->factory) w.classProc = sys->factory();
            w.wrapperFactory = sys->wrapper;
        }
    }
    w.style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    w.exStyle = EffectiveExStyle(w.style, cs.dwExStyle);
    w.text = cs.lpszName ? cs.lpszName : "";

    if (child) {
        w.parent = cs.hwndParent;
        w.id = static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu));
        w.rect = CRect(CPoint(cs.x, cs.y), CSize(std::max(cs.cx, 0), std::max(cs.cy, 0)));
    } else {
        w.owner = cs.hwndParent ? GetTopLevel(cs.hwndParent) : nullptr;
        w.menuBar = cs.hMenu != nullptr;
        CRect work = m_backend.GetWorkArea();
        int slot = 0;
        for (HWND h : m_zorder)
            slot += Find(h) ? 1 : 0;
        CPoint pos(cs.x, cs.y);
        if (cs.x == CW_USEDEFAULT) {
            int step = kCascadeStep * (slot % kCascadeSlots);
            pos = CPoint(work.left + step, work.top + step);
        }
        CSize size(cs.cx, cs.cy);
        if (cs.cx == CW_USEDEFAULT) size = CSize(work.Width() * 3 / 4, work.Height() * 3 / 4);
        w.rect = CRect(pos, CSize(std::max(size.cx, 0), std::max(size.cy, 0)));
        w.surface = std::make_unique<CSurface>(w.rect.Width(), w.rect.Height(), kDesktopColour);
    }
    w.update = CRect();
    w.ncDirty = true;

    HWND h = w.hwnd;
    m_windows.emplace(HandleKey(h), std::move(rec));
    if (child) {
        Find(cs.hwndParent)->children.push_back(h); // later children lie below earlier ones
    } else {
        m_zorder.insert(m_zorder.begin(), h);
    }
    if (wnd) wnd->m_hWnd = h;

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
    if (!w || w->destroying) return false;
    w->destroying = true;
    const bool child = (w->style & WS_CHILD) != 0;

    // Owned windows go first, while their owner still stands.
    std::vector<HWND> owned;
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
        MarkDirty();
        // Whatever the child covered is its parent's to paint again.
        if (child && IsWindowVisible(w->parent)) {
            CRect area = w->rect;
            InvalidateRect(w->parent, &area, true);
        }
    }
    if (m_track.active && IsInTree(m_track.hwnd, hwnd)) m_track = NcTrack{};
    if (m_capture && IsInTree(m_capture, hwnd)) ReleaseCapture();
    if (!child && m_active == hwnd) ActivateNextAfter(hwnd);
    if (m_focus && IsInTree(m_focus, hwnd)) SetFocus(child ? Find(hwnd)->parent : nullptr);

    SendDestroyTree(hwnd);
    FinishDestroyTree(hwnd);
    MarkDirty();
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
    for (auto& [key, other] : m_windows) {
        if (other->owner == hwnd) other->owner = nullptr;
    }
    m_queue.RemoveWindowMessages(hwnd);
    // The record (its class procedure, a temporary object) dies after it left the table, so
    // nothing in its destructors finds the handle alive.
    m_windows.extract(HandleKey(hwnd));
}

void CWindowManager::Unlink(Window& w) {
    if (w.style & WS_CHILD) {
        if (Window* p = Find(w.parent)) std::erase(p->children, w.hwnd);
    } else {
        std::erase(m_zorder, w.hwnd);
    }
}

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT CWindowManager::SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = m_backend.Clock().NowMs();
    msg.pt = m_cursor;
    CWnd* wnd = w->wnd;
    m_sending.push_back(msg);
    struct Pop {
        std::vector<MSG>& v;
        ~Pop() { v.pop_back(); }
    } pop{m_sending};
    // Nothing of the window is touched after the call: the handler may have destroyed it.
    if (!wnd) return DefWindowProc(hwnd, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

bool CWindowManager::PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window table belongs to the GUI thread; posts from elsewhere are checked on delivery.
    const bool guiThread = std::this_thread::get_id() == m_guiThread;
    if (hwnd && guiThread && !IsWindow(hwnd)) return false;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    if (guiThread) {
        msg.time = m_backend.Clock().NowMs();
        msg.pt = m_cursor;
    }
    m_queue.Post(msg);
    return true;
}

void CWindowManager::PostQuitMessage(int exitCode) { m_queue.PostQuit(exitCode); }

UINT CWindowManager::RegisterWindowMessage(const char* name) {
    if (!name || !*name) return 0;
    for (const auto& [n, id] : m_registered) {
        if (n == name) return id;
    }
    UINT id = WM_REGISTERED_FIRST + static_cast<UINT>(m_registered.size());
    m_registered.emplace_back(name, id);
    return id;
}

const MSG* CWindowManager::CurrentMessage() const { return m_sending.empty() ? nullptr : &m_sending.back(); }

LRESULT CWindowManager::DispatchMessage(const MSG& msg) {
    if (!msg.hwnd) return 0;
    if (msg.message == WM_TIMER) {
        // A timer killed after its expiry was noted does not deliver.
        if (!IsWindow(msg.hwnd)) return 0;
    }
    Window* w = Find(msg.hwnd);
    if (!w) return 0;
    if (msg.message == WM_PAINT) {
        CRect before = w->update;
        LRESULT r = SendMessage(msg.hwnd, WM_PAINT, 0, 0);
        // A handler that never began painting would be asked again forever; the system's own
        // handling would have validated, so do that.
        Window* after = Find(msg.hwnd);
        if (after && after->update == before && !before.IsRectEmpty()) {
            after->update = CRect();
            after->erase = false;
        }
        return r;
    }
    CWnd* wnd = w->wnd;
    m_sending.push_back(msg);
    struct Pop {
        std::vector<MSG>& v;
        ~Pop() { v.pop_back(); }
    } pop{m_sending};
    if (!wnd) return DefWindowProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return wnd->WindowProc(msg.message, msg.wParam, msg.lParam);
}

CWindowManager::GetResult CWindowManager::GetMessage(MSG& msg, bool wait) {
    for (;;) {
        FireDueTimers();
        // End-of-music notices wait for the GUI thread; their owner posts them as messages.
        AfxDeliverSoundNotifications();

        MSG posted;
        bool gotPosted = false;
        while (m_queue.Peek(posted, true)) {
            if (posted.hwnd && !IsWindow(posted.hwnd)) continue; // its window died
            gotPosted = true;
            break;
        }
        if (gotPosted) {
            msg = posted;
            PresentWhileBusy();
            return GetResult::Message;
        }

        InputEvent event;
        bool routed = false;
        bool sawInput = false;
        while (!m_synthetic.empty() || m_backend.PollEvent(event)) {
            if (!m_synthetic.empty()) {
                event = m_synthetic.front();
                m_synthetic.pop_front();
            }
            sawInput = true;
            if (RouteInput(event, msg)) {
                routed = true;
                break;
            }
            if (!m_queue.IsEmpty()) break; // typed characters and the like go first
        }
        if (routed) {
            msg.time = m_backend.Clock().NowMs();
            PresentWhileBusy();
            return GetResult::Message;
        }
        if (sawInput || !m_queue.IsEmpty()) continue;

        int code = 0;
        if (m_queue.TakeQuit(code)) {
            msg = MSG{};
            msg.message = WM_QUIT;
            msg.wParam = static_cast<WPARAM>(code);
            return GetResult::Quit;
        }

        if (HWND p = FindPaintTarget()) {
            Window* w = Find(p);
            if (w->ncDirty) {
                w->ncDirty = false;
                SendMessage(p, WM_NCPAINT, 1, 0);
            }
            w = Find(p);
            if (w && !w->update.IsRectEmpty()) {
                msg = MSG{};
                msg.hwnd = p;
                msg.message = WM_PAINT;
                msg.time = m_backend.Clock().NowMs();
                msg.pt = m_cursor;
                return GetResult::Message;
            }
            continue;
        }

        if (!m_pendingTimers.empty()) {
            PendingTimer t = m_pendingTimers.front();
            m_pendingTimers.erase(m_pendingTimers.begin());
            msg = MSG{};
            msg.hwnd = t.hwnd;
            msg.message = WM_TIMER;
            msg.wParam = t.id;
            msg.time = m_backend.Clock().NowMs();
            msg.pt = m_cursor;
            return GetResult::Message;
        }

        if (!wait) return GetResult::Starved;
        Present();
        if (!m_backend.WaitEvent(m_timers.NextDue())) {
            ++m_starved;
            return GetResult::Starved;
        }
    }
}

bool CWindowManager::IsMessageWaiting() {
    FireDueTimers();
    if (!m_queue.IsEmpty() || !m_synthetic.empty() || m_queue.IsQuitPending()) return true;
    InputEvent event;
    if (m_backend.PollEvent(event)) {
        // Kept for GetMessage, which routes it with the back end's state of that moment.
        m_synthetic.push_front(event);
        return true;
    }
    return FindPaintTarget() != nullptr || !m_pendingTimers.empty();
}

// ---------------------------------------------------------------------------------------------
// Geometry

HWND CWindowManager::GetParent(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w ? w->parent : nullptr;
}

HWND CWindowManager::GetOwner(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w ? w->owner : nullptr;
}

HWND CWindowManager::GetTopLevel(HWND hwnd) const {
    const Window* w = Find(hwnd);
    while (w && (w->style & WS_CHILD)) {
        const Window* p = Find(w->parent);
        if (!p) break;
        w = p;
    }
    return w ? w->hwnd : nullptr;
}

bool CWindowManager::IsChild(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && (w->style & WS_CHILD);
}

FrameLayout CWindowManager::Layout(const Window& w) const {
    return ComputeFrameLayout(w.rect.Size(), w.style, w.exStyle, w.menuBar);
}

CPoint CWindowManager::ClientOrigin(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return CPoint();
    return GetWindowRectScreen(hwnd).TopLeft() + Layout(*w).client.TopLeft();
}

CRect CWindowManager::GetWindowRectScreen(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return CRect();
    if (!(w->style & WS_CHILD)) return w->rect;
    return w->rect + ClientOrigin(w->parent);
}

CRect CWindowManager::GetClientRectScreen(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return CRect();
    return Layout(*w).client + GetWindowRectScreen(hwnd).TopLeft();
}

void CWindowManager::ResizeSurface(Window& w) {
    if (!w.surface) return;
    if (w.surface->Width() == w.rect.Width() && w.surface->Height() == w.rect.Height()) return;
    // What was drawn stays where it was; only new area starts blank.
    auto fresh = std::make_unique<CSurface>(w.rect.Width(), w.rect.Height(), kDesktopColour);
    fresh->Blit(*w.surface, w.surface->Bounds(), CPoint(0, 0));
    w.surface = std::move(fresh);
}

bool CWindowManager::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (!w) return false;
    const bool child = (w->style & WS_CHILD) != 0;
    if (!(flags & SWP_NOZORDER)) {
        if (child) {
            PlaceChild(*w, insertAfter);
        } else {
            PlaceTopLevel(hwnd, insertAfter);
        }
        MarkDirty();
    }

    CRect old = w->rect;
    CRect rect = old;
    if (!(flags & SWP_NOMOVE)) rect.MoveToXY(x, y);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(cx, 0);
        rect.bottom = rect.top + std::max(cy, 0);
    }
    const bool moved = rect.TopLeft() != old.TopLeft();
    const bool sized = rect.Size() != old.Size();
    CSize oldClient = Layout(*w).client.Size();
    if (moved || sized) {
        const bool visible = IsWindowVisible(hwnd);
        if (child && visible && !(flags & SWP_NOREDRAW)) {
            if (!sized) {
                // The pixels travel with the window, as the system copies them.
                DrawTarget from = GetDrawTarget(hwnd, true);
                w->rect = rect;
                DrawTarget to = GetDrawTarget(hwnd, true);
                w->rect = old;
                if (from.surface && from.surface == to.surface) {
                    CSurface keep(old.Width(), old.Height());
                    keep.Blit(*from.surface, CRect(from.origin, old.Size()), CPoint(0, 0));
                    CRect dest = CRect(to.origin, old.Size()) & to.clip;
                    to.surface->Blit(keep, dest - to.origin, dest.TopLeft());
                }
            }
            CRect uncovered = old;
            InvalidateRect(w->parent, &uncovered, true);
            w = Find(hwnd);
        }
        w->rect = rect;
        if (!child) {
            if (sized) ResizeSurface(*w);
        }
        if (sized) {
            w->ncDirty = true;
            InvalidateTree(hwnd, true);
        }
        MarkDirty();
    }
    if (flags & SWP_FRAMECHANGED) {
        w->ncDirty = true;
        MarkDirty();
    }
    CSize newClient = Layout(*w).client.Size();
    if (moved) {
        FrameLayout layout = Layout(*w);
        CPoint origin = child ? w->rect.TopLeft() + layout.client.TopLeft() : ClientOrigin(hwnd);
        SendMessage(hwnd, WM_MOVE, 0, PointParam(origin));
    }
    if (IsWindow(hwnd) && newClient != oldClient) {
        SendMessage(hwnd, WM_SIZE, IsIconic(hwnd) ? SIZE_MINIMIZED : SIZE_RESTORED,
                    MAKELPARAM(newClient.cx, newClient.cy));
    }
    if (!IsWindow(hwnd)) return true;
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (!child && !(flags & SWP_NOACTIVATE) && IsWindowVisible(hwnd) && !(flags & SWP_HIDEWINDOW)) {
        if (insertAfter != HWND_BOTTOM || (flags & SWP_NOZORDER)) Activate(hwnd, WA_ACTIVE);
    }
    return true;
}

void CWindowManager::PlaceTopLevel(HWND hwnd, HWND insertAfter) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        RaiseTopLevel(hwnd);
        return;
    }
    std::erase(m_zorder, hwnd);
    if (insertAfter == HWND_BOTTOM) {
        m_zorder.push_back(hwnd);
        return;
    }
    auto it = std::find(m_zorder.begin(), m_zorder.end(), insertAfter);
    m_zorder.insert(it == m_zorder.end() ? m_zorder.begin() : it + 1, hwnd);
}

void CWindowManager::PlaceChild(Window& w, HWND insertAfter) {
    Window* p = Find(w.parent);
    if (!p) return;
    std::erase(p->children, w.hwnd);
    if (insertAfter == HWND_BOTTOM) {
        p->children.push_back(w.hwnd);
    } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        p->children.insert(p->children.begin(), w.hwnd);
    } else {
        auto it = std::find(p->children.begin(), p->children.end(), insertAfter);
        p->children.insert(it == p->children.end() ? p->children.begin() : it + 1, w.hwnd);
    }
}

void CWindowManager::RaiseTopLevel(HWND hwnd) {
    // The window and every window it owns (directly or not) come up together, the owned ones
    // above it in the order they had.
    auto ownedBy = [this, hwnd](HWND h) {
        for (const Window* w = Find(h); w; w = Find(w->owner)) {
            if (w->owner == hwnd) return true;
        }
        return false;
    };
    std::vector<HWND> group;
    for (HWND h : m_zorder) {
        if (h != hwnd && ownedBy(h)) group.push_back(h);
    }
    group.push_back(hwnd);
    std::erase_if(m_zorder, [&](HWND h) { return std::find(group.begin(), group.end(), h) != group.end(); });
    m_zorder.insert(m_zorder.begin(), group.begin(), group.end());
    MarkDirty();
}

bool CWindowManager::BringWindowToTop(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return false;
    if (w->style & WS_CHILD) {
        PlaceChild(*w, HWND_TOP);
        MarkDirty();
        return true;
    }
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool CWindowManager::IsWindowVisible(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return false;
    for (; w; w = (w->style & WS_CHILD) ? Find(w->parent) : nullptr) {
        if (!(w->style & WS_VISIBLE)) return false;
    }
    return true;
}

bool CWindowManager::IsIconic(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && w->minimized;
}

bool CWindowManager::ShowWindow(HWND hwnd, int cmd) {
    Window* w = Find(hwnd);
    if (!w) return false;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool child = (w->style & WS_CHILD) != 0;

    if (cmd == SW_HIDE) {
        if (!wasVisible) return false;
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        w = Find(hwnd);
        if (!w) return true;
        // The pixels stay: whatever shows next paints over them (or the wipe slides over them).
        w->style &= ~WS_VISIBLE;
        MarkDirty();
        if (!child && m_active && (m_active == hwnd)) ActivateNextAfter(hwnd);
        return true;
    }

    bool activate = !child;
    bool minimize = false;
    bool restore = false;
    switch (cmd) {
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        minimize = true;
        activate = false;
        break;
    case SW_SHOWMINIMIZED:
        minimize = true;
        break;
    case SW_SHOWNA:
        activate = false;
        break;
    case SW_SHOWNOACTIVATE:
        activate = false;
        restore = true;
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWMAXIMIZED:
        restore = true;
        break;
    default:
        break;
    }

    if (!wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        w = Find(hwnd);
        if (!w) return false;
        w->style |= WS_VISIBLE;
        InvalidateTree(hwnd, true);
        MarkDirty();
    }
    if (minimize && !w->minimized) {
        w->minimized = true;
        MarkDirty();
        SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if (!IsWindow(hwnd)) return wasVisible;
        if (m_active == hwnd && cmd == SW_MINIMIZE) ActivateNextAfter(hwnd);
    } else if (restore && w->minimized) {
        w->minimized = false;
        MarkDirty();
        CSize client = Layout(*w).client.Size();
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
        if (!IsWindow(hwnd)) return wasVisible;
    }
    if (activate && !child && IsWindow(hwnd)) Activate(hwnd, WA_ACTIVE);
    return wasVisible;
}

void CWindowManager::SetStyle(HWND hwnd, DWORD style, DWORD exStyle) {
    Window* w = Find(hwnd);
    if (!w) return;
    CSize before = Layout(*w).client.Size();
    // Visibility and the child bit are not changed this way.
    w->style = (style & ~(WS_VISIBLE | WS_CHILD)) | (w->style & (WS_VISIBLE | WS_CHILD));
    w->exStyle = EffectiveExStyle(w->style, exStyle);
    CSize after = Layout(*w).client.Size();
    w->ncDirty = true;
    MarkDirty();
    if (before != after) {
        InvalidateTree(hwnd, true);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.cx, after.cy));
    }
}

void CWindowManager::SetMenuBar(HWND hwnd, bool hasMenuBar) {
    Window* w = Find(hwnd);
    if (!w || w->menuBar == hasMenuBar || (w->style & WS_CHILD)) return;
    w->menuBar = hasMenuBar;
    w->ncDirty = true;
    CSize client = Layout(*w).client.Size();
    InvalidateTree(hwnd, true);
    MarkDirty();
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
}

HWND CWindowManager::GetWindow(HWND hwnd, UINT cmd) const {
    const Window* w = Find(hwnd);
    if (!w) return nullptr;
    if (cmd == GW_OWNER) return w->owner;
    if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    const std::vector<HWND>* list = &m_zorder;
    if (w->style & WS_CHILD) {
        const Window* p = Find(w->parent);
        if (!p) return nullptr;
        list = &p->children;
    }
    if (list->empty()) return nullptr;
    auto it = std::find(list->begin(), list->end(), hwnd);
    switch (cmd) {
    case GW_HWNDFIRST:
        return list->front();
    case GW_HWNDLAST:
        return list->back();
    case GW_HWNDNEXT:
        return (it == list->end() || it + 1 == list->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return (it == list->end() || it == list->begin()) ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

HWND CWindowManager::ChildFromPointDeep(HWND parent, CPoint screenPt) const {
    const Window* p = Find(parent);
    if (!p || !GetClientRectScreen(parent).PtInRect(screenPt)) return parent;
    for (HWND c : p->children) {
        const Window* cw = Find(c);
        // Disabled children let the point through to their parent, as the system does.
        if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED)) continue;
        if (GetWindowRectScreen(c).PtInRect(screenPt)) return ChildFromPointDeep(c, screenPt);
    }
    return parent;
}

HWND CWindowManager::WindowBelowPoint(HWND child, CPoint screenPt) const {
    const Window* w = Find(child);
    const Window* p = w ? Find(w->parent) : nullptr;
    if (!p) return nullptr;
    auto it = std::find(p->children.begin(), p->children.end(), child);
    for (++it; it < p->children.end(); ++it) {
        const Window* cw = Find(*it);
        if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED)) continue;
        if (GetWindowRectScreen(*it).PtInRect(screenPt)) return ChildFromPointDeep(*it, screenPt);
    }
    return w->parent;
}

HWND CWindowManager::WindowFromPoint(CPoint screenPt) const {
    for (HWND h : m_zorder) {
        const Window* w = Find(h);
        if (!w || !(w->style & WS_VISIBLE) || w->minimized) continue;
        if (!w->rect.PtInRect(screenPt)) continue;
        return ChildFromPointDeep(h, screenPt);
    }
    return nullptr;
}

HWND CWindowManager::ChildWindowFromPoint(HWND parent, CPoint clientPt) const {
    const Window* p = Find(parent);
    if (!p) return nullptr;
    CSize client = Layout(*p).client.Size();
    if (!CRect(CPoint(0, 0), client).PtInRect(clientPt)) return nullptr;
    for (HWND c : p->children) {
        const Window* cw = Find(c);
        // Hidden and disabled children count here, as they do for the system's function.
        if (cw && cw->rect.PtInRect(clientPt)) return c;
    }
    return parent;
}

// ---------------------------------------------------------------------------------------------
// State

bool CWindowManager::IsWindowEnabled(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

bool CWindowManager::EnableWindow(HWND hwnd, bool enable) {
    Window* w = Find(hwnd);
    if (!w) return false;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable != wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (m_focus && IsInTree(m_focus, hwnd)) SetFocus(nullptr);
        if (m_capture && IsInTree(m_capture, hwnd)) ReleaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

bool CWindowManager::IsInputBlocked(HWND hwnd) const {
    for (const Window* w = Find(hwnd); w; w = (w->style & WS_CHILD) ? Find(w->parent) : nullptr) {
        if (w->style & WS_DISABLED) return true;
    }
    return !Find(hwnd);
}

HWND CWindowManager::SetFocus(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    HWND old = m_focus;
    if (hwnd == old) return old;
    if (hwnd) {
        HWND top = GetTopLevel(hwnd);
        if (top != m_active) Activate(top, WA_ACTIVE);
        if (!IsWindow(hwnd) || m_focus == hwnd) return old;
    }
    HWND prev = m_focus;
    m_focus = hwnd;
    if (prev && IsWindow(prev)) SendMessage(prev, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd && m_focus == hwnd && IsWindow(hwnd)) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(prev), 0);
    return old;
}

HWND CWindowManager::SetCapture(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    HWND old = m_capture;
    if (old == hwnd) return old;
    m_capture = hwnd;
    if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

bool CWindowManager::ReleaseCapture() {
    HWND old = m_capture;
    if (!old) return true;
    m_capture = nullptr;
    if (IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return true;
}

HWND CWindowManager::Activate(HWND hwnd, UINT how) {
    HWND top = hwnd ? GetTopLevel(hwnd) : nullptr;
    HWND old = m_active;
    if (top == old) {
        if (top) RaiseTopLevel(top);
        return old;
    }
    m_active = top;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
    }
    if (m_active != top) return old; // someone activated another window meanwhile
    if (!top) {
        if (m_focus) SetFocus(nullptr);
        return old;
    }
    if (!IsWindow(top)) return old;
    RaiseTopLevel(top);
    SendMessage(top, WM_NCACTIVATE, TRUE, 0);
    if (IsWindow(top) && m_active == top) {
        SendMessage(top, WM_ACTIVATE, MAKEWPARAM(static_cast<int>(how), IsIconic(top) ? 1 : 0),
                    reinterpret_cast<LPARAM>(IsWindow(old) ? old : nullptr));
    }
    return old;
}

void CWindowManager::ActivateNextAfter(HWND leaving) {
    auto usable = [this, leaving](HWND h) {
        const Window* w = Find(h);
        return h != leaving && w && !w->destroying && (w->style & WS_VISIBLE) && !w->minimized &&
               !(w->style & WS_DISABLED) && !IsInTree(h, leaving);
    };
    // The owner first, then whatever lies highest.
    HWND next = nullptr;
    if (const Window* w = Find(leaving); w && w->owner && usable(w->owner)) next = w->owner;
    if (!next) {
        for (HWND h : m_zorder) {
            if (usable(h)) {
                next = h;
                break;
            }
        }
    }
    Activate(next, WA_ACTIVE);
}

// ---------------------------------------------------------------------------------------------
// Painting

void CWindowManager::InvalidateRect(HWND hwnd, const CRect* clientRect, bool erase) {
    Window* w = Find(hwnd);
    if (!w) return;
    FrameLayout layout = Layout(*w);
    CRect area(CPoint(0, 0), layout.client.Size());
    CRect r = clientRect ? (*clientRect & area) : area;
    if (r.IsRectEmpty()) return;
    w->update.UnionRect(w->update, r);
    if (erase) w->erase = true;
    if (w->style & WS_CLIPCHILDREN) return;
    // Without WS_CLIPCHILDREN the parent paints over its children, so they paint again after it.
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        Window* cw = Find(c);
        if (!cw || !(cw->style & WS_VISIBLE)) continue;
        CRect overlap = r & cw->rect;
        if (overlap.IsRectEmpty()) continue;
        FrameLayout cl = Layout(*cw);
        if (cl.client != CRect(CPoint(0, 0), cw->rect.Size())) cw->ncDirty = true;
        overlap -= cw->rect.TopLeft() + cl.client.TopLeft();
        InvalidateRect(c, &overlap, erase);
    }
}

void CWindowManager::InvalidateTree(HWND hwnd, bool erase) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->ncDirty = true;
    InvalidateRect(hwnd, nullptr, erase);
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        const Window* cw = Find(c);
        if (cw && (cw->style & WS_VISIBLE)) InvalidateTree(c, erase);
    }
}

void CWindowManager::InvalidateFrame(HWND hwnd) {
    if (Window* w = Find(hwnd)) w->ncDirty = true;
}

void CWindowManager::ValidateRect(HWND hwnd, const CRect* clientRect) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (!clientRect) {
        w->update = CRect();
        w->erase = false;
        return;
    }
    CRect& u = w->update;
    const CRect& v = *clientRect;
    if (v.left <= u.left && v.top <= u.top && v.right >= u.right && v.bottom >= u.bottom) {
        u = CRect();
        w->erase = false;
        return;
    }
    // The update area is one rectangle: only a band across its whole width or height comes off.
    if (v.left <= u.left && v.right >= u.right) {
        if (v.top <= u.top && v.bottom > u.top)
            u.top = v.bottom;
        else if (v.bottom >= u.bottom && v.top < u.bottom)
            u.bottom = v.top;
    } else if (v.top <= u.top && v.bottom >= u.bottom) {
        if (v.left <= u.left && v.right > u.left)
            u.left = v.right;
        else if (v.right >= u.right && v.left < u.right)
            u.right = v.left;
    }
    if (u.IsRectEmpty()) {
        u = CRect();
        w->erase = false;
    }
}

bool CWindowManager::GetUpdateRect(HWND hwnd, CRect& rect) const {
    const Window* w = Find(hwnd);
    rect = w ? w->update : CRect();
    return !rect.IsRectEmpty();
}

bool CWindowManager::UpdateWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return w != nullptr;
    if (w->ncDirty) {
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
    w = Find(hwnd);
    if (w && !w->update.IsRectEmpty()) {
        MSG msg;
        msg.hwnd = hwnd;
        msg.message = WM_PAINT;
        DispatchMessage(msg);
    }
    return true;
}

HWND CWindowManager::FindPaintTargetIn(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE) || w->minimized) return nullptr;
    if (w->ncDirty || !w->update.IsRectEmpty()) return hwnd;
    // Lower children first, so that the upper ones paint last.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        if (HWND h = FindPaintTargetIn(*it)) return h;
    }
    return nullptr;
}

HWND CWindowManager::FindPaintTarget() const {
    for (auto it = m_zorder.rbegin(); it != m_zorder.rend(); ++it) {
        if (HWND h = FindPaintTargetIn(*it)) return h;
    }
    return nullptr;
}

CRect CWindowManager::WindowRectInSurface(HWND hwnd) const {
    HWND top = GetTopLevel(hwnd);
    const Window* t = Find(top);
    if (!t) return CRect();
    return GetWindowRectScreen(hwnd) - t->rect.TopLeft();
}

CRect CWindowManager::ClientClipInSurface(HWND hwnd) const {
    HWND top = GetTopLevel(hwnd);
    const Window* t = Find(top);
    if (!t) return CRect();
    CRect clip = GetClientRectScreen(hwnd) - t->rect.TopLeft();
    for (HWND p = GetParent(hwnd); p; p = GetParent(p)) {
        clip = clip & (GetClientRectScreen(p) - t->rect.TopLeft());
    }
    return clip & CRect(CPoint(0, 0), t->rect.Size());
}

CWindowManager::DrawTarget CWindowManager::GetDrawTarget(HWND hwnd, bool wholeWindow) const {
    DrawTarget target;
    const Window* w = Find(hwnd);
    const Window* t = Find(GetTopLevel(hwnd));
    if (!w || !t) return target;
    target.surface = t->surface.get();
    CRect window = WindowRectInSurface(hwnd);
    if (wholeWindow) {
        target.origin = window.TopLeft();
        target.clip = window & CRect(CPoint(0, 0), t->rect.Size());
        for (HWND p = GetParent(hwnd); p; p = GetParent(p)) {
            target.clip = target.clip & (GetClientRectScreen(p) - t->rect.TopLeft());
        }
    } else {
        target.origin = window.TopLeft() + Layout(*w).client.TopLeft();
        target.clip = ClientClipInSurface(hwnd);
    }
    return target;
}

CWindowManager::PaintState CWindowManager::BeginPaint(HWND hwnd) {
    PaintState ps;
    Window* w = Find(hwnd);
    if (!w) return ps;
    if (w->ncDirty) {
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        w = Find(hwnd);
        if (!w) return ps;
    }
    ps.paint = w->update;
    ps.erase = w->erase;
    w->update = CRect();
    w->erase = false;
    MarkDirty();
    return ps;
}

int CWindowManager::BeginDraw(HWND hwnd, const CRect& surfaceClip) {
    MarkDirty();
    const Window* w = Find(hwnd);
    if (!w || !(w->style & WS_CLIPCHILDREN) || w->children.empty()) return 0;
    DrawSave save;
    save.token = m_nextDrawToken++;
    save.surface = GetDrawTarget(hwnd, false).surface;
    if (!save.surface) return 0;
    for (HWND c : w->children) {
        const Window* cw = Find(c);
        if (!cw || !(cw->style & WS_VISIBLE)) continue;
        CRect r = WindowRectInSurface(c) & surfaceClip;
        if (r.IsRectEmpty()) continue;
        CSurface keep(r.Width(), r.Height());
        keep.Blit(*save.surface, r, CPoint(0, 0));
        save.kept.emplace_back(r, std::move(keep));
    }
    m_drawSaves.push_back(std::move(save));
    return m_drawSaves.back().token;
}

void CWindowManager::EndDraw(int token) {
    if (!token) return;
    for (auto it = m_drawSaves.begin(); it != m_drawSaves.end(); ++it) {
        if (it->token != token) continue;
        // Put back in reverse order: lower children were saved last and must not cover upper ones.
        for (auto k = it->kept.rbegin(); k != it->kept.rend(); ++k) {
            it->surface->Blit(k->second, k->second.Bounds(), k->first.TopLeft());
        }
        m_drawSaves.erase(it);
        return;
    }
}

void CWindowManager::ScrollWindow(HWND hwnd, int dx, int dy) {
    Window* w = Find(hwnd);
    if (!w || (dx == 0 && dy == 0)) return;
    DrawTarget t = GetDrawTarget(hwnd, false);
    CSize client = Layout(*w).client.Size();
    if (t.surface && IsWindowVisible(hwnd)) {
        CRect clip = t.clip;
        // Move what stays visible; the strips that come into view are painted afresh.
        CRect src = clip;
        src.OffsetRect(-dx, -dy);
        src = src & clip;
        if (!src.IsRectEmpty()) t.surface->Blit(*t.surface, src, src.TopLeft() + CPoint(dx, dy));
        MarkDirty();
    }
    if (!w->update.IsRectEmpty()) w->update.OffsetRect(dx, dy);
    CRect area(CPoint(0, 0), client);
    if (dx > 0) {
        CRect strip(0, 0, dx, client.cy);
        InvalidateRect(hwnd, &strip, true);
    } else if (dx < 0) {
        CRect strip(client.cx + dx, 0, client.cx, client.cy);
        InvalidateRect(hwnd, &strip, true);
    }
    if (dy > 0) {
        CRect strip(0, 0, client.cx, dy);
        InvalidateRect(hwnd, &strip, true);
    } else if (dy < 0) {
        CRect strip(0, client.cy + dy, client.cx, client.cy);
        InvalidateRect(hwnd, &strip, true);
    }
    w = Find(hwnd);
    if (!w) return;
    w->update = w->update & area;
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        Window* cw = Find(c);
        if (!cw) continue;
        cw->rect.OffsetRect(dx, dy);
        FrameLayout cl = Layout(*cw);
        SendMessage(c, WM_MOVE, 0, PointParam(cw->rect.TopLeft() + cl.client.TopLeft()));
    }
}

// ---------------------------------------------------------------------------------------------
// Compositor

CRect CWindowManager::VisibleRect() const {
    CSize screen = m_backend.GetScreenSize();
    HWND main = MainWindow();
    const Window* w = Find(main);
    if (!w || (w->style & WS_CHILD)) return CRect(CPoint(0, 0), screen);
    FrameLayout layout = Layout(*w);
    int top = layout.menuBar.IsRectEmpty() ? layout.client.top : layout.menuBar.top;
    CRect visible(layout.client.left, top, layout.client.right, layout.client.bottom);
    return visible + w->rect.TopLeft();
}

void CWindowManager::UpdateTitle() {
    HWND main = MainWindow();
    const Window* w = Find(main);
    if (!w) return;
    if (m_titleSet && w->text == m_lastTitle) return;
    m_lastTitle = w->text;
    m_titleSet = true;
    m_backend.SetTitle(m_lastTitle);
}

void CWindowManager::Compose() {
    CSize screen = m_backend.GetScreenSize();
    bool fresh = false;
    if (m_canvas.Width() != screen.cx || m_canvas.Height() != screen.cy) {
        m_canvas.Resize(screen.cx, screen.cy);
        fresh = true;
    }
    std::vector<std::pair<HWND, CRect>> layout;
    layout.reserve(m_zorder.size());
    for (auto it = m_zorder.rbegin(); it != m_zorder.rend(); ++it) {
        const Window* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE) || w->minimized || !w->surface) continue;
        layout.emplace_back(*it, CRect(w->rect.TopLeft(), CSize(w->surface->Width(), w->surface->Height())));
    }
    // Every surface is opaque over its whole rectangle, so with the same windows in the same
    // places the background between them is still what the last frame left: only a window that
    // moved, appeared or went away uncovers desktop.
    if (fresh || layout != m_composedLayout) m_canvas.Fill(m_canvas.Bounds(), kDesktopColour);
    for (const auto& [hwnd, rect] : layout)
        m_canvas.Blit(*Find(hwnd)->surface, CRect(CPoint(), rect.Size()), rect.TopLeft());
    m_composedLayout = std::move(layout);
}

void CWindowManager::Present(bool force) {
    UpdateTitle();
    if (!m_dirty && !force) return;
    Compose();
    m_backend.Present(m_canvas, VisibleRect());
    m_dirty = false;
    m_lastPresentMs = m_backend.Clock().NowMs();
}

void CWindowManager::PresentWhileBusy() {
    // A queue that never runs dry (a fast animation) still shows a frame now and then. The
    // headless clock stands still while messages run, so tests see presents only when idle.
    if (!m_dirty || m_backend.IsHeadless()) return;
    if (m_backend.Clock().NowMs() - m_lastPresentMs >= kBusyPresentMs) Present();
}

// ---------------------------------------------------------------------------------------------
// Scroll bars

int CWindowManager::SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw) {
    Window* w = Find(hwnd);
    if (!w || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    SCROLLINFO& s = w->scroll[static_cast<size_t>(bar)];
    if (info.fMask & SIF_RANGE) {
        s.nMin = info.nMin;
        s.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) s.nPage = info.nPage;
    if (info.fMask & SIF_POS) s.nPos = info.nPos;
    int span = s.nMax - s.nMin + 1;
    if (s.nPage > static_cast<UINT>(std::max(span, 0))) s.nPage = static_cast<UINT>(std::max(span, 0));
    int maxPos = s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0);
    s.nPos = std::clamp(s.nPos, s.nMin, std::max(maxPos, s.nMin));
    s.nTrackPos = s.nPos;

    // A bar with nothing to scroll goes away unless the caller wants it kept (disabled).
    const bool needed = s.nMax > s.nMin && (s.nPage == 0 || static_cast<int>(s.nPage) <= s.nMax - s.nMin);
    const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    const bool shown = (w->style & bit) != 0;
    const bool want = needed || ((info.fMask & SIF_DISABLENOSCROLL) && shown);
    if ((info.fMask & (SIF_RANGE | SIF_PAGE)) && want != shown) {
        SetStyle(hwnd, want ? (w->style | bit) : (w->style & ~bit), w->exStyle);
        w = Find(hwnd);
        if (!w) return 0;
    } else if (redraw) {
        w->ncDirty = true;
        MarkDirty();
    }
    return w->scroll[static_cast<size_t>(bar)].nPos;
}

bool CWindowManager::GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info) const {
    const Window* w = Find(hwnd);
    if (!w || (bar != SB_HORZ && bar != SB_VERT)) return false;
    const SCROLLINFO& s = w->scroll[static_cast<size_t>(bar)];
    UINT mask = info.fMask;
    if (mask & SIF_RANGE) {
        info.nMin = s.nMin;
        info.nMax = s.nMax;
    }
    if (mask & SIF_PAGE) info.nPage = s.nPage;
    if (mask & SIF_POS) info.nPos = s.nPos;
    if (mask & SIF_TRACKPOS) info.nTrackPos = s.nTrackPos;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Timers

UINT_PTR CWindowManager::SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs) {
    if (!IsWindow(hwnd)) return 0;
    std::erase_if(m_pendingTimers, [&](const PendingTimer& p) { return p.hwnd == hwnd && p.id == id; });
    m_timers.SetWindowTimer(hwnd, id, elapseMs, [this](HWND h, std::uintptr_t idEvent) {
        // One WM_TIMER waits at most per timer, however late the loop is.
        for (const PendingTimer& p : m_pendingTimers) {
            if (p.hwnd == h && p.id == idEvent) return;
        }
        m_pendingTimers.push_back(PendingTimer{h, idEvent});
    });
    return id ? id : 1;
}

bool CWindowManager::KillTimer(HWND hwnd, UINT_PTR id) {
    std::erase_if(m_pendingTimers, [&](const PendingTimer& p) { return p.hwnd == hwnd && p.id == id; });
    return m_timers.KillWindowTimer(hwnd, id);
}

void CWindowManager::FireDueTimers() { m_timers.FireDue(m_backend.Clock().NowMs()); }

// ---------------------------------------------------------------------------------------------
// Cursor and keys

void CWindowManager::SetCursorPos(CPoint pt) {
    CSize screen = m_backend.GetScreenSize();
    pt.x = std::clamp(pt.x, 0, std::max(screen.cx - 1, 0));
    pt.y = std::clamp(pt.y, 0, std::max(screen.cy - 1, 0));
    m_cursor = pt;
    m_backend.WarpMouse(pt);
    InputEvent move;
    move.kind = InputEvent::MouseMove;
    move.pt = pt;
    m_synthetic.push_back(move);
}

HCURSOR CWindowManager::SetCursor(HCURSOR cursor) {
    HCURSOR old = m_cursorShape;
    m_cursorShape = cursor;
    if (m_waitCount == 0) m_backend.SetCursorShape(CursorShapeOf(cursor));
    return old;
}

void CWindowManager::BeginWaitCursor() {
    ++m_waitCount;
    m_backend.SetCursorShape(CursorShape::Wait);
}

void CWindowManager::EndWaitCursor() {
    if (m_waitCount == 0) return;
    if (--m_waitCount == 0) m_backend.SetCursorShape(CursorShapeOf(m_cursorShape));
}

short CWindowManager::GetKeyState(int vk) const {
    const InputState& s = m_backend.State();
    bool down = false;
    switch (vk) {
    case VK_LBUTTON:
        down = s.buttons[0];
        break;
    case VK_RBUTTON:
        down = s.buttons[1];
        break;
    case VK_MBUTTON:
        down = s.buttons[2];
        break;
    case VK_SHIFT:
        down = s.shift;
        break;
    case VK_CONTROL:
        down = s.control;
        break;
    case VK_MENU:
        down = s.alt;
        break;
    default:
        down = vk >= 0 && vk < 256 && m_keys[static_cast<size_t>(vk)];
        break;
    }
    return down ? static_cast<short>(0x8000) : 0;
}

WPARAM CWindowManager::MouseKeyFlags() const {
    const InputState& s = m_backend.State();
    WPARAM flags = 0;
    if (s.buttons[0]) flags |= MK_LBUTTON;
    if (s.buttons[1]) flags |= MK_RBUTTON;
    if (s.buttons[2]) flags |= MK_MBUTTON;
    if (s.shift) flags |= MK_SHIFT;
    if (s.control) flags |= MK_CONTROL;
    return flags;
}

// ---------------------------------------------------------------------------------------------
// Input routing

bool CWindowManager::RouteInput(const InputEvent& event, MSG& msg) {
    static constexpr UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    switch (event.kind) {
    case InputEvent::MouseMove:
        m_cursor = event.pt;
        if (m_track.active) return TrackNonClient(event);
        return RouteMouse(WM_MOUSEMOVE, event.pt, msg);
    case InputEvent::ButtonDown:
    case InputEvent::ButtonUp: {
        m_cursor = event.pt;
        if (m_track.active) return TrackNonClient(event);
        int b = std::clamp(event.button, 0, 2);
        return RouteMouse(event.kind == InputEvent::ButtonDown ? kDown[b] : kUp[b], event.pt, msg);
    }
    case InputEvent::Wheel: {
        // The classic routing: the wheel turns whatever has the keyboard.
        HWND target = m_focus ? m_focus : m_active;
        if (!target || IsInputBlocked(target)) return false;
        msg = MSG{};
        msg.hwnd = target;
        msg.message = WM_MOUSEWHEEL;
        msg.wParam = MAKEWPARAM(static_cast<int>(MouseKeyFlags()), event.wheelDelta);
        msg.lParam = PointParam(event.pt);
        msg.pt = event.pt;
        return true;
    }
    case InputEvent::KeyDown:
    case InputEvent::KeyUp: {
        const bool down = event.kind == InputEvent::KeyDown;
        const bool wasDown = event.vk < 256 && m_keys[event.vk];
        if (event.vk < 256) m_keys[event.vk] = down;
        HWND target = m_focus ? m_focus : m_active;
        if (!target || IsInputBlocked(target)) return false;
        const bool alt = m_backend.State().alt;
        // Alt combinations and F10 are system keys, as the classic keyboard has them.
        const bool sys = alt || event.vk == VK_F10 || event.vk == VK_MENU;
        UINT flags = 0;
        if (alt) flags |= KF_ALTDOWN;
        if (down && (event.repeat || wasDown)) flags |= KF_REPEAT;
        if (!down) flags |= KF_UP | KF_REPEAT;
        msg = MSG{};
        msg.hwnd = target;
        msg.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = event.vk;
        msg.lParam = static_cast<LPARAM>(1 | (static_cast<std::uint32_t>(flags) << 16));
        msg.pt = m_cursor;
        if (down && !sys) {
            // The keys that type a control character, as the translation step gives them.
            int ch = 0;
            if (event.vk == VK_RETURN) ch = '\r';
            if (event.vk == VK_ESCAPE) ch = 0x1B;
            if (event.vk == VK_TAB) ch = '\t';
            if (event.vk == VK_BACK) ch = 0x08;
            if (ch) PostMessage(target, WM_CHAR, static_cast<WPARAM>(ch), msg.lParam);
        }
        return true;
    }
    case InputEvent::Text: {
        HWND target = m_focus ? m_focus : m_active;
        if (target && !IsInputBlocked(target)) GenerateChars(target, event.text);
        return false;
    }
    case InputEvent::Quit: {
        // Closing the host window is closing the main frame from its system menu.
        if (HWND main = MainWindow()) {
            PostMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            PostQuitMessage(0);
        }
        return false;
    }
    case InputEvent::Expose:
        MarkDirty();
        return false;
    default:
        return false;
    }
}

void CWindowManager::GenerateChars(HWND target, const CString& text) {
    // One WM_CHAR per byte, a double-byte character's lead byte first: the classic ANSI
    // delivery, which keeps every handler working in CP932 bytes.
    for (int i = 0; i < text.GetLength(); ++i) {
        PostMessage(target, WM_CHAR, static_cast<unsigned char>(text[i]), 1);
    }
}

bool CWindowManager::RouteMouse(UINT clientMessage, CPoint pt, MSG& msg) {
    HWND target = m_capture;
    int hit = HTCLIENT;
    if (!target) {
        target = WindowFromPoint(pt);
        if (!target) return false;
        // Disabled windows (a modal loop's owners among them) get nothing from the mouse.
        if (IsInputBlocked(target)) return false;
        hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PointParam(pt)));
        if (!IsWindow(target)) return false;
        // A transparent child (a group box, a label) lets the mouse through to what lies beneath.
        while (hit == HTTRANSPARENT && IsChild(target)) {
            target = WindowBelowPoint(target, pt);
            if (!target || IsInputBlocked(target)) return false;
            hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PointParam(pt)));
            if (!IsWindow(target)) return false;
        }
        if (m_waitCount > 0) {
            m_backend.SetCursorShape(CursorShape::Wait);
        } else {
            SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, clientMessage));
        }
        if (!IsWindow(target)) return false;
        if (IsButtonDown(clientMessage)) {
            HWND top = GetTopLevel(target);
            if (top != m_active) {
                int answer = static_cast<int>(SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                                          MAKELPARAM(hit, clientMessage)));
                if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) Activate(top, WA_CLICKACTIVE);
                if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return false;
                if (!IsWindow(target)) return false;
            }
        }
    }

    msg = MSG{};
    msg.hwnd = target;
    msg.pt = pt;
    const std::uint64_t now = m_backend.Clock().NowMs();
    UINT message = clientMessage;
    if (IsButtonDown(clientMessage)) {
        const Window* w = Find(target);
        bool dbl = false;
        if (w && (w->classStyle & CS_DBLCLKS) && m_haveLastDown && m_lastDownWnd == target &&
            m_lastDownMessage == clientMessage && now - m_lastDownTime <= kDoubleClickMs &&
            std::abs(pt.x - m_lastDownPt.x) <= kDoubleClickBox / 2 &&
            std::abs(pt.y - m_lastDownPt.y) <= kDoubleClickBox / 2) {
            dbl = true;
        }
        if (dbl) {
            message = clientMessage + 2; // the DBLCLK message follows DOWN and UP
            m_haveLastDown = false;
        } else {
            m_haveLastDown = true;
            m_lastDownWnd = target;
            m_lastDownMessage = clientMessage;
            m_lastDownTime = now;
            m_lastDownPt = pt;
        }
    }
    if (hit == HTCLIENT) {
        CPoint c = pt - CSize(ClientOrigin(target).x, ClientOrigin(target).y);
        msg.message = message;
        msg.wParam = MouseKeyFlags();
        msg.lParam = PointParam(c);
    } else {
        if (hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT) return false;
        // The non-client messages are the client ones moved down by 0x160.
        msg.message = message - (static_cast<UINT>(WM_MOUSEMOVE) - static_cast<UINT>(WM_NCMOUSEMOVE));
        msg.wParam = static_cast<WPARAM>(hit);
        msg.lParam = PointParam(pt);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Non-client tracking: caption drags, the close box, scroll bars

void CWindowManager::StartNonClientTrack(HWND hwnd, int hit, CPoint pt) {
    Window* w = Find(hwnd);
    if (!w) return;
    m_track = NcTrack{};
    m_track.hwnd = hwnd;
    m_track.hit = hit;
    m_track.start = pt;
    m_track.startRect = w->rect;
    m_track.active = true;
    if (hit == HTCLOSE) w->ncDirty = true; // the box shows pressed
    if (hit == HTVSCROLL || hit == HTHSCROLL) {
        m_track.bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
        FrameLayout layout = Layout(*w);
        CRect barRect =
            (m_track.bar == SB_VERT ? layout.vscroll : layout.hscroll) + GetWindowRectScreen(hwnd).TopLeft();
        ScrollBarParts parts = ComputeScrollBarParts(barRect, m_track.bar == SB_VERT, w->scroll[m_track.bar]);
        const SCROLLINFO& s = w->scroll[static_cast<size_t>(m_track.bar)];
        m_track.startPos = s.nPos;
        if (parts.arrowLow.PtInRect(pt)) {
            m_track.part = SB_LINEUP;
        } else if (parts.arrowHigh.PtInRect(pt)) {
            m_track.part = SB_LINEDOWN;
        } else if (!parts.thumb.IsRectEmpty() && parts.thumb.PtInRect(pt)) {
            m_track.part = SB_THUMBTRACK;
        } else if (!parts.thumb.IsRectEmpty()) {
            bool low = m_track.bar == SB_VERT ? pt.y < parts.thumb.top : pt.x < parts.thumb.left;
            m_track.part = low ? SB_PAGEUP : SB_PAGEDOWN;
        } else {
            m_track.active = false; // a disabled bar does nothing
            return;
        }
        if (m_track.part != SB_THUMBTRACK) SendScroll(hwnd, m_track.bar, static_cast<UINT>(m_track.part), 0);
    }
}

void CWindowManager::SendScroll(HWND hwnd, int bar, UINT code, int pos) {
    SendMessage(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<int>(code), pos), 0);
}

int CWindowManager::ScrollPosFromThumb(const Window& w, int bar, CPoint pt) const {
    const SCROLLINFO& s = w.scroll[static_cast<size_t>(bar)];
    FrameLayout layout = Layout(w);
    CRect barRect = (bar == SB_VERT ? layout.vscroll : layout.hscroll) + GetWindowRectScreen(w.hwnd).TopLeft();
    SCROLLINFO atStart = s;
    atStart.nPos = m_track.startPos;
    ScrollBarParts parts = ComputeScrollBarParts(barRect, bar == SB_VERT, atStart);
    int travel =
        bar == SB_VERT ? parts.shaft.Height() - parts.thumb.Height() : parts.shaft.Width() - parts.thumb.Width();
    int maxPos = s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0);
    if (travel <= 0 || maxPos <= s.nMin) return s.nMin;
    int moved = bar == SB_VERT ? pt.y - m_track.start.y : pt.x - m_track.start.x;
    int thumbStart = bar == SB_VERT ? parts.thumb.top - parts.shaft.top : parts.thumb.left - parts.shaft.left;
    int offset = std::clamp(thumbStart + moved, 0, travel);
    return s.nMin + static_cast<int>((static_cast<long long>(offset) * (maxPos - s.nMin) + travel / 2) / travel);
}

bool CWindowManager::TrackNonClient(const InputEvent& event) {
    NcTrack track = m_track;
    Window* w = Find(track.hwnd);
    if (!w) {
        m_track = NcTrack{};
        return false;
    }
    const bool up = event.kind == InputEvent::ButtonUp && event.button == 0;
    if (track.hit == HTCAPTION) {
        CPoint delta = event.pt - CSize(track.start.x, track.start.y);
        CRect r = track.startRect;
        r.OffsetRect(delta.x, delta.y);
        SetWindowPos(track.hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (track.hit == HTVSCROLL || track.hit == HTHSCROLL) {
        if (track.part == SB_THUMBTRACK && (event.kind == InputEvent::MouseMove || up)) {
            int pos = ScrollPosFromThumb(*w, track.bar, event.pt);
            w->scroll[static_cast<size_t>(track.bar)].nTrackPos = pos;
            SendScroll(track.hwnd, track.bar, up ? SB_THUMBPOSITION : SB_THUMBTRACK, pos);
        }
        if (up && IsWindow(track.hwnd)) SendScroll(track.hwnd, track.bar, SB_ENDSCROLL, 0);
    } else if (track.hit == HTCLOSE && up && !w->closeDisabled) {
        FrameLayout layout = Layout(*w);
        if ((layout.closeBox + w->rect.TopLeft()).PtInRect(event.pt)) {
            PostMessage(track.hwnd, WM_SYSCOMMAND, SC_CLOSE, PointParam(event.pt));
        }
    }
    if (up) {
        m_track = NcTrack{};
        if (track.hit == HTCLOSE) InvalidateFrame(track.hwnd);
    }
    return false;
}

int CWindowManager::HitTest(HWND hwnd, CPoint screenPt) const {
    const Window* w = Find(hwnd);
    if (!w) return HTNOWHERE;
    CRect window = GetWindowRectScreen(hwnd);
    if (!window.PtInRect(screenPt)) return HTNOWHERE;
    CPoint p = screenPt - CSize(window.left, window.top);
    FrameLayout layout = Layout(*w);
    if (layout.client.PtInRect(p)) return HTCLIENT;
    if (layout.closeBox.PtInRect(p)) return HTCLOSE;
    if (layout.sysMenuBox.PtInRect(p)) return HTSYSMENU;
    if (layout.caption.PtInRect(p)) return HTCAPTION;
    if (layout.menuBar.PtInRect(p)) return HTMENU;
    if (layout.vscroll.PtInRect(p)) return HTVSCROLL;
    if (layout.hscroll.PtInRect(p)) return HTHSCROLL;
    return HTBORDER;
}

void CWindowManager::PaintNonClient(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return;
    DrawTarget t = GetDrawTarget(hwnd, true);
    if (!t.surface) return;
    FrameLayout layout = Layout(*w);
    NonClientState state;
    state.active = !(w->style & WS_CHILD) && m_active == hwnd;
    state.title = w->text;
    state.scroll[0] = w->scroll[0];
    state.scroll[1] = w->scroll[1];
    state.style = w->style;
    state.exStyle = w->exStyle;
    state.closePressed = m_track.active && m_track.hwnd == hwnd && m_track.hit == HTCLOSE && !w->closeDisabled;
    state.closeDisabled = w->closeDisabled;
    PaintNonClientArea(*t.surface, t.origin, t.clip, layout, state);
    menubar::Paint(hwnd, *t.surface, t.origin, t.clip, layout);
    MarkDirty();
}

// ---------------------------------------------------------------------------------------------
// The system's default handling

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
        std::uint32_t rgb = (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
                            (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
        // While painting, only what is being painted; else the whole client area.
        CRect area = t.clip;
        if (!m_eraseAreas.empty() && m_eraseAreas.back().first == hwnd) area = area & m_eraseAreas.back().second;
        t.surface->Fill(area, rgb);
        MarkDirty();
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
            if (SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            w = Find(hwnd);
            if (!w) return FALSE;
        }
        if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT && w->classCursor) {
            SetCursor(w->classCursor);
            return FALSE;
        }
        if (static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))) != HTCLIENT) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
        }
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if (child && w->parent) {
            LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
        // Unhandled turns go up to the parent.
        if (child && w->parent) return SendMessage(w->parent, WM_MOUSEWHEEL, wParam, lParam);
        return 0;
    case WM_CONTEXTMENU:
        if (child && w->parent) SendMessage(w->parent, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam);
        return 0;
    case WM_RBUTTONUP: {
        CPoint pt = ClientOrigin(hwnd) + CSize(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), PointParam(pt));
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_APPS) SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && m_backend.State().shift) {
            SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        }
        return 0;
    case WM_SYSCOMMAND:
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
        w->ncDirty = true;
        MarkDirty();
        return TRUE;
    case WM_GETTEXT: {
        if (!lParam || wParam == 0) return 0;
        char* out = reinterpret_cast<char*>(lParam);
        int n = std::min(static_cast<int>(wParam) - 1, w->text.GetLength());
        std::copy_n(w->text.GetString(), n, out);
        out[n] = '\0';
        return n;
    }
    case WM_SETFONT:
        w->font = reinterpret_cast<CFont*>(wParam);
        if (lParam) InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w->font);
    default:
        return 0;
    }
}

LRESULT CWindowManager::SendEraseBackground(HWND hwnd, WPARAM dc, const CRect& surfaceArea) {
    m_eraseAreas.emplace_back(hwnd, surfaceArea);
    LRESULT r = SendMessage(hwnd, WM_ERASEBKGND, dc, 0);
    m_eraseAreas.pop_back();
    return r;
}

void CWindowManager::EnableCloseCommand(HWND hwnd, bool enable) {
    Window* w = Find(hwnd);
    if (!w || w->closeDisabled == !enable) return;
    w->closeDisabled = !enable;
    InvalidateFrame(hwnd);
}

bool CWindowManager::IsCloseCommandEnabled(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && !w->closeDisabled;
}
