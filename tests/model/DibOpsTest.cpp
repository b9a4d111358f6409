#include "model/DibOps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kGreen = 0x00FF00;

// A 24-bit bottom-up bitmap in memory. Every byte, padding included, starts with a value from
// a sequence whose neighbouring bytes differ by 29, so no pixel starts black or pure green and
// any stray write shows.
struct TestDib {
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bits;
    int stride = 0;

    TestDib(int width, int height, BYTE seed = 17) {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 24;
        stride = (width * 3 + 3) & ~3;
        bits.resize(std::size_t(stride) * height);
        for (std::size_t i = 0; i < bits.size(); ++i) {
            bits[i] = BYTE(seed + 29 * i);
        }
    }
    int Width() const { return header.biWidth; }
    int Height() const { return header.biHeight; }
    const BITMAPINFOHEADER* H() const { return &header; }
    BYTE* Bits() { return bits.data(); }
    std::size_t Offset(int x, int y) const { return std::size_t(stride) * (Height() - 1 - y) + std::size_t(x) * 3; }
    int Pixel(int x, int y) const {
        const BYTE* p = bits.data() + Offset(x, y);
        return p[0] | p[1] << 8 | p[2] << 16;
    }
    void SetPixel(int x, int y, int color) {
        BYTE* p = bits.data() + Offset(x, y);
        p[0] = BYTE(color);
        p[1] = BYTE(color >> 8);
        p[2] = BYTE(color >> 16);
    }
};

// Fails for every byte that changed outside the pixels `mayChange` admits, padding included.
void ExpectChangedOnly(const TestDib& before, const TestDib& after, const std::function<bool(int, int)>& mayChange,
                       const std::string& what = "") {
    ASSERT_EQ(before.bits.size(), after.bits.size());
    for (std::size_t i = 0; i < after.bits.size(); ++i) {
        const int row = int(i) / after.stride;
        const int column = int(i) % after.stride;
        const int y = after.Height() - 1 - row;
        const bool padding = column >= after.Width() * 3;
        if (padding || !mayChange(column / 3, y)) {
            EXPECT_EQ(after.bits[i], before.bits[i]) << what << " byte " << i << (padding ? " (padding)" : "")
                                                     << " of pixel (" << column / 3 << ", " << y << ")";
        }
    }
}

std::function<bool(int, int)> Inside(const CRect& rect) {
    return [rect](int x, int y) { return rect.PtInRect(CPoint(x, y)); };
}

// A small deterministic generator for the content of the comparison tests.
struct Lcg {
    std::uint32_t state;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Pixels of the key colour, colours one byte off it and others, so that every combination
// of copied and kept pixels meets the eight-pixel blocks.
int RandomSpriteColor(Lcg& lcg) {
    static constexpr int kNearGreen[] = {0x00FE00, 0x01FF00, 0x00FF01, 0x80FF00, 0x00FF80, 0x007F00};
    const std::uint32_t r = lcg.Next();
    switch (r % 6) {
    case 0:
    case 1:
        return kGreen;
    case 2:
        return kNearGreen[(r >> 4) % 6];
    default:
        return int(r >> 3) & 0xFFFFFF;
    }
}

void FillSprite(TestDib& dib, Lcg& lcg) {
    for (int y = 0; y < dib.Height(); ++y) {
        for (int x = 0; x < dib.Width(); ++x) {
            // Whole rows of key and of non-key too, for the runs a sprite has.
            const int color = y == 0 ? kGreen : y == 1 ? int(lcg.Next() & 0xFFFF) | 0x800000 : RandomSpriteColor(lcg);
            dib.SetPixel(x, y, color);
        }
    }
}

// --- address arithmetic

TEST(DibOpsTest, StrideFollowsImageSizeOrPaddedWidth) {
    struct Case {
        int bitCount, width, height;
        std::uint32_t imageSize;
        int stride;
    };
    const Case cases[] = {
        {24, 5, 4, 0, 16},   // 15 bytes padded to 16
        {24, 4, 4, 0, 12},   // already a multiple of 4
        {24, 1, 4, 0, 4},    //
        {8, 5, 4, 0, 8},     //
        {8, 4, 4, 0, 4},     //
        {24, 5, 4, 80, 20},  // the image size wins when it gives a row length
        {24, 5, 4, 3, 16},   // a quotient of 0 falls back to the width
        {32, 5, 4, 0, 0},    // no other depth has a computed stride
        {1, 5, 4, 0, 0},     //
        {24, 5, 0, 64, 16},  // no height to divide by
        {24, 5, -4, 64, 16}, // top-down: the height divides as unsigned, so the quotient is 0
    };
    for (const Case& c : cases) {
        BITMAPINFOHEADER header{};
        header.biBitCount = std::uint16_t(c.bitCount);
        header.biWidth = c.width;
        header.biHeight = c.height;
        header.biSizeImage = c.imageSize;
        EXPECT_EQ(GetDibStride(&header), c.stride)
            << c.bitCount << " bits, " << c.width << " x " << c.height << ", size " << c.imageSize;
    }
}

TEST(DibOpsTest, OffsetsCountFromTheLastRowInMemory) {
    TestDib dib(5, 4); // stride 16
    EXPECT_EQ(GetDibPixelOffset(dib.H(), CPoint(0, 0)), 16 * 3);
    EXPECT_EQ(GetDibPixelOffset(dib.H(), CPoint(0, 3)), 0);
    EXPECT_EQ(GetDibPixelOffset(dib.H(), CPoint(4, 1)), 16 * 2 + 12);
    // The rectangle's bottom-left pixel: row bottom − 1.
    EXPECT_EQ(GetDibRectOffset(dib.H(), CRect(1, 1, 3, 3)), 16 * 1 + 3);
    EXPECT_EQ(GetDibRectOffset(dib.H(), CRect(0, 0, 5, 4)), 0);
    EXPECT_EQ(GetDibRectOffset(dib.H(), CRect(2, 0, 3, 1)), GetDibPixelOffset(dib.H(), CPoint(2, 0)));
    // Three strips of 16 rows: strip 0 is the top one, the last in memory.
    EXPECT_EQ(GetDibBandOffset(48, 12, 0, 16), 12 * 32);
    EXPECT_EQ(GetDibBandOffset(48, 12, 1, 16), 12 * 16);
    EXPECT_EQ(GetDibBandOffset(48, 12, 2, 16), 0);
}

// --- copies

TEST(DibOpsTest, CopyAnchorsBottomLeftCornersAndCopiesTheSourceSize) {
    TestDib src(8, 6, 101);
    TestDib dst(5, 4);
    const TestDib before = dst;
    // The destination rectangle's right and top do not count: 3 × 2 pixels land with their
    // bottom-left pixel on (1, 2).
    CopyDibRect(src.H(), dst.H(), src.Bits(), dst.Bits(), CRect(2, 1, 5, 3), CRect(1, 2, 2, 3));
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 3; ++x) {
            EXPECT_EQ(dst.Pixel(x, y), src.Pixel(x + 1, y)) << x << ", " << y;
        }
    }
    ExpectChangedOnly(before, dst, Inside(CRect(1, 1, 4, 3)));
}

// Pure green is transparent; a pixel one byte away from it is an ordinary colour.
TEST(DibOpsTest, KeyedCopySkipsOnlyThePureKeyColour) {
    struct Case {
        int color;
        bool copied;
    };
    const Case cases[] = {{0x00FF00, false}, {0x00FE00, true}, {0x01FF00, true}, {0x00FF01, true},
                          {0x000000, true},  {0xFFFFFF, true}, {0x123456, true}};
    for (const Case& c : cases) {
        TestDib src(5, 4, 7);
        TestDib dst(5, 4);
        src.SetPixel(2, 1, c.color);
        const TestDib before = dst;
        CopyDibRectKeyed(src.H(), dst.H(), src.Bits(), dst.Bits(), CRect(0, 0, 5, 4), CRect(0, 0, 5, 4), kGreen);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                const bool keyed = x == 2 && y == 1 && !c.copied;
                EXPECT_EQ(dst.Pixel(x, y), keyed ? before.Pixel(x, y) : src.Pixel(x, y))
                    << std::hex << c.color << " at " << x << ", " << y;
            }
        }
        ExpectChangedOnly(before, dst, [](int, int) { return true; });
    }
}

TEST(DibOpsTest, KeyedToAndFromTakeTheOtherRectanglesSize) {
    TestDib src(8, 6, 101);
    src.SetPixel(1, 2, kGreen);
    {
        TestDib dst(5, 4);
        const TestDib before = dst;
        CopyDibRectKeyedTo(src.H(), dst.H(), src.Bits(), dst.Bits(), CRect(1, 1, 3, 3), CPoint(2, 0), kGreen);
        EXPECT_EQ(dst.Pixel(2, 0), src.Pixel(1, 1));
        EXPECT_EQ(dst.Pixel(3, 0), src.Pixel(2, 1));
        EXPECT_EQ(dst.Pixel(2, 1), before.Pixel(2, 1)); // under the green pixel
        EXPECT_EQ(dst.Pixel(3, 1), src.Pixel(2, 2));
        ExpectChangedOnly(before, dst, Inside(CRect(2, 0, 4, 2)));
    }
    {
        TestDib dst(5, 4);
        const TestDib before = dst;
        CopyDibRectKeyedFrom(src.H(), dst.H(), src.Bits(), dst.Bits(), CPoint(1, 1), CRect(0, 2, 2, 4), kGreen);
        EXPECT_EQ(dst.Pixel(0, 2), src.Pixel(1, 1));
        EXPECT_EQ(dst.Pixel(1, 2), src.Pixel(2, 1));
        EXPECT_EQ(dst.Pixel(0, 3), before.Pixel(0, 3)); // under the green pixel
        EXPECT_EQ(dst.Pixel(1, 3), src.Pixel(2, 2));
        ExpectChangedOnly(before, dst, Inside(CRect(0, 2, 2, 4)));
    }
}

TEST(DibOpsTest, IntoKeyPaintsOnlyTheStencil) {
    TestDib src(5, 4, 101);
    TestDib dst(5, 4);
    dst.SetPixel(0, 0, kGreen);
    dst.SetPixel(4, 3, kGreen);
    dst.SetPixel(2, 2, 0x00FE00);
    const TestDib before = dst;
    CopyDibRectIntoKey(src.H(), dst.H(), src.Bits(), dst.Bits(), CRect(0, 0, 5, 4), CRect(0, 0, 5, 4), kGreen);
    EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(0, 0));
    EXPECT_EQ(dst.Pixel(4, 3), src.Pixel(4, 3));
    EXPECT_EQ(dst.Pixel(2, 2), 0x00FE00);
    ExpectChangedOnly(before, dst, [](int x, int y) { return (x == 0 && y == 0) || (x == 4 && y == 3); });
}

// The eight-pixel blocks against the plain rule, one pixel at a time, for every width and
// starting column: blocks, the early stop before the last pixel, and the tail.
TEST(DibOpsTest, KeyedCopiesMatchThePixelRuleAtEveryWidth) {
    Lcg lcg{12345};
    for (const bool stencil : {false, true}) {
        for (int width = 1; width <= 21; ++width) {
            for (int left = 0; left + width <= 21; ++left) {
                TestDib src(21, 5, 101);
                TestDib dst(21, 5);
                FillSprite(src, lcg);
                FillSprite(dst, lcg);
                const TestDib before = dst;
                const CRect rect(left, 0, left + width, 5);
                if (stencil) {
                    CopyDibRectIntoKey(src.H(), dst.H(), src.Bits(), dst.Bits(), rect, rect, kGreen);
                } else {
                    CopyDibRectKeyed(src.H(), dst.H(), src.Bits(), dst.Bits(), rect, rect, kGreen);
                }
                for (int y = 0; y < 5; ++y) {
                    for (int x = left; x < left + width; ++x) {
                        const bool copy = stencil ? before.Pixel(x, y) == kGreen : src.Pixel(x, y) != kGreen;
                        ASSERT_EQ(dst.Pixel(x, y), copy ? src.Pixel(x, y) : before.Pixel(x, y))
                            << (stencil ? "into key" : "keyed") << " width " << width << " left " << left << " at " << x
                            << ", " << y;
                    }
                }
                ExpectChangedOnly(before, dst, Inside(rect));
            }
        }
    }
}

// --- copies inside one bitmap: memory order, no temporary buffer

// The order the game relies on, written out: rows bottom-up, pixels left to right, each
// pixel read just before it is written.
void CopyInMemoryOrder(TestDib& dib, const CRect& src, CPoint dstBottomLeft, bool keyed) {
    for (int row = 0; row < src.Height(); ++row) {
        for (int column = 0; column < src.Width(); ++column) {
            const int color = dib.Pixel(src.left + column, src.bottom - 1 - row);
            if (!keyed || color != kGreen) { dib.SetPixel(dstBottomLeft.x + column, dstBottomLeft.y - row, color); }
        }
    }
}

TEST(DibOpsTest, CopyWithinSmearsOverlapsInMemoryOrder) {
    {
        // One pixel to the right along a row: every pixel takes the first one's colour.
        TestDib dib(5, 4);
        const int first = dib.Pixel(0, 1);
        CopyDibRectWithin(dib.H(), dib.Bits(), CRect(0, 1, 4, 2), CRect(1, 1, 5, 2));
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(dib.Pixel(x, 1), first) << x;
        }
    }
    {
        // One row up: the bottom row, copied first, is read again by every later row.
        TestDib dib(5, 4);
        const TestDib before = dib;
        CopyDibRectWithin(dib.H(), dib.Bits(), CRect(0, 1, 5, 4), CRect(0, 0, 5, 3));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(dib.Pixel(x, y), before.Pixel(x, 3)) << x << ", " << y;
            }
        }
    }
    {
        // Keyed, one pixel to the right, the first pixel green: it stays, and the second
        // pixel's colour runs on through the row.
        TestDib dib(5, 4);
        dib.SetPixel(0, 1, kGreen);
        const int second = dib.Pixel(1, 1);
        CopyDibRectKeyedWithin(dib.H(), dib.Bits(), CRect(0, 1, 4, 2), CRect(1, 1, 5, 2), kGreen);
        EXPECT_EQ(dib.Pixel(0, 1), kGreen);
        for (int x = 1; x < 5; ++x) {
            EXPECT_EQ(dib.Pixel(x, 1), second) << x;
        }
    }
}

TEST(DibOpsTest, CopyWithinMatchesMemoryOrderForEveryOverlap) {
    struct Case {
        int width; // 21 pixels leave a padding byte a row; 20 fill their rows exactly
        CRect src;
        CPoint dstBottomLeft;
    };
    const Case cases[] = {
        {21, {0, 1, 20, 4}, {1, 3}},  // right by one pixel, the blocks' case of writing ahead
        {21, {1, 1, 21, 4}, {0, 3}},  // left by one pixel
        {21, {0, 1, 18, 4}, {3, 3}},  // right by three
        {21, {3, 1, 21, 4}, {0, 3}},  // left by three
        {21, {0, 1, 21, 5}, {0, 3}},  // up one row
        {21, {0, 0, 21, 4}, {0, 4}},  // down one row
        {21, {2, 1, 19, 5}, {0, 3}},  // up and left
        {21, {0, 0, 17, 4}, {4, 4}},  // down and right
        {21, {0, 2, 21, 5}, {0, 4}},  // onto itself
        {21, {0, 0, 10, 3}, {11, 5}}, // no overlap
        {20, {0, 1, 20, 5}, {0, 3}},  // whole rows, up one
        {20, {0, 2, 20, 6}, {0, 3}},  // whole rows, up two
        {20, {0, 0, 20, 4}, {0, 4}},  // whole rows, down one
        {20, {0, 0, 20, 6}, {0, 5}},  // whole rows onto themselves
        {20, {0, 0, 20, 2}, {0, 5}},  // whole rows, no overlap
    };
    for (const bool keyed : {false, true}) {
        for (const Case& c : cases) {
            TestDib dib(c.width, 6);
            Lcg lcg{99};
            FillSprite(dib, lcg);
            TestDib expected = dib;
            CopyInMemoryOrder(expected, c.src, c.dstBottomLeft, keyed);
            const CRect dstRect(c.dstBottomLeft.x, c.dstBottomLeft.y + 1 - c.src.Height(),
                                c.dstBottomLeft.x + c.src.Width(), c.dstBottomLeft.y + 1);
            if (keyed) {
                CopyDibRectKeyedWithin(dib.H(), dib.Bits(), c.src, dstRect, kGreen);
            } else {
                CopyDibRectWithin(dib.H(), dib.Bits(), c.src, dstRect);
            }
            EXPECT_EQ(dib.bits, expected.bits)
                << (keyed ? "keyed " : "plain ") << "width " << c.width << " from (" << c.src.left << ", " << c.src.top
                << ") to (" << dstRect.left << ", " << dstRect.top << ")";
        }
    }
}

// --- fills and pixel changes

TEST(DibOpsTest, ClearFillAndReplaceSetTheirRectangle) {
    const CRect rect(1, 1, 4, 3);
    {
        TestDib dib(5, 4);
        const TestDib before = dib;
        ClearDibRect(dib.H(), dib.Bits(), rect);
        for (int y = 1; y < 3; ++y) {
            for (int x = 1; x < 4; ++x) {
                EXPECT_EQ(dib.Pixel(x, y), 0);
            }
        }
        ExpectChangedOnly(before, dib, Inside(rect), "clear");
    }
    // Widths around the four-pixel stores of the fill.
    for (int width = 1; width <= 9; ++width) {
        TestDib dib(9, 3);
        const TestDib before = dib;
        const CRect fill(0, 1, width, 2);
        FillDibRect(dib.H(), dib.Bits(), fill, 0x0D4F5F);
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(dib.Pixel(x, 1), 0x0D4F5F) << width;
        }
        ExpectChangedOnly(before, dib, Inside(fill), "fill width " + std::to_string(width));
    }
    {
        TestDib dib(5, 4);
        dib.SetPixel(1, 1, 0x112233);
        dib.SetPixel(3, 2, 0x112233);
        dib.SetPixel(0, 0, 0x112233); // outside the rectangle
        dib.SetPixel(2, 2, 0x112234);
        const TestDib before = dib;
        ReplaceDibColor(dib.H(), dib.Bits(), rect, 0x112233, 0xABCDEF);
        EXPECT_EQ(dib.Pixel(1, 1), 0xABCDEF);
        EXPECT_EQ(dib.Pixel(3, 2), 0xABCDEF);
        ExpectChangedOnly(
            before, dib, [](int x, int y) { return (x == 1 && y == 1) || (x == 3 && y == 2); }, "replace");
    }
}

TEST(DibOpsTest, FillAndReplaceOfAnEmptyRectangleDoNothing) {
    const CRect empties[] = {CRect(2, 1, 2, 3), CRect(1, 2, 4, 2), CRect(3, 1, 1, 3)};
    for (const CRect& rect : empties) {
        TestDib dib(5, 4);
        const TestDib before = dib;
        FillDibRect(dib.H(), dib.Bits(), rect, 0x123456);
        ReplaceDibColor(dib.H(), dib.Bits(), rect, dib.Pixel(2, 2), 0x123456);
        EXPECT_EQ(dib.bits, before.bits);
    }
}

TEST(DibOpsTest, DarkenHalvesEachByte) {
    struct Case {
        int color, darkened;
    };
    const Case cases[] = {{0xFFFFFF, 0x7F7F7F}, {0x000000, 0x000000}, {0x010203, 0x000101}, {0x80FE7F, 0x407F3F}};
    for (const Case& c : cases) {
        TestDib dib(5, 4);
        dib.SetPixel(4, 2, c.color);
        const TestDib before = dib;
        const CRect rect(3, 1, 5, 3);
        DarkenDibRect(dib.H(), dib.Bits(), rect);
        EXPECT_EQ(dib.Pixel(4, 2), c.darkened) << std::hex << c.color;
        EXPECT_NE(dib.Pixel(3, 1), before.Pixel(3, 1));
        ExpectChangedOnly(before, dib, Inside(rect));
    }
}

TEST(DibOpsTest, MirrorReversesEveryRow) {
    for (const int width : {1, 2, 5, 8}) {
        TestDib dib(width, 3);
        const TestDib before = dib;
        MirrorDib(dib.H(), dib.Bits());
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < width; ++x) {
                EXPECT_EQ(dib.Pixel(x, y), before.Pixel(width - 1 - x, y)) << "width " << width;
            }
        }
        ExpectChangedOnly(before, dib, [](int, int) { return true; });
        if (width == 1) { EXPECT_EQ(dib.bits, before.bits); }
    }
}

TEST(DibOpsTest, FrameColoursTheInsideEdge) {
    {
        TestDib dib(5, 4);
        const TestDib before = dib;
        FrameDibRect(dib.H(), dib.Bits(), CRect(2, 1, 3, 2), 0xFF0000);
        EXPECT_EQ(dib.Pixel(2, 1), 0xFF0000);
        ExpectChangedOnly(before, dib, [](int x, int y) { return x == 2 && y == 1; });
    }
    {
        TestDib dib(5, 4);
        const TestDib before = dib;
        const CRect rect(1, 0, 5, 3);
        FrameDibRect(dib.H(), dib.Bits(), rect, 0x0000FF);
        const auto onEdge = [&](int x, int y) {
            return rect.PtInRect(CPoint(x, y)) && (x == 1 || x == 4 || y == 0 || y == 2);
        };
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                if (onEdge(x, y)) { EXPECT_EQ(dib.Pixel(x, y), 0x0000FF) << x << ", " << y; }
            }
        }
        ExpectChangedOnly(before, dib, onEdge);
    }
}

// --- saving and testing pixels

TEST(DibOpsTest, SaveAndRestoreRoundTrip) {
    TestDib dib(5, 4);
    const TestDib original = dib;
    const CRect rect(1, 1, 5, 4);
    BYTE* saved = SaveDibRect(dib.H(), dib.Bits(), rect, nullptr);
    ASSERT_NE(saved, nullptr);
    // Bottom row first, rows unpadded: 4 pixels × 3 bytes a row.
    EXPECT_EQ(std::memcmp(saved, dib.Bits() + dib.Offset(1, 3), 12), 0);
    EXPECT_EQ(std::memcmp(saved + 12, dib.Bits() + dib.Offset(1, 2), 12), 0);
    EXPECT_EQ(std::memcmp(saved + 24, dib.Bits() + dib.Offset(1, 1), 12), 0);
    FillDibRect(dib.H(), dib.Bits(), rect, 0x000000);
    RestoreDibRect(dib.H(), dib.Bits(), rect, saved);
    EXPECT_EQ(dib.bits, original.bits);
    std::free(saved);

    // Into the caller's buffer, which is returned and filled no further than its size.
    std::vector<BYTE> buffer(36 + 4, 0xA5);
    EXPECT_EQ(SaveDibRect(dib.H(), dib.Bits(), rect, buffer.data()), buffer.data());
    for (int i = 36; i < 40; ++i) {
        EXPECT_EQ(buffer[i], 0xA5);
    }
    TestDib other(5, 4, 200);
    const TestDib otherBefore = other;
    RestoreDibRect(other.H(), other.Bits(), rect, buffer.data());
    EXPECT_EQ(other.Pixel(2, 2), dib.Pixel(2, 2));
    ExpectChangedOnly(otherBefore, other, Inside(rect));
}

TEST(DibOpsTest, PixelColourTestComparesAllThreeBytes) {
    TestDib dib(5, 4);
    dib.SetPixel(3, 0, 0x0D4F5F);
    EXPECT_TRUE(IsDibPixelColor(dib.H(), dib.Bits(), CPoint(3, 0), 0x0D4F5F));
    for (const int other : {0x0D4F5E, 0x0D4E5F, 0x0C4F5F, 0x5F4F0D}) {
        EXPECT_FALSE(IsDibPixelColor(dib.H(), dib.Bits(), CPoint(3, 0), other)) << std::hex << other;
    }
    EXPECT_FALSE(IsDibPixelColor(dib.H(), dib.Bits(), CPoint(2, 0), 0x0D4F5F));
}

// --- table rows

TEST(DibOpsTest, TableRowsKeepTheirTealBorders) {
    struct Case {
        bool skipFirstLine;
        bool erase;
        int firstTeal; // the rows from firstTeal to 29 are teal, except the black ones
        int firstBlack, lastBlack;
    };
    const Case cases[] = {
        {false, false, 10, 0, -1},
        {true, false, 11, 0, -1},
        {false, true, 10, 12, 27},
        {true, true, 11, 12, 27},
    };
    const CRect rect(1, 10, 4, 30);
    for (const Case& c : cases) {
        TestDib dib(5, 32);
        const TestDib before = dib;
        if (c.erase) {
            EraseDibTableRow(dib.H(), dib.Bits(), rect, c.skipFirstLine);
        } else {
            FillDibTableRow(dib.H(), dib.Bits(), rect, c.skipFirstLine);
        }
        for (int y = c.firstTeal; y < 30; ++y) {
            const bool black = y >= c.firstBlack && y <= c.lastBlack;
            for (int x = 1; x < 4; ++x) {
                EXPECT_EQ(dib.Pixel(x, y), black ? 0 : kTableRowColor)
                    << (c.erase ? "erase" : "fill") << (c.skipFirstLine ? " skipping" : "") << " row " << y;
            }
        }
        const int firstTeal = c.firstTeal;
        ExpectChangedOnly(before, dib, [&](int x, int y) { return x >= 1 && x < 4 && y >= firstTeal && y < 30; });
    }
}

// --- every rectangle operation stays inside its rectangle

// The rectangle ends at the right edge, so that the row padding sits next to it.
TEST(DibOpsTest, RectangleOperationsWriteOnlyTheirPixels) {
    const CRect rect(2, 1, 5, 3);
    struct Case {
        const char* name;
        std::function<void(TestDib&, TestDib&)> run; // (destination, source)
    };
    const Case cases[] = {
        {"copy", [&](TestDib& d, TestDib& s) { CopyDibRect(s.H(), d.H(), s.Bits(), d.Bits(), rect, rect); }},
        {"keyed copy",
         [&](TestDib& d, TestDib& s) { CopyDibRectKeyed(s.H(), d.H(), s.Bits(), d.Bits(), rect, rect, kGreen); }},
        {"into key",
         [&](TestDib& d, TestDib& s) {
             FillDibRect(d.H(), d.Bits(), rect, kGreen);
             CopyDibRectIntoKey(s.H(), d.H(), s.Bits(), d.Bits(), rect, rect, kGreen);
         }},
        {"copy within", [&](TestDib& d, TestDib&) { CopyDibRectWithin(d.H(), d.Bits(), CRect(0, 0, 3, 2), rect); }},
        {"clear", [&](TestDib& d, TestDib&) { ClearDibRect(d.H(), d.Bits(), rect); }},
        {"fill", [&](TestDib& d, TestDib&) { FillDibRect(d.H(), d.Bits(), rect, 0x00FF00); }},
        {"replace",
         [&](TestDib& d, TestDib&) {
             FillDibRect(d.H(), d.Bits(), rect, 0x010203);
             ReplaceDibColor(d.H(), d.Bits(), rect, 0x010203, 0xFFFFFF);
         }},
        {"darken", [&](TestDib& d, TestDib&) { DarkenDibRect(d.H(), d.Bits(), rect); }},
        {"table row", [&](TestDib& d, TestDib&) { FillDibTableRow(d.H(), d.Bits(), rect, false); }},
        {"restore",
         [&](TestDib& d, TestDib& s) {
             BYTE* saved = SaveDibRect(s.H(), s.Bits(), rect, nullptr);
             RestoreDibRect(d.H(), d.Bits(), rect, saved);
             std::free(saved);
         }},
    };
    for (const Case& c : cases) {
        TestDib dst(5, 4);
        TestDib src(5, 4, 200);
        const TestDib before = dst;
        c.run(dst, src);
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                EXPECT_NE(dst.Pixel(x, y), before.Pixel(x, y)) << c.name << " left (" << x << ", " << y << ")";
            }
        }
        ExpectChangedOnly(before, dst, Inside(rect), c.name);
    }
}

// --- other

TEST(DibOpsTest, CopyDwordsCopiesExactlyTheCount) {
    const std::uint32_t src[4] = {1, 0xFFFFFFFF, 0x12345678, 7};
    std::uint32_t dst[5] = {9, 9, 9, 9, 9};
    CopyDwords(src, dst, 4);
    EXPECT_EQ(std::memcmp(dst, src, sizeof src), 0);
    EXPECT_EQ(dst[4], 9u);
}

// The map's bits block sits between guard bytes that stand for the memory around it, wide
// enough for a marker wholly outside the block.
struct MarkerTarget {
    static constexpr int kGuard = 192;
    TestDib dib{7, 8}; // stride 24, three padding bytes a row
    std::vector<BYTE> memory;

    MarkerTarget() {
        memory.assign(kGuard, 0xC3);
        memory.insert(memory.end(), dib.bits.begin(), dib.bits.end());
        memory.insert(memory.end(), kGuard, 0xC3);
    }
    BYTE* Start() { return memory.data() + kGuard; }
    int Length() const { return int(dib.bits.size()); }
    // The image row y may lie outside the bitmap.
    std::ptrdiff_t Offset(int x, int y) const { return kGuard + dib.stride * (dib.Height() - 1 - y) + x * 3; }
    // Where the marker's first row in memory goes for a top-left corner at (x, y): its bottom
    // row, image row y + 5.
    BYTE* At(int x, int y) { return memory.data() + Offset(x, y + 5); }
};

// A 6 × 6 marker, 20 bytes a row; black pixels on one diagonal.
struct Marker {
    static constexpr int kStride = 20;
    BYTE bits[kStride * 6];
    Marker() {
        for (int i = 0; i < kStride * 6; ++i) {
            bits[i] = BYTE(0x40 + i);
        }
        for (int i = 0; i < 6; ++i) {
            std::memset(bits + i * kStride + i * 3, 0, 3);
        }
    }
    // The pixel at column x of the marker's image row y (0 = its top row).
    const BYTE* Pixel(int x, int y) const { return bits + (5 - y) * kStride + x * 3; }
    bool IsBlack(int x, int y) const { return x == 5 - y; }
};

TEST(DibOpsTest, MarkerSkipsBlackAndIsClippedToTheBlock) {
    struct Case {
        const char* name;
        int left, top;
    };
    const Case cases[] = {
        {"inside", 1, 1},       {"over the bottom edge", 0, 5}, {"over the top edge", 1, -3},
        {"wholly below", 0, 8}, {"wholly above", 0, -6},
    };
    const Marker marker;
    for (const Case& c : cases) {
        MarkerTarget target;
        std::vector<BYTE> expected = target.memory;
        for (int my = 0; my < 6; ++my) {
            const int y = c.top + my;
            for (int mx = 0; mx < 6 && y >= 0 && y < 8; ++mx) {
                if (!marker.IsBlack(mx, my)) {
                    std::memcpy(expected.data() + target.Offset(c.left + mx, y), marker.Pixel(mx, my), 3);
                }
            }
        }
        BlitMarker6x6(marker.bits, target.At(c.left, c.top), Marker::kStride, target.dib.stride, target.Length(),
                      target.Start());
        EXPECT_EQ(target.memory, expected) << c.name;
    }
}

// A pixel whose first byte is inside the block but whose last is not is left out whole.
TEST(DibOpsTest, MarkerNeverWritesPastTheBlocksEnd) {
    const Marker marker;
    // The marker's first pixel is black; its second starts `shift` bytes before the end.
    for (const int shift : {3, 2, 1}) {
        MarkerTarget target;
        std::vector<BYTE> expected = target.memory;
        const int end = MarkerTarget::kGuard + target.Length();
        if (shift == 3) { std::memcpy(expected.data() + end - 3, marker.bits + 3, 3); }
        BlitMarker6x6(marker.bits, target.Start() + target.Length() - 3 - shift, Marker::kStride, target.dib.stride,
                      target.Length(), target.Start());
        EXPECT_EQ(target.memory, expected) << "second pixel starting " << shift << " bytes before the end";
    }
}

} // namespace
