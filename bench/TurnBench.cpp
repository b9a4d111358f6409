// Whole turns of the opening scenario in the headless program, played by a player who ends every
// phase (every step the game has, with the stand-ins' notices answered), against saving the same
// game to a file in the same run: the turn's time as a ratio to the save's, so the figure says how
// a turn weighs against something every player does, on whatever machine (BenchClock.h,
// ReportAgainstSave). Each iteration plays the next turn of one game and saves it after, the save
// timed apart and outside the benchmark's own timing, so its Time and CPU columns are the turns';
// when the scenario has ended, a new game is started first, outside the timing too. The argument is whether the world
// is checked after each turn. Wall and CPU time are both reported: on a busy machine the wall time counts the time the
// process waited for a core.
//
// BM_TurnAgainstSave is a turn of the game: the Allied computer player installed as the program
// installs it, the Allies acting, with the player's own share of the turn beside it.
// BM_TurnAlliesPassAgainstSave is the same turn with no player installed: the Allies pass.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>

#include "app/PlayDriver.h"
#include "bench/BenchClock.h"
#include "bench/FileCallCount.h"
#include "bench/HeadlessGame.h"
#include "document/TamrelDoc.h"

namespace {

constexpr int kTurnScenario = 1;
constexpr unsigned int kTurnSeed = 7;

// The turn and the save are timed by the CPU time of the whole process.
constexpr clockid_t kTurnCpuClock = CLOCK_PROCESS_CPUTIME_ID;

// The Allied player's own time so far in this game (nothing when the Allies pass).
struct AlliedReading {
    explicit AlliedReading(const bench::HeadlessGame& game) {
        if (!game.timed) return;
        operation = game.timed->operation;
        route = game.timed->route;
        calls = game.timed->calls;
    }
    bench::Spent operation;
    bench::Spent route;
    int calls = 0;
};

// The Allied player's own time over the turns, added up turn by turn (a game started anew brings
// a new player).
struct AlliedShare {
    bench::Spent operation;
    bench::Spent route;
    double mostCpu = 0;
    double calls = 0;

    void Add(const AlliedReading& before, const AlliedReading& after) {
        const double operationCpu = after.operation.cpu - before.operation.cpu;
        const double routeCpu = after.route.cpu - before.route.cpu;
        operation.wall += after.operation.wall - before.operation.wall;
        operation.cpu += operationCpu;
        route.wall += after.route.wall - before.route.wall;
        route.cpu += routeCpu;
        mostCpu = std::max(mostCpu, operationCpu + routeCpu);
        calls += after.calls - before.calls;
    }

    // `allied_cpu_ms` (the player's thread CPU time a turn; `operation_cpu_ms` and `route_cpu_ms`
    // its two parts), `allied_max_cpu_ms` (the dearest turn), `allied_calls` (calls a turn).
    void Report(benchmark::State& state) const {
        using benchmark::Counter;
        state.counters["allied_cpu_ms"] = Counter((operation.cpu + route.cpu) * 1000, Counter::kAvgIterations);
        state.counters["allied_max_cpu_ms"] = mostCpu * 1000;
        state.counters["operation_cpu_ms"] = Counter(operation.cpu * 1000, Counter::kAvgIterations);
        state.counters["route_cpu_ms"] = Counter(route.cpu * 1000, Counter::kAvgIterations);
        state.counters["allied_calls"] = Counter(calls, Counter::kAvgIterations);
    }
};

void PlayTurnsAgainstSave(benchmark::State& state, bench::Allies allies) {
    bench::HeadlessGame game(allies, state.range(0) != 0, kTurnScenario, kTurnSeed);
    if (!game.started) {
        state.SkipWithError("the opening scenario did not start (no scenario file or land mask in ./game)");
        return;
    }
    bench::Spent turns;
    bench::Spent saves;
    AlliedShare allied;
    double pictureOpens = 0;
    double nameLookups = 0;
    for (auto _ : state) {
        if (!bench::StartAgainWhenEnded(state, game)) break;
        const AlliedReading alliedBefore(game);
        const bench::FileCalls filesBefore = bench::CountedFileCalls();
        const bench::Stamp start(kTurnCpuClock);
        const CPlayDriver::Outcome outcome = game.driver->PlayTurns(1);
        const bench::Stamp played(kTurnCpuClock);
        if (outcome.turnsPlayed != 1) {
            state.SkipWithError(("no turn was played: " + outcome.stopReason).c_str());
            break;
        }
        const bench::FileCalls filesAfter = bench::CountedFileCalls();
        allied.Add(alliedBefore, AlliedReading(game));
        pictureOpens += static_cast<double>(filesAfter.pictureOpens - filesBefore.pictureOpens);
        nameLookups += static_cast<double>(filesAfter.nameLookups - filesBefore.nameLookups);
        game.ended = !outcome.endReason.empty();
        state.PauseTiming();
        const std::string path = game.app->folder / "kvr0.save";
        const bench::Stamp saving(kTurnCpuClock);
        game.Doc().SaveGameFile(path.c_str());
        const bench::Stamp saved(kTurnCpuClock);
        state.ResumeTiming();
        state.SetIterationTime(played.wall - start.wall);
        turns.Add(start, played);
        saves.Add(saving, saved);
    }
    bench::ReportAgainstSave(state, turns, saves);
    // A turn's picture file opens and name lookups (FileCallCount.h).
    using benchmark::Counter;
    state.counters["picture_opens"] = Counter(pictureOpens, Counter::kAvgIterations);
    state.counters["name_lookups"] = Counter(nameLookups, Counter::kAvgIterations);
    if (allies == bench::Allies::Act) allied.Report(state);
}

void BM_TurnAgainstSave(benchmark::State& state) { PlayTurnsAgainstSave(state, bench::Allies::Act); }
BENCHMARK(BM_TurnAgainstSave)
    ->ArgName("checks")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

void BM_TurnAlliesPassAgainstSave(benchmark::State& state) { PlayTurnsAgainstSave(state, bench::Allies::Pass); }
BENCHMARK(BM_TurnAlliesPassAgainstSave)
    ->ArgName("checks")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

} // namespace
