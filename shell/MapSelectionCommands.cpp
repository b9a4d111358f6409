#include "shell/MapSelectionCommands.h"
#include "core/TurnPhases.h"

#include <memory>

#include "air/AirOrganize.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/BasePointArray.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/MapSelection.h"
#include "shell/OperationFlows.h"
#include "shell/RegisteredMessages.h"

namespace MapSelectionCommands {

namespace {

PointPanelOpener g_opener = nullptr;
LargeMapPanelGetter g_largeMapPanel = nullptr;

constexpr int kLastAirMission = 5;

MapSelection::ScaleMode ScaleOf(const IMainMapScreen* map) {
    const int mode = map ? map->GetScaleMode() : 0;
    return mode == 1 ? MapSelection::kCircleScale : mode == 2 ? MapSelection::kLineScale : MapSelection::kNoScale;
}

bool StartChosen(const IMainMapScreen* map) { return map && map->GetScaleStartObject() != nullptr; }

void ClosePanelsAndFirstMark(CMainFrame& frame) {
    frame.ClosePointPanels();
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->MarkSelected(nullptr);
}

void PostScaleStep(CMainFrame& frame, IMainMapScreen* map, CBasePoint* object) {
    PostStep(frame, MapSelection::LineScaleStep(StartChosen(map)), reinterpret_cast<LPARAM>(object));
}

} // namespace

void SetPointPanelOpener(PointPanelOpener opener) { g_opener = opener; }

void ShowPointPanel(CMainFrame& frame, CBasePointArray* list) {
    std::unique_ptr<CBasePointArray> owned(list);
    if (!g_opener || !list) return;
    IMainMapScreen* map = frame.GetMainMapScreen();
    const int kind = MapSelection::PanelKind(frame.m_operation.PendingOrder(), ScaleOf(map), StartChosen(map));
    g_opener(frame, owned.release(), kind);
}

bool SelectOnMap(CMainFrame& frame, CBasePoint* object) {
    if (!object || !GetActiveMainMap(frame) || frame.m_operation.PendingOrder() >= 0) return false;
    if (frame.IsIconic()) frame.ShowWindow(SW_RESTORE);
    frame.BringWindowToTop();
    auto list = std::make_unique<CBasePointArray>();
    list->Add(object);
    list->m_ptReference = object->GetDisplayPosition();
    ShowPointPanel(frame, list.release());
    return true;
}

bool ShowForcePanel(CMainFrame& frame, CBasePoint* force, CPoint point) {
    if (!force || !GetActiveMainMap(frame)) return false;
    auto list = std::make_unique<CBasePointArray>();
    list->Add(force);
    // The clicked cell is the point the panel confirms: its weather and its place are shown.
    list->m_ptReference = point;
    ShowPointPanel(frame, list.release());
    return true;
}

bool IsPointPanelOpen(const CMainFrame& frame) {
    if (frame.m_pPointPanel) return true;
    return frame.m_pLargeMapFrame && g_largeMapPanel && g_largeMapPanel(*frame.m_pLargeMapFrame);
}

IMainMapScreen* GetActiveMainMap(const CMainFrame& frame) {
    return frame.IsMainMapActive() ? frame.GetMainMapScreen() : nullptr;
}

void SetLargeMapPanelGetter(LargeMapPanelGetter getter) { g_largeMapPanel = getter; }

void MapClickSelect(CMainFrame& frame, CPoint point) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    if (!doc) return;
    auto list = std::make_unique<CBasePointArray>();
    MapSelection::CollectAtPoint(*doc, point, CheckFlags[CFDATAFREE] != 0, *list);
    IMainMapScreen* map = frame.GetMainMapScreen();
    const int command = frame.m_operation.PendingOrder();
    if (doc->m_SinarioHeader.m_nPhase == TurnPhase::Operation && command >= 0 && command <= kLastAirMission) {
        if (list->GetSize() == 0) {
            frame.ClosePointPanels();
            if (map) map->MarkTarget(nullptr);
            return;
        }
        // The panel shows why a target is refused.
        if (const IAirMissionOrganiser* organiser = GetAirMissionFlow(frame).GetAirOrganize())
            list->FillReasonCodes(*organiser);
    }
    switch (MapSelection::OutcomeOf(list->GetSize(), ScaleOf(map))) {
    case MapSelection::ClickOutcome::ClosePanels:
        ClosePanelsAndFirstMark(frame);
        return;
    case MapSelection::ClickOutcome::MeasureScale:
        ClosePanelsAndFirstMark(frame);
        PostScaleStep(frame, map, list->GetAtOrNull(0));
        return;
    case MapSelection::ClickOutcome::ShowPanel:
        ShowPointPanel(frame, list.release());
        return;
    }
}

bool ModifierListClick(CMainFrame& frame, UINT keyFlags) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    if (!doc) return false;
    const int phase = doc->m_SinarioHeader.m_nPhase;
    const bool phaseAllows = phase == TurnPhase::Patrol || phase == TurnPhase::Materials ||
                             phase == TurnPhase::Construction || phase == TurnPhase::Maintenance ||
                             (phase == TurnPhase::Operation && frame.m_operation.PendingOrder() < 0);
    int keys = 0;
    if (keyFlags & MK_SHIFT) keys |= MapSelection::kShift;
    if (keyFlags & MK_CONTROL) keys |= MapSelection::kCtrl;
    if (!phaseAllows || keys == 0) return false;
    auto list = std::make_unique<CBasePointArray>();
    MapSelection::CollectForModifiers(*doc, keys, *list);
    if (list->GetSize() == 0)
        ClosePanelsAndFirstMark(frame);
    else
        ShowPointPanel(frame, list.release());
    return true;
}

bool ModifierPointClick(CMainFrame& frame, UINT keyFlags, CPoint point) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    IMainMapScreen* map = frame.GetMainMapScreen();
    const MapSelection::ScaleMode scale = ScaleOf(map);
    const bool shift = (keyFlags & MK_SHIFT) != 0;
    const bool ctrl = (keyFlags & MK_CONTROL) != 0;
    if (!doc || scale == MapSelection::kNoScale || (!shift && !ctrl)) return false;
    const bool inside = MapSelection::IsInsidePinArea(point);
    if (shift && ctrl) {
        doc->m_UserFlag.m_ptPosition = CPoint(-1, -1);
    } else if (ctrl && inside) {
        frame.ClosePointPanels();
        if (scale == MapSelection::kCircleScale) {
            doc->m_ScaleStartFlag.m_ptPosition = point;
            map->MarkSelected(&doc->m_ScaleStartFlag);
        } else {
            CBaseFlag& flag = StartChosen(map) ? doc->m_ScaleEndFlag : doc->m_ScaleStartFlag;
            flag.m_ptPosition = point;
            PostScaleStep(frame, map, &flag);
        }
    } else if (shift && inside) {
        doc->m_UserFlag.m_ptPosition = point;
    }
    map->InvalidateBoth();
    return true;
}

void ToggleSpecialAreas(CMainFrame& frame) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    IMainMapScreen* map = frame.GetMainMapScreen();
    if (!doc || !map) return;
    map->SetDisplay(map->GetSpecialAreaOverlay() ? 0 : 1, map->GetPatrolMapOverlay(), doc->m_nMapMode);
}

void TogglePatrolOverlay(CMainFrame& frame) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    IMainMapScreen* map = frame.GetMainMapScreen();
    if (!doc || !map) return;
    map->SetDisplay(map->GetSpecialAreaOverlay(), map->GetPatrolMapOverlay() ? 0 : 1, doc->m_nMapMode);
}

void SelectGroundMap(CMainFrame& frame, int mode) {
    IMainMapScreen* map = frame.GetMainMapScreen();
    if (!map) return;
    map->SetDisplay(map->GetSpecialAreaOverlay(), map->GetPatrolMapOverlay(), mode);
}

void EndDisplay(CMainFrame& frame) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    IMainMapScreen* map = frame.GetMainMapScreen();
    if (!doc || !map) return;
    const MapSelection::DisplayDefaults d = MapSelection::DisplayEndDefaults(doc->m_SinarioHeader.m_nPhase);
    if (!d.applies) return;
    map->SetDisplay(d.specialAreas, d.patrol, d.mapMode);
}

} // namespace MapSelectionCommands
