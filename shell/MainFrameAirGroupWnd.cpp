// The air group window of a mission being ordered: the frame's own, or the enlarged map's while
// that is the active window.
#include <memory>
#include <utility>

#include "model/AirListPlus.h"
#include "shell/AirGroupWnd.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"

void CMainFrame::ShowAirGroupWnd(std::unique_ptr<CAirListPlus> group) {
    ILargeMapHost* largeMap = GetLargeMap();
    if (!largeMap || CWnd::GetActiveWindow() != m_pLargeMapFrame) return CreateAirGroupWnd(std::move(group));
    if (largeMap->GetAirGroupWnd()) return;
    largeMap->SetAirGroupWnd(CAirGroupWnd::Open(m_pLargeMapFrame, std::move(group)));
}

void CMainFrame::CreateAirGroupWnd(std::unique_ptr<CAirListPlus> group) {
    if (m_pAirGroupWnd) return;
    m_pAirGroupWnd = CAirGroupWnd::Open(this, std::move(group));
}

void CMainFrame::DestroyAirGroupWnd() {
    // The window's CLOSE empties the slot.
    if (m_pAirGroupWnd) m_pAirGroupWnd->DestroyWindow();
    m_pAirGroupWnd = nullptr;
}

void CMainFrame::CloseAirGroupWnds() {
    DestroyAirGroupWnd();
    if (ILargeMapHost* largeMap = GetLargeMap())
        if (CWnd* window = largeMap->GetAirGroupWnd()) {
            window->DestroyWindow();
            largeMap->SetAirGroupWnd(nullptr);
        }
}
