#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "platform/MoveBytes.h"

namespace {

// Ranges apart, touching, and meeting by one byte or more either way: each must come out as a
// copy made through a separate buffer would.
TEST(MoveBytesTest, CopiesAsIfThroughABufferWhereverTheRangesLie) {
    struct Case {
        std::size_t from, to, count;
    };
    const Case cases[] = {{0, 20, 8}, {0, 8, 8}, {8, 0, 8}, {0, 7, 8}, {7, 0, 8}, {2, 3, 16}, {3, 2, 16}, {4, 4, 8}, {5, 9, 0}};
    for (const Case& c : cases) {
        std::array<unsigned char, 32> bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i + 1);
        std::array<unsigned char, 32> expected = bytes;
        const std::array<unsigned char, 32> before = bytes;
        for (std::size_t i = 0; i < c.count; ++i) expected[c.to + i] = before[c.from + i];
        MoveBytes(bytes.data() + c.to, bytes.data() + c.from, c.count);
        EXPECT_EQ(bytes, expected) << "from " << c.from << " to " << c.to << ", " << c.count << " bytes";
    }
}

} // namespace
