// The vector forms of the keyed copies against the scalar form, byte for byte, on random
// bitmaps of every width from 1 to 40 pixels: every block size and every tail meets key, non-key
// and near-key pixels (one colour byte off), runs of key and of non-key, rows with and without
// padding, and rectangles at offsets inside larger bitmaps. Run on the sanitizer build, the same
// cases show any read or write outside a row: the bitmaps' blocks are allocated to the byte.
#include "model/DibOpsKeyed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/DibOps.h"

namespace {

constexpr std::uint32_t kGreen = 0x00FF00;

struct Bitmap {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<BYTE> bits; // exactly stride × height bytes

    Bitmap(int w, int h) : width(w), height(h), stride((w * 3 + 3) & ~3), bits(std::size_t(stride) * h) {}
    // Image coordinates, bottom-up in memory.
    std::size_t Offset(int x, int y) const { return std::size_t(stride) * (height - 1 - y) + std::size_t(x) * 3; }
    std::uint32_t Pixel(int x, int y) const {
        const BYTE* p = bits.data() + Offset(x, y);
        return p[0] | p[1] << 8 | p[2] << 16;
    }
    void SetPixel(int x, int y, std::uint32_t color) {
        BYTE* p = bits.data() + Offset(x, y);
        p[0] = BYTE(color);
        p[1] = BYTE(color >> 8);
        p[2] = BYTE(color >> 16);
    }
};

// The key, colours one byte off it in each of the three bytes (by one and by the top bit), and
// anything else.
std::uint32_t RandomColor(std::mt19937& rng) {
    static constexpr std::uint32_t kNearGreen[] = {0x00FE00, 0x01FF00, 0x00FF01, 0x80FF00,
                                                   0x00FF80, 0x007F00, 0xFFFF00, 0x00FFFF};
    switch (rng() % 5) {
    case 0:
    case 1:
        return kGreen;
    case 2:
        return kNearGreen[rng() % 8];
    default:
        return rng() & 0xFFFFFF;
    }
}

// Every byte random (padding included, so a padding byte that happens to make a pixel key
// next to it would show), then each row of the area either pixel by pixel random or runs of key
// and non-key from 1 to 20 pixels long: the blocks wholly inside or outside a sprite.
void Fill(Bitmap& bitmap, std::mt19937& rng) {
    for (BYTE& b : bitmap.bits)
        b = BYTE(rng());
    for (int y = 0; y < bitmap.height; ++y) {
        if (rng() % 2 == 0) {
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.SetPixel(x, y, RandomColor(rng));
        } else {
            bool key = rng() % 2 == 0;
            for (int x = 0; x < bitmap.width;) {
                const int run = 1 + int(rng() % 20);
                for (int i = 0; i < run && x < bitmap.width; ++i, ++x)
                    bitmap.SetPixel(x, y, key ? kGreen : RandomColor(rng) ^ 0x000001);
                key = !key;
            }
        }
    }
}

std::string Describe(SimdLevel level, bool intoKey, int width, int height) {
    return std::string(SimdLevelName(level)) + (intoKey ? " into key" : " keyed") + ", width " + std::to_string(width) +
           ", height " + std::to_string(height);
}

void CopyAt(SimdLevel level, bool intoKey, const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width,
            int rows) {
    if (intoKey) {
        CopyPixels24IntoKeyAt(level, src, dst, srcStride, dstStride, width, rows, kGreen);
    } else {
        CopyPixels24KeyedAt(level, src, dst, srcStride, dstStride, width, rows, kGreen);
    }
}

TEST(DibOpsKeyedTest, TheScalarFormIsAlwaysOfferedAndComesFirst) {
    const std::vector<SimdLevel>& levels = KeyedRowLevels();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), SimdLevel::Scalar);
#if defined(__SSE2__)
    // Every x86-64 runs SSE2, so the copies never fall back to the scalar form there.
    EXPECT_NE(levels.back(), SimdLevel::Scalar);
#endif
}

// Rectangles of every width 1-40 and heights 1-4 at random places inside bitmaps up to five
// pixels wider and two rows higher than the rectangle, copied by each form and by the scalar one
// from the same source onto the same destination: the whole destination block, padding and the
// pixels around the rectangle included, must come out the same, and the scalar result must
// follow the pixel rule.
TEST(DibOpsKeyedTest, EveryFormMatchesTheScalarFormOnRandomBitmaps) {
    std::mt19937 rng(2317);
    for (const SimdLevel level : KeyedRowLevels()) {
        for (const bool intoKey : {false, true}) {
            for (int width = 1; width <= 40; ++width) {
                for (int height = 1; height <= 4; ++height) {
                    Bitmap src(width + int(rng() % 6), height + int(rng() % 3));
                    Bitmap dst(width + int(rng() % 6), height + int(rng() % 3));
                    Fill(src, rng);
                    Fill(dst, rng);
                    const int srcX = int(rng() % unsigned(src.width - width + 1));
                    const int srcY = int(rng() % unsigned(src.height - height + 1));
                    const int dstX = int(rng() % unsigned(dst.width - width + 1));
                    const int dstY = int(rng() % unsigned(dst.height - height + 1));
                    // The rectangle's bottom-left pixel comes first in memory.
                    const std::size_t srcStart = src.Offset(srcX, srcY + height - 1);
                    const std::size_t dstStart = dst.Offset(dstX, dstY + height - 1);
                    Bitmap expected = dst;
                    CopyAt(SimdLevel::Scalar, intoKey, src.bits.data() + srcStart, expected.bits.data() + dstStart,
                           src.stride, expected.stride, width, height);
                    Bitmap actual = dst;
                    CopyAt(level, intoKey, src.bits.data() + srcStart, actual.bits.data() + dstStart, src.stride,
                           actual.stride, width, height);
                    const std::string what = Describe(level, intoKey, width, height);
                    ASSERT_EQ(actual.bits, expected.bits) << what;
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) {
                            const std::uint32_t source = src.Pixel(srcX + x, srcY + y);
                            const std::uint32_t before = dst.Pixel(dstX + x, dstY + y);
                            const bool copied = intoKey ? before == kGreen : source != kGreen;
                            ASSERT_EQ(expected.Pixel(dstX + x, dstY + y), copied ? source : before)
                                << what << " at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

// Whole bitmaps whose last pixel is the block's last byte (widths that are multiples of four
// have no row padding), through the rectangle functions of DibOps.h, which use the widest form:
// a form that read or wrote one byte too far would leave the block here, which the sanitizer
// build reports.
TEST(DibOpsKeyedTest, WholeBitmapsEndingAtTheBlocksEnd) {
    std::mt19937 rng(51);
    for (int width = 4; width <= 40; width += 4) {
        for (const bool intoKey : {false, true}) {
            Bitmap src(width, 3);
            Bitmap dst(width, 3);
            Fill(src, rng);
            Fill(dst, rng);
            ASSERT_EQ(src.bits.size(), std::size_t(width) * 9);
            BITMAPINFOHEADER srcHeader{};
            srcHeader.biSize = sizeof srcHeader;
            srcHeader.biWidth = width;
            srcHeader.biHeight = 3;
            srcHeader.biPlanes = 1;
            srcHeader.biBitCount = 24;
            const BITMAPINFOHEADER dstHeader = srcHeader;
            Bitmap expected = dst;
            CopyAt(SimdLevel::Scalar, intoKey, src.bits.data(), expected.bits.data(), src.stride, dst.stride, width, 3);
            const CRect all(0, 0, width, 3);
            if (intoKey) {
                CopyDibRectIntoKey(&srcHeader, &dstHeader, src.bits.data(), dst.bits.data(), all, all, int(kGreen));
            } else {
                CopyDibRectKeyed(&srcHeader, &dstHeader, src.bits.data(), dst.bits.data(), all, all, int(kGreen));
            }
            EXPECT_EQ(dst.bits, expected.bits) << (intoKey ? "into key" : "keyed") << ", width " << width;
        }
    }
}

// Each row form alone on a row held in blocks of exactly its own bytes, source and destination
// apart: every width 1-40.
TEST(DibOpsKeyedTest, RowFormsStayInsideTheirRow) {
    std::mt19937 rng(77);
    for (const SimdLevel level : KeyedRowLevels()) {
        const KeyedRowForms forms = GetKeyedRowForms(level);
        const KeyedRowForms scalar = GetKeyedRowForms(SimdLevel::Scalar);
        for (const bool intoKey : {false, true}) {
            for (int width = 1; width <= 40; ++width) {
                Bitmap src(width, 1);
                Bitmap dst(width, 1);
                Fill(src, rng);
                Fill(dst, rng);
                std::vector<BYTE> source(src.bits.begin(), src.bits.begin() + width * 3);
                std::vector<BYTE> actual(dst.bits.begin(), dst.bits.begin() + width * 3);
                std::vector<BYTE> expected = actual;
                (intoKey ? scalar.intoKey : scalar.keyed)(source.data(), expected.data(), width, kGreen);
                (intoKey ? forms.intoKey : forms.keyed)(source.data(), actual.data(), width, kGreen);
                ASSERT_EQ(actual, expected) << Describe(level, intoKey, width, 1);
            }
        }
    }
}

// Within one bitmap the copies go in memory order, pixel by pixel, bottom row first (DibOps.h):
// a destination to the left of its source in the same row reads bytes the same form has just
// written. Each form, every width up to 40, shifts of 1 to 17 pixels left, some right, and a
// row up or down, against the memory order written out.
TEST(DibOpsKeyedTest, EveryFormKeepsMemoryOrderWithinOneBitmap) {
    std::mt19937 rng(909);
    struct Shift {
        int dx, dy;
    };
    std::vector<Shift> shifts;
    for (int dx = 1; dx <= 17; ++dx)
        shifts.push_back({-dx, 0});
    // A destination right of its source within the row is copied pixel by pixel whatever the
    // form; from the row's width on, the form does it.
    for (const int dx : {1, 2, 3, 5, 8, 16, 17})
        shifts.push_back({dx, 0});
    shifts.push_back({0, 1});
    shifts.push_back({0, -1});
    shifts.push_back({-3, 1});
    shifts.push_back({5, -1});
    for (const SimdLevel level : KeyedRowLevels()) {
        for (const bool intoKey : {false, true}) {
            for (int width = 1; width <= 40; ++width) {
                for (const Shift shift : shifts) {
                    const int height = 3;
                    Bitmap bitmap(width + 17 + int(rng() % 4), height + 2);
                    Fill(bitmap, rng);
                    const int srcX = shift.dx < 0 ? -shift.dx : 0;
                    const int srcY = shift.dy < 0 ? 1 : 1 - shift.dy + 1;
                    const int dstX = srcX + shift.dx;
                    const int dstY = srcY + shift.dy;
                    Bitmap expected = bitmap;
                    for (int row = 0; row < height; ++row) {
                        for (int x = 0; x < width; ++x) {
                            const int sy = srcY + height - 1 - row;
                            const int dy = dstY + height - 1 - row;
                            const std::uint32_t source = expected.Pixel(srcX + x, sy);
                            const bool copy = intoKey ? expected.Pixel(dstX + x, dy) == kGreen : source != kGreen;
                            if (copy) expected.SetPixel(dstX + x, dy, source);
                        }
                    }
                    BYTE* bits = bitmap.bits.data();
                    CopyAt(level, intoKey, bits + bitmap.Offset(srcX, srcY + height - 1),
                           bits + bitmap.Offset(dstX, dstY + height - 1), bitmap.stride, bitmap.stride, width, height);
                    ASSERT_EQ(bitmap.bits, expected.bits)
                        << Describe(level, intoKey, width, height) << ", shift " << shift.dx << ", " << shift.dy;
                }
            }
        }
    }
}

} // namespace
