#include "platform/PresentedFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint32_t Pattern(int x, int y) { return static_cast<std::uint32_t>(y * 1000 + x + 1); }

CSurface Patterned(int width, int height) {
    CSurface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixel(x, y, Pattern(x, y));
    return s;
}

std::string Text(const std::vector<CRect>& rects) {
    std::string text;
    for (const CRect& r : rects) {
        text += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                std::to_string(r.bottom) + ")";
    }
    return text;
}

// The first frame, and a frame of another size, go whole; the same frame again changes nothing.
TEST(PresentedFrameTest, FirstFrameAndNewSizeGoWholeAndARepeatGoesNot) {
    const CSurface desktop = Patterned(30, 20);
    CPresentedFrame frame;
    EXPECT_EQ(Text(frame.Update(desktop, CRect(2, 3, 27, 18))), "(0,0,25,15)");
    EXPECT_EQ(Text(frame.Update(desktop, CRect(2, 3, 27, 18))), "");
    // Same size, another place: a moved view is a changed picture.
    EXPECT_EQ(Text(frame.Update(desktop, CRect(3, 3, 28, 18))), "(0,0,25,15)");
    EXPECT_EQ(Text(frame.Update(desktop, CRect(3, 3, 28, 19))), "(0,0,25,16)");
    frame.Invalidate();
    EXPECT_EQ(Text(frame.Update(desktop, CRect(3, 3, 28, 19))), "(0,0,25,16)");
    EXPECT_EQ(Text(frame.Update(desktop, CRect(3, 3, 28, 19))), "");
}

// Changes drawn into a 400 × 240 desktop shown whole, and the rectangles that must go up.
TEST(PresentedFrameTest, ChangedPixelsBecomeFewTightRectangles) {
    struct Case {
        const char* what;
        std::vector<CRect> drawn;
        const char* expected;
    };
    // Single pixels 26 rows apart at alternate ends of the rows: each pair would add 400 × 27 - 2
    // pixels if joined.
    std::vector<CRect> eightPlaces, ninePlaces;
    for (int i = 0; i < 9; ++i)
        ninePlaces.push_back(i % 2 ? CRect(0, i * 26, 1, i * 26 + 1) : CRect(399, i * 26, 400, i * 26 + 1));
    eightPlaces.assign(ninePlaces.begin(), ninePlaces.begin() + 8);
    const Case cases[] = {
        {"one pixel", {CRect(5, 3, 6, 4)}, "(5,3,6,4)"},
        {"the last pixel", {CRect(399, 239, 400, 240)}, "(399,239,400,240)"},
        {"the first pixel", {CRect(0, 0, 1, 1)}, "(0,0,1,1)"},
        {"a sprite", {CRect(40, 30, 80, 70)}, "(40,30,80,70)"},
        {"both ends of one row", {CRect(0, 50, 2, 51), CRect(397, 50, 400, 51)}, "(0,50,400,51)"},
        {"rows below each other, cheaper as one", {CRect(10, 10, 30, 12), CRect(12, 13, 40, 20)}, "(10,10,40,20)"},
        // Joined they would add 170 × 103 - 2 × 20 pixels, far more than another upload costs.
        {"far apart", {CRect(0, 0, 10, 2), CRect(160, 101, 170, 103)}, "(0,0,10,2)(160,101,170,103)"},
        {"a gap just too wide to join", {CRect(0, 0, 100, 1), CRect(0, 42, 100, 43)}, "(0,0,100,1)(0,42,100,43)"},
        {"a gap just narrow enough", {CRect(0, 0, 100, 1), CRect(0, 41, 100, 42)}, "(0,0,100,42)"},
        {"eight places", eightPlaces,
         "(399,0,400,1)(0,26,1,27)(399,52,400,53)(0,78,1,79)(399,104,400,105)(0,130,1,131)(399,156,400,157)(0,182,1,"
         "183)"},
        {"more places than are worth separate uploads", ninePlaces, "(0,0,400,209)"},
    };
    for (const Case& c : cases) {
        CSurface desktop = Patterned(400, 240);
        CPresentedFrame frame;
        frame.Update(desktop, desktop.Bounds());
        for (const CRect& rect : c.drawn)
            desktop.Fill(rect, 0x00ABCDEF);
        EXPECT_EQ(Text(frame.Update(desktop, desktop.Bounds())), c.expected) << c.what;
        // The kept frame is the new picture.
        int wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 400; ++x)
                wrong += frame.Frame().GetPixel(x, y) != desktop.GetPixel(x, y);
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

// A view that reaches past the desktop shows black there, and a change inside still goes alone.
TEST(PresentedFrameTest, AViewPastTheDesktopIsBlackOutsideIt) {
    CSurface desktop = Patterned(20, 10);
    CPresentedFrame frame;
    const CRect visible(-3, 4, 17, 14);
    EXPECT_EQ(Text(frame.Update(desktop, visible)), "(0,0,20,10)");
    desktop.SetPixel(10, 8, 7);
    EXPECT_EQ(Text(frame.Update(desktop, visible)), "(13,4,14,5)");
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const int dx = visible.left + x, dy = visible.top + y;
            const bool inside = dx >= 0 && dx < 20 && dy < 10;
            ASSERT_EQ(frame.Frame().GetPixel(x, y), inside ? desktop.GetPixel(dx, dy) : 0u) << x << "," << y;
        }
    }
}

// The host's texture, updated only by the returned rectangles, always ends up as the new frame:
// random strokes of every size over many frames, the view sometimes past the desktop's edge.
TEST(PresentedFrameTest, UploadingOnlyTheRectanglesKeepsTheHostEqualToEveryFrame) {
    std::mt19937 random(2024);
    for (const CRect visible : {CRect(0, 0, 64, 48), CRect(-5, 7, 59, 55)}) {
        CSurface desktop = Patterned(64, 50);
        CPresentedFrame frame;
        CSurface texture(visible.Width(), visible.Height(), 0x00FF00FF);
        for (int step = 0; step < 300; ++step) {
            const int strokes = static_cast<int>(random() % 4);
            for (int i = 0; i < strokes; ++i) {
                const int x = static_cast<int>(random() % 64), y = static_cast<int>(random() % 50);
                const int w = 1 + static_cast<int>(random() % (step % 7 == 0 ? 64 : 6));
                const int h = 1 + static_cast<int>(random() % 5);
                desktop.Fill(CRect(x, y, x + w, y + h), static_cast<std::uint32_t>(random() & 0x00FFFFFF));
            }
            for (const CRect& rect : frame.Update(desktop, visible)) {
                ASSERT_FALSE(rect.IsRectEmpty());
                ASSERT_EQ(rect & texture.Bounds(), rect);
                texture.Blit(frame.Frame(), rect, rect.TopLeft());
            }
            int wrong = 0;
            for (int y = 0; y < texture.Height(); ++y) {
                for (int x = 0; x < texture.Width(); ++x) {
                    const int dx = visible.left + x, dy = visible.top + y;
                    const bool inside = dx >= 0 && dx < 64 && dy >= 0 && dy < 50;
                    wrong += texture.GetPixel(x, y) != (inside ? desktop.GetPixel(dx, dy) : 0u);
                }
            }
            ASSERT_EQ(wrong, 0) << "step " << step;
        }
    }
}

} // namespace
