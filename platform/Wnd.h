#pragma once
// CWnd: the game's windows. The window itself (rectangle, styles, tree, state) lives in the window
// manager under its handle; CWnd wraps the handle and receives the messages through WindowProc,
// which calls the virtual handlers below. A class overrides the handlers it needs; the base ones
// do what the system does by default (Default()).
//
// Registered messages (ids from RegisterWindowMessage) arrive in OnRegisteredMessage; other
// messages without a handler can be taken in an override of WindowProc.
#include "platform/CmdTarget.h"
#include "platform/Cursor.h"
#include "platform/Geometry.h"
#include "platform/MessageBoxTypes.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/WindowDefs.h"

class CDC;
class CFont;
class CBrush;
using HBRUSH = CBrush*;
class CScrollBar;
class CMenu;
class CFrameWnd;
class CDataExchange;
struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;

#define afx_msg

// The kind of control asking in WM_CTLCOLOR<kind> (OnCtlColor's ctlType).
enum : UINT {
    CTLCOLOR_MSGBOX = 0,
    CTLCOLOR_EDIT = 1,
    CTLCOLOR_LISTBOX = 2,
    CTLCOLOR_BTN = 3,
    CTLCOLOR_DLG = 4,
    CTLCOLOR_SCROLLBAR = 5,
    CTLCOLOR_STATIC = 6,
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The object of a live window (a temporary one that only wraps the handle when the window has
    // none of its own, as controls made from a dialog template); null for a dead handle.
    static CWnd* FromHandle(HWND hwnd);
    // Takes over an existing window: its messages come to this object first, and what it leaves
    // (Default) goes to the window's class. FALSE when this object has a window already.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Lets the window go on without this object; returns its handle.
    HWND UnsubclassWindow();

    // ---- creation
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // parent: the parent of a WS_CHILD window, else the owner. nID: child id.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent,
                        UINT nID, void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const CRect& rect,
                  CWnd* parent, UINT nID, void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int cx,
                  int cy, HWND parent, void* menuOrId, void* context = nullptr);
    virtual BOOL DestroyWindow();

    // ---- messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // deep: grandchildren too. The messages are sent, not posted.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The system's handling of the message now being handled.
    LRESULT Default();
    // Before a queued message of this window or a child of it is dispatched; TRUE eats it.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // ---- tree
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    // The nearest ancestor that is a frame window.
    CFrameWnd* GetParentFrame() const;
    virtual BOOL IsFrameWnd() const { return FALSE; }
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetDlgItem(int id) const;
    CWnd* GetWindow(UINT cmd) const;
    CWnd* GetNextWindow(UINT cmd = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const; // the topmost child
    BOOL IsChild(const CWnd* wnd) const;
    static CWnd* WindowFromPoint(CPoint screenPt);
    CWnd* ChildWindowFromPoint(CPoint clientPt) const;

    // ---- geometry
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    void MapWindowPoints(CWnd* to, CRect* rect) const;
    void MapWindowPoints(CWnd* to, CPoint* points, int count) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    // Centres on the alternate owner, else the owner (the parent for children), else the work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // The window's frame has a menu bar area (the menu itself draws there).
    void SetHasMenuBar(BOOL hasMenuBar);
    BOOL HasMenuBar() const;
    // ---- menus (Menu.h)
    // The menu in the window's bar (a temporary object when no CMenu holds it), or null.
    CMenu* GetMenu() const;
    // Puts menu in the window's bar (null takes the bar away); the old menu is the caller's.
    BOOL SetMenu(CMenu* menu);
    // Shows the bar's items as they are now.
    void DrawMenuBar();
    // The window's system menu (see ::GetSystemMenu).
    CMenu* GetSystemMenu(BOOL revert) const;

    // ---- state
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    static CWnd* GetForegroundWindow();
    BOOL SetForegroundWindow();
    void BringWindowToTop();
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowText(char* buffer, int maxCount) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // ---- painting
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
    void ValidateRect(const CRect* rect);
    void UpdateWindow();
    BOOL RedrawWindow(const CRect* rect = nullptr, void* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(CRect* rect, BOOL erase = FALSE);
    // Moves the client area's pixels (and children) and invalidates what comes into view.
    void ScrollWindow(int dx, int dy, const CRect* scrollRect = nullptr, const CRect* clipRect = nullptr);
    // A drawing context on the client area outside WM_PAINT; give it back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    // ---- timers and scroll bars
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* callback = nullptr);
    BOOL KillTimer(UINT_PTR id);
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    int GetScrollLimit(int bar) const;

    // ---- children by id, as dialogs and form views use them
    void SetDlgItemText(int id, const char* text);
    int GetDlgItemText(int id, CString& text) const;
    int GetDlgItemText(int id, char* buffer, int maxCount) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    // Blanks, a sign ('-' only when signed), then digits up to the first other character; no
    // digit at all, a number out of range or no such child gives 0 with *translated FALSE.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Checks checkId and unchecks the other buttons with ids in [firstId, lastId].
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The next (previous) visible, enabled WS_TABSTOP control after ctl among this window's
    // children, wrapping around; ctl itself when there is no other; null when there is none.
    CWnd* GetNextDlgTabItem(CWnd* ctl, BOOL previous = FALSE) const;
    // The next (previous) visible, enabled control of ctl's WS_GROUP group, wrapping inside it.
    CWnd* GetNextDlgGroupItem(CWnd* ctl, BOOL previous = FALSE) const;

    // ---- data exchange (DataExchange.h)
    // Moves data between the controls and the members DoDataExchange binds: save TRUE reads the
    // controls (and validates), FALSE fills them. FALSE when a value was refused.
    virtual BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // ---- message boxes (MessageBox.h); caption null: the application's name
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    // ---- modal loops
    // Runs a nested loop until EndModalLoop; the owner chain of this window is disabled meanwhile
    // and every other window keeps getting its messages. Returns the EndModalLoop code, or -1
    // when the program is quitting (the quit request stays queued) or nothing can ever end it.
    int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    static constexpr UINT WF_CONTINUEMODAL = 0x0001;
    static constexpr UINT WF_MODALLOOP = 0x0002;
    UINT m_nFlags = 0;
    int m_nModalResult = -1;

protected:
    // ---- handlers (their names and arguments as the game's code writes them)
    afx_msg virtual int OnCreate(LPCREATESTRUCT cs);
    afx_msg virtual void OnDestroy();
    afx_msg virtual void OnNcDestroy();
    // After the window is gone; self-deleting windows delete themselves here.
    virtual void PostNcDestroy();
    afx_msg virtual void OnPaint();
    afx_msg virtual BOOL OnEraseBkgnd(CDC* dc);
    afx_msg virtual void OnNcPaint();
    afx_msg virtual void OnLButtonDown(UINT flags, CPoint point);
    afx_msg virtual void OnLButtonUp(UINT flags, CPoint point);
    afx_msg virtual void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg virtual void OnRButtonDown(UINT flags, CPoint point);
    afx_msg virtual void OnRButtonUp(UINT flags, CPoint point);
    afx_msg virtual void OnRButtonDblClk(UINT flags, CPoint point);
    afx_msg virtual void OnMouseMove(UINT flags, CPoint point);
    // pt in screen coordinates. TRUE when handled; the base passes the wheel to the parent.
    afx_msg virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
    // point (-1,-1) when the keyboard asked for the menu.
    afx_msg virtual void OnContextMenu(CWnd* wnd, CPoint point);
    afx_msg virtual void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags);
    afx_msg virtual void OnKeyUp(UINT nChar, UINT repeatCount, UINT flags);
    afx_msg virtual void OnChar(UINT nChar, UINT repeatCount, UINT flags);
    afx_msg virtual void OnSysKeyDown(UINT nChar, UINT repeatCount, UINT flags);
    afx_msg virtual void OnSysKeyUp(UINT nChar, UINT repeatCount, UINT flags);
    afx_msg virtual void OnTimer(UINT_PTR idEvent);
    afx_msg virtual void OnSize(UINT type, int cx, int cy);
    afx_msg virtual void OnMove(int x, int y);
    afx_msg virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg virtual BOOL OnNcActivate(BOOL active);
    afx_msg virtual int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    afx_msg virtual void OnSetFocus(CWnd* oldWnd);
    afx_msg virtual void OnKillFocus(CWnd* newWnd);
    afx_msg virtual void OnClose();
    afx_msg virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg virtual void OnCaptureChanged(CWnd* wnd);
    afx_msg virtual void OnShowWindow(BOOL show, UINT status);
    afx_msg virtual void OnEnable(BOOL enable);
    afx_msg virtual void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg virtual void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);
    afx_msg virtual void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar);
    // Before a pop-up menu of this window opens: its items may still change (update-UI).
    afx_msg virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    // TRUE when handled; FALSE lets the system have it. The base hands the command to OnCmdMsg,
    // after checking that a menu or accelerator command is not greyed by its update handler.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The colours a child control paints with (WM_CTLCOLOR<kind>): a brush for its background, or
    // null for the control's own. The base offers the message to the control's object first
    // (OnChildNotify), then to the system.
    afx_msg virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType);
    // Owner-drawn children; the base offers them to the control's object first.
    afx_msg virtual void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem);
    afx_msg virtual void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem);
    // A message that a child sent its parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR…, WM_DRAWITEM,
    // WM_MEASUREITEM), reflected to the child's own object: TRUE (with *result) when it took it,
    // and then the parent does not handle it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void DoDataExchange(CDataExchange* dx);
    // Offers a child's message to the child's object (OnChildNotify).
    BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Messages with ids from RegisterWindowMessage. The base returns 0.
    virtual LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam);

    friend class CWindowManager;
};

// The classic free functions on handles.
// A window without an object of its own, run by its class (a system class such as "BUTTON"); id
// is the child id of a WS_CHILD window. Null when it could not be created.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int cx,
                    int cy, HWND parent, UINT id);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
// Equal names give equal ids, from 0xC000 up.
UINT RegisterWindowMessage(const char* name);
BOOL IsWindow(HWND hwnd);
BOOL DestroyWindow(HWND hwnd);
// Removes every queued message with this id, whatever its window; returns how many.
int RemoveQueuedMessages(UINT message);
int GetSystemMetrics(int index);
// High bit set while the key (VK_SHIFT, VK_CONTROL, VK_LBUTTON, VK_RBUTTON …) is down.
short GetKeyState(int vk);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetFocus();
HWND GetActiveWindow();
HWND SetFocus(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL InvalidateRect(HWND hwnd, const CRect* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmd);
// Registers a window class with these settings and returns its name (the same settings give the
// same name). background: the brush the class erases with (its colour is kept); null or a hollow
// brush leaves erasing to the window.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr);
