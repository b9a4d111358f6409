#include "model/Picture24.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/DibOps.h"
#include "platform/GdiObjects.h"
#include "platform/Surface.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

// 3 x 2: the top row red, green, blue; the bottom row 0x102030, 0x405060, 0x708090.
std::uint32_t Picture24ThreeColour(int x, int y) {
    static const std::uint32_t colours[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0x102030, 0x405060, 0x708090}};
    return colours[y][x];
}

// The picture file with its rows stored the other way round, top row first, and its height
// negative: the same picture, stored top-down. stride is the file's row length.
std::string Picture24TopDownTwin(const std::string& bottomUp, std::size_t stride) {
    auto read32 = [&bottomUp](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(bottomUp[at + i])} << (8 * i);
        return value;
    };
    const std::size_t offBits = read32(10);
    const auto height = static_cast<std::size_t>(read32(22));
    std::string topDown = bottomUp;
    for (std::size_t row = 0; row < height; ++row)
        topDown.replace(offBits + row * stride, stride, bottomUp, offBits + (height - 1 - row) * stride, stride);
    const std::uint32_t negative = 0u - static_cast<std::uint32_t>(height);
    for (std::size_t i = 0; i < 4; ++i)
        topDown[22 + i] = static_cast<char>((negative >> (8 * i)) & 0xFF);
    return topDown;
}

// Pictures are read from the program folder, which is a fresh folder of each test here.
class Picture24Test : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Write("three.bmp", MakeBmp24(3, 2, Picture24ThreeColour));
        Write("small.bmp", MakeBmp24(1, 1, [](int, int) -> std::uint32_t { return 0xABCDEF; }));
        Write("indexed.bmp", MakeBmp8(4, 5, [](int x, int) { return x; }));
    }
};

TEST_F(Picture24Test, LoadsA24BitFileWithItsRowsBottomUp) {
    CPicture24 picture;
    ASSERT_TRUE(picture.Load("three.bmp"));
    EXPECT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    ASSERT_NE(picture.Header(), nullptr);
    EXPECT_EQ(picture.Header()->biBitCount, 24);
    EXPECT_TRUE(picture.Is24Bit());
    EXPECT_EQ(picture.BitsSize(), 24u);
    struct Case {
        CSize size;
        bool covered;
    };
    const Case cases[] = {{CSize(3, 2), true}, {CSize(1, 1), true}, {CSize(4, 2), false}, {CSize(3, 3), false}};
    for (const Case& c : cases)
        EXPECT_EQ(picture.Covers(c.size), c.covered) << c.size.cx << "x" << c.size.cy;
    struct Place {
        CRect rect;
        bool held;
    };
    const Place places[] = {{CRect(0, 0, 3, 2), true},   {CRect(2, 1, 3, 2), true},  {CRect(-1, 0, 2, 2), false},
                            {CRect(0, -1, 3, 1), false}, {CRect(1, 0, 4, 2), false}, {CRect(0, 1, 3, 3), false}};
    for (const Place& p : places)
        EXPECT_EQ(picture.Holds(p.rect), p.held) << p.rect.left << "," << p.rect.top;
    EXPECT_TRUE(picture.IsBottomUp());
    EXPECT_EQ(static_cast<const void*>(picture.Info()), static_cast<const void*>(picture.Header()));
    // Rows of 9 bytes padded to 12; the bottom row first, each pixel blue, green, red.
    const BYTE* bits = picture.Bits();
    const BYTE expected[] = {0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80, 0x70, 0,   0,
                             0,    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00};
    for (size_t i = 0; i < sizeof expected; ++i) {
        if (i >= 9 && i < 12) continue; // padding
        EXPECT_EQ(bits[i], expected[i]) << i;
    }
}

TEST_F(Picture24Test, RefusesAnotherDepthAndKeepsNothing) {
    CPicture24 picture;
    ASSERT_TRUE(picture.Load("three.bmp"));
    EXPECT_FALSE(picture.Load("indexed.bmp"));
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.Header(), nullptr);
    EXPECT_EQ(picture.Bits(), nullptr);
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_EQ(picture.BitsSize(), 0u);
    EXPECT_FALSE(picture.Covers(CSize(0, 0)));
    EXPECT_FALSE(picture.Holds(CRect(0, 0, 0, 0)));
    EXPECT_FALSE(picture.IsBottomUp());
    EXPECT_FALSE(picture.Is24Bit());
}

TEST_F(Picture24Test, RefusesAPictureSmallerThanAsked) {
    struct Case {
        CSize atLeast;
        bool loads;
    };
    const Case cases[] = {{CSize(3, 2), true}, {CSize(0, 0), true}, {CSize(4, 1), false}, {CSize(2, 3), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atLeast.cx << "x" << c.atLeast.cy);
        CPicture24 picture;
        ASSERT_TRUE(picture.Load("small.bmp"));
        EXPECT_EQ(picture.Load("three.bmp", c.atLeast), c.loads);
        EXPECT_EQ(picture.IsLoaded(), c.loads);
        EXPECT_EQ(picture.Width(), c.loads ? 3 : 0);
    }
    // The depth is checked as well.
    CPicture24 picture;
    EXPECT_FALSE(picture.Load("indexed.bmp", CSize(1, 1)));
    EXPECT_FALSE(picture.IsLoaded());
}

TEST_F(Picture24Test, TopDownPictureIsHeldAsItsBottomUpTwin) {
    Write("three-down.bmp", Picture24TopDownTwin(MakeBmp24(3, 2, Picture24ThreeColour), 12));
    CPicture24 twin;
    CPicture24 picture;
    ASSERT_TRUE(twin.Load("three.bmp"));
    ASSERT_TRUE(picture.Load("three-down.bmp"));
    const CPicture24& held = picture;
    EXPECT_TRUE(held.IsBottomUp());
    EXPECT_EQ(held.Header()->biHeight, 2);
    EXPECT_EQ(held.Height(), 2);
    EXPECT_TRUE(held.Covers(CSize(3, 2)));
    ASSERT_EQ(held.BitsSize(), 24u);
    const CPicture24& twinHeld = twin;
    EXPECT_EQ(std::memcmp(held.Header(), twinHeld.Header(), 40), 0);
    EXPECT_EQ(std::memcmp(held.Bits(), twinHeld.Bits(), 24), 0);

    // Read again from a top-down file over blocks held bottom-up, the rows land bottom-up too.
    auto other = [](int x, int y) -> std::uint32_t { return 0x010203u * static_cast<std::uint32_t>(x + 3 * y + 1); };
    Write("other.bmp", MakeBmp24(3, 2, other));
    Write("other-down.bmp", Picture24TopDownTwin(MakeBmp24(3, 2, other), 12));
    ASSERT_TRUE(twin.Load("other.bmp"));
    ASSERT_TRUE(picture.Reload("other-down.bmp"));
    EXPECT_EQ(held.Header()->biHeight, 2);
    EXPECT_EQ(std::memcmp(held.Bits(), twinHeld.Bits(), 24), 0);
}

TEST_F(Picture24Test, TopDownPictureDrawsInsideItsBlocks) {
    // The copies count rows from the bottom of the picture's memory: a top-down picture held as
    // stored would send them before its block (the sanitizer build reports it).
    Write("three-down.bmp", Picture24TopDownTwin(MakeBmp24(3, 2, Picture24ThreeColour), 12));
    CPicture24 picture;
    ASSERT_TRUE(picture.Load("three-down.bmp"));
    const CPicture24& held = picture;
    // A destination of exactly 3 x 2 pixels: rows of 9 bytes padded to 12, the bottom row first.
    BITMAPINFOHEADER target{};
    target.biSize = 40;
    target.biWidth = 3;
    target.biHeight = 2;
    target.biPlanes = 1;
    target.biBitCount = 24;
    std::vector<BYTE> targetBits(24, 0xEE);
    CopyDibRect(held.Header(), &target, held.Bits(), targetBits.data(), CRect(0, 0, 3, 2), CRect(0, 0, 3, 2));
    const std::vector<BYTE> whole = {0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80, 0x70, 0xEE, 0xEE, 0xEE,
                                     0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(targetBits, whole);

    // The picture's top row onto the target's bottom row, red keyed out: 0x102030 stays at x 0.
    CopyDibRectKeyedTo(held.Header(), &target, held.Bits(), targetBits.data(), CRect(0, 0, 3, 1), CPoint(0, 1),
                       0xFF0000);
    const std::vector<BYTE> keyed = {0x30, 0x20, 0x10, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xEE, 0xEE, 0xEE,
                                     0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(targetBits, keyed);
}

TEST_F(Picture24Test, IndexedTopDownPictureShowsTheSamePixelsAsItsTwin) {
    // 3 x 4, index x + 3y; palette entry i is red 0x10 * i, green 0, blue i (entries at 54 + 4i,
    // blue first). Rows of 4 bytes.
    std::string bottomUp = MakeBmp8(3, 4, [](int x, int y) { return x + 3 * y; });
    for (int i = 0; i < 12; ++i) {
        bottomUp[54 + 4 * static_cast<std::size_t>(i)] = static_cast<char>(i);
        bottomUp[54 + 4 * static_cast<std::size_t>(i) + 2] = static_cast<char>(0x10 * i);
    }
    Write("rows.bmp", bottomUp);
    Write("rows-down.bmp", Picture24TopDownTwin(bottomUp, 4));
    CPicture24 twin;
    CPicture24 picture;
    ASSERT_TRUE(twin.LoadAnyDepth("rows.bmp"));
    ASSERT_TRUE(picture.LoadAnyDepth("rows-down.bmp"));
    const CPicture24& held = picture;
    const CPicture24& twinHeld = twin;
    EXPECT_TRUE(held.IsBottomUp());
    EXPECT_EQ(std::memcmp(held.Header(), twinHeld.Header(), 40 + 256 * 4), 0);
    ASSERT_EQ(held.BitsSize(), 16u);
    EXPECT_EQ(std::memcmp(held.Bits(), twinHeld.Bits(), 16), 0);
    // The bottom row, first in memory, holds 9, 10, 11.
    EXPECT_EQ(held.Bits()[0], 9);
    EXPECT_EQ(held.Bits()[2], 11);

    struct Shown {
        int x, y;
        std::uint32_t colour;
    };
    const Shown shown[] = {{0, 0, 0x000000}, {1, 0, 0x100001}, {2, 1, 0x500005}, {0, 3, 0x900009}, {2, 3, 0xB0000B}};
    for (const char* name : {"rows.bmp", "rows-down.bmp"}) {
        SCOPED_TRACE(name);
        CBitmap bitmap;
        ASSERT_TRUE(LoadPictureBitmap(bitmap, name));
        ASSERT_NE(bitmap.GetSurface(), nullptr);
        for (const Shown& s : shown)
            EXPECT_EQ(bitmap.GetSurface()->GetPixel(s.x, s.y), s.colour) << s.x << "," << s.y;
    }
}

TEST_F(Picture24Test, AnyDepthTakesAnIndexedPicture) {
    CPicture24 picture;
    ASSERT_TRUE(picture.LoadAnyDepth("indexed.bmp"));
    EXPECT_EQ(picture.Header()->biBitCount, 8);
    EXPECT_FALSE(picture.Is24Bit());
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 5);
    // Row 0 holds the indices 0, 1, 2, 3.
    EXPECT_EQ(picture.Bits()[3], 3);
}

TEST_F(Picture24Test, MissingOrDamagedFileLeavesItEmpty) {
    Write("cut.bmp", MakeBmp24(4, 4, [](int, int) -> std::uint32_t { return 0; }).substr(0, 30));
    for (const char* name : {"absent.bmp", "cut.bmp"}) {
        SCOPED_TRACE(name);
        CPicture24 picture;
        ASSERT_TRUE(picture.Load("small.bmp"));
        EXPECT_FALSE(picture.Load(name));
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_FALSE(picture.LoadAnyDepth(name));
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_EQ(picture.Bits(), nullptr);
    }
}

TEST_F(Picture24Test, ReloadReadsAPictureOfTheSameSizeIntoTheBlocksHeld) {
    // 3 x 2 again, every pixel 0x123456: the bottom row's first pixel is bytes 56 34 12.
    Write("same.bmp", MakeBmp24(3, 2, [](int, int) -> std::uint32_t { return 0x123456; }));
    CPicture24 picture;
    EXPECT_FALSE(picture.Reload("same.bmp")) << "nothing held to read into";
    EXPECT_FALSE(picture.IsLoaded());
    ASSERT_TRUE(picture.Load("three.bmp"));
    const BITMAPINFOHEADER* header = picture.Header();
    const BYTE* bits = picture.Bits();
    ASSERT_TRUE(picture.Reload("same.bmp"));
    EXPECT_EQ(picture.Header(), header);
    EXPECT_EQ(picture.Bits(), bits);
    EXPECT_EQ(bits[0], 0x56);
    EXPECT_EQ(bits[2], 0x12);
    // Another size, another depth or no file: refused, the picture as it was.
    for (const char* name : {"small.bmp", "indexed.bmp", "absent.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(picture.Reload(name));
        EXPECT_EQ(picture.Header(), header);
        EXPECT_EQ(picture.Width(), 3);
        EXPECT_EQ(bits[0], 0x56);
    }
}

TEST_F(Picture24Test, MoveHandsTheBlocksOverAndLeavesTheSourceEmpty) {
    CPicture24 first;
    ASSERT_TRUE(first.Load("three.bmp"));
    const BITMAPINFOHEADER* header = first.Header();
    const BYTE* bits = first.Bits();

    CPicture24 second(std::move(first));
    EXPECT_FALSE(first.IsLoaded()); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(first.Bits(), nullptr);
    EXPECT_EQ(second.Header(), header);
    EXPECT_EQ(second.Bits(), bits);

    // Assigning over a held picture frees it (the sanitizer build reports a leak otherwise).
    CPicture24 third;
    ASSERT_TRUE(third.Load("small.bmp"));
    third = std::move(second);
    EXPECT_FALSE(second.IsLoaded());
    EXPECT_EQ(third.Header(), header);
    EXPECT_EQ(third.Width(), 3);
    third.Free();
    EXPECT_FALSE(third.IsLoaded());
}

TEST_F(Picture24Test, CopyIsItsOwnAndLeavesTheSourceAsItWas) {
    CPicture24 source;
    ASSERT_TRUE(source.LoadAnyDepth("indexed.bmp"));
    CPicture24 copy;
    ASSERT_TRUE(copy.Load("small.bmp"));
    ASSERT_TRUE(copy.CopyFrom(source));
    ASSERT_TRUE(source.IsLoaded());
    EXPECT_NE(copy.Header(), source.Header());
    EXPECT_NE(copy.Bits(), source.Bits());
    EXPECT_EQ(copy.Header()->biBitCount, 8);
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Height(), 5);
    // The palette behind the header comes along: 256 entries of four bytes.
    EXPECT_EQ(std::memcmp(copy.Header(), source.Header(), 40 + 256 * 4), 0);
    // Rows of 4 bytes, 5 of them; each row holds 0, 1, 2, 3.
    ASSERT_EQ(copy.BitsSize(), 20u);
    EXPECT_EQ(std::memcmp(copy.Bits(), source.Bits(), 20), 0);
    copy.Bits()[2] = 9;
    EXPECT_EQ(source.Bits()[2], 2);

    CPicture24 empty;
    EXPECT_FALSE(copy.CopyFrom(empty));
    EXPECT_FALSE(copy.IsLoaded());
}

// What a reader that keeps something made from the picture (the main map's board) goes by: the
// count moves with every load and with every hand-out of the blocks for writing, never with a
// look at them.
TEST_F(Picture24Test, TheChangeCountMovesWithEveryPossibleChangeAndNoLook) {
    CPicture24 picture;
    ASSERT_TRUE(picture.Load("three.bmp"));
    const CPicture24& look = picture;
    unsigned last = look.ChangeCount();
    auto moved = [&] {
        const bool did = look.ChangeCount() != last;
        last = look.ChangeCount();
        return did;
    };
    (void)look.Bits();
    (void)look.Header();
    (void)look.Width();
    EXPECT_FALSE(moved()) << "looking changes nothing";
    (void)picture.Bits();
    EXPECT_TRUE(moved()) << "the bits handed out for writing";
    (void)picture.Header();
    EXPECT_TRUE(moved()) << "the header handed out for writing";
    Write("same.bmp", MakeBmp24(3, 2, [](int, int) -> std::uint32_t { return 0x123456; }));
    ASSERT_TRUE(picture.Reload("same.bmp"));
    EXPECT_TRUE(moved()) << "reloaded into the same blocks";
    ASSERT_TRUE(picture.Load("three.bmp"));
    EXPECT_TRUE(moved()) << "loaded";
    CPicture24 other;
    ASSERT_TRUE(other.Load("small.bmp"));
    ASSERT_TRUE(picture.CopyFrom(other));
    EXPECT_TRUE(moved()) << "copied";
    picture = std::move(other);
    EXPECT_TRUE(moved()) << "moved into";
    picture.Free();
    EXPECT_TRUE(moved()) << "freed";
}

TEST_F(Picture24Test, SheetLoadsIntoTheScreenBitmapOrEmptiesIt) {
    CBitmap sheet;
    ASSERT_TRUE(LoadSheet(sheet, "indexed.bmp"));
    BITMAP size{};
    ASSERT_NE(sheet.GetBitmap(&size), 0);
    EXPECT_EQ(size.bmWidth, 4);
    EXPECT_EQ(size.bmHeight, 5);
    ASSERT_TRUE(LoadSheet(sheet, "three.bmp"));
    ASSERT_NE(sheet.GetBitmap(&size), 0);
    EXPECT_EQ(size.bmWidth, 3);
    EXPECT_EQ(size.bmHeight, 2);
    EXPECT_FALSE(LoadSheet(sheet, "absent.bmp"));
    EXPECT_EQ(sheet.GetSafeHandle(), nullptr);
}

TEST_F(Picture24Test, PictureBitmapKeepsWhatItHeldWhenTheFileIsMissing) {
    CBitmap picture;
    ASSERT_TRUE(LoadPictureBitmap(picture, "three.bmp"));
    EXPECT_FALSE(LoadPictureBitmap(picture, "absent.bmp"));
    BITMAP size{};
    ASSERT_NE(picture.GetBitmap(&size), 0);
    EXPECT_EQ(size.bmWidth, 3);
    EXPECT_EQ(size.bmHeight, 2);
}

} // namespace
