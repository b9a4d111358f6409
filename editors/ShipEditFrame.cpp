#include "editors/ShipEditFrame.h"

#include "editors/ShipEditView.h"

IMPLEMENT_DYNCREATE(CShipEditFrame, CEditorFrame)

CShipEditFrame::CShipEditFrame() : CEditorFrame(PopupKind::ShipEdit) {}

CShipEditView* CShipEditFrame::GetEditView() const { return dynamic_cast<CShipEditView*>(GetEditorView()); }

void CShipEditFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    if (const CShipEditView* view = GetEditView(); view && view->IsExchanging()) {
        CPopupFrame::OnActivate(state, other, minimized);
        return;
    }
    CEditorFrame::OnActivate(state, other, minimized);
}
