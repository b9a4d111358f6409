/*
 * Checks the change of a base's construction duty: when a question is asked, what the answer does
 * and what becomes of the railway being laid. ConfirmChoice comes first and decides whether the
 * choice may stand, asking if it must; Apply then writes it. A railway is held in two places, as
 * the duty of both end bases and as a pair of bases with a progress count in the train array, so
 * the tests look at both. The recorder gives the prepared answer to a question and keeps its text,
 * style and default button.
 */
#include "industry/ConstructionDuty.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "industry/TrainArray.h"
#include "model/Base.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace {

// Four bases: 牡丹江 and 東安 lay a line at 40 percent; ﾊﾙﾋﾟﾝ and 孫呉 are free.
class ConstructionDutyTest : public ::testing::Test {
protected:
    ConstructionDutyTest() {
        for (const char* name : {"牡丹江", "東安", "ﾊﾙﾋﾟﾝ", "孫呉"}) {
            m_bases.push_back(std::make_unique<CBase>());
            m_bases.back()->SetName(name);
        }
        m_trains.m_bOwnsElements = 1;
        // The progress is written after the start, because a newly begun line counts from 0.
        m_trains.StartConstruction(B(0), B(1));
        m_trains.m_nBuildProgress = 40;
    }
    CBase* B(int i) { return m_bases[static_cast<size_t>(i)].get(); }
    // The dialog's OK: asked first, applied when it may close.
    bool ChooseAndAccept(CBase& base, int duty, CBase* partner) {
        // A refusal must return before Apply runs, so that bases and line stay as they were.
        if (!CConstructionDutyRules::ConfirmChoice(m_trains, base, duty, partner)) return false;
        CConstructionDutyRules::Apply(m_trains, base, duty, partner);
        return true;
    }

    std::vector<std::unique_ptr<CBase>> m_bases;
    CTrainArray m_trains;
    NoticeRecorder m_told;
};

TEST_F(ConstructionDutyTest, TheLineUnderConstructionChosenAgainInEitherOrderAsksNothing) {
    // The pair is offered as 0 and 1, then as 1 and 0. The reversed choice still leaves B(0) as
    // the first end, which shows that the line is kept and not started anew.
    for (int first : {0, 1}) {
        EXPECT_TRUE(ChooseAndAccept(*B(first), ConstructionDuty::kRailway, B(1 - first)));
        EXPECT_EQ(m_trains.m_pBuildBase1, B(0));
        EXPECT_EQ(m_trains.m_pBuildBase2, B(1));
        EXPECT_EQ(m_trains.m_nBuildProgress, 40) << "the work done stays";
    }
    EXPECT_EQ(m_told.Count(), 0u);
}

TEST_F(ConstructionDutyTest, AnotherPairAsksAndYesMovesTheWorkThere) {
    // The answer has to be ready beforehand, because the question is asked inside ConfirmChoice.
    m_told.Answer(kNoticeYes);
    EXPECT_TRUE(ChooseAndAccept(*B(2), ConstructionDuty::kRailway, B(3)));
    ASSERT_EQ(m_told.Count(), 1u);
    EXPECT_EQ(m_told.Notices()[0].style, 1);
    EXPECT_EQ(m_told.Notices()[0].defaultButton, kNoticeNo);
    EXPECT_EQ(m_told.Notices()[0].text,
              "現在 牡丹江 ＜＝＞ 東安 間の鉄道敷設を行っています。\n中断して ﾊﾙﾋﾟﾝ ＜＝＞ 孫呉 間の鉄道敷設に変更しますか？");
    EXPECT_EQ(B(0)->m_nConstruction, ConstructionDuty::kNone);
    EXPECT_EQ(B(1)->m_nConstruction, ConstructionDuty::kNone);
    EXPECT_EQ(B(2)->m_nConstruction, ConstructionDuty::kRailway);
    EXPECT_EQ(B(3)->m_nConstruction, ConstructionDuty::kRailway);
    // Asked with the ends swapped on purpose: the pair counts as the same line either way round.
    EXPECT_TRUE(m_trains.IsUnderConstruction(B(3), B(2)));
    // The 40 percent belonged to the old line and are not carried over.
    EXPECT_EQ(m_trains.m_nBuildProgress, 0);
}

TEST_F(ConstructionDutyTest, AnotherPairAnsweredNoKeepsTheDialogOpenAndTheLine) {
    m_told.Answer(kNoticeNo);
    // B(0) is an end of the present line, but sharing one end does not make it the same line, so
    // the question comes.
    EXPECT_FALSE(ChooseAndAccept(*B(0), ConstructionDuty::kRailway, B(2)));
    EXPECT_EQ(m_told.Count(), 1u);
    EXPECT_TRUE(m_trains.IsUnderConstruction(B(0), B(1)));
    EXPECT_EQ(m_trains.m_nBuildProgress, 40);
    EXPECT_EQ(B(2)->m_nConstruction, ConstructionDuty::kNone);
}

TEST_F(ConstructionDutyTest, WithoutALineARailwayStartsWithoutAQuestion) {
    m_trains.CancelConstruction();
    EXPECT_TRUE(ChooseAndAccept(*B(3), ConstructionDuty::kRailway, B(2)));
    EXPECT_EQ(m_told.Count(), 0u);
    // The base whose duty was chosen becomes the first end, its partner the second.
    EXPECT_EQ(m_trains.m_pBuildBase1, B(3));
    EXPECT_EQ(m_trains.m_pBuildBase2, B(2));
}

TEST_F(ConstructionDutyTest, ARailwayWithoutAPartnerCannotBeAccepted) {
    // The refusal is silent: false comes back and no notice is recorded.
    EXPECT_FALSE(CConstructionDutyRules::ConfirmChoice(m_trains, *B(2), ConstructionDuty::kRailway, nullptr));
    EXPECT_EQ(m_told.Count(), 0u);
}

// Another duty for an end of the line gives the line up: both ends end with no duty at all.
TEST_F(ConstructionDutyTest, AnyOtherDutyOnAnEndCancelsTheLine) {
    for (int duty : {ConstructionDuty::kNone, ConstructionDuty::kAirfield, ConstructionDuty::kFortification}) {
        // Each pass gives the line up, so the next one has to start it again.
        m_trains.StartConstruction(B(0), B(1));
        EXPECT_TRUE(ChooseAndAccept(*B(1), duty, nullptr)) << duty;
        // B(1) is left without a duty even when airfield or fortification was chosen: giving up
        // the line clears both ends, and the chosen duty is not set on top.
        EXPECT_EQ(B(0)->m_nConstruction, ConstructionDuty::kNone) << duty;
        EXPECT_EQ(B(1)->m_nConstruction, ConstructionDuty::kNone) << duty;
        EXPECT_EQ(m_trains.m_pBuildBase1, nullptr) << duty;
    }
}

TEST_F(ConstructionDutyTest, AFreeBaseTakesTheChosenDuty) {
    EXPECT_TRUE(ChooseAndAccept(*B(2), ConstructionDuty::kFortification, nullptr));
    EXPECT_EQ(B(2)->m_nConstruction, ConstructionDuty::kFortification);
    EXPECT_TRUE(ChooseAndAccept(*B(2), ConstructionDuty::kAirfield, nullptr));
    EXPECT_EQ(B(2)->m_nConstruction, ConstructionDuty::kAirfield);
    EXPECT_TRUE(m_trains.IsUnderConstruction(B(0), B(1))) << "the line elsewhere goes on";
}

// A base left with the railway duty but on no line: its new duty holds and the line elsewhere
// goes on.
TEST_F(ConstructionDutyTest, AStrayRailwayDutyIsReplacedWithoutTouchingTheLine) {
    // Set by hand, so the duty says railway while the train array knows no such line. The rules
    // have to go by the two ends in the array; going by the duty alone would cancel the line
    // between the other two bases.
    B(3)->m_nConstruction = ConstructionDuty::kRailway;
    EXPECT_EQ(CConstructionDutyRules::PartnerOf(m_trains, *B(3)), nullptr);
    EXPECT_EQ(CConstructionDutyRules::PartnerText(nullptr), CString("工事先なし"));
    EXPECT_TRUE(ChooseAndAccept(*B(3), ConstructionDuty::kAirfield, nullptr));
    EXPECT_EQ(B(3)->m_nConstruction, ConstructionDuty::kAirfield);
    EXPECT_TRUE(m_trains.IsUnderConstruction(B(0), B(1)));
    EXPECT_EQ(m_trains.m_nBuildProgress, 40);
}

TEST_F(ConstructionDutyTest, ThePartnerOfAnEndIsNamed) {
    // The partner is found from the second end as well, not only from the first.
    EXPECT_EQ(CConstructionDutyRules::PartnerOf(m_trains, *B(1)), B(0));
    EXPECT_EQ(CConstructionDutyRules::PartnerText(B(0)), CString("牡丹江"));
}

} // namespace
