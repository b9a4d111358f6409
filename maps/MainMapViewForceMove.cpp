// The main map's side of a force's move: the mover steps the force on the view's timer (tag 102)
// and reaches the frame, the dialogs and the battle screens through the view.
#include "core/TurnSteps.h"
#include "maps/MainMapMoveHost.h"
#include "model/TF.h"
#include "naval/SeaSupplyDlg.h"
#include "naval/SubmarineEncounterDlg.h"
#include "shell/AnimationTimer.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"

namespace {

constexpr UINT kForceStepPeriodMs = 25;

} // namespace

Seam<CMainMapView::AttackOrderDialogFn> CMainMapView::s_pfnAttackOrderDlg{"CMainMapView::s_pfnAttackOrderDlg"};
Seam<CMainMapView::EncounterAirStrikeFn> CMainMapView::s_pfnEncounterAirStrike{"CMainMapView::s_pfnEncounterAirStrike"};

CForceMover& CMainMapView::Mover() {
    if (!m_pMover) {
        m_pMoveHost = std::make_unique<MoveHost>(*this);
        m_pMover = std::make_unique<CForceMover>(*Doc(), *m_pMoveHost);
    }
    return *m_pMover;
}

void CMainMapView::AnimateForceMove(CBasePoint* force) {
    if (!Doc()) return;
    // A move still under way is over; its timer goes with it.
    if (m_pTimer && m_pTimer->GetTag() == kTagForceStep) StopTimer();
    Mover().Start(force);
    m_pMovingForce = Mover().GetMovingForce();
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CMainMapView::ForceStepTick() {
    if (!m_pMover) return;
    m_pMover->Step();
    m_pMovingForce = m_pMover->GetMovingForce();
}

BOOL CMainMapView::AfterBattleContinue() {
    if (!m_pMover) return FALSE;
    const bool handled = m_pMover->AfterBattleContinue();
    m_pMovingForce = m_pMover->GetMovingForce();
    return handled ? TRUE : FALSE;
}

BOOL CMainMapView::AfterAirStrikeContinue() {
    if (!m_pMover) return FALSE;
    const bool handled = m_pMover->AfterAirStrikeContinue();
    m_pMovingForce = m_pMover->GetMovingForce();
    return handled ? TRUE : FALSE;
}

// ---- the host

void CMainMapView::MoveHost::StopMoveTimer() { m_view.StopTimer(); }

bool CMainMapView::MoveHost::HasMoveTimer() const {
    return m_view.m_pTimer && m_view.m_pTimer->GetTag() == kTagForceStep;
}

void CMainMapView::MoveHost::StartMoveTimer(bool unseen) {
    if (!unseen) {
        m_view.StartTimer(kTagForceStep, kForceStepPeriodMs);
        return;
    }
    // A timer that never runs: its id is 0, which the step posted here carries.
    m_view.m_pTimer.reset();
    m_view.m_pTimer = std::make_unique<CAnimationTimer>(m_view.GetSafeHwnd());
    m_view.m_pTimer->SetTag(kTagForceStep);
    PostUnseenStep();
}

void CMainMapView::MoveHost::PostUnseenStep() {
    if (m_view.GetSafeHwnd()) m_view.PostMessage(GetTriggerMessage(), static_cast<WPARAM>(kTriggerAnimationTick), 0);
}

void CMainMapView::MoveHost::RepaintNow() {
    m_view.m_pMovingForce = m_view.m_pMover ? m_view.m_pMover->GetMovingForce() : nullptr;
    m_view.RepaintChangedMarkers();
}

void CMainMapView::MoveHost::InvalidateMap() {
    m_view.m_pMovingForce = nullptr;
    if (m_view.GetSafeHwnd()) m_view.Invalidate(FALSE);
}

void CMainMapView::MoveHost::BlinkMarker(CBasePoint* object) { m_view.BlinkMarker(object); }

void CMainMapView::MoveHost::PostMoveOver() { m_view.PostToFrame(TurnStep::MoveOver); }

int CMainMapView::MoveHost::AskAttackOrder(CTF* japanese, CTF* allied, int weather, int airStrike) {
    // Without the dialog the stand-in runs and the first order is given, as Enter would.
    return s_pfnAttackOrderDlg(&m_view, japanese, allied, weather, airStrike);
}

void CMainMapView::MoveHost::RunSeaSupply(CTF* fleet) {
    CSeaSupplyDlg dlg(&m_view);
    dlg.m_pForce = fleet;
    dlg.DoModal();
}

int CMainMapView::MoveHost::AskSubmarineIntent(CSF* submarines, CTF* fleet, int weather) {
    CSubmarineEncounterDlg dlg(&m_view);
    dlg.m_pSurfaceForce = fleet;
    dlg.m_pSubForce = submarines;
    dlg.m_nWeather = weather;
    dlg.DoModal();
    return dlg.m_nAnswer;
}

bool CMainMapView::MoveHost::LaunchEncounterAirStrike(CTF* striker, CTF* target) {
    // Without the frame's strike installed the stand-in runs, no aircraft rise, and the fleets meet at sea.
    return s_pfnEncounterAirStrike(striker, target);
}

bool CMainMapView::MoveHost::SwitchToSeaBattle(CTF* mover, CTF* met, int outcome, int rounds, int day, int moverSide) {
    CMainFrame* frame = m_view.Frame();
    return frame && frame->SwitchToSeaBattleView(mover, met, outcome, rounds, day, moverSide);
}

bool CMainMapView::MoveHost::SwitchToSubmarineBattle(CTF* fleet, CSF* submarines, int detected, int weather) {
    CMainFrame* frame = m_view.Frame();
    return frame && frame->SwitchToSSBattleView(fleet, submarines, detected, weather);
}
