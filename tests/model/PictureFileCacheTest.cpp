#include "model/PictureFileCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/AppHelpers.h"
#include "model/Picture24.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

// The blue, green and red bytes of the picture's bottom-left pixel.
std::vector<int> CachedPictureCorner(const CPicture24& picture) {
    const BYTE* bits = picture.Bits();
    return {bits[0], bits[1], bits[2]};
}

std::string CachedPictureFile(int width, int height, std::uint32_t colour) {
    return MakeBmp24(width, height, [colour](int, int) { return colour; });
}

class PictureFileCacheTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Write("sea.bmp", CachedPictureFile(4, 2, 0x102030));
    }
    long Reads() const { return CPictureFileCache::Instance().FileReads(); }
};

TEST_F(PictureFileCacheTest, TwoHoldersShareOneReadingUntilOneDrawsIntoItsOwn) {
    const long before = Reads();
    CPicture24 first;
    CPicture24 second;
    ASSERT_TRUE(first.Load("sea.bmp"));
    ASSERT_TRUE(second.Load("SEA.BMP"));
    EXPECT_EQ(Reads() - before, 1) << "one reading for both";
    EXPECT_TRUE(first.IsShared());
    EXPECT_EQ(std::as_const(first).Bits(), std::as_const(second).Bits());

    BYTE* drawn = first.Bits();
    drawn[0] = 0xFF;
    EXPECT_FALSE(first.IsShared()) << "drawing takes a copy of its own";
    EXPECT_EQ(CachedPictureCorner(first), (std::vector<int>{0xFF, 0x20, 0x10}));
    EXPECT_EQ(CachedPictureCorner(second), (std::vector<int>{0x30, 0x20, 0x10}));
    CPicture24 third;
    ASSERT_TRUE(third.Load("sea.bmp"));
    EXPECT_EQ(CachedPictureCorner(third), (std::vector<int>{0x30, 0x20, 0x10}));
    EXPECT_EQ(Reads() - before, 1);

    // A copy and a move keep what they were given, and the holder that drew keeps its own.
    CPicture24 copy;
    ASSERT_TRUE(copy.CopyFrom(second));
    copy.Bits()[1] = 0x77;
    CPicture24 moved(std::move(second));
    EXPECT_EQ(CachedPictureCorner(moved), (std::vector<int>{0x30, 0x20, 0x10}));
    EXPECT_EQ(CachedPictureCorner(copy), (std::vector<int>{0x30, 0x77, 0x10}));
}

TEST_F(PictureFileCacheTest, AFileReplacedUnderARunningGameIsReadAgainWhileTheOldPictureLivesOn) {
    CPicture24 old;
    ASSERT_TRUE(old.Load("sea.bmp"));
    const struct {
        const char* what;
        std::string file;
        int width;
        std::vector<int> corner;
    } cases[] = {
        {"a new size", CachedPictureFile(6, 2, 0x405060), 6, {0x60, 0x50, 0x40}},
        {"the same size", CachedPictureFile(6, 2, 0x708090), 6, {0x90, 0x80, 0x70}},
        {"smaller again", CachedPictureFile(2, 1, 0xA0B0C0), 2, {0xC0, 0xB0, 0xA0}},
    };
    for (const auto& c : cases) {
        const long before = Reads();
        Write("sea.bmp", c.file);
        CPicture24 now;
        ASSERT_TRUE(now.Load("sea.bmp")) << c.what;
        EXPECT_EQ(Reads() - before, 1) << c.what;
        EXPECT_EQ(now.Width(), c.width) << c.what;
        EXPECT_EQ(CachedPictureCorner(now), c.corner) << c.what;
        // The picture read before the file changed is still whole in its holder's hands.
        EXPECT_EQ(old.Width(), 4) << c.what;
        EXPECT_EQ(CachedPictureCorner(old), (std::vector<int>{0x30, 0x20, 0x10})) << c.what;
    }
}

TEST_F(PictureFileCacheTest, AMissingOrDamagedFileIsNoPictureAndIsReadOnceItIsThere) {
    CPicture24 picture;
    EXPECT_FALSE(picture.LoadAnyDepth("land.bmp"));
    Write("land.bmp", "BM not a picture");
    EXPECT_FALSE(picture.LoadAnyDepth("land.bmp"));
    EXPECT_FALSE(picture.IsLoaded());
    Write("land.bmp", CachedPictureFile(1, 1, 0x010203));
    ASSERT_TRUE(picture.LoadAnyDepth("land.bmp"));
    EXPECT_EQ(CachedPictureCorner(picture), (std::vector<int>{0x03, 0x02, 0x01}));
}

TEST_F(PictureFileCacheTest, APictureTheCacheLetGoOfLivesOnInItsHolder) {
    // Room for one 4 x 2 picture (24 bytes of rows and a 40-byte header) and no more.
    CPictureFileCache cache(80);
    Write("sky.bmp", CachedPictureFile(4, 2, 0x203040));
    const long before = cache.FileReads();
    std::shared_ptr<const PictureBlocks> sea = cache.Get(MakeAppPath("sea.bmp"));
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(cache.Get(MakeAppPath("sea.bmp")), sea);
    std::shared_ptr<const PictureBlocks> sky = cache.Get(MakeAppPath("sky.bmp"));
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(cache.FileReads() - before, 2);
    EXPECT_EQ(sea->bits[0], 0x30) << "still whole after the cache let it go";
    std::shared_ptr<const PictureBlocks> again = cache.Get(MakeAppPath("sea.bmp"));
    EXPECT_EQ(cache.FileReads() - before, 3) << "read again once let go";
    EXPECT_NE(again, sea);
    EXPECT_EQ(cache.Get(MakeAppPath("sea.bmp")), again);
}

TEST_F(PictureFileCacheTest, AHolderThatTakesItsOwnCopyGetsEveryPaddedRowEvenWhenTheImageSizeSaysLess) {
    // 8 pixels of 8 bits: rows of 8 bytes, 32 for the four; the header's image size says 25, which
    // makes a reader's stride 25 / 4 = 6.
    std::string file = MakeBmp8(8, 4, [](int x, int y) { return x + 8 * y; });
    const std::uint32_t imageSize = 25;
    for (int i = 0; i < 4; ++i)
        file[34 + i] = static_cast<char>((imageSize >> (8 * i)) & 0xFF);
    Write("odd.bmp", file);
    std::shared_ptr<const PictureBlocks> blocks = CPictureFileCache::Instance().Get(MakeAppPath("odd.bmp"));
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(blocks->BitsBytes(), 32u);

    CPicture24 picture;
    ASSERT_TRUE(picture.LoadAnyDepth("odd.bmp"));
    ASSERT_TRUE(picture.IsShared());
    // Reading the file again into the held blocks takes a copy first and then fills every row.
    ASSERT_TRUE(picture.Reload("odd.bmp"));
    EXPECT_FALSE(picture.IsShared());
    EXPECT_EQ(std::as_const(picture).Bits()[31], 7) << "the top row's last index, stored last";

    // A copy holds every row as well, and a reading of the file fills it (the sanitizer build
    // reports a copy of the image size's rows alone).
    CPicture24 copy;
    ASSERT_TRUE(copy.CopyFrom(picture));
    EXPECT_EQ(std::as_const(copy).Bits()[31], 7);
    ASSERT_TRUE(copy.Reload("odd.bmp"));
    EXPECT_EQ(std::as_const(copy).Bits()[31], 7);
}

// An 8-bit picture of 8 x 4 whose header's image size, 25, falls short of its 32 bytes of rows.
std::string CachedShortImageSizeFile(int shift) {
    std::string file = MakeBmp8(8, 4, [shift](int x, int y) { return (x + 8 * y + shift) & 0xFF; });
    const std::uint32_t imageSize = 25;
    for (int i = 0; i < 4; ++i)
        file[34 + i] = static_cast<char>((imageSize >> (8 * i)) & 0xFF);
    return file;
}

TEST_F(PictureFileCacheTest, ReloadTakesAnUnchangedFileFromTheCacheWithTheBytesAReadOfTheFileGives) {
    const struct {
        const char* what;
        std::string first;
        std::string second;
        size_t headerBytes;
    } cases[] = {
        {"24 bits", CachedPictureFile(4, 2, 0x102030), CachedPictureFile(4, 2, 0x405060), 40},
        {"8 bits with a palette", MakeBmp8(4, 5, [](int x, int) { return x; }),
         MakeBmp8(4, 5, [](int x, int y) { return x + 7 * y; }), 40 + 256 * 4},
        {"an image size short of the rows", CachedShortImageSizeFile(0), CachedShortImageSizeFile(3), 40 + 256 * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("map.bmp", c.first);
        Write("next.bmp", c.second);
        CPicture24 picture;
        ASSERT_TRUE(picture.LoadAnyDepth("map.bmp"));
        // What reading the file itself into blocks of the same picture gives.
        CPicture24 fromFile;
        ASSERT_TRUE(fromFile.CopyFrom(picture));
        ASSERT_EQ(LoadBitmapFileInto(fromFile.Header(), fromFile.Bits(), MakeAppPath("next.bmp")), 1);

        const long before = Reads();
        ASSERT_TRUE(picture.Reload("next.bmp"));
        EXPECT_EQ(Reads() - before, 1) << "the first reading of the file";
        ASSERT_TRUE(picture.Reload("map.bmp"));
        ASSERT_TRUE(picture.Reload("next.bmp"));
        EXPECT_EQ(Reads() - before, 1) << "unchanged files come from the cache";
        const CPicture24& held = picture;
        const CPicture24& expected = fromFile;
        ASSERT_EQ(held.BitsSize(), expected.BitsSize());
        EXPECT_EQ(std::memcmp(held.Header(), expected.Header(), c.headerBytes), 0);
        EXPECT_EQ(std::memcmp(held.Bits(), expected.Bits(), held.BitsSize()), 0);

        // A file replaced under the running game is read again.
        Write("next.bmp", c.first);
        ASSERT_TRUE(picture.Reload("next.bmp"));
        EXPECT_EQ(Reads() - before, 2);
        CPicture24 first;
        ASSERT_TRUE(first.LoadAnyDepth("map.bmp"));
        EXPECT_EQ(std::memcmp(held.Bits(), std::as_const(first).Bits(), held.BitsSize()), 0);
    }
}

} // namespace
