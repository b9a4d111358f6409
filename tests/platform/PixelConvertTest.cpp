// The vector forms of the 24-bit to surface conversion against the scalar form, byte for byte,
// on random rows of every length from 0 to 40 pixels, and the chosen form in its caller, the
// DIB blit, on random pictures with clipping. Run on the sanitizer build, the same cases show
// any read past a row: every source row here ends where its block ends.
#include "platform/PixelConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Dib.h"
#include "platform/Surface.h"

namespace {

constexpr std::uint32_t kGuard = 0xA5C3E1F7; // a top byte that no converted pixel has

std::vector<std::uint8_t> RandomBytes(std::mt19937& rng, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(rng());
    return bytes;
}

TEST(PixelConvertTest, TheScalarFormIsAlwaysOfferedAndComesFirst) {
    const std::vector<SimdLevel>& levels = Bgr24ToXrgb32Levels();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), SimdLevel::Scalar);
#if defined(__SSE2__)
    EXPECT_NE(levels.back(), SimdLevel::Scalar);
#endif
}

TEST(PixelConvertTest, ThreeBytesBecomeOneWordWithAZeroTopByte) {
    const std::uint8_t bytes[] = {0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80};
    for (const SimdLevel level : Bgr24ToXrgb32Levels()) {
        std::uint32_t out[3] = {kGuard, kGuard, kGuard};
        ConvertBgr24ToXrgb32At(level, bytes, out, 3);
        EXPECT_EQ(out[0], 0x123456u) << SimdLevelName(level);
        EXPECT_EQ(out[1], 0xFFFFFFu) << SimdLevelName(level);
        EXPECT_EQ(out[2], 0x800000u) << SimdLevelName(level);
    }
}

// Each form converts a row held in a block of exactly its own bytes into words between two
// guard words: every length 0-40, several times with other bytes. The result must equal the
// scalar form's and neither guard may change.
TEST(PixelConvertTest, EveryFormMatchesTheScalarFormAtEveryLength) {
    std::mt19937 rng(4242);
    for (const SimdLevel level : Bgr24ToXrgb32Levels()) {
        for (int count = 0; count <= 40; ++count) {
            for (int trial = 0; trial < 4; ++trial) {
                const std::vector<std::uint8_t> row = RandomBytes(rng, static_cast<std::size_t>(count) * 3);
                std::vector<std::uint32_t> expected(static_cast<std::size_t>(count) + 2, kGuard);
                std::vector<std::uint32_t> actual = expected;
                ConvertBgr24ToXrgb32At(SimdLevel::Scalar, row.data(), expected.data() + 1, count);
                ConvertBgr24ToXrgb32At(level, row.data(), actual.data() + 1, count);
                const std::string what = std::string(SimdLevelName(level)) + ", " + std::to_string(count) + " pixels";
                ASSERT_EQ(actual, expected) << what;
                for (int i = 0; i < count; ++i) {
                    const std::uint32_t pixel = row[i * 3] | row[i * 3 + 1] << 8 | row[i * 3 + 2] << 16;
                    ASSERT_EQ(expected[i + 1], pixel) << what << ", pixel " << i;
                }
            }
        }
    }
}

// Random 24-bit pictures of every width 1-40, one to three rows, bottom-up and top-down, their
// bits sized exactly (a width that is a multiple of four leaves no padding, so the last pixel
// is the block's last byte; the padding of the others is random), drawn by SetDIBitsToDevice
// from a random first column into a surface at a random place under a random clip rectangle.
// Inside the clip each pixel shows its picture pixel; everything else keeps the paper.
TEST(PixelConvertTest, DibBlitsShowEveryPixelOfRandomPictures) {
    std::mt19937 rng(1123);
    constexpr int kSurfaceWidth = 48;
    constexpr int kSurfaceHeight = 6;
    constexpr std::uint32_t kPaper = 0x77123456; // a top byte that no drawn pixel has
    for (int width = 1; width <= 40; ++width) {
        for (const bool topDown : {false, true}) {
            const int height = 1 + static_cast<int>(rng() % 3);
            const int stride = (width * 3 + 3) & ~3;
            std::vector<std::uint8_t> bits = RandomBytes(rng, static_cast<std::size_t>(stride) * height);
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            info.bmiHeader.biWidth = width;
            info.bmiHeader.biHeight = topDown ? -height : height;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 24;
            info.bmiHeader.biCompression = BI_RGB;
            // The picture's pixel at column x of the row counted from the top.
            auto picture = [&](int x, int row) {
                const int scan = topDown ? row : height - 1 - row;
                const std::uint8_t* p = bits.data() + static_cast<std::size_t>(scan) * stride + x * 3;
                return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
            };

            const int xSrc = static_cast<int>(rng() % static_cast<unsigned>(width));
            const int x = static_cast<int>(rng() % 8) - 2; // may start left of the surface
            const int y = static_cast<int>(rng() % 3);
            const CRect clip(static_cast<int>(rng() % 6), 0, kSurfaceWidth - static_cast<int>(rng() % 6),
                             kSurfaceHeight - static_cast<int>(rng() % 2));
            CSurface surface(kSurfaceWidth, kSurfaceHeight, kPaper);
            CDC dc;
            dc.AttachToSurface(&surface, CPoint(), surface.Bounds());
            dc.IntersectClipRect(clip);
            dc.SetDIBitsToDevice(x, y, static_cast<DWORD>(width - xSrc), static_cast<DWORD>(height), xSrc, 0, 0,
                                 static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);

            for (int sy = 0; sy < kSurfaceHeight; ++sy) {
                for (int sx = 0; sx < kSurfaceWidth; ++sx) {
                    const int column = xSrc + sx - x;
                    const int row = sy - y;
                    const bool drawn =
                        clip.PtInRect(CPoint(sx, sy)) && column >= xSrc && column < width && row >= 0 && row < height;
                    ASSERT_EQ(surface.GetPixel(sx, sy), drawn ? picture(column, row) : kPaper)
                        << "width " << width << (topDown ? " top-down" : " bottom-up") << " from column " << xSrc
                        << " at " << x << ", " << y << ": surface pixel " << sx << ", " << sy;
                }
            }
        }
    }
}

} // namespace
