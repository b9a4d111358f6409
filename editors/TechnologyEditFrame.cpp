#include "editors/TechnologyEditFrame.h"

#include "editors/TechnologyEditView.h"
#include "shell/PopupFrameKinds.h"

IMPLEMENT_DYNCREATE(CTechnologyEditFrame, CEditorFrame)

CTechnologyEditFrame::CTechnologyEditFrame() : CEditorFrame(PopupKind::TechnologyEdit) {}

void CTechnologyEditFrame::Install() {
    CPopupFrameKinds::Install(PopupKind::TechnologyEdit, {RUNTIME_CLASS(CTechnologyEditFrame),
                                                          RUNTIME_CLASS(CTechnologyEditView), nullptr, nullptr});
}

CTechnologyEditView* CTechnologyEditFrame::GetEditView() const {
    return dynamic_cast<CTechnologyEditView*>(GetEditorView());
}
