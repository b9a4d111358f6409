/*
 * Gives the technology editor's pop-up frame its kind and returns its view, or null for another
 * view type.
 */
#include "editors/TechnologyEditFrame.h"

#include "editors/TechnologyEditView.h"

IMPLEMENT_DYNCREATE(CTechnologyEditFrame, CEditorFrame)

CTechnologyEditFrame::CTechnologyEditFrame() : CEditorFrame(PopupKind::TechnologyEdit) {}

CTechnologyEditView* CTechnologyEditFrame::GetEditView() const {
    return dynamic_cast<CTechnologyEditView*>(GetEditorView());
}
