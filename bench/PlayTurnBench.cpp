// One whole turn of the opening scenario in the headless program, played by a player who ends
// every phase (every step the game has so far, the Allied ones among them, and the stand-ins'
// notices answered), against saving the same game to a file in the same run: the turn's time as a
// ratio to the save's, so the figure says how a turn weighs against something every player does.
// Each iteration plays the next turn of one game and saves it after; the game starts anew when the
// scenario ends.
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "editors/OptionView.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"

namespace {

constexpr int kOpeningScenario = 1;
constexpr unsigned int kSeed = 7;

struct PlayedGame {
    PlayedGame() : built(std::filesystem::current_path() / "game") { Start(); }

    void Start() {
        driver.reset();
        // The new game passes the settings screen, whose bottom button the driver clicks.
        RegisterScreenView(ScreenKind::Option, RUNTIME_CLASS(COptionView));
        app = std::make_unique<AppStart>();
        for (const char* name : {"kvrsnr1.snr", "mapbase1.bmp"}) {
            std::error_code ignored;
            std::filesystem::copy_file(built / name, app->folder / name, ignored);
        }
        started = app->Start() && (driver = std::make_unique<CPlayDriver>(app->H()), driver->SetCheckWorld(false),
                                   driver->StartScenario(kOpeningScenario, kSeed));
    }

    std::filesystem::path built;
    std::unique_ptr<AppStart> app;
    std::unique_ptr<CPlayDriver> driver;
    bool started = false;
};

// <chrono> does not build with the game's execution character set.
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_PlayOneTurnAgainstSave(benchmark::State& state) {
    PlayedGame game;
    if (!game.started) {
        state.SkipWithError("the opening scenario did not start (no scenario file or land mask in ./game)");
        return;
    }
    double turnTotal = 0;
    double saveTotal = 0;
    for (auto _ : state) {
        const auto start = Now();
        const CPlayDriver::Outcome outcome = game.driver->PlayTurns(1);
        const auto played = Now();
        CTamrelDoc* doc = game.app->Frame()->GetTamrelDoc();
        const std::string path = game.app->folder / "kvr0.save";
        doc->SaveGameFile(path.c_str());
        const auto saved = Now();
        state.SetIterationTime((played - start));
        turnTotal += (played - start);
        saveTotal += (saved - played);
        if (outcome.turnsPlayed == 0) {
            state.PauseTiming();
            game.Start();
            state.ResumeTiming();
        }
    }
    state.counters["save_ms"] = benchmark::Counter(saveTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["turn_per_save"] = saveTotal > 0 ? turnTotal / saveTotal : 0;
}
BENCHMARK(BM_PlayOneTurnAgainstSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
