#include "editors/EditorFrameKinds.h"

#include "editors/CorpsEditFrame.h"
#include "editors/CorpsEditView.h"
#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"
#include "editors/TechnologyEditFrame.h"
#include "editors/TechnologyEditView.h"
#include "model/Corps.h"

namespace {

const PopupFrameClassRow kEditorKinds[] = {
    {PopupKind::CorpsEdit, RUNTIME_CLASS(CCorpsEditFrame)},
    {PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditFrame)},
    {PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditFrame)},
};

// F5 on a land-weapon sheet hands the editor the sheet's type.
void ShowCorpsEditType(CView* view, CObject* object) {
    if (auto* editor = dynamic_cast<CCorpsEditView*>(view)) editor->SelectTypeObject(dynamic_cast<CCorps*>(object));
}

} // namespace

const CRuntimeClass* GetEditorFrameClass(PopupKind kind) { return FindPopupFrameClass(kEditorKinds, kind); }

BOOL InstallEditorView(PopupKind kind, const CRuntimeClass* viewClass, void (*prepareView)(CView*, int, CObject*),
                       void (*showObject)(CView*, CObject*)) {
    return InstallPopupView(kEditorKinds, kind, viewClass, prepareView, showObject);
}

void InstallEditorFrames() {
    // The header and the research state are one object each: nothing to hand the views.
    InstallEditorView(PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::CorpsEdit, RUNTIME_CLASS(CCorpsEditView), nullptr, &ShowCorpsEditType);
}
