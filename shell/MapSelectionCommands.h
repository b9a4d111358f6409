#pragma once
// The main frame's selection on the main map and its display commands: a click turns into the
// list of map objects at the point for the map point panel, Shift and Ctrl clicks into lists of
// forces or bases, and in a scale mode into the map pin and the scale's free points; the overlay
// and ground-map commands switch what the map shows and "表示終了" brings back the phase's display.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBasePoint;
class CBasePointArray;
class CMainFrame;

namespace MapSelectionCommands {

// Opens the point panel over the list (the panel owns it from here) with the kind, or gives the
// open panel the new list and activates it. Installed by the panel's side; while none is, a list
// is dropped.
using PointPanelOpener = void (*)(CMainFrame& frame, CBasePointArray* list, int kind);
void SetPointPanelOpener(PointPanelOpener opener);

// Steps posted to the frame by the line scale's shortcut.
constexpr int kStepScaleStart = 53;
constexpr int kStepScaleEnd = 54;

// A click at a map cell: the objects there go to the panel (or, in the line scale, a single object
// is measured at once); nothing there closes the panels and clears the first mark.
void MapClickSelect(CMainFrame& frame, CPoint point);
// Shift / Ctrl / both (MK_SHIFT, MK_CONTROL) in phases 300, 600, 700 and 900, and in phase 400
// with no operation command: the lists of the keys. False when the phase or command does not
// allow it (the click is then an ordinary one).
bool ModifierListClick(CMainFrame& frame, UINT keyFlags);
// Shift / Ctrl / both in a scale mode: the map pin and the scale's free points. False outside a
// scale mode.
bool ModifierPointClick(CMainFrame& frame, UINT keyFlags, CPoint point);
// The list to the panel, with the kind of the command under way and the scale mode.
void ShowPointPanel(CMainFrame& frame, CBasePointArray* list);

// ---- display commands (both maps)
void ToggleSpecialAreas(CMainFrame& frame);        // 32850 "特殊任務海面"
void TogglePatrolOverlay(CMainFrame& frame);       // 32853 "哨戒マップ表示"
void SelectGroundMap(CMainFrame& frame, int mode); // 32851, 32852, 32859, 32878
void EndDisplay(CMainFrame& frame);                // 32854 "表示終了"

} // namespace MapSelectionCommands
