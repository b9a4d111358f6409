/*
 * Gives the shared editor frame its ship-class kind, and its form through a checked cast.
 */
#include "editors/ClassEditFrame.h"

#include "editors/ClassEditView.h"

IMPLEMENT_DYNCREATE(CClassEditFrame, CEditorFrame)

CClassEditFrame::CClassEditFrame() : CEditorFrame(PopupKind::ClassEdit) {}

CClassEditView* CClassEditFrame::GetEditView() const { return dynamic_cast<CClassEditView*>(GetEditorView()); }
