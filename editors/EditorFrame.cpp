/*
 * Adds an accelerator table at creation and a refresh of the form on activation to the pop-up
 * frame, each switched by the row for the frame's kind.
 */
#include "editors/EditorFrame.h"

#include "editors/EditorFormView.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CEditorFrame, CPopupFrame)

CEditorFrame::CEditorFrame(PopupKind kind) : m_kind(kind) {}

CEditorFormView* CEditorFrame::GetEditorView() const {
    if (auto* active = dynamic_cast<CEditorFormView*>(GetActiveView())) return active;
    // Without an active editor form, the first pane's window is tried; the result is null if that
    // is not one either.
    return dynamic_cast<CEditorFormView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

int CEditorFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CPopupFrameKinds::Info(m_kind).accelerators) return EditorFrameOnCreate(cs);
    return CPopupFrame::OnCreate(cs);
}

int CEditorFrame::EditorFrameOnCreate(LPCREATESTRUCT cs) {
    if (CPopupFrame::OnCreate(cs) == -1) return -1;
    m_hAccelTable = LoadAccelerators(IDR_EDITOR_ACCELERATORS);
    return 0;
}

void CEditorFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CPopupFrame::OnActivate(state, other, minimized);
    if (!CPopupFrameKinds::Info(m_kind).refreshOnActivate) return;
    // Coming back to the frame, not leaving it.
    if (state != WA_ACTIVE && state != WA_CLICKACTIVE) return;
    CEditorFormView* view = GetEditorView();
    // An activation can come before the form's OnInitialUpdate, which does the first filling
    // itself.
    if (view && view->IsInitialised()) view->RefreshOnActivation();
}
