// The main frame's side of the large map: the command that opens it, hiding and showing it around
// an order's dialogs, the point panel coming back on activation, and the developer's simple scale.
#include "maps/LargeMapFrame.h"
#include "maps/ScaleDlg.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"

ILargeMapHost* CMainFrame::GetLargeMap() const { return dynamic_cast<CLargeMapFrame*>(m_pLargeMapFrame); }

void CMainFrame::OnLargeMap() {
    if (!IsMainMapActive()) return;
    if (auto* open = dynamic_cast<CLargeMapFrame*>(m_pLargeMapFrame)) {
        open->CentreOn(m_ptLargeMapCentre);
        if (open->IsIconic()) open->ShowWindow(SW_RESTORE);
        open->BringWindowToTop();
        return;
    }
    CLargeMapFrame::Open(*this, m_ptLargeMapCentre);
}

void CMainFrame::OnUpdateLargeMap(CCmdUI* cmdUI) { cmdUI->Enable(IsMainMapActive()); }

void CMainFrame::HideLargeMap() {
    if (!m_pLargeMapFrame) return;
    m_bLargeMapWasActive = CWnd::GetActiveWindow() == m_pLargeMapFrame ? 1 : 0;
    m_pLargeMapFrame->ShowWindow(SW_HIDE);
}

void CMainFrame::RestoreLargeMap() {
    if (!m_pLargeMapFrame) return;
    m_pLargeMapFrame->ShowWindow(m_bLargeMapWasActive ? SW_SHOW : SW_SHOWNOACTIVATE);
}

void CMainFrame::EnableLargeMap(int flag) {
    if (m_pLargeMapFrame) m_pLargeMapFrame->EnableWindow(flag ? TRUE : FALSE);
}

void CMainFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CFrameWnd::OnActivate(state, other, minimized);
    if (state != WA_ACTIVE && state != WA_CLICKACTIVE) return;
    auto* largeMap = dynamic_cast<CLargeMapFrame*>(m_pLargeMapFrame);
    if (!largeMap || !largeMap->GetPointPanel() || m_pPointPanel) return;
    // The panel follows the active map.
    CWnd* old = largeMap->GetPointPanel();
    largeMap->SetPointPanel(nullptr);
    m_pPointPanel = CLargeMapFrame::MovePointPanel(old, this, true, m_nPendingOrder);
}

void CMainFrame::OnSimpleScale() {
    CScaleDlg dialog(this);
    dialog.DoModal();
}
