#pragma once
// The pop-up frame of the land-weapon editor, opened from the Debug menu or by F5 on a land-weapon
// sheet. It loads the editors' accelerator table and does not refresh its form when activated (its
// kind's row says so).
#include "editors/EditorFrame.h"

class CCorpsEditView;

class CCorpsEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CCorpsEditFrame)
public:
    CCorpsEditFrame();

    CCorpsEditView* GetEditView() const;
};
