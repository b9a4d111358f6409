/*
 * Builds the fleet editor's frame for its pop-up kind and returns its form as the form's own
 * class.
 */
#include "editors/TaskForceEditFrame.h"

#include "editors/TaskForceEditView.h"

IMPLEMENT_DYNCREATE(CTaskForceEditFrame, CEditorFrame)

CTaskForceEditFrame::CTaskForceEditFrame() : CEditorFrame(PopupKind::TaskForceEdit) {}

CTaskForceEditView* CTaskForceEditFrame::GetEditView() const {
    return dynamic_cast<CTaskForceEditView*>(GetEditorView());
}
