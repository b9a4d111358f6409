#include "platform/HostView.h"

#include <gtest/gtest.h>

namespace {

TEST(HostViewTest, ScaleComesFromTheSettingOrTheDisplay) {
    const CSize view(800, 538);
    const struct {
        const char* setting;
        CSize display;
        int scale;
    } cases[] = {
        // From the display; twice would be 1076 rows high on the first, and a display too small
        // still shows the game unmagnified.
        {nullptr, {1920, 1050}, 1},
        {nullptr, {2560, 1400}, 2},
        {nullptr, {3840, 2110}, 3},
        {nullptr, {1600, 1076}, 2},
        {nullptr, {640, 480}, 1},
        {nullptr, {0, 0}, 1},
        // The setting wins, even over the display's size.
        {"3", {1920, 1050}, 3},
        {"1", {3840, 2110}, 1},
        {"16", {800, 538}, 16},
        // Settings that are no whole factor in range count as unset.
        {"17", {2560, 1400}, 2},
        {"0", {2560, 1400}, 2},
        {"-2", {2560, 1400}, 2},
        {"2x", {3840, 2110}, 3},
        {"", {3840, 2110}, 3},
        {"abc", {3840, 2110}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseHostScale(view, c.display, c.setting), c.scale)
            << (c.setting ? c.setting : "(unset)") << " " << c.display.cx << "x" << c.display.cy;
    }
}

TEST(HostViewTest, HostAndDesktopPointsRoundTrip) {
    const CRect visible(-5, 24, 795, 562);
    const struct {
        CSize host;
    } cases[] = {{{800, 538}}, {{1600, 1076}}, {{2400, 1614}}, {{1000, 700}}}; // the last one not a whole factor
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.host.cx << "x" << c.host.cy);
        for (int y = visible.top; y < visible.bottom; y += 7) {
            for (int x = visible.left; x < visible.right; x += 13) {
                const CPoint host = DesktopToHost(CPoint(x, y), c.host, visible);
                ASSERT_TRUE(CRect(CPoint(0, 0), c.host).PtInRect(host)) << x << "," << y;
                ASSERT_EQ(HostToDesktop(host, c.host, visible), CPoint(x, y));
            }
        }
    }
}

TEST(HostViewTest, HostPixelsMapToTheMagnifiedDesktopPixel) {
    const CRect visible(100, 50, 300, 200);
    const CSize host(600, 450); // three times
    const struct {
        CPoint host;
        CPoint desktop;
    } cases[] = {
        {{0, 0}, {100, 50}},
        {{2, 2}, {100, 50}},
        {{3, 5}, {101, 51}},
        {{599, 449}, {299, 199}},
        // A drag captured outside the window stays outside the view.
        {{-1, -1}, {99, 49}},
        {{-3, 600}, {99, 250}},
        {{-4, 0}, {98, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostToDesktop(c.host, host, visible), c.desktop) << c.host.x << "," << c.host.y;
    EXPECT_EQ(DesktopToHost(CPoint(101, 51), host, visible), CPoint(4, 4)); // the middle of the 3x3 block
}

} // namespace
