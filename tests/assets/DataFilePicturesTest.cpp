// The save-slot screen's pictures, read where the screen and its dialog read them: every lit face
// stands out from the button it covers, the three mode captions are told apart, and the wells the
// list and the texts are painted into are dark, so their white text reads on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "shell/DataFileLayout.h"
#include "shell/SaveInfoLayout.h"
#include "tests/assets/AssetFiles.h"

namespace {

class Picture {
public:
    Picture(const std::string& name, CSize size) {
        EXPECT_EQ(LoadBitmapFile(&m_header, &m_bits, GameFilePath(name).c_str()), 1) << name;
        if (!m_header) return;
        EXPECT_EQ(m_header->biBitCount, 24) << name;
        EXPECT_EQ(CSize(m_header->biWidth, m_header->biHeight), size) << name;
    }
    ~Picture() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Loaded() const { return m_header && m_bits; }

    // 0x00RRGGBB from the top-left corner of the bottom-up picture.
    std::uint32_t Pixel(CPoint at) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - at.y) * rowBytes + 3 * at.x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    // Pixels of the rectangle that differ from the same-sized one at other.
    int Differences(const CRect& rect, CPoint other) const {
        int count = 0;
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x)
                count += Pixel(rect.TopLeft() + CSize(x, y)) != Pixel(other + CSize(x, y));
        return count;
    }
    // Every pixel inside the rectangle is near black.
    bool Dark(const CRect& rect) const {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const std::uint32_t c = Pixel(CPoint(x, y));
                if ((c >> 16) > 40 || ((c >> 8) & 0xFF) > 40 || (c & 0xFF) > 40) return false;
            }
        return true;
    }

private:
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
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
