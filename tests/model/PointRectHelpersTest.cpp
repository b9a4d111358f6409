/*
 * Checks the in-place point arithmetic and the rectangle centring, clamping and moving helpers
 * against values worked out by hand. Many inputs are negative or odd, because rounding toward zero
 * and rounding down differ there.
 */
#include "model/PointRectHelpers.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets a failed comparison print the edges; GoogleTest shows raw bytes for a type it cannot
// stream.
static std::ostream& operator<<(std::ostream& os, const CRect& r) {
    return os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
static std::ostream& operator<<(std::ostream& os, const CPoint& p) { return os << "(" << p.x << "," << p.y << ")"; }

namespace {

TEST(PointRectHelpersTest, PointArithmeticChangesThePointInPlace) {
    // One point runs through the whole test, so each expected value builds on the step before it.
    CPoint p(-7, 7);
    DividePoint(p, 2);
    EXPECT_EQ(p, CPoint(-3, 3)) << "division truncates toward zero";
    EXPECT_EQ(&MultiplyPoint(p, 3), &p);
    EXPECT_EQ(p, CPoint(-9, 9));
    EXPECT_EQ(&SubtractFromPoint(p, 1), &p);
    EXPECT_EQ(p, CPoint(-10, 8));
    EXPECT_EQ(&AddToPoint(p, 4), &p);
    EXPECT_EQ(p, CPoint(-6, 12));
    EXPECT_EQ(&MultiplyPointBy(p, CPoint(2, -1)), &p);
    EXPECT_EQ(p, CPoint(-12, -12));
}

TEST(PointRectHelpersTest, RectCenterTruncatesTowardZero) {
    // The edges are added and then halved: (-3 + 0) / 2 is -1, while left plus half the width
    // would give -2.
    const CRect r(-3, -3, 0, 0);
    EXPECT_EQ(RectCenter(r), CPoint(-1, -1));
    CPoint center;
    GetRectCenter(CRect(10, 20, 15, 31), center);
    EXPECT_EQ(center, CPoint(12, 25));
}

struct KeepInsideCase {
    CRect rect;
    CRect kept;
};

TEST(PointRectHelpersTest, KeepRectInside) {
    const CRect bounds(0, 0, 100, 100);
    // A rectangle is shifted, not clipped: 95 to 105 overshoots 100 by 5 and becomes 90 to 100.
    const KeepInsideCase cases[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}},
        {{95, 10, 105, 20}, {90, 10, 100, 20}},
        {{10, 95, 20, 105}, {10, 90, 20, 100}},
        {{10, -5, 20, 5}, {10, 0, 20, 10}},
        {{-5, 10, 5, 20}, {0, 10, 10, 20}},
        {{95, 95, 105, 105}, {90, 90, 100, 100}},
        // Larger than the bounds: the top-left corner wins.
        {{-10, 10, 120, 20}, {0, 10, 130, 20}},
        {{50, 50, 200, 200}, {0, 0, 150, 150}},
    };
    for (const KeepInsideCase& c : cases) {
        CRect rect = c.rect;
        KeepRectInside(bounds, rect);
        EXPECT_EQ(rect, c.kept) << "from " << c.rect;
    }
    // Bounds away from the origin show that the near edges are taken from the bounds, not from
    // zero.
    CRect rect(0, 0, 10, 10);
    KeepRectInside(CRect(10, 20, 110, 220), rect);
    EXPECT_EQ(rect, CRect(10, 20, 20, 30));
}

TEST(PointRectHelpersTest, CenterRect) {
    CRect rect(0, 5, 10, 15);
    CenterRectHorizontally(CRect(0, 0, 100, 100), rect);
    EXPECT_EQ(rect, CRect(45, 5, 55, 15));

    rect = CRect(3, 0, 14, 11);
    CenterRectHorizontally(CRect(-101, 0, 0, 0), rect);
    EXPECT_EQ(rect, CRect(-55, 0, -44, 11)) << "-101 / 2 is -50, 11 / 2 is 5";

    // The middle of 40 and 60 is 50, less half the height gives 45; x stays.
    rect = CRect(7, 0, 17, 10);
    CenterRectVertically(CRect(0, 40, 10, 60), rect);
    EXPECT_EQ(rect, CRect(7, 45, 17, 55));
}

TEST(PointRectHelpersTest, MoveRectToKeepsTheSize) {
    CRect rect(5, 6, 25, 16);
    MoveRectTo(rect, CPoint(-3, 40));
    EXPECT_EQ(rect, CRect(-3, 40, 17, 50));
}

} // namespace
