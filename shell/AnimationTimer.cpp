#include "shell/AnimationTimer.h"

#include <algorithm>

#include "platform/TimerService.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"

CAnimationTimer::CAnimationTimer(HWND target) : m_hTarget(target) {}

CAnimationTimer::~CAnimationTimer() {
    // The period needs no release here: the loop's timers have no system resolution to give back.
    if (m_nTimerId != 0) {
        if (CWindowManager* wm = CWindowManager::Current()) wm->Timers().Remove(m_nTimerId);
    }
}

UINT CAnimationTimer::GetMinPeriod() { return CTimerService::kMinPeriodMs; }
UINT CAnimationTimer::GetMaxPeriod() { return CTimerService::kMaxPeriodMs; }

UINT CAnimationTimer::Start(UINT periodMs) {
    if (m_nTimerId != 0) return m_nTimerId;
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return 0;
    const UINT period = std::max(std::min(periodMs, GetMaxPeriod()), GetMinPeriod());
    const HWND target = m_hTarget;
    const UINT id = wm->Timers().AddPeriodic(period, [target](UINT tickId) { TimerProc(target, tickId); });
    if (id == 0) return 0;
    m_nPeriod = period;
    m_nTimerId = id;
    return id;
}

void CAnimationTimer::Stop() {
    if (m_nTimerId == 0) return;
    CWindowManager* wm = CWindowManager::Current();
    if (wm) wm->Timers().Remove(m_nTimerId);
    m_nTimerId = 0;
    m_nPeriod = 0;
    // A tick already queued would otherwise arrive after the owner has moved on; with it goes
    // every other queued step, whoever posted it.
    RemoveQueuedMessages(GetTriggerMessage());
    DropPostedOrders();
}

void CAnimationTimer::TimerProc(HWND target, UINT id) {
    ::PostMessage(target, GetTriggerMessage(), kTriggerAnimationTick, static_cast<LPARAM>(id));
}
