#pragma once
// The pop-up frame around the check-flag form, opened from the Debug menu like every other
// pop-up frame kind. Whenever the developer comes back to it (by the keyboard or a click) the form
// reloads the flags, so it never shows a stale state.
#include "shell/PopupFrame.h"

class CCheckFlagView;

class CCheckFlagFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CCheckFlagFrame)
public:
    CCheckFlagView* GetFlagView() const;

protected:
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
};
