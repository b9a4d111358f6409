// The main frame's side of the large map: the command that opens it, hiding and showing it around
// an order's dialogs, and the point panel and the air group window coming back on activation.
#include <memory>

#include "model/AirListPlus.h"
#include "platform/WindowDefs.h"
#include "shell/AirGroupWnd.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"

ILargeMapHost* CMainFrame::GetLargeMap() const { return dynamic_cast<ILargeMapHost*>(m_pLargeMapFrame); }

void CMainFrame::OnLargeMap() {
    if (!IsMainMapActive()) return;
    if (ILargeMapHost* open = GetLargeMap()) {
        open->CentreOn(m_ptLargeMapCentre);
        if (m_pLargeMapFrame->IsIconic()) m_pLargeMapFrame->ShowWindow(SW_RESTORE);
        m_pLargeMapFrame->BringWindowToTop();
        return;
    }
    CallFramePart(s_parts, &FrameParts::openLargeMap, *this, m_ptLargeMapCentre);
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
    ILargeMapHost* largeMap = GetLargeMap();
    if (!largeMap) return;
    // The air group window follows the active map: a copy of its group here, the large map's gone.
    if (auto* group = dynamic_cast<CAirGroupWnd*>(largeMap->GetAirGroupWnd()); group && !m_pAirGroupWnd) {
        auto copy = group->GetGroup() ? std::make_unique<CAirListPlus>(*group->GetGroup()) : nullptr;
        group->DestroyWindow();
        largeMap->SetAirGroupWnd(nullptr);
        if (copy) CreateAirGroupWnd(std::move(copy));
    }
    if (!largeMap->GetPointPanel() || m_pPointPanel) return;
    // Without the part the panel stays with the large map.
    if (!s_parts.movePointPanel) return RunPartNotInstalled(FramePartName(&FrameParts::movePointPanel));
    // The panel follows the active map.
    CWnd* old = largeMap->GetPointPanel();
    largeMap->SetPointPanel(nullptr);
    m_pPointPanel = s_parts.movePointPanel(old, this, true, m_operation.PendingOrder());
}
