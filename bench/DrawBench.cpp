// The drawing steps under every paint: a whole 800 × 519 picture from its DIB into a surface,
// a surface-to-surface copy of the same frame, and one line of text from cached glyphs. The
// memcpy of the frame's 32-bit bytes is the yardstick for the first two (bench/README.md), timed in
// the same run as each of them (`per_memcpy`, `per_memcpy_cpu`: bench/BenchClock.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/BenchClock.h"
#include "platform/DC.h"
#include "platform/Dib.h"
#include "platform/GdiObjects.h"
#include "platform/PixelConvert.h"
#include "platform/Surface.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 519;
constexpr std::size_t kFrameBytes = std::size_t(kWidth) * kHeight * 4;

struct FrameDib {
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> bits;
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(header.data()); }

    explicit FrameDib(int bitCount) {
        const int paletteSize = bitCount == 8 ? 256 : 0;
        header.assign(sizeof(BITMAPINFOHEADER) + paletteSize * sizeof(RGBQUAD), 0);
        auto& h = *reinterpret_cast<BITMAPINFOHEADER*>(header.data());
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biWidth = kWidth;
        h.biHeight = kHeight;
        h.biPlanes = 1;
        h.biBitCount = static_cast<std::uint16_t>(bitCount);
        auto* palette = reinterpret_cast<RGBQUAD*>(header.data() + sizeof(BITMAPINFOHEADER));
        for (int i = 0; i < paletteSize; ++i)
            palette[i] = RGBQUAD{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 0x40, 0};
        const size_t stride = static_cast<size_t>((kWidth * bitCount + 31) / 32 * 4);
        bits.resize(stride * kHeight);
        unsigned seed = 12345;
        for (std::uint8_t& b : bits) {
            seed = seed * 1103515245 + 12345;
            b = static_cast<std::uint8_t>(seed >> 16);
        }
    }
};

void SetFrameBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

void BM_MemcpyFrame32(benchmark::State& state) {
    CSurface src(kWidth, kHeight, 0x123456);
    CSurface dst(kWidth, kHeight);
    for (auto _ : state) {
        std::memcpy(dst.Data(), src.Data(), static_cast<size_t>(kWidth) * kHeight * 4);
        benchmark::ClobberMemory();
    }
    SetFrameBytes(state);
}
BENCHMARK(BM_MemcpyFrame32);

void BM_DibToSurface(benchmark::State& state) {
    const FrameDib dib(static_cast<int>(state.range(0)));
    CSurface surface(kWidth, kHeight);
    CDC dc;
    dc.AttachToSurface(&surface, CPoint(), surface.Bounds());
    bench::TimeAgainstMemcpy(state, kFrameBytes, [&] {
        dc.SetDIBitsToDevice(0, 0, kWidth, kHeight, 0, 0, 0, kHeight, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
        benchmark::ClobberMemory();
    });
    SetFrameBytes(state);
}
BENCHMARK(BM_DibToSurface)->Arg(24)->Arg(8);

// Each form of the 24-bit conversion on the frame's rows (argument: the SimdLevel), to see what
// each instruction set gains on this CPU.
void BM_Bgr24ToXrgb32Form(benchmark::State& state) {
    const auto level = SimdLevel(state.range(0));
    const std::vector<SimdLevel>& levels = Bgr24ToXrgb32Levels();
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) {
        state.SkipWithError("not run by this CPU");
        return;
    }
    state.SetLabel(SimdLevelName(level));
    const FrameDib dib(24);
    CSurface surface(kWidth, kHeight);
    const size_t stride = static_cast<size_t>(kWidth) * 3;
    bench::TimeAgainstMemcpy(state, kFrameBytes, [&] {
        for (int row = 0; row < kHeight; ++row)
            ConvertBgr24ToXrgb32At(level, dib.bits.data() + stride * static_cast<size_t>(row), surface.Row(row),
                                   kWidth);
        benchmark::ClobberMemory();
    });
    SetFrameBytes(state);
}
BENCHMARK(BM_Bgr24ToXrgb32Form)->DenseRange(0, 3);

void BM_SurfaceBitBlt(benchmark::State& state) {
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    CSurface surface(kWidth, kHeight);
    CDC dc;
    dc.AttachToSurface(&surface, CPoint(), surface.Bounds());
    bench::TimeAgainstMemcpy(state, kFrameBytes, [&] {
        dc.BitBlt(0, 0, kWidth, kHeight, &memory, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    });
    SetFrameBytes(state);
}
BENCHMARK(BM_SurfaceBitBlt);

// Forty double-byte characters in the 16-pixel Gothic, transparent, glyphs already cached.
void BM_TextLine40(benchmark::State& state) {
    CSurface surface(kWidth, 40);
    CDC dc;
    dc.AttachToSurface(&surface, CPoint(), surface.Bounds());
    CFont font;
    font.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH, "ＭＳ ゴシック");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    const CString line("日本軍参加兵力部隊両損害連合軍参加兵力部隊両損害東京大阪横須賀呉佐世保舞鶴真珠湾");
    dc.TextOut(0, 0, line); // fills the cache
    for (auto _ : state) {
        dc.TextOut(0, 10, line);
        benchmark::ClobberMemory();
    }
    state.counters["chars"] = static_cast<double>(line.GetLength() / 2);
}
BENCHMARK(BM_TextLine40);

} // namespace
