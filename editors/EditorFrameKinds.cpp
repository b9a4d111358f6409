#include "editors/EditorFrameKinds.h"

#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"

namespace {

struct EditorKind {
    PopupKind kind;
    const CRuntimeClass* frameClass;
};

const EditorKind kEditorKinds[] = {
    {PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditFrame)},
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
    // The header is one object: nothing to hand the view.
    InstallEditorView(PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditView), nullptr, nullptr);
}
