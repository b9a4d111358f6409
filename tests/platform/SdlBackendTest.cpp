#include "platform/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/PngWriter.h"
#include "tests/support/Xvfb.h"

namespace {

std::uint32_t Pattern(int x, int y) {
    return (std::uint32_t((x * 37) & 0xFF) << 16) | (std::uint32_t((y * 59) & 0xFF) << 8) |
           std::uint32_t((x + 3 * y) & 0xFF);
}

TEST(SdlBackendTest, PresentsTheVisibleAreaMagnifiedOnARealDisplay) {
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
    const CRect visible(40, 30, 240, 180);
    backend->SetTitle("太平洋");
    backend->Present(desktop, visible);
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
            if (rendered.GetPixel(x, y) == Pattern(visible.left + x / scale, visible.top + y / scale)) continue;
            if (wrongRendered++ == 0) firstWrong = CPoint(x, y);
        }
    }
    PinLoadedLibraries();
    EXPECT_EQ(wrongRendered, 0) << "first at " << firstWrong.x << "," << firstWrong.y;
    if (wrongRendered || wrongPresented) {
        WriteSurfacePng(rendered, "test-output/SdlBackendTest-rendered.png");
        WriteSurfacePng(presented, "test-output/SdlBackendTest-presented.png");
    }
}

TEST(SdlBackendTest, WithoutADisplayCreationFailsAndSaysWhy) {
    EnvironmentGuard environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAMREL_VIDEO"});
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TAMREL_VIDEO");
    setenv("SDL_VIDEODRIVER", "x11", 1);

    ::testing::internal::CaptureStderr();
    std::unique_ptr<IBackend> backend = CreateBackend(false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(backend); // no quiet fall-back to headless
    EXPECT_NE(said.find("display"), std::string::npos) << said;
}

} // namespace
