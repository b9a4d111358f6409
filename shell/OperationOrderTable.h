#pragma once
// Each operation command of the map's pop-up (TurnStep::OperationCommand) bound to the one order
// that carries it out, to the kind of point panel the maps open while the order waits for a click,
// and to whether it plots a force's route. The frame carries out the air and the route orders
// itself; the program installs the others. A command whose order is not installed runs the
// stand-in row of a part not installed.
#include <span>

class CBasePoint;
class CMainFrame;

// An operation command carried out by its order on the object it was chosen for; false when the
// order could not take it (the order then ends).
using OperationOrderRunner = bool (*)(CMainFrame& frame, int command, CBasePoint* object);

enum class OperationOrder {
    AirMission,         // the frame's air mission organiser
    ForceRoute,         // the frame's forming and routing of a sea force
    EnterPort,          // a force at sea enters a port
    Loading,            // the loading dialog of a port
    ForceDialog,        // splitting or reorganising forces
    SpecialMission,     // a submarine force's special mission
    LandMove,           // land units move to a neighbour
    Invasion,           // a land battle and its renewal
    TemporaryTransport, // materials moved to a neighbour
    Landing,            // a fleet lands troops
    ShoreBombardment,   // a fleet shells a base
    Count
};

struct OperationOrderRow {
    int command;
    OperationOrder order;
    // The point panel's kind while the order's target is chosen on a map; kNoPanelKind for none.
    int panelKind;
    bool plotsRoute;
};

namespace OperationOrderTable {

inline constexpr int kNoPanelKind = -1;

// Every command's row, in command order.
std::span<const OperationOrderRow> Rows();
// The command's row; null for a code outside the pop-up's.
const OperationOrderRow* RowOf(int command);
// The panel kind while the command's target is chosen on a map; kNoPanelKind for none.
int PanelKindOf(int command);
// The command plots a force's route on the map.
bool PlotsRoute(int command);

// The program's order for the commands bound to it; null takes it out again.
void Install(OperationOrder order, OperationOrderRunner runner);
// The order the command's row names, as installed; null for none.
OperationOrderRunner RunnerOf(int command);
// The command's order on the object; false when there is none or it could not take the command.
bool Run(CMainFrame& frame, int command, CBasePoint* object);

} // namespace OperationOrderTable
