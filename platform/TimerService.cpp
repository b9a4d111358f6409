/*
 * Keeps periodic and window timers in one unsorted list and runs their callbacks from FireDue;
 * nothing here fires by itself. AddPeriodic and SetWindowTimer turn a period into an absolute due
 * time on the clock and wrap the callback with its arguments, so FireDue treats both kinds alike.
 * NextDue gives the time until which a caller may wait before calling FireDue. Lookups check the
 * kind of timer as well as its key, so a periodic id never matches a window timer.
 */
#include "platform/TimerService.h"

#include <algorithm>
#include <limits>

CTimerService::CTimerService(IClock& clock, Lateness lateness) : m_clock(clock), m_lateness(lateness) {}

UINT CTimerService::AddPeriodic(UINT periodMs, PeriodicCallback callback) {
    // The counter can wrap, so 0 is stepped over, and so is an id whose timer still runs.
    do {
        ++m_lastPeriodicId;
    } while (m_lastPeriodicId == 0 || FindPeriodic(m_lastPeriodicId) != m_timers.end());
    const UINT id = m_lastPeriodicId;

    Timer timer;
    timer.id = id;
    // The lower bound also lets FireDue finish: with a period of 0 the due time would never pass
    // nowMs.
    timer.period = std::clamp(periodMs, kMinPeriodMs, kMaxPeriodMs);
    timer.due = m_clock.NowMs() + timer.period;
    timer.serial = m_nextSerial++;
    timer.fire = std::make_shared<const std::function<void()>>([cb = std::move(callback), id] {
        if (cb) cb(id);
    });
    m_timers.push_back(std::move(timer));
    return id;
}

bool CTimerService::Remove(UINT id) {
    auto it = FindPeriodic(id);
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    return true;
}

std::uintptr_t CTimerService::SetWindowTimer(HWND hwnd, std::uintptr_t idEvent, UINT elapseMs,
                                             WindowCallback callback) {
    auto it = FindWindowTimer(hwnd, idEvent);
    if (it == m_timers.end()) it = m_timers.insert(m_timers.end(), Timer{});

    it->window = true;
    it->hwnd = hwnd;
    it->idEvent = idEvent;
    it->period = std::clamp(elapseMs, kMinWindowElapseMs, kMaxWindowElapseMs);
    it->due = m_clock.NowMs() + it->period;
    // A replaced timer takes a new serial, so on equal due times it fires after those set before
    // it.
    it->serial = m_nextSerial++;
    it->fire = std::make_shared<const std::function<void()>>([cb = std::move(callback), hwnd, idEvent] {
        if (cb) cb(hwnd, idEvent);
    });
    return idEvent;
}

bool CTimerService::KillWindowTimer(HWND hwnd, std::uintptr_t idEvent) {
    auto it = FindWindowTimer(hwnd, idEvent);
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    return true;
}

void CTimerService::KillAllForWindow(HWND hwnd) {
    std::erase_if(m_timers, [hwnd](const Timer& t) { return t.window && t.hwnd == hwnd; });
}

std::uint64_t CTimerService::NextDue() const {
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    for (const Timer& t : m_timers)
        next = std::min(next, t.due);
    return next;
}

int CTimerService::FireDue(std::uint64_t nowMs) {
    int fired = 0;
    for (;;) {
        // Chosen afresh for every tick: the previous callback may have added, removed or
        // replaced timers, and the vector may have moved.
        Timer* next = nullptr;
        for (Timer& t : m_timers) {
            if (t.due > nowMs) continue;
            if (!next || t.due < next->due || (t.due == next->due && t.serial < next->serial)) next = &t;
        }
        if (!next) return fired;

        // Rescheduled before the call, so a callback that replaces its own timer keeps the
        // replacement's due time.
        std::uint64_t due = next->due + next->period;
        // With due 100, period 50 and nowMs 230, SkipMissed fires once and sets 280; FireEveryTick
        // fires for 100, 150 and 200 and leaves 250.
        if (due <= nowMs && m_lateness == Lateness::SkipMissed) due = nowMs + next->period;
        next->due = due;
        // The callback may erase or move the list entry, so next must not be used once it has run.
        const auto fire = next->fire;
        (*fire)();
        ++fired;
    }
}

std::vector<CTimerService::Timer>::iterator CTimerService::FindPeriodic(UINT id) {
    return std::find_if(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return !t.window && t.id == id; });
}

std::vector<CTimerService::Timer>::iterator CTimerService::FindWindowTimer(HWND hwnd, std::uintptr_t idEvent) {
    return std::find_if(m_timers.begin(), m_timers.end(),
                        [&](const Timer& t) { return t.window && t.hwnd == hwnd && t.idEvent == idEvent; });
}
