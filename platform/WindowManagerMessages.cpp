// CWindowManager: sending and posting, the order messages come out of the queue, dispatching.
#include "platform/WindowManager.h"

#include <thread>

#include "platform/SoundDevices.h"
#include "platform/Wnd.h"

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
        PostPendingClose();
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
    PostPendingClose();
    if (!m_queue.IsEmpty() || !m_synthetic.empty() || m_queue.IsQuitPending()) return true;
    InputEvent event;
    if (m_backend.PollEvent(event)) {
        // Kept for GetMessage, which routes it with the back end's state of that moment.
        m_synthetic.push_front(event);
        return true;
    }
    return FindPaintTarget() != nullptr || !m_pendingTimers.empty();
}
