#include "editors/BaseEditFrame.h"

#include "core/TurnSteps.h"
#include "editors/BaseEditView.h"
#include "platform/WinApp.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CBaseEditFrame, CEditorFrame)

// Both kinds have the same row flags; the frame is made with the main map's.
CBaseEditFrame::CBaseEditFrame() : CEditorFrame(PopupKind::BaseEdit) {}

CBaseEditView* CBaseEditFrame::GetEditView() const { return dynamic_cast<CBaseEditView*>(GetEditorView()); }

BOOL CBaseEditFrame::DestroyWindow() {
    if (CWnd* main = AfxGetMainWnd()) SendStep(*main, TurnStep::EditedRoute, 0);
    return CEditorFrame::DestroyWindow();
}
