// One whole turn of the opening scenario in the headless program, played by a player who ends
// every phase (every step the game has so far, the Allied ones among them, and the stand-ins'
// notices answered), against saving the same game to a file in the same run: the turn's time as a
// ratio to the save's, so the figure says how a turn weighs against something every player does.
// Each iteration plays the next turn of one game and saves it after; when the scenario has ended,
// a new game is started first, outside the timing. The argument is whether the world is checked
// after each turn. Wall and CPU time are both reported: on a busy machine the wall time counts
// the time the process waited for a core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <string>

#include "app/PlayDriver.h"
#include "bench/BenchClock.h"
#include "bench/HeadlessGame.h"
#include "document/TamrelDoc.h"
#include "tests/shell/AppStart.h"

namespace {

constexpr int kOpeningScenario = 1;
constexpr unsigned int kSeed = 7;

struct PlayedGame {
    explicit PlayedGame(bool checkWorld) : checkWorld(checkWorld) { Start(); }

    // The old game goes first: its program returns to the folder it started from before the new
    // one starts there.
    void Start() {
        driver.reset();
        app.reset();
        ended = false;
        started = bench::StartHeadlessGame(app, driver, checkWorld, kOpeningScenario, kSeed);
    }

    bool checkWorld;
    std::unique_ptr<AppStart> app;
    std::unique_ptr<CPlayDriver> driver;
    bool started = false;
    // The last turn played ended the scenario.
    bool ended = false;
};

// The turn and the save are timed by the CPU time of the whole process.
constexpr clockid_t kCpuClock = CLOCK_PROCESS_CPUTIME_ID;

void BM_PlayOneTurnAgainstSave(benchmark::State& state) {
    PlayedGame game(state.range(0) != 0);
    if (!game.started) {
        state.SkipWithError("the opening scenario did not start (no scenario file or land mask in ./game)");
        return;
    }
    bench::Spent turns;
    bench::Spent saves;
    for (auto _ : state) {
        if (!bench::StartAgainWhenEnded(state, game)) break;
        const bench::Stamp start(kCpuClock);
        const CPlayDriver::Outcome outcome = game.driver->PlayTurns(1);
        const bench::Stamp played(kCpuClock);
        if (outcome.turnsPlayed != 1) {
            state.SkipWithError(("no turn was played: " + outcome.stopReason).c_str());
            break;
        }
        game.ended = !outcome.endReason.empty();
        const std::string path = game.app->folder / "kvr0.save";
        game.app->Frame()->GetTamrelDoc()->SaveGameFile(path.c_str());
        const bench::Stamp saved(kCpuClock);
        state.SetIterationTime(played.wall - start.wall);
        turns.Add(start, played);
        saves.Add(played, saved);
    }
    using benchmark::Counter;
    state.counters["turn_cpu_ms"] = Counter(turns.cpu * 1000, Counter::kAvgIterations);
    state.counters["save_ms"] = Counter(saves.wall * 1000, Counter::kAvgIterations);
    state.counters["save_cpu_ms"] = Counter(saves.cpu * 1000, Counter::kAvgIterations);
    state.counters["turn_per_save"] = saves.wall > 0 ? turns.wall / saves.wall : 0;
    state.counters["turn_per_save_cpu"] = saves.cpu > 0 ? turns.cpu / saves.cpu : 0;
}
BENCHMARK(BM_PlayOneTurnAgainstSave)
    ->ArgName("checks")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

} // namespace
