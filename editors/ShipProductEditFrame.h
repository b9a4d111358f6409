#pragma once
// The frame of the three construction schedule editors (US ships, British ships, British
// submarines), each kind a frame of its own, so that all three can be open at once. Their rows
// load no accelerator table and have the form show the schedule afresh whenever it is activated.
#include "editors/EditorFrame.h"

class CShipProductEditView;

class CShipProductEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CShipProductEditFrame)
public:
    CShipProductEditFrame();

    CShipProductEditView* GetEditView() const;
};
