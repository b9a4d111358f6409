#include "shell/OperationOrderTable.h"

#include <array>

#include "core/OperationCommands.h"
#include "shell/AirMissionFlow.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/MapSelection.h"

namespace OperationOrderTable {

namespace {

using O = OperationOrder;
namespace C = OperationCommand;
namespace P = MapSelection;

constexpr std::array<OperationOrderRow, C::Count> kOrderRows{{
    {C::AirMove, O::AirMission, P::kPanelAirMove, false},
    {C::AirReconnaissance, O::AirMission, P::kPanelAirScout, false},
    {C::Airborne, O::AirMission, P::kPanelAirborne, false},
    {C::BombingDay, O::AirMission, P::kPanelAirBombing, false},
    {C::BombingNight, O::AirMission, P::kPanelAirBombing, false},
    {C::BombingHighAltitude, O::AirMission, P::kPanelAirBombing, false},
    // The strategic bombing's city is chosen on the US-mainland map, without a panel.
    {C::StrategicBombingDay, O::AirMission, kNoPanelKind, false},
    {C::StrategicBombingNight, O::AirMission, kNoPanelKind, false},
    {C::StrategicBombingHighAltitude, O::AirMission, kNoPanelKind, false},
    {C::FleetDeparture, O::ForceRoute, P::kPanelRoutePlot, true},
    {C::SubForceDeparture, O::ForceRoute, P::kPanelRoutePlot, true},
    {C::BaseLoading, O::Loading, kNoPanelKind, false},
    {C::ForceMove, O::ForceRoute, P::kPanelRoutePlot, true},
    {C::EnterPort, O::EnterPort, kNoPanelKind, false},
    {C::Split, O::ForceDialog, kNoPanelKind, false},
    {C::WaypointVoyage, O::ForceRoute, P::kPanelRoutePlot, true},
    {C::SpecialMission, O::SpecialMission, kNoPanelKind, false},
    {C::PortDeparture, O::ForceRoute, P::kPanelRoutePlot, true},
    {C::FleetLoading, O::Loading, kNoPanelKind, false},
    {C::Reorganize, O::ForceDialog, kNoPanelKind, false},
    {C::LandMove, O::LandMove, kNoPanelKind, false},
    {C::LandBattle, O::Invasion, kNoPanelKind, false},
    {C::ContinuedBattle, O::Invasion, kNoPanelKind, false},
    {C::TemporaryTransport, O::TemporaryTransport, kNoPanelKind, false},
    {C::Landing, O::Landing, kNoPanelKind, false},
    {C::ShoreBombardment, O::ShoreBombardment, kNoPanelKind, false},
}};

bool RunFrameAirOrder(CMainFrame& frame, int command, CBasePoint* object) {
    return frame.AirMission().StartAirOperation(command, object);
}

bool RunFrameRouteOrder(CMainFrame& frame, int command, CBasePoint* object) {
    return frame.ForceOrganize().StartForceOperation(command, object);
}

// The frame's own orders are there from the start; the program installs the rest.
std::array<OperationOrderRunner, static_cast<size_t>(O::Count)>& Runners() {
    static std::array<OperationOrderRunner, static_cast<size_t>(O::Count)> runners = [] {
        std::array<OperationOrderRunner, static_cast<size_t>(O::Count)> installed{};
        installed[static_cast<size_t>(O::AirMission)] = &RunFrameAirOrder;
        installed[static_cast<size_t>(O::ForceRoute)] = &RunFrameRouteOrder;
        return installed;
    }();
    return runners;
}

} // namespace

std::span<const OperationOrderRow> Rows() { return kOrderRows; }

const OperationOrderRow* RowOf(int command) {
    return command >= 0 && command < C::Count ? &kOrderRows[static_cast<size_t>(command)] : nullptr;
}

int PanelKindOf(int command) {
    const OperationOrderRow* row = RowOf(command);
    return row ? row->panelKind : kNoPanelKind;
}

bool PlotsRoute(int command) {
    const OperationOrderRow* row = RowOf(command);
    return row && row->plotsRoute;
}

void Install(OperationOrder order, OperationOrderRunner runner) { Runners()[static_cast<size_t>(order)] = runner; }

OperationOrderRunner RunnerOf(int command) {
    const OperationOrderRow* row = RowOf(command);
    return row ? Runners()[static_cast<size_t>(row->order)] : nullptr;
}

bool Run(CMainFrame& frame, int command, CBasePoint* object) {
    const OperationOrderRunner runner = RunnerOf(command);
    return runner && runner(frame, command, object);
}

} // namespace OperationOrderTable
