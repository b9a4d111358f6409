/*
 * Builds the frame for PopupKind::SinarioEdit and hands out its view as CSinarioEditView, null for
 * another type.
 */
#include "editors/SinarioEditFrame.h"

#include "editors/SinarioEditView.h"

IMPLEMENT_DYNCREATE(CSinarioEditFrame, CEditorFrame)

CSinarioEditFrame::CSinarioEditFrame() : CEditorFrame(PopupKind::SinarioEdit) {}

CSinarioEditView* CSinarioEditFrame::GetEditView() const { return dynamic_cast<CSinarioEditView*>(GetEditorView()); }
