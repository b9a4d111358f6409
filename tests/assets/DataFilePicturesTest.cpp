// The save-slot screen's pictures, read where the screen and its dialog read them: every lit face
// stands out from the button it covers, the three mode captions are told apart, and the wells the
// list and the texts are painted into are dark, so their white text reads on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/DataFileLayout.h"
#include "shell/SaveInfoLayout.h"
#include "tests/assets/GamePicture.h"

namespace {

class Picture : public GamePicture {
public:
    Picture(const std::string& name, CSize size) : GamePicture(name) {
        EXPECT_EQ(ReadResult(), 1) << name;
        if (!Header()) return;
        EXPECT_EQ(Header()->biBitCount, 24) << name;
        EXPECT_EQ(Size(), size) << name;
    }
    bool Loaded() const { return Header() && HasBits(); }

    // Every pixel inside the rectangle is near black.
    bool Dark(const CRect& rect) const {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const std::uint32_t c = Pixel(CPoint(x, y));
                if ((c >> 16) > 40 || ((c >> 8) & 0xFF) > 40 || (c & 0xFF) > 40) return false;
            }
        return true;
    }
};

// A tenth of a button's pixels is far more than an edge or two.
int Enough(const CRect& button) { return button.Width() * button.Height() / 10; }

TEST(DataFilePicturesTest, TheScreenHasADarkListWellAndALitBackButtonBelowIt) {
    using namespace DataFileLayout;
    Picture screen(kScreenPicture, kScreenPictureSize);
    ASSERT_TRUE(screen.Loaded());
    EXPECT_TRUE(screen.Dark(kListRect));
    EXPECT_GT(screen.Differences(kBackButton, kBackLitFace), Enough(kBackButton));
}

// The captions share their panel; their words differ in hundreds of pixels, an edge in tens.
constexpr int kLetters = 400;

TEST(DataFilePicturesTest, TheThreeModeCaptionsAreToldApart) {
    using namespace DataFileLayout;
    Picture captions(kCaptionPicture, kCaptionPictureSize);
    ASSERT_TRUE(captions.Loaded());
    for (size_t a = 0; a < kCaptionSources.size(); ++a)
        for (size_t b = a + 1; b < kCaptionSources.size(); ++b)
            EXPECT_GT(captions.Differences(kCaptionSources[a], kCaptionSources[b].TopLeft()), kLetters)
                << a << " " << b;
}

TEST(DataFilePicturesTest, EachDialogHasDarkFieldsAndLitButtonsOfItsOwn) {
    using namespace SaveInfoLayout;
    for (size_t mode = 0; mode < kPictures.size(); ++mode) {
        SCOPED_TRACE(kPictures[mode]);
        Picture dialog(kPictures[mode], kPictureSize);
        ASSERT_TRUE(dialog.Loaded());
        for (const CRect& field : kFields)
            EXPECT_TRUE(dialog.Dark(field));
        EXPECT_GT(dialog.Differences(kCancelButton, kCancelLitFace), Enough(kCancelButton));
        EXPECT_GT(dialog.Differences(kConfirmButton, kConfirmLitFace), Enough(kConfirmButton));
    }
    // The confirm button says what it does: save, load or delete.
    Picture save(kPictures[0], kPictureSize);
    Picture load(kPictures[1], kPictureSize);
    Picture remove(kPictures[2], kPictureSize);
    ASSERT_TRUE(save.Loaded() && load.Loaded() && remove.Loaded());
    int saveLoad = 0, loadDelete = 0;
    for (int y = kConfirmButton.top; y < kConfirmButton.bottom; ++y)
        for (int x = kConfirmButton.left; x < kConfirmButton.right; ++x) {
            saveLoad += save.Pixel(CPoint(x, y)) != load.Pixel(CPoint(x, y));
            loadDelete += load.Pixel(CPoint(x, y)) != remove.Pixel(CPoint(x, y));
        }
    EXPECT_GT(saveLoad, 20);
    EXPECT_GT(loadDelete, 20);
}

} // namespace
