/*
 * Joins the land-weapon form to its pop-up frame and hands that form out by its own class.
 */
#include "editors/CorpsEditFrame.h"

#include "editors/CorpsEditView.h"

IMPLEMENT_DYNCREATE(CCorpsEditFrame, CEditorFrame)

CCorpsEditFrame::CCorpsEditFrame() : CEditorFrame(PopupKind::CorpsEdit) {}

// The dynamic_cast gives null when the frame's view is not a CCorpsEditView or there is none, so
// callers test the result.
CCorpsEditView* CCorpsEditFrame::GetEditView() const { return dynamic_cast<CCorpsEditView*>(GetEditorView()); }
