/*
 * Checks the timer service against a virtual clock that moves when a test sets it, so due times
 * come out exact. Callbacks log a name with the clock's time, and tests compare the log or NextDue
 * with times worked out by hand. Two ways of driving recur: stepping the clock from due time to
 * due time, or jumping it ahead and calling FireDue once to see how late ticks are handled.
 * Periods count from the clock's time when a timer is added, so the clock must be set before that.
 */
#include "platform/TimerService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// What NextDue gives when no timer is left. Being the largest value, it also ends the loop in
// StepTo for a smaller 'until'.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// Makes a distinct handle from a small number. No window stands behind it, so the tests use it
// purely as a key.
HWND Window(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }

struct Tick {
    std::string name;
    std::uint64_t at;
    bool operator==(const Tick&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Tick& t) { return os << t.name << "@" << t.at; }

// Moves the clock from due time to due time, as the headless loop does, up to 'until'.
void StepTo(CVirtualClock& clock, CTimerService& timers, std::uint64_t until) {
    // The loop relies on FireDue moving NextDue past the time just fired; a timer left due at the
    // same time would keep it running forever.
    while (timers.NextDue() <= until) {
        clock.Set(timers.NextDue());
        timers.FireDue(clock.NowMs());
    }
    // Ends at 'until' even when the last tick came earlier, so a timer added next counts from
    // there.
    clock.Set(until);
}

class TimerServiceTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the clock and the log do not carry over
    // between tests.
    CVirtualClock clock;
    std::vector<Tick> ticks;

    // Records the clock's time, not the timer's due time. The two agree when StepTo drives the
    // clock, but not in one late FireDue.
    void Log(const std::string& name) { ticks.push_back({name, clock.NowMs()}); }
};

TEST_F(TimerServiceTest, TimersInterleaveInDueOrderWithTiesInCreationOrder) {
    // The expected times hold when the clock is stepped; one long FireDue must give the same order.
    const std::vector<Tick> expected = {
        {"a", 10}, {"a", 20}, {"b", 25}, {"a", 30}, {"a", 40}, {"w", 40}, {"a", 50},  {"b", 50},
        {"a", 60}, {"a", 70}, {"b", 75}, {"a", 80}, {"w", 80}, {"a", 90}, {"a", 100}, {"b", 100},
    };
    const struct {
        CTimerService::Lateness lateness;
        bool stepped;
    } runs[] = {
        {CTimerService::Lateness::FireEveryTick, false},
        {CTimerService::Lateness::FireEveryTick, true},
        {CTimerService::Lateness::SkipMissed, true},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::Message() << "stepped " << run.stepped);
        // The log and clock are shared by the runs, so both go back to the start before the new
        // service takes its first due times.
        clock.Set(0);
        ticks.clear();
        CTimerService timers(clock, run.lateness);
        timers.AddPeriodic(10, [&](UINT) { Log("a"); });
        timers.AddPeriodic(25, [&](UINT) { Log("b"); });
        timers.SetWindowTimer(Window(5), 7, 40, [&](HWND, std::uintptr_t) { Log("w"); });

        if (run.stepped) {
            StepTo(clock, timers, 100);
            EXPECT_EQ(ticks, expected);
        } else {
            clock.Set(100);
            // 16 ticks are owed by 100: ten of "a", four of "b" and two of "w". The clock stands
            // at 100 throughout, so Log stamps them all 100 and just the names can be compared.
            EXPECT_EQ(timers.FireDue(100), static_cast<int>(expected.size()));
            ASSERT_EQ(ticks.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(ticks[i].name, expected[i].name) << i;
        }
        // After 100 the next ticks are "a" at 110, "w" at 120 and "b" at 125.
        EXPECT_EQ(timers.NextDue(), 110u);
    }
}

TEST_F(TimerServiceTest, CallbacksGetTheirOwnIds) {
    CTimerService timers(clock);
    std::vector<UINT> seenPeriodic;
    std::vector<std::pair<HWND, std::uintptr_t>> seenWindow;
    const UINT first = timers.AddPeriodic(10, [&](UINT id) { seenPeriodic.push_back(id); });
    const UINT second = timers.AddPeriodic(20, [&](UINT id) { seenPeriodic.push_back(id); });
    EXPECT_EQ(timers.SetWindowTimer(Window(3), 99, 20,
                                    [&](HWND h, std::uintptr_t id) {
                                        seenWindow.push_back({h, id});
                                    }),
              99u);
    StepTo(clock, timers, 20);

    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // The 10 ms timer fires at 10 and 20 and the 20 ms one at 20, after it because it was created
    // later.
    EXPECT_EQ(seenPeriodic, (std::vector<UINT>{first, first, second}));
    EXPECT_EQ(seenWindow, (std::vector<std::pair<HWND, std::uintptr_t>>{{Window(3), 99}}));
}

TEST_F(TimerServiceTest, PeriodicIdsAreNotHandedOutAgainRightAway) {
    CTimerService timers(clock);
    const UINT first = timers.AddPeriodic(10, nullptr);
    ASSERT_TRUE(timers.Remove(first));
    EXPECT_FALSE(timers.Remove(first));
    const UINT second = timers.AddPeriodic(10, nullptr);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first); // a tick of the stopped timer still queued must not match the new one
}

TEST_F(TimerServiceTest, NextDueFollowsAddsRemovalsAndClamps) {
    CTimerService timers(clock);
    EXPECT_EQ(timers.NextDue(), kNever);

    clock.Set(1000);
    const struct {
        UINT periodMs;
        std::uint64_t due;
    } periodic[] = {
        {0, 1001}, // below the device's range
        {25, 1025},
        {2000000, 1001000}, // above it
    };
    for (const auto& c : periodic) {
        CTimerService one(clock);
        // The period is clamped before it is added to the clock: 0 becomes 1 ms, giving 1001, and
        // 2000000 becomes 1000000, giving 1001000.
        one.AddPeriodic(c.periodMs, nullptr);
        EXPECT_EQ(one.NextDue(), c.due) << c.periodMs;
    }
    const struct {
        UINT elapseMs;
        std::uint64_t due;
    } window[] = {
        {0, 1010}, // the system's floor for window timers
        {350, 1350},
    };
    for (const auto& c : window) {
        CTimerService one(clock);
        one.SetWindowTimer(Window(1), 1, c.elapseMs, nullptr);
        EXPECT_EQ(one.NextDue(), c.due) << c.elapseMs;
    }

    const UINT slow = timers.AddPeriodic(300, nullptr);
    const UINT fast = timers.AddPeriodic(40, nullptr);
    timers.SetWindowTimer(Window(2), 1, 350, nullptr);
    // The three timers are due at 1300, 1040 and 1350, and the earliest counts, whichever kind it
    // is.
    EXPECT_EQ(timers.NextDue(), 1040u);
    timers.Remove(fast);
    EXPECT_EQ(timers.NextDue(), 1300u);
    clock.Set(1300);
    timers.FireDue(1300);
    // Firing at 1300 moves the slow timer to 1600, so the window timer at 1350 comes first until
    // it is killed.
    EXPECT_EQ(timers.NextDue(), 1350u);
    timers.KillWindowTimer(Window(2), 1);
    EXPECT_EQ(timers.NextDue(), 1600u);
    timers.Remove(slow);
    EXPECT_EQ(timers.NextDue(), kNever);
}

TEST_F(TimerServiceTest, CallbacksMayRemoveAndAddTimers) {
    CTimerService timers(clock);
    UINT self = 0;
    UINT other = 0;
    int selfTicks = 0;
    // The ids are captured by reference because AddPeriodic returns them after the lambda is made.
    // The callback reads them when it fires, by which time they are set.
    self = timers.AddPeriodic(10, [&](UINT) {
        Log("self");
        if (++selfTicks == 3) timers.Remove(self);
    });
    other = timers.AddPeriodic(25, [&](UINT) { Log("other"); });
    timers.AddPeriodic(50, [&](UINT id) {
        Log("killer");
        // Both timers are due at 50, and "other" was created first, so it still ticks there before
        // the removal. The timer added here counts from 50 and fires once at 55.
        timers.Remove(other);
        timers.Remove(id);
        timers.AddPeriodic(5, [&](UINT added) {
            Log("added");
            timers.Remove(added);
        });
    });
    StepTo(clock, timers, 100);

    const std::vector<Tick> expected = {
        {"self", 10}, {"self", 20}, {"other", 25}, {"self", 30}, {"other", 50}, {"killer", 50}, {"added", 55},
    };
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(timers.NextDue(), kNever);
}

TEST_F(TimerServiceTest, RemovingATimerDueAtTheSameTimeStopsIt) {
    CTimerService timers(clock, CTimerService::Lateness::FireEveryTick);
    UINT victim = 0;
    timers.AddPeriodic(50, [&](UINT) {
        Log("first");
        timers.Remove(victim);
    });
    victim = timers.AddPeriodic(50, [&](UINT) { Log("victim"); });
    clock.Set(200);
    // Each timer is owed four ticks, at 50, 100, 150 and 200. The first callback removes the
    // victim before its turn at 50, so none of the victim's four may run.
    timers.FireDue(200);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"first", 200}, {"first", 200}, {"first", 200}, {"first", 200}}));
}

TEST_F(TimerServiceTest, WindowTimersAreReplacedAndKilledPerWindowAndId) {
    CTimerService timers(clock);
    timers.SetWindowTimer(Window(1), 1, 30, [&](HWND, std::uintptr_t) { Log("old"); });
    timers.SetWindowTimer(Window(2), 1, 30, [&](HWND, std::uintptr_t) { Log("other window"); });
    timers.SetWindowTimer(Window(1), 2, 45, [&](HWND, std::uintptr_t) { Log("other id"); });
    StepTo(clock, timers, 20);
    // Same window and id: the new callback and period, counted from now.
    EXPECT_EQ(timers.SetWindowTimer(Window(1), 1, 50, [&](HWND, std::uintptr_t) { Log("new"); }), 1u);
    // The replacement made at 20 is due at 20 + 50 = 70. Had the old schedule survived, window 1
    // would have ticked at 30.
    StepTo(clock, timers, 70);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"other window", 30}, {"other id", 45}, {"other window", 60}, {"new", 70}}));

    EXPECT_TRUE(timers.KillWindowTimer(Window(2), 1));
    EXPECT_FALSE(timers.KillWindowTimer(Window(2), 1));
    timers.SetWindowTimer(Window(3), 1, 10, [&](HWND, std::uintptr_t) { Log("third"); });
    // Takes both timers of window 1, due next at 90 and 120. Window 3, added at 70, is left
    // ticking at 80, 90 and 100.
    timers.KillAllForWindow(Window(1));
    ticks.clear();
    StepTo(clock, timers, 100);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"third", 80}, {"third", 90}, {"third", 100}}));
}

TEST_F(TimerServiceTest, AWindowTimerMayReplaceOrKillItselfFromItsCallback) {
    CTimerService timers(clock);
    int calls = 0;
    // The lambda names itself through the captured variable, so 'pause' has to outlive the timers
    // that call it.
    std::function<void(HWND, std::uintptr_t)> pause = [&](HWND h, std::uintptr_t id) {
        Log("pause");
        if (++calls == 1)
            timers.SetWindowTimer(h, id, 100, pause); // the replacement's period must stick
        else
            timers.KillWindowTimer(h, id); // the one-shot pattern
    };
    timers.SetWindowTimer(Window(4), 1, 350, pause);
    StepTo(clock, timers, 1000);
    // The first tick at 350 sets a period of 100, so the second comes at 450. Putting the old
    // period back after the callback would give 700.
    EXPECT_EQ(ticks, (std::vector<Tick>{{"pause", 350}, {"pause", 450}}));
    EXPECT_EQ(timers.NextDue(), kNever);
}

TEST_F(TimerServiceTest, ALateTimerCatchesUpOnlyOnTheVirtualClock) {
    const struct {
        CTimerService::Lateness lateness;
        std::uint64_t now;
        int fired;
        std::uint64_t nextDue;
    } cases[] = {
        {CTimerService::Lateness::SkipMissed, 13, 1, 20},  // a little late: the cadence holds
        {CTimerService::Lateness::SkipMissed, 20, 1, 30},  // exactly a period late: one tick, from now
        {CTimerService::Lateness::SkipMissed, 95, 1, 105}, // far behind: no burst
        {CTimerService::Lateness::FireEveryTick, 95, 9, 100},
    };
    for (const auto& c : cases) {
        clock.Set(0);
        CTimerService timers(clock, c.lateness);
        int fired = 0;
        timers.AddPeriodic(10, [&](UINT) { ++fired; });
        clock.Set(c.now);
        // With a 10 ms period, 13 fires the tick due at 10 and keeps 20 as the next. At 95,
        // SkipMissed fires once and restarts at 95 + 10 = 105, while FireEveryTick fires the nine
        // ticks from 10 to 90 and leaves 100.
        EXPECT_EQ(timers.FireDue(c.now), c.fired) << c.now;
        EXPECT_EQ(fired, c.fired) << c.now;
        EXPECT_EQ(timers.NextDue(), c.nextDue) << c.now;
    }
}

} // namespace
