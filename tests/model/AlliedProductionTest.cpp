// The figures the Allied production steps share: the year index and the shipping factors.
#include <gtest/gtest.h>

#include "model/AlliedProduction.h"
#include "model/TurnDate.h"

namespace {

TEST(AlliedProductionTest, YearIndexCountsFrom1942AndStopsAt1946) {
    struct Case {
        int year, month, period;
        int index;
    };
    const Case cases[] = {
        {1941, 12, 1, 0}, {1942, 12, 10, 0}, {1943, 1, 1, 1}, {1944, 6, 5, 2},
        {1945, 12, 10, 3}, {1946, 1, 1, 4},  {1950, 3, 2, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearIndex(DateToTurn(c.year, c.month, c.period)), c.index) << c.year << "-" << c.month;
}

TEST(AlliedProductionTest, ShippingFactorsFollowTheMerchantsAtTheirCountry) {
    // No fleet based there counts as the pre-war trade: both factors 100.
    EXPECT_EQ(UsShippingFactor(-1), 100);
    EXPECT_EQ(IndianOceanFactor(-1), 100);
    // Fleets there without merchants: the trade is cut to its floor.
    EXPECT_EQ(UsShippingFactor(0), 60);
    EXPECT_EQ(IndianOceanFactor(0), 40);
    EXPECT_EQ(UsShippingFactor(40), 100);
    EXPECT_EQ(IndianOceanFactor(20), 100);
    EXPECT_EQ(IndianOceanFactor(50), 190);
}

TEST(AlliedProductionTest, AFactorScalesWithIntegerDivisionAndHundredLeavesTheNumber) {
    EXPECT_EQ(ApplyFactor(12, 190), 22);
    EXPECT_EQ(ApplyFactor(18, 40), 7);
    EXPECT_EQ(ApplyFactor(7, 60), 4);
    EXPECT_EQ(ApplyFactor(-3, 100), -3);
    EXPECT_EQ(ApplyFactor(0, 190), 0);
}

} // namespace
