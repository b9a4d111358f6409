// The overland retreat's rules: the entries cut to the units and the destination's room, the
// row refused when the destination holds eight other types (and freed by a disbanding there),
// the two questions of OK and the list of units that march.
#include "land/RetreatRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/RefusalTexts.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/NoticeRecorder.h"

namespace {

// Each test builds CRetreatRules from source, destination and a stack of units, enters numbers
// with Apply and reads back the limits, the questions or the marching list. In a CorpsSlot the
// first number counts not-moved units and the second moved ones. googletest makes a new fixture
// for every test, so the bases and the recorded notices start afresh each time.
class RetreatRulesTest : public BaseRulesFixture, public ::testing::Test {
protected:
    RetreatRulesTest() {
        source = MakeBase("ラバウル");
        destination = MakeBase("ココポ");
        destination->m_nArea = 2; // room for 990
        // The neighbour and its road grade share index 0; both must be set for the rules to find
        // the grade of this road. Grade 3 is the ordinary case, which brings no road question.
        source->m_pNeighbour[0] = destination;
        source->m_nRoadGrade[0] = 3;
    }

    void SetRoadGrade(int grade) { source->m_nRoadGrade[0] = grade; }

    // The destination holds five units of each of seven types, followed by more.
    void LoadSevenTypesAtDestination(const std::vector<CorpsSlot>& more = {}) {
        // Seven types leave one of the eight slots free. attack, tankA and tankB are left out so
        // that tests can bring them as new types, and 35 units are far below the room for 990, so
        // only the type limit can refuse a row.
        std::vector<CorpsSlot> slots{{attack2, 5, 0}, {guard, 5, 0},    {engineer, 5, 0}, {maintenance, 5, 0},
                                     {militia, 5, 0}, {airborne, 5, 0}, {security, 5, 0}};
        slots.insert(slots.end(), more.begin(), more.end());
        Load(destination->m_CorpsList, slots);
    }

    CBase* source = nullptr;
    CBase* destination = nullptr;
    NoticeRecorder notices;
};

// With no entries all 52 units would be lost, which brings the first question; the road question
// follows even though nobody marches.
TEST_F(RetreatRulesTest, OkWithNothingEnteredAsksBothQuestionsOnAGradeFiveRoad) {
    SetRoadGrade(5);
    const CCorpsList units = Stack({{attack, 40, 0}, {guard, 12, 0}});
    CRetreatRules rules(*source, *destination, units);
    notices.AnswerQuestions(kNoticeYes);

    EXPECT_TRUE(rules.Accept());

    EXPECT_EQ(notices.Questions(), (std::vector<std::string>{"撤退しない兵力は消滅しますが終了しますか？",
                                                             "５級道路の為、移動量の半分が損失します\n移動しますか？"}));
    EXPECT_EQ(std::string(notices.Notices()[0].caption.GetString()), "設定終了");
    EXPECT_EQ(std::string(notices.Notices()[1].caption.GetString()), "５級道路");
    // The list starts with tanks in it to show that GetRetreatList replaces the old contents
    // instead of adding to them.
    CCorpsList marching = Stack({{tankA, 3, 0}});
    rules.GetRetreatList(marching);
    EXPECT_TRUE(Contents(marching).empty());
}

TEST_F(RetreatRulesTest, AnyAnswerButYesKeepsTheDialogOpen) {
    SetRoadGrade(5);
    const CCorpsList units = Stack({{attack, 40, 0}});
    CRetreatRules rules(*source, *destination, units);
    // 20 of the 40 stay behind, so OK has a loss to ask about.
    rules.Apply(0, 20);

    notices.Answer(kNoticeNo);
    EXPECT_FALSE(rules.Accept());
    EXPECT_EQ(notices.Count(), 1u); // the road is not asked about

    // Answers are used up in the order queued: yes to the loss, no to the road. The count runs on
    // from the first attempt, 1 + 2 = 3.
    notices.Answer(kNoticeYes);
    notices.Answer(kNoticeNo);
    EXPECT_FALSE(rules.Accept());
    EXPECT_EQ(notices.Count(), 3u);
}

TEST_F(RetreatRulesTest, OnAnOrdinaryRoadOnlyTheLossIsConfirmed) {
    const CCorpsList units = Stack({{attack, 40, 0}});
    CRetreatRules rules(*source, *destination, units);
    notices.AnswerQuestions(kNoticeYes);
    EXPECT_TRUE(rules.Accept());
    EXPECT_EQ(notices.Count(), 1u);
}

// With nobody left behind Accept returns true at once, so even the grade-5 road is not asked
// about.
TEST_F(RetreatRulesTest, EveryUnitEnteredClosesWithoutAQuestion) {
    SetRoadGrade(5);
    const CCorpsList units = Stack({{attack, 40, 0}, {guard, 12, 0}});
    CRetreatRules rules(*source, *destination, units);
    EXPECT_EQ(rules.Apply(0, CRetreatRules::kMaximum), 40);
    EXPECT_EQ(rules.Apply(1, 12), 12);

    EXPECT_TRUE(rules.Accept());
    EXPECT_EQ(notices.Count(), 0u);
    CCorpsList marching;
    rules.GetRetreatList(marching);
    EXPECT_EQ(Contents(marching), (std::vector<CorpsSlot>{{attack, 40, 0}, {guard, 12, 0}}));
    EXPECT_EQ(rules.GetUnitsLeft(), 0);
}

TEST_F(RetreatRulesTest, TheSmallDestinationTakesTheTenItHasRoomFor) {
    destination->m_nArea = 0; // 小: 270 units
    // 200 not moved and 60 moved both take up room: 270 - 260 leaves 10 for all rows together.
    Load(destination->m_CorpsList, {{guard, 200, 60}});
    const CCorpsList units = Stack({{attack, 40, 0}, {engineer, 30, 0}});
    CRetreatRules rules(*source, *destination, units);
    EXPECT_EQ(rules.GetCapacity(), 270);

    EXPECT_EQ(rules.Apply(0, 999), 10);
    EXPECT_EQ(rules.Apply(1, CRetreatRules::kMaximum), 0);
    // Apply replaces the row's entry, it doesn't add to it. Going from 10 down to 4 gives back 6
    // places, which row 1 can then take.
    EXPECT_EQ(rules.Apply(0, 4), 4);
    EXPECT_EQ(rules.GetLimit(1), 6);
    EXPECT_EQ(rules.Apply(1, 30), 6);
    EXPECT_EQ(rules.GetDestinationTotal(), 270);
    // The destination shows the newcomers as moved units.
    EXPECT_EQ(Contents(rules.GetDestinationCopy()),
              (std::vector<CorpsSlot>{{guard, 200, 60}, {attack, 0, 4}, {engineer, 0, 6}}));
    EXPECT_EQ(rules.GetLeft(0), 36);
    EXPECT_EQ(rules.GetLeft(1), 24);
}

TEST_F(RetreatRulesTest, ARequestIsCutToTheRowsUnitsAndNeverBelowZero) {
    // Only the 40 not-moved units can be entered; the 5 moved ones can't march.
    const CCorpsList units = Stack({{attack, 40, 5}});
    CRetreatRules rules(*source, *destination, units);
    struct Case {
        int asked;
        int taken;
    } cases[] = {{999, 40}, {INT_MAX, 40}, {CRetreatRules::kMaximum, 40}, {17, 17}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(rules.Apply(0, c.asked), c.taken) << c.asked;
        EXPECT_EQ(rules.GetEntry(0), c.taken);
        EXPECT_EQ(rules.GetLeft(0), 40 - c.taken);
    }
    // A row's own entry never counts against its limit.
    rules.Apply(0, 30);
    // With 30 entered the limit is still 40, not 10, since a new entry takes the place of the old
    // one.
    EXPECT_EQ(rules.GetLimit(0), 40);
    // The moved units stay behind: the total left counts them.
    EXPECT_EQ(rules.GetUnitsLeft(), 15);
}

TEST_F(RetreatRulesTest, ARowTheFullDestinationCannotTakeIsRefusedUntilADisbandingThere) {
    // The eighth type fills the last slot, so attack, which is new there, finds none, while guard
    // joins its own type.
    LoadSevenTypesAtDestination({{tankB, 5, 0}});
    const CCorpsList units = Stack({{attack, 40, 0}, {guard, 10, 0}});
    CRetreatRules rules(*source, *destination, units);

    EXPECT_EQ(rules.GetReason(0), CRetreatRules::kReasonTooManyTypes);
    EXPECT_STREQ(GetRefusalText(rules.GetReason(0)), "種類数オーバー");
    EXPECT_FALSE(rules.IsEnabled(0));
    EXPECT_EQ(rules.Apply(0, 10), 0);
    EXPECT_TRUE(rules.IsEnabled(1)); // its type is there already
    EXPECT_EQ(rules.Apply(1, 10), 10);

    destination->RemoveCorpsType(militia); // the disband dialog emptied one type
    // The rules work on their own copy of the destination, so a change in the base shows only
    // after this call.
    rules.ReloadDestination();
    EXPECT_TRUE(rules.IsEnabled(0));
    EXPECT_EQ(rules.GetEntry(1), 10); // the entries stay
    EXPECT_EQ(rules.Apply(0, 25), 25);
}

TEST_F(RetreatRulesTest, TheLastFreeSlotGoesToTheRowThatTakesItAndComesBackWithIt) {
    LoadSevenTypesAtDestination();
    const CCorpsList units = Stack({{attack, 40, 0}, {tankA, 10, 0}});
    CRetreatRules rules(*source, *destination, units);
    EXPECT_TRUE(rules.IsEnabled(0));
    EXPECT_TRUE(rules.IsEnabled(1));

    // Three tanks claim the eighth slot in the copy. Row 0 is now refused, but row 1 stays open
    // because its type is already counted there.
    EXPECT_EQ(rules.Apply(1, 3), 3);
    EXPECT_EQ(rules.GetReason(0), CRetreatRules::kReasonTooManyTypes);
    EXPECT_TRUE(rules.IsEnabled(1));

    // An entry of zero removes the type from the copy and frees the slot again.
    EXPECT_EQ(rules.Apply(1, 0), 0);
    EXPECT_TRUE(rules.IsEnabled(0));
}

TEST_F(RetreatRulesTest, TheMarchingListHoldsTheEntriesCompacted) {
    const CCorpsList units = Stack({{attack, 40, 0}, {guard, 12, 0}, {tankA, 6, 0}});
    CRetreatRules rules(*source, *destination, units);
    rules.Apply(0, 7);
    rules.Apply(2, 6);
    // 58 - 13 = 45 units stay behind, so Accept asks about the loss and needs a yes.
    notices.AnswerQuestions(kNoticeYes);
    ASSERT_TRUE(rules.Accept());

    CCorpsList marching;
    rules.GetRetreatList(marching);
    // Row 1 has no entry, so guard is left out and tankA moves up to the second slot without a
    // gap.
    EXPECT_EQ(Contents(marching), (std::vector<CorpsSlot>{{attack, 7, 0}, {tankA, 6, 0}}));
    // The game is not touched: the garrison and the retreating stack are as they were.
    EXPECT_TRUE(Contents(destination->m_CorpsList).empty());
    EXPECT_EQ(Contents(units), (std::vector<CorpsSlot>{{attack, 40, 0}, {guard, 12, 0}, {tankA, 6, 0}}));
}

TEST_F(RetreatRulesTest, RowsWithoutATypeTakeNothing) {
    const CCorpsList units = Stack({{attack, 40, 0}});
    CRetreatRules rules(*source, *destination, units);
    // Row 1 is an empty slot of the stack; 8 and -1 test indexes past either end, which must be
    // turned down without reading the list there.
    EXPECT_FALSE(rules.HasRow(1));
    EXPECT_FALSE(rules.HasRow(8));
    EXPECT_FALSE(rules.HasRow(-1));
    EXPECT_EQ(rules.Apply(1, 10), 0);
    EXPECT_EQ(rules.Apply(8, 10), 0);
    EXPECT_EQ(rules.GetLimit(-1), 0);
}

} // namespace
