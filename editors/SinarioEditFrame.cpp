#include "editors/SinarioEditFrame.h"

#include "editors/SinarioEditView.h"

IMPLEMENT_DYNCREATE(CSinarioEditFrame, CPopupFrame)

CSinarioEditView* CSinarioEditFrame::GetEditView() const {
    return dynamic_cast<CSinarioEditView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

void CSinarioEditFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CPopupFrame::OnActivate(state, other, minimized);
    if (state == WA_ACTIVE || state == WA_CLICKACTIVE) {
        if (CSinarioEditView* view = GetEditView()) view->Refresh();
    }
}
