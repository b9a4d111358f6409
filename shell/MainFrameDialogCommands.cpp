// The main frame's menu commands that open a modal dialog of a screen folder: the turn
// information, the armament table, the regular-patrol list, the battle-history settings and the
// simple scale.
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
