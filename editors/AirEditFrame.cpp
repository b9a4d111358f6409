#include "editors/AirEditFrame.h"

#include "editors/AirEditView.h"

IMPLEMENT_DYNCREATE(CAirEditFrame, CEditorFrame)

CAirEditFrame::CAirEditFrame() : CEditorFrame(PopupKind::AirEdit) {}

CAirEditView* CAirEditFrame::GetEditView() const { return dynamic_cast<CAirEditView*>(GetEditorView()); }
