#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/LargeBlockPool.h"
#include "platform/Surface.h"

namespace {

constexpr std::size_t kBlock = kLargeBlockMinBytes;

TEST(LargeBlockPoolTest, AKeptBlockGoesToTheNextTakerOfItsSizeOnly) {
    CLargeBlockPool pool(4 * kBlock);
    void* block = pool.Take(kBlock);
    static_cast<unsigned char*>(block)[kBlock - 1] = 1;
    pool.Keep(block, kBlock);
    EXPECT_EQ(pool.KeptBytes(), kBlock);

    void* other = pool.Take(kBlock + 8);
    EXPECT_NE(other, block);
    EXPECT_EQ(pool.KeptBytes(), kBlock);

    void* again = pool.Take(kBlock);
    EXPECT_EQ(again, block);
    EXPECT_EQ(pool.KeptBytes(), 0u);
    static_cast<unsigned char*>(again)[0] = 2; // writable again once taken
    pool.Keep(again, kBlock);
    pool.Keep(other, kBlock + 8);
    EXPECT_EQ(pool.KeptBytes(), 2 * kBlock + 8);
}

TEST(LargeBlockPoolTest, TheOldestBlocksAreFreedToStayWithinTheBound) {
    // Room for three blocks of these sizes, not for five.
    CLargeBlockPool pool(3 * kBlock + 200);
    std::vector<std::size_t> sizes;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < 5; ++i) {
        sizes.push_back(kBlock + i * 16);
        blocks.push_back(pool.Take(sizes.back()));
    }
    for (std::size_t i = 0; i < 5; ++i) pool.Keep(blocks[i], sizes[i]);
    EXPECT_EQ(pool.KeptBytes(), sizes[2] + sizes[3] + sizes[4]);
    // The two oldest were freed: taking their sizes takes nothing from what is kept.
    for (std::size_t i = 0; i < 2; ++i) {
        void* fresh = pool.Take(sizes[i]);
        EXPECT_EQ(pool.KeptBytes(), sizes[2] + sizes[3] + sizes[4]) << "block " << i;
        ::operator delete(fresh, sizes[i]);
    }
    // The three newest were kept, and come back.
    for (std::size_t i = 2; i < 5; ++i) {
        void* taken = pool.Take(sizes[i]);
        EXPECT_EQ(taken, blocks[i]) << "block " << i;
        ::operator delete(taken, sizes[i]);
    }
    EXPECT_EQ(pool.KeptBytes(), 0u);
}

TEST(LargeBlockPoolTest, ABlockLargerThanTheBoundIsNotKept) {
    CLargeBlockPool pool(2 * kBlock);
    pool.Keep(pool.Take(kBlock), kBlock);
    pool.Keep(pool.Take(3 * kBlock), 3 * kBlock);
    EXPECT_EQ(pool.KeptBytes(), kBlock);
}

TEST(LargeBlockPoolTest, APoolOfMallocBlocksHandsOutBlocksThatFreeFrees) {
    CLargeBlockPool pool(2 * kBlock, CLargeBlockPool::Source::Malloc);
    void* block = pool.Take(kBlock);
    ASSERT_NE(block, nullptr);
    pool.Keep(block, kBlock);
    void* again = pool.Take(kBlock);
    EXPECT_EQ(again, block);
    std::free(again);
}

// Any block of malloc, large or small, may go back through FreeMallocBlock; what TakeMallocBlock
// gives is a block of malloc.
TEST(LargeBlockPoolTest, MallocBlocksOfAnySizeComeAndGo) {
    for (const std::size_t bytes : {std::size_t{16}, kBlock - 1, kBlock, kBlock + 4093}) {
        void* mine = std::malloc(bytes);
        ASSERT_NE(mine, nullptr);
        FreeMallocBlock(mine);
        auto* taken = static_cast<unsigned char*>(TakeMallocBlock(bytes));
        ASSERT_NE(taken, nullptr) << bytes;
        taken[0] = 1;
        taken[bytes - 1] = 2;
        if (bytes % 2 == 0)
            std::free(taken);
        else
            FreeMallocBlock(taken);
    }
    FreeMallocBlock(nullptr);
}

// A surface whose pixels take the block another surface of its size freed (the sanitizer build's
// pool, or the C library's heap) still starts in the colour it was made with.
TEST(LargeBlockPoolTest, ASurfaceOnAFreedSurfacesBlockStartsInItsOwnColour) {
    const int width = 263, height = 131; // 137,812 bytes of pixels: a large block
    { CSurface white(width, height, 0xFFFFFF); }
    for (const std::uint32_t fill : {0x000000u, 0x123456u}) {
        CSurface fresh(width, height, fill);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) wrong += fresh.GetPixel(x, y) != fill;
        EXPECT_EQ(wrong, 0) << "fill " << fill;
    }
}

} // namespace
