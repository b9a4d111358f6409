#pragma once
// What a click on a map selects, without a window: the objects at a clicked point (bases within
// 6 cells in both axes, the forces in their ports, the forces at sea within the same square), the
// lists of the Shift and Ctrl clicks, the kind of panel that shows a list, and the display that
// "表示終了" brings back in each phase. The frame turns the answers into panels and marks.
#include "core/TurnSteps.h"
#include "platform/Geometry.h"

class CBasePointArray;
class CTamrelDoc;

namespace MapSelection {

// Panel kinds chosen for a list.
constexpr int kPanelNormal = 0;
constexpr int kPanelAirMove = 1;
constexpr int kPanelAirScout = 2;
constexpr int kPanelAirBombing = 3;
constexpr int kPanelRoutePlot = 4;
constexpr int kPanelAirborne = 5;
constexpr int kPanelCircleScale = 10;
constexpr int kPanelLineStart = 11;
constexpr int kPanelLineEnd = 12;

// Scale modes of the main map.
enum ScaleMode { kNoScale, kCircleScale, kLineScale };

// Modifier keys of a click.
constexpr int kShift = 1;
constexpr int kCtrl = 2;

// The objects at a clicked cell, in order: the bases in the square, the fleets in their ports,
// the fleets at sea (the Allied ones only when detected or scouted), the submarine forces in the
// bases' ports, the submarine forces at sea (only Japan's); with dataFree every force. The point
// is stored as the list's reference.
void CollectAtPoint(const CTamrelDoc& doc, CPoint point, bool dataFree, CBasePointArray& list);

// The list of a modifier click: Shift the known Allied forces (every one with CFDATAFREE), Ctrl
// the Japanese forces not lying at home, both Japan's bases; an empty list for no modifier.
void CollectForModifiers(const CTamrelDoc& doc, int keys, CBasePointArray& list);

// The panel kind for the operation command under way (-1 none) and the scale mode.
int PanelKind(int command, ScaleMode scale, bool lineStartChosen);

// What a click's list leads to.
enum class ClickOutcome {
    ClosePanels,  // nothing there: the panels close and the first mark goes
    MeasureScale, // line scale on one object: TurnStep::ScaleStart or ScaleEnd with it, no panel
    ShowPanel,    // the list goes to a panel
};
ClickOutcome OutcomeOf(int count, ScaleMode scale);
// The line-scale step for a chosen object: 53 while no start is chosen, else 54.
TurnStep LineScaleStep(bool lineStartChosen);

// The phase's default display that "表示終了" brings back.
struct DisplayDefaults {
    bool applies = false; // false: the phase keeps its display
    int specialAreas = 0;
    int patrol = 0;
    int mapMode = 0; // kMapModeNormal or kMapModeRailway
};
DisplayDefaults DisplayEndDefaults(int phase);

// Modifier point clicks in a scale mode: inside (1, 1)-(799, 499).
bool IsInsidePinArea(CPoint point);

} // namespace MapSelection
