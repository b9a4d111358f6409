// Ordering an air mission: the pop-up's air commands open the mission dialog
// of the base, the range and the air group window show on the maps while the target is chosen,
// "編成に戻る" opens the dialog again and "作戦中止" drops the order; the strategic bombing's
// target comes from the US-mainland map.
#include <memory>
#include <utility>

#include "air/AirMissionCodes.h"
#include "air/AirOrganize.h"
#include "core/Notice.h"
#include "core/OperationCommands.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/AirListPlus.h"
#include "model/Base.h"
#include "model/ForceHelpers.h"
#include "model/History.h"
#include "model/TF.h"
#include "platform/View.h"
#include "shell/AirMissionFlow.h"
#include "shell/AirborneFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/StepStandIns.h"

namespace {

// The mission code of each air command of the pop-up, 0-8.
constexpr int kMissionOfAirCommand[] = {
    kAirMissionTransfer,     kAirMissionReconnaissance, kAirMissionAirborne,
    kAirMissionDayBombing,   kAirMissionNightBombing,   kAirMissionHighAltitudeBombing,
    kAirMissionStrategicDay, kAirMissionStrategicNight, kAirMissionStrategicHigh,
};

bool IsAirCommand(int command) {
    return command >= OperationCommand::AirMove && command <= OperationCommand::StrategicBombingHighAltitude;
}

// The bombing commands, whose raid opens a history entry when the target is chosen.
bool IsBombingCommand(int command) {
    return command >= OperationCommand::BombingDay && command <= OperationCommand::BombingHighAltitude;
}

// The air commands whose target is chosen on the main map.
bool IsMapTargetCommand(int command) {
    return command >= OperationCommand::AirMove && command <= OperationCommand::BombingHighAltitude;
}

} // namespace

std::unique_ptr<CAirListPlus> CAirMissionFlow::MakeAssignedGroup(const CAirOrganize& organiser) {
    auto group = std::make_unique<CAirListPlus>(CAirList::kMaxSlots);
    organiser.AddAssignedAir(*group);
    return group;
}

std::unique_ptr<CAirOrganize> CAirMissionFlow::OrganizeAirForce(CBasePoint* origin,
                                                                std::unique_ptr<CAirOrganize> reopen) {
    if (!IsAirCommand(m_frame.m_operation.PendingOrder())) return nullptr;
    const int mission = kMissionOfAirCommand[m_frame.m_operation.PendingOrder()];
    if (auto* base = dynamic_cast<CBase*>(origin))
        return CallFramePart(CMainFrame::s_parts, &FrameParts::airOrganizeBaseDlg, &m_frame, base, mission,
                             std::move(reopen));
    if (auto* fleet = dynamic_cast<CTF*>(origin))
        return CallFramePart(CMainFrame::s_parts, &FrameParts::airOrganizeForceDlg, &m_frame, fleet, mission,
                             std::move(reopen));
    return nullptr;
}

bool CAirMissionFlow::CanOrganizeAirFrom(int command, CBasePoint* object) {
    if (!IsAirCommand(command)) return false;
    if (dynamic_cast<CBase*>(object)) return CMainFrame::s_parts.airOrganizeBaseDlg != nullptr;
    // A fleet's aircraft fly to targets on the main map only.
    if (dynamic_cast<CTF*>(object)) return CMainFrame::s_parts.airOrganizeForceDlg && IsMapTargetCommand(command);
    return false;
}

bool CAirMissionFlow::StartAirOperation(int command, CBasePoint* object) {
    if (!CanOrganizeAirFrom(command, object)) return false;
    // A strategic order cancelled on the US-mainland map left nothing behind; an organiser still
    // here belongs to no order.
    delete std::exchange(m_pAirOrganize, nullptr);
    m_frame.m_operation.SetPendingOrder(command);
    m_frame.SetDialogBusy(1);
    m_frame.HideLargeMap();
    IMainMapScreen* map = m_frame.GetMainMapScreen();
    if (map) map->MarkSelected(object);
    std::unique_ptr<CAirOrganize> organiser = OrganizeAirForce(object);
    if (!organiser) {
        m_frame.RestoreLargeMap();
        if (map) map->MarkSelected(nullptr);
        m_frame.SetDialogBusy(0);
        m_frame.m_operation.ClearPendingOrder();
        return true;
    }
    m_pAirOrganize = organiser.release();
    if (IsMapTargetCommand(command)) {
        m_frame.RestoreLargeMap();
        ShowAirRange();
        m_frame.ShowAirGroupWnd(MakeAssignedGroup(*m_pAirOrganize));
        return true;
    }
    // The strategic bombing's city is chosen on the US-mainland map; the enlarged map stays hidden.
    if (!m_frame.SwitchToUsaMapView(0)) {
        EndAirOperation();
        m_frame.RestoreLargeMap();
    }
    return true;
}

void CAirMissionFlow::ChooseAirTarget(CBasePoint* target) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pAirOrganize || !IsMapTargetCommand(m_frame.m_operation.PendingOrder()) || !target || !doc) return;
    if (m_frame.m_operation.PendingOrder() == OperationCommand::Airborne) {
        if (!m_frame.Airborne().ChooseAirborneTarget(target)) return;
    } else if (IsBombingCommand(m_frame.m_operation.PendingOrder())) {
        doc->m_HistoryArray.AddEntry(IsBase(target) ? CHistory::kRaidOnBase : CHistory::kRaidOnFleet, target);
    }
    m_frame.CloseAirGroupWnds();
    if (IMainMapScreen* map = m_frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
    ClearAirRange();
    m_frame.ClosePointPanels();
    m_frame.CloseLargeMap();
    m_frame.m_operation.MarkPlayerAction();
    LaunchAirMission(target);
}

void CAirMissionFlow::RunStrategicTargetStep(TurnStep step, LPARAM lParam) {
    const bool chosen = step == TurnStep::StrategicTargetChosen;
    // First from the US-mainland map: the city is kept, and the main map comes back.
    if (m_frame.m_pUsaMapView && m_frame.GetActiveView() == m_frame.m_pUsaMapView) {
        if (chosen && m_pAirOrganize) m_pAirOrganize->m_pTarget = reinterpret_cast<CBasePoint*>(lParam);
        m_frame.ReturnFromUsaMapView(chosen ? 0 : 1);
        return;
    }
    // Then on the main map.
    if (IMainMapScreen* map = m_frame.GetMainMapScreen()) map->MarkSelected(nullptr);
    m_frame.SetDialogBusy(0);
    m_frame.m_operation.ClearPendingOrder();
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (chosen && m_pAirOrganize && doc) {
        CBasePoint* city = m_pAirOrganize->m_pTarget;
        doc->m_HistoryArray.AddEntry(CHistory::kRaidOnBase, city);
        m_frame.m_operation.MarkPlayerAction();
        m_frame.CloseLargeMap();
        LaunchAirMission(city);
        return;
    }
    // Cancelled: the organiser goes with the order.
    delete std::exchange(m_pAirOrganize, nullptr);
    m_frame.RestoreLargeMap();
}

void CAirMissionFlow::EndAirOperation() {
    m_frame.CloseAirGroupWnds();
    m_frame.ClosePointPanels();
    ClearAirRange();
    if (IMainMapScreen* map = m_frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
    delete std::exchange(m_pAirOrganize, nullptr);
    m_frame.SetDialogBusy(0);
    m_frame.m_operation.ClearPendingOrder();
}

void CAirMissionFlow::ShowAirRange() {
    CBasePoint* source = m_pAirOrganize ? m_pAirOrganize->GetSource() : nullptr;
    if (!source) return ClearAirRange();
    // The enlarged map follows the main map's circle while an air command is pending.
    if (IMainMapScreen* map = m_frame.IsMainMapActive() ? m_frame.GetMainMapScreen() : nullptr)
        map->SetRangeCircle(m_pAirOrganize->GetRange() / kKmPerCell, source->GetPosition());
}

void CAirMissionFlow::ClearAirRange() {
    if (IMainMapScreen* map = m_frame.GetMainMapScreen()) map->SetRangeCircle(-1, CPoint(0, 0));
}

// ---- the map's air pop-up

void CAirMissionFlow::OnBackToOrganize() {
    if (!m_pAirOrganize) return;
    m_frame.CloseAirGroupWnds();
    m_frame.ClosePointPanels();
    IMainMapScreen* map = m_frame.GetMainMapScreen();
    if (map) map->MarkTarget(nullptr);
    ClearAirRange();
    m_frame.HideLargeMap();
    // The dialog takes the mission; the frame holds it again only when it comes back.
    CBasePoint* source = m_pAirOrganize->GetSource();
    std::unique_ptr<CAirOrganize> organiser =
        OrganizeAirForce(source, std::unique_ptr<CAirOrganize>(std::exchange(m_pAirOrganize, nullptr)));
    m_frame.RestoreLargeMap();
    if (organiser) {
        m_pAirOrganize = organiser.release();
        ShowAirRange();
        m_frame.ShowAirGroupWnd(MakeAssignedGroup(*m_pAirOrganize));
        return;
    }
    m_frame.SetDialogBusy(0);
    m_frame.m_operation.ClearPendingOrder();
    if (map) map->MarkSelected(nullptr);
}

void CAirMissionFlow::OnCancelOperation() {
    if (!m_pAirOrganize) return;
    EndAirOperation();
    m_frame.RestoreLargeMap();
}

void CAirMissionFlow::OnUpdateAirPlanning(CCmdUI* cmdUI) {
    cmdUI->Enable(m_pAirOrganize && IsMapTargetCommand(m_frame.m_operation.PendingOrder()) &&
                          !m_frame.m_operation.IsStepRunning()
                      ? TRUE
                      : FALSE);
}
