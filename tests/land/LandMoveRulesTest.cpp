// The land move's rules: the entries cut to the not-moved units, the destination's room and the
// stock ceiling, the rows whose type has no slot at the destination, the grade-5 road's loss and
// its question, and what OK does to both bases.
#include "land/LandMoveRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/Materials.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/NoticeRecorder.h"

namespace {

class LandMoveRulesTest : public BaseRulesFixture, public ::testing::Test {
protected:
    LandMoveRulesTest() {
        source = MakeBase("ラエ");
        destination = MakeBase("サラモア");
        destination->m_nArea = 2; // room for 990
        source->m_pNeighbour[1] = destination;
        source->m_nRoadGrade[1] = 2;
        destination->m_pNeighbour[0] = source;
        destination->m_nRoadGrade[0] = 2;
    }

    void SetRoadGrade(int grade) {
        source->m_nRoadGrade[1] = grade;
        destination->m_nRoadGrade[0] = grade;
    }
    static void SetStocks(CBase& base, int fuelNotMoved, int fuelMoved, int ammoNotMoved, int ammoMoved) {
        base.AddStock(kMaterialFuel, CBase::kNotMoved, fuelNotMoved);
        base.AddStock(kMaterialFuel, CBase::kMoved, fuelMoved);
        base.AddStock(kMaterialAmmunition, CBase::kNotMoved, ammoNotMoved);
        base.AddStock(kMaterialAmmunition, CBase::kMoved, ammoMoved);
    }
    static std::vector<int> Stocks(const CBase& base) {
        return {base.GetStock(kMaterialFuel, 0), base.GetStock(kMaterialFuel, 1), base.GetStock(kMaterialAmmunition, 0),
                base.GetStock(kMaterialAmmunition, 1)};
    }

    CBase* source = nullptr;
    CBase* destination = nullptr;
    NoticeRecorder notices;
};

TEST_F(LandMoveRulesTest, AGradeFiveRoadLosesTheSmallerHalfOfEveryEntryAfterYes) {
    SetRoadGrade(5);
    Load(source->m_CorpsList, {{attack, 10, 0}});
    Load(destination->m_CorpsList, {{guard, 6, 0}});
    SetStocks(*source, 20, 0, 3, 0);
    SetStocks(*destination, 0, 0, 0, 0);
    CLandMoveRules rules(*source, *destination);
    EXPECT_EQ(rules.Apply(0, 7), 7);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kFuel, 9), 9);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kAmmunition, 1), 1);
    notices.Answer(kNoticeYes);

    EXPECT_TRUE(rules.ExecuteMove());

    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(std::string(notices.Notices()[0].caption.GetString()), "５級道路");
    EXPECT_EQ(notices.Questions(), std::vector<std::string>{"５級道路の為、移動量の半分が損失します\n移動しますか？"});
    EXPECT_EQ(Contents(source->m_CorpsList), (std::vector<CorpsSlot>{{attack, 3, 0}}));
    EXPECT_EQ(Contents(destination->m_CorpsList), (std::vector<CorpsSlot>{{guard, 6, 0}, {attack, 0, 4}}));
    EXPECT_EQ(Stocks(*source), (std::vector<int>{11, 0, 2, 0}));
    EXPECT_EQ(Stocks(*destination), (std::vector<int>{0, 5, 0, 1}));
}

TEST_F(LandMoveRulesTest, NoOnTheGradeFiveQuestionChangesNothingAndKeepsTheEntries) {
    SetRoadGrade(5);
    Load(source->m_CorpsList, {{attack, 10, 0}});
    SetStocks(*source, 20, 0, 3, 0);
    CLandMoveRules rules(*source, *destination);
    rules.Apply(0, 7);
    rules.Apply(CLandMoveRules::kFuel, 9);
    notices.Answer(kNoticeNo);

    EXPECT_FALSE(rules.ExecuteMove());

    EXPECT_EQ(notices.Count(), 1u);
    EXPECT_EQ(Contents(source->m_CorpsList), (std::vector<CorpsSlot>{{attack, 10, 0}}));
    EXPECT_TRUE(Contents(destination->m_CorpsList).empty());
    EXPECT_EQ(Stocks(*source), (std::vector<int>{20, 0, 3, 0}));
    EXPECT_EQ(Stocks(*destination), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(rules.GetEntry(0), 7);
    EXPECT_TRUE(rules.IsAnythingToMove());
}

TEST_F(LandMoveRulesTest, AnOrdinaryRoadMovesEverythingWithoutAQuestionAndCompactsTheSource) {
    Load(source->m_CorpsList, {{attack, 10, 0}, {guard, 5, 2}, {engineer, 4, 0}});
    Load(destination->m_CorpsList, {{engineer, 3, 1}});
    SetStocks(*source, 100, 40, 50, 0);
    SetStocks(*destination, 7, 8, 0, 2);
    CLandMoveRules rules(*source, *destination);
    EXPECT_EQ(rules.Apply(0, CLandMoveRules::kMaximum), 10);
    EXPECT_EQ(rules.Apply(1, 5), 5);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kFuel, 60), 60);
    // Before OK the copies show the move and the bases are untouched.
    EXPECT_EQ(Contents(rules.GetSourceCopy()),
              (std::vector<CorpsSlot>{{attack, 0, 0}, {guard, 0, 2}, {engineer, 4, 0}}));
    EXPECT_EQ(Contents(rules.GetDestinationCopy()),
              (std::vector<CorpsSlot>{{engineer, 3, 1}, {attack, 0, 10}, {guard, 0, 5}}));
    EXPECT_EQ(rules.GetSourceStock(kMaterialFuel, 0), 40);
    EXPECT_EQ(rules.GetDestinationStock(kMaterialFuel, 1), 68);
    EXPECT_EQ(Stocks(*source), (std::vector<int>{100, 40, 50, 0}));

    EXPECT_TRUE(rules.ExecuteMove());

    EXPECT_EQ(notices.Count(), 0u);
    EXPECT_EQ(Contents(source->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 2}, {engineer, 4, 0}}));
    EXPECT_EQ(Contents(destination->m_CorpsList),
              (std::vector<CorpsSlot>{{engineer, 3, 1}, {attack, 0, 10}, {guard, 0, 5}}));
    EXPECT_EQ(Stocks(*source), (std::vector<int>{40, 40, 50, 0}));
    EXPECT_EQ(Stocks(*destination), (std::vector<int>{7, 68, 0, 2}));
}

TEST_F(LandMoveRulesTest, NothingEnteredMovesNothing) {
    Load(source->m_CorpsList, {{attack, 10, 0}});
    SetRoadGrade(5);
    CLandMoveRules rules(*source, *destination);
    EXPECT_FALSE(rules.IsAnythingToMove());
    EXPECT_FALSE(rules.ExecuteMove());
    EXPECT_EQ(notices.Count(), 0u);
    EXPECT_EQ(Contents(source->m_CorpsList), (std::vector<CorpsSlot>{{attack, 10, 0}}));
}

TEST_F(LandMoveRulesTest, UnitsThatMovedThisTurnCannotBeEntered) {
    Load(source->m_CorpsList, {{attack, 0, 12}, {guard, 3, 8}});
    CLandMoveRules rules(*source, *destination);
    EXPECT_TRUE(rules.HasRow(0));
    EXPECT_EQ(rules.GetLimit(0), 0);
    EXPECT_EQ(rules.Apply(0, 5), 0);
    EXPECT_EQ(rules.Apply(0, CLandMoveRules::kMaximum), 0);
    EXPECT_EQ(rules.Apply(1, CLandMoveRules::kMaximum), 3);
    EXPECT_EQ(rules.Apply(1, 9), 3);
    EXPECT_FALSE(rules.HasRow(2));
    EXPECT_EQ(rules.Apply(2, 4), 0);
}

TEST_F(LandMoveRulesTest, AMiddleSizedDestinationHoldingFiveHundredThirtyTakesTenInAll) {
    destination->m_nArea = 1; // 中
    Load(destination->m_CorpsList, {{guard, 500, 30}});
    Load(source->m_CorpsList, {{attack, 40, 0}, {engineer, 30, 0}});
    CLandMoveRules rules(*source, *destination);
    EXPECT_EQ(destination->GetUnitCapacity(), 540);

    EXPECT_EQ(rules.Apply(0, 999), 10);
    EXPECT_EQ(rules.Apply(1, CLandMoveRules::kMaximum), 0);
    EXPECT_EQ(rules.Apply(0, 4), 4);
    EXPECT_EQ(rules.GetLimit(1), 6);
    EXPECT_EQ(rules.Apply(1, 30), 6);
    EXPECT_EQ(rules.GetDestinationCopy().GetTotal(CCorpsList::kBoth), 540);
    // Lowering one entry frees room for the other.
    EXPECT_EQ(rules.Apply(0, 1), 1);
    EXPECT_EQ(rules.GetLimit(1), 9);
}

TEST_F(LandMoveRulesTest, AFullDestinationRefusesOtherTypesButTakesItsOwn) {
    Load(destination->m_CorpsList, {{attack2, 1, 0},
                                    {guard, 1, 0},
                                    {engineer, 1, 0},
                                    {maintenance, 1, 0},
                                    {militia, 1, 0},
                                    {airborne, 1, 0},
                                    {security, 1, 0}});
    Load(source->m_CorpsList, {{attack, 5, 0}, {tankA, 5, 0}, {guard, 5, 0}});
    CLandMoveRules rules(*source, *destination);
    // Seven types: either new type may take the eighth slot.
    EXPECT_TRUE(rules.IsRowEnabled(0));
    EXPECT_TRUE(rules.IsRowEnabled(1));
    EXPECT_EQ(rules.Apply(1, 2), 2);
    // Now the destination has eight: the other new type cannot come, its own type still can.
    EXPECT_FALSE(rules.IsRowEnabled(0));
    EXPECT_TRUE(rules.IsRowEnabled(1));
    EXPECT_TRUE(rules.IsRowEnabled(2));
    EXPECT_EQ(rules.Apply(0, 5), 0);
    EXPECT_EQ(rules.Apply(2, 5), 5);
    // Taking the entry back frees the slot again.
    EXPECT_EQ(rules.Apply(1, 0), 0);
    EXPECT_TRUE(rules.IsRowEnabled(0));
    EXPECT_EQ(rules.Apply(0, 5), 5);
}

TEST_F(LandMoveRulesTest, StockEntriesStopAtTheNotMovedStockAndTheDestinationsCeiling) {
    SetStocks(*source, 500, 900, 80, 0);
    SetStocks(*destination, 0, 9999989, 0, 0);
    CLandMoveRules rules(*source, *destination);
    // The moved half of the source never goes.
    EXPECT_EQ(rules.Apply(CLandMoveRules::kFuel, CLandMoveRules::kMaximum), 10);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kAmmunition, CLandMoveRules::kMaximum), 80);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kAmmunition, 81), 80);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kAmmunition, -7), 0);
}

TEST_F(LandMoveRulesTest, ASourceStockBelowZeroGivesNothing) {
    source->SubStock(kMaterialFuel, CBase::kNotMoved, 30);
    CLandMoveRules rules(*source, *destination);
    EXPECT_EQ(rules.GetLimit(CLandMoveRules::kFuel), 0);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kFuel, CLandMoveRules::kMaximum), 0);
    EXPECT_FALSE(rules.IsAnythingToMove());
}

TEST_F(LandMoveRulesTest, TypedAmountsReadAsTheFieldShowsThem) {
    struct Case {
        const char* text;
        int read;
    };
    for (const Case& c : {Case{"最大", CLandMoveRules::kMaximum}, Case{"12", 12}, Case{"0", 0},
                          Case{"99999999999999999999", INT_MAX}, Case{"-1", 0}, Case{"abc", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CLandMoveRules::ReadTypedAmount(c.text), c.read);
    }
    // A saturated amount is cut to the limit like any other.
    SetStocks(*source, 1234, 0, 0, 0);
    CLandMoveRules rules(*source, *destination);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kFuel, CLandMoveRules::ReadTypedAmount("99999999999999999999")), 1234);
    EXPECT_EQ(rules.Apply(CLandMoveRules::kFuel, CLandMoveRules::ReadTypedAmount("最大")), 1234);
}

} // namespace
