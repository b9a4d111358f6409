// The screen copy: one 800 × 519 client area between two 24-bit memory bitmaps, plain and
// green-keyed, against a memcpy of the same bytes. Each run reports bytes per second, and each copy
// its ratios to a memcpy of the same bytes timed in the same run, by the wall clock and by the
// thread's CPU time (`per_memcpy`, `per_memcpy_cpu`: bench/BenchClock.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/BenchClock.h"
#include "model/DibOps.h"
#include "model/DibOpsKeyed.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 519;
constexpr int kKeyGreen = 0x00FF00;
constexpr std::size_t kCopyBytes = std::size_t(kWidth) * 3 * kHeight;

struct ScreenDib {
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bits;

    explicit ScreenDib(int width = kWidth) {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = width;
        header.biHeight = kHeight;
        header.biPlanes = 1;
        header.biBitCount = 24;
        bits.assign(std::size_t(GetDibStride(&header)) * kHeight, 0);
    }
};

// A sheet of sprites: 40 × 40 cells, each a filled disc of varied colours on key green, with
// an outline of near-green pixels that must still be copied. About 45 % of pixels are key.
// `scattered` instead makes every pixel key or not at random, the worst case for the runs.
ScreenDib MakeSpriteSheet(bool scattered = false) {
    ScreenDib dib;
    const int stride = GetDibStride(&dib.header);
    unsigned seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int cx = x % 40 - 20;
            const int cy = y % 40 - 20;
            const int r2 = cx * cx + cy * cy;
            int color;
            seed = seed * 1103515245 + 12345;
            if (scattered ? (seed >> 20 & 1) != 0 : r2 > 19 * 19) {
                color = kKeyGreen;
            } else if (r2 > 18 * 18) {
                color = 0x00FE00;
            } else {
                seed = seed * 1103515245 + 12345;
                color = int(seed >> 8) & 0xFFFFFF;
            }
            BYTE* p = dib.bits.data() + std::size_t(stride) * (kHeight - 1 - y) + x * 3;
            p[0] = BYTE(color);
            p[1] = BYTE(color >> 8);
            p[2] = BYTE(color >> 16);
        }
    }
    return dib;
}

void BM_Memcpy(benchmark::State& state) {
    const ScreenDib src = MakeSpriteSheet();
    ScreenDib dst;
    for (auto _ : state) {
        std::memcpy(dst.bits.data(), src.bits.data(), std::size_t(kWidth) * 3 * kHeight);
        benchmark::DoNotOptimize(dst.bits.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * 3 * kHeight);
}
BENCHMARK(BM_Memcpy);

void BM_CopyDibRect(benchmark::State& state) {
    const ScreenDib src = MakeSpriteSheet();
    ScreenDib dst;
    const CRect rect(0, 0, kWidth, kHeight);
    bench::TimeAgainstMemcpy(state, kCopyBytes, [&] {
        CopyDibRect(&src.header, &dst.header, src.bits.data(), dst.bits.data(), rect, rect);
        benchmark::DoNotOptimize(dst.bits.data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * 3 * kHeight);
}
BENCHMARK(BM_CopyDibRect);

// The same rectangle into a bitmap one pixel wider, whose padded rows make the copy go row by row.
void BM_CopyDibRectByRows(benchmark::State& state) {
    const ScreenDib src = MakeSpriteSheet();
    ScreenDib dst(kWidth + 1);
    const CRect rect(0, 0, kWidth, kHeight);
    bench::TimeAgainstMemcpy(state, kCopyBytes, [&] {
        CopyDibRect(&src.header, &dst.header, src.bits.data(), dst.bits.data(), rect, rect);
        benchmark::DoNotOptimize(dst.bits.data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * 3 * kHeight);
}
BENCHMARK(BM_CopyDibRectByRows);

void BM_CopyDibRectKeyed(benchmark::State& state) {
    const ScreenDib src = MakeSpriteSheet();
    ScreenDib dst;
    const CRect rect(0, 0, kWidth, kHeight);
    bench::TimeAgainstMemcpy(state, kCopyBytes, [&] {
        CopyDibRectKeyed(&src.header, &dst.header, src.bits.data(), dst.bits.data(), rect, rect, kKeyGreen);
        benchmark::DoNotOptimize(dst.bits.data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * 3 * kHeight);
}
BENCHMARK(BM_CopyDibRectKeyed);

void BM_CopyDibRectKeyedScattered(benchmark::State& state) {
    const ScreenDib src = MakeSpriteSheet(true);
    ScreenDib dst;
    const CRect rect(0, 0, kWidth, kHeight);
    bench::TimeAgainstMemcpy(state, kCopyBytes, [&] {
        CopyDibRectKeyed(&src.header, &dst.header, src.bits.data(), dst.bits.data(), rect, rect, kKeyGreen);
        benchmark::DoNotOptimize(dst.bits.data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * 3 * kHeight);
}
BENCHMARK(BM_CopyDibRectKeyedScattered);

// Each form of the keyed row loop on the same copy (argument: the SimdLevel, then 1 for the
// scattered keys), to see what each instruction set gains on this CPU.
void BM_CopyDibRectKeyedForm(benchmark::State& state) {
    const auto level = SimdLevel(state.range(0));
    const std::vector<SimdLevel>& levels = KeyedRowLevels();
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) {
        state.SkipWithError("not run by this CPU");
        return;
    }
    state.SetLabel(SimdLevelName(level));
    const ScreenDib src = MakeSpriteSheet(state.range(1) != 0);
    ScreenDib dst;
    const int stride = GetDibStride(&src.header);
    bench::TimeAgainstMemcpy(state, kCopyBytes, [&] {
        CopyPixels24KeyedAt(level, src.bits.data(), dst.bits.data(), stride, stride, kWidth, kHeight, kKeyGreen);
        benchmark::DoNotOptimize(dst.bits.data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * 3 * kHeight);
}
BENCHMARK(BM_CopyDibRectKeyedForm)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});

} // namespace
