#include "air/AntiAirRates.h"

#include <gtest/gtest.h>

namespace {

struct AntiAirRateCase {
    int m_nDefence;
    int m_nShootDown;
    int m_nRepel;
};

// Both ends of every band, and the open ends of the table.
constexpr AntiAirRateCase kAntiAirRateCases[] = {
    {-5, 70, 20}, {0, 70, 20}, {2, 70, 20}, {3, 60, 30}, {4, 60, 30}, {5, 50, 40}, {6, 50, 40},
    {7, 40, 50}, {8, 40, 50}, {9, 30, 50}, {10, 30, 50}, {11, 20, 50}, {12, 20, 50},
    {13, 10, 50}, {16, 10, 50}, {17, 10, 40}, {18, 10, 40}, {19, 10, 30}, {250, 10, 30},
};

TEST(AntiAirRatesTest, SplitsAHitByTheDefenceOfTheType) {
    for (const AntiAirRateCase& c : kAntiAirRateCases) {
        SCOPED_TRACE(c.m_nDefence);
        EXPECT_EQ(c.m_nShootDown, AntiAirShootDownRate(c.m_nDefence));
        EXPECT_EQ(c.m_nRepel, AntiAirRepelRate(c.m_nDefence));
    }
}

TEST(AntiAirRatesTest, NoTypeEscapesEveryHitNorIsAlwaysStopped) {
    // Shot down or driven off together: 90 up to defence 8, then falling to 40 at 19 and over.
    constexpr int kStopped[][2] = {{8, 90}, {9, 80}, {12, 70}, {16, 60}, {18, 50}, {19, 40}};
    for (const auto& [defence, stopped] : kStopped) {
        SCOPED_TRACE(defence);
        EXPECT_EQ(stopped, AntiAirShootDownRate(defence) + AntiAirRepelRate(defence));
    }
}

} // namespace
