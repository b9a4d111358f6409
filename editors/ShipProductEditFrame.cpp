#include "editors/ShipProductEditFrame.h"

#include "editors/ShipProductEditView.h"

IMPLEMENT_DYNCREATE(CShipProductEditFrame, CEditorFrame)

// The three kinds' rows are alike: the frame is built with the first.
CShipProductEditFrame::CShipProductEditFrame() : CEditorFrame(PopupKind::UsaShipProductEdit) {}

CShipProductEditView* CShipProductEditFrame::GetEditView() const {
    return dynamic_cast<CShipProductEditView*>(GetEditorView());
}
