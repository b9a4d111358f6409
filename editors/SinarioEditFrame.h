#pragma once
// The frame around the scenario header editor. Its kind's row has it show the header afresh
// whenever the developer comes back to it, with the changes the game or another editor made
// meanwhile.
#include "editors/EditorFrame.h"

class CSinarioEditView;

class CSinarioEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CSinarioEditFrame)
public:
    CSinarioEditFrame();

    CSinarioEditView* GetEditView() const;
};
