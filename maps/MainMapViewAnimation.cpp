// The main map's animations and the steps it hands back: the reveal wipe after another screen with
// its follow-up step, the opening wipe and notice of the aircraft production phases, the blink of
// a unit that a message talks about, and the returns from the battle screens that remove the
// annihilated forces first. One timer at a time; it is stopped before any step is posted, since
// stopping drains the queued steps.
#include <cstdlib>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/ForceMover.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapRules.h"
#include "maps/MainMapView.h"
#include "model/BasePointArray.h"
#include "model/DibOps.h"
#include "model/TF.h"
#include "shell/AnimationTimer.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"

using namespace MainMapLayout;

namespace {

constexpr int kKindSeaBattle = 7;
constexpr int kKindSubmarineBattle = 8;
constexpr int kKindRebuildBoard = 5;
constexpr int kKeyGreen = 0x00FF00;

} // namespace

void CMainMapView::PostToFrame(TurnStep step, LPARAM lParam) {
    if (CMainFrame* frame = Frame()) PostStep(*frame, step, lParam);
}

void CMainMapView::StopTimer() {
    if (!m_pTimer) return;
    m_pTimer->Stop();
    m_pTimer.reset();
}

void CMainMapView::StartTimer(int tag, UINT period) {
    // One timer at a time: a new animation replaces whatever ran. Replacing kills the old event
    // without draining the queue, so a step posted before is not lost.
    m_pTimer.reset();
    m_pTimer = std::make_unique<CAnimationTimer>(GetSafeHwnd());
    m_pTimer->SetTag(tag);
    m_pTimer->Start(period);
}

LRESULT CMainMapView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    if (wParam == static_cast<WPARAM>(kTriggerAnimationTick)) {
        // A tick queued before its timer was replaced belongs to no one.
        if (!m_pTimer || static_cast<UINT>(lParam) != m_pTimer->GetTimerId()) return 0;
        TickAnimation();
        return 0;
    }
    if (wParam == kTriggerAircraftPlantLost) {
        ShowProductionNotice();
        return 0;
    }
    return CView::OnRegisteredMessage(message, wParam, lParam);
}

void CMainMapView::TickAnimation() {
    if (!m_pTimer) return;
    switch (m_pTimer->GetTag()) {
    case kTagWipe:
        if (m_bOpening)
            OpeningTick();
        else if (m_bRevealing)
            RevealTick();
        else if (m_bFlying)
            FlightTick();
        break;
    case kTagBlink:
        BlinkTick();
        break;
    case kTagForceStep:
        ForceStepTick();
        break;
    default:
        break;
    }
}

// ---- the reveal wipe

void CMainMapView::StartScreenTransition(int kind) {
    m_nTransitionKind = kind;
    if (kind == kKindRebuildBoard) BuildBoard();
    CRect client;
    GetClientRect(&client);
    if (CheckFlags[NOEFFECT]) {
        if (GetSafeHwnd()) Invalidate(FALSE);
        RepostFollowUpStep();
        return;
    }
    m_bOpening = 0;
    m_wipe.Start(client);
    m_bRevealing = 1;
    StartTimer(kTagWipe, kWipePeriodMs);
}

void CMainMapView::RevealTick() {
    switch (m_wipe.Advance()) {
    case CMapWipe::Tick::Invalidate:
        // Only the strip just uncovered changes; what lies above it is on the window already.
        InvalidateRect(&m_wipe.GetUncovered(), FALSE);
        break;
    case CMapWipe::Tick::PaintNow:
        InvalidateRect(&m_wipe.GetUncovered(), FALSE);
        UpdateWindow();
        break;
    case CMapWipe::Tick::Done:
        StopTimer();
        m_bRevealing = 0;
        RepaintNow();
        RepostFollowUpStep();
        break;
    }
}

void CMainMapView::RepostFollowUpStep() {
    if (const std::optional<TurnStep> step = MainMapRules::FollowUpStep(m_nTransitionKind)) PostToFrame(*step);
}

void CMainMapView::RemoveListedForces(CBasePointArray* forces, bool clearTargets) {
    CTamrelDoc* doc = Doc();
    if (!forces) return;
    if (doc) {
        for (int i = 0; i < forces->GetSize(); ++i) {
            CBasePoint* force = forces->GetAtOrNull(i);
            if (!force || force == m_pMovingForce) continue;
            // An Allied fleet sailing at a force that is gone loses its target and its route's end.
            if (clearTargets && m_pMovingForce && IsTF(m_pMovingForce) && m_pMovingForce->IsAllied()) {
                auto* mover = static_cast<CTF*>(m_pMovingForce);
                if (mover->m_pTarget == force) {
                    mover->m_pTarget = nullptr;
                    if (CRuteMove* route = mover->GetRoute()) route->m_pEnd = nullptr;
                }
            }
            if (m_pFirstMark == force) m_pFirstMark = nullptr;
            if (m_pSecondMark == force) m_pSecondMark = nullptr;
            if (m_pBlinkObject == force) BlinkMarker(nullptr);
            if (m_pMover) m_pMover->ForgetForce(force);
            doc->RemoveBeatenForce(force);
        }
    }
    delete forces;
}

void CMainMapView::RemoveForcesAndReveal(CBasePointArray* forces) {
    RemoveListedForces(forces, true);
    StartScreenTransition(kKindSeaBattle);
}

void CMainMapView::RemoveForcesAndRevealSub(CBasePointArray* forces) {
    RemoveListedForces(forces, false);
    StartScreenTransition(kKindSubmarineBattle);
}

// ---- the opening of the aircraft production phases

void CMainMapView::StartOpening() {
    if (CheckFlags[NOEFFECT]) {
        PostMessage(GetTriggerMessage(), kTriggerAircraftPlantLost, 0);
        return;
    }
    CRect client;
    GetClientRect(&client);
    m_wipe.Start(client);
    StartTimer(kTagWipe, kWipePeriodMs);
    m_bOpening = 1;
}

void CMainMapView::OpeningTick() {
    switch (m_wipe.Advance()) {
    case CMapWipe::Tick::Invalidate:
        InvalidateRect(&m_wipe.GetUncovered(), FALSE);
        break;
    case CMapWipe::Tick::PaintNow:
        InvalidateRect(&m_wipe.GetUncovered(), FALSE);
        UpdateWindow();
        break;
    case CMapWipe::Tick::Done:
        if (m_pTimer) m_pTimer->Stop();
        RepaintNow();
        m_pTimer.reset();
        ShowProductionNotice();
        break;
    }
}

void CMainMapView::ShowProductionNotice() {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const bool navy = doc->m_SinarioHeader.m_nPhase == TurnPhase::NavyAircraft;
    MarkSelected(doc->FindAircraftPlantBase(navy ? 0 : 1));
    if (navy)
        ShowNotice("海軍航空機生産フェイズ", "海軍航空機工場所在地の名古屋は\n連合軍領のため航空機生産はできません");
    else
        ShowNotice("陸軍航空機生産フェイズ", "陸軍航空機工場所在地の宇都宮は\n連合軍領のため航空機生産はできません");
    PostToFrame(navy ? TurnStep::ArmyAirProduction : TurnStep::TankProduction);
}

// ---- the marker blink

void CMainMapView::BlinkMarker(CBasePoint* object) {
    // A running blink goes first, its pixels back on the board, whatever comes next.
    if (m_pBlinkSaved) {
        RestoreDibRect(m_pBoardHeader, m_pBoardBits, m_rcBlink, m_pBlinkSaved);
        UpdateBoardPicture(m_rcBlink);
        std::free(m_pBlinkSaved);
        m_pBlinkSaved = nullptr;
        if (GetSafeHwnd()) InvalidateRect(&m_rcBlink, FALSE);
    }
    m_blinkSheet.Free();
    if (m_pTimer && m_pTimer->GetTag() == kTagBlink) StopTimer();
    m_pBlinkObject = nullptr;
    if (!object || !m_pBoardHeader) return;
    // A unit the player may not see is not pointed at.
    if ((IsTF(object) || IsSF(object)) && !MainMapRules::IsForceShown(*object, CheckFlags[CFDATAFREE] != 0)) return;
    if (!MainMapRules::BlinkRects(object->GetDisplayPosition(), m_rcBlink, m_rcBlinkSource)) return;
    if (!m_blinkSheet.Load(kBlinkMarker)) return;
    m_pBlinkObject = object;
    m_nBlinkFrame = 0;
    m_pBlinkSaved = SaveDibRect(m_pBoardHeader, m_pBoardBits, m_rcBlink, nullptr);
    StartTimer(kTagBlink, kBlinkPeriodMs);
}

void CMainMapView::BlinkTick() {
    if (!m_pBlinkSaved || !m_blinkSheet.IsLoaded()) return;
    RestoreDibRect(m_pBoardHeader, m_pBoardBits, m_rcBlink, m_pBlinkSaved);
    CRect source = m_rcBlinkSource;
    source.OffsetRect(0, kBlinkSprite * m_nBlinkFrame);
    CopyDibRectKeyed(m_blinkSheet.Header(), m_pBoardHeader, m_blinkSheet.Bits(), m_pBoardBits, source, m_rcBlink,
                     kKeyGreen);
    m_nBlinkFrame = (m_nBlinkFrame + 1) % kBlinkFrames;
    UpdateBoardPicture(m_rcBlink);
    InvalidateRect(&m_rcBlink, FALSE);
    UpdateWindow();
}
