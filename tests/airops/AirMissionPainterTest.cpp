// Where the air-mission dialogs put a loadout's icons in its cell, and which cell of each shared
// sheet a mission, weather or level takes; the sheets the generator draws agree with them.
#include "airops/AirMissionPainter.h"

#include <gtest/gtest.h>

#include <vector>

#include "air/AirMissionCodes.h"
#include "airops/AirOrganizeBaseLayout.h"
#include "assets/gen/SheetLayouts.h"
#include "model/AirTables.h"
#include "tests/support/Printers.h"

namespace {

using namespace AirMissionSheets;

// Row 0's loadout cell: 71 x 26 at (358, 106), centre (393, 119).
const CRect kPainterCell = AirOrganizeBaseLayout::RowCell(0, AirOrganizeBaseLayout::kColumnLoadout);

std::vector<CPoint> PlanCorners(const LoadoutIconPlan& plan) {
    std::vector<CPoint> corners;
    for (const CRect& place : plan.places)
        corners.push_back(place.TopLeft());
    return corners;
}

TEST(AirMissionPainterTest, LoadoutIconsTakeTheirPartsOfTheCell) {
    ASSERT_EQ(kPainterCell, CRect(358, 106, 429, 132));
    struct Case {
        const char* what;
        int bombType;
        int n;
        int marker;
        std::vector<CPoint> corners;
        const char* text;
    };
    const Case cases[] = {
        {"no bombs: the tile over the whole cell", kBombNone, 0, kMarkerNoBomb, {{358, 106}}, ""},
        {"eight small: one in the left half", kBombSmall, 8, kMarkerSmall, {{366, 116}}, "×8"},
        {"six small: two columns of three", kBombSmall, 6, kMarkerSmall,
         {{366, 107}, {366, 116}, {366, 125}, {401, 107}, {401, 116}, {401, 125}}, ""},
        {"three small: two below, one centred above", kBombSmall, 3, kMarkerSmall, {{383, 110}, {366, 123}, {401, 123}}, ""},
        {"seven medium: one for many", kBombMedium, 7, kMarkerMedium, {{363, 116}}, "×7"},
        {"four large: the quarters", kBombLarge, 4, kMarkerLarge, {{359, 108}, {394, 108}, {359, 121}, {394, 121}}, ""},
        {"five large: one for many", kBombLarge, 5, kMarkerLarge, {{359, 114}}, "×5"},
        {"one torpedo: 3 above the centre", kBombTorpedo, 1, kMarkerTorpedo, {{362, 116}}, ""},
        {"two torpedoes 7 apart", kBombTorpedo, 2, kMarkerTorpedo, {{362, 112}, {362, 119}}, ""},
        {"three torpedoes", kBombTorpedo, 3, kMarkerTorpedo, {{362, 109}, {362, 116}, {362, 123}}, ""},
        {"no small bombs at all", kBombSmall, 0, -1, {}, ""},
    };
    for (const Case& c : cases) {
        const LoadoutIconPlan plan = PlanLoadoutIcons(kPainterCell, c.bombType, c.n);
        EXPECT_EQ(plan.marker, c.marker) << c.what;
        EXPECT_EQ(PlanCorners(plan), c.corners) << c.what;
        EXPECT_EQ(plan.text, c.text) << c.what;
        for (const CRect& place : plan.places) {
            if (c.marker >= 0) {
                EXPECT_EQ(place.Size(), kMarkerCells[c.marker].Size()) << c.what;
            }
        }
    }
}

TEST(AirMissionPainterTest, SheetCellsByMissionWeatherAndLevel) {
    EXPECT_EQ(TitleCell(kAirMissionHighAltitudeBombing), CRect(0, 74, 265, 112));
    EXPECT_EQ(TitleCell(kAirMissionReconnaissance), CRect(0, 333, 149, 371));
    EXPECT_EQ(TitleCell(kAirMissionStrategicNight), CRect(0, 444, 233, 482));
    EXPECT_EQ(TitleCell(kAirMissionCounterAttack), CRect(0, 518, 212, 556));
    EXPECT_EQ(FlagHeaderCell(kAirMissionStrategicNight).left, 0);
    EXPECT_EQ(FlagHeaderCell(kAirMissionInterceptHigh).left, 21);
    EXPECT_EQ(FlagHeaderCell(kAirMissionDayBombing).left, 42);
    EXPECT_EQ(FlagHeaderCell(kAirMissionTransfer).left, 42);
    EXPECT_EQ(WeatherCell(7), CRect(329, 0, 376, 29));
    EXPECT_EQ(LevelCell(1), CRect(0, 0, 124, 29));
    EXPECT_EQ(LevelCell(5), CRect(496, 0, 620, 29));
    EXPECT_EQ(LevelCell(7), CRect(124, 29, 248, 58));
    EXPECT_EQ(LevelCell(10), CRect(496, 29, 620, 58));
    // The title's bottom-left corner at (14, 42): a 38-high strip starts at y 4.
    EXPECT_EQ(BottomLeftPlace(TitleCell(kAirMissionTransfer).Size(), CRect(14, 0, 14, 42)), CRect(14, 4, 163, 42));
}

TEST(AirMissionPainterTest, TheGeneratedSheetsHaveTheCellsTheDialogsCopy) {
    for (int mission = 0; mission < kAirMissionCodeCount; ++mission) {
        EXPECT_EQ(TitleCell(mission).Width(), assetgen::kMissionTitleWidths[static_cast<size_t>(mission)]) << mission;
        EXPECT_EQ(TitleCell(mission).top, assetgen::kMissionTitlePitch * mission) << mission;
        EXPECT_EQ(TitleCell(mission).Height(), assetgen::kMissionTitleHeight) << mission;
    }
    EXPECT_EQ(kWeatherCell, assetgen::kWeatherCell);
    EXPECT_EQ(kFlagHeaderCell, assetgen::kOrgSubCell);
    for (size_t i = 0; i < assetgen::kBombMarkerCells.size(); ++i)
        EXPECT_EQ(kMarkerCells[i], assetgen::kBombMarkerCells[i]) << i;
}

} // namespace
