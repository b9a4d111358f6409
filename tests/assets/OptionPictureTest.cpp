// The environment dialog's picture, read where the dialog reads it: every face it copies over a
// button looks different from the button it covers, and every lamp sits in a dark well.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/AppHelpers.h"
#include "platform/GdiObjects.h"
#include "shell/EnvironmentLayout.h"
#include "tests/assets/AssetFiles.h"

namespace {

using namespace EnvironmentLayout;

class OptionPictureTest : public ::testing::Test {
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
    // How many pixels differ between the button at the rectangle and the face at the point.
    int Differences(const CRect& button, CPoint face) const {
        int count = 0;
        for (int y = 0; y < button.Height(); ++y)
            for (int x = 0; x < button.Width(); ++x)
                count += Pixel(button.TopLeft() + CSize(x, y)) != Pixel(face + CSize(x, y));
        return count;
    }

    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

// The player has to see the pointer on a button and see that a button is out of use: a face like
// the button would show neither. A tenth of the pixels is far more than an edge or two.
TEST_F(OptionPictureTest, TheLitAndDisabledFacesStandOutFromEveryButtonTheyCover) {
    const int enough = kButtonSize.cx * kButtonSize.cy / 10;
    for (int row = 0; row < kRowCount; ++row) {
        for (int side : {kLeft, kRight}) {
            SCOPED_TRACE(testing::Message() << "row " << row << " side " << side);
            EXPECT_GT(Differences(ButtonRect(row, side), LitFace(side)), enough);
            EXPECT_GT(Differences(ButtonRect(row, side), DisabledFace(side)), enough);
        }
    }
    EXPECT_GT(Differences(CRect(kLitLeftFace, kButtonSize), kDisabledLeftFace), enough);
    EXPECT_GT(Differences(CRect(kLitRightFace, kButtonSize), kDisabledRightFace), enough);
    EXPECT_GT(Differences(kCloseButton, kLitCloseFace), kCloseButton.Width() * kCloseButton.Height() / 10);
}

// The dialog paints the lamps itself; the picture's buttons and faces keep a dark well there, so
// an unlit lamp looks like a lamp and not like a hole in a face.
TEST_F(OptionPictureTest, EveryButtonAndFaceHasADarkLampWellWhereTheDialogPaintsTheLamp) {
    const auto dark = [](std::uint32_t c) { return (c >> 16) < 40 && ((c >> 8) & 0xFF) < 40 && (c & 0xFF) < 40; };
    auto wellAt = [&](CPoint buttonTopLeft) {
        const CRect lamp(buttonTopLeft + kLampOffset, kLampSize);
        for (int y = lamp.top; y < lamp.bottom; ++y)
            for (int x = lamp.left; x < lamp.right; ++x)
                if (!dark(Pixel(CPoint(x, y)))) return false;
        return true;
    };
    for (int row = 0; row < kRowCount; ++row)
        for (int side : {kLeft, kRight})
            EXPECT_TRUE(wellAt(ButtonRect(row, side).TopLeft())) << "row " << row << " side " << side;
    for (CPoint face : {kLitLeftFace, kDisabledLeftFace, kLitRightFace, kDisabledRightFace})
        EXPECT_TRUE(wellAt(face)) << face.x;
}

} // namespace
