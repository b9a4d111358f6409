/*
 * Runs a top-level window from creation to deletion and hands commands and keyboard focus to its
 * active view. Create passes a CCreateContext along as the creation parameter; OnCreate reads it
 * back, and CreateView builds the view from its runtime class as the pane. InitialUpdateFrame
 * needs that pane, so it comes after creation: it picks the active view, runs the views' initial
 * updates and then shows the frame. Command routing, focus and document lookup share
 * m_pViewActive, a pointer the frame does not own, which OnDestroy clears.
 */
#include "platform/FrameWnd.h"

#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/View.h"
#include "platform/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent,
                       const char* menuName, DWORD exStyle, CCreateContext* context) {
    // The default rectangle's width would overflow: it only says "you choose".
    const bool useDefault = rect == rectDefault;
    int x = useDefault ? CW_USEDEFAULT : rect.left;
    int y = useDefault ? CW_USEDEFAULT : rect.top;
    int cx = useDefault ? CW_USEDEFAULT : rect.Width();
    int cy = useDefault ? CW_USEDEFAULT : rect.Height();
    // The menu itself comes from the menu module; here it only claims its bar.
    void* menu = menuName ? const_cast<char*>(menuName) : nullptr;
    // WS_CHILD is masked out so the frame stays top-level whatever style the caller passes. The
    // context travels as the creation parameter, which OnCreate casts back to CCreateContext, so
    // nothing of another type may be passed there.
    return CreateEx(exStyle, className, windowName, style & ~WS_CHILD, x, y, cx, cy, parent ? parent->m_hWnd : nullptr,
                    menu, context);
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    m_nIDHelp = resourceId;
    static const char kMenuMarker[] = "";
    // Only the marker's address counts: being non-null, it makes Create claim a menu bar before a
    // menu is loaded. The context's view is created inside this call, so it exists before the menu
    // and accelerators arrive.
    if (!Create(nullptr, nullptr, style, rectDefault, parent, kMenuMarker, 0, context)) return FALSE;
    if (HMENU menu = ::LoadMenu(resourceId)) {
        ::SetMenu(m_hWnd, menu);
        m_hMenuDefault = menu;
    }
    // The result is dropped, so a resource without an accelerator table does not make LoadFrame
    // fail.
    LoadAccelTable(resourceId);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(UINT resourceId) {
    // A table already held is kept rather than overwritten; FALSE therefore means either that or a
    // failed load.
    if (m_hAccelTable) return FALSE;
    m_hAccelTable = ::LoadAccelerators(resourceId);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    // The range covers key-down, key-up and character messages, plain and system ones, so mouse
    // and paint messages skip the table lookup.
    if (msg->message >= WM_KEYDOWN && msg->message <= WM_SYSCHAR && m_hAccelTable &&
        ::TranslateAccelerator(m_hWnd, m_hAccelTable, msg))
        return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pViewActive && ::IsWindow(m_pViewActive->m_hWnd) &&
        m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    CWnd::OnInitMenuPopup(popup, index, sysMenu);
    if (sysMenu || !popup) return;
    CCmdUI state;
    state.m_pMenu = popup;
    // Re-read the count every time: a handler may add or remove items.
    for (state.m_nIndex = 0; static_cast<int>(state.m_nIndex) < popup->GetMenuItemCount(); ++state.m_nIndex) {
        // The maximum is refreshed along with the index, so a handler that changes the menu sees
        // the count as it was just before its own call.
        state.m_nIndexMax = static_cast<UINT>(popup->GetMenuItemCount());
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators and sub-menus have nothing to ask; a sub-menu's items are asked when it opens.
        if (state.m_nID == 0 || state.m_nID == kMenuError) continue;
        state.DoUpdate(this);
    }
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    // Returning -1 aborts the window's creation, so a context whose view cannot be made also fails
    // the frame. Without a view class OnCreateClient succeeds and the frame starts empty.
    if (!OnCreateClient(cs, context)) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    if (context && context->m_pNewViewClass) {
        if (!CreateView(context, AFX_IDW_PANE_FIRST)) return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    if (!context || !context->m_pNewViewClass) return nullptr;
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    // An object of a class not derived from CWnd is freed here, because no window exists yet that
    // could do it.
    if (!view) {
        delete object;
        return nullptr;
    }
    CRect client;
    GetClientRect(&client);
    // Failed creation deletes a view itself (PostNcDestroy).
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, id, context)) return nullptr;
    return view;
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    CView* old = m_pViewActive;
    if (view == old) return;
    // Stored before the notifications, so handlers asking for the active view already get the new
    // one.
    m_pViewActive = view;
    if (!notify) return;
    if (old && ::IsWindow(old->m_hWnd)) old->OnActivateView(FALSE, view, old);
    // The old view's handler may itself have switched views; the second comparison keeps a view
    // that is no longer active from being told it is.
    if (view && m_pViewActive == view && ::IsWindow(view->m_hWnd)) view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::RecalcLayout(BOOL) {
    CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (!pane) return;
    CRect client;
    GetClientRect(&client);
    CRect current;
    pane->GetWindowRect(&current);
    // GetWindowRect gives screen coordinates, so they are converted before the comparison. A pane
    // already in place is not moved, which spares it a needless resize and repaint.
    ScreenToClient(&current);
    if (current != client) pane->MoveWindow(client, TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        // With -1, a hidden frame is shown and an iconic one restored; a frame already visible at
        // normal or maximized size keeps -1 and skips ShowWindow.
        if (!IsWindowVisible()) {
            nCmdShow = SW_SHOWNORMAL;
        } else if (IsIconic()) {
            nCmdShow = SW_RESTORE;
        }
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    // Restored or not, it comes to the front and takes the keyboard.
    if (IsIconic()) ShowWindow(SW_RESTORE);
    BringWindowToTop();
    SetActiveWindow();
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL visible) {
    if (!m_pViewActive) {
        CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
        // No notification yet: the view is told at the end, after its initial update has run.
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) SetActiveView(static_cast<CView*>(pane), FALSE);
    }
    // Every view inside hears it, deepest last, as the framework's broadcast reaches them.
    std::vector<HWND> views;
    // Handles are gathered before any view is called, since OnInitialUpdate may create or destroy
    // windows. The walk lists a view before its own descendants.
    std::vector<HWND> pending{m_hWnd};
    while (!pending.empty()) {
        HWND h = pending.back();
        pending.pop_back();
        for (CWnd* c = CWnd::FromHandle(h) ? CWnd::FromHandle(h)->GetTopWindow() : nullptr; c;
             c = c->GetNextWindow(GW_HWNDNEXT)) {
            if (c->IsKindOf(RUNTIME_CLASS(CView))) views.push_back(c->m_hWnd);
            pending.push_back(c->m_hWnd);
        }
    }
    for (HWND h : views) {
        // A window destroyed by an earlier view's update no longer maps to an object and is
        // skipped.
        if (CWnd* w = CWnd::FromHandle(h)) static_cast<CView*>(w)->OnInitialUpdate();
    }
    if (visible) ActivateFrame();
    if (m_pViewActive && ::IsWindow(m_pViewActive->m_hWnd)) m_pViewActive->OnActivateView(TRUE, m_pViewActive, nullptr);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A minimized frame has no useful client area, so the pane keeps its last size until the frame
    // is restored.
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd) {
    // The keyboard belongs to the active view.
    if (m_pViewActive && ::IsWindow(m_pViewActive->m_hWnd)) {
        m_pViewActive->SetFocus();
        return;
    }
    CWnd::OnSetFocus(oldWnd);
}

void CFrameWnd::OnClose() { DestroyWindow(); }

void CFrameWnd::OnDestroy() {
    // Cleared first, so commands and focus changes arriving during destruction no longer go to the
    // view.
    m_pViewActive = nullptr;
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault) ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = nullptr;
    CWnd::OnDestroy();
}

// Frames must therefore come from new, and no member may be touched after this call.
void CFrameWnd::PostNcDestroy() { delete this; }
