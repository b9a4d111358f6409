// The climate information of a map cell without a window: the zone of a cell, its climate text
// and the nine chances of a season.
#include <gtest/gtest.h>

#include <string>

#include "info/ClimateInfo.h"
#include "tests/support/Printers.h"

namespace {

TEST(ClimateInfoTest, ACellLiesInTheZoneOfItsColumnAndItsBandOfRows) {
    struct Case {
        CPoint cell;
        int zone;
    };
    // Columns of 100 cells; a new row of zones every 62.5 cells (y × 0.016 cut down).
    const Case kCases[] = {
        {{450, 300}, 36},                // 4 + 8 × 4
        {{799, 499}, 63},                // the last cell of the map
        {{0, 0}, 0},      {{99, 62}, 0}, // 62 × 0.016 = 0.992
        {{100, 63}, 9},                  // 63 × 0.016 = 1.008
        {{0, 125}, 16},                  // exactly 2.0
        {{700, 0}, 7},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(GetClimateZoneOfCell(c.cell), c.zone) << c.cell.x << "," << c.cell.y;
}

TEST(ClimateInfoTest, CellsOffTheMapHaveNoZoneAndNoTexts) {
    for (CPoint cell : {CPoint(800, 0), CPoint(0, 500), CPoint(-1, 10), CPoint(10, -1)}) {
        EXPECT_EQ(GetClimateZoneOfCell(cell), -1) << cell.x << "," << cell.y;
        const ClimateInfo info = GetClimateInfo(cell, 0);
        EXPECT_EQ(info.climate, -1);
        EXPECT_TRUE(info.climateText.IsEmpty());
        for (const CString& text : info.chanceTexts)
            EXPECT_TRUE(text.IsEmpty());
    }
}

TEST(ClimateInfoTest, TheTextsNameTheClimateAndTheChancesOfTheSeason) {
    // Zone 36 is south-west Pacific; in autumn (2) its typhoons are the likeliest of the year.
    const ClimateInfo southWest = GetClimateInfo(CPoint(450, 300), 2);
    EXPECT_EQ(southWest.zone, 36);
    EXPECT_EQ(southWest.climate, 5);
    EXPECT_EQ(southWest.climateText, "南西太平洋気候帯");
    const char* kAutumn[] = {"55%", "5%", "17%", "7%", "0%", "0%", "0%", "7%", "9%"};
    for (int code = 0; code < kWeatherCodeCount; ++code)
        EXPECT_EQ(southWest.chanceTexts[code], kAutumn[code]) << "code " << code;

    // Zone 63, south-east Pacific, the same in every season.
    const ClimateInfo southEast = GetClimateInfo(CPoint(799, 499), 3);
    EXPECT_EQ(southEast.climateText, "南東太平洋気候帯");
    EXPECT_EQ(southEast.chanceTexts[0], "60%");
    EXPECT_EQ(southEast.chanceTexts[7], "10%");

    // The north-west corner: northern continental, snow and blizzard in winter.
    const ClimateInfo north = GetClimateInfo(CPoint(10, 10), 3);
    EXPECT_EQ(north.climateText, "北部大陸性気候帯");
    EXPECT_EQ(north.chanceTexts[4], "20%");
    EXPECT_EQ(north.chanceTexts[5], "20%");
}

TEST(ClimateInfoTest, TheNineChancesOfEveryZoneAndSeasonAddUpToAHundred) {
    for (int zone = 0; zone < kWeatherZoneCount; ++zone) {
        // A cell in the middle of the zone.
        const CPoint cell(zone % 8 * 100 + 50, static_cast<int>((zone / 8 + 0.5) * 62.5));
        for (int season = 0; season < kSeasonCount; ++season) {
            const ClimateInfo info = GetClimateInfo(cell, season);
            ASSERT_EQ(info.zone, zone);
            int sum = 0;
            for (int code = 0; code < kWeatherCodeCount; ++code) {
                EXPECT_GE(info.chances[code], 0);
                sum += info.chances[code];
                EXPECT_EQ(std::stoi(info.chanceTexts[code].GetString()), info.chances[code]);
            }
            EXPECT_EQ(sum, 100) << "zone " << zone << " season " << season;
        }
    }
}

} // namespace
