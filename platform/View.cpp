/*
 * Ties a child window to a document. OnCreate registers the view with the document named in the
 * creation context, unhandled commands go on to m_pDocument, and the destructor takes the view off
 * the document again. For painting, OnPrepareDC sees the device context before OnDraw uses it.
 */
#include "platform/View.h"

#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/FrameWnd.h"
#include "platform/PaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CView::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    // lpCreateParams is cast unchecked: whoever creates a view must pass a CCreateContext or null.
    // With null the view starts without a document.
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPrepareDC(CDC*, void*) {}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
    if (activate && activateView == this) SetFocus();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) {
    int answer = CWnd::OnMouseActivate(topLevel, hitTest, message);
    // These two answers swallow the click, so the frame's active view stays as it is.
    if (answer == MA_NOACTIVATEANDEAT || answer == MA_ACTIVATEANDEAT) return answer;
    // A click makes the view the active one of its frame.
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() != this) frame->SetActiveView(this);
    return answer;
}

// A view must therefore be created with new, and nothing may touch it after this call.
void CView::PostNcDestroy() { delete this; }
