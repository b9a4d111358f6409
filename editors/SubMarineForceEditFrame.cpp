/*
 * Builds the editor frame for its pop-up kind and returns the form inside it, cast to the form's
 * own class.
 */
#include "editors/SubMarineForceEditFrame.h"

#include "editors/SubMarineForceEditView.h"

IMPLEMENT_DYNCREATE(CSubMarineForceEditFrame, CEditorFrame)

CSubMarineForceEditFrame::CSubMarineForceEditFrame() : CEditorFrame(PopupKind::SubMarineForceEdit) {}

CSubMarineForceEditView* CSubMarineForceEditFrame::GetEditView() const {
    return dynamic_cast<CSubMarineForceEditView*>(GetEditorView());
}
