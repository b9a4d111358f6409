// The main map with the opening scenario's world in the headless program: a full redraw (the board
// composed again from the whole ground, the base symbols and the panel, made the screen's pixels,
// and painted with every layer into the window), the same on an unchanged ground, and one step of
// the reveal wipe (its tick and the paint of the strip it uncovers), each against a memcpy of the
// 800 x 519 32-bit frame timed in the same run; the counters `per_memcpy` and `per_memcpy_cpu` are
// the ratios by the wall clock and by the thread's CPU time (bench/BenchClock.h).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>

#include "bench/BenchClock.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "model/TurnDate.h"
#include "tests/shell/AppStart.h"

namespace {

constexpr std::size_t kFrameBytes = 800 * 519 * 4;

struct MapOnScreen {
    MapOnScreen() {
        const std::filesystem::path built = std::filesystem::current_path() / "game";
        app = std::make_unique<AppStart>();
        using namespace MainMapLayout;
        for (const char* name : {"kvrsnr1.snr", "mapbase1.bmp", "GndMap1.bmp", "rail1.bmp", kBaseMarks, kBoardNormal,
                                 kBoardPanel, kFleetMarkers, kLargeFleetMarkers, kBlinkMarker, kPatrolCircles}) {
            LinkBuiltFile(built / name, std::filesystem::path(app->folder.Path()) / name);
        }
        if (!app->Start()) return;
        RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CMainMapView));
        CTamrelDoc* doc = app->Frame()->GetTamrelDoc();
        if (!doc->LoadScenarioNumber(1)) return;
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 12;
        if (!app->Frame()->SwitchToMainMap()) return;
        app->H().PumpUntilIdle();
        view = dynamic_cast<CMainMapView*>(app->Frame()->m_pMainMapView);
    }
    std::unique_ptr<AppStart> app;
    CMainMapView* view = nullptr;
};

// The whole board: the ground picture is handed out for writing first, as a change of the map's
// ground does, so the build lays all of it again.
void BM_MainMapFullRedraw(benchmark::State& state) {
    MapOnScreen map;
    if (!map.view) {
        state.SkipWithError("the opening scenario's map did not come up (files in ./game?)");
        return;
    }
    CPicture24& ground = map.app->Frame()->GetTamrelDoc()->m_MapPicture;
    const bench::Yardstick before = bench::MemcpyYardstick(kFrameBytes);
    bench::Stopwatch watch;
    watch.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ground.Bits());
        map.view->BuildBoard();
        map.view->Invalidate(FALSE);
        map.view->UpdateWindow();
    }
    watch.Stop();
    bench::ReportAgainst(state, watch.Total(), bench::Mean(before, bench::MemcpyYardstick(kFrameBytes)));
}
BENCHMARK(BM_MainMapFullRedraw)->Unit(benchmark::kMicrosecond);

// The board built again on the same ground, as after each step of a turn (a base taken, the
// panel's phase and commands), and the whole view painted.
void BM_MainMapBoardRefresh(benchmark::State& state) {
    MapOnScreen map;
    if (!map.view) {
        state.SkipWithError("the opening scenario's map did not come up (files in ./game?)");
        return;
    }
    const bench::Yardstick before = bench::MemcpyYardstick(kFrameBytes);
    bench::Stopwatch watch;
    watch.Start();
    for (auto _ : state) {
        map.view->BuildBoard();
        map.view->Invalidate(FALSE);
        map.view->UpdateWindow();
    }
    watch.Stop();
    bench::ReportAgainst(state, watch.Total(), bench::Mean(before, bench::MemcpyYardstick(kFrameBytes)));
}
BENCHMARK(BM_MainMapBoardRefresh)->Unit(benchmark::kMicrosecond);

void BM_MainMapTransitionStep(benchmark::State& state) {
    MapOnScreen map;
    if (!map.view) {
        state.SkipWithError("the opening scenario's map did not come up (files in ./game?)");
        return;
    }
    const bench::Yardstick before = bench::MemcpyYardstick(kFrameBytes);
    constexpr int kPlainReturn = 2; // posts nothing afterwards
    map.view->StartScreenTransition(kPlainReturn);
    bench::Stopwatch watch;
    watch.Start();
    for (auto _ : state) {
        if (!map.view->GetAnimationTimer()) {
            // A new wipe once the last one has ended, outside the timing.
            watch.Stop();
            state.PauseTiming();
            map.view->StartScreenTransition(kPlainReturn);
            state.ResumeTiming();
            watch.Start();
        }
        map.view->TickAnimation();
        map.view->UpdateWindow();
    }
    watch.Stop();
    bench::ReportAgainst(state, watch.Total(), bench::Mean(before, bench::MemcpyYardstick(kFrameBytes)));
}
BENCHMARK(BM_MainMapTransitionStep)->Unit(benchmark::kMicrosecond);

} // namespace
