/*
 * Ties the railway editor's pop-up frame to its form and refreshes that form on activation
 * changes.
 */
#include "editors/TrainEditFrame.h"

#include "editors/TrainEditView.h"

IMPLEMENT_DYNCREATE(CTrainEditFrame, CEditorFrame)

CTrainEditFrame::CTrainEditFrame() : CEditorFrame(PopupKind::TrainEdit) {}

CTrainEditView* CTrainEditFrame::GetEditView() const { return dynamic_cast<CTrainEditView*>(GetEditorView()); }

void CTrainEditFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CPopupFrame::OnActivate(state, other, minimized);
    // Leaving the frame as well as coming back to it.
    CTrainEditView* view = GetEditView();
    // Activation can arrive while the frame is still being created, before the form can be
    // refreshed.
    if (view && view->IsInitialised()) view->Refresh();
}
