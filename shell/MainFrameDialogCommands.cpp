// The main frame's menu commands that open a modal dialog of a screen folder: the turn
// information, the armament table, the regular-patrol list, the battle-history settings, the
// simple scale, the duty replaced on every base and the railway list.
#include "shell/MainFrame.h"

void CMainFrame::OnTurnInfo() {
    if (s_parts.turnInfoDlg) s_parts.turnInfoDlg(this);
}

void CMainFrame::OnArmamentList() {
    if (s_parts.armamentListDlg) s_parts.armamentListDlg(this);
}

void CMainFrame::OnRegularPatrolList() {
    if (s_parts.patrolListDlg) s_parts.patrolListDlg(this);
}

void CMainFrame::ShowHistorySettings() {
    if (s_parts.historySettings) s_parts.historySettings(this, m_pHistoryFrame);
}

void CMainFrame::OnSimpleScale() {
    if (s_parts.scaleDlg) s_parts.scaleDlg(this);
}

void CMainFrame::OnAllConstructionDuty() {
    if (IsBusy() || !s_parts.allBaseConstructionDlg) return;
    SetDialogBusy(1);
    s_parts.allBaseConstructionDlg(this);
    SetDialogBusy(0);
}

void CMainFrame::OnRailwayList() {
    if (IsBusy() || !s_parts.railwayListDlg) return;
    s_parts.railwayListDlg(this);
}
