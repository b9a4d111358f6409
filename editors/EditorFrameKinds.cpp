#include "editors/EditorFrameKinds.h"

#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"
#include "editors/TechnologyEditFrame.h"
#include "editors/TechnologyEditView.h"

namespace {

struct EditorKind {
    PopupKind kind;
    const CRuntimeClass* frameClass;
};

const EditorKind kEditorKinds[] = {
    {PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditFrame)},
    {PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditFrame)},
};

} // namespace

const CRuntimeClass* GetEditorFrameClass(PopupKind kind) {
    for (const EditorKind& editor : kEditorKinds)
        if (editor.kind == kind) return editor.frameClass;
    return nullptr;
}

BOOL InstallEditorView(PopupKind kind, const CRuntimeClass* viewClass, void (*prepareView)(CView*, int, CObject*),
                       void (*showObject)(CView*, CObject*)) {
    const CRuntimeClass* frameClass = GetEditorFrameClass(kind);
    if (!frameClass) return FALSE;
    CPopupFrameKinds::Install(kind, {frameClass, viewClass, prepareView, showObject});
    return TRUE;
}

void InstallEditorFrames() {
    // The header and the research state are one object each: nothing to hand the views.
    InstallEditorView(PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditView), nullptr, nullptr);
}
