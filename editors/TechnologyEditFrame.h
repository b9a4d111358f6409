#pragma once
// The pop-up frame of the technology editor, opened from the Debug menu. It loads no accelerator
// table and does not refresh its form when activated (its kind's row says so).
#include "editors/EditorFrame.h"

class CTechnologyEditView;

class CTechnologyEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CTechnologyEditFrame)
public:
    CTechnologyEditFrame();

    CTechnologyEditView* GetEditView() const;
};
