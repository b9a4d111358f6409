#pragma once
// The pop-up frame of the aircraft-type editor, opened from the Debug menu or by F5 on an aircraft
// data sheet. It loads no accelerator table and shows the document afresh whenever it is
// activated (its kind's row says so).
#include "editors/EditorFrame.h"

class CAirEditView;

class CAirEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CAirEditFrame)
public:
    CAirEditFrame();

    CAirEditView* GetEditView() const;
};
