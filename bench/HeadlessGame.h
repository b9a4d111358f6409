// A game of a scenario in the headless program for the benchmarks that play turns, with the screens
// and pop-ups installed as the program installs them (a turn passes through them) and the built game
// folder linked in as the program's folder. The Allies either act, their computer player installed
// as the program installs it (before the first game starts), or pass, with no player installed.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AlliedPlayerInstall.h"
#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "bench/TimedAlliedPlayer.h"
#include "document/TamrelDoc.h"
#include "shell/MainFrame.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BuiltFileLinks.h"

namespace bench {

enum class Allies { Act, Pass };

class HeadlessGame {
public:
    HeadlessGame(Allies allies, bool checkWorld, int scenario, unsigned int seed)
        : m_allies(allies), m_checkWorld(checkWorld), m_scenario(scenario), m_seed(seed) {
        Start();
    }
    ~HeadlessGame() { Stop(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // A new game of the scenario played to its first turn; started is false when the program or
    // the scenario did not start. The old game goes first: its program returns to the folder it
    // started from before the new one starts there. With the Allies acting, the frame reaches the
    // installed player through `timed`, which hands every call on to it; the document's step
    // poster is the installed player itself, as in the program.
    void Start() {
        Stop();
        ended = false;
        RegisterGameScreenViews();
        InstallGamePopups();
        const std::filesystem::path built = std::filesystem::current_path() / "game";
        app = std::make_unique<AppStart>();
        LinkProgramFolder(built, app->folder.Path());
        started = app->Start();
        if (!started) return;
        if (m_allies == Allies::Act) {
            InstallAlliedComputerPlayer(*app->Frame());
            timed = std::make_unique<TimedAlliedPlayer>(*GetInstalledAlliedComputerPlayer());
            app->Frame()->m_pAlliedPlayer = timed.get();
        }
        driver = std::make_unique<CPlayDriver>(app->H());
        driver->SetCheckWorld(m_checkWorld);
        started = driver->StartScenario(m_scenario, m_seed);
    }

    // The computer player is taken out before the program it serves goes.
    void Stop() {
        if (app && app->Frame()) {
            app->Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app->Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        if (timed) {
            timed.reset();
            UninstallAlliedComputerPlayer();
        }
        driver.reset();
        app.reset();
    }

    CTamrelDoc& Doc() { return *app->Frame()->GetTamrelDoc(); }

    std::unique_ptr<AppStart> app;
    std::unique_ptr<CPlayDriver> driver;
    // With the Allies acting: the player's own time, from the game's first turn on.
    std::unique_ptr<TimedAlliedPlayer> timed;
    bool started = false;
    // The last turn played ended the scenario.
    bool ended = false;

private:
    Allies m_allies;
    bool m_checkWorld;
    int m_scenario;
    unsigned int m_seed;
};

// Before an iteration: when the last turn played ended the scenario, the game starts anew
// (game.Start(), which sets game.started), outside the timing. False, with the benchmark skipped,
// when it does not start again.
inline bool StartAgainWhenEnded(benchmark::State& state, HeadlessGame& game) {
    if (!game.ended) return true;
    state.PauseTiming();
    game.Start();
    state.ResumeTiming();
    if (game.started) return true;
    state.SkipWithError("the scenario did not start again");
    return false;
}

} // namespace bench
