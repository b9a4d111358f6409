#include "model/LineStepper.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Printers.h"

namespace {

std::vector<CPoint> WalkLine(CPoint start, CPoint end) {
    CLineStepper stepper;
    stepper.Setup(start, end);
    std::vector<CPoint> cells;
    for (CPoint p = stepper.GetPoint(); p.x != kNoPointCoord; p = stepper.GetPoint()) {
        cells.push_back(p);
        stepper.Advance();
        // A walk that never ends is a fault of its own; stop it rather than hang the suite.
        if (cells.size() > 2000) break;
    }
    return cells;
}

struct LineCase {
    CPoint start;
    CPoint end;
    std::vector<CPoint> cells;
    int direction;
};

TEST(LineStepper, WalksEveryCellOfTheLineAndNamesItsSector) {
    const LineCase cases[] = {
        // One cell: seen once, and a zero vector counts as south.
        {{7, 9}, {7, 9}, {{7, 9}}, CLineStepper::South},
        // x-major: 0.4 -> 0, 0.8 -> 1, 1.2 -> 1, 1.6 -> 2; A = 20 stays below T1 = 21.
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}, CLineStepper::East},
        // Negative halves go up: -0.5 -> 0, -1.5 -> -1.
        {{0, 0}, {4, -2}, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -2}}, CLineStepper::NorthEast},
        // An exact diagonal walks along y.
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, CLineStepper::SouthEast},
        {{10, 10},
         {10, 3},
         {{10, 10}, {10, 9}, {10, 8}, {10, 7}, {10, 6}, {10, 5}, {10, 4}, {10, 3}},
         CLineStepper::North},
        // Leftwards and upwards with x counting down.
        {{5, 5}, {0, 4}, {{5, 5}, {4, 5}, {3, 5}, {2, 4}, {1, 4}, {0, 4}}, CLineStepper::West},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}, CLineStepper::SouthWest},
        {{3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}, CLineStepper::NorthWest},
        // y-major downwards with x rounding: 0.5 -> 1, 1.0, 1.5 -> 2.
        {{0, 0}, {2, 4}, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}, CLineStepper::SouthEast},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start) + " -> " + testing::PrintToString(c.end));
        EXPECT_EQ(WalkLine(c.start, c.end), c.cells);
        CLineStepper stepper;
        EXPECT_EQ(stepper.Setup(c.start, c.end), c.direction);
    }
}

TEST(LineStepper, SectorEdgesFollowTheStoredAngles) {
    struct Case {
        CPoint vector;
        int direction;
    };
    // For |dx| = 12 the low edge is trunc(120 * tan 22.5 + 0.5) = 50: A = 40 is horizontal, A = 50
    // already diagonal.
    const Case cases[] = {
        {{12, -4}, CLineStepper::East},
        {{12, -5}, CLineStepper::NorthEast},
        {{-12, 4}, CLineStepper::West},
        {{-12, 5}, CLineStepper::SouthWest},
        // T2 = trunc(50 * 2.41421 + 0.5) = 121: A = 120 is still diagonal, 130 vertical.
        {{5, 12}, CLineStepper::SouthEast},
        {{5, 13}, CLineStepper::South},
        {{-5, -12}, CLineStepper::NorthWest},
        {{-5, -13}, CLineStepper::North},
        // Straight up and down with no x at all.
        {{0, -1}, CLineStepper::North},
        {{0, 1}, CLineStepper::South},
        {{1, 0}, CLineStepper::East},
        {{-1, 0}, CLineStepper::West},
    };
    const CPoint from(100, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.vector));
        EXPECT_EQ(CLineStepper::GetDirection(from + c.vector, from), c.direction);
    }
}

TEST(LineStepper, StaysPastTheEndOnceThere) {
    CLineStepper stepper;
    stepper.Setup({0, 0}, {2, 0});
    for (int i = 0; i < 10; ++i)
        stepper.Advance();
    EXPECT_EQ(stepper.GetStep(), stepper.GetStepCount() + 1);
    EXPECT_EQ(stepper.GetPoint().x, kNoPointCoord);
    EXPECT_EQ(stepper.PeekNextPoint().x, kNoPointCoord);
}

TEST(LineStepper, PeekShowsTheExactEndCellThenNothing) {
    CLineStepper stepper;
    stepper.Setup({0, 0}, {3, 7});
    while (stepper.GetStep() < stepper.GetStepCount() - 1)
        stepper.Advance();
    EXPECT_EQ(stepper.PeekNextPoint(), CPoint(3, 7));
    EXPECT_EQ(stepper.GetStep(), stepper.GetStepCount() - 1);
    stepper.Advance();
    EXPECT_EQ(stepper.PeekNextPoint().x, kNoPointCoord);
    EXPECT_EQ(stepper.GetPoint(), CPoint(3, 7));
}

TEST(LineStepper, AdvanceToStopsOnTheCellOrRunsPastTheEnd) {
    CLineStepper stepper;
    stepper.Setup({0, 0}, {5, 2});
    EXPECT_TRUE(stepper.AdvanceTo({0, 0}));
    EXPECT_EQ(stepper.GetStep(), 0);
    EXPECT_TRUE(stepper.AdvanceTo({3, 1}));
    EXPECT_EQ(stepper.GetStep(), 3);
    // A cell beside the line is never met.
    EXPECT_FALSE(stepper.AdvanceTo({4, 1}));
    EXPECT_EQ(stepper.GetPoint().x, kNoPointCoord);
}

TEST(LineStepper, SetupAgainStartsAFreshWalk) {
    CLineStepper stepper;
    stepper.Setup({0, 0}, {5, 0});
    stepper.AdvanceTo({4, 0});
    stepper.Setup({10, 10}, {10, 12});
    EXPECT_EQ(stepper.GetPoint(), CPoint(10, 10));
    EXPECT_EQ(stepper.PeekNextPoint(), CPoint(10, 11));
}

TEST(LineStepper, UnsetStepperHasNoCells) {
    CLineStepper stepper;
    EXPECT_EQ(stepper.GetPoint().x, kNoPointCoord);
    EXPECT_FALSE(stepper.AdvanceTo({0, 0}));
}

} // namespace
