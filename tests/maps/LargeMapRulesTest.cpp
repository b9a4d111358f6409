// The enlarged map's arithmetic without a window: where the view may scroll, where it opens, the
// wheel's remainder, the drag that is no click and the right button that opens the menu only when
// it neither moved nor turned the wheel.
#include <gtest/gtest.h>

#include <vector>

#include "maps/LargeMapRules.h"
#include "model/Rute.h"
#include "tests/support/Printers.h"

using namespace LargeMapRules;

namespace {

TEST(LargeMapRulesTest, TheScrollPositionStaysInsideTheMapAndAtZeroWhenTheWindowIsLarger) {
    const struct {
        const char* name;
        CPoint asked;
        CSize client;
        CPoint kept;
    } cases[] = {
        {"inside", {1000, 700}, {800, 600}, {1000, 700}},
        {"past the right and bottom edges", {3000, 1900}, {800, 600}, {2400, 1400}},
        {"before the left and top edges", {-20, -1}, {800, 600}, {0, 0}},
        {"a window wider and taller than the map", {500, 300}, {3300, 2100}, {0, 0}},
        {"exactly the map's size", {1, 1}, {3200, 2000}, {0, 0}},
        {"wider only", {500, 300}, {3201, 600}, {0, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClampScroll(c.asked, c.client), c.kept);
    }
}

TEST(LargeMapRulesTest, TheViewOpensWithTheCellInTheMiddleAsFarAsTheMapAllows) {
    EXPECT_EQ(CentredScroll(CPoint(400, 250), CSize(800, 600)), CPoint(1200, 700));
    EXPECT_EQ(CentredScroll(CPoint(10, 10), CSize(800, 600)), CPoint(0, 0));
    EXPECT_EQ(CentredScroll(CPoint(799, 499), CSize(800, 600)), CPoint(2400, 1400));
    EXPECT_EQ(CentredScroll(CPoint(500, 100), CSize(640, 480)), CPoint(1680, 160));
}

TEST(LargeMapRulesTest, AClickMeansTheCellOfFourPixelsUnderItWithTheScroll) {
    EXPECT_EQ(CellAt(CPoint(0, 0), CPoint(0, 0)), CPoint(0, 0));
    EXPECT_EQ(CellAt(CPoint(3, 7), CPoint(0, 0)), CPoint(0, 1));
    EXPECT_EQ(CellAt(CPoint(10, 5), CPoint(1200, 700)), CPoint(302, 176));
    EXPECT_EQ(CellPixel(CPoint(302, 176)), CPoint(1209, 705));
}

TEST(LargeMapRulesTest, TheWheelScrollsFiftyPixelsPerWholeNotchAndKeepsTheRest) {
    const struct {
        const char* name;
        std::vector<int> deltas;
        std::vector<int> pixels; // after each delta; negative: up
        int remainder;
    } cases[] = {
        {"one notch away from the player", {120}, {-50}, 0},
        {"one notch towards the player", {-120}, {50}, 0},
        {"two halves", {60, 60}, {0, -50}, 0},
        {"two and a half notches at once", {300}, {-100}, -60},
        {"a half each way cancels", {60, -60, 60}, {0, 0, 0}, -60},
        {"small steps", {40, 40, 40, 40}, {0, 0, -50, 0}, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WheelRemainder wheel;
        std::vector<int> pixels;
        for (int delta : c.deltas)
            pixels.push_back(wheel.Take(delta));
        EXPECT_EQ(pixels, c.pixels);
        EXPECT_EQ(wheel.Get(), c.remainder);
    }
}

TEST(LargeMapRulesTest, APressAndAReleaseAtAnotherPointIsADragNotAClick) {
    LeftDrag drag;
    drag.Press(CPoint(100, 100));
    EXPECT_TRUE(drag.IsDragging());
    // The content follows the mouse: moving right and down scrolls left and up.
    EXPECT_EQ(drag.Move(CPoint(110, 103)), CSize(-10, -3));
    EXPECT_EQ(drag.Move(CPoint(105, 103)), CSize(5, 0));
    EXPECT_FALSE(drag.Release(CPoint(105, 103))) << "released away from the press";
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_EQ(drag.Move(CPoint(0, 0)), CSize(0, 0)) << "no drag without the button";

    drag.Press(CPoint(40, 50));
    drag.Move(CPoint(60, 50));
    EXPECT_TRUE(drag.Release(CPoint(40, 50))) << "back at the press point is a click";
    drag.Press(CPoint(40, 50));
    EXPECT_TRUE(drag.Release(CPoint(40, 50)));
    EXPECT_FALSE(drag.Release(CPoint(40, 50))) << "a release without a press is nothing";
}

TEST(LargeMapRulesTest, TheRightButtonOpensTheMenuOnlyWhenItNeitherDraggedNorTurnedTheWheel) {
    const struct {
        const char* name;
        std::vector<char> events; // m: move away, s: move to the press point, w: wheel
        bool opens;
    } cases[] = {
        {"a plain click", {}, true},        {"a move to where it was pressed", {'s'}, true},
        {"a drag", {'m'}, false},           {"a drag back to the press point", {'m', 's'}, false},
        {"the wheel turned", {'w'}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RightClick right;
        right.Press(CPoint(300, 200));
        for (char e : c.events) {
            if (e == 'm') right.Move(CPoint(310, 200));
            if (e == 's') right.Move(CPoint(300, 200));
            if (e == 'w') right.WheelUsed();
        }
        EXPECT_EQ(right.Release(), c.opens);
        EXPECT_FALSE(right.Release()) << "the press is used up";
    }
}

TEST(LargeMapRulesTest, TheRouteCheckListsTheLandCellsEachLegCrosses) {
    CRute route;
    route.AddPoint(CPoint(10, 10));
    route.AddPoint(CPoint(14, 10));
    route.AddPoint(CPoint(14, 13));
    // Land: the column x = 12 and the cell (14, 12).
    auto isLand = [](CPoint cell) { return cell.x == 12 || cell == CPoint(14, 12); };
    EXPECT_EQ(LandCellsOnRoute(route, isLand), (std::vector<CPoint>{CPoint(12, 10), CPoint(14, 12)}));
    CRute single;
    single.AddPoint(CPoint(12, 12));
    EXPECT_TRUE(LandCellsOnRoute(single, isLand).empty()) << "a route of one point has no leg";
}

} // namespace
