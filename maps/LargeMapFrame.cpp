#include "maps/LargeMapFrame.h"
#include "core/TurnSteps.h"

#include <memory>

#include "air/AirOrganize.h"
#include "document/TamrelDoc.h"
#include "maps/LargeMapView.h"
#include "maps/PointPanelRules.h"
#include "maps/PointPanelWnd.h"
#include "model/AirListPlus.h"
#include "model/BasePointArray.h"
#include "platform/DocTemplate.h"
#include "platform/Menu.h"
#include "platform/WinApp.h"
#include "platform/WindowDefs.h"
#include "shell/AirGroupWnd.h"
#include "shell/MainFrame.h"
#include "shell/MapSelectionCommands.h"
#include "shell/OperationFlows.h"
#include "shell/OperationOrderTable.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CLargeMapFrame, CFrameWnd)

CLargeMapFrame* CLargeMapFrame::Open(CMainFrame& mainFrame, CPoint cell) {
    // The frame's selection asks the large map for its panel.
    MapSelectionCommands::SetLargeMapPanelGetter([](CFrameWnd& large) -> CWnd* {
        auto* frame = dynamic_cast<CLargeMapFrame*>(&large);
        return frame ? frame->GetPointPanel() : nullptr;
    });
    auto* frame = new CLargeMapFrame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CLargeMapView);
    context.m_pCurrentDoc = mainFrame.GetActiveDocument();
    CRect rect;
    mainFrame.GetWindowRect(&rect);
    mainFrame.m_pLargeMapFrame = frame;
    if (!frame->Create(nullptr, kTitle, WS_OVERLAPPEDWINDOW, rect, nullptr, nullptr, 0, &context)) {
        mainFrame.m_pLargeMapFrame = nullptr;
        return nullptr;
    }
    if (CLargeMapView* view = frame->GetMapView()) view->SetInitialCentre(cell);
    frame->InitialUpdateFrame(context.m_pCurrentDoc, TRUE);
    return frame;
}

CLargeMapView* CLargeMapFrame::GetMapView() const {
    return dynamic_cast<CLargeMapView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

void CLargeMapFrame::CentreOn(CPoint cell) {
    if (CLargeMapView* view = GetMapView()) view->CentreOn(cell);
}

void CLargeMapFrame::FollowMainMap() {
    if (CLargeMapView* view = GetMapView()) view->FollowMainMap();
}

void CLargeMapFrame::SetEditedRoute(const CRute* route) {
    if (CLargeMapView* view = GetMapView()) view->SetEditedRoute(route);
}

void CLargeMapFrame::SetClickForwardingWindow(CWnd* window) {
    if (CLargeMapView* view = GetMapView()) view->SetClickForwardingWindow(window);
}

void CLargeMapFrame::SetEditedRoutePoint(int index) {
    if (CLargeMapView* view = GetMapView()) view->SetEditedRoutePoint(index);
}

CWnd* CLargeMapFrame::MovePointPanel(CWnd* oldPanel, CWnd* newParent, bool mainFrameType, int pendingOrder) {
    auto* old = dynamic_cast<CPointPanelWnd*>(oldPanel);
    if (!old || !old->GetObjects()) return nullptr;
    // A copy of the list: the old panel keeps its own until it goes, so its pop-ups can be copied.
    auto objects = std::make_unique<CBasePointArray>();
    const CBasePointArray& from = *old->GetObjects();
    for (int i = 0; i < from.GetSize(); ++i)
        objects->Add(from.GetAtOrNull(i));
    objects->m_ptReference = from.m_ptReference;
    if (CMainFrame* main = GetMainFrame())
        if (const IAirMissionOrganiser* organiser = GetAirMissionFlow(*main).GetAirOrganize())
            objects->FillReasonCodes(*organiser);
    auto* panel = new CPointPanelWnd;
    // The pending order's own kind, else the old panel's.
    const int orderKind = OperationOrderTable::PanelKindOf(pendingOrder);
    panel->m_nKind = orderKind != OperationOrderTable::kNoPanelKind ? orderKind : old->GetKind();
    panel->SetObjectList(objects.release());
    panel->SetPresetObject(old->GetSelectedObject());
    if (!panel->Create(newParent, mainFrameType, old->IsWindowVisible() != FALSE)) {
        old->DestroyWindow();
        return nullptr;
    }
    if (CMenu* system = panel->GetSystemMenu(FALSE))
        for (UINT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
            system->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    panel->CloneCommandPopups(*old);
    old->DestroyWindow();
    return panel;
}

LRESULT CLargeMapFrame::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        const HWND closing = reinterpret_cast<HWND>(lParam);
        if (m_pPointPanel && m_pPointPanel->GetSafeHwnd() == closing) m_pPointPanel = nullptr;
        if (m_pAirGroupWnd && m_pAirGroupWnd->GetSafeHwnd() == closing) m_pAirGroupWnd = nullptr;
        return 1;
    }
    if (message == GetTriggerMessage() && IsStep(wParam, TurnStep::EnableLargeMap)) {
        // The panel's message boxes keep the main window still while they are open.
        if (CWnd* main = AfxGetMainWnd()) main->EnableWindow(lParam != 0);
        return 0;
    }
    return CFrameWnd::OnRegisteredMessage(message, wParam, lParam);
}

void CLargeMapFrame::OnClose() {
    // The air group window's mission goes on in the main window.
    if (m_pAirGroupWnd)
        if (CWnd* main = AfxGetMainWnd()) main->SetActiveWindow();
    DestroyWindow();
}

void CLargeMapFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CFrameWnd::OnActivate(state, other, minimized);
    if (state != WA_ACTIVE && state != WA_CLICKACTIVE) return;
    if (!IsWindowVisible() || GetParent()) return;
    if (CLargeMapView* view = GetMapView()) view->SetFocus();
    CMainFrame* main = GetMainFrame();
    if (!main) return;
    // The air group window follows the active map: a copy of its group here, the main frame's gone.
    if (auto* group = dynamic_cast<CAirGroupWnd*>(main->GetAirGroupWnd()); group && !m_pAirGroupWnd) {
        auto copy = group->GetGroup() ? std::make_unique<CAirListPlus>(*group->GetGroup()) : nullptr;
        main->DestroyAirGroupWnd();
        if (copy) m_pAirGroupWnd = CAirGroupWnd::Open(this, std::move(copy));
    }
    if (!main->m_pPointPanel || m_pPointPanel) return;
    // The panel follows the active map.
    CWnd* old = main->m_pPointPanel;
    m_pPointPanel = MovePointPanel(old, this, false, OperationStateOf(*main).PendingOrder());
}

BOOL CLargeMapFrame::DestroyWindow() {
    CWnd* main = AfxGetMainWnd();
    if (m_pPointPanel) {
        if (main) PostStep(*main, TurnStep::PanelMark);
        m_pPointPanel->DestroyWindow();
        m_pPointPanel = nullptr;
    }
    if (m_pAirGroupWnd) {
        m_pAirGroupWnd->DestroyWindow();
        m_pAirGroupWnd = nullptr;
    }
    if (main) main->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    return CFrameWnd::DestroyWindow();
}
