#pragma once
// The frame around the ship-name editor; its kind's row has the form refreshed whenever the
// developer comes back to it.
#include "editors/EditorFrame.h"

class CShipNameEditView;

class CShipNameEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CShipNameEditFrame)
public:
    CShipNameEditFrame();

    CShipNameEditView* GetEditView() const;
};
