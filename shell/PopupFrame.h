#pragma once
// A pop-up frame that the main frame keeps in one of its slots: an editor, a list, a data sheet.
// It tells the main window from its own DestroyWindow, before its window goes, so the slot is
// empty by the time the window has gone and the next opener makes a fresh frame.
#include "platform/FrameWnd.h"

class CPopupFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CPopupFrame)
public:
    BOOL DestroyWindow() override;
};
