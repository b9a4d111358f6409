// The operation-commands dialog's picture, read where the dialog reads it: every lit face stands
// out from the item it covers, and every marker sits in a dark well, on the items and on the faces.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "shell/CommandCountLayout.h"
#include "tests/assets/AssetFiles.h"

namespace {

using namespace CommandCountLayout;

class CommandCountPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, GameFilePath(kPicture).c_str()), 1);
        ASSERT_EQ(m_header->biBitCount, 24);
        ASSERT_EQ(CSize(m_header->biWidth, m_header->biHeight), kPictureSize);
    }
    void TearDown() override {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }

    // 0x00RRGGBB from the top-left corner of the bottom-up picture.
    std::uint32_t Pixel(CPoint at) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - at.y) * rowBytes + 3 * at.x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    int Differences(const CRect& item, CPoint face) const {
        int count = 0;
        for (int y = 0; y < item.Height(); ++y)
            for (int x = 0; x < item.Width(); ++x)
                count += Pixel(item.TopLeft() + CSize(x, y)) != Pixel(face + CSize(x, y));
        return count;
    }

    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

// The player has to see which item the pointer is on; a tenth of the pixels is far more than an
// edge or two.
TEST_F(CommandCountPictureTest, EveryLitFaceStandsOutFromTheItemItCovers) {
    const int enough = kItemSize.cx * kItemSize.cy / 10;
    for (int choice = 0; choice < kChoiceCount; ++choice)
        EXPECT_GT(Differences(ChoiceRect(choice), LitFace(choice)), enough) << "choice " << choice;
    EXPECT_GT(Differences(kConfirmButton, LitFace(kConfirmFace)), enough);
}

// The dialog fills the markers itself; the picture keeps a dark well under each, so an unchosen
// marker looks like an empty box and not like a hole in a face.
TEST_F(CommandCountPictureTest, EveryChoiceAndItsLitFaceHasADarkWellUnderTheMarker) {
    const auto dark = [](std::uint32_t c) { return (c >> 16) < 40 && ((c >> 8) & 0xFF) < 40 && (c & 0xFF) < 40; };
    auto wellAt = [&](CPoint itemTopLeft) {
        const CRect marker(itemTopLeft + kMarkerOffset, kMarkerSize);
        for (int y = marker.top; y < marker.bottom; ++y)
            for (int x = marker.left; x < marker.right; ++x)
                if (!dark(Pixel(CPoint(x, y)))) return false;
        return true;
    };
    for (int choice = 0; choice < kChoiceCount; ++choice) {
        EXPECT_TRUE(wellAt(ChoiceRect(choice).TopLeft())) << "choice " << choice;
        EXPECT_TRUE(wellAt(LitFace(choice))) << "lit face " << choice;
    }
}

} // namespace
