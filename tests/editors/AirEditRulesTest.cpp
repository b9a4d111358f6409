// The aircraft-type editor's rules without a window: the bomb-type items with "なし" for no bomb
// in every mission row, the categories whose development is by date, and the turns edited as
// year, month and period.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "editors/AirEditRules.h"

namespace air_edit_rules_test {

using AirRules = CAirEditRules;

TEST(AirEditRulesTest, BombItemsShowNoBombAsNoneAndStoreNoneAsMinusOne) {
    const struct {
        int bombType;
        int item;
    } shown[] = {{-1, 4}, {0, 0}, {1, 1}, {3, 3}, {4, -1}, {7, -1}, {-2, -1}};
    for (const auto& s : shown)
        EXPECT_EQ(AirRules::BombItemOfType(s.bombType), s.item) << s.bombType;
    const struct {
        int item;
        int bombType;
    } stored[] = {{0, 0}, {2, 2}, {3, 3}, {4, -1}, {-1, -1}};
    for (const auto& s : stored)
        EXPECT_EQ(AirRules::BombTypeOfItem(s.item), s.bombType) << s.item;
    ASSERT_EQ(AirRules::BombItems().size(), 5u);
    EXPECT_STREQ(AirRules::BombItems()[4], "なし");
    EXPECT_STREQ(AirRules::BombItems()[0], "航空魚雷");
}

TEST(AirEditRulesTest, TheAlliedCategoriesStartAtTwelve) {
    EXPECT_FALSE(AirRules::IsAlliedCategory(0));
    EXPECT_FALSE(AirRules::IsAlliedCategory(11));
    EXPECT_TRUE(AirRules::IsAlliedCategory(12));
    EXPECT_TRUE(AirRules::IsAlliedCategory(25));
}

TEST(AirEditRulesTest, ADatePartReplacedInTheTurn) {
    using Part = AirRules::DatePart;
    const struct {
        int turn;
        Part part;
        int value;
        int expected;
        const char* what;
    } cases[] = {
        {0, Part::Year, 1944, 360, "December 1941 to December 1944"},
        {360, Part::Month, 3, 270, "to March 1944"},
        {270, Part::Period, 5, 274, "period 5"},
        {274, Part::Period, 0, 0, "period 0 is turn 0"},
        {274, Part::Year, 43, 154, "year 43 is 1943"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AirRules::ReplaceDatePart(c.turn, c.part, c.value), c.expected) << c.what;
}

TEST(AirEditRulesTest, OnlyAPeriodGoingToOrFromZeroReloads) {
    EXPECT_TRUE(AirRules::PeriodChangeReloads(5, 0));
    EXPECT_TRUE(AirRules::PeriodChangeReloads(0, 3));
    EXPECT_FALSE(AirRules::PeriodChangeReloads(1, 10));
    EXPECT_FALSE(AirRules::PeriodChangeReloads(0, 0));
}

TEST(AirEditRulesTest, EveryControlEditsOneThing) {
    std::set<UINT> ids = {AirRules::kName, AirRules::kShortName, AirRules::kRemaining, AirRules::kState,
                          AirRules::kCategory};
    size_t count = ids.size();
    const auto add = [&](UINT id) {
        ids.insert(id);
        ++count;
        EXPECT_EQ(ids.size(), count) << "control " << id << " twice";
    };
    for (const AirRules::Field& field : AirRules::PlainFields())
        add(field.id);
    for (int row = 0; row < kMissionCount; ++row) {
        const AirRules::MissionControls& m = AirRules::Mission(row);
        for (UINT id : {m.mobility, m.bombType, m.bombCount, m.range})
            add(id);
    }
    for (int date = 0; date < AirRules::kDateCount; ++date)
        for (UINT id : AirRules::Date(date).part)
            add(id);
    std::vector<int CAir::*> members;
    for (const AirRules::Field& field : AirRules::PlainFields())
        members.push_back(field.member);
    for (int date = 0; date < AirRules::kDateCount; ++date)
        members.push_back(AirRules::Date(date).turn);
    for (int CAir::*member : members)
        EXPECT_EQ(std::count(members.begin(), members.end(), member), 1);
}

} // namespace air_edit_rules_test
