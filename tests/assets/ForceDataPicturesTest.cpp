// The fleet sheet's picture: the weather's label shows whole, clear of the buttons and the icon.
#include <gtest/gtest.h>

#include "assets/gen/Paint.h"
#include "info/ForceDataLayout.h"
#include "tests/assets/GamePicture.h"
#include "tests/support/TextFit.h"

namespace {

using namespace ForceDataLayout;

// "天候" fits its box, which no button (the port button beside the location) and not the icon
// covers, and the picture writes it there.
TEST(ForceDataPicturesTest, TheWeatherLabelShowsWholeBesideThePortButton) {
    const CString label = "天候";
    const assetgen::TextStyle style = assetgen::CaptionStyle(13, assetgen::kWhite);
    EXPECT_TRUE(TextExtentFitsBox(label, CSize(assetgen::CaptionWidth(label, style), style.height), kWeatherLabel));
    EXPECT_TRUE(BoxInside(kWeatherLabel, CRect(CPoint(0, 0), kSheetSize)));
    for (const ButtonFaces& button : kButtons) {
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(kWeatherLabel, button.rect)) << button.caption;
    }
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(kWeatherLabel, kWeatherIcon));

    GamePicture picture(kPicture);
    ASSERT_TRUE(picture.Loaded());
    constexpr std::uint32_t kLabelColour = assetgen::Rgb(200, 230, 236); // the sheet's labels
    EXPECT_GT(picture.CountIn(kWeatherLabel, [](std::uint32_t p) { return p == kLabelColour; }), 20);
}

} // namespace
