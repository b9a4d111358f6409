/*
 * Checks the rectangle, point and size types in two ways: the static_asserts stop the build if the
 * arithmetic is wrong or no longer constexpr, and the tests after them check the calls at run
 * time. The rule beneath most of it is that a rectangle is half open, with left and top inside,
 * right and bottom outside. The intersection and union tests share one table type and try both
 * operand orders, through the member call and the operator. The moving and point tests carry one
 * object through a chain of calls, so an expected value there depends on the steps before it.
 */
#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <ostream>

// googletest looks PrintTo up by argument type, so it sits beside CRect in the global namespace,
// not in the unnamed one below. A failed comparison then shows the four edges.
static void PrintTo(const CRect& r, std::ostream* os) {
    *os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

// Layout tables are built at compile time; these must stay constant expressions.
constexpr CRect kPanel(10, 20, 110, 70);
static_assert(kPanel.Width() == 100 && kPanel.Height() == 50);
static_assert(kPanel.Size() == CSize(100, 50));
static_assert(kPanel.CenterPoint() == CPoint(60, 45));
// Each refused point breaks one axis alone: x 110 is the right edge, y 70 the bottom.
static_assert(kPanel.PtInRect({10, 20}) && !kPanel.PtInRect({110, 20}) && !kPanel.PtInRect({10, 70}));
// The larger left and top and the smaller right and bottom win: max(20, 0) is 20, min(110, 200) is
// 110.
static_assert((kPanel & CRect(100, 0, 200, 30)) == CRect(100, 20, 110, 30));
// Were the empty operand counted, its zeros would pull the top left corner to (0,0).
static_assert((kPanel | CRect()) == kPanel);
static_assert(CRect(CPoint(1, 2), CSize(3, 4)) == CRect(1, 2, 4, 6));
static_assert(kPanel + CPoint(5, -5) == CRect(15, 15, 115, 65));
// The mutating calls need a local object, so a constexpr function wraps them. The 100x50 panel
// moves to (0,0,100,50), then each side moves out by 1 across and 2 down.
constexpr CRect Moved() {
    CRect r = kPanel;
    r.MoveToXY(0, 0);
    r.InflateRect(1, 2);
    return r;
}
static_assert(Moved() == CRect(-1, -2, 101, 52));

TEST(GeometryTest, RightAndBottomEdgesAreOutside) {
    const CRect r(10, 20, 30, 40);
    const struct {
        CPoint p;
        bool inside;
    } cases[] = {
        {{10, 20}, true}, {{29, 39}, true},   {{30, 20}, false}, {{10, 40}, false}, {{29, 40}, false},
        {{9, 25}, false}, {{15, 19}, false},  {{20, 30}, true},  {{30, 40}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect({5, 5})); // no width, no points
}

// Empty means a width or height of zero or less; null means that all four edges are zero. The
// inverted rectangle has width -5, so it is the first but not the second.
TEST(GeometryTest, Emptiness) {
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect(5, 5, 5, 10).IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 10, 5).IsRectEmpty());
    EXPECT_TRUE(CRect(10, 10, 5, 20).IsRectEmpty()); // inverted
    EXPECT_FALSE(CRect(10, 10, 5, 20).IsRectNull());
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
}

// One row for both table tests: result is the return value, expected the rectangle left in the
// target, all zeros when the call returns false.
struct RectPairCase {
    CRect a;
    CRect b;
    bool result;
    CRect expected;
};

TEST(GeometryTest, IntersectRect) {
    const RectPairCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {}}, // touching edges share no pixel
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false, {}},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false, {}},
        {{0, 0, 10, 10}, {}, false, {}},
        {{0, 0, 10, 10}, {5, 5, 5, 8}, false, {}},
        {{-5, -5, 5, 5}, {-10, 0, 0, 10}, true, {-5, 0, 0, 5}},
    };
    for (const auto& c : cases) {
        // Starts with other values, so a false result must be seen to clear the target and not
        // merely leave it alone.
        CRect r(1, 2, 3, 4);
        EXPECT_EQ(r.IntersectRect(c.a, c.b), c.result);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(c.a & c.b, c.expected);
        CRect swapped;
        EXPECT_EQ(swapped.IntersectRect(c.b, c.a), c.result);
        EXPECT_EQ(swapped, c.expected);
    }
    CRect self(0, 0, 10, 10);
    EXPECT_TRUE(self.IntersectRect(self, CRect(5, 5, 20, 20))); // an operand may be the result
    EXPECT_EQ(self, CRect(5, 5, 10, 10));
}

TEST(GeometryTest, UnionRectIgnoresEmptyOperands) {
    const RectPairCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {20, 30, 40, 50}, true, {0, 0, 40, 50}},
        {{0, 0, 10, 10}, {}, true, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {100, 100, 100, 200}, true, {0, 0, 10, 10}}, // empty but far away
        {{}, {3, 4, 5, 6}, true, {3, 4, 5, 6}},
        {{}, {}, false, {}},
        {{7, 7, 7, 9}, {1, 1, 1, 1}, false, {}},
    };
    for (const auto& c : cases) {
        CRect r(1, 2, 3, 4);
        EXPECT_EQ(r.UnionRect(c.a, c.b), c.result);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(c.a | c.b, c.expected);
        CRect swapped;
        EXPECT_EQ(swapped.UnionRect(c.b, c.a), c.result);
        EXPECT_EQ(swapped, c.expected);
    }
    // Here the target is the second operand, where the intersection test used the first.
    CRect self(0, 0, 10, 10);
    EXPECT_TRUE(self.UnionRect(CRect(20, 20, 30, 30), self));
    EXPECT_EQ(self, CRect(0, 0, 30, 30));
}

TEST(GeometryTest, MovingAndResizing) {
    CRect r(10, 20, 30, 40);
    r.OffsetRect(5, -5);
    EXPECT_EQ(r, CRect(15, 15, 35, 35));
    r.OffsetRect(CSize(-15, -15));
    EXPECT_EQ(r, CRect(0, 0, 20, 20));
    r.MoveToXY(CPoint(100, 50));
    EXPECT_EQ(r, CRect(100, 50, 120, 70));
    // Moves both sides of each axis, so the width drops by 4, from 20 to 16, and the height by 6.
    r.DeflateRect(2, 3);
    EXPECT_EQ(r, CRect(102, 53, 118, 67));
    // The four amounts go left, top, right, bottom: 102-1, 53-2, 118+3, 67+4.
    r.InflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(101, 51, 121, 71));
    r.DeflateRect(1, 1, 1, 1);
    EXPECT_EQ(r, CRect(102, 52, 120, 70));
    r -= CPoint(2, 2);
    EXPECT_EQ(r, CRect(100, 50, 118, 68));
    EXPECT_EQ(r - CPoint(100, 50), CRect(0, 0, 18, 18));

    CRect inverted(30, 40, 10, 20);
    inverted.NormalizeRect();
    EXPECT_EQ(inverted, CRect(10, 20, 30, 40));
    EXPECT_EQ(inverted.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(inverted.BottomRight(), CPoint(30, 40));
    EXPECT_EQ(CRect(CPoint(1, 2), CPoint(3, 4)), CRect(1, 2, 3, 4));
    // The edges add up to 1 on each axis, and halving drops the fraction.
    EXPECT_EQ(CRect(-3, -3, 4, 4).CenterPoint(), CPoint(0, 0));
}

// The result type depends on the operands: a point less a point is a size, a point less a size is
// a point.
TEST(GeometryTest, PointAndSizeArithmetic) {
    CPoint p(3, 4);
    p += CSize(1, 1);
    p -= CPoint(2, 2);
    EXPECT_EQ(p, CPoint(2, 3));
    EXPECT_EQ(CPoint(5, 7) - CPoint(2, 3), CSize(3, 4));
    EXPECT_EQ(CPoint(5, 7) - CSize(2, 3), CPoint(3, 4));
    EXPECT_EQ(-CPoint(1, -2), CPoint(-1, 2));
    EXPECT_EQ(CSize(1, 2) + CSize(3, 4), CSize(4, 6));
    EXPECT_EQ(-CSize(1, 2), CSize(-1, -2));
    EXPECT_EQ(CPoint(CSize(8, 9)), CPoint(8, 9));
    p.Offset(CPoint(10, 10));
    p.Offset(CSize(1, 1));
    p.Offset(-1, -1);
    EXPECT_EQ(p, CPoint(12, 13));
}

} // namespace
