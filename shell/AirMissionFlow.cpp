// An air mission flown, around the one strike group the flow holds (m_pRaid): the launch from the
// organiser, the flight on the main map, the arrival over the target with its defenders, one
// interception after another, the raid screens, the flight home and the end of the mission in the
// battle history and the command counter.
#include <memory>
#include <utility>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganize.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "air/ReconnaissanceResult.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "core/TurnSteps.h"
#include "document/AirMissionOrder.h"
#include "document/AlliedTurnDriver.h"
#include "document/NoticeAbout.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CorpsList.h"
#include "model/History.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"

namespace {

// The developer's trace of a step that finds no strike group held.
constexpr int kAirMissionTraceChannel = 0;

// The group the organiser builds from its base or its fleet; null for any other organiser.
std::unique_ptr<CAirForce> BuildAirForce(CAirOrganize& organiser) {
    if (IsAirOrganizeBase(&organiser))
        return std::unique_ptr<CAirForce>(static_cast<CAirOrganizeBase&>(organiser).CreateAirForce());
    if (IsAirOrganizeForce(&organiser))
        return std::unique_ptr<CAirForce>(static_cast<CAirOrganizeForce&>(organiser).CreateAirForce());
    return nullptr;
}

bool IsUsMainlandBase(const CBasePoint* point) {
    return point && IsBase(point) && static_cast<const CBase*>(point)->m_bWestCoast != 0;
}

bool IsJapaneseGroup(const CAirForce& group) { return group.m_nSide != kSideAllied; }

// The missions that drop or bomb over their target, and so open a raid screen.
bool RaidsItsTarget(int mission) {
    return (mission >= kAirMissionHighAltitudeBombing && mission <= kAirMissionDayBombing) ||
           (mission >= kAirMissionAirborne && mission <= kAirMissionCounterAttack);
}

} // namespace

CAirMissionFlow::CAirMissionFlow(CMainFrame& frame) : m_frame(frame) {}

CAirMissionFlow::~CAirMissionFlow() {
    delete m_pRaid;
    delete m_pAirOrganize;
}

void CAirMissionFlow::LaunchAirMission(CBasePoint* target) {
    std::unique_ptr<CAirOrganize> organiser(std::exchange(m_pAirOrganize, nullptr));
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    // The group flies on the main map alone.
    m_frame.CloseLargeMap();
    m_frame.SetDialogBusy(0);
    const int mission = organiser ? organiser->m_nMission : kAirMissionTransfer;
    std::unique_ptr<CAirForce> group = organiser && doc && target ? BuildAirForce(*organiser) : nullptr;
    if (!group) {
        DebugTrace(kAirMissionTraceChannel, "航空作戦: 編隊を編成できません");
        EndAirMission(mission);
        return;
    }
    group->m_nTargetClass = organiser->m_nTargetClass;
    group->m_pAttackPlan = std::move(organiser->m_pAttackPlan);
    group->m_pAirborneTroops = std::move(organiser->m_pAirborneTroops);
    group->m_pCargo = std::move(organiser->m_pCargo);
    group->m_pLandingPlan = std::move(organiser->m_pLandingPlan);
    organiser.reset();
    group->TakeLoadFromSource();
    group->m_pTarget = target;
    group->m_ptTarget = target->GetPosition();
    if (!IsBase(target)) group->CheckTargetLost(doc->m_SinarioHeader, doc->m_Weather);
    if (IsUsMainlandBase(target) || IsUsMainlandBase(group->m_pSource)) group->m_ptTarget = CAirForce::kNoTargetPoint;
    if (IsJapaneseGroup(*group) || CheckFlags[CFDATAFREE]) ShowAircraftBreakdowns(group.get());
    doc->RecordEngagedAircraft(*group);
    delete std::exchange(m_pRaid, group.release());
    if (mission == kAirMissionCounterAttack) {
        PostStep(m_frame, TurnStep::StrikeArrival);
        return;
    }
    if (IMainMapScreen* map = m_frame.GetMainMapScreen()) map->MarkSelected(nullptr);
    FlyRaid();
}

void CAirMissionFlow::ForgetGoneEnds() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid || !doc) return;
    // A fleet sunk or a base gone since the launch is nothing to point at any more; a target gone
    // before the group got there is not found.
    if (!doc->IsLiveObject(m_pRaid->m_pSource)) m_pRaid->m_pSource = nullptr;
    if (!doc->IsLiveObject(m_pRaid->m_pTarget)) {
        if (m_pRaid->m_pTarget && m_pRaid->m_bOutbound) m_pRaid->m_bTargetLost = 1;
        m_pRaid->m_pTarget = nullptr;
    }
}

void CAirMissionFlow::FlyRaid() {
    if (!m_pRaid) return;
    ForgetGoneEnds();
    IMainMapScreen* map = m_frame.GetMainMapScreen();
    const bool endsHeld = m_pRaid->m_pSource && (!m_pRaid->m_bOutbound || m_pRaid->m_pTarget);
    // A counter-attack strikes a fleet met at sea, and a raid on a US-mainland city flies off the
    // map: neither is drawn.
    const bool unseen =
        m_pRaid->m_nMission == kAirMissionCounterAttack || m_pRaid->m_ptTarget == CAirForce::kNoTargetPoint;
    if (!map || !endsHeld || unseen) {
        PostStep(m_frame, TurnStep::StrikeArrival);
        return;
    }
    map->AnimateAirForce(m_pRaid);
}

void CAirMissionFlow::ArriveStrike() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid || !doc) return;
    CAirForce& raid = *m_pRaid;
    ForgetGoneEnds();
    if (!raid.TurnForHome()) {
        ConcludeAirMission();
        return;
    }
    doc->CollectDefenders(raid);
    if (!IsJapaneseGroup(raid) && raid.m_pTarget && raid.m_pTarget->IsJapanese())
        ShowNoticeAbout(raid.m_pTarget, "", raid.m_pTarget->GetDisplayName() + "\n上空に敵機来襲！");
    PostStep(m_frame, TurnStep::Interception);
}

void CAirMissionFlow::RunOverTarget() {
    if (!m_pRaid) return;
    CAirForce& raid = *m_pRaid;
    if (raid.GetAircraftCount() == 0) {
        ShowNotice(AirMissionCaption(raid.m_nMission),
                   IsJapaneseGroup(raid) ? "我が編隊全機撃墜・撃退せり！" : "敵編隊全機撃墜・撃退！");
        ReturnHeldAirForce();
        if (raid.m_nMission == kAirMissionAirborne) raid.SettleAirborneTroops();
        ConcludeAirMission();
        return;
    }
    if (OrganizeInterception()) {
        if (!IsJapaneseGroup(raid) || CheckFlags[CFDATAFREE]) ShowAircraftBreakdowns(raid.m_pInterceptors.get());
        m_frame.SwitchToDogFightView();
        return;
    }
    if (RaidsItsTarget(raid.m_nMission)) {
        ShowTargetNotFound();
        return;
    }
    if (raid.m_nMission == kAirMissionReconnaissance) ShowArrivalOverTarget();
    ReturnHeldAirForce();
    FlyRaid();
}

int CAirMissionFlow::OrganizeInterception() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid || !doc) return 0;
    CAirForce& raid = *m_pRaid;
    const bool sparesTarget = doc->m_SinarioHeader.m_nReturnBaseRule != 0;
    while (CBasePoint* defender = sparesTarget ? raid.TakeNearestDefenderExceptTarget() : raid.TakeNearestDefender()) {
        std::unique_ptr<CResponseLevel> level = doc->CheckInterception(raid, *defender);
        if (!level) continue;
        raid.SetResponseLevel(level.release());
        if (defender->GetSide() != kSideJapan) {
            // The computer player chooses the Allied interceptors and they rise at once; without
            // one none rise.
            if (m_frame.m_pAlliedPlayer && m_frame.m_pAlliedPlayer->OrganizeAlliedInterception(raid, *defender)) return 1;
            continue;
        }
        const int mission = InterceptionMissionAgainst(raid.m_nMission, IsTF(defender));
        std::unique_ptr<CAirOrganize> organiser =
            CallFramePart(CMainFrame::s_parts, &FrameParts::airInterceptionDlg, &m_frame, defender, mission, &raid);
        std::unique_ptr<CAirForce> interceptors = organiser ? BuildAirForce(*organiser) : nullptr;
        if (!interceptors) continue;
        doc->RecordEngagedAircraft(*interceptors);
        raid.SetInterceptors(interceptors.release());
        return 1;
    }
    return 0;
}

void CAirMissionFlow::ShowArrivalOverTarget() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid || !doc) return;
    CBasePoint* target = m_pRaid->m_pTarget;
    if (!target) return TellTargetNotFound();
    IMainMapScreen* map = m_frame.GetMainMapScreen();
    if (map) map->MarkTarget(target);
    const ReconnaissanceReport report = ReportReconnaissance(*target, IsJapaneseGroup(*m_pRaid));
    ShowNotice(report.caption, report.text);
    if (map) map->MarkTarget(nullptr);
    RecordReconnaissance(doc->m_SinarioHeader, *target);
}

void CAirMissionFlow::ShowTargetNotFound() {
    if (!m_pRaid) return;
    CAirForce& raid = *m_pRaid;
    if (raid.m_bTargetLost || !raid.m_pTarget) {
        TellTargetNotFound();
        FlyRaid();
        return;
    }
    const BOOL opened = IsBase(raid.m_pTarget) ? m_frame.SwitchToBombingBaseView() : m_frame.SwitchToBombingForceView();
    if (opened) return;
    // Without its screen the raid does not take place: the group turns home with its bombs.
    ReturnHeldInterceptors();
    FlyRaid();
}

void CAirMissionFlow::TellTargetNotFound() {
    if (!m_pRaid) return;
    ShowNoticeAbout(m_pRaid->m_pTarget, "",
                    IsJapaneseGroup(*m_pRaid) ? "我、目標を発見できず！！" : "付近を敵編隊通過せり！");
}

void CAirMissionFlow::AfterAirCombat() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid || !doc) return;
    if (m_pRaid->m_pInterceptors) doc->RecordSurvivingAircraft(*m_pRaid->m_pInterceptors);
    ReturnHeldAirForce();
    PostStep(m_frame, TurnStep::Interception);
}

void CAirMissionFlow::AfterRaid() {
    if (!m_pRaid) return;
    ReturnHeldInterceptors();
    FlyRaid();
}

void CAirMissionFlow::AfterRaidLanding() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid || !doc) return;
    // Interceptors still held would go with the group: they land first.
    ReturnHeldInterceptors();
    ForgetGoneEnds();
    doc->m_HistoryArray.CloseEntry();
    ReturnAirForce(m_pRaid);
    delete std::exchange(m_pRaid, nullptr);
    m_frame.m_operation.ClearPendingOrder();
    m_frame.NextOperationStep();
}

void CAirMissionFlow::LaunchAlliedAirMission(AirMissionOrder* record) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    m_frame.m_operation.MarkAlliedAction();
    if (!record || !record->organiser || !doc) {
        EndAirMission(kAirMissionTransfer);
        return;
    }
    CBasePoint* target = record->target;
    if (record->organiser->m_nMission != kAirMissionAirborne && target && target->IsJapanese())
        doc->m_HistoryArray.AddEntry(IsBase(target) ? CHistory::kAlliedRaidOnBase : CHistory::kAlliedRaidOnFleet,
                                     target);
    delete std::exchange(m_pAirOrganize, record->organiser.release());
    LaunchAirMission(target);
}

void CAirMissionFlow::ConcludeAirMission() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_pRaid) return;
    ForgetGoneEnds();
    if (doc) doc->RecordSurvivingAircraft(*m_pRaid);
    ReturnAirForce(m_pRaid);
    const int mission = m_pRaid->m_nMission;
    delete std::exchange(m_pRaid, nullptr);
    EndAirMission(mission);
}

void CAirMissionFlow::EndAirMission(int mission) {
    if (mission == kAirMissionCounterAttack) {
        PostStep(m_frame, TurnStep::AirStrikeContinue);
        return;
    }
    if (CTamrelDoc* doc = m_frame.GetTamrelDoc()) doc->m_HistoryArray.CloseEntry();
    m_frame.m_operation.ClearPendingOrder();
    m_frame.NextOperationStep();
}
