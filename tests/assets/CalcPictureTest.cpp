// The calculator's pad picture, read where the calculator window reads it: the pressed image of
// every key, the display glyphs, and the display strip the glyphs are copied into.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "model/AppHelpers.h"
#include "platform/GdiObjects.h"
#include "shell/CalcKeypad.h"
#include "shell/CalcWnd.h"
#include "tests/assets/AssetFiles.h"

namespace {

class CalcPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, GameFilePath(kCalcPicture).c_str()), 1);
        ASSERT_EQ(m_header->biBitCount, 24);
    }
    void TearDown() override {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }

    // 0x00RRGGBB from the top-left corner of the bottom-up picture.
    std::uint32_t Pixel(int x, int y) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - y) * rowBytes + 3 * x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    bool Inside(const CRect& r) const {
        return r.left >= 0 && r.top >= 0 && r.right <= m_header->biWidth && r.bottom <= m_header->biHeight;
    }
    std::set<std::uint32_t> Colours(const CRect& r) const {
        std::set<std::uint32_t> colours;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                colours.insert(Pixel(x, y));
        return colours;
    }
    bool Same(const CRect& a, CPoint b) const {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (Pixel(a.left + x, a.top + y) != Pixel(b.x + x, b.y + y)) return false;
        return true;
    }
    static CRect Glyph(int k) {
        return CRect(CPoint(kCalcGlyphWidth * k, kCalcGlyphTop), CSize(kCalcGlyphWidth, kCalcGlyphHeight));
    }

    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

// A pressed key must look pressed, and each key's pressed image must be its own: a pressed image
// drawn at the wrong place would show another key's label, or the bare background, under the mouse.
TEST_F(CalcPictureTest, EveryKeyHasItsOwnPressedImageWhereTheWindowCopiesIt) {
    for (int i = 0; i < kCalcKeyCount; ++i) {
        SCOPED_TRACE(testing::Message() << "key " << i);
        const CalcKeyFace& face = GetCalcKeyFace(static_cast<CalcKey>(i));
        const CRect pressed(face.pressedImage, face.rect.Size());
        ASSERT_TRUE(Inside(face.rect));
        ASSERT_TRUE(Inside(pressed));
        EXPECT_GE(Colours(pressed).size(), 3u);
        EXPECT_FALSE(Same(face.rect, pressed.TopLeft())) << "pressed looks like raised";
        for (int j = 0; j < i; ++j) {
            const CalcKeyFace& other = GetCalcKeyFace(static_cast<CalcKey>(j));
            if (other.rect.Size() != face.rect.Size()) continue;
            EXPECT_FALSE(Same(pressed, other.pressedImage)) << "same pressed image as key " << j;
            EXPECT_FALSE(Same(face.rect, other.rect.TopLeft())) << "same raised face as key " << j;
        }
    }
}

// The window copies glyph k of "%9d" into each display place: ten told-apart digits and a blank
// of the display's own colour, so the strip's last two pixels, never written, do not show a seam.
TEST_F(CalcPictureTest, TheDisplayGlyphsAreTenDigitsAndABlank) {
    ASSERT_TRUE(Inside(Glyph(kCalcBlankGlyph)));
    const std::set<std::uint32_t> blank = Colours(Glyph(kCalcBlankGlyph));
    ASSERT_EQ(blank.size(), 1u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(testing::Message() << "digit " << k);
        EXPECT_GE(Colours(Glyph(k)).size(), 2u);
        for (int j = 0; j < k; ++j)
            EXPECT_FALSE(Same(Glyph(k), Glyph(j).TopLeft())) << "same as digit " << j;
    }
    const int written = kCalcDisplayRect.left + kCalcGlyphWidth * kCalcDisplayDigits;
    ASSERT_LT(written, kCalcDisplayRect.right);
    EXPECT_EQ(Colours(CRect(written, kCalcDisplayRect.top, kCalcDisplayRect.right, kCalcDisplayRect.bottom)), blank);
}

} // namespace
