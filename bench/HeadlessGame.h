// A game of a scenario started in the headless program for the benchmarks that play turns, with
// the screens and pop-ups installed as the program installs them (a turn passes through them) and
// the built game folder linked in as the program's folder.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BuiltFileLinks.h"

namespace bench {

// app and driver are replaced; the caller lets go of the old game first (driver before app), so
// its program returns to the folder it started from before the new one starts there. False when
// the program or the scenario did not start.
inline bool StartHeadlessGame(std::unique_ptr<AppStart>& app, std::unique_ptr<CPlayDriver>& driver, bool checkWorld,
                              int scenario, unsigned int seed) {
    RegisterGameScreenViews();
    InstallGamePopups();
    const std::filesystem::path built = std::filesystem::current_path() / "game";
    app = std::make_unique<AppStart>();
    LinkProgramFolder(built, app->folder.Path());
    return app->Start() && (driver = std::make_unique<CPlayDriver>(app->H()), driver->SetCheckWorld(checkWorld),
                            driver->StartScenario(scenario, seed));
}

// Before an iteration: when the last turn played ended the scenario, the game starts anew
// (game.Start(), which sets game.started), outside the timing. False, with the benchmark skipped,
// when it does not start again.
template <class Game> bool StartAgainWhenEnded(benchmark::State& state, Game& game) {
    if (!game.ended) return true;
    state.PauseTiming();
    game.Start();
    state.ResumeTiming();
    if (game.started) return true;
    state.SkipWithError("the opening scenario did not start again");
    return false;
}

} // namespace bench
