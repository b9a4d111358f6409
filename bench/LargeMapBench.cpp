// The enlarged map with the opening scenario's world in the headless program: one wheel step (the
// scroll by 50 pixels and the paint of the window it causes, a copy of the visible part of the
// layer cache) against a memcpy of the visible frame's 32-bit pixels timed in the same run; and
// the building of the layer cache after a change (the ground picture made the screen's pixels and
// every layer drawn into it). Counters: `per_memcpy` and `per_memcpy_cpu` the ratios by the wall
// clock and by the thread's CPU time (bench/BenchClock.h), `cache_bytes` the cache's size,
// `visible_w` and `visible_h` the view's client area.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/BenchClock.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "maps/LargeMapFrame.h"
#include "maps/LargeMapRules.h"
#include "maps/LargeMapView.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "platform/WindowDefs.h"
#include "tests/shell/AppStart.h"

namespace {

// The visible frame's 32-bit pixels.
std::size_t FrameBytes(CSize frame) {
    return static_cast<std::size_t>(frame.cx) * static_cast<std::size_t>(frame.cy) * sizeof(std::uint32_t);
}

struct LargeMapOnScreen {
    LargeMapOnScreen() {
        const std::filesystem::path built = std::filesystem::current_path() / "game";
        app = std::make_unique<AppStart>();
        using namespace MainMapLayout;
        for (const char* name :
             {"kvrsnr1.snr", "mapbase1.bmp", "GndMap1.bmp", "zoommap1a.bmp", "rail1.bmp", kBaseMarks, kBoardNormal,
              kBoardPanel, MainMapLayout::kFleetMarkers, kLargeFleetMarkers, LargeMapRules::kFleetMarkers}) {
            LinkBuiltFile(built / name, std::filesystem::path(app->folder.Path()) / name);
        }
        if (!app->Start()) return;
        RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CMainMapView));
        CMainFrame* frame = app->Frame();
        CTamrelDoc* doc = frame->GetTamrelDoc();
        if (!doc->LoadScenarioNumber(1)) return;
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        if (!frame->SwitchToMainMap()) return;
        app->H().PumpUntilIdle();
        frame->m_ptLargeMapCentre = CPoint(400, 250);
        frame->SendMessage(WM_COMMAND, ID_LARGE_MAP, 0);
        app->H().PumpUntilIdle();
        auto* large = dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
        view = large ? large->GetMapView() : nullptr;
        if (!view) return;
        view->UpdateWindow();
        CRect client;
        view->GetClientRect(&client);
        visible = client.Size();
    }
    std::unique_ptr<AppStart> app;
    CLargeMapView* view = nullptr;
    CSize visible;
};

void ReportView(benchmark::State& state, const CLargeMapView& view) {
    state.counters["cache_bytes"] = static_cast<double>(view.GetCacheBytes());
    CRect client;
    view.GetClientRect(&client);
    state.counters["visible_w"] = client.Width();
    state.counters["visible_h"] = client.Height();
}

void BM_LargeMapWheelStep(benchmark::State& state) {
    LargeMapOnScreen map;
    if (!map.view || !map.view->HasCache()) {
        state.SkipWithError("the enlarged map did not come up (files in ./game?)");
        return;
    }
    const bench::Yardstick before = bench::MemcpyYardstick(FrameBytes(map.visible));
    int direction = 1;
    bench::Stopwatch watch;
    watch.Start();
    for (auto _ : state) {
        // Down and up again, so the view never reaches an edge where a step scrolls nothing.
        direction = -direction;
        map.view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, LargeMapRules::kWheelNotch * direction), 0);
        map.view->UpdateWindow();
    }
    watch.Stop();
    bench::ReportAgainst(state, watch.Total(), bench::Mean(before, bench::MemcpyYardstick(FrameBytes(map.visible))));
    ReportView(state, *map.view);
}
BENCHMARK(BM_LargeMapWheelStep)->Unit(benchmark::kMicrosecond);

void BM_LargeMapCacheBuild(benchmark::State& state) {
    LargeMapOnScreen map;
    if (!map.view || !map.view->HasCache()) {
        state.SkipWithError("the enlarged map did not come up (files in ./game?)");
        return;
    }
    const bench::Yardstick before = bench::MemcpyYardstick(FrameBytes(map.visible));
    bench::Stopwatch watch;
    watch.Start();
    for (auto _ : state) {
        map.view->RedrawLargeMap();
        map.view->UpdateWindow();
    }
    watch.Stop();
    bench::ReportAgainst(state, watch.Total(), bench::Mean(before, bench::MemcpyYardstick(FrameBytes(map.visible))));
    ReportView(state, *map.view);
}
BENCHMARK(BM_LargeMapCacheBuild)->Unit(benchmark::kMillisecond);

} // namespace
