// The step screens' converted backgrounds: one conversion for every screen on an unchanged file,
// converted again once the file is replaced, never shared with a screen that drew into its own.
#include "shell/StepScreenBackgrounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/DibOps.h"
#include "model/Picture24.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

constexpr std::uint32_t kBackgroundsFileColor = 0x405060;
constexpr std::uint32_t kBackgroundsDrawnColor = 0xF00080;

std::string BackgroundsSolidPicture(std::uint32_t color) {
    return MakeBmp24(16, 8, [color](int, int) { return color; });
}

class StepScreenBackgroundsTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Write("stepbg.bmp", BackgroundsSolidPicture(kBackgroundsFileColor));
    }
    // The file as a screen opening now reads it.
    CStepScreenBackgrounds::Surface Open(const char* name = "stepbg.bmp") {
        CPicture24 picture;
        EXPECT_TRUE(picture.Load(name));
        return m_backgrounds.Converted(picture);
    }
    static std::uint32_t At(const CStepScreenBackgrounds::Surface& surface, int x, int y) {
        return surface->GetPixel(x, y) & 0xFFFFFF;
    }

    CStepScreenBackgrounds m_backgrounds;
};

TEST_F(StepScreenBackgroundsTest, ScreensOnOneFileShareOneConversionUntilTheFileIsReplaced) {
    const CStepScreenBackgrounds::Surface first = Open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(At(first, 15, 7), kBackgroundsFileColor);
    EXPECT_EQ(Open(), first) << "the next screen shows the same conversion";
    EXPECT_EQ(m_backgrounds.Conversions(), 1);

    Write("stepbg.bmp", BackgroundsSolidPicture(0x00A000));
    const CStepScreenBackgrounds::Surface replaced = Open();
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(At(replaced, 15, 7), 0x00A000u);
    EXPECT_EQ(At(first, 15, 7), kBackgroundsFileColor) << "a screen still showing the old picture keeps it whole";
    EXPECT_EQ(Open(), replaced);
    EXPECT_EQ(m_backgrounds.Conversions(), 2);

    CPicture24 none;
    EXPECT_EQ(m_backgrounds.Converted(none), nullptr);
}

TEST_F(StepScreenBackgroundsTest, ABackgroundDrawnIntoIsConvertedForItsScreenAlone) {
    const CStepScreenBackgrounds::Surface shared = Open();
    ASSERT_NE(shared, nullptr);
    CPicture24 composed;
    ASSERT_TRUE(composed.Load("stepbg.bmp"));
    FillDibRect(composed.Header(), composed.Bits(), CRect(0, 0, 4, 2), kBackgroundsDrawnColor);
    const CStepScreenBackgrounds::Surface own = m_backgrounds.Converted(composed);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(At(own, 1, 1), kBackgroundsDrawnColor);
    EXPECT_EQ(At(own, 10, 5), kBackgroundsFileColor);
    // Composed again, the screen's picture is converted again: it is not kept for another.
    EXPECT_NE(m_backgrounds.Converted(composed), own);
    EXPECT_EQ(m_backgrounds.Conversions(), 3);
    // The screens on the file still share the file's picture.
    EXPECT_EQ(Open(), shared);
    EXPECT_EQ(At(shared, 1, 1), kBackgroundsFileColor);
    EXPECT_EQ(m_backgrounds.Conversions(), 3);
}

TEST_F(StepScreenBackgroundsTest, OnlyTheMostRecentlyUsedBackgroundsAreKept) {
    // One file more than are kept, each held open as a screen holds its picture: the first is
    // converted again, the last is still shared.
    std::vector<CPicture24> held(CStepScreenBackgrounds::kKept + 1);
    std::vector<CStepScreenBackgrounds::Surface> surfaces;
    for (size_t i = 0; i < held.size(); ++i) {
        const std::string name = "stepbg" + std::to_string(i) + ".bmp";
        Write(name.c_str(), BackgroundsSolidPicture(0x100000 * static_cast<std::uint32_t>(i + 1)));
        ASSERT_TRUE(held[i].Load(name.c_str()));
        surfaces.push_back(m_backgrounds.Converted(held[i]));
    }
    const long before = m_backgrounds.Conversions();
    EXPECT_EQ(m_backgrounds.Converted(held.back()), surfaces.back());
    EXPECT_NE(m_backgrounds.Converted(held.front()), surfaces.front());
    EXPECT_EQ(m_backgrounds.Conversions() - before, 1);
}

} // namespace
