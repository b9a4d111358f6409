#include "platform/Wnd.h"

#include <algorithm>
#include <cstdint>

#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/DataExchange.h"
#include "platform/FrameWnd.h"
#include "platform/Menu.h"
#include "platform/SurfaceColor.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

CWindowManager* Wm() { return CWindowManager::Current(); }

// How many EN_KILLFOCUS notifications are being handled right now.
int s_killFocusDepth = 0;

CPoint PointFrom(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }
HWND HwndFrom(std::uintptr_t v) { return reinterpret_cast<HWND>(v); }

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    CWindowManager* wm = Wm();
    if (!wm || !m_hWnd || !wm->IsWindow(m_hWnd)) return;
    const CWindowManager::Window* w = wm->Find(m_hWnd);
    if (w && w->destroying) {
        // Deleted in the middle of its own destruction: the rest goes on without the object.
        wm->DetachObject(m_hWnd, this);
        return;
    }
    // Only this class's handlers can run now; the derived parts are gone.
    wm->DestroyWindow(m_hWnd);
    if (m_hWnd) wm->DetachObject(m_hWnd, this);
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(hwnd) : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    CWindowManager* wm = Wm();
    if (m_hWnd || !wm || !wm->IsWindow(hwnd)) return FALSE;
    // A previous object lets go, or its destructor would destroy the window under us.
    if (CWnd* old = wm->FromHandle(hwnd); old && old != this) old->m_hWnd = nullptr;
    return wm->AttachObject(hwnd, this) ? TRUE : FALSE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    return item && SubclassWindow(item->m_hWnd);
}

HWND CWnd::UnsubclassWindow() {
    HWND hwnd = m_hWnd;
    if (CWindowManager* wm = Wm(); wm && hwnd) wm->DetachObject(hwnd, this);
    m_hWnd = nullptr;
    return hwnd;
}

// ---------------------------------------------------------------------------------------------
// Creation

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent, UINT nID,
                  void* context) {
    return CreateEx(0, className, windowName, style, rect, parent, nID, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const CRect& rect,
                    CWnd* parent, UINT nID, void* context) {
    void* menuOrId = (style & WS_CHILD) ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(nID)) : nullptr;
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.Width(), rect.Height(),
                    parent ? parent->m_hWnd : nullptr, menuOrId, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int cx,
                    int cy, HWND parent, void* menuOrId, void* context) {
    CWindowManager* wm = Wm();
    if (!wm || m_hWnd) return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.hwndParent = parent;
    cs.hMenu = menuOrId;
    cs.lpCreateParams = context;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND h = wm->CreateWindowFor(this, cs);
    return h != nullptr;
}

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int cx,
                    int cy, HWND parent, UINT id) {
    CWindowManager* wm = Wm();
    if (!wm) return nullptr;
    CREATESTRUCT cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.hwndParent = parent;
    cs.hMenu = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    return wm->CreateWindowFor(nullptr, cs);
}

BOOL DestroyWindow(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm && wm->DestroyWindow(hwnd) ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
    CWindowManager* wm = Wm();
    if (!wm || !m_hWnd) return FALSE;
    return wm->DestroyWindow(m_hWnd) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowManager* wm = Wm();
    return wm ? wm->SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowManager* wm = Wm();
    return wm && wm->PostMessage(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    CWindowManager* wm = Wm();
    if (!wm) return;
    const CWindowManager::Window* w = wm->Find(m_hWnd);
    if (!w) return;
    // A copy: a receiver may create or destroy windows.
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        if (!wm->IsWindow(c)) continue;
        wm->SendMessage(c, message, wParam, lParam);
        if (deep) {
            if (CWnd* child = wm->FromHandleOrTemporary(c))
                child->SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowManager* wm = Wm();
    return wm ? wm->DefWindowProc(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
    CWindowManager* wm = Wm();
    const MSG* msg = wm ? wm->CurrentMessage() : nullptr;
    if (!msg) return 0;
    MSG copy = *msg;
    return DefWindowProc(copy.message, copy.wParam, copy.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every case returns straight from its handler: a handler may delete this object.
    const CPoint pt = PointFrom(lParam);
    const UINT repeat = static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    const UINT keyFlags = static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
    case WM_NCPAINT:
        OnNcPaint();
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), pt);
        return 0;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(static_cast<UINT>(LOWORD(wParam)), static_cast<short>(GET_WHEEL_DELTA_WPARAM(wParam)), pt);
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(HwndFrom(wParam)), pt);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_SYSKEYUP:
        OnSysKeyUp(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_TIMER:
        OnTimer(static_cast<UINT_PTR>(wParam));
        return 0;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)),
               HIWORD(static_cast<std::uintptr_t>(lParam)));
        return 0;
    case WM_MOVE:
        OnMove(pt.x, pt.y);
        return 0;
    case WM_ACTIVATE:
        OnActivate(static_cast<UINT>(LOWORD(wParam)), FromHandle(HwndFrom(static_cast<std::uintptr_t>(lParam))),
                   HIWORD(wParam) != 0);
        return 0;
    case WM_NCACTIVATE:
        return OnNcActivate(static_cast<BOOL>(wParam));
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(FromHandle(HwndFrom(wParam)),
                               static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                               static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lParam))));
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(HwndFrom(wParam)));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(HwndFrom(wParam)));
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_SETCURSOR:
        return OnSetCursor(FromHandle(HwndFrom(wParam)), static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                           static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lParam))));
    case WM_CAPTURECHANGED:
        OnCaptureChanged(FromHandle(HwndFrom(static_cast<std::uintptr_t>(lParam))));
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        return 0;
    case WM_ENABLE:
        OnEnable(static_cast<BOOL>(wParam));
        return 0;
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return 0;
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)),
                        static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                        HIWORD(static_cast<std::uintptr_t>(lParam)) != 0);
        return 0;
    case WM_HSCROLL:
        OnHScroll(static_cast<UINT>(LOWORD(wParam)), static_cast<UINT>(static_cast<short>(HIWORD(wParam))), nullptr);
        return 0;
    case WM_VSCROLL:
        OnVScroll(static_cast<UINT>(LOWORD(wParam)), static_cast<UINT>(static_cast<short>(HIWORD(wParam))), nullptr);
        return 0;
    case WM_COMMAND: {
        HWND control = HwndFrom(static_cast<std::uintptr_t>(lParam));
        if (control) {
            // A data exchange is filling the controls: what they report now is not the user's doing.
            if (IsNotifyLockedOut(m_hWnd)) return 0;
            // An edit that validates as it loses the focus shows a box and takes the focus back;
            // the edits that lose the focus meanwhile must not start the same, or two bad values
            // would bounce the focus between them for ever.
            if (HIWORD(wParam) == EN_KILLFOCUS) {
                if (s_killFocusDepth > 0) return 0;
                ++s_killFocusDepth;
                struct Leave {
                    ~Leave() { --s_killFocusDepth; }
                } leave;
                LRESULT result = 0;
                if (ReflectToChild(control, message, wParam, lParam, &result)) return result;
                if (OnCommand(wParam, lParam)) return 0;
                return DefWindowProc(message, wParam, lParam);
            }
            LRESULT result = 0;
            if (ReflectToChild(control, message, wParam, lParam, &result)) return result;
        }
        if (OnCommand(wParam, lParam)) return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    case WM_NOTIFY: {
        LRESULT result = 0;
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->hwndFrom) {
            if (IsNotifyLockedOut(m_hWnd)) return 0;
            if (ReflectToChild(header->hwndFrom, message, wParam, lParam, &result)) return result;
        }
        if (OnNotify(wParam, lParam, &result)) return result;
        return DefWindowProc(message, wParam, lParam);
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(OnCtlColor(reinterpret_cast<CDC*>(wParam),
                                                    FromHandle(HwndFrom(static_cast<std::uintptr_t>(lParam))),
                                                    message - WM_CTLCOLOREDIT + CTLCOLOR_EDIT));
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        if (message >= WM_REGISTERED_FIRST && message <= 0xFFFF) return OnRegisteredMessage(message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------------------
// Default handlers: what the system does

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }

void CWnd::OnNcDestroy() {
    // The main window's end is the program's end.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    Default();
    m_hWnd = nullptr;
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnClose() { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = static_cast<UINT>(LOWORD(wParam));
    int code = HIWORD(wParam);
    if (lParam == 0) {
        if (id == 0) return FALSE;
        // A menu or accelerator command may have been greyed since it was offered.
        if (!AfxIsCommandEnabled(this, id)) return TRUE;
        code = CN_COMMAND;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWindowManager* wm = Wm();
    // Only a control with an object of its own can take it; a bare one leaves it to us.
    CWnd* object = wm && child != m_hWnd ? wm->FromHandle(child) : nullptr;
    return object && object->OnChildNotify(message, wParam, lParam, result);
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    const UINT message = WM_CTLCOLOREDIT + ctlType - CTLCOLOR_EDIT;
    const auto wParam = reinterpret_cast<WPARAM>(dc);
    const auto lParam = reinterpret_cast<LPARAM>(wnd ? wnd->m_hWnd : nullptr);
    LRESULT result = 0;
    if (wnd && ReflectToChild(wnd->m_hWnd, message, wParam, lParam, &result)) return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(DefWindowProc(message, wParam, lParam));
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* drawItem) {
    LRESULT result = 0;
    if (drawItem && drawItem->CtlType != ODT_MENU &&
        ReflectToChild(drawItem->hwndItem, WM_DRAWITEM, drawItem->CtlID, reinterpret_cast<LPARAM>(drawItem), &result))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT* measureItem) {
    LRESULT result = 0;
    if (measureItem && measureItem->CtlType != ODT_MENU) {
        CWnd* item = GetDlgItem(static_cast<int>(measureItem->CtlID));
        if (item && ReflectToChild(item->m_hWnd, WM_MEASUREITEM, measureItem->CtlID,
                                   reinterpret_cast<LPARAM>(measureItem), &result))
            return;
    }
    Default();
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
LRESULT CWnd::OnRegisteredMessage(UINT, WPARAM, LPARAM) { return 0; }

// ---------------------------------------------------------------------------------------------
// Tree

CWnd* CWnd::GetParent() const {
    CWindowManager* wm = Wm();
    if (!wm) return nullptr;
    // Like the system's GetParent: a top-level window answers its owner.
    HWND h = wm->IsChild(m_hWnd) ? wm->GetParent(m_hWnd) : wm->GetOwner(m_hWnd);
    return wm->FromHandleOrTemporary(h);
}

CWnd* CWnd::GetOwner() const {
    CWindowManager* wm = Wm();
    if (!wm) return nullptr;
    return wm->FromHandleOrTemporary(wm->IsChild(m_hWnd) ? wm->GetParent(m_hWnd) : wm->GetOwner(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->GetTopLevel(m_hWnd)) : nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const {
    CWindowManager* wm = Wm();
    if (!wm) return nullptr;
    for (HWND h = wm->GetParent(m_hWnd); h; h = wm->GetParent(h)) {
        CWnd* w = wm->FromHandleOrTemporary(h);
        if (w && w->IsFrameWnd()) return static_cast<CFrameWnd*>(w);
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    return w ? w->id : 0;
}

int CWnd::SetDlgCtrlID(int id) {
    CWindowManager* wm = Wm();
    CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    if (!w) return 0;
    int old = w->id;
    w->id = id;
    return old;
}

CWnd* CWnd::GetDlgItem(int id) const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    if (!w) return nullptr;
    for (HWND c : w->children) {
        const CWindowManager::Window* cw = wm->Find(c);
        if (cw && cw->id == id) return wm->FromHandleOrTemporary(c);
    }
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT cmd) const {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->GetWindow(m_hWnd, cmd)) : nullptr;
}

CWnd* CWnd::GetNextWindow(UINT cmd) const { return GetWindow(cmd); }
CWnd* CWnd::GetTopWindow() const { return GetWindow(GW_CHILD); }

BOOL CWnd::IsChild(const CWnd* wnd) const {
    CWindowManager* wm = Wm();
    if (!wm || !wnd || wnd == this) return FALSE;
    for (HWND h = wm->GetParent(wnd->m_hWnd); h; h = wm->GetParent(h)) {
        if (h == m_hWnd) return TRUE;
    }
    return FALSE;
}

CWnd* CWnd::WindowFromPoint(CPoint screenPt) {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->WindowFromPoint(screenPt)) : nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(CPoint clientPt) const {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->ChildWindowFromPoint(m_hWnd, clientPt)) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Geometry

void CWnd::GetWindowRect(CRect* rect) const {
    CWindowManager* wm = Wm();
    if (rect) *rect = wm ? wm->GetWindowRectScreen(m_hWnd) : CRect();
}

void CWnd::GetClientRect(CRect* rect) const {
    CWindowManager* wm = Wm();
    if (!rect) return;
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    *rect = w ? CRect(CPoint(0, 0), wm->Layout(*w).client.Size()) : CRect();
}

void CWnd::ClientToScreen(CPoint* point) const {
    CWindowManager* wm = Wm();
    if (wm && point) point->Offset(wm->ClientOrigin(m_hWnd));
}

void CWnd::ClientToScreen(CRect* rect) const {
    CWindowManager* wm = Wm();
    if (wm && rect) rect->OffsetRect(wm->ClientOrigin(m_hWnd));
}

void CWnd::ScreenToClient(CPoint* point) const {
    CWindowManager* wm = Wm();
    if (wm && point) *point -= wm->ClientOrigin(m_hWnd);
}

void CWnd::ScreenToClient(CRect* rect) const {
    CWindowManager* wm = Wm();
    if (wm && rect) *rect -= wm->ClientOrigin(m_hWnd);
}

void CWnd::MapWindowPoints(CWnd* to, CRect* rect) const {
    CWindowManager* wm = Wm();
    if (!wm || !rect) return;
    rect->OffsetRect(wm->ClientOrigin(m_hWnd));
    if (to) *rect -= wm->ClientOrigin(to->m_hWnd);
}

void CWnd::MapWindowPoints(CWnd* to, CPoint* points, int count) const {
    CWindowManager* wm = Wm();
    if (!wm || !points) return;
    CPoint shift = wm->ClientOrigin(m_hWnd);
    if (to) shift -= wm->ClientOrigin(to->m_hWnd);
    for (int i = 0; i < count; ++i)
        points[i] += shift;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    CWindowManager* wm = Wm();
    if (!wm) return;
    wm->SetWindowPos(m_hWnd, nullptr, x, y, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return SetWindowPos(insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags);
}

BOOL CWnd::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    CWindowManager* wm = Wm();
    return wm && wm->SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags) ? TRUE : FALSE;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(m_hWnd)) return;
    const bool child = wm->IsChild(m_hWnd);
    CRect bounds;
    HWND centreOn = alternateOwner ? alternateOwner->m_hWnd : (child ? wm->GetParent(m_hWnd) : wm->GetOwner(m_hWnd));
    // Hidden or minimised owners give no place to centre on.
    if (centreOn && (!wm->IsWindowVisible(centreOn) || wm->IsIconic(centreOn))) centreOn = nullptr;
    if (child) {
        HWND parent = wm->GetParent(m_hWnd);
        bounds = wm->GetClientRectScreen(parent);
        if (centreOn && centreOn != parent) bounds = wm->GetWindowRectScreen(centreOn);
    } else {
        bounds = centreOn ? wm->GetWindowRectScreen(centreOn) : wm->Backend().GetWorkArea();
    }
    CRect mine = wm->GetWindowRectScreen(m_hWnd);
    CPoint topLeft(bounds.left + (bounds.Width() - mine.Width()) / 2,
                   bounds.top + (bounds.Height() - mine.Height()) / 2);
    if (!child) {
        // Kept on the work area, as the system does for top-level windows, and below the top of
        // what the host shows: a window taller than that keeps its title bar on view.
        CRect work = wm->Backend().GetWorkArea();
        const int top = std::max(work.top, wm->VisibleRect().top);
        topLeft.x = std::max(work.left, std::min(topLeft.x, work.right - mine.Width()));
        topLeft.y = std::max(top, std::min(topLeft.y, work.bottom - mine.Height()));
    } else {
        topLeft -= wm->ClientOrigin(wm->GetParent(m_hWnd));
    }
    wm->SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetHasMenuBar(BOOL hasMenuBar) {
    if (CWindowManager* wm = Wm()) wm->SetMenuBar(m_hWnd, hasMenuBar != FALSE);
}

BOOL CWnd::HasMenuBar() const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    return w && w->menuBar;
}

// ---------------------------------------------------------------------------------------------
// State

BOOL CWnd::ShowWindow(int cmd) {
    CWindowManager* wm = Wm();
    return wm && wm->ShowWindow(m_hWnd, cmd) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    CWindowManager* wm = Wm();
    return wm && wm->IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsIconic() const {
    CWindowManager* wm = Wm();
    return wm && wm->IsIconic(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    CWindowManager* wm = Wm();
    return wm && wm->EnableWindow(m_hWnd, enable != FALSE) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const {
    CWindowManager* wm = Wm();
    return wm && wm->IsWindowEnabled(m_hWnd);
}

CWnd* CWnd::SetFocus() {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->SetFocus(m_hWnd)) : nullptr;
}

CWnd* CWnd::GetFocus() {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->GetFocus()) : nullptr;
}

CWnd* CWnd::SetCapture() {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->SetCapture(m_hWnd)) : nullptr;
}

CWnd* CWnd::GetCapture() {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->GetCapture()) : nullptr;
}

CWnd* CWnd::SetActiveWindow() {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->SetActiveWindow(m_hWnd)) : nullptr;
}

CWnd* CWnd::GetActiveWindow() {
    CWindowManager* wm = Wm();
    return wm ? wm->FromHandleOrTemporary(wm->GetActiveWindow()) : nullptr;
}

// One program on the desktop: the foreground window is the active one.
CWnd* CWnd::GetForegroundWindow() { return GetActiveWindow(); }

BOOL CWnd::SetForegroundWindow() {
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(m_hWnd)) return FALSE;
    wm->SetActiveWindow(m_hWnd);
    return TRUE;
}

void CWnd::BringWindowToTop() {
    if (CWindowManager* wm = Wm()) wm->BringWindowToTop(m_hWnd);
}

DWORD CWnd::GetStyle() const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    return w ? w->style : 0;
}

DWORD CWnd::GetExStyle() const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    return w ? w->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    if (!w) return FALSE;
    DWORD style = (w->style & ~remove) | add;
    if (style == w->style) return FALSE;
    wm->SetStyle(m_hWnd, style, w->exStyle);
    if (swpFlags) {
        wm->SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    }
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    if (!w) return FALSE;
    DWORD exStyle = (w->exStyle & ~remove) | add;
    if (exStyle == w->exStyle) return FALSE;
    wm->SetStyle(m_hWnd, w->style, exStyle);
    if (swpFlags) {
        wm->SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    }
    return TRUE;
}

void CWnd::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

void CWnd::GetWindowText(CString& text) const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    text = w ? w->text : CString();
}

int CWnd::GetWindowText(char* buffer, int maxCount) const {
    if (!buffer || maxCount <= 0) return 0;
    CString text;
    GetWindowText(text);
    int n = std::min(text.GetLength(), maxCount - 1);
    std::copy_n(text.GetString(), n, buffer);
    buffer[n] = '\0';
    return n;
}

int CWnd::GetWindowTextLength() const {
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetFont(CFont* font, BOOL redraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

CFont* CWnd::GetFont() const {
    CWindowManager* wm = Wm();
    const CWindowManager::Window* w = wm ? wm->Find(m_hWnd) : nullptr;
    return w ? w->font : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Painting

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

void CWnd::InvalidateRect(const CRect* rect, BOOL erase) {
    if (CWindowManager* wm = Wm()) wm->InvalidateRect(m_hWnd, rect, erase != FALSE);
}

void CWnd::ValidateRect(const CRect* rect) {
    if (CWindowManager* wm = Wm()) wm->ValidateRect(m_hWnd, rect);
}

void CWnd::UpdateWindow() {
    if (CWindowManager* wm = Wm()) wm->UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(const CRect* rect, void*, UINT flags) {
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(m_hWnd)) return FALSE;
    if (flags & RDW_FRAME) wm->InvalidateFrame(m_hWnd);
    if (flags & RDW_INVALIDATE) wm->InvalidateRect(m_hWnd, rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE) wm->ValidateRect(m_hWnd, rect);
    if (flags & RDW_UPDATENOW) {
        wm->UpdateWindow(m_hWnd);
        if (flags & RDW_ALLCHILDREN) {
            // Parents before children, as the paint order is.
            std::vector<HWND> pending{m_hWnd};
            while (!pending.empty()) {
                HWND h = pending.front();
                pending.erase(pending.begin());
                const CWindowManager::Window* w = wm->Find(h);
                if (!w) continue;
                std::vector<HWND> children(w->children.rbegin(), w->children.rend());
                for (HWND c : children) {
                    wm->UpdateWindow(c);
                    pending.push_back(c);
                }
            }
        }
    }
    return TRUE;
}

BOOL CWnd::GetUpdateRect(CRect* rect, BOOL) {
    CWindowManager* wm = Wm();
    CRect r;
    bool any = wm && wm->GetUpdateRect(m_hWnd, r);
    if (rect) *rect = r;
    return any ? TRUE : FALSE;
}

void CWnd::ScrollWindow(int dx, int dy, const CRect*, const CRect*) {
    if (CWindowManager* wm = Wm()) wm->ScrollWindow(m_hWnd, dx, dy);
}

// ---------------------------------------------------------------------------------------------
// Timers and scroll bars

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*) {
    CWindowManager* wm = Wm();
    return wm ? wm->SetTimer(m_hWnd, id, elapseMs) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    CWindowManager* wm = Wm();
    return wm && wm->KillTimer(m_hWnd, id) ? TRUE : FALSE;
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw) {
    CWindowManager* wm = Wm();
    if (!wm || !info || !wm->IsWindow(m_hWnd)) return FALSE;
    wm->SetScrollInfo(m_hWnd, bar, *info, redraw != FALSE);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
    CWindowManager* wm = Wm();
    if (!wm || !info) return FALSE;
    info->fMask = mask;
    return wm->GetScrollInfo(m_hWnd, bar, *info) ? TRUE : FALSE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
    CWindowManager* wm = Wm();
    if (!wm) return 0;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    wm->GetScrollInfo(m_hWnd, bar, info);
    int old = info.nPos;
    info.fMask = SIF_POS;
    info.nPos = pos;
    wm->SetScrollInfo(m_hWnd, bar, info, redraw != FALSE);
    return old;
}

int CWnd::GetScrollPos(int bar) const {
    SCROLLINFO info;
    return GetScrollInfo(bar, &info, SIF_POS) ? info.nPos : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(bar, &info, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
    SCROLLINFO info;
    GetScrollInfo(bar, &info, SIF_RANGE);
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
}

int CWnd::GetScrollLimit(int bar) const {
    SCROLLINFO info;
    if (!GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE)) return 0;
    return std::max(info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0), info.nMin);
}

// ---------------------------------------------------------------------------------------------
// Modal loops

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int result) {
    m_nModalResult = result;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wakes the loop if it is waiting; the message itself does nothing.
        PostMessage(WM_NULL);
    }
}

int CWnd::RunModalLoop(DWORD) {
    CWindowManager* wm = Wm();
    CWinApp* app = AfxGetApp();
    if (!wm || !wm->IsWindow(m_hWnd)) return -1;
    HWND self = m_hWnd;

    // Only the owner chain waits; every other window goes on (timers, the map's blinking).
    std::vector<HWND> disabled;
    HWND top = wm->GetTopLevel(self);
    for (HWND o = wm->GetOwner(top); o; o = wm->GetOwner(o)) {
        if (wm->IsWindowEnabled(o)) {
            wm->EnableWindow(o, false);
            disabled.push_back(o);
        }
    }

    m_nFlags |= WF_CONTINUEMODAL | WF_MODALLOOP;
    m_nModalResult = -1;
    wm->EnterModalLoop();
    bool idle = true;
    bool quitting = false;
    int quitCode = 0;
    for (;;) {
        if (!wm->IsWindow(self)) break; // the window died: the code set so far stands
        if (!ContinueModal()) break;
        // Idle: the owner hears about it once per quiet spell, as the system's dialog loop does.
        if (idle && !wm->IsMessageWaiting()) {
            HWND owner = wm->GetOwner(top);
            if (owner) wm->SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(self));
            idle = false;
            continue;
        }
        MSG msg;
        CWindowManager::GetResult got = wm->GetMessage(msg, true);
        if (got == CWindowManager::GetResult::Quit) {
            quitting = true;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (got == CWindowManager::GetResult::Starved) {
            // A scripted step may have pumped the messages that ended the loop itself.
            if (ContinueModal()) m_nModalResult = -1;
            break;
        }
        if (!app || !app->PreTranslateMessage(&msg)) wm->DispatchMessage(msg);
        if (msg.message != WM_PAINT && msg.message != WM_MOUSEMOVE) idle = true;
    }
    wm->LeaveModalLoop();
    int result = quitting ? -1 : m_nModalResult;
    if (wm->IsWindow(self)) m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);

    // Owners come back before the modal window goes, so activation can return to them.
    for (auto it = disabled.rbegin(); it != disabled.rend(); ++it)
        wm->EnableWindow(*it, true);
    if (quitting) wm->PostQuitMessage(quitCode); // every loop out to the outermost one ends
    return result;
}

// ---------------------------------------------------------------------------------------------
// Free functions

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowManager* wm = Wm();
    return wm ? wm->SendMessage(hwnd, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowManager* wm = Wm();
    return wm && wm->PostMessage(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode) {
    if (CWindowManager* wm = Wm()) wm->PostQuitMessage(exitCode);
}

UINT RegisterWindowMessage(const char* name) {
    CWindowManager* wm = Wm();
    return wm ? wm->RegisterWindowMessage(name) : 0;
}

BOOL IsWindow(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm && wm->IsWindow(hwnd);
}

int RemoveQueuedMessages(UINT message) {
    CWindowManager* wm = Wm();
    return wm ? wm->RemoveQueuedMessages(message) : 0;
}

int GetSystemMetrics(int index) {
    CWindowManager* wm = Wm();
    CSize screen = wm ? wm->Backend().GetScreenSize() : CSize();
    switch (index) {
    case SM_CXSCREEN:
        return screen.cx;
    case SM_CYSCREEN:
        return screen.cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return kMetricScrollBar;
    case SM_CYCAPTION:
        return kMetricCaption;
    case SM_CYSMCAPTION:
        return kMetricSmallCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kMetricBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kMetricDlgFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kMetricThickFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kMetricEdge;
    case SM_CYMENU:
        return kMetricMenu;
    default:
        return 0;
    }
}

short GetKeyState(int vk) {
    CWindowManager* wm = Wm();
    return wm ? wm->GetKeyState(vk) : 0;
}

BOOL ReleaseCapture() {
    CWindowManager* wm = Wm();
    return wm && wm->ReleaseCapture() ? TRUE : FALSE;
}

HWND GetCapture() {
    CWindowManager* wm = Wm();
    return wm ? wm->GetCapture() : nullptr;
}

HWND GetFocus() {
    CWindowManager* wm = Wm();
    return wm ? wm->GetFocus() : nullptr;
}

HWND GetActiveWindow() {
    CWindowManager* wm = Wm();
    return wm ? wm->GetActiveWindow() : nullptr;
}

HWND SetFocus(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm ? wm->SetFocus(hwnd) : nullptr;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    CWindowManager* wm = Wm();
    return wm && wm->EnableWindow(hwnd, enable != FALSE) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm && wm->IsWindowVisible(hwnd);
}

BOOL IsWindowEnabled(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm && wm->IsWindowEnabled(hwnd);
}

BOOL InvalidateRect(HWND hwnd, const CRect* rect, BOOL erase) {
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(hwnd)) return FALSE;
    wm->InvalidateRect(hwnd, rect, erase != FALSE);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    CWindowManager* wm = Wm();
    return wm && wm->UpdateWindow(hwnd) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int cmd) {
    CWindowManager* wm = Wm();
    return wm && wm->ShowWindow(hwnd, cmd) ? TRUE : FALSE;
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background) {
    CWindowManager* wm = Wm();
    if (!wm) return nullptr;
    std::optional<COLORREF> colour;
    // The colour is taken now: the class outlives whatever brush object was passed.
    if (background && !background->IsHollow()) colour = background->GetColor();
    return wm->RegisterClass(classStyle, cursor, colour);
}
