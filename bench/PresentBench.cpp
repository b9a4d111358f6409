// The real present: the SDL back end shows the visible part of the main window's desktop (800 ×
// 538, the main frame from its menu bar down) in its host window on an X server. One frame after
// the whole picture changed, after a 40 × 40 sprite moved, after a 16-pixel line of text changed,
// after both at once (far apart), and after nothing changed; against a memcpy of the frame's
// 32-bit bytes in the same run. Only the present is timed, not the drawing of the change, by the wall
// clock and by the CPU time of this thread and of the whole process (the renderer's threads; the X
// server's work is in neither), with the ratios to a memcpy timed in the same run (`per_memcpy`,
// `per_memcpy_cpu`: bench/BenchClock.h). Needs a display: run under xvfb-run (bench/README.md);
// without one each benchmark is skipped with the reason.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "platform/Backend.h"
#include "platform/SdlBackend.h"
#include "platform/Surface.h"
#include "platform/WinTypes.h"

namespace {

constexpr CSize kDesktop = CSdlBackend::kDesktopSize;
// The main frame sits at the top of the desktop; the host window shows it from the menu bar down.
constexpr int kVisibleTop = kMetricCaption + kMetricDlgFrame + kMetricEdge;
constexpr int kVisibleBottom = kDesktop.cy - (kMetricDlgFrame + kMetricEdge);
const CRect kVisible(0, kVisibleTop, kDesktop.cx, kVisibleBottom);

constexpr int kSprite = 40;
constexpr int kSpriteStep = 4;
constexpr int kTextHeight = 16;
constexpr int kTextWidth = 640; // 40 double-byte characters

std::uint32_t Background(int x, int y) {
    return (std::uint32_t((x * 7 + y) & 0xFF) << 16) | (std::uint32_t((y * 3) & 0xFF) << 8) | std::uint32_t(x & 0xFF);
}

class CPresentScene {
public:
    CPresentScene() {
        m_backend = CSdlBackend::Create(m_error);
        if (!m_backend) return;
        m_desktop.Resize(kDesktop.cx, kDesktop.cy);
        for (int y = 0; y < kDesktop.cy; ++y)
            for (int x = 0; x < kDesktop.cx; ++x)
                m_desktop.SetPixel(x, y, Background(x, y));
        m_backend->Present(m_desktop, kVisible, m_desktop.Bounds()); // sizes and shows the host window
        Drain();
    }
    CPresentScene(const CPresentScene&) = delete;
    CPresentScene& operator=(const CPresentScene&) = delete;

    // False, with the state skipped and the reason given, when there is no display.
    bool Ready(benchmark::State& state) {
        if (m_backend) {
            const std::string renderer = m_backend->RendererName();
            // Without a display SDL may fall back to a driver that shows nothing.
            if (renderer.rfind("offscreen ", 0) != 0 && renderer.rfind("dummy ", 0) != 0) {
                state.SetLabel(renderer);
                return true;
            }
            m_error = "SDL chose \"" + renderer + "\"";
        }
        state.SkipWithError(("skipped: no display to present on (run under xvfb-run): " + m_error).c_str());
        return false;
    }

    void Present() {
        m_backend->Present(m_desktop, kVisible, m_desktop.Bounds());
        Drain();
    }

    // Every pixel of the frame changes.
    void ChangeAll() {
        for (int y = kVisible.top; y < kVisible.bottom; ++y) {
            std::uint32_t* row = m_desktop.Row(y);
            for (int x = 0; x < kDesktop.cx; ++x)
                row[x] ^= 0x00808080;
        }
    }

    // The sprite leaves its place (the background shows again) and is drawn a step further.
    void MoveSprite() {
        Paint(CRect(m_spriteAt, CSize(kSprite, kSprite)), [](int x, int y) { return Background(x, y); });
        m_spriteAt.x += kSpriteStep;
        if (m_spriteAt.x + kSprite > kVisible.right) m_spriteAt.x = 0;
        Paint(CRect(m_spriteAt, CSize(kSprite, kSprite)),
              [](int x, int y) { return std::uint32_t(0x00FF0000 | ((x * 13) & 0xFF) << 8 | ((y * 5) & 0xFF)); });
    }

    // A status line near the bottom is written anew with other text.
    void ChangeTextLine() {
        ++m_textTurn;
        const unsigned turn = m_textTurn;
        const CRect line(80, kVisible.bottom - 24, 80 + kTextWidth, kVisible.bottom - 24 + kTextHeight);
        Paint(line, [turn](int x, int y) { return ((x / 3 + y + turn) % 5) == 0 ? 0x00000000u : 0x00C0C0C0u; });
    }

private:
    template <typename Colour> void Paint(const CRect& rect, Colour colour) {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                m_desktop.SetPixel(x, y, colour(x, y));
    }

    void Drain() {
        InputEvent event;
        while (m_backend->PollEvent(event)) {}
    }

    std::string m_error;
    std::unique_ptr<CSdlBackend> m_backend;
    CSurface m_desktop;
    CPoint m_spriteAt{0, kVisibleTop + 60};
    unsigned m_textTurn = 0;
};

// One host window for the whole run: opening the display again for each benchmark measures
// nothing more, and on a loaded machine a reopening now and then found no X display (SDL then
// fell back to its offscreen driver and the benchmark was skipped).
CPresentScene& Scene() {
    static CPresentScene scene;
    return scene;
}

void BM_PresentMemcpy(benchmark::State& state) {
    const size_t pixels = static_cast<size_t>(kVisible.Width()) * kVisible.Height();
    std::vector<std::uint32_t> src(pixels, 0x123456);
    std::vector<std::uint32_t> dst(pixels);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), pixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentMemcpy);

// Each iteration: `change` outside the timing, then the present, timed.
template <typename Change> void TimePresents(benchmark::State& state, Change change) {
    CPresentScene& scene = Scene();
    if (!scene.Ready(state)) return;
    const std::size_t bytes = static_cast<std::size_t>(kVisible.Width()) * kVisible.Height() * sizeof(std::uint32_t);
    const bench::Yardstick before = bench::MemcpyYardstick(bytes);
    bench::Spent spent;
    double processCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        change(scene);
        state.ResumeTiming();
        const bench::Stamp start;
        const double processStart = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
        scene.Present();
        processCpu += bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        spent.Add(start, bench::Stamp());
    }
    bench::ReportAgainst(state, spent, bench::Mean(before, bench::MemcpyYardstick(bytes)));
    state.counters["process_cpu_us"] = processCpu / static_cast<double>(std::max<int64_t>(state.iterations(), 1)) * 1e6;
}

void BM_PresentFullFrame(benchmark::State& state) {
    TimePresents(state, [](CPresentScene& scene) { scene.ChangeAll(); });
}
BENCHMARK(BM_PresentFullFrame)->UseRealTime();

void BM_PresentSpriteMoved(benchmark::State& state) {
    TimePresents(state, [](CPresentScene& scene) { scene.MoveSprite(); });
}
BENCHMARK(BM_PresentSpriteMoved)->UseRealTime();

void BM_PresentTextLine(benchmark::State& state) {
    TimePresents(state, [](CPresentScene& scene) { scene.ChangeTextLine(); });
}
BENCHMARK(BM_PresentTextLine)->UseRealTime();

void BM_PresentSpriteAndTextLine(benchmark::State& state) {
    TimePresents(state, [](CPresentScene& scene) {
        scene.MoveSprite();
        scene.ChangeTextLine();
    });
}
BENCHMARK(BM_PresentSpriteAndTextLine)->UseRealTime();

void BM_PresentUnchanged(benchmark::State& state) {
    TimePresents(state, [](CPresentScene&) {});
}
BENCHMARK(BM_PresentUnchanged)->UseRealTime();

} // namespace
