// The Allied computer player's share of a turn of the opening scenario in the headless program:
// every call the turn makes into it, as the turn makes them (the operation phase's actions of each
// command cycle, ThinkSea with its departures and movement checks and MoveUnmovedRoutes among them,
// and the route phase's plan for each Allied fleet), timed by the thread's CPU clock and by the
// wall clock, against saving the same game to a file after the turn. The Allied fleets' moves the
// player then watches on the map are the map's work, not the player's, and are not counted.
// Each iteration plays the next turn of one game (a player who ends every phase, the world not
// checked); when the scenario has ended, a new game is started first, outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ai/AlliedComputerPlayer.h"
#include "app/FrameAlliedPlayerHost.h"
#include "app/PlayDriver.h"
#include "bench/BenchClock.h"
#include "bench/HeadlessGame.h"
#include "document/TamrelDoc.h"
#include "shell/MainFrame.h"
#include "tests/shell/AppStart.h"

namespace {

constexpr int kOpeningScenario = 1;
constexpr unsigned int kSeed = 7;

// Hands every call on to the real computer player and adds up the time spent in it; a call made
// from inside another (a modal box pumping the turn on) counts once, in the outer one.
class TimedAlliedPlayer : public IAlliedPlayer {
public:
    explicit TimedAlliedPlayer(CAlliedComputerPlayer& player) : m_player(player) {}

    int DeployPby() override {
        return Time(operation, [&] { return m_player.DeployPby(); });
    }
    int ThinkLandBattle(CTF* fleet) override {
        return Time(operation, [&] { return m_player.ThinkLandBattle(fleet); });
    }
    int ThinkAirOperation(CTF* fleet) override {
        return Time(operation, [&] { return m_player.ThinkAirOperation(fleet); });
    }
    int ThinkSea(CTF* fleet) override {
        return Time(operation, [&] { return m_player.ThinkSea(fleet); });
    }
    int ThinkAirMove() override {
        return Time(operation, [&] { return m_player.ThinkAirMove(); });
    }
    int ThinkLandMove() override {
        return Time(operation, [&] { return m_player.ThinkLandMove(); });
    }
    int MoveUnmovedRoutes() override {
        return Time(operation, [&] { return m_player.MoveUnmovedRoutes(); });
    }
    int ThinkAirborneOperation(LandAttackOrder& order) override {
        return Time(operation, [&] { return m_player.ThinkAirborneOperation(order); });
    }
    int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) override {
        return Time(operation, [&] { return m_player.OrganizeAlliedInterception(raid, defender); });
    }
    // The turn start's production is not timed.
    int DecideBattleArea() override { return m_player.DecideBattleArea(); }
    void RunAlliedProduction(CShipArray& completed) override { m_player.RunAlliedProduction(completed); }
    bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) override {
        return Time(route, [&] { return m_player.PlanRoutePhaseFleet(doc, fleet); });
    }

    bench::Spent operation;
    bench::Spent route;
    int calls = 0;

private:
    template <typename Call> auto Time(bench::Spent& spent, Call call) -> decltype(call()) {
        ++calls;
        if (m_depth > 0) return call();
        ++m_depth;
        const bench::Stamp from;
        const auto result = call();
        spent.Add(from, bench::Stamp());
        --m_depth;
        return result;
    }

    CAlliedComputerPlayer& m_player;
    int m_depth = 0;
};

struct AlliedGame {
    AlliedGame() { Start(); }
    ~AlliedGame() { Stop(); }
    AlliedGame(const AlliedGame&) = delete;
    AlliedGame& operator=(const AlliedGame&) = delete;

    // The computer player is taken out before the program it serves goes.
    void Stop() {
        if (app && app->Frame()) {
            app->Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app->Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        timed.reset();
        player.reset();
        host.reset();
        driver.reset();
        app.reset();
    }

    // The old game goes first: its program returns to the folder it started from before the new
    // one starts there. The timed player serves the new game from its first turn on.
    void Start() {
        Stop();
        ended = false;
        started = bench::StartHeadlessGame(app, driver, false, kOpeningScenario, kSeed);
        if (!started) return;
        host = std::make_unique<CFrameAlliedPlayerHost>(*app->Frame());
        player = std::make_unique<CAlliedComputerPlayer>(*host);
        timed = std::make_unique<TimedAlliedPlayer>(*player);
        app->Frame()->m_pAlliedPlayer = timed.get();
    }

    std::unique_ptr<AppStart> app;
    std::unique_ptr<CPlayDriver> driver;
    std::unique_ptr<CFrameAlliedPlayerHost> host;
    std::unique_ptr<CAlliedComputerPlayer> player;
    std::unique_ptr<TimedAlliedPlayer> timed;
    bool started = false;
    // The last turn played ended the scenario.
    bool ended = false;
};

void BM_AlliedTurnAgainstSave(benchmark::State& state) {
    AlliedGame game;
    if (!game.started) {
        state.SkipWithError("the opening scenario did not start (no scenario file or land mask in ./game)");
        return;
    }
    bench::Spent operation;
    bench::Spent route;
    bench::Spent turns;
    bench::Spent saves;
    double mostCpu = 0;
    double calls = 0;
    for (auto _ : state) {
        if (!bench::StartAgainWhenEnded(state, game)) break;
        const bench::Spent operationBefore = game.timed->operation;
        const bench::Spent routeBefore = game.timed->route;
        const int callsBefore = game.timed->calls;
        const bench::Stamp start;
        const CPlayDriver::Outcome outcome = game.driver->PlayTurns(1);
        const bench::Stamp played;
        if (outcome.turnsPlayed != 1) {
            state.SkipWithError(("no turn was played: " + outcome.stopReason).c_str());
            break;
        }
        game.ended = !outcome.endReason.empty();
        const std::string path = game.app->folder / "kvr0.save";
        game.app->Frame()->GetTamrelDoc()->SaveGameFile(path.c_str());
        const bench::Stamp saved;

        const TimedAlliedPlayer& timed = *game.timed;
        const double operationWall = timed.operation.wall - operationBefore.wall;
        const double routeWall = timed.route.wall - routeBefore.wall;
        const double operationCpu = timed.operation.cpu - operationBefore.cpu;
        const double routeCpu = timed.route.cpu - routeBefore.cpu;
        operation.wall += operationWall;
        operation.cpu += operationCpu;
        route.wall += routeWall;
        route.cpu += routeCpu;
        mostCpu = std::max(mostCpu, operationCpu + routeCpu);
        calls += timed.calls - callsBefore;
        turns.Add(start, played);
        saves.Add(played, saved);
        state.SetIterationTime(operationWall + routeWall);
    }
    using benchmark::Counter;
    const double alliedWall = operation.wall + route.wall;
    const double alliedCpu = operation.cpu + route.cpu;
    state.counters["allied_cpu_ms"] = Counter(alliedCpu * 1000, Counter::kAvgIterations);
    state.counters["allied_max_cpu_ms"] = mostCpu * 1000;
    state.counters["operation_cpu_ms"] = Counter(operation.cpu * 1000, Counter::kAvgIterations);
    state.counters["route_cpu_ms"] = Counter(route.cpu * 1000, Counter::kAvgIterations);
    state.counters["calls"] = Counter(calls, Counter::kAvgIterations);
    state.counters["turn_cpu_ms"] = Counter(turns.cpu * 1000, Counter::kAvgIterations);
    state.counters["save_cpu_ms"] = Counter(saves.cpu * 1000, Counter::kAvgIterations);
    state.counters["allied_per_save"] = saves.wall > 0 ? alliedWall / saves.wall : 0;
    state.counters["allied_per_save_cpu"] = saves.cpu > 0 ? alliedCpu / saves.cpu : 0;
}
BENCHMARK(BM_AlliedTurnAgainstSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
