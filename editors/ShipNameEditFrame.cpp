/*
 * Ties the frame to the ship-name popup kind and returns its view as the ship-name form, or null
 * when it is another type.
 */
#include "editors/ShipNameEditFrame.h"

#include "editors/ShipNameEditView.h"

IMPLEMENT_DYNCREATE(CShipNameEditFrame, CEditorFrame)

CShipNameEditFrame::CShipNameEditFrame() : CEditorFrame(PopupKind::ShipNameEdit) {}

CShipNameEditView* CShipNameEditFrame::GetEditView() const { return dynamic_cast<CShipNameEditView*>(GetEditorView()); }
