// The weather editor's zones on the form: the rectangles and centres the lists are placed by, the
// rows of the red grid (62.5 cells apart, cut down), and the item that shows a code.
#include <gtest/gtest.h>

#include "editors/WeatherEditRules.h"
#include "tests/support/Printers.h"

namespace {

using WeatherRules = CWeatherEditRules;

TEST(WeatherEditRulesTest, ZonesLieEightAcrossWithRowsCutDownFromSixtyTwoAndAHalf) {
    const struct {
        int zone;
        CRect rect;
        CPoint centre;
    } cases[] = {
        {0, CRect(0, 0, 100, 62), CPoint(50, 31)},         {9, CRect(100, 62, 200, 124), CPoint(150, 93)},
        {18, CRect(200, 125, 300, 187), CPoint(250, 156)}, {31, CRect(700, 187, 800, 249), CPoint(750, 218)},
        {63, CRect(700, 437, 800, 499), CPoint(750, 468)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeatherRules::ZoneRect(c.zone), c.rect) << c.zone;
        EXPECT_EQ(WeatherRules::ZoneCentre(c.zone), c.centre) << c.zone;
    }
}

TEST(WeatherEditRulesTest, GridRowsAndListsByZone) {
    const int rows[] = {0, 62, 125, 187, 250, 312, 375, 437};
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(WeatherRules::GridRowTop(row), rows[row]) << row;
    EXPECT_EQ(WeatherRules::ListId(0), 1344u);
    EXPECT_EQ(WeatherRules::ListId(63), 1407u);
    EXPECT_EQ(WeatherRules::ZoneOfList(1344), 0);
    EXPECT_EQ(WeatherRules::ZoneOfList(1407), 63);
    EXPECT_EQ(WeatherRules::ZoneOfList(1343), -1);
    EXPECT_EQ(WeatherRules::ZoneOfList(1408), -1);
}

TEST(WeatherEditRulesTest, ACodeOutsideTheTableSelectsNothing) {
    const struct {
        int code;
        int item;
    } cases[] = {{0, 0}, {3, 3}, {8, 8}, {9, -1}, {12, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(WeatherRules::ListIndexOfCode(c.code), c.item) << c.code;
}

} // namespace
