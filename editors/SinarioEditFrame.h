#pragma once
// The frame around the scenario header editor. Whenever the developer comes back to it the form
// shows the header as it is now, with the changes the game or another editor made meanwhile.
#include "shell/PopupFrame.h"

class CSinarioEditView;

class CSinarioEditFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CSinarioEditFrame)
public:
    CSinarioEditView* GetEditView() const;

protected:
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
};
