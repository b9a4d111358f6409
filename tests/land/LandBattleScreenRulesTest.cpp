// The land battle screen's drawing rules: the map panel's part of the large map (centred, kept on
// the map at its edges, shifted to show the attack's source), the overview cross-hair, the hidden
// computer command, the round pictures and the buttons under the mouse.
#include "land/LandBattleScreenRules.h"

#include <gtest/gtest.h>

#include "tests/support/Printers.h"

namespace {

using namespace LandBattleScreenRules;

struct ZoomCase {
    const char* what;
    CPoint base;
    bool hasSource;
    CPoint source;
    CRect rect;
};

const ZoomCase kZoomCases[] = {
    {"mid-map, no source", {400, 250}, false, {}, {1460, 860, 1740, 1140}},
    {"near the top-left corner", {10, 5}, false, {}, {4, 4, 284, 284}},
    {"near the bottom-right corner", {790, 495}, false, {}, {2916, 1716, 3196, 1996}},
    // The base's own box would stick out past the edge: the panel still stays on the map.
    {"on the bottom-right corner itself", {799, 499}, false, {}, {2916, 1716, 3196, 1996}},
    {"on the top-left corner itself", {0, 0}, false, {}, {4, 4, 284, 284}},
    {"a neighbour inside the centred panel", {400, 250}, true, {430, 250}, {1460, 860, 1740, 1140}},
    {"a neighbour to the right sticks out: shifted right", {400, 250}, true, {440, 250}, {1492, 860, 1772, 1140}},
    {"a neighbour up and left: shifted left only", {400, 250}, true, {360, 220}, {1428, 860, 1708, 1140}},
    {"a neighbour above: shifted up", {400, 250}, true, {400, 210}, {1460, 828, 1740, 1108}},
    {"a neighbour below and right: shifted both ways", {400, 250}, true, {440, 290}, {1492, 892, 1772, 1172}},
    {"a source beyond the map's edge cannot pull the panel off it", {10, 5}, true, {0, 0}, {4, 4, 284, 284}},
};

TEST(LandBattleScreenRulesTest, TheMapPanelShowsTheBaseAndTheSourceInsideTheLargeMap) {
    for (const ZoomCase& c : kZoomCases) {
        SCOPED_TRACE(c.what);
        const CRect rect = ZoomRect(c.base, c.hasSource ? &c.source : nullptr);
        EXPECT_EQ(rect, c.rect);
        EXPECT_EQ(rect.Size(), CSize(280, 280));
        EXPECT_GE(rect.left, 4);
        EXPECT_GE(rect.top, 4);
        EXPECT_LE(rect.right, 3196);
        EXPECT_LE(rect.bottom, 1996);
    }
}

TEST(LandBattleScreenRulesTest, TheOverviewCrossHairScalesTheCellIntoThePanel) {
    EXPECT_EQ(OverviewMarker(CPoint(0, 0)), CPoint(239, 357));
    EXPECT_EQ(OverviewMarker(CPoint(400, 250)), CPoint(326, 411));
    // 174 x 799 / 800 = 173.78 and 108 x 499 / 500 = 107.78, both rounded down.
    EXPECT_EQ(OverviewMarker(CPoint(799, 499)), CPoint(412, 464));
    EXPECT_EQ(OverviewMarker(CPoint(5, 5)), CPoint(240, 358));
}

TEST(LandBattleScreenRulesTest, TheComputersCommandPictureIsTheAlliedSides) {
    EXPECT_EQ(ComputerPicture(1), 0) << "the Allies attack: the attacker's picture is hidden";
    EXPECT_EQ(ComputerPicture(0), 1) << "Japan attacks: the defender's picture is hidden";
    EXPECT_EQ(CommandFace(0), CRect(0, 0, 110, 24));
    EXPECT_EQ(CommandFace(11), CRect(0, 264, 110, 288));
    EXPECT_EQ(HiddenCommandFace(), CRect(0, 312, 110, 336));
}

TEST(LandBattleScreenRulesTest, EachOfTheFourRoundsHasItsPicture) {
    const CRect faces[] = {{267, 519, 387, 540}, {267, 540, 387, 561}, {387, 519, 507, 540}, {387, 540, 507, 561}};
    for (int round = 1; round <= 4; ++round) {
        CRect face;
        ASSERT_TRUE(RoundFace(round, face)) << round;
        EXPECT_EQ(face, faces[round - 1]) << round;
    }
    CRect face;
    EXPECT_FALSE(RoundFace(0, face));
    EXPECT_FALSE(RoundFace(5, face));
}

TEST(LandBattleScreenRulesTest, TheSharedColumnOfTheButtonsBelongsToExecute) {
    EXPECT_EQ(ButtonAt(CPoint(229, 474)), Button::Command);
    EXPECT_EQ(ButtonAt(CPoint(321, 498)), Button::Command);
    EXPECT_EQ(ButtonAt(CPoint(322, 480)), Button::Execute);
    EXPECT_EQ(ButtonAt(CPoint(415, 498)), Button::Execute);
    EXPECT_EQ(ButtonAt(CPoint(416, 480)), Button::None);
    EXPECT_EQ(ButtonAt(CPoint(300, 499)), Button::None);
    EXPECT_EQ(ButtonAt(CPoint(228, 480)), Button::None);
}

} // namespace
