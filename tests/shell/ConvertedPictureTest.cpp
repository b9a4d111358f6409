// A picture a screen paints again and again is converted once and again only when it changes, and
// the kept pixels are those a conversion of the picture as it is now gives.
#include "shell/ConvertedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/DibOps.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"
#include "platform/Surface.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

constexpr std::uint32_t kConvertedDrawnColor = 0x00C0FF;

// 5 x 3, every pixel its own colour.
std::uint32_t ConvertedSymbolColor(int x, int y) {
    return 0x102030u + 0x010000u * static_cast<std::uint32_t>(x) + 0x11u * static_cast<std::uint32_t>(y);
}

class ConvertedPictureTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Write("symbol.bmp", MakeBmp24(5, 3, ConvertedSymbolColor));
        Write("other.bmp", MakeBmp24(5, 3, [](int, int) -> std::uint32_t { return 0x405060; }));
    }
    // Every pixel of the kept conversion against a conversion of the picture made now.
    static void ExpectConvertedAsNow(const CSurface* kept, const CPicture24& picture) {
        ASSERT_NE(kept, nullptr);
        CBitmap now;
        ASSERT_TRUE(now.CreateFromDib(picture.Info(), picture.Bits()));
        const CSurface& fresh = *now.GetSurface();
        ASSERT_EQ(kept->Width(), fresh.Width());
        ASSERT_EQ(kept->Height(), fresh.Height());
        for (int y = 0; y < fresh.Height(); ++y)
            for (int x = 0; x < fresh.Width(); ++x)
                EXPECT_EQ(kept->GetPixel(x, y), fresh.GetPixel(x, y)) << x << "," << y;
    }
};

TEST_F(ConvertedPictureTest, AnUnchangedPictureIsConvertedOnceAndAChangedOneAgain) {
    CPicture24 symbol;
    ASSERT_TRUE(symbol.Load("symbol.bmp"));
    CConvertedPicture converted;
    const CSurface* first = converted.Of(symbol);
    ExpectConvertedAsNow(first, symbol);
    EXPECT_EQ(first->GetPixel(4, 0) & 0xFFFFFF, 0x142030u) << "the top row's last pixel";
    EXPECT_EQ(converted.Of(symbol), first);
    EXPECT_EQ(converted.Of(symbol), first);
    EXPECT_EQ(converted.Conversions(), 1) << "painted three times, converted once";

    // Drawn into (as the boxes fill a symbol's key colour): converted again, showing the change.
    FillDibRect(symbol.Header(), symbol.Bits(), CRect(0, 0, 2, 1), kConvertedDrawnColor);
    const CSurface* drawn = converted.Of(symbol);
    ExpectConvertedAsNow(drawn, symbol);
    EXPECT_EQ(drawn->GetPixel(1, 0) & 0xFFFFFF, kConvertedDrawnColor);
    EXPECT_EQ(converted.Conversions(), 2);

    // Loaded again from another file: converted again.
    ASSERT_TRUE(symbol.Load("other.bmp"));
    ExpectConvertedAsNow(converted.Of(symbol), symbol);
    EXPECT_EQ(converted.Conversions(), 3);

    symbol.Free();
    EXPECT_EQ(converted.Of(symbol), nullptr);
}

TEST_F(ConvertedPictureTest, AnotherPictureOfTheSameChangeCountIsNotTakenForTheKeptOne) {
    CPicture24 first;
    CPicture24 second;
    ASSERT_TRUE(first.Load("symbol.bmp"));
    ASSERT_TRUE(second.Load("other.bmp"));
    ASSERT_EQ(first.ChangeCount(), second.ChangeCount());
    CConvertedPicture converted;
    ExpectConvertedAsNow(converted.Of(first), first);
    const CSurface* other = converted.Of(second);
    ExpectConvertedAsNow(other, second);
    EXPECT_EQ(other->GetPixel(0, 0) & 0xFFFFFF, 0x405060u);
    EXPECT_EQ(converted.Conversions(), 2);
}

} // namespace
