// The main map's input: clicks by phase and operation, the leg checks of a route being plotted,
// the cursor's leg following the mouse, the context menu, the developer's keys and the two scales.
// Nothing reacts while an animation runs.
#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "info/ClimateInfoDlg.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/ForceOrganize.h"
#include "platform/Menu.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/MapSelectionCommands.h"
#include "shell/OperationOrderTable.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

namespace {

// Sub-menus of the map's pop-up menu.
constexpr int kMapMenu = 0;
// These are positions handed to GetSubMenu, so they depend on the order of the sub-menus in
// IDR_MENU_MAP_POPUP.
constexpr int kAirMenu = 1;
constexpr int kPlotMenu = 6;
// Air target marking: operation commands 0 to 5.

constexpr const char* kPlotCaption = "移動プロット";
constexpr const char* kCircleScalePrompt = "右クリックで円スケールモード中止／メニューからでも可";
// Line scale has two stages, told apart by m_pScaleStart: this prompt stands while it is null, the
// next one once a start is chosen.
constexpr const char* kLineStartPrompt = "始点を選択してください／右クリックで線スケールモード中止／メニューからでも可";
constexpr const char* kLineEndPrompt = "終点を選択してください／右クリックで始点選択へ";
// While a route is plotted and no scale speaks.
constexpr const char* kPlotPrompt =
    "移動先をクリックしてください／右クリックでメニュー（１つ前に戻る・ﾌﾟﾛｯﾄ中止・マップ拡大）";

} // namespace

// Both scale commands share one update handler, so they are enabled and disabled together.
BEGIN_COMMAND_MAP(CMainMapView, CView)
ON_COMMAND(ID_UNDO_LEG, OnUndoLegCommand)
ON_COMMAND(ID_CANCEL_PLOT, OnCancelPlotCommand)
ON_COMMAND(ID_LARGE_MARKER, OnLargeMarker)
ON_UPDATE_COMMAND_UI(ID_LARGE_MARKER, OnUpdateLargeMarker)
ON_COMMAND(ID_CIRCLE_SCALE, ToggleCircleScale)
ON_COMMAND(ID_LINE_SCALE, ToggleLineScale)
ON_COMMAND(ID_SPECIAL_MISSION_SEAS, OnSpecialAreasCommand)
ON_UPDATE_COMMAND_UI(ID_SPECIAL_MISSION_SEAS, OnUpdateSpecialAreasCommand)
ON_COMMAND(ID_PATROL_MAP, OnPatrolMapCommand)
ON_UPDATE_COMMAND_UI(ID_PATROL_MAP, OnUpdatePatrolMapCommand)
ON_COMMAND(ID_PLACE_NAME_MAP, OnPlaceNameMapCommand)
ON_COMMAND(ID_WEATHER_MAP, OnWeatherMapCommand)
ON_COMMAND(ID_RAILWAY_MAP, OnRailwayMapCommand)
ON_COMMAND(ID_MAP_DISPLAY_END, OnDisplayEndCommand)
ON_COMMAND(ID_CLIMATE_MAP, OnClimateMapCommand)
ON_UPDATE_COMMAND_UI(ID_CLIMATE_MAP, OnUpdateClimateMapCommand)
ON_COMMAND(ID_SPECIAL_MISSION_MAP, OnSpecialMissionMapCommand)
ON_UPDATE_COMMAND_UI(ID_CIRCLE_SCALE, OnUpdateScaleCommand)
ON_UPDATE_COMMAND_UI(ID_LINE_SCALE, OnUpdateScaleCommand)
END_COMMAND_MAP()

void CMainMapView::OnUndoLegCommand() { PostToFrame(TurnStep::UndoLeg); }

// Like undoing a leg, this just posts a step to the frame; the view's own plotting state is not
// touched here.
void CMainMapView::OnCancelPlotCommand() { PostToFrame(TurnStep::CancelPlot); }

void CMainMapView::OnUpdateLargeMarker(CCmdUI* cmdUI) { cmdUI->SetCheck(OptionLargeMarker ? 1 : 0); }

// ---- the display commands: the frame's, for both maps

void CMainMapView::OnSpecialAreasCommand() {
    // The view does not flip its flag itself; the toggle goes through the frame. Without a frame
    // the command does nothing.
    if (CMainFrame* frame = Frame()) MapSelectionCommands::ToggleSpecialAreas(*frame);
}

// Reads the same flag as ListBoardDrawings, so the check mark agrees with what the next build
// draws.
void CMainMapView::OnUpdateSpecialAreasCommand(CCmdUI* cmdUI) { cmdUI->SetCheck(m_bSpecialAreas ? 1 : 0); }

void CMainMapView::OnPatrolMapCommand() {
    if (CMainFrame* frame = Frame()) MapSelectionCommands::TogglePatrolOverlay(*frame);
}

void CMainMapView::OnUpdatePatrolMapCommand(CCmdUI* cmdUI) { cmdUI->SetCheck(m_bPatrol ? 1 : 0); }

void CMainMapView::OnPlaceNameMapCommand() {
    if (CMainFrame* frame = Frame()) MapSelectionCommands::SelectGroundMap(*frame, kMapModePlaceNames);
}

void CMainMapView::OnWeatherMapCommand() {
    if (CMainFrame* frame = Frame()) MapSelectionCommands::SelectGroundMap(*frame, kMapModeWeather);
}

void CMainMapView::OnRailwayMapCommand() {
    // In this mode ListBoardDrawings adds the railways to the board.
    if (CMainFrame* frame = Frame()) MapSelectionCommands::SelectGroundMap(*frame, kMapModeRailway);
}

void CMainMapView::OnDisplayEndCommand() {
    if (CMainFrame* frame = Frame()) MapSelectionCommands::EndDisplay(*frame);
}

void CMainMapView::OnClimateMapCommand() {
    // In this mode a click on the map opens the climate dialog and no longer selects or plots, see
    // OnLButtonDown.
    if (CMainFrame* frame = Frame()) MapSelectionCommands::SelectGroundMap(*frame, kMapModeClimate);
}

void CMainMapView::OnUpdateClimateMapCommand(CCmdUI* cmdUI) {
    const CMainFrame* frame = Frame();
    cmdUI->Enable(frame && !frame->IsBusy() && !MapSelectionCommands::IsPointPanelOpen(*frame) ? TRUE : FALSE);
}

// The special-mission map over the main map, which stays hidden behind it.
void CMainMapView::OnSpecialMissionMapCommand() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    // Everything that belongs to the main map is put away first: the panels, the selection and the
    // large map. The menu and the view are switched after that.
    frame->ClosePointPanels();
    MarkSelected(nullptr);
    frame->CloseLargeMap();
    frame->SwitchMenu(DeveloperMode ? IDR_MENU_INFO_MAP_DEVELOPER : IDR_MENU_INFO_MAP);
    frame->DrawMenuBar();
    frame->SwitchToSSOperationView(1);
}

// A scale can be turned off at any time, and on while nothing else keeps the frame busy.
void CMainMapView::OnUpdateScaleCommand(CCmdUI* cmdUI) {
    const CMainFrame* frame = Frame();
    // Either scale being on enables both commands even in a busy frame, so it is also possible to
    // go straight from one scale to the other.
    cmdUI->Enable(frame && (m_bCircleScale || m_bLineScale || !frame->IsBusy()) ? TRUE : FALSE);
}

// Judged by the frame's pending order, not by m_pForceOrganize; callers that need the force test
// that pointer as well.
bool CMainMapView::IsPlotting() const {
    const CMainFrame* frame = Frame();
    return frame && OperationOrderTable::PlotsRoute(OperationStateOf(*frame).PendingOrder());
}

// Keeps the text and repaints just its rectangle. Before the window exists the text is merely
// stored.
void CMainMapView::SetStatusText(const char* text) {
    m_strStatus = text;
    if (GetSafeHwnd()) InvalidateRect(&MainMapLayout::kStatusText, FALSE);
}

// Shows the plotting prompt while a force is being plotted and takes it away afterwards. It clears
// the line only if its own prompt stands there, so a text set by others survives.
void CMainMapView::ShowPlotPrompt() {
    // A scale's prompt goes before the plotting one; the scales call this method again once they
    // are off.
    if (m_bCircleScale || m_bLineScale) return;
    if (m_pForceOrganize)
        SetStatusText(kPlotPrompt);
    else if (m_strStatus == kPlotPrompt)
        SetStatusText("");
}

// ---- the mouse

void CMainMapView::OnLButtonDown(UINT flags, CPoint point) {
    // The cases below are tried in a fixed order: closing by both buttons, forwarded clicks, the
    // climate map, route plotting, and last the plain selection. Each one that applies ends the
    // handling.
    if (m_pTimer) return;
    CMainFrame* frame = Frame();
    if ((flags & MK_RBUTTON) && CheckFlags[RIGHTCLICK]) {
        if (frame) frame->PostMessage(WM_CLOSE);
        return;
    }
    if (m_pClickForwarding) {
        // The step gets the address of this method's own parameter, so it must be handled before
        // SendStep returns; a posted message would find the point gone.
        SendStep(*m_pClickForwarding, TurnStep::RouteClick, reinterpret_cast<LPARAM>(&point));
        Invalidate(FALSE);
        return;
    }
    CTamrelDoc* doc = Doc();
    if (doc && doc->m_nMapMode == kMapModeClimate) {
        // The climate map ends with the map's last row; clicks on the strip below are dropped.
        if (point.y > MainMapLayout::kMapHeight - 1) return;
        CWnd* largeMap = frame ? frame->m_pLargeMapFrame : nullptr;
        // The large map is a window of its own and is disabled while the dialog is open. The
        // matching EnableWindow(TRUE) has to run on every way out after this.
        if (largeMap) largeMap->EnableWindow(FALSE);
        CClimateInfoDlg dialog(this);
        dialog.m_ptCell = point;
        dialog.DoModal();
        if (largeMap) largeMap->EnableWindow(TRUE);
        return;
    }
    // Route plotting checks the leg to the clicked point before the point panel confirms it.
    if (doc && doc->m_SinarioHeader.m_nPhase == TurnPhase::Operation && IsPlotting() && m_pForceOrganize) {
        // The leg checks below work on the point set here, so this has to come first.
        m_pForceOrganize->SetCursorPoint(point);
        if (!m_pForceOrganize->HasPendingLeg()) return;
        // Land is tested before range, so a leg that fails both gets the land notice alone.
        if (!m_pForceOrganize->IsLegClear()) {
            ShowPlotRefusal("陸地を通過しています");
            return;
        }
        if (!m_pForceOrganize->IsLegInRange()) {
            ShowPlotRefusal("航続半径外です");
            return;
        }
        // The point is confirmed on the force's panel; a click while it is open only closes it.
        if (frame && MapSelectionCommands::IsPointPanelOpen(*frame))
            frame->ClosePointPanels();
        else if (frame)
            MapSelectionCommands::ShowForcePanel(*frame, m_pForceOrganize, point);
        return;
    }
    if (frame && point.y < MainMapLayout::kMapHeight) {
        // Shift and Ctrl: the map pin and the scale's points in a scale mode, else the lists of the keys.
        if ((flags & (MK_SHIFT | MK_CONTROL)) && (MapSelectionCommands::ModifierPointClick(*frame, flags, point) ||
                                                  MapSelectionCommands::ModifierListClick(*frame, flags)))
            return;
        // Also reached with Shift or Ctrl held, when neither of the modifier handlers took the
        // click.
        MapSelectionCommands::MapClickSelect(*frame, point);
        return;
    }
    CView::OnLButtonDown(flags, point);
}

// Tells why a leg was refused, with the large map disabled until the notice is closed. The plot
// itself is not changed.
void CMainMapView::ShowPlotRefusal(const char* text) {
    CMainFrame* frame = Frame();
    CWnd* largeMap = frame ? frame->m_pLargeMapFrame : nullptr;
    if (largeMap) largeMap->EnableWindow(FALSE);
    ShowNotice(kPlotCaption, text);
    if (largeMap) largeMap->EnableWindow(TRUE);
}

void CMainMapView::OnLButtonUp(UINT flags, CPoint point) {
    if (m_pTimer) return;
    CView::OnLButtonUp(flags, point);
}

void CMainMapView::OnMouseMove(UINT flags, CPoint point) {
    const CMainFrame* frame = Frame();
    // While the point panel is open the leg stays on the clicked point that is being confirmed,
    // and does not follow the mouse.
    if (m_pForceOrganize && !(frame && frame->m_pPointPanel)) {
        // The leg to the cursor follows the mouse.
        if (m_pForceOrganize->SetCursorPoint(point)) {
            // The large map is repainted along with this one when the leg has moved, so both show
            // the same leg.
            if (frame && frame->m_pLargeMapFrame) frame->m_pLargeMapFrame->Invalidate(FALSE);
            RepaintNow();
        }
        return;
    }
    CView::OnMouseMove(flags, point);
}

// ---- the context menu and keys

void CMainMapView::OnContextMenu(CWnd* wnd, CPoint point) {
    // A right click first serves the scales: it ends the circle scale, and steps the line scale
    // back. With no scale on, it opens the sub-menu that suits the pending order.
    if (m_pTimer) return;
    if (wnd && wnd != this) {
        CView::OnContextMenu(wnd, point);
        return;
    }
    if (m_bCircleScale) {
        ToggleCircleScale();
        return;
    }
    if (m_bLineScale) {
        // With a start chosen, the first right click drops the start and a second one ends the
        // mode.
        if (!m_pScaleStart) {
            ToggleLineScale();
            return;
        }
        // Back to choosing the start; the mode stays.
        m_pFirstMark = nullptr;
        m_pSecondMark = nullptr;
        m_pScaleStart = nullptr;
        SetStatusText(kLineStartPrompt);
        RepaintNow();
        return;
    }
    CMainFrame* frame = Frame();
    // A leg waiting for confirmation on the panel must not be undone or cancelled from the menu at
    // the same time.
    if (IsPlotting() && frame && frame->m_pPointPanel) return;
    // Without a frame there is no pending order, and -1 lies outside the air commands tested
    // below.
    const int command = frame ? OperationStateOf(*frame).PendingOrder() : -1;
    int submenu = kMapMenu;
    if (command >= OperationCommand::AirMove && command <= OperationCommand::BombingHighAltitude)
        submenu = kAirMenu;
    else if (OperationOrderTable::PlotsRoute(command))
        submenu = kPlotMenu;
    // Windows reports (-1, -1) when the menu is asked for from the keyboard; the middle of the
    // window serves as the place then.
    if (point.x == -1 && point.y == -1) {
        CRect window;
        GetWindowRect(&window);
        point = window.CenterPoint();
    }
    if (frame) {
        // "マップ拡大" opens the large map on the cell the menu was opened on.
        CPoint cell = point;
        // The point arrives in screen coordinates. Only the copy is converted, as TrackPopupMenu
        // below needs the screen position.
        ScreenToClient(&cell);
        frame->m_ptLargeMapCentre = cell;
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_MAP_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(submenu);
    if (!popup) return;
    // The frame owns the menu when there is one, so the chosen command is sent to the frame and
    // not to this view.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, frame ? static_cast<CWnd*>(frame) : this);
}

void CMainMapView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (m_pTimer) return;
    // With the flag set, Escape ends the turn and Space skips. The commands are posted, so they
    // run after this handler has returned.
    if (CheckFlags[CFESCMAINMAPEND] && (nChar == VK_ESCAPE || nChar == ' ')) {
        if (CMainFrame* frame = Frame()) frame->PostMessage(WM_COMMAND, nChar == VK_ESCAPE ? ID_TURN_END : ID_SKIP);
        return;
    }
    CView::OnChar(nChar, repeatCount, flags);
}

// ---- the scales

void CMainMapView::ToggleCircleScale() {
    // Switches the circle scale on or off. The two scales exclude each other, and each toggle ends
    // the other one first.
    CMainFrame* frame = Frame();
    if (frame) frame->ClosePointPanels();
    if (!m_bCircleScale) {
        // Must come before SetScaleMode(1) and the prompt: switching the line scale off sets the
        // frame's mode back to 0 and clears the status text. As that scale is on, the call takes
        // the off branch and does not come back here.
        if (m_bLineScale) ToggleLineScale();
        if (frame) frame->SetScaleMode(1);
        m_bCircleScale = 1;
        SetStatusText(kCircleScalePrompt);
    } else {
        if (frame) frame->SetScaleMode(0);
        m_pFirstMark = nullptr;
        // Cleared before ShowPlotPrompt, which returns at once while a scale flag is set.
        m_bCircleScale = 0;
        SetStatusText("");
        ShowPlotPrompt();
    }
    // The flag decides which panel DrawBoardPanel lists, so the board is built again after either
    // change.
    RefreshBoard();
}

void CMainMapView::ToggleLineScale() {
    CMainFrame* frame = Frame();
    if (frame) frame->ClosePointPanels();
    if (!m_bLineScale) {
        // Ends the circle scale before this one is announced to the frame, for the same reason as
        // in ToggleCircleScale.
        if (m_bCircleScale) ToggleCircleScale();
        if (frame) frame->SetScaleMode(1);
        m_bLineScale = 1;
        SetStatusText(kLineStartPrompt);
    } else {
        if (frame) frame->SetScaleMode(0);
        m_pFirstMark = nullptr;
        m_pSecondMark = nullptr;
        // A start left behind would make the next line scale begin at its second stage for a right
        // click.
        m_pScaleStart = nullptr;
        m_bLineScale = 0;
        SetStatusText("");
        ShowPlotPrompt();
    }
    RefreshBoard();
}

// Puts the line scale into its second stage: from here a right click goes back to choosing the
// start instead of ending the mode.
void CMainMapView::SetScaleStart(CBasePoint* object) {
    m_pScaleStart = object;
    MarkTarget(object);
    SetStatusText(kLineEndPrompt);
}

void CMainMapView::ShowScaleDistance(CBasePoint* object) {
    // The start was kept from an earlier click, so it is checked to be still a known object before
    // it is used.
    if (!object || !IsKnownObject(m_pScaleStart)) return;
    MarkSelected(object);
    // Painted at once, so that the mark on the end point is visible while the notice is up.
    RepaintNow();
    CString text;
    // One unit of PointDistance counts as 16 km: a distance of 25 is shown as 400 km.
    text.Format("%s → %s 間の距離は%dkm", m_pScaleStart->GetDisplayName().GetString(),
                object->GetDisplayName().GetString(),
                16 * PointDistance(m_pScaleStart->GetDisplayPosition(), object->GetDisplayPosition()));
    ShowNotice("", text);
    // The start stays: further ends measure from it.
    MarkSelected(nullptr);
    SetStatusText(kLineEndPrompt);
}
