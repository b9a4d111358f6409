// The enlarged map's input: the scroll bars, the drag of the left button, the wheel, clicks on
// the map and the context menu of route plotting.
#include <algorithm>
#include <cstdlib>

#include "core/Notice.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "info/ClimateInfoDlg.h"
#include "maps/LargeMapView.h"
#include "model/ForceOrganize.h"
#include "platform/Menu.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/MapSelectionCommands.h"
#include "shell/OperationFlows.h"
#include "shell/OperationOrderTable.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

using namespace LargeMapRules;

namespace {

// Sub-menu 7 of the map's pop-up menu: plotting on the enlarged map.
constexpr int kLargePlotMenu = 7;
constexpr const char* kPlotCaption = "移動プロット";

// A message or a dialog over the enlarged map keeps the main window still while it is open.
class CMainWindowDisabled {
public:
    explicit CMainWindowDisabled(CWnd* main) : m_main(main) {
        if (m_main) m_main->EnableWindow(FALSE);
    }
    ~CMainWindowDisabled() {
        if (m_main) m_main->EnableWindow(TRUE);
    }
    CMainWindowDisabled(const CMainWindowDisabled&) = delete;
    CMainWindowDisabled& operator=(const CMainWindowDisabled&) = delete;

private:
    CWnd* m_main;
};

} // namespace

BEGIN_COMMAND_MAP(CLargeMapView, CView)
ON_COMMAND(ID_UNDO_LEG, OnUndoLegCommand)
ON_COMMAND(ID_CANCEL_PLOT, OnCancelPlotCommand)
ON_COMMAND(ID_LARGE_MARKER, OnLargeMarkerCommand)
ON_COMMAND(ID_CLOSE_MENU, OnCloseCommand)
END_COMMAND_MAP()

CSize CLargeMapView::ClientSize() const {
    CRect client;
    GetClientRect(&client);
    return client.Size();
}

// ---- scrolling

void CLargeMapView::UpdateBars() {
    if (!GetSafeHwnd()) return;
    const CSize client = ClientSize();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = kMapPixels.cx - 1;
    info.nPage = static_cast<UINT>(std::max(0, static_cast<int>(client.cx)));
    info.nPos = m_ptScroll.x;
    SetScrollInfo(SB_HORZ, &info, TRUE);
    info.nMax = kMapPixels.cy - 1;
    info.nPage = static_cast<UINT>(std::max(0, static_cast<int>(client.cy)));
    info.nPos = m_ptScroll.y;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CLargeMapView::ScrollTo(CPoint position) {
    const CSize client = ClientSize();
    const CPoint clamped = ClampScroll(position, client);
    if (clamped == m_ptScroll) return;
    // Only the bar whose position moved is drawn again.
    if (clamped.x != m_ptScroll.x) SetScrollPos(SB_HORZ, clamped.x, TRUE);
    if (clamped.y != m_ptScroll.y) SetScrollPos(SB_VERT, clamped.y, TRUE);
    const CSize shift(m_ptScroll.x - clamped.x, m_ptScroll.y - clamped.y);
    m_ptScroll = clamped;
    // What stays in view moves with the map, the window's own pixels shifted; only the strips that
    // come into view are copied from the cache. Without a cache everything is painted anyway.
    if (m_bCacheBuilt && std::abs(shift.cx) < client.cx && std::abs(shift.cy) < client.cy)
        ScrollWindow(shift.cx, shift.cy);
    else
        Invalidate(FALSE);
}

void CLargeMapView::ScrollBy(CSize change) { ScrollTo(CPoint(m_ptScroll.x + change.cx, m_ptScroll.y + change.cy)); }

void CLargeMapView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    m_ptScroll = ClampScroll(m_ptScroll, CSize(cx, cy));
    UpdateBars();
}

namespace {

// A scroll bar's code: a line is a pixel, a page the client's extent, the thumb taken as it is.
int ScrollTarget(UINT code, UINT pos, int current, int page) {
    switch (code) {
    case SB_LINEUP:
        return current - 1;
    case SB_LINEDOWN:
        return current + 1;
    case SB_PAGEUP:
        return current - page;
    case SB_PAGEDOWN:
        return current + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return static_cast<int>(pos);
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return 1 << 20;
    default:
        return current;
    }
}

} // namespace

void CLargeMapView::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    ScrollTo(CPoint(ScrollTarget(code, pos, m_ptScroll.x, ClientSize().cx), m_ptScroll.y));
}

void CLargeMapView::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    ScrollTo(CPoint(m_ptScroll.x, ScrollTarget(code, pos, m_ptScroll.y, ClientSize().cy)));
}

BOOL CLargeMapView::OnMouseWheel(UINT flags, short delta, CPoint) {
    if (m_drag.IsDragging()) return TRUE;
    if (flags & MK_RBUTTON) {
        // The right button held turns the wheel sideways, and the press is no click any more.
        m_rightClick.WheelUsed();
        ScrollBy(CSize(m_wheelHorizontal.Take(delta), 0));
    } else {
        ScrollBy(CSize(0, m_wheelVertical.Take(delta)));
    }
    return TRUE;
}

// ---- the left button: drag, and a click where it was pressed

void CLargeMapView::OnLButtonDown(UINT flags, CPoint point) {
    SetCapture();
    m_drag.Press(point);
    CView::OnLButtonDown(flags, point);
}

void CLargeMapView::OnCaptureChanged(CWnd* wnd) {
    // Capture taken away (a message box, another window): the drag ends without a click.
    if (wnd != this) m_drag.Release(CPoint(-1, -1));
    CView::OnCaptureChanged(wnd);
}

void CLargeMapView::OnLButtonUp(UINT flags, CPoint point) {
    if (!m_drag.IsDragging()) return;
    const bool click = m_drag.Release(point);
    if (GetCapture() == this) ReleaseCapture();
    if (click) ClickAt(flags, point);
}

void CLargeMapView::OnMouseMove(UINT flags, CPoint point) {
    m_rightClick.Move(point);
    if (m_drag.IsDragging()) {
        ScrollBy(m_drag.Move(point));
        return;
    }
    CMainFrame* frame = MainFrame();
    CForceOrganize* force = m_display.force;
    if (force && frame && !MapSelectionCommands::IsPointPanelOpen(*frame)) {
        // The leg to the cursor follows the mouse on both maps.
        if (force->SetCursorPoint(CellAt(point, m_ptScroll))) {
            Invalidate(FALSE);
            if (frame->m_pMainMapView) frame->m_pMainMapView->Invalidate(FALSE);
        }
    }
    CView::OnMouseMove(flags, point);
}

bool CLargeMapView::IsPlotting() const {
    const CMainFrame* frame = MainFrame();
    return frame && OperationOrderTable::PlotsRoute(OperationStateOf(*frame).PendingOrder());
}

void CLargeMapView::ClickAt(UINT flags, CPoint client) {
    CMainFrame* frame = MainFrame();
    CTamrelDoc* doc = Doc();
    if (!frame || !doc) return;
    CPoint cell = CellAt(client, m_ptScroll);
    if (m_display.clickForwarding) {
        SendStep(*m_display.clickForwarding, TurnStep::RouteClick, reinterpret_cast<LPARAM>(&cell));
        Invalidate(FALSE);
        return;
    }
    if (doc->m_nMapMode == kMapModeClimate) {
        CMainWindowDisabled still(frame);
        CClimateInfoDlg dialog(this);
        dialog.m_ptCell = cell;
        dialog.DoModal();
        return;
    }
    if (doc->m_SinarioHeader.m_nPhase == TurnPhase::Operation && IsPlotting()) {
        CForceOrganize* force = GetForceOrganizeFlow(*frame).GetForceOrganize();
        if (!force) return;
        force->SetCursorPoint(cell);
        if (!force->HasPendingLeg()) return;
        const char* refusal = !force->IsLegClear()     ? "陸地を通過しています"
                              : !force->IsLegInRange() ? "航続半径外です"
                                                       : nullptr;
        if (refusal) {
            CMainWindowDisabled still(frame);
            ShowNotice(kPlotCaption, refusal);
            return;
        }
        if (MapSelectionCommands::IsPointPanelOpen(*frame)) {
            frame->ClosePointPanels();
            return;
        }
        // The point is confirmed on the force's own panel, opened at the cell.
        MapSelectionCommands::ShowForcePanel(*frame, force, cell);
        return;
    }
    if ((flags & (MK_SHIFT | MK_CONTROL)) && (MapSelectionCommands::ModifierPointClick(*frame, flags, cell) ||
                                              MapSelectionCommands::ModifierListClick(*frame, flags)))
        return;
    MapSelectionCommands::MapClickSelect(*frame, cell);
}

// ---- the right button and the context menu

void CLargeMapView::OnRButtonDown(UINT flags, CPoint point) {
    m_rightClick.Press(point);
    CView::OnRButtonDown(flags, point);
}

void CLargeMapView::OnRButtonUp(UINT flags, CPoint point) {
    // Only a press that neither moved nor turned the wheel opens the menu.
    if (!m_rightClick.Release()) return;
    CView::OnRButtonUp(flags, point);
}

void CLargeMapView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (wnd && wnd != this) {
        CView::OnContextMenu(wnd, point);
        return;
    }
    CMainFrame* frame = MainFrame();
    CWnd* largeFrame = GetParentFrame();
    if (!m_display.force) {
        // A right click in the map closes the enlarged map; one elsewhere is the default's.
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        if (point == CPoint(-1, -1) || client.PtInRect(point)) {
            if (largeFrame) largeFrame->PostMessage(WM_CLOSE);
            return;
        }
        CView::OnContextMenu(wnd, point);
        return;
    }
    if (!IsPlotting() || (frame && MapSelectionCommands::IsPointPanelOpen(*frame))) return;
    if (point == CPoint(-1, -1)) {
        CRect window;
        GetWindowRect(&window);
        point = window.CenterPoint();
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_MAP_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(kLargePlotMenu);
    if (!popup) return;
    // Only the start plotted: nothing to take back.
    popup->EnableMenuItem(ID_UNDO_LEG,
                          MF_BYCOMMAND | (m_display.force->GetRoutePointCount() <= 1 ? MF_GRAYED : MF_ENABLED));
    popup->CheckMenuItem(ID_LARGE_MARKER, MF_BYCOMMAND | (OptionLargeMarker ? MF_CHECKED : MF_UNCHECKED));
    popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CLargeMapView::OnUndoLegCommand() {
    if (CMainFrame* frame = MainFrame()) PostStep(*frame, TurnStep::UndoLeg);
}

void CLargeMapView::OnCancelPlotCommand() {
    if (CMainFrame* frame = MainFrame()) PostStep(*frame, TurnStep::CancelPlot);
}

void CLargeMapView::OnLargeMarkerCommand() {
    OptionLargeMarker = OptionLargeMarker ? 0 : 1;
    if (CMainFrame* frame = MainFrame())
        if (frame->m_pMainMapView) frame->m_pMainMapView->Invalidate(FALSE);
    FollowMainMap();
}

void CLargeMapView::OnCloseCommand() {
    if (CWnd* largeFrame = GetParentFrame()) largeFrame->PostMessage(WM_CLOSE);
}
