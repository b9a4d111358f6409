// The ending screen's pictures as the build writes them: the background fills the screen, and
// the five scenes are of one size, tell themselves apart and leave the text room below them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/AppHelpers.h"
#include "politics/EndingLayout.h"
#include "tests/assets/AssetFiles.h"

namespace {

class EndingPictureFile {
public:
    explicit EndingPictureFile(const std::string& name) {
        if (LoadBitmapFile(&m_header, &m_bits, GameFilePath(name.c_str()).c_str()) != 1) return;
        if (m_header->biBitCount != 24) FreeAndNull(&m_header);
    }
    ~EndingPictureFile() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    EndingPictureFile(const EndingPictureFile&) = delete;
    EndingPictureFile& operator=(const EndingPictureFile&) = delete;

    bool Loaded() const { return m_header != nullptr; }
    CSize Size() const { return CSize(m_header->biWidth, m_header->biHeight); }
    std::uint32_t Pixel(int x, int y) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - y) * rowBytes + 3 * x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }

private:
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

std::string EndingPictureName(int n) { return "end" + std::to_string(n) + ".bmp"; }

TEST(EndingPicturesTest, BackgroundFillsTheScreenAndEveryScenePicturesTheSameSize) {
    EndingPictureFile back(EndingLayout::kBackground);
    ASSERT_TRUE(back.Loaded());
    EXPECT_EQ(back.Size(), CSize(800, 519));
    for (int n = 1; n <= 5; ++n) {
        EndingPictureFile scene(EndingPictureName(n));
        ASSERT_TRUE(scene.Loaded()) << n;
        EXPECT_EQ(scene.Size(), CSize(600, 300)) << n;
    }
    // Under a 300-row picture the text keeps 174 rows: ten lines of the 16-pixel font and more.
    const CRect text = EndingLayout::TextRect(CRect(0, 0, 800, 519), 300);
    EXPECT_EQ(text, CRect(100, 315, 700, 489));
}

TEST(EndingPicturesTest, EveryTwoScenesDifferInMostOfTheirSky) {
    for (int a = 1; a <= 5; ++a) {
        for (int b = a + 1; b <= 5; ++b) {
            EndingPictureFile first(EndingPictureName(a));
            EndingPictureFile second(EndingPictureName(b));
            ASSERT_TRUE(first.Loaded() && second.Loaded());
            int differing = 0;
            // A row of the sky under the captions, across the whole width.
            for (int x = 0; x < 600; ++x)
                differing += first.Pixel(x, 160) != second.Pixel(x, 160);
            EXPECT_GT(differing, 500) << a << " and " << b;
        }
    }
}

} // namespace
