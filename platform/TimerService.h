#pragma once
// Periodic timers (the animation timer) and window timers (SetTimer/KillTimer) on the program's
// one clock.
//
// An animation timer does nothing but post a tick message, so it needs no thread of its own: the
// GUI loop fires due timers itself, between messages, and the tick arrives in the queue like any
// other message. So the service is used from the GUI thread only and needs no lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class CTimerService {
public:
    using PeriodicCallback = std::function<void(UINT id)>;
    using WindowCallback = std::function<void(HWND hwnd, std::uintptr_t idEvent)>;

    // What a periodic timer does when the loop reaches it more than a period late.
    enum class Lateness {
        // Every tick fires, each at its own due time: the virtual clock of the tests, where one
        // long advance must play exactly the ticks that fall into it.
        FireEveryTick,
        // One tick, then the next one period from now: on the real clock a busy loop must not
        // answer with a burst of stale ticks that would race the animation ahead.
        SkipMissed,
    };

    // The device range periods are clamped to.
    static constexpr UINT kMinPeriodMs = 1;
    static constexpr UINT kMaxPeriodMs = 1000000;
    // Window timers are clamped like the system's: nothing faster than 10 ms.
    static constexpr UINT kMinWindowElapseMs = 10;
    static constexpr UINT kMaxWindowElapseMs = 0x7FFFFFFF;

    explicit CTimerService(IClock& clock, Lateness lateness = Lateness::SkipMissed);
    CTimerService(const CTimerService&) = delete;
    CTimerService& operator=(const CTimerService&) = delete;

    // First due one period from now. Returns a nonzero id, never one that is still running;
    // ids are not reused soon, so a stale tick of a stopped timer cannot match a new one.
    UINT AddPeriodic(UINT periodMs, PeriodicCallback callback);
    bool Remove(UINT id);

    // Replaces a timer of the same window and id (its period restarts from now). Returns idEvent.
    std::uintptr_t SetWindowTimer(HWND hwnd, std::uintptr_t idEvent, UINT elapseMs, WindowCallback callback);
    bool KillWindowTimer(HWND hwnd, std::uintptr_t idEvent);
    void KillAllForWindow(HWND hwnd);

    // The earliest due time, or UINT64_MAX when no timer runs.
    std::uint64_t NextDue() const;
    // Fires every timer due at or before nowMs in due-time order (equal times in creation
    // order). Callbacks may add and remove timers, their own included. Returns the ticks fired.
    int FireDue(std::uint64_t nowMs);

    IClock& Clock() const { return m_clock; }

private:
    struct Timer {
        UINT id = 0;         // periodic timers
        HWND hwnd = nullptr; // window timers
        std::uintptr_t idEvent = 0;
        bool window = false;
        std::uint64_t period = 0;
        std::uint64_t due = 0;
        std::uint64_t serial = 0; // creation order
        // Shared so that a callback that removes its own timer keeps running.
        std::shared_ptr<const std::function<void()>> fire;
    };

    std::vector<Timer>::iterator FindPeriodic(UINT id);
    std::vector<Timer>::iterator FindWindowTimer(HWND hwnd, std::uintptr_t idEvent);

    IClock& m_clock;
    Lateness m_lateness;
    std::vector<Timer> m_timers; // few at a time: a scan beats a heap here
    UINT m_lastPeriodicId = 0;
    std::uint64_t m_nextSerial = 0;
};
