// The aircraft development screen's pictures as the screen reads them: every aircraft type of the
// table has a side view under its own picture number, inside the graphic area, on the green key
// with its label; the picture for no type, a row of dashes; the empty graphic area and the two
// backgrounds with their strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "assets/scenario/AirRows.h"
#include "factory/AirDevelopmentLayout.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/GamePicture.h"
#include "tests/assets/ScenarioFiles.h"

namespace {

using namespace AirDevelopmentLayout;

bool AirDevIsKey(std::uint32_t pixel) { return pixel == static_cast<std::uint32_t>(kKeyColor); }
bool AirDevIsArt(std::uint32_t pixel) { return pixel != static_cast<std::uint32_t>(kKeyColor) && pixel != 0xFFFFFF; }
bool AirDevIsWhite(std::uint32_t pixel) { return pixel == 0xFFFFFF; }
bool AirDevIsLit(std::uint32_t pixel) { return pixel > 0x101010; }

// A side view fits the graphic area, keeps its edges see-through, shows an aircraft above and a
// white label below.
void ExpectSymbol(const std::string& name) {
    SCOPED_TRACE(name);
    GamePicture picture(name);
    ASSERT_TRUE(picture.Loaded());
    const CSize size = picture.Size();
    EXPECT_LE(size.cx, kGraphicSize.cx);
    EXPECT_LE(size.cy, kGraphicSize.cy);
    for (const CPoint corner : {CPoint(0, 0), CPoint(size.cx - 1, 0), CPoint(size.cx - 1, size.cy - 1)})
        EXPECT_TRUE(AirDevIsKey(picture.Pixel(corner.x, corner.y))) << corner.x << "," << corner.y;
    EXPECT_GT(picture.CountIn(CRect(0, 0, size.cx, size.cy), AirDevIsKey), size.cx * size.cy / 2);
    EXPECT_GT(picture.CountIn(CRect(0, 0, size.cx, size.cy - 16), AirDevIsArt), 300) << "an aircraft";
    EXPECT_GT(picture.CountIn(CRect(0, size.cy - 16, size.cx, size.cy), AirDevIsWhite), 20) << "its label";
    // The label keeps to its band, which the air combat screen leaves unturned.
    EXPECT_EQ(picture.CountIn(CRect(0, 0, size.cx, AirSymbolLayout::kLabelTop), AirDevIsWhite), 0);
}

TEST(AirDevelopmentPicturesTest, EveryTypeHasItsOwnSideView) {
    const CAirRows rows(ReadScenarioTable("air.tsv"));
    ASSERT_GT(rows.GetCount(), 0);
    std::set<int> numbers;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const int number = rows.GetType(i).m_nPicture;
        EXPECT_GE(number, 0) << "type " << i;
        EXPECT_TRUE(numbers.insert(number).second) << "two types share picture " << number;
        char name[32];
        std::snprintf(name, sizeof name, kSymbolPattern, number);
        ExpectSymbol(name);
    }
}

// The picture for no type, which the ship-class and land-weapon lines show too, has the graphic
// area's size and draws only a thin row across its middle: no aircraft above, no label below.
TEST(AirDevelopmentPicturesTest, ThePictureForNoTypeDrawsOnlyARowOfDashes) {
    GamePicture picture(kNoSymbolPicture);
    ASSERT_TRUE(picture.Loaded());
    const CSize size = picture.Size();
    EXPECT_EQ(size.cx, kSymbolSize.cx);
    EXPECT_EQ(size.cy, kSymbolSize.cy);
    const int middle = size.cy / 2;
    EXPECT_EQ(picture.CountIn(CRect(0, 0, size.cx, middle - 6), AirDevIsKey), size.cx * (middle - 6));
    EXPECT_EQ(picture.CountIn(CRect(0, middle + 6, size.cx, size.cy), AirDevIsKey), size.cx * (size.cy - middle - 6));
    EXPECT_GT(picture.CountIn(CRect(0, middle - 6, size.cx, middle + 6), AirDevIsArt), 40);
}

// Two types of different kinds and sides look different, not one drawing relabelled.
TEST(AirDevelopmentPicturesTest, KindsDrawDifferentAircraft) {
    const CAirRows rows(ReadScenarioTable("air.tsv"));
    const auto artOf = [&](int index) {
        char name[32];
        std::snprintf(name, sizeof name, kSymbolPattern, rows.GetType(index).m_nPicture);
        GamePicture picture(name);
        EXPECT_TRUE(picture.Loaded()) << name;
        return picture.Loaded() ? picture.CountIn(CRect(0, 0, kSymbolSize.cx, kSymbolSize.cy - 16), AirDevIsArt) : 0;
    };
    // 0 is a carrier fighter, 49 a four-engined heavy bomber.
    ASSERT_EQ(rows.GetType(0).m_nKind, 0);
    ASSERT_EQ(rows.GetType(49).m_nKind, 5);
    EXPECT_GT(artOf(49), artOf(0) * 5 / 4);
}

TEST(AirDevelopmentPicturesTest, BackgroundsAndTheEmptyGraphicArea) {
    for (const char* name : {kNavyPicture, kArmyPicture}) {
        SCOPED_TRACE(name);
        GamePicture picture(name);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_GE(picture.Size().cx, kPictureSize.cx);
        EXPECT_GE(picture.Size().cy, kPictureSize.cy);
        // Every face of the strip shows something.
        const CRect faces[] = {CRect(kLitPriorityFace, kPriorityButton.Size()), CRect(kLitStopFace, kStopButton.Size()),
                               CRect(kLitEndFace, kEndButton.Size()), CRect(kLitInfoFace, kInfoButton.Size()),
                               CRect(kMarkerFace, kPriorityMarker.Size())};
        for (const CRect& face : faces)
            EXPECT_GT(picture.CountIn(face, AirDevIsLit), face.Width() * face.Height() / 2) << face.left;
    }
    GamePicture blank(kBlankGraphicPicture);
    ASSERT_TRUE(blank.Loaded());
    EXPECT_EQ(blank.Size(), kGraphicSize);
    // The background's graphic areas are what the empty area puts back.
    GamePicture navy(kNavyPicture);
    ASSERT_TRUE(navy.Loaded());
    for (const CPoint at : {CPoint(10, 10), CPoint(100, 25), CPoint(190, 40)})
        EXPECT_EQ(navy.Pixel(kGraphicArea.left + at.x, kGraphicArea.top + 62 * 3 + at.y), blank.Pixel(at.x, at.y));
}

} // namespace
