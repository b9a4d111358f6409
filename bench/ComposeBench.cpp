// One whole frame of the main window as the game draws it: the full-screen view blits its
// 800 × 519 24-bit board in OnPaint, the window manager composes the desktop and the headless
// back end takes the presented picture (it does both only when the frame is read, so each frame
// here is read). Measured against a memcpy of the frame's 32-bit bytes, also
// timed in the same run as each frame (`per_memcpy`, `per_memcpy_cpu`: bench/BenchClock.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/BenchClock.h"
#include "platform/DC.h"
#include "platform/Dib.h"
#include "platform/HeadlessHarness.h"
#include "platform/PaintDC.h"
#include "platform/Wnd.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 519;
constexpr std::size_t kFrameBytes = std::size_t(kWidth) * kHeight * 4;

class CBoardView : public CWnd {
public:
    CBoardView() {
        m_header.biSize = sizeof(BITMAPINFOHEADER);
        m_header.biWidth = kWidth;
        m_header.biHeight = kHeight;
        m_header.biPlanes = 1;
        m_header.biBitCount = 24;
        const size_t stride = static_cast<size_t>((kWidth * 3 + 3) / 4 * 4);
        m_bits.resize(stride * kHeight);
        unsigned seed = 7;
        for (std::uint8_t& b : m_bits) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(seed >> 16);
        }
    }

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        dc.SetDIBitsToDevice(0, 0, kWidth, kHeight, 0, 0, 0, kHeight, m_bits.data(),
                             reinterpret_cast<const BITMAPINFO*>(&m_header), DIB_RGB_COLORS);
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    BITMAPINFOHEADER m_header{};
    std::vector<std::uint8_t> m_bits;
};

// The desktop of the real window: exactly the main frame, placed as on a screen 800 pixels wide.
constexpr CSize kDesktop(kWidth, kHeight + kMetricCaption + kMetricMenu + 2 * (kMetricDlgFrame + kMetricEdge));

struct MainWindow {
    CHeadlessHarness harness{nullptr, kDesktop};
    CWnd frame;
    CBoardView view;

    MainWindow() {
        const int cx = kWidth + 2 * (kMetricEdge + kMetricDlgFrame);
        const int cy = kHeight + kMetricCaption + kMetricMenu + 2 * (kMetricDlgFrame + kMetricEdge);
        frame.CreateEx(0, AfxRegisterWndClass(0), "Tamrel", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                       -(kMetricEdge + kMetricDlgFrame), 0, cx, cy, nullptr, nullptr);
        frame.SetHasMenuBar(TRUE);
        view.Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &frame, 0xE900);
        harness.PumpUntilIdle();
    }
    ~MainWindow() {
        view.DestroyWindow();
        frame.DestroyWindow();
    }
};

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<std::uint32_t> src(static_cast<size_t>(kWidth) * kHeight, 0x123456);
    std::vector<std::uint32_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy);

// Repaint of the board, composition of the desktop and the present.
void BM_PaintComposePresent(benchmark::State& state) {
    MainWindow w;
    bench::TimeAgainstMemcpy(state, kFrameBytes, [&] {
        w.view.InvalidateRect(nullptr, FALSE);
        w.view.UpdateWindow();
        w.harness.Wm().Present(true);
        benchmark::DoNotOptimize(w.harness.Backend().Presented().Row(0));
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_PaintComposePresent);

// Composition and present alone, the cost of a frame in which nothing was redrawn.
void BM_ComposePresent(benchmark::State& state) {
    MainWindow w;
    bench::TimeAgainstMemcpy(state, kFrameBytes, [&] {
        w.harness.Wm().Present(true);
        benchmark::DoNotOptimize(w.harness.Backend().Presented().Row(0));
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ComposePresent);

} // namespace
