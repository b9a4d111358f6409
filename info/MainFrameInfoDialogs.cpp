// The main frame's commands of the information dialogs.
#include "info/ArmamentListDlg.h"
#include "info/TurnInfoDlg.h"
#include "shell/MainFrame.h"

void CMainFrame::OnTurnInfo() {
    CTurnInfoDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnArmamentList() {
    CArmamentListDlg dlg(this);
    dlg.DoModal();
}
