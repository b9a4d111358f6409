#pragma once
// The information frame of every pop-up kind of the information screens, and the installation of
// the kinds whose views exist. A kind opens only once its view is installed with its frame; until
// then the main frame opens nothing for it.
#include "shell/PopupFrameKinds.h"

// The frame class of the kind; null for a kind that is not an information window.
const CRuntimeClass* GetInfoFrameClass(PopupKind kind);
// Installs the kind with its information frame and the view with its two hooks. FALSE when the
// kind is not an information window.
BOOL InstallInfoView(PopupKind kind, const CRuntimeClass* viewClass, void (*prepareView)(CView*, int, CObject*),
                     void (*showObject)(CView*, CObject*));
// At start-up: every information kind whose view is part of the program.
void InstallInfoFrames();
