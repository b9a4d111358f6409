/*
 * Checks how the American building schedule picks ships for the dock, and how it is saved,
 * skipped, cleaned of a class and imported. SelectShipsInDock() adds up the steps of the unbuilt
 * entries, takes a twenty-seventh as its budget, and draws at random among entries that fit until
 * none does. Each entry drawn is marked built, and the one due earliest is returned. The fixture's
 * helpers make classes of a chosen size, so each test can set the budget exactly; tests that
 * depend on the draws seed the generator first.
 */
#include "industry/UsaShipProductArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"
#include "model/TurnDate.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/TraceCapture.h"

namespace {

class UsaShipProductTest : public ::testing::Test {
protected:
    // Both arrays own what the helpers add, so the raw pointers returned by ClassOf() and Plan()
    // must not be deleted by a test.
    UsaShipProductTest() {
        m_classes.m_bOwnsElements = 1;
        m_schedule.m_bOwnsElements = 1;
    }
    // A class of exactly this many full steps.
    CClass* ClassOf(int steps) {
        auto type = std::make_unique<CClass>();
        type->m_nHullId = 0;
        // A class's full steps are its hull's lower steps plus its own upper steps, so the lower
        // part is taken off here. For a small count the upper steps can come out negative.
        type->m_nUpperSteps = steps - GetHullLowerSteps(0);
        // The array gets the pointer before release(), so the object has an owner at every moment.
        m_classes.Add(type.get());
        return type.release();
    }
    CUsaShipProduct* Plan(CClass* type, int turn, int built = 0) {
        auto entry = std::make_unique<CUsaShipProduct>();
        entry->m_pClass = type;
        entry->m_nTurn = turn;
        entry->m_bBuilt = built;
        m_schedule.Add(entry.get());
        return entry.release();
    }

    CClassArray m_classes;
    CUsaShipProductArray m_schedule;
};

TEST_F(UsaShipProductTest, NothingInDockWhenTheBudgetIsZero) {
    EXPECT_EQ(m_schedule.SelectShipsInDock(), nullptr);
    // 26 unbuilt steps divided by 27 round down to a budget of 0.
    Plan(ClassOf(26), 5);
    Plan(ClassOf(500), 5, 1); // built entries take no part
    EXPECT_EQ(m_schedule.SelectShipsInDock(), nullptr);
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_bBuilt, 0);
}

// Marking an entry built does not take it out of the draws of the same call, so a single small
// entry can use up the budget more than once.
TEST_F(UsaShipProductTest, OneFittingEntryIsTakenTwice) {
    // 40 + 1330 + 1330 = 2700 steps: a budget of 100, and only the 40-step entry fits.
    CUsaShipProduct* small = Plan(ClassOf(40), 30);
    CUsaShipProduct* big1 = Plan(ClassOf(1330), 10);
    CUsaShipProduct* big2 = Plan(ClassOf(1330), 20);
    SeedRandom(3);
    TraceCapture trace;
    {
        const ScopedCheckFlag traceDocks(CFBASEBOMB);
        EXPECT_EQ(m_schedule.SelectShipsInDock(), small);
    }
    const auto takes = std::ranges::count_if(
        trace.Lines(), [](const std::string& line) { return CString(line).Find("DPX以下の建造予定") >= 0; });
    EXPECT_EQ(takes, 2); // 100, then 60 left; 20 is too little
    EXPECT_EQ(small->m_bBuilt, 1);
    EXPECT_EQ(big1->m_bBuilt, 0);
    EXPECT_EQ(big2->m_bBuilt, 0);
}

TEST_F(UsaShipProductTest, TakesFitTheBudgetAndTheEarliestDueComesBack) {
    // 27 × 60 = 1620 steps: a budget of 60; entries of 20, 30 and 1570.
    CUsaShipProduct* a = Plan(ClassOf(20), 50);
    CUsaShipProduct* b = Plan(ClassOf(30), 40);
    Plan(ClassOf(1570), 1);
    // Entry a comes back only if the first two draws are both a: 60 − 20 − 20 leaves 20, where b
    // no longer fits. Any other sequence includes b, which is due on turn 40 instead of 50.
    for (int seed = 0; seed < 20; ++seed) {
        // Marks left by the previous seed would shrink the total: without b it is 1590 steps and
        // the budget 58, not 60.
        a->m_bBuilt = b->m_bBuilt = 0;
        SeedRandom(seed);
        CUsaShipProduct* got = m_schedule.SelectShipsInDock();
        ASSERT_TRUE(got == a || got == b);
        // Whatever was drawn, it was marked; b is due first whenever it was taken.
        EXPECT_EQ(got->m_bBuilt, 1);
        if (b->m_bBuilt) { EXPECT_EQ(got, b); }
        EXPECT_EQ(m_schedule.GetAtOrNull(2)->m_bBuilt, 0);
    }
}

TEST_F(UsaShipProductTest, TheBudgetIsATwentySeventhOfTheStepsLeft) {
    // 702 steps a budget of 26: an entry of 26 steps just fits, one of 27 does not.
    struct Case {
        int small, big;
        bool taken;
    };
    // Both rows add up to 702 = 27 × 26, so only the size of the small entry decides. The big one
    // is due earlier but never fits.
    const Case cases[] = {{26, 676, true}, {27, 675, false}};
    for (const Case& c : cases) {
        // Entries of the previous case would otherwise add their steps to the total. Their classes
        // stay in m_classes.
        m_schedule.DeleteOwnedElements();
        CUsaShipProduct* small = Plan(ClassOf(c.small), 4);
        Plan(ClassOf(c.big), 2);
        SeedRandom(1);
        TraceCapture trace;
        const ScopedCheckFlag traceDocks(CFBASEBOMB);
        EXPECT_EQ(m_schedule.SelectShipsInDock(), c.taken ? small : nullptr) << c.small;
        EXPECT_EQ(small->m_bBuilt, c.taken ? 1 : 0) << c.small;
        ASSERT_GE(trace.Lines().size(), 2u);
        EXPECT_EQ(CString(trace.Lines()[1]), CString("  残り全ｽﾃｯﾌﾟ702 DPX26"));
    }
}

TEST_F(UsaShipProductTest, AmongEqualDueTurnsTheFirstTakenComesBack) {
    // 540 steps a budget of 20: two takes of 10-step entries, each drawn from both.
    CUsaShipProduct* a = Plan(ClassOf(10), 7);
    CUsaShipProduct* b = Plan(ClassOf(10), 7);
    Plan(ClassOf(520), 1);
    const struct {
        int firstDraw, secondDraw;
        CUsaShipProduct* expected;
    } cases[] = {{0, 1, a}, {1, 0, b}, {1, 1, b}};
    // In the first row a is taken first and returned; in the second b is, although a stands
    // earlier in the array. In the last row a is never taken.
    for (const auto& c : cases) {
        a->m_bBuilt = b->m_bBuilt = 0;
        // The condition repeats the draws the selection makes, one RandomBelow(2) per take while
        // both entries fit. If the selection drew in another way, the chosen seed would no longer
        // lead to these takes.
        SeedWhere([&] { return RandomBelow(2) == c.firstDraw && RandomBelow(2) == c.secondDraw; });
        EXPECT_EQ(m_schedule.SelectShipsInDock(), c.expected) << c.firstDraw << c.secondDraw;
    }
}

TEST_F(UsaShipProductTest, ClassOfNoStepsDoesNotLoopForever) {
    // A class of no steps fits every budget: the draws must still end.
    CUsaShipProduct* nothing = Plan(ClassOf(0), 3);
    // These 2700 steps give a budget of 100, which the entry itself exceeds, so only the empty
    // class can be drawn and the budget never shrinks.
    Plan(ClassOf(2700), 1);
    SeedRandom(1);
    EXPECT_EQ(m_schedule.SelectShipsInDock(), nothing);
}

TEST_F(UsaShipProductTest, RecordsRoundTripSkipAndForget) {
    CClass* cruiser = ClassOf(100);
    CClass* carrier = ClassOf(300);
    Plan(cruiser, 12)->m_nShipNameIndex = 463;
    Plan(carrier, 99, 1);
    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // When writing, the link pass runs before Serialize(); when reading, it runs after, once
        // the entries exist.
        m_schedule.FixupPointers(ar, m_classes);
        m_schedule.Serialize(ar);
        ar << kRecordSentinel;
    });
    // 8 bytes ahead of the entries, two entries of 20 bytes, and 4 for the sentinel.
    ASSERT_EQ(bytes.size(), 8u + 2 * 20 + 4);
    bytes[8] = 7; // an entry's version is not examined

    CUsaShipProductArray back;
    back.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        EXPECT_EQ(back.GetAtOrNull(0)->m_pClass, nullptr); // only the link pass brings classes
        back.FixupPointers(ar, m_classes);
        // Finding the sentinel here shows that loading consumed exactly the record and nothing
        // after it.
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAtOrNull(0)->m_nShipNameIndex, 463);
    EXPECT_EQ(back.GetAtOrNull(0)->m_pClass, cruiser);
    EXPECT_EQ(back.GetAtOrNull(1)->m_nTurn, 99);
    EXPECT_EQ(back.GetAtOrNull(1)->m_bBuilt, 1);

    // Skipping must stop at the same place as loading, even with the altered version byte still in
    // the record.
    ReadRecord(bytes, [](CArchive& ar) {
        CUsaShipProductArray::SkipRecord(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });

    // Only the pointer is cleared; the entry stays in the schedule, and entries of other classes
    // keep theirs.
    back.ForgetClass(cruiser);
    EXPECT_EQ(back.GetAtOrNull(0)->m_pClass, nullptr);
    EXPECT_EQ(back.GetAtOrNull(1)->m_pClass, carrier);
}

TEST_F(UsaShipProductTest, ImportChoosesTheTableByCode) {
    // The imported entries refer to classes by index, up to 231 in the checks below, so the array
    // must be filled that far.
    for (int i = 0; i < 240; ++i)
        ClassOf(10);
    m_schedule.ImportSchedule(1, m_classes);
    ASSERT_GT(m_schedule.GetSize(), 0);
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_nShipNameIndex, 463);
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_pClass, m_classes.GetAtOrNull(153));
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_nTurn, DateToTurn(1942, 3, 7));
    // Each import replaces the schedule: entry 0 now comes from another table.
    m_schedule.ImportSchedule(7, m_classes);
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_nShipNameIndex, -1);
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_pClass, m_classes.GetAtOrNull(168));
    m_schedule.ImportSchedule(201, m_classes);
    EXPECT_EQ(m_schedule.GetAtOrNull(0)->m_pClass, m_classes.GetAtOrNull(231));
    // These codes leave the schedule empty, and the first of them also has to remove what code 201
    // brought in.
    for (int code : {2, 102, 202}) {
        m_schedule.ImportSchedule(code, m_classes);
        EXPECT_EQ(m_schedule.GetSize(), 0) << code;
    }
}

} // namespace
