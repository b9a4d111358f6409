#pragma once
// CFrameWnd: a top-level window that lays out one view (pane id AFX_IDW_PANE_FIRST) over its
// client area and keeps track of the active view. Frames delete themselves after their window is
// destroyed; closing the main frame ends the program.
#include "platform/Accelerator.h"
#include "platform/Menu.h"
#include "platform/Wnd.h"

class CView;
class CDocument;
struct CCreateContext;

// The frame adds the document's name to its title (not done by this program's frames).
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // The default rectangle: position and size chosen by the window manager.
    static const CRect rectDefault;

    // menuName non-null: the frame has a menu bar.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                        const CRect& rect = rectDefault, CWnd* parent = nullptr, const char* menuName = nullptr,
                        DWORD exStyle = 0, CCreateContext* context = nullptr);
    // The frame of a document template: resource resourceId's menu in its bar and its accelerator
    // table, no title yet.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    // notify: the views hear OnActivateView (the old one first).
    void SetActiveView(CView* view, BOOL notify = TRUE);
    CDocument* GetActiveDocument() const;
    // Places the pane over the whole client area.
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Shows (nCmdShow, or as needed for -1: shown, restored) and activates the frame.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Makes the pane the active view if none is, runs OnInitialUpdate of every view inside, and
    // shows the frame when visible is TRUE.
    void InitialUpdateFrame(CDocument* doc, BOOL visible);
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    BOOL IsFrameWnd() const override { return TRUE; }

    // The frame's own menu (LoadFrame's, or the one the program switched to); destroyed with the
    // frame when it is not in the bar by then (the bar's menu goes with the window anyway).
    HMENU m_hMenuDefault = nullptr;
    // Keys translated before any window of the frame sees them.
    HACCEL m_hAccelTable = nullptr;
    BOOL LoadAccelTable(UINT resourceId);
    BOOL PreTranslateMessage(MSG* msg) override;
    // Commands go to the active view (and its document) first, then to the frame, then to the
    // application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    int OnCreate(LPCREATESTRUCT cs) override;
    // Runs the update handlers of the pop-up's items along the command chain.
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnClose() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    CView* m_pViewActive = nullptr;
    UINT m_nIDHelp = 0;
};
