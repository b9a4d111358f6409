#pragma once
// A side view ("airsym%d.bmp") that shows which way a screen drew it: see-through green but for a
// block at the left end of the aircraft rows and another at the left end of the label band, and
// the check of both against a screen's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "shell/AirSymbolLayout.h"
#include "tests/support/BmpFile.h"

namespace AirSymbolMarks {

inline constexpr std::uint32_t kNose = 0xFF0000;
inline constexpr std::uint32_t kLabel = 0x0000FF;
inline constexpr int kBlockWidth = 10;

inline std::string Picture() {
    return MakeBmp24(AirSymbolLayout::kSymbolSize.cx, AirSymbolLayout::kSymbolSize.cy, [](int x, int y) {
        if (x >= kBlockWidth) return 0x00FF00u;
        return y < AirSymbolLayout::kLabelTop ? kNose : kLabel;
    });
}

// pixel and behind read the screen and what it shows through the green, at a point of the
// picture's area. Turned, the aircraft rows' block shows at the right end; the label band's stays
// at the left end either way.
inline void ExpectDrawn(const std::function<std::uint32_t(int x, int y)>& pixel,
                        const std::function<std::uint32_t(int x, int y)>& behind, bool turned) {
    const int left = 5;
    const int right = AirSymbolLayout::kSymbolSize.cx - 5;
    const int aircraft = 10;
    const int label = AirSymbolLayout::kLabelTop + 5;
    const int nose = turned ? right : left;
    const int blank = turned ? left : right;
    EXPECT_EQ(pixel(nose, aircraft), kNose);
    EXPECT_EQ(pixel(blank, aircraft), behind(blank, aircraft));
    EXPECT_EQ(pixel(left, label), kLabel);
    EXPECT_EQ(pixel(right, label), behind(right, label));
}

} // namespace AirSymbolMarks
