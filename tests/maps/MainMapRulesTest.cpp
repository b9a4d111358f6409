/*
 * Checks the rules behind the main map's display by calling them directly with plain values and
 * bare force objects, with no application start or window. Most tests run a table of inputs and
 * expected results through one rule: digit cells, patrol circles, follow-up steps, blink
 * rectangles, and pointer placement. The force tests instead change one fleet and one submarine
 * force step by step, so each expectation depends on the state left by the lines before it. The
 * wipe test drives its object tick by tick and reports paints back to it, since the forced paints
 * depend on that count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "maps/MainMapLayout.h"
#include "maps/MainMapRules.h"
#include "maps/MapWipe.h"
#include "model/SF.h"
#include "model/TF.h"
#include "tests/support/Printers.h"

namespace {

constexpr int B = MainMapLayout::kBlankDigit;

TEST(MainMapRulesTest, NumbersFillTheirCellsRightAlignedWithLeadingBlanks) {
    struct Case {
        int value;
        int count;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {1942, 4, {1, 9, 4, 2}}, // the year
        {3, 2, {B, 3}},          // March: a blank, not a zero
        {30, 2, {3, 0}},         // thirty commands left: the inner zero stays
        {0, 2, {B, 0}},          // nothing left still shows its one digit
        {-1, 2, {B, B}},         // no counter outside the operation phase
        {123, 2, {2, 3}},        // too wide: the lowest digits
    };
    for (const Case& c : cases) {
        // The cells start at -7, which is no digit, so a digit cell left unwritten fails the
        // comparison.
        std::vector<int> cells(static_cast<size_t>(c.count), -7);
        MainMapRules::FillDigitCells(c.value, c.count, cells.data());
        EXPECT_EQ(cells, c.cells) << c.value;
    }
}

TEST(MainMapRulesTest, EachPatrolRadiusOfTheTableHasItsCircleAndAnyOtherTheSmallest) {
    // The position in this list is the expected circle index, so 18 gives 0 and 75 gives 9; the
    // order matters.
    const int radii[] = {18, 25, 31, 37, 43, 50, 56, 62, 68, 75};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(MainMapRules::PatrolCircleIndex(radii[i]), i) << radii[i];
    // Only an exact match counts: 40 lies between 37 and 43 but is not rounded to either, and 17
    // and 76 just miss the ends. The fallback index 0 is also what radius 18 gives.
    for (int other : {40, 1, 17, 76, 100, -18})
        EXPECT_EQ(MainMapRules::PatrolCircleIndex(other), 0) << other;
}

TEST(MainMapRulesTest, TransitionKindsFollowUpWithTheirSteps) {
    // Indexed by transition kind, so an entry's place is its meaning. Kinds 4 and 5 share one
    // step, and kinds 2, 9, 11 and 15 post none.
    const std::optional<TurnStep> steps[] = {TurnStep::AirCombatOver,
                                             TurnStep::FleetRaidOver,
                                             std::nullopt,
                                             TurnStep::BaseRaidOver,
                                             TurnStep::LandBattleOver,
                                             TurnStep::LandBattleOver,
                                             TurnStep::BombardmentOver,
                                             TurnStep::SeaBattleOver,
                                             TurnStep::SubmarineBattleOver,
                                             std::nullopt,
                                             TurnStep::AirborneLandingOver,
                                             std::nullopt,
                                             TurnStep::StrategicTargetChosen,
                                             TurnStep::StrategicTargetCancelled,
                                             TurnStep::DiplomacyClosed,
                                             std::nullopt};
    for (int kind = 0; kind < 16; ++kind)
        EXPECT_EQ(MainMapRules::FollowUpStep(kind), steps[kind]) << kind;
    // Numbers just outside 0 to 15 give no step instead of reading past a table.
    EXPECT_EQ(MainMapRules::FollowUpStep(16), std::nullopt);
    EXPECT_EQ(MainMapRules::FollowUpStep(-1), std::nullopt);
}

TEST(MainMapRulesTest, ABlinkAtTheMapsEdgesIsTrimmedWithItsSource) {
    struct Case {
        CPoint position;
        CRect target;
        CRect source;
    };
    // An untrimmed blink covers 16 by 16 pixels from position - 7 to position + 9. At x = 795 that
    // is 788 to 804, cut to 800, so 12 source columns remain.
    const Case cases[] = {
        {{100, 100}, {93, 93, 109, 109}, {0, 0, 16, 16}},
        {{3, 10}, {0, 3, 12, 19}, {4, 0, 16, 16}},          // x < 7: the left four columns go
        {{2, 4}, {0, 0, 11, 13}, {5, 3, 16, 16}},           // the corner: both
        {{795, 496}, {788, 489, 800, 500}, {0, 0, 12, 11}}, // right and bottom edges
    };
    for (const Case& c : cases) {
        CRect target;
        CRect source;
        ASSERT_TRUE(MainMapRules::BlinkRects(c.position, target, source));
        EXPECT_EQ(target, c.target) << c.position.x << "," << c.position.y;
        EXPECT_EQ(source, c.source) << c.position.x << "," << c.position.y;
        EXPECT_EQ(source.Size(), target.Size());
    }
    CRect target;
    CRect source;
    // From x = -30 the square spans -37 to -21, wholly off the map, so nothing is left to draw and
    // the result is false.
    EXPECT_FALSE(MainMapRules::BlinkRects(CPoint(-30, 50), target, source));
}

TEST(MainMapRulesTest, OnlyTheForcesThePlayerKnowsOfAreShown) {
    CTF fleet;
    fleet.SetPosition(CPoint(300, 200));
    CSF sub;
    sub.SetPosition(CPoint(300, 200));
    EXPECT_TRUE(MainMapRules::IsForceShown(fleet, false)); // Japanese
    EXPECT_TRUE(MainMapRules::IsForceShown(sub, false));
    fleet.SetOwner(kSideAllied);
    sub.SetOwner(kSideAllied);
    EXPECT_FALSE(MainMapRules::IsForceShown(fleet, false)); // hidden
    EXPECT_TRUE(MainMapRules::IsForceShown(fleet, true));
    fleet.m_bDetected = 1;
    EXPECT_TRUE(MainMapRules::IsForceShown(fleet, false));
    // Detection is cleared first so that scouting alone has to make the fleet visible.
    fleet.m_bDetected = 0;
    fleet.SetScouted(1);
    EXPECT_TRUE(MainMapRules::IsForceShown(fleet, false));
    sub.SetScouted(1); // an Allied submarine force is never seen
    EXPECT_FALSE(MainMapRules::IsForceShown(sub, false));
    EXPECT_TRUE(MainMapRules::IsForceShown(sub, true));
    CTF offMap;
    // The position outranks the flag that reveals hidden forces: a force off the map is not shown
    // even when that flag is true.
    offMap.SetPosition(CPoint(-1, -1));
    EXPECT_FALSE(MainMapRules::IsForceShown(offMap, true));
}

TEST(MainMapRulesTest, LargeMarkersTellTheKindOfForceAndItsState) {
    CTF fleet;
    CSF sub;
    EXPECT_EQ(MainMapRules::LargeMarkerRow(fleet, false), MainMapLayout::kLargeFleet);
    EXPECT_EQ(MainMapRules::LargeMarkerRow(sub, false), MainMapLayout::kLargeSub);
    EXPECT_EQ(MainMapRules::LargeMarkerRow(fleet, true), MainMapLayout::kLargeFleetDone);
    EXPECT_EQ(MainMapRules::LargeMarkerRow(sub, true), MainMapLayout::kLargeSubDone);
    fleet.SetMoveMode(kMoveModeRoute);
    sub.SetMoveMode(kMoveModeWaypoints);
    EXPECT_EQ(MainMapRules::LargeMarkerRow(fleet, false), MainMapLayout::kLargeFleetWithMode);
    EXPECT_EQ(MainMapRules::LargeMarkerRow(sub, false), MainMapLayout::kLargeSubWithMode);
    // The fleet still has its route mode here, so this shows that a finished command takes
    // precedence over a move mode, even with the argument false.
    fleet.SetSeaCommandDone();
    EXPECT_EQ(MainMapRules::LargeMarkerRow(fleet, false), MainMapLayout::kLargeFleetDone);
    fleet.SetOwner(kSideAllied);
    sub.SetOwner(kSideAllied);
    // Ownership comes before everything else: the fleet is done and has a mode, and the submarines
    // are passed as done, yet both get the Allied row.
    EXPECT_EQ(MainMapRules::LargeMarkerRow(fleet, false), MainMapLayout::kLargeAllied);
    EXPECT_EQ(MainMapRules::LargeMarkerRow(sub, true), MainMapLayout::kLargeAllied);
}

TEST(MainMapRulesTest, ThePointerLeansAwayFromTheMapsRightHalf) {
    // The switch comes after x = 400, which still counts as left. Both corners lie one pixel left
    // of the point, but the right-hand variant starts 22 rows above it instead of 1.
    EXPECT_EQ(MainMapRules::PointerVariant(CPoint(400, 50)), 0);
    EXPECT_EQ(MainMapRules::PointerCorner(CPoint(400, 50)), CPoint(399, 49));
    EXPECT_EQ(MainMapRules::PointerVariant(CPoint(401, 50)), 2);
    EXPECT_EQ(MainMapRules::PointerCorner(CPoint(401, 50)), CPoint(400, 28));
}

TEST(MapWipeTest, GrowsTenRowsATickAndForcesAPaintEverySixteenTicks) {
    CMapWipe wipe;
    wipe.Start(CRect(0, 0, 800, 519));
    EXPECT_EQ(wipe.GetRect(), CRect(0, 0, 800, 0));
    std::vector<CMapWipe::Tick> ticks;
    for (;;) {
        const CMapWipe::Tick tick = wipe.Advance();
        ticks.push_back(tick);
        if (tick == CMapWipe::Tick::PaintNow) wipe.OnPainted();
        if (tick == CMapWipe::Tick::Done) break;
        // Stops the loop if the wipe never reports that it is done.
        ASSERT_LT(ticks.size(), 100u);
    }
    // 51 ticks reach row 510, the 52nd clamps to 519.
    ASSERT_EQ(ticks.size(), 52u);
    EXPECT_EQ(wipe.GetRect(), CRect(0, 0, 800, 519));
    // The uncovered strip is only what the last tick added, here the 9 rows left after row 510.
    EXPECT_EQ(wipe.GetUncovered(), CRect(0, 510, 800, 519));
    // The last tick is left out because it is Done; ticks 16, 32 and 48 are the forced ones.
    for (size_t i = 0; i + 1 < ticks.size(); ++i) {
        const bool forced = (i + 1) % 16 == 0;
        EXPECT_EQ(ticks[i], forced ? CMapWipe::Tick::PaintNow : CMapWipe::Tick::Invalidate) << i;
    }
    // A paint in between starts the count again.
    wipe.Start(CRect(0, 0, 800, 519));
    for (int i = 0; i < 10; ++i)
        wipe.Advance();
    // Reported after 10 ticks, this moves the forced paint from the 16th tick of the wipe to the
    // 26th. At 10 rows a tick that is row 260, well short of the end.
    wipe.OnPainted();
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(wipe.Advance(), CMapWipe::Tick::Invalidate);
    EXPECT_EQ(wipe.Advance(), CMapWipe::Tick::PaintNow);
}

} // namespace
