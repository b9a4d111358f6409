// The main frame's menu commands that open a modal dialog of a screen folder: the turn
// information, the armament table, the regular-patrol list, the battle-history settings, the
// simple scale, the duty replaced on every base and the railway list.
#include "shell/MainFrame.h"

void CMainFrame::OnTurnInfo() { CallFramePart(s_parts, &FrameParts::turnInfoDlg, this); }

void CMainFrame::OnArmamentList() { CallFramePart(s_parts, &FrameParts::armamentListDlg, this); }

void CMainFrame::OnRegularPatrolList() { CallFramePart(s_parts, &FrameParts::patrolListDlg, this); }

void CMainFrame::ShowHistorySettings() { CallFramePart(s_parts, &FrameParts::historySettings, this, m_pHistoryFrame); }

void CMainFrame::OnSimpleScale() { CallFramePart(s_parts, &FrameParts::scaleDlg, this); }

void CMainFrame::OnAllConstructionDuty() {
    if (IsBusy()) return;
    SetDialogBusy(1);
    CallFramePart(s_parts, &FrameParts::allBaseConstructionDlg, this);
    SetDialogBusy(0);
}

void CMainFrame::OnRailwayList() {
    if (IsBusy()) return;
    CallFramePart(s_parts, &FrameParts::railwayListDlg, this);
}
