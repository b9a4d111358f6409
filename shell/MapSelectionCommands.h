#pragma once
// The main frame's selection on the main map and its display commands: a click turns into the
// list of map objects at the point for the map point panel, Shift and Ctrl clicks into lists of
// forces or bases, and in a scale mode into the map pin and the scale's free points; the overlay
// and ground-map commands switch what the map shows and "表示終了" brings back the phase's display.
#include "platform/Geometry.h"
#include "platform/Types.h"
#include "resources/ResourceIds.h"

class CBasePoint;
class CBasePointArray;
class CFrameWnd;
class CMainFrame;
class CWnd;
class IMainMapScreen;

namespace MapSelectionCommands {

// Opens the point panel over the list (the panel owns it from here) with the kind, or gives the
// open panel the new list and activates it. Installed by the panel's side; while none is, a list
// is dropped.
using PointPanelOpener = void (*)(CMainFrame& frame, CBasePointArray* list, int kind);
void SetPointPanelOpener(PointPanelOpener opener);

// A click at a map cell: the objects there go to the panel (or, in the line scale, a single object
// is measured at once); nothing there closes the panels and clears the first mark.
void MapClickSelect(CMainFrame& frame, CPoint point);
// Shift / Ctrl / both (MK_SHIFT, MK_CONTROL) in the patrol, materials, construction and maintenance
// phases, and in the operation phase with no operation command: the lists of the keys. False when the phase or command
// does not allow it (the click is then an ordinary one).
bool ModifierListClick(CMainFrame& frame, UINT keyFlags);
// Shift / Ctrl / both in a scale mode: the map pin and the scale's free points. False outside a
// scale mode.
bool ModifierPointClick(CMainFrame& frame, UINT keyFlags, CPoint point);
// The list to the panel, with the kind of the command under way and the scale mode.
void ShowPointPanel(CMainFrame& frame, CBasePointArray* list);
// An information window's "show on the map": while the main map is the active view and no
// operation command is under way, the main window is restored and the panel opens on the object
// at its place. False (nothing done) otherwise.
bool SelectOnMap(CMainFrame& frame, CBasePoint* object);
// Route plotting: the panel of the force being organised at the clicked cell, from which the
// player confirms the point. False (nothing done) while the main map is not the active view.
bool ShowForcePanel(CMainFrame& frame, CBasePoint* force, CPoint point);
// The main frame's panel or the enlarged map's is open.
bool IsPointPanelOpen(const CMainFrame& frame);
// The main map while it is the frame's active view, else null.
IMainMapScreen* GetActiveMainMap(const CMainFrame& frame);
// The enlarged map answers which panel it holds (null: none); installed with the enlarged map.
// While none is installed the enlarged map holds no panel of its own.
using LargeMapPanelGetter = CWnd* (*)(CFrameWnd& largeMap);
void SetLargeMapPanelGetter(LargeMapPanelGetter getter);

// ---- display commands (both maps)
void ToggleSpecialAreas(CMainFrame& frame);        // ID_SPECIAL_MISSION_SEAS "特殊任務海面"
void TogglePatrolOverlay(CMainFrame& frame);       // ID_PATROL_MAP "哨戒マップ表示"
void SelectGroundMap(CMainFrame& frame, int mode); // ID_PLACE_NAME_MAP, ID_WEATHER_MAP, ID_RAILWAY_MAP, ID_CLIMATE_MAP
void EndDisplay(CMainFrame& frame);                // ID_MAP_DISPLAY_END "表示終了"

} // namespace MapSelectionCommands
