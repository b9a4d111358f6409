// The technology editor's form without a window: which control shows which value of the research
// state, and what a change of one control stores.
#include <gtest/gtest.h>

#include <set>

#include "editors/TechnologyEditRules.h"
#include "industry/Technology.h"

namespace {

using Rules = CTechnologyEditRules;
using Field = CTechnologyEditRules::Field;

TEST(TechnologyEditRulesTest, EveryValueHasItsControlOfTheForm) {
    const struct {
        UINT id;
        Field field;
        int row;
    } cases[] = {
        {1077, Field::Remaining, 0},
        {1078, Field::Development, 0},
        {1128, Field::Remaining, 17},
        {1129, Field::Development, 17},
        {1130, Field::Done, 0},
        {1205, Field::Done, 1},
        {1227, Field::Done, 23},
        {1135, Field::Year, 0},
        {1204, Field::Year, 23},
        {1228, Field::Month, 0},
        {1251, Field::Month, 23},
        {1252, Field::Period, 0},
        {1275, Field::Period, 23},
        {1276, Field::Done, 24},
        {1277, Field::Year, 24},
        {1278, Field::Month, 24},
        {1279, Field::Period, 24},
        // The names and the spare id of an Allied row store nothing.
        {1076, Field::None, -1},
        {1133, Field::None, -1},
        {1134, Field::None, -1},
        {1202, Field::None, -1},
        {1280, Field::None, -1},
    };
    for (const auto& c : cases) {
        const Rules::Control control = Rules::Find(c.id);
        EXPECT_EQ(control.field, c.field) << c.id;
        EXPECT_EQ(control.row, c.row) << c.id;
    }
    EXPECT_EQ(Rules::NameId(0), 1076u);
    EXPECT_EQ(Rules::NameId(17), 1127u);
    EXPECT_EQ(Rules::NameId(18), 1133u);
    EXPECT_EQ(Rules::NameId(41), 1202u);
    EXPECT_EQ(Rules::NameId(42), 0u);

    // 42 names, 36 point edits, 25 check boxes and 75 date edits: no id twice.
    std::set<UINT> ids;
    for (int name = 0; name < Rules::kNameCount; ++name)
        ids.insert(Rules::NameId(name));
    for (int row = 0; row < Rules::kJapaneseRows; ++row) {
        ids.insert(Rules::RemainingId(row));
        ids.insert(Rules::DevelopmentId(row));
    }
    for (int row = 0; row <= Rules::kAtomicBombRow; ++row) {
        ids.insert(Rules::DoneId(row));
        ids.insert(Rules::YearId(row));
        ids.insert(Rules::MonthId(row));
        ids.insert(Rules::PeriodId(row));
    }
    EXPECT_EQ(ids.size(), 42u + 36u + 25u * 4u);
    EXPECT_EQ(ids.count(0u), 0u);
}

TEST(TechnologyEditRulesTest, LoadingSplitsEveryCompletionTurnIntoItsDate) {
    CTechnology technology;
    technology.m_Research[1][2] = {350, 900}; // row 8
    technology.m_Allied[2][7] = {1, 408};     // row 23: April 1945, period 9
    technology.m_AtomicBomb = {0, 0};         // December 1941, period 1
    technology.m_Allied[0][0] = {0, -111};    // December 1940, period 10
    Rules::Values values;
    Rules::Load(technology, values);
    EXPECT_EQ(values.m_nRemaining[8], 350);
    EXPECT_EQ(values.m_nDevelopment[8], 900);
    EXPECT_EQ(values.m_bDone[23], 1);
    const struct {
        int row;
        int year, month, period;
    } dates[] = {{23, 1945, 4, 9}, {Rules::kAtomicBombRow, 1941, 12, 1}, {0, 1940, 12, 10}};
    for (const auto& d : dates) {
        EXPECT_EQ(values.m_Date[d.row].m_nYear, d.year) << d.row;
        EXPECT_EQ(values.m_Date[d.row].m_nMonth, d.month) << d.row;
        EXPECT_EQ(values.m_Date[d.row].m_nPeriod, d.period) << d.row;
    }
}

TEST(TechnologyEditRulesTest, PointsAndFlagsAreStoredAsTheyStand) {
    CTechnology technology;
    Rules::Values values;
    Rules::Load(technology, values);
    values.m_nRemaining[7] = -25;
    values.m_nDevelopment[17] = 123456789;
    values.m_bDone[9] = 1;
    values.m_bDone[Rules::kAtomicBombRow] = 2; // an indeterminate box counts as checked
    EXPECT_FALSE(Rules::Store(technology, values, Rules::RemainingId(7)));
    EXPECT_EQ(technology.m_Research[1][1].m_nRemaining, -25);
    EXPECT_EQ(technology.m_Research[2][5].m_nDevelopment, 0) << "only the changed control's field";
    EXPECT_FALSE(Rules::Store(technology, values, Rules::DevelopmentId(17)));
    EXPECT_EQ(technology.m_Research[2][5].m_nDevelopment, 123456789);
    EXPECT_FALSE(Rules::Store(technology, values, Rules::DoneId(9)));
    EXPECT_EQ(technology.m_Allied[1][1].m_bDone, 1);
    EXPECT_FALSE(Rules::Store(technology, values, Rules::DoneId(Rules::kAtomicBombRow)));
    EXPECT_EQ(technology.m_AtomicBomb.m_bDone, 1);
    EXPECT_FALSE(Rules::Store(technology, values, Rules::NameId(3)));
}

// The year is typed digit by digit under the month and period shown; each keystroke stores the
// turn of the year typed so far (years below 1900 are years of the 1900s), and the last one the
// date shown.
TEST(TechnologyEditRulesTest, AnAlliedYearTypedDigitByDigitStoresEachKeystrokeWithoutReloading) {
    CTechnology technology;
    technology.m_Allied[1][1].m_nTurn = 180; // row 9: June 1943, period 1
    Rules::Values values;
    Rules::Load(technology, values);
    const struct {
        int year;
        int turn;
    } keystrokes[] = {{1, -4860}, {19, -2700}, {194, 18300}, {1942, 60}};
    for (const auto& k : keystrokes) {
        values.m_Date[9].m_nYear = k.year;
        EXPECT_FALSE(Rules::Store(technology, values, Rules::YearId(9))) << "the form is not reloaded";
        EXPECT_EQ(technology.m_Allied[1][1].m_nTurn, k.turn) << k.year;
    }
    Rules::Load(technology, values);
    EXPECT_EQ(values.m_Date[9].m_nYear, 1942);
    EXPECT_EQ(values.m_Date[9].m_nMonth, 6);
    EXPECT_EQ(values.m_Date[9].m_nPeriod, 1);
}

// A month or period goes into the stored turn by the calendar's formula and the form is loaded
// again; the atomic bomb's year does the same.
TEST(TechnologyEditRulesTest, MonthsPeriodsAndTheBombsDateReloadTheForm) {
    const struct {
        int row;
        Field part;
        int value;
        int turn;
    } cases[] = {
        {9, Field::Month, 13, 250},                     // month 13 of 1943: January 1944
        {9, Field::Month, 0, 120},                      // month 0 of 1943: December 1942
        {9, Field::Period, 0, 0},                       // no period: turn 0
        {9, Field::Period, 11, 190},                    // period 11 of June: July, period 1
        {Rules::kAtomicBombRow, Field::Year, 45, 420},  // June 1945, period 1
        {Rules::kAtomicBombRow, Field::Month, 8, 200},  // August 1943
        {Rules::kAtomicBombRow, Field::Period, 6, 185}, // June 1943, period 6
    };
    for (const auto& c : cases) {
        CTechnology technology;
        technology.m_Allied[1][1].m_nTurn = 180;
        technology.m_AtomicBomb.m_nTurn = 180;
        Rules::Values values;
        Rules::Load(technology, values);
        CTurnDate& date = values.m_Date[c.row];
        UINT id = 0;
        if (c.part == Field::Year) {
            date.m_nYear = c.value;
            id = Rules::YearId(c.row);
        } else if (c.part == Field::Month) {
            date.m_nMonth = c.value;
            id = Rules::MonthId(c.row);
        } else {
            date.m_nPeriod = c.value;
            id = Rules::PeriodId(c.row);
        }
        EXPECT_TRUE(Rules::Store(technology, values, id)) << c.row << " " << c.value;
        EXPECT_EQ(Rules::AlliedItem(technology, c.row).m_nTurn, c.turn) << c.row << " " << c.value;
    }
}

// What a part of the form writes is the stored turn with that part replaced: a date the game
// changed meanwhile keeps its other parts.
TEST(TechnologyEditRulesTest, ADatePartReplacesItsPartOfTheStoredTurn) {
    CTechnology technology;
    technology.m_Allied[0][4].m_nTurn = 180; // row 4: June 1943
    Rules::Values values;
    Rules::Load(technology, values);
    technology.m_Allied[0][4].m_nTurn = 408; // the game: April 1945, period 9
    values.m_Date[4].m_nYear = 1944;
    Rules::Store(technology, values, Rules::YearId(4));
    EXPECT_EQ(technology.m_Allied[0][4].m_nTurn, 288) << "April 1944, period 9";
}

} // namespace
