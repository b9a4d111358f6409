/*
 * Checks the map point panel's decisions through static calls, without opening a window: which
 * kind, page, tab, object and flag row result from given inputs. Most of these calls depend on
 * their arguments alone. The page choice also reads and rewrites one shared index, so its test
 * sets that index before use and puts it back to 0 at the end.
 */
#include <gtest/gtest.h>

#include "maps/PointPanelRules.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/ForceOrganize.h"
#include "model/TF.h"

namespace {

TEST(PointPanelRulesTest, TheOperationKindTakesThePhasesOwnButtons) {
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindOperation, 300), kPanelKindPatrol);
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindOperation, 600), kPanelKindMaterials);
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindOperation, 700), kPanelKindConstruction);
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindOperation, 900), kPanelKindMaintenance);
    // Phases 400 and 500 bring no buttons of their own, so the operation kind passes through
    // unchanged.
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindOperation, 400), kPanelKindOperation);
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindOperation, 500), kPanelKindOperation);
    // A command under way keeps its kind whatever the phase.
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindBombing, 300), kPanelKindBombing);
    EXPECT_EQ(PointPanelRules::ResolveKind(kPanelKindLineEnd, 900), kPanelKindLineEnd);
}

// Page 2 of a base, then a fleet shows page 5, then a base opened later shows page 2 again.
TEST(PointPanelRulesTest, ThePageIndexIsSharedByBasesAndForces) {
    // Bases use pages 0 to 2 and forces 3 to 5, so changing object type shifts the index by three:
    // 2 becomes 5, and 5 goes back to 2. The chosen page is stored, which is why the order of
    // these calls matters.
    PointPanelRules::SetSharedPage(2);
    EXPECT_EQ(PointPanelRules::ChoosePage(false), 5);
    EXPECT_EQ(PointPanelRules::GetSharedPage(), 5);
    EXPECT_EQ(PointPanelRules::ChoosePage(true), 2);
    PointPanelRules::SetSharedPage(4);
    // The first call turns 4 into 1 and stores it; the second finds a base page already and must
    // not shift it again.
    EXPECT_EQ(PointPanelRules::ChoosePage(true), 1);
    EXPECT_EQ(PointPanelRules::ChoosePage(true), 1);
    PointPanelRules::SetSharedPage(0);
    EXPECT_EQ(PointPanelRules::ChoosePage(false), 3);
    // The index outlives this test, so later ones start from page 0.
    PointPanelRules::SetSharedPage(0);
}

TEST(PointPanelRulesTest, TabsAreHitInsideTheirRectanglesOnly) {
    EXPECT_EQ(PointPanelRules::TabAt({2, 158}), 0);
    EXPECT_EQ(PointPanelRules::TabAt({63, 176}), 0);
    EXPECT_EQ(PointPanelRules::TabAt({64, 170}), -1); // right edge excluded, next tab starts at 65
    EXPECT_EQ(PointPanelRules::TabAt({65, 170}), 1);
    EXPECT_EQ(PointPanelRules::TabAt({189, 160}), 2);
    // Rows 158 and 176 hit a tab; 157 and 177 lie just outside.
    EXPECT_EQ(PointPanelRules::TabAt({100, 177}), -1);
    EXPECT_EQ(PointPanelRules::TabAt({100, 157}), -1);
}

TEST(PointPanelRulesTest, TheObjectChosenAtOpening) {
    CBase base;
    base.SetPosition({10, 10});
    CTF near;
    near.SetPosition({11, 10});
    CTF nearToo;
    nearToo.SetPosition({10, 11});
    CForceOrganize plotted;
    plotted.SetPosition({30, 30});
    CBasePointArray objects;
    objects.Add(&plotted);
    objects.Add(&near);
    objects.Add(&nearToo);
    objects.Add(&base);
    // Squared distances from here are 1 to nearToo, 4 to base and 5 to near.
    objects.m_ptReference = CPoint(10, 12);

    // The nearest, the first of equals.
    EXPECT_EQ(PointPanelRules::ChooseObject(objects, kPanelKindOperation, nullptr), &nearToo);
    objects.m_ptReference = CPoint(10, 10);
    EXPECT_EQ(PointPanelRules::ChooseObject(objects, kPanelKindBombing, nullptr), &base);
    // While plotting, the force being organised wherever it lies.
    EXPECT_EQ(PointPanelRules::ChooseObject(objects, kPanelKindRoutePlot, nullptr), &plotted);
    // A listed preset wins; one not listed does not.
    EXPECT_EQ(PointPanelRules::ChooseObject(objects, kPanelKindOperation, &near), &near);
    CTF stranger;
    // The unlisted preset is ignored and the nearest rule applies again: base lies exactly on the
    // reference point.
    EXPECT_EQ(PointPanelRules::ChooseObject(objects, kPanelKindOperation, &stranger), &base);
    EXPECT_EQ(PointPanelRules::ChooseObject(CBasePointArray{}, kPanelKindOperation, nullptr), nullptr);
    // The entries are addresses of locals, so the list is emptied before the scope ends.
    objects.RemoveAll();
}

TEST(PointPanelRulesTest, OnlyThePlottingPanelLeavesTheMarkAtOpening) {
    for (int kind = 0; kind < kPanelKindCount; ++kind)
        EXPECT_EQ(PointPanelRules::MarksAtOpening(kind), kind != kPanelKindRoutePlot) << kind;
}

TEST(PointPanelRulesTest, FlagRows) {
    EXPECT_EQ(PointPanelRules::FlagRow(0, false), 0);
    EXPECT_EQ(PointPanelRules::FlagRow(1, false), 1);
    EXPECT_EQ(PointPanelRules::FlagRow(2, false), 2);
    EXPECT_EQ(PointPanelRules::FlagRow(3, false), 0); // demilitarised flies Japan's flag
    // The second argument overrides the side's own row: side 1 moves from row 1 to row 3.
    EXPECT_EQ(PointPanelRules::FlagRow(1, true), 3);
}

} // namespace
