#include "app/FrameParts.h"

#include "airops/AirOrderDlg.h"
#include "airops/AirOrganizeBaseDlg.h"
#include "airops/AirOrganizeForceDlg.h"
#include "airops/CarrierAirDlg.h"
#include "airops/PatrolListDlg.h"
#include "factory/AirScrapDlg.h"
#include "factory/AllBaseConstructionDlg.h"
#include "factory/DockyardDlg.h"
#include "factory/DockyardListDlg.h"
#include "factory/MaterialMoveOrder.h"
#include "factory/MoveStockListDlg.h"
#include "factory/RailwayListDlg.h"
#include "factory/RailwayTaskDlg.h"
#include "info/ArmamentListDlg.h"
#include "info/BaseDataView.h"
#include "info/ShipDataView.h"
#include "info/TurnInfoDlg.h"
#include "land/AirborneJointAttack.h"
#include "land/AlliedLandAttack.h"
#include "land/CorpsDisbandDlg.h"
#include "land/InvasionOrder.h"
#include "land/LandMoveOrder.h"
#include "land/LandingOrder.h"
#include "land/ShoreBombardmentOrder.h"
#include "maps/LargeMapFrame.h"
#include "maps/MainMapView.h"
#include "maps/ScaleDlg.h"
#include "maps/SubmarineMissionOrder.h"
#include "model/Base.h"
#include "model/Force.h"
#include "model/TF.h"
#include "naval/EntryPortOrder.h"
#include "naval/FleetRedeployDlg.h"
#include "naval/ForceDialogOrders.h"
#include "naval/ForceDialogRunners.h"
#include "naval/ForceNameDlg.h"
#include "naval/LoadingOrder.h"
#include "naval/SeaSupplyDlg.h"
#include "politics/HistorySettings.h"
#include "politics/ShipClassChoiceDlg.h"
#include "shell/CounterAttackFlow.h"
#include "shell/MainFrame.h"
#include "shell/OperationOrderTable.h"

namespace {

template <class Dialog> void RunModal(CWnd* parent) {
    Dialog dlg(parent);
    dlg.DoModal();
}

void RunSeaSupply(CWnd* parent, CTF* fleet) {
    CSeaSupplyDlg dlg(parent);
    dlg.m_pForce = fleet;
    dlg.DoModal();
}

void OpenLargeMap(CMainFrame& frame, CPoint cell) { CLargeMapFrame::Open(frame, cell); }

bool RenameForce(CWnd* parent, CBasePoint& force) {
    auto* named = dynamic_cast<CForce*>(&force);
    if (!named) return false;
    CForceNameDlg dlg(parent);
    dlg.m_nKind = IsTF(&force) ? 1 : 0;
    if (dlg.DoModal() != IDOK) return false;
    named->m_nNumber = dlg.m_nChosen;
    force.SetName(dlg.m_strName);
    return true;
}

std::unique_ptr<CAirOrganize> RunInterceptionDialog(CWnd* parent, CBasePoint* defender, int mission, CAirForce* raid) {
    if (auto* base = dynamic_cast<CBase*>(defender))
        return RunAirOrganizeBaseDialog(parent, base, mission, std::unique_ptr<CAirOrganizeBase>(), raid);
    if (auto* fleet = dynamic_cast<CTF*>(defender))
        return RunAirOrganizeForceDialog(parent, fleet, mission, std::unique_ptr<CAirOrganizeForce>(), raid, nullptr);
    return nullptr;
}

void RunCarrierLanding(CWnd* parent, CTF* fleet, CAirForce* group) {
    CCarrierAirDlg dlg(parent);
    dlg.m_pAirForce = group;
    dlg.m_pFleet = fleet;
    dlg.DoModal();
}

std::unique_ptr<CAirOrganize> RunFleetResponseDialog(CWnd* parent, CTF* fleet, int mission, CAirForce* raid,
                                                     CResponseLevel* level) {
    return RunAirOrganizeForceDialog(parent, fleet, mission, nullptr, raid, level);
}

void RunShipAirScrap(CWnd* parent, CShip& ship) {
    CAirScrapDlg dlg(parent);
    dlg.m_pShip = &ship;
    dlg.DoModal();
}

// The map's meeting of two fleets by day: the met fleet strikes back at the moving one.
bool LaunchEncounterAirStrike(CTF* striker, CTF* target) {
    CMainFrame* frame = GetMainFrame();
    return frame && frame->CounterAttack().LaunchAirCounterAttack(striker, target) != 0;
}

// The base data sheet's dialogs over the base: true after OK.
bool RunAirScrap(CWnd* parent, CBase& base) {
    CAirScrapDlg dlg(parent);
    dlg.m_pBase = &base;
    return dlg.DoModal() == IDOK;
}

bool RunCorpsDisband(CWnd* parent, CBase& base) {
    CCorpsDisbandDlg dlg(parent);
    dlg.m_pBase = &base;
    return dlg.DoModal() == IDOK;
}

bool RunDockyard(CWnd* parent, CBase& base) {
    CDockyardDlg dlg(parent);
    dlg.m_pYard = &base;
    dlg.DoModal();
    // It only shows the docks.
    return false;
}

} // namespace

void InstallForceDialogs() {
    CMainFrame::s_pfnForceShipSelectDlg = &RunForceShipSelection;
    CMainFrame::s_pfnMoveModeDlg = &RunMoveModeChoice;
    CMainFrame::s_pfnRouteSelectDlg = &RunRouteSelection;
    CMainFrame::s_pfnRouteListDlg = &RunRouteList;
}

void InstallFrameParts() {
    FrameParts& parts = CMainFrame::s_parts;
    parts.fleetRedeployDlg = &RunModal<CFleetRedeployDlg>;
    parts.shipClassChoiceDlg = &RunModal<CShipClassChoiceDlg>;
    parts.historySettings = &RunHistorySettings;
    parts.seaSupplyDlg = &RunSeaSupply;
    parts.turnInfoDlg = &RunModal<CTurnInfoDlg>;
    parts.armamentListDlg = &RunModal<CArmamentListDlg>;
    parts.scaleDlg = &RunModal<CScaleDlg>;
    parts.patrolListDlg = &RunModal<CPatrolListDlg>;
    parts.airOrderDlg = &CAirOrderDlg::RunForBase;
    parts.openLargeMap = &OpenLargeMap;
    parts.movePointPanel = &CLargeMapFrame::MovePointPanel;
    OperationOrderTable::Install(OperationOrder::Loading, &RunLoadingOrder);
    OperationOrderTable::Install(OperationOrder::ShoreBombardment, &RunShoreBombardmentOrder);
    OperationOrderTable::Install(OperationOrder::ForceDialog, &RunForceDialogOrder);
    OperationOrderTable::Install(OperationOrder::SpecialMission, &RunSpecialMissionOrder);
    OperationOrderTable::Install(OperationOrder::LandMove, &RunLandMoveOrder);
    OperationOrderTable::Install(OperationOrder::Invasion, &RunInvasionOrder);
    OperationOrderTable::Install(OperationOrder::Landing, &RunLandingOrder);
    OperationOrderTable::Install(OperationOrder::EnterPort, &RunEntryPortOrder);
    OperationOrderTable::Install(OperationOrder::TemporaryTransport, &RunTemporaryTransportOrder);
    parts.alliedBombardment = &StartAlliedBombardment;
    parts.alliedLandAttack = &StartAlliedLandAttack;
    parts.alliedBattleResume = &ResumeAlliedLandBattle;
    parts.airOrganizeBaseDlg = static_cast<AirOrganizeDialogRunner>(&RunAirOrganizeBaseDialog);
    parts.airOrganizeForceDlg = static_cast<FleetAirOrganizeDialogRunner>(&RunAirOrganizeForceDialog);
    parts.airInterceptionDlg = &RunInterceptionDialog;
    parts.carrierLandingDlg = &RunCarrierLanding;
    parts.fleetResponseDlg = &RunFleetResponseDialog;
    parts.airborneJointAttack = &RunAirborneJointAttack;
    parts.airborneDefenceDlg = &RunAirborneDefence;
    parts.railwayTaskDlg = &CRailwayTaskDlg::RunForBase;
    parts.allBaseConstructionDlg = &RunModal<CAllBaseConstructionDlg>;
    parts.railwayListDlg = &RunModal<CRailwayListDlg>;
    parts.dockListDlg = &RunModal<CDockyardListDlg>;
    parts.materialMoveOrder = &RunMaterialMoveOrder;
    CBaseDataView::s_pfnAirScrapDlg = &RunAirScrap;
    CBaseDataView::s_pfnCorpsDisbandDlg = &RunCorpsDisband;
    CBaseDataView::s_pfnDockyardDlg = &RunDockyard;
    parts.forceNameDlg = &RenameForce;
    CShipDataView::s_pfnAirScrapDlg = &RunShipAirScrap;
    CMainFrame::s_pfnMoveStockListDlg = &CMoveStockListDlg::Run;
    CMainMapView::s_pfnEncounterAirStrike = &LaunchEncounterAirStrike;
}
