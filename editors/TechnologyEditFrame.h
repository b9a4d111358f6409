#pragma once
// The pop-up frame of the technology editor, opened from the Debug menu.
#include "shell/PopupFrame.h"

class CTechnologyEditView;

class CTechnologyEditFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CTechnologyEditFrame)
public:
    // Installs the frame and its view as the kind's classes.
    static void Install();

    CTechnologyEditView* GetEditView() const;
};
