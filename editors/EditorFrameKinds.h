#pragma once
// The frame class of every developer editor kind, and the installation of the editors that are
// part of the program. An editor's Debug command opens it only once its view is installed with its
// frame; until then the command tells the developer that the editor is still to come.
#include "shell/PopupFrameKinds.h"

// The frame class of the kind; null for a kind that is not a developer editor or has no frame yet.
const CRuntimeClass* GetEditorFrameClass(PopupKind kind);
// Installs the kind with its editor frame and the view with its two hooks. FALSE when the kind has
// no editor frame.
BOOL InstallEditorView(PopupKind kind, const CRuntimeClass* viewClass, void (*prepareView)(CView*, int, CObject*),
                       void (*showObject)(CView*, CObject*));
// At start-up: every developer editor whose view is part of the program.
void InstallEditorFrames();
