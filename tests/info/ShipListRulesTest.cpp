// The ship overview's step gauge: how its 50 pixels split into cyan and red.
#include <gtest/gtest.h>

#include "info/ShipListRules.h"

namespace {

TEST(ShipListGaugeTest, CyanIsTheShareLeftRoundedAndTheGaugeNeverLeavesItsFiftyPixels) {
    const struct {
        const char* what;
        int current;
        int full;
        int cyan;
    } cases[] = {
        {"full steps: all cyan", 10, 10, 50},
        {"half: 25 and 25", 5, 10, 25},
        {"none left: all red", 0, 10, 0},
        {"12.5 rounds up", 1, 4, 13},
        {"16.7 rounds up", 1, 3, 17},
        {"6.25 rounds down", 1, 8, 6},
        {"18.75 rounds up", 3, 8, 19},
        {"a quarter pixel is none", 1, 200, 0},
        {"below 0: held at 0", -3, 10, 0},
        {"above full: held at full", 12, 10, 50},
        {"no steps at all: all red", 0, 0, 0},
        {"a full value of 0: all red", 4, 0, 0},
        {"a negative full value: all red", 4, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StepGaugeSplit split = SplitStepGauge(c.current, c.full);
        EXPECT_EQ(split.cyan, c.cyan);
        EXPECT_EQ(split.red, 50 - c.cyan);
    }
}

} // namespace
