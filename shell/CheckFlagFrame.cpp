#include "shell/CheckFlagFrame.h"

#include "shell/CheckFlagView.h"

IMPLEMENT_DYNCREATE(CCheckFlagFrame, CPopupFrame)

CCheckFlagView* CCheckFlagFrame::GetFlagView() const {
    return dynamic_cast<CCheckFlagView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

void CCheckFlagFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CPopupFrame::OnActivate(state, other, minimized);
    if (state == WA_ACTIVE || state == WA_CLICKACTIVE) {
        if (CCheckFlagView* view = GetFlagView()) view->LoadFlags();
    }
}
