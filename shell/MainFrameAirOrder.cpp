// The frame's side of ordering an air mission: the pop-up's air commands open the mission dialog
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
#include "model/AirListPlus.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/History.h"
#include "model/ForceHelpers.h"
#include "model/TF.h"
#include "platform/View.h"
#include "shell/AirGroupWnd.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/StepStandIns.h"

namespace {

// The mission code of each air command of the pop-up, 0-8.
constexpr int kMissionOfAirCommand[] = {
    kAirMissionTransfer,      kAirMissionReconnaissance, kAirMissionAirborne,
    kAirMissionDayBombing,    kAirMissionNightBombing,   kAirMissionHighAltitudeBombing,
    kAirMissionStrategicDay,  kAirMissionStrategicNight, kAirMissionStrategicHigh,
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

std::unique_ptr<CAirListPlus> CMainFrame::MakeAssignedGroup(const CAirOrganize& organiser) {
    auto group = std::make_unique<CAirListPlus>(CAirList::kMaxSlots);
    organiser.AddAssignedAir(*group);
    return group;
}

std::unique_ptr<CAirOrganize> CMainFrame::OrganizeAirForce(CBasePoint* origin, std::unique_ptr<CAirOrganize> reopen) {
    if (!IsAirCommand(m_nPendingOrder)) return nullptr;
    const int mission = kMissionOfAirCommand[m_nPendingOrder];
    if (auto* base = dynamic_cast<CBase*>(origin))
        return CallFramePart(s_parts, &FrameParts::airOrganizeBaseDlg, this, base, mission, std::move(reopen));
    if (auto* fleet = dynamic_cast<CTF*>(origin))
        return CallFramePart(s_parts, &FrameParts::airOrganizeForceDlg, this, fleet, mission, std::move(reopen));
    return nullptr;
}

bool CMainFrame::CanOrganizeAirFrom(int command, CBasePoint* object) {
    if (!IsAirCommand(command)) return false;
    if (dynamic_cast<CBase*>(object)) return s_parts.airOrganizeBaseDlg != nullptr;
    // A fleet's aircraft fly to targets on the main map only.
    if (dynamic_cast<CTF*>(object)) return s_parts.airOrganizeForceDlg && IsMapTargetCommand(command);
    return false;
}

bool CMainFrame::StartAirOperation(int command, CBasePoint* object) {
    if (!CanOrganizeAirFrom(command, object)) return false;
    // A strategic order cancelled on the US-mainland map left nothing behind; an organiser still
    // here belongs to no order.
    delete std::exchange(m_pAirOrganize, nullptr);
    m_nPendingOrder = command;
    SetDialogBusy(1);
    HideLargeMap();
    IMainMapScreen* map = GetMainMapScreen();
    if (map) map->MarkSelected(object);
    std::unique_ptr<CAirOrganize> organiser = OrganizeAirForce(object);
    if (!organiser) {
        RestoreLargeMap();
        if (map) map->MarkSelected(nullptr);
        SetDialogBusy(0);
        m_nPendingOrder = -1;
        return true;
    }
    m_pAirOrganize = organiser.release();
    if (IsMapTargetCommand(command)) {
        RestoreLargeMap();
        ShowAirRange();
        ShowAirGroupWnd(MakeAssignedGroup(*m_pAirOrganize));
        return true;
    }
    // The strategic bombing's city is chosen on the US-mainland map; the enlarged map stays hidden.
    if (!SwitchToUsaMapView(0)) {
        EndAirOperation();
        RestoreLargeMap();
    }
    return true;
}

void CMainFrame::ChooseAirTarget(CBasePoint* target) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!m_pAirOrganize || !IsMapTargetCommand(m_nPendingOrder) || !target || !doc) return;
    if (m_nPendingOrder == OperationCommand::Airborne) {
        if (!ChooseAirborneTarget(target)) return;
    } else if (IsBombingCommand(m_nPendingOrder)) {
        doc->m_HistoryArray.AddEntry(IsBase(target) ? CHistory::kRaidOnBase : CHistory::kRaidOnFleet, target);
    }
    CloseAirGroupWnds();
    if (IMainMapScreen* map = GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
    ClearAirRange();
    ClosePointPanels();
    CloseLargeMap();
    m_bPlayerActed = 1;
    m_bStepRunning = 1;
    LaunchAirMission(target);
}

void CMainFrame::RunStrategicTargetStep(TurnStep step, LPARAM lParam) {
    const bool chosen = step == TurnStep::StrategicTargetChosen;
    // First from the US-mainland map: the city is kept, and the main map comes back.
    if (m_pUsaMapView && GetActiveView() == m_pUsaMapView) {
        if (chosen && m_pAirOrganize) m_pAirOrganize->m_pTarget = reinterpret_cast<CBasePoint*>(lParam);
        ReturnFromUsaMapView(chosen ? 0 : 1);
        return;
    }
    // Then on the main map.
    if (IMainMapScreen* map = GetMainMapScreen()) map->MarkSelected(nullptr);
    SetDialogBusy(0);
    m_nPendingOrder = -1;
    CTamrelDoc* doc = GetTamrelDoc();
    if (chosen && m_pAirOrganize && doc) {
        CBasePoint* city = m_pAirOrganize->m_pTarget;
        doc->m_HistoryArray.AddEntry(CHistory::kRaidOnBase, city);
        m_bPlayerActed = 1;
        m_bStepRunning = 1;
        CloseLargeMap();
        LaunchAirMission(city);
        return;
    }
    // Cancelled: the organiser goes with the order.
    delete std::exchange(m_pAirOrganize, nullptr);
    RestoreLargeMap();
}

void CMainFrame::EndAirOperation() {
    CloseAirGroupWnds();
    ClosePointPanels();
    ClearAirRange();
    if (IMainMapScreen* map = GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
    delete std::exchange(m_pAirOrganize, nullptr);
    SetDialogBusy(0);
    m_nPendingOrder = -1;
}

void CMainFrame::ShowAirRange() {
    CBasePoint* source = m_pAirOrganize ? m_pAirOrganize->GetSource() : nullptr;
    if (!source) return ClearAirRange();
    // The enlarged map follows the main map's circle while an air command is pending.
    if (IMainMapScreen* map = IsMainMapActive() ? GetMainMapScreen() : nullptr)
        map->SetRangeCircle(m_pAirOrganize->GetRange() / kKmPerCell, source->GetPosition());
}

void CMainFrame::ClearAirRange() {
    if (IMainMapScreen* map = GetMainMapScreen()) map->SetRangeCircle(-1, CPoint(0, 0));
}

void CMainFrame::ShowAirGroupWnd(std::unique_ptr<CAirListPlus> group) {
    ILargeMapHost* largeMap = GetLargeMap();
    if (!largeMap || CWnd::GetActiveWindow() != m_pLargeMapFrame) return CreateAirGroupWnd(std::move(group));
    if (largeMap->GetAirGroupWnd()) return;
    largeMap->SetAirGroupWnd(CAirGroupWnd::Open(m_pLargeMapFrame, std::move(group)));
}

void CMainFrame::CreateAirGroupWnd(std::unique_ptr<CAirListPlus> group) {
    if (m_pAirGroupWnd) return;
    m_pAirGroupWnd = CAirGroupWnd::Open(this, std::move(group));
}

void CMainFrame::DestroyAirGroupWnd() {
    // The window's CLOSE empties the slot.
    if (m_pAirGroupWnd) m_pAirGroupWnd->DestroyWindow();
    m_pAirGroupWnd = nullptr;
}

void CMainFrame::CloseAirGroupWnds() {
    DestroyAirGroupWnd();
    if (ILargeMapHost* largeMap = GetLargeMap())
        if (CWnd* window = largeMap->GetAirGroupWnd()) {
            window->DestroyWindow();
            largeMap->SetAirGroupWnd(nullptr);
        }
}

// ---- the map's air pop-up

void CMainFrame::OnBackToOrganize() {
    if (!m_pAirOrganize) return;
    CloseAirGroupWnds();
    ClosePointPanels();
    IMainMapScreen* map = GetMainMapScreen();
    if (map) map->MarkTarget(nullptr);
    ClearAirRange();
    HideLargeMap();
    // The dialog takes the mission; the frame holds it again only when it comes back.
    CBasePoint* source = m_pAirOrganize->GetSource();
    std::unique_ptr<CAirOrganize> organiser =
        OrganizeAirForce(source, std::unique_ptr<CAirOrganize>(std::exchange(m_pAirOrganize, nullptr)));
    RestoreLargeMap();
    if (organiser) {
        m_pAirOrganize = organiser.release();
        ShowAirRange();
        ShowAirGroupWnd(MakeAssignedGroup(*m_pAirOrganize));
        return;
    }
    SetDialogBusy(0);
    m_nPendingOrder = -1;
    if (map) map->MarkSelected(nullptr);
}

void CMainFrame::OnCancelOperation() {
    if (!m_pAirOrganize) return;
    EndAirOperation();
    RestoreLargeMap();
}

void CMainFrame::OnUpdateAirPlanning(CCmdUI* cmdUI) {
    cmdUI->Enable(m_pAirOrganize && IsMapTargetCommand(m_nPendingOrder) && !m_bStepRunning ? TRUE : FALSE);
}
