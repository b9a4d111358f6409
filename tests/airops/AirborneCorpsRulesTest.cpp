// Choosing airborne troops without a window: only flying airborne units, each row up to its units
// and to what the capacity not used by the other rows lifts, totals in tons with one decimal, and
// the troops handed back as not-moved units. The garrison is never changed.
#include "airops/AirborneCorpsRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/AirList.h"
#include "tests/model/CorpsListFixture.h"

namespace {

class AirborneCorpsRulesTest : public ::testing::Test, public CorpsListFixture {
protected:
    AirborneCorpsRulesTest() {
        // 1.2 t and 2.5 t per unit.
        light = Make("挺進", kCorpsKindAirborne);
        light->m_nAirTransportWeight = 12;
        heavy = Make("滑空", kCorpsKindAirborne);
        heavy->m_nAirTransportWeight = 25;
        attack->m_nAirTransportWeight = 10;
        transport.m_strShortName = "零式輸送機";
        transport.m_nTransportCapacity = 25;
    }
    // Five transports of 2.5 t lift 12.5 t; moved aircraft lift nothing.
    void Fly(int notMoved, int moved = 0) {
        const int slot = aircraft.FindOrAddSlot(&transport);
        aircraft.AddCount(slot, CAirList::kNotMoved, notMoved);
        aircraft.AddCount(slot, CAirList::kMoved, moved);
    }

    CCorps* light = nullptr;
    CCorps* heavy = nullptr;
    CAir transport;
    CAirList aircraft;
    CCorpsList garrison;
};

TEST_F(AirborneCorpsRulesTest, WithoutAirborneUnitsNothingCanBeChosen) {
    Load(garrison, {{attack, 6, 0}, {guard, 3, 1}});
    Fly(5);
    CAirborneCorpsRules rules(&garrison, &aircraft);
    for (int row : {0, 1}) {
        EXPECT_TRUE(rules.HasRow(row));
        EXPECT_EQ(rules.GetRefusal(row), CAirborneCorpsRules::kRefuseNotAirborne) << row;
        EXPECT_EQ(rules.SetCount(row, CAirborneCorpsRules::kMaximum), 0) << row;
        EXPECT_EQ(rules.SetCount(row, 2), 0) << "a refused row takes no typed count either";
    }
    EXPECT_FALSE(rules.HasRow(2));
    EXPECT_EQ(rules.GetRefusal(2), 0);
    EXPECT_FALSE(rules.HasChoice());
    EXPECT_EQ(rules.TakeTroops()->CountLeadingSlots(), 0);
}

// 12.5 t: 5 of the light units (6.0 t) leave 6.5 t, two heavy ones (5.0 t); the light row may then
// grow to (12.5 - 5.0) / 1.2 = 6, and the heavy row keeps its two.
TEST_F(AirborneCorpsRulesTest, EachRowTakesWhatTheOtherRowsLeaveOfTheCapacity) {
    Load(garrison, {{attack, 4, 0}, {light, 10, 2}, {heavy, 3, 0}});
    Fly(5, 4);
    CAirborneCorpsRules rules(&garrison, &aircraft);
    EXPECT_EQ(rules.GetCapacity(), 125);
    EXPECT_EQ(rules.GetCapacityText(), "12.5");
    EXPECT_EQ(rules.GetMaxCount(1), 10) << "alone: 125 / 12 = 10, all ten there";
    EXPECT_EQ(rules.SetCount(1, 5), 5);
    EXPECT_EQ(rules.GetMaxCount(2), 2);
    EXPECT_EQ(rules.SetCount(2, CAirborneCorpsRules::kMaximum), 2);
    EXPECT_EQ(rules.GetWeightChosenText(), "11.0");
    EXPECT_EQ(rules.SetCount(1, CAirborneCorpsRules::kMaximum), 6);
    EXPECT_EQ(rules.GetChosen(2), 2) << "a filled row keeps its count when another changes";
    EXPECT_EQ(rules.GetUnitsChosen(), 8);
    EXPECT_EQ(rules.GetUnitsChosenText(), "8");
    EXPECT_EQ(rules.GetWeightChosen(), 122);
    EXPECT_EQ(rules.GetWeightChosenText(), "12.2");
    EXPECT_EQ(rules.SetCount(2, 3), 2) << "with its own 5.0 t back the row lifts two, not three";
    EXPECT_EQ(rules.SetCount(1, 99), 6);
    EXPECT_TRUE(rules.HasChoice());
    // The rows' texts: the light units left not moved, the moved ones, the weight in whole tons.
    EXPECT_EQ(rules.GetNameText(1), "挺進");
    EXPECT_EQ(rules.GetRemainingText(1), "4");
    EXPECT_EQ(rules.GetMovedText(1), "2");
    EXPECT_EQ(rules.GetWeightText(2), "2");
    EXPECT_EQ(rules.GetRefusal(0), CAirborneCorpsRules::kRefuseNotAirborne);

    const std::unique_ptr<CCorpsList> troops = rules.TakeTroops();
    EXPECT_EQ(Contents(*troops), (std::vector<CorpsSlot>{{light, 6, 0}, {heavy, 2, 0}}));
    EXPECT_EQ(Contents(garrison), (std::vector<CorpsSlot>{{attack, 4, 0}, {light, 10, 2}, {heavy, 3, 0}}))
        << "the garrison stays as it was";
}

TEST_F(AirborneCorpsRulesTest, RequestsBelowZeroAndBackToZero) {
    Load(garrison, {{light, 10, 0}});
    Fly(5);
    CAirborneCorpsRules rules(&garrison, &aircraft);
    EXPECT_EQ(rules.SetCount(0, 4), 4);
    EXPECT_EQ(rules.SetCount(0, -7), 0) << "no negative count adds units to the garrison";
    EXPECT_EQ(rules.GetRemainingText(0), "10");
    EXPECT_EQ(rules.SetCount(0, 4), 4);
    EXPECT_EQ(rules.SetCount(0, 0), 0);
    EXPECT_FALSE(rules.HasChoice()) << "back to nothing, OK is withdrawn";
}

// A unit weighing nothing is limited by the units there alone, even without any capacity; one
// that cannot fly (-1) is refused.
TEST_F(AirborneCorpsRulesTest, WeightlessUnitsAreLimitedByTheirNumberAndGroundedOnesRefused) {
    CCorps* weightless = Make("空挺軽", kCorpsKindAirborne);
    weightless->m_nAirTransportWeight = 0;
    CCorps* grounded = Make("空挺重", kCorpsKindAirborne);
    grounded->m_nAirTransportWeight = -1;
    Load(garrison, {{weightless, 7, 1}, {grounded, 4, 0}});
    CAirborneCorpsRules rules(&garrison, nullptr);
    EXPECT_EQ(rules.GetCapacityText(), "0.0");
    EXPECT_EQ(rules.SetCount(0, CAirborneCorpsRules::kMaximum), 7);
    EXPECT_EQ(rules.GetWeightChosenText(), "0.0");
    EXPECT_EQ(rules.GetRefusal(1), CAirborneCorpsRules::kRefuseCannotFly);
    EXPECT_EQ(rules.GetWeightText(1), "-");
    EXPECT_EQ(rules.SetCount(1, CAirborneCorpsRules::kMaximum), 0);
    EXPECT_EQ(rules.SetCount(1, 2), 0);
}

TEST_F(AirborneCorpsRulesTest, TenthsOfATonAreShownAsTonsWithOneDecimal) {
    const struct {
        int tenths;
        const char* text;
    } cases[] = {{0, "0.0"}, {7, "0.7"}, {25, "2.5"}, {120, "12.0"}, {1234, "123.4"}};
    for (const auto& c : cases)
        EXPECT_EQ(CAirborneCorpsRules::FormatTenths(c.tenths), c.text) << c.tenths;
}

TEST_F(AirborneCorpsRulesTest, NoGarrisonGivesAnEmptyTable) {
    Fly(2);
    CAirborneCorpsRules rules(nullptr, &aircraft);
    EXPECT_EQ(rules.GetCapacity(), 50);
    for (int row = 0; row < CAirborneCorpsRules::kRows; ++row)
        EXPECT_FALSE(rules.HasRow(row));
    EXPECT_EQ(rules.SetCount(0, CAirborneCorpsRules::kMaximum), 0);
    EXPECT_EQ(rules.SetCount(8, 1), 0) << "no row beyond the eighth";
}

} // namespace
