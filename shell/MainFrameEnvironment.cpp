// The main frame's environment settings command.
#include "platform/View.h"
#include "shell/EnvironmentDlg.h"
#include "shell/MainFrame.h"

void CMainFrame::OnEnvironmentSettings() {
    CEnvironmentDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnUpdateEnvironmentSettings(CCmdUI* cmdUI) {
    // Nothing of a game runs on the title screen, so it is never busy there; in a game the
    // settings wait until the current step is over.
    const BOOL onTitle = m_pTitleView && GetActiveView() == m_pTitleView;
    cmdUI->Enable(onTitle || !IsBusy());
}
