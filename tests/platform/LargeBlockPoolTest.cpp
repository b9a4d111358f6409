#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/LargeBlockPool.h"
#include "platform/Surface.h"

namespace {

// Sizes no other test's surface or file has, so what other tests left kept cannot answer for them.
constexpr std::size_t kOddSize = kLargeBlockMinBytes + 4093;

TEST(LargeBlockPoolTest, AKeptBlockGoesToTheNextCallerOfItsSizeOnly) {
    void* block = TakeLargeBlock(kOddSize);
    static_cast<unsigned char*>(block)[kOddSize - 1] = 1;
    const std::size_t before = KeptLargeBlockBytes();
    KeepLargeBlock(block, kOddSize);
    EXPECT_EQ(KeptLargeBlockBytes(), before + kOddSize);

    void* other = TakeLargeBlock(kOddSize + 8);
    EXPECT_NE(other, block);
    EXPECT_EQ(KeptLargeBlockBytes(), before + kOddSize);

    void* again = TakeLargeBlock(kOddSize);
    EXPECT_EQ(again, block);
    EXPECT_EQ(KeptLargeBlockBytes(), before);
    static_cast<unsigned char*>(again)[0] = 2; // writable again once taken
    KeepLargeBlock(again, kOddSize);
    KeepLargeBlock(other, kOddSize + 8);
}

TEST(LargeBlockPoolTest, TheOldestBlocksAreFreedToStayWithinTheBound) {
    // Five blocks of a quarter of the bound and a little more: only three fit.
    const std::size_t quarter = kLargeBlockMostKept / 4 + 4091;
    std::vector<std::size_t> sizes;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < 5; ++i) {
        sizes.push_back(quarter + i * 16);
        blocks.push_back(TakeLargeBlock(sizes.back()));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        KeepLargeBlock(blocks[i], sizes[i]);
        EXPECT_LE(KeptLargeBlockBytes(), kLargeBlockMostKept) << "after keeping block " << i;
    }
    // The two oldest were freed: taking their sizes takes nothing from what is kept.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t before = KeptLargeBlockBytes();
        void* fresh = TakeLargeBlock(sizes[i]);
        EXPECT_EQ(KeptLargeBlockBytes(), before) << "block " << i;
        ::operator delete(fresh, sizes[i]);
    }
    // The three newest were kept, and come back.
    for (std::size_t i = 2; i < 5; ++i) {
        const std::size_t before = KeptLargeBlockBytes();
        EXPECT_EQ(TakeLargeBlock(sizes[i]), blocks[i]) << "block " << i;
        EXPECT_EQ(KeptLargeBlockBytes(), before - sizes[i]) << "block " << i;
        ::operator delete(blocks[i], sizes[i]);
    }
}

TEST(LargeBlockPoolTest, ABlockLargerThanTheBoundIsNotKept) {
    const std::size_t bytes = kLargeBlockMostKept + 4096;
    const std::size_t before = KeptLargeBlockBytes();
    KeepLargeBlock(TakeLargeBlock(bytes), bytes);
    EXPECT_EQ(KeptLargeBlockBytes(), before);
}

// A surface takes its pixels from the kept blocks: one of the size another surface freed holds
// that surface's old pixels, and must still start in the colour it was made with.
TEST(LargeBlockPoolTest, ASurfaceOnAReusedBlockStartsInItsOwnColour) {
    const int width = 263, height = 131; // 137,812 bytes of pixels: a kept block, and an odd size
    const std::uint32_t* oldPixels = nullptr;
    {
        CSurface white(width, height, 0xFFFFFF);
        oldPixels = white.Data();
    }
    for (const std::uint32_t fill : {0x000000u, 0x123456u}) {
        CSurface fresh(width, height, fill);
        EXPECT_EQ(fresh.Data(), oldPixels) << "the freed surface's block was not reused";
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) wrong += fresh.GetPixel(x, y) != fill;
        EXPECT_EQ(wrong, 0) << "fill " << fill;
    }
}

} // namespace
