#pragma once
// Our own window system inside the one host window: every window's handle, rectangle, styles,
// parent and owner, z-order, visibility, enabled state, focus, capture and activation; the
// message queue and the order messages come out of it; input routing; the paint bookkeeping; and
// the compositor that puts the top-level windows' surfaces together on the desktop canvas.
//
// GUI thread only, except PostMessage. One manager exists at a time (AfxWinMain or the test
// harness makes it); the classic free functions and CWnd reach it through Current().
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"
#include "platform/Cursor.h"
#include "platform/FrameLayout.h"
#include "platform/MessageQueue.h"
#include "platform/String.h"
#include "platform/Surface.h"
#include "platform/TimerService.h"
#include "platform/WindowDefs.h"

class CWnd;
class CFont;
class CClassProc;

class CWindowManager {
public:
    // What one window is, as the system keeps it.
    struct Window {
        HWND hwnd = nullptr;
        CWnd* wnd = nullptr;
        UINT classStyle = 0;
        HCURSOR classCursor = nullptr;
        std::optional<COLORREF> classBackground;
        DWORD style = 0;
        DWORD exStyle = 0;
        CRect rect;                 // screen coordinates for top-level windows, parent client ones for children
        HWND parent = nullptr;      // children only
        HWND owner = nullptr;       // top-level windows only
        std::vector<HWND> children; // z-order, topmost first
        int id = 0;
        CString text;
        bool menuBar = false;
        bool minimized = false;
        bool destroying = false;
        CRect update; // invalid part of the client area, client coordinates
        bool erase = false;
        bool ncDirty = false;
        bool closeDisabled = false; // the Close command greyed: the close box neither works nor looks live
        CFont* font = nullptr;
        std::array<SCROLLINFO, 2> scroll{};    // SB_HORZ, SB_VERT
        std::unique_ptr<CSurface> surface;     // top-level windows only: the backing store
        std::unique_ptr<CClassProc> classProc; // system classes only
        std::unique_ptr<CWnd> (*wrapperFactory)() = nullptr;
        std::unique_ptr<CWnd> tempObject; // what FromHandle hands out for a window without an object
    };

    explicit CWindowManager(IBackend& backend);
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

    // The manager in use; null when none is running.
    static CWindowManager* Current();

    IBackend& Backend() { return m_backend; }
    CMessageQueue& Queue() { return m_queue; }
    CTimerService& Timers() { return m_timers; }

    // ---- window classes
    // The name under which these settings are registered; the same settings give the same name.
    const char* RegisterClass(UINT classStyle, HCURSOR cursor, std::optional<COLORREF> background);
    bool FindClass(const char* name, UINT& classStyle, HCURSOR& cursor, std::optional<COLORREF>& background) const;

    // ---- creation and destruction
    // Creates the window for wnd (null: a window without an object, run by its class) from cs (after PreCreateWindow):
    // WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, then shows it when WS_VISIBLE is set. Null when the window refused to
    // be created.
    HWND CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs);
    // Owned windows first; then WM_DESTROY to the window and down its children; then WM_NCDESTROY
    // from the innermost children up, after which each handle is dead.
    bool DestroyWindow(HWND hwnd);
    bool IsWindow(HWND hwnd) const { return Find(hwnd) != nullptr; }
    Window* Find(HWND hwnd);
    const Window* Find(HWND hwnd) const;
    CWnd* FromHandle(HWND hwnd) const;
    // A live window that lost its CWnd (the object was deleted without destroying it).
    void DetachObject(HWND hwnd, const CWnd* object);
    // Makes object the window's object (subclassing); false for a dead window.
    bool AttachObject(HWND hwnd, CWnd* object);
    // FromHandle, with a temporary object for a live window that has none of its own.
    CWnd* FromHandleOrTemporary(HWND hwnd);

    // ---- messages
    LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void PostQuitMessage(int exitCode);
    UINT RegisterWindowMessage(const char* name);
    int RemoveQueuedMessages(UINT message) { return m_queue.RemoveMessages(message); }
    // The window's class procedure, if it has one, else the system's default handling.
    LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SystemDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    enum class GetResult { Message, Quit, Starved };
    // The next message by the classic priorities: posted, input, quit, paint, timer. With wait,
    // blocks in the back end until one comes (presenting first); Starved when the back end says
    // nothing can ever happen. Without wait, Starved means none is waiting now.
    GetResult GetMessage(MSG& msg, bool wait);
    // True when GetMessage would return at once (due timers are fired and input is polled).
    bool IsMessageWaiting();
    LRESULT DispatchMessage(const MSG& msg);
    // The message being handled by SendMessage/DispatchMessage on the innermost level.
    const MSG* CurrentMessage() const;
    // How many times a waiting loop found that nothing could ever happen (headless only).
    int StarvedCount() const { return m_starved; }

    // ---- modal loops
    // A modal loop (a dialog's, a menu's) runs between these. A close request from the desktop
    // waits while one runs and reaches the main window once the last has ended.
    void EnterModalLoop() { ++m_modalLoops; }
    void LeaveModalLoop() { m_modalLoops = m_modalLoops > 0 ? m_modalLoops - 1 : 0; }
    bool InModalLoop() const { return m_modalLoops > 0; }

    // ---- geometry
    HWND GetParent(HWND hwnd) const;
    HWND GetOwner(HWND hwnd) const;
    HWND GetTopLevel(HWND hwnd) const;
    bool IsChild(HWND hwnd) const;
    CRect GetWindowRectScreen(HWND hwnd) const;
    CRect GetClientRectScreen(HWND hwnd) const;
    CPoint ClientOrigin(HWND hwnd) const; // client (0,0) in screen coordinates
    FrameLayout Layout(const Window& w) const;
    // Moves/sizes/reorders/shows/hides as SetWindowPos does; x, y are parent client or screen
    // coordinates like the window rectangle.
    bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    bool ShowWindow(HWND hwnd, int cmd);
    bool IsWindowVisible(HWND hwnd) const;
    bool IsIconic(HWND hwnd) const;
    void SetStyle(HWND hwnd, DWORD style, DWORD exStyle);
    void SetMenuBar(HWND hwnd, bool hasMenuBar);
    // Top-level windows from the top of the z-order down; children of a parent likewise.
    const std::vector<HWND>& TopLevelOrder() const { return m_zorder; }
    HWND GetWindow(HWND hwnd, UINT cmd) const;
    HWND WindowFromPoint(CPoint screenPt) const;
    HWND ChildWindowFromPoint(HWND parent, CPoint clientPt) const;

    // ---- state
    bool EnableWindow(HWND hwnd, bool enable); // the previous disabled state
    bool IsWindowEnabled(HWND hwnd) const;
    HWND SetFocus(HWND hwnd);
    HWND GetFocus() const { return m_focus; }
    HWND SetCapture(HWND hwnd);
    bool ReleaseCapture();
    HWND GetCapture() const { return m_capture; }
    HWND SetActiveWindow(HWND hwnd) { return Activate(hwnd, WA_ACTIVE); }
    HWND GetActiveWindow() const { return m_active; }
    bool BringWindowToTop(HWND hwnd);

    // ---- painting
    void InvalidateRect(HWND hwnd, const CRect* clientRect, bool erase);
    void ValidateRect(HWND hwnd, const CRect* clientRect);
    void InvalidateFrame(HWND hwnd);
    void EnableCloseCommand(HWND hwnd, bool enable);
    bool IsCloseCommandEnabled(HWND hwnd) const;
    bool UpdateWindow(HWND hwnd);
    bool GetUpdateRect(HWND hwnd, CRect& rect) const;
    // Where a window's drawing lands: its top-level's surface, the surface position of its
    // client (or window) origin, and the part it may touch in surface coordinates.
    struct DrawTarget {
        CSurface* surface = nullptr;
        CPoint origin;
        CRect clip;
    };
    DrawTarget GetDrawTarget(HWND hwnd, bool wholeWindow) const;
    // Starts painting: takes the update rectangle (client coordinates) and the erase flag, and
    // keeps the pixels of the children of a WS_CLIPCHILDREN window so that EndDraw puts them back.
    struct PaintState {
        CRect paint;
        bool erase = false;
    };
    PaintState BeginPaint(HWND hwnd);
    // WM_ERASEBKGND for the part being painted (surface coordinates); dc goes in wParam.
    LRESULT SendEraseBackground(HWND hwnd, WPARAM dc, const CRect& surfaceArea);
    int BeginDraw(HWND hwnd, const CRect& surfaceClip);
    void EndDraw(int token);
    void ScrollWindow(HWND hwnd, int dx, int dy);

    // ---- compositor
    // Something changed that is not followed by its area: the next present composes and shows
    // the whole desktop.
    void MarkDirty() {
        m_dirty = true;
        m_wholeDirty = true;
    }
    // A top-level window came, went, moved or changed its place in the stack: the next compose
    // takes what changed by comparing the windows' stacks.
    void MarkStackChanged() { m_dirty = true; }
    // A window was shown, hidden, moved or destroyed: a top-level window's change is found by the
    // stacks' comparison, a child's is not followed by its area.
    void MarkWindowChanged(bool child) {
        if (child) {
            MarkDirty();
        } else {
            MarkStackChanged();
        }
    }
    // The top-level surface of hwnd (or of its top-level window) changed within the rectangle
    // (surface coordinates): unless more changed, the next present composes and shows that part.
    void MarkDrawn(HWND hwnd, const CRect& surfaceRect);
    bool IsDirty() const { return m_dirty; }
    // Every compose and present takes the whole desktop, as if nothing were followed by its area.
    void SetWholeFrames(bool whole) { m_wholeFrames = whole; }
    // Puts every visible top-level surface on the canvas, bottom to top, and shows the visible
    // rectangle through the back end; only when something changed unless forced.
    void Present(bool force = false);
    // Posts the message once the screen shows the window system as it stands: after the next
    // present, or at the next present's turn when nothing is left to show. For work that would
    // only hold up the first frame (the music's start).
    void PostAfterPresent(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The desktop as the last present showed it.
    const CSurface& Canvas() {
        ComposePresented();
        return m_canvas;
    }
    // Composes what changed since the last compose (all of it after a change not followed by its
    // area; where windows moved, came or went, the rectangles of every window from the lowest
    // one that changed upwards, in both stacks) and answers that part of the canvas.
    CRect Compose();
    // With a back end that takes the desktop uncomposed, composes what the presents since the
    // last read left uncomposed and answers that part; an empty rectangle when nothing was left.
    CRect ComposePresented();
    // While messages keep coming without a pause, a present at most this often.
    static constexpr std::uint64_t kBusyPresentMs = 16;
    // The part of the desktop the host window shows: the main frame from its menu bar down,
    // without its side and bottom borders; the whole screen while there is no main frame or the
    // main window is a modal dialog.
    CRect VisibleRect() const;
    // The program's main window is a dialog running its modal loop (a dialog program).
    bool IsModalMainWindow(HWND main) const;
    static constexpr std::uint32_t kDesktopColour = 0x00000000;

    // ---- scroll bars
    int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw);
    bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info) const;

    // ---- timers (window timers deliver WM_TIMER at the lowest priority, once per expiry)
    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs);
    bool KillTimer(HWND hwnd, UINT_PTR id);
    // Fires due timers of the service (window timers only mark WM_TIMER as pending).
    void FireDueTimers();

    // ---- cursor and keys
    CPoint GetCursorPos() const { return m_cursor; }
    // Moves the logical cursor, warps the real one and makes a mouse move, even to the same
    // place: the game uses that to re-trigger hover.
    void SetCursorPos(CPoint pt);
    HCURSOR SetCursor(HCURSOR cursor);
    HCURSOR GetCursor() const { return m_cursorShape; }
    void BeginWaitCursor();
    void EndWaitCursor();
    bool IsWaitCursor() const { return m_waitCount > 0; }
    short GetKeyState(int vk) const;
    // The coming release of a button now held goes to no window: its press belonged to something
    // that has ended since (the menu a click outside closed). A new press of it cancels this.
    void DropButtonRelease(int button);

    // The main window (the app's), for the title and the host view; falls back to none.
    HWND MainWindow() const;

private:
    struct NcTrack {
        HWND hwnd = nullptr;
        int hit = HTNOWHERE;
        CPoint start;
        CRect startRect;
        int part = 0; // scroll bar part
        int bar = SB_VERT;
        int startPos = 0;
        bool active = false;
    };
    struct DrawSave {
        int token = 0;
        CSurface* surface = nullptr;
        std::vector<std::pair<CRect, CSurface>> kept;
    };
    // A drawing context attached to a window's surface: it may draw within clip until it ends.
    struct OpenDraw {
        int token = 0;
        HWND hwnd = nullptr;
        CRect clip; // surface coordinates
    };
    struct PendingTimer {
        HWND hwnd;
        UINT_PTR id;
    };

    HWND NewHandle();
    void Unlink(Window& w);
    void SendDestroyTree(HWND hwnd);
    void FinishDestroyTree(HWND hwnd);
    HWND Activate(HWND hwnd, UINT how);
    void ActivateNextAfter(HWND leaving);
    void RaiseTopLevel(HWND hwnd);
    void PlaceTopLevel(HWND hwnd, HWND insertAfter);
    void PlaceChild(Window& w, HWND insertAfter);
    void ResizeSurface(Window& w);
    void InvalidateTree(HWND hwnd, bool erase);
    bool IsInTree(HWND hwnd, HWND root) const;
    bool IsInputBlocked(HWND hwnd) const;
    HWND FindPaintTarget() const;
    HWND FindPaintTargetIn(HWND hwnd) const;
    HWND ChildFromPointDeep(HWND parent, CPoint screenPt) const;
    // What the point finds when child is transparent: a sibling below it, else the parent.
    HWND WindowBelowPoint(HWND child, CPoint screenPt) const;
    CRect WindowRectInSurface(HWND hwnd) const;
    CRect ClientClipInSurface(HWND hwnd) const;

    // Input
    bool RouteInput(const InputEvent& event, MSG& msg);
    bool RouteMouse(UINT clientMessage, CPoint pt, MSG& msg);
    void GenerateChars(HWND target, const CString& text);
    void RequestClose();
    bool PostPendingClose();
    bool IsHandlingClose(HWND hwnd) const;
    WPARAM MouseKeyFlags() const;
    bool TrackNonClient(const InputEvent& event);
    void StartNonClientTrack(HWND hwnd, int hit, CPoint pt);
    void SendScroll(HWND hwnd, int bar, UINT code, int pos);
    int ScrollPosFromThumb(const Window& w, int bar, CPoint pt) const;

    // Non-client painting and hit testing
    void PaintNonClient(HWND hwnd);
    int HitTest(HWND hwnd, CPoint screenPt) const;
    void UpdateTitle();
    void PresentWhileBusy();

    // A point as a message's lParam: x in the low word, y in the high one.
    static LPARAM PointParam(CPoint pt) { return MAKELPARAM(pt.x, pt.y); }

    static CWindowManager* s_current;

    IBackend& m_backend;
    CMessageQueue m_queue;
    CTimerService m_timers;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> m_windows;
    std::vector<HWND> m_zorder; // top-level windows, topmost first
    std::uintptr_t m_nextHandle = 0x10000;
    std::vector<std::pair<std::string, UINT>> m_registered;
    struct ClassInfo {
        std::string name;
        UINT style;
        HCURSOR cursor;
        std::optional<COLORREF> background;
    };
    std::vector<std::unique_ptr<ClassInfo>> m_classes;

    HWND m_focus = nullptr;
    HWND m_capture = nullptr;
    HWND m_active = nullptr;
    std::vector<MSG> m_sending; // messages being handled, innermost last
    std::vector<PendingTimer> m_pendingTimers;
    int m_starved = 0;
    std::thread::id m_guiThread;
    std::vector<std::pair<HWND, CRect>> m_eraseAreas;

    // Input state
    CPoint m_cursor;
    HCURSOR m_cursorShape = nullptr;
    int m_waitCount = 0;
    std::deque<InputEvent> m_synthetic; // made by the manager itself (SetCursorPos)
    HWND m_lastDownWnd = nullptr;
    UINT m_lastDownMessage = 0;
    std::uint64_t m_lastDownTime = 0;
    CPoint m_lastDownPt;
    bool m_haveLastDown = false;
    int m_modalLoops = 0;
    bool m_closePending = false; // a close request from the desktop waits for the modal loops
    NcTrack m_track;
    std::array<bool, 256> m_keys{};
    std::array<bool, 3> m_dropRelease{}; // per button: its next release goes nowhere

    // Compositor
    CSurface m_canvas;
    // The windows composed last time, bottom to top, with their rectangles: while they stay the
    // same, the desktop between them needs no fresh background.
    std::vector<std::pair<HWND, CRect>> m_composedLayout;
    bool m_dirty = true;
    // The next compose takes the whole desktop; else only m_damage.
    bool m_wholeDirty = true;
    bool m_wholeFrames = false;
    CRect m_damage;      // canvas coordinates, changed since the last compose
    CRect m_unpresented; // canvas coordinates, composed since the last present
    // The back end composes when it reads (ComposeWhenRead), and a present is not composed yet.
    bool m_composeWhenRead = false;
    bool m_presentUncomposed = false;
    std::vector<OpenDraw> m_openDraws;
    std::vector<MSG> m_afterPresent; // posted by the next present
    std::uint64_t m_lastPresentMs = 0;
    CString m_lastTitle;
    bool m_titleSet = false;
    std::vector<DrawSave> m_drawSaves;
    int m_nextDrawToken = 1;
};
