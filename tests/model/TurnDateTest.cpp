#include "model/TurnDate.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/Printers.h"

namespace {

struct DateCase {
    int year;
    int month;
    int period;
    int turn;
};

// Dates and the turns they stand for, both ways.
constexpr DateCase kCalendar[] = {
    {1941, 1, 1, -110},  {1941, 11, 10, -1}, {1941, 12, 1, 0},  {1941, 12, 10, 9}, {1942, 1, 1, 10},
    {1942, 11, 10, 119}, {1942, 12, 1, 120}, {1943, 6, 1, 180}, {1945, 4, 9, 408}, {1947, 12, 10, 729},
};

TEST(TurnDateTest, DateToTurnAndBack) {
    for (const DateCase& c : kCalendar) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(DateToTurn(c.year, c.month, c.period), c.turn);
        CTurnDate date{};
        TurnToDate(c.turn, date);
        EXPECT_EQ(date.m_nYear, c.year);
        EXPECT_EQ(date.m_nMonth, c.month);
        EXPECT_EQ(date.m_nPeriod, c.period);
    }
}

TEST(TurnDateTest, ConversionIsInverseOverTheWholeCalendar) {
    int previous = -111;
    for (int year = 1941; year <= 1960; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int period = 1; period <= 10; ++period) {
                int turn = DateToTurn(year, month, period);
                ASSERT_EQ(turn, previous + 1) << year << "/" << month << "/" << period;
                previous = turn;
                CTurnDate date{};
                date.SetTurn(turn);
                ASSERT_EQ(date.m_nYear, year);
                ASSERT_EQ(date.m_nMonth, month);
                ASSERT_EQ(date.m_nPeriod, period);
            }
        }
    }
}

TEST(TurnDateTest, TwoDigitYearsAndUnsetPeriod) {
    const DateCase cases[] = {
        {41, 12, 1, 0},
        {42, 1, 1, 10},
        {45, 4, 9, 408},
        {1899, 12, 1, 120 * (1899 - 41)},
        {1900, 12, 1, 120 * (1900 - 1941)},
        {1943, 5, 0, 0},
        {43, 5, 0, 0},
        {0, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(DateToTurn(c.year, c.month, c.period), c.turn) << c.year << "/" << c.month << "/" << c.period;
    }
    CTurnDate twoDigit{42, 1, 1};
    EXPECT_EQ(twoDigit.GetTurn(), 10);
}

TEST(TurnDateTest, FormatsPaddedAndPlain) {
    struct FormatCase {
        int year, month, period;
        const char* padded;
        const char* plain;
    };
    const FormatCase cases[] = {
        {1942, 1, 1, "1942年 1月第 1ターン", "1942年1月第1ターン"},
        {1941, 12, 1, "1941年12月第 1ターン", "1941年12月第1ターン"},
        {1945, 4, 10, "1945年 4月第10ターン", "1945年4月第10ターン"},
        {1944, 11, 7, "1944年11月第 7ターン", "1944年11月第7ターン"},
    };
    for (const FormatCase& c : cases) {
        CString text;
        FormatDatePadded(c.year, c.month, c.period, text);
        EXPECT_EQ(text, c.padded);
        FormatDate(c.year, c.month, c.period, text);
        EXPECT_EQ(text, c.plain);
        CTurnDate date{c.year, c.month, c.period};
        date.FormatPadded(text);
        EXPECT_EQ(text, c.padded);
        date.Format(text);
        EXPECT_EQ(text, c.plain);
        FormatTurn(date.GetTurn(), text);
        EXPECT_EQ(text, c.padded);
    }
}

TEST(TurnDateTest, FormatTurnOfTheOpeningTurn) {
    CString text = "old";
    FormatTurn(0, text);
    EXPECT_EQ(text, "1941年12月第 1ターン");
}

TEST(TurnDateTest, MovesAcrossMonthAndYearEnds) {
    CTurnDate date{1941, 12, 9};
    date.AddTurns(2);
    EXPECT_EQ(date.m_nYear, 1942);
    EXPECT_EQ(date.m_nMonth, 1);
    EXPECT_EQ(date.m_nPeriod, 1);
    date.SubtractTurns(1);
    EXPECT_EQ(date.m_nYear, 1941);
    EXPECT_EQ(date.m_nMonth, 12);
    EXPECT_EQ(date.m_nPeriod, 10);
    date.AddTurns(-10);
    EXPECT_EQ(date.m_nMonth, 11);
    EXPECT_EQ(date.m_nPeriod, 10);
    date.SubtractTurns(-121);
    EXPECT_EQ(date.m_nYear, 1942);
    EXPECT_EQ(date.m_nMonth, 12);
    EXPECT_EQ(date.m_nPeriod, 1);
}

TEST(TurnDateTest, StepBackReturnsTheTurnBeforeTheStep) {
    CTurnDate date{1942, 1, 1};
    EXPECT_EQ(date.StepBack(), 10);
    EXPECT_EQ(date.m_nYear, 1941);
    EXPECT_EQ(date.m_nMonth, 12);
    EXPECT_EQ(date.m_nPeriod, 10);
    EXPECT_EQ(date.StepBack(), 9);
    EXPECT_EQ(date.GetTurn(), 8);
}

TEST(TurnDateTest, SeasonsByMonth) {
    const int expected[12] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
    for (int month = 1; month <= 12; ++month) {
        CTurnDate date{1943, month, 5};
        EXPECT_EQ(date.GetSeason(), expected[month - 1]) << month;
    }
}

TEST(TurnDateTest, MonthsOutsideTheYearWrapIntoTheNeighbouringYears) {
    struct Case {
        int month;
        int season;
    };
    // 0 is December, 13 January, -5 the July of the year before, 100 the April eight years on.
    const Case cases[] = {{0, 3}, {13, 3}, {-5, 1}, {100, 0}, {-8, 0}, {24, 3}, {-12, 3}};
    for (const Case& c : cases) {
        const CTurnDate date{1943, c.month, 5};
        EXPECT_EQ(date.GetSeason(), c.season) << c.month;
    }
}

// The turns a file may carry run from January 1941 to the end of 9999; beyond them the date is
// still computed without overflow, whatever int a rule hands in.
TEST(TurnDateTest, TheCalendarsEndsAndTheIntsEnds) {
    struct Case {
        int turn;
        int year, month, period;
    };
    const Case cases[] = {
        {kEarliestTurn, 1941, 1, 1},
        {kLatestTurn, 9999, 12, 10},
        {INT_MAX, 17897638, 12, 8},
    };
    for (const Case& c : cases) {
        CTurnDate date{};
        TurnToDate(c.turn, date);
        EXPECT_EQ(date.m_nYear, c.year) << c.turn;
        EXPECT_EQ(date.m_nMonth, c.month) << c.turn;
        EXPECT_EQ(date.m_nPeriod, c.period) << c.turn;
    }
    EXPECT_EQ(DateToTurn(9999, 12, 10), kLatestTurn);
    for (int turn : {INT_MIN, kEarliestTurn - 1, -1000}) {
        CTurnDate date{};
        TurnToDate(turn, date);
        EXPECT_GE(date.GetSeason(), 0) << turn;
        EXPECT_LT(date.GetSeason(), 4) << turn;
    }
}

// A turn before the calendar (a date typed with a short year) splits into a real month and period
// all the same, and that date gives the turn back.
TEST(TurnDateTest, TurnsBefore1941SplitIntoMonthsAndPeriodsOfTheYear) {
    const DateCase cases[] = {
        {1940, 12, 10, -111},
        {1940, 1, 1, -230},
        {1901, 6, 1, -4860},
        {1918, 12, 9, -2752},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.turn);
        CTurnDate date{};
        date.SetTurn(c.turn);
        EXPECT_EQ(date.m_nYear, c.year);
        EXPECT_EQ(date.m_nMonth, c.month);
        EXPECT_EQ(date.m_nPeriod, c.period);
        EXPECT_EQ(date.GetTurn(), c.turn);
    }
}

TEST(TurnDateTest, DateTestsAroundTheDate) {
    const CTurnDate date{1945, 4, 9}; // turn 408
    struct TestCase {
        int turn;
        bool dateBefore, onOrAfter, turnBefore, onOrBefore;
    };
    const TestCase cases[] = {
        {407, false, false, true, true},
        {408, false, true, false, true},
        {409, true, true, false, false},
    };
    for (const TestCase& c : cases) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(IsDateBeforeTurn(date, c.turn), c.dateBefore);
        EXPECT_EQ(IsTurnOnOrAfterDate(c.turn, date), c.onOrAfter);
        EXPECT_EQ(IsTurnBeforeDate(c.turn, date), c.turnBefore);
        EXPECT_EQ(IsTurnOnOrBeforeDate(c.turn, date), c.onOrBefore);
    }
}

} // namespace
