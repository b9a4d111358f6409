// The land battle screen's map panel drawn into a small background: the zoom rectangle of a
// 256-colour map copied in, the marks of the bases inside the rectangle pasted over it, keyed and
// clipped to the panel, and nothing drawn when the pictures cannot hold the panel.
#include "land/LandBattleZoomMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/DibOps.h"
#include "model/Picture24.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

using LandBattleZoomMap::BaseMark;
using LandBattleZoomMap::DrawPanel;

constexpr std::uint32_t kZoomTestBackground = 0x111111;
const CRect kZoomTestPanel(10, 10, 30, 30);
// Cells (2, 3) to (7, 8) of the map, 4 pixels a cell.
const CRect kZoomTestRect(8, 12, 28, 32);
constexpr std::uint32_t kZoomTestMarks[LandBattleZoomMap::kMarkSides] = {0xE01010, 0x1010E0, 0x808080, 0xE0E010};

int ZoomTestIndex(int x, int y) { return (x * 7 + y) % 256; }
std::uint32_t ZoomTestColour(int index) {
    return (static_cast<std::uint32_t>(index) << 16) | (static_cast<std::uint32_t>(255 - index) << 8) | 0x40u;
}
// The map pixel's colour, through its palette entry.
std::uint32_t ZoomTestMap(int x, int y) { return ZoomTestColour(ZoomTestIndex(x, y)); }

// A 256-colour picture with the palette of ZoomTestColour.
std::string ZoomTestPalettedMap(int width, int height) {
    std::string bytes = MakeBmp8(width, height, ZoomTestIndex);
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t colour = ZoomTestColour(i);
        const size_t at = 54 + 4 * static_cast<size_t>(i);
        bytes[at] = static_cast<char>(colour & 0xFF);
        bytes[at + 1] = static_cast<char>((colour >> 8) & 0xFF);
        bytes[at + 2] = static_cast<char>((colour >> 16) & 0xFF);
    }
    return bytes;
}

class LandBattleZoomMapTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Write("back.bmp", MakeBmp24(40, 40, [](int, int) { return kZoomTestBackground; }));
        Write("map.bmp", ZoomTestPalettedMap(40, 40));
        // The main map's band (rows 0-5) white; in the enlarged band the neutral mark's top-left
        // pixel is black, the see-through colour.
        Write("marks.bmp", MakeBmp24(24, 12, [](int x, int y) -> std::uint32_t {
                  if (y < 6) return 0xFFFFFF;
                  if (x == 12 && y == 6) return 0;
                  return kZoomTestMarks[x / 6];
              }));
        ASSERT_TRUE(background.Load("back.bmp"));
        ASSERT_TRUE(map.LoadAnyDepth("map.bmp"));
        ASSERT_TRUE(marks.Load("marks.bmp"));
    }
    std::uint32_t At(int x, int y) {
        const BYTE* p = background.Bits() + GetDibPixelOffset(background.Header(), CPoint(x, y));
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }

    CPicture24 background;
    CPicture24 map;
    CPicture24 marks;
};

TEST_F(LandBattleZoomMapTest, ThePanelShowsTheRectangleOfThePalettedMapWithTheMarksInsideIt) {
    const std::vector<BaseMark> bases = {
        {CPoint(2, 3), 0}, // at the rectangle's top-left: its mark's first row and column fall outside
        {CPoint(7, 8), 1}, // at the rectangle's bottom-right corner, which lies outside it
        {CPoint(4, 5), 2}, // inside, with a see-through pixel
        {CPoint(5, 4), 7}, // a side without a mark
    };
    ASSERT_TRUE(DrawPanel(background, kZoomTestPanel, map, kZoomTestRect, marks, bases));
    // The map: panel (10, 10) is map (8, 12).
    EXPECT_EQ(At(25, 11), ZoomTestMap(23, 13));
    EXPECT_EQ(At(29, 29), ZoomTestMap(27, 31)) << "no mark of the base on the corner";
    EXPECT_EQ(At(22, 16), ZoomTestMap(20, 18)) << "no mark of the side without one";
    // Around the panel the background stays.
    EXPECT_EQ(At(9, 9), kZoomTestBackground);
    EXPECT_EQ(At(30, 29), kZoomTestBackground);
    EXPECT_EQ(At(29, 30), kZoomTestBackground);
    // The first mark from (9, 9), clipped to the panel.
    EXPECT_EQ(At(10, 10), kZoomTestMarks[0]);
    EXPECT_EQ(At(14, 14), kZoomTestMarks[0]);
    EXPECT_EQ(At(15, 15), ZoomTestMap(13, 17));
    // The neutral mark from (17, 17): its black pixel shows the map.
    EXPECT_EQ(At(17, 17), ZoomTestMap(15, 19));
    EXPECT_EQ(At(18, 17), kZoomTestMarks[2]);
    EXPECT_EQ(At(22, 22), kZoomTestMarks[2]);
}

TEST_F(LandBattleZoomMapTest, WithoutTheMarksTheMapIsDrawnUnmarked) {
    const CPicture24 none;
    ASSERT_TRUE(
        DrawPanel(background, kZoomTestPanel, map, kZoomTestRect, none, std::vector<BaseMark>{{CPoint(4, 5), 0}}));
    EXPECT_EQ(At(18, 18), ZoomTestMap(16, 20));
}

TEST_F(LandBattleZoomMapTest, NothingIsDrawnWhenThePicturesCannotHoldThePanel) {
    // A map too small for the rectangle, a rectangle of another size than the panel, a panel
    // outside the background, a background whose rows run top-down, and no map at all.
    Write("small.bmp", ZoomTestPalettedMap(20, 40));
    CPicture24 small;
    ASSERT_TRUE(small.LoadAnyDepth("small.bmp"));
    // A top-down file is read bottom-up, so the header is turned in memory.
    Write("topdown.bmp", MakeBmp24(40, 40, [](int, int) { return kZoomTestBackground; }));
    CPicture24 flipped;
    ASSERT_TRUE(flipped.Load("topdown.bmp"));
    flipped.Header()->biHeight = -40;
    ASSERT_FALSE(flipped.IsBottomUp());
    const CPicture24 none;
    const std::vector<BaseMark> bases = {{CPoint(4, 5), 0}};

    EXPECT_FALSE(DrawPanel(background, kZoomTestPanel, small, kZoomTestRect, marks, bases));
    EXPECT_FALSE(DrawPanel(background, kZoomTestPanel, map, CRect(8, 12, 29, 32), marks, bases));
    EXPECT_FALSE(DrawPanel(background, CRect(30, 30, 50, 50), map, kZoomTestRect, marks, bases));
    EXPECT_FALSE(DrawPanel(flipped, kZoomTestPanel, map, kZoomTestRect, marks, bases));
    EXPECT_FALSE(DrawPanel(background, kZoomTestPanel, none, kZoomTestRect, marks, bases));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(At(x, y), kZoomTestBackground) << x << "," << y;
}

} // namespace
