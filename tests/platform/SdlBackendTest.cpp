/*
 * Presents surfaces through the SDL back end and reads the picture back, both at the view's own
 * size and as magnified output, to compare it pixel by pixel with the desktop. The two tests that
 * do so start an Xvfb display first and are skipped where it is not installed. The other tests
 * change the environment variables that steer the choice of video driver, and check when creation
 * must fail and when it may succeed. Those hold an EnvironmentGuard naming the variables before
 * they touch them.
 */
#include "platform/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/PngWriter.h"
#include "tests/support/Xvfb.h"

namespace {

// Red follows the column, green the row and blue both, so neighbouring pixels differ and a picture
// shifted by one pixel cannot match. The pattern repeats after 256 pixels in either direction. The
// top byte stays 0.
std::uint32_t Pattern(int x, int y) {
    return (std::uint32_t((x * 37) & 0xFF) << 16) | (std::uint32_t((y * 59) & 0xFF) << 8) |
           std::uint32_t((x + 3 * y) & 0xFF);
}

TEST(SdlBackendTest, PresentsTheVisibleAreaMagnifiedOnARealDisplay) {
    // Declared before the back end and so destroyed after it: the back end goes away while the
    // display object still exists.
    XvfbDisplay display;
    if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(display.Start(error)) << error;

    std::unique_ptr<CSdlBackend> backend = CSdlBackend::Create(error);
    ASSERT_TRUE(backend) << error;
    EXPECT_FALSE(backend->IsHeadless());

    CSurface desktop(300, 220);
    for (int y = 0; y < desktop.Height(); ++y)
        for (int x = 0; x < desktop.Width(); ++x)
            desktop.SetPixel(x, y, Pattern(x, y));
    // The view starts away from the desktop's corner, so leaving out its offset would show wrong
    // pixels.
    const CRect visible(40, 30, 240, 180);
    backend->SetTitle("太平洋");
    backend->Present(desktop, visible, desktop.Bounds());
    // The largest whole factor at which 200 x 150 fits the 1280 x 1024 screen.
    EXPECT_EQ(backend->Scale(), 6);

    CSurface presented;
    ASSERT_TRUE(backend->ReadPresented(presented));
    ASSERT_EQ(presented.Width(), visible.Width());
    ASSERT_EQ(presented.Height(), visible.Height());
    int wrongPresented = 0;
    for (int y = 0; y < presented.Height(); ++y)
        for (int x = 0; x < presented.Width(); ++x)
            wrongPresented += presented.GetPixel(x, y) != Pattern(visible.left + x, visible.top + y);
    EXPECT_EQ(wrongPresented, 0);

    CSurface rendered;
    ASSERT_TRUE(backend->ReadRendered(rendered));
    const int scale = backend->Scale();
    ASSERT_EQ(rendered.Width(), visible.Width() * scale);
    ASSERT_EQ(rendered.Height(), visible.Height() * scale);
    int wrongRendered = 0;
    CPoint firstWrong(-1, -1);
    for (int y = 0; y < rendered.Height(); ++y) {
        for (int x = 0; x < rendered.Width(); ++x) {
            // Whole-number division maps each block of 6 x 6 output pixels to one desktop pixel:
            // output (13, 5) belongs to view pixel (2, 0), which is desktop (42, 30). Any
            // smoothing between pixels would fail here.
            if (rendered.GetPixel(x, y) == Pattern(visible.left + x / scale, visible.top + y / scale)) continue;
            if (wrongRendered++ == 0) firstWrong = CPoint(x, y);
        }
    }
    PinLoadedLibraries();
    EXPECT_EQ(wrongRendered, 0) << "first at " << firstWrong.x << "," << firstWrong.y;
    // The pictures are written only on a mismatch, for a look at what went wrong.
    if (wrongRendered || wrongPresented) {
        WriteSurfacePng(rendered, "test-output/SdlBackendTest-rendered.png");
        WriteSurfacePng(presented, "test-output/SdlBackendTest-presented.png");
    }
}

// Only what changed goes to the texture, so a missed or misplaced rectangle would leave part of
// an older frame on screen: after each partial change the window must show exactly the new frame.
TEST(SdlBackendTest, AfterPartialChangesTheWindowShowsTheLatestFrame) {
    XvfbDisplay display;
    if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(display.Start(error)) << error;
    std::unique_ptr<CSdlBackend> backend = CSdlBackend::Create(error);
    ASSERT_TRUE(backend) << error;

    CSurface desktop(340, 260);
    for (int y = 0; y < desktop.Height(); ++y)
        for (int x = 0; x < desktop.Width(); ++x)
            desktop.SetPixel(x, y, Pattern(x, y));
    const CRect visible(20, 10, 320, 230);
    struct Step {
        const char* what;
        std::vector<CRect> drawn;
    };
    // The steps share one desktop and one back end, and nothing is cleared between them, so each
    // builds on the frame before and their order matters. Right and bottom edges are excluded, so
    // the view's last pixel is (319, 229). Drawing outside the view, or nothing at all, must leave
    // the window as it was.
    const Step steps[] = {
        {"the first frame", {}},
        {"a sprite", {CRect(60, 40, 100, 80)}},
        {"the sprite a step on", {CRect(64, 40, 104, 80)}},
        {"the first and the last visible pixel", {CRect(20, 10, 21, 11), CRect(319, 229, 320, 230)}},
        {"a line of text at the bottom and a sprite at the top", {CRect(30, 212, 290, 228), CRect(200, 12, 240, 52)}},
        {"only pixels outside the view", {CRect(0, 0, 20, 260), CRect(320, 0, 340, 260), CRect(20, 230, 320, 260)}},
        {"nothing", {}},
        {"every pixel", {visible}},
    };
    std::uint32_t colour = 0x00102030;
    for (const Step& step : steps) {
        for (const CRect& rect : step.drawn) {
            desktop.Fill(rect, colour);
            // A new colour for each rectangle makes overlapping fills count as changes. With one
            // colour the second sprite would alter only the four columns it moved into. The mask
            // keeps the top byte 0.
            colour = (colour + 0x00203010) & 0x00FFFFFF;
        }
        backend->Present(desktop, visible, desktop.Bounds());
        CSurface rendered;
        ASSERT_TRUE(backend->ReadRendered(rendered)) << step.what;
        const int scale = backend->Scale();
        ASSERT_EQ(rendered.Width(), visible.Width() * scale) << step.what;
        ASSERT_EQ(rendered.Height(), visible.Height() * scale) << step.what;
        int wrong = 0;
        CPoint firstWrong(-1, -1);
        for (int y = 0; y < rendered.Height(); ++y) {
            for (int x = 0; x < rendered.Width(); ++x) {
                if (rendered.GetPixel(x, y) == desktop.GetPixel(visible.left + x / scale, visible.top + y / scale))
                    continue;
                // Divided by the scale, so the message names a pixel of the view and not of the
                // magnified output.
                if (wrong++ == 0) firstWrong = CPoint(x / scale, y / scale);
            }
        }
        EXPECT_EQ(wrong, 0) << step.what << ": first at " << firstWrong.x << "," << firstWrong.y << " of the view";
        if (wrong) WriteSurfacePng(rendered, "test-output/SdlBackendTest-partial.png");
    }
    PinLoadedLibraries();
}

TEST(SdlBackendTest, WithoutADisplayCreationFailsAndSaysWhy) {
    EnvironmentGuard environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAMREL_VIDEO"});
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TAMREL_VIDEO");
    // Names a driver that needs a display while DISPLAY is unset, so creation has to fail.
    setenv("SDL_VIDEODRIVER", "x11", 1);

    ::testing::internal::CaptureStderr();
    std::unique_ptr<IBackend> backend = CreateBackend(false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(backend); // no quiet fall-back to headless
    // The reason goes to the error output, which is captured around the call; the test asks only
    // that it mentions the display.
    EXPECT_NE(said.find("display"), std::string::npos) << said;
}

// SDL itself would fall back to its offscreen driver here, which shows nothing.
TEST(SdlBackendTest, WithoutADisplayNoInvisibleDriverStandsIn) {
    EnvironmentGuard environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAMREL_VIDEO"});
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TAMREL_VIDEO");
    // Here no driver is named, so the choice is left to SDL, unlike in the test before.
    unsetenv("SDL_VIDEODRIVER");

    ::testing::internal::CaptureStderr();
    std::unique_ptr<IBackend> backend = CreateBackend(false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(backend);
    EXPECT_NE(said.find("display"), std::string::npos) << said;
}

// Asked for by name, a driver that shows nothing is allowed: that is how a machine without a
// display runs the real back end on purpose.
TEST(SdlBackendTest, ADriverThatShowsNothingServesWhenAskedForByName) {
    EnvironmentGuard environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAMREL_VIDEO"});
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The same lack of a display as above; naming the driver is what makes creation succeed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<CSdlBackend> backend = CSdlBackend::Create(error);
    ASSERT_TRUE(backend) << error;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // name begins with "dummy " whatever follows.
    EXPECT_EQ(backend->RendererName().rfind("dummy ", 0), 0u) << backend->RendererName();
}

} // namespace
