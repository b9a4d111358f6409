#include "model/TurnDate.h"

namespace {

constexpr int kPeriodsPerMonth = 10;
constexpr int kTurnsPerYear = 120;

// Season of each month, January first.
constexpr int kSeasonOfMonth[12] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};

constexpr long long FloorDivide(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

} // namespace

int DateToTurn(int year, int month, int period) {
    if (period == 0) return 0;
    // Old data and typed dates say 42 for 1942.
    const int baseYear = year >= 1900 ? 1941 : 41;
    return kTurnsPerYear * (year - baseYear) + kPeriodsPerMonth * month + period - 121;
}

void TurnToDate(int turn, CTurnDate& date) {
    // Counted from period 1 of January 1941, 110 turns before the war; wide, so that no turn
    // overflows on the way (the largest int is a date of the year 17,897,638). Divided rounding
    // down, so that a turn before 1941 still has a month 1-12 and a period 1-10, and its date
    // gives the turn back.
    const long long a = static_cast<long long>(turn) + 110;
    const long long months = FloorDivide(a, kPeriodsPerMonth);
    const long long years = FloorDivide(months, 12);
    date.m_nPeriod = static_cast<int>(a - months * kPeriodsPerMonth + 1);
    date.m_nMonth = static_cast<int>(months - years * 12 + 1);
    date.m_nYear = static_cast<int>(years + 1941);
}

CTurnDate& CTurnDate::SetTurn(int turn) {
    TurnToDate(turn, *this);
    return *this;
}

int CTurnDate::GetTurn() const { return DateToTurn(m_nYear, m_nMonth, m_nPeriod); }

void CTurnDate::AddTurns(int n) { SetTurn(GetTurn() + n); }

void CTurnDate::SubtractTurns(int n) { SetTurn(GetTurn() - n); }

int CTurnDate::StepBack() {
    const int turn = GetTurn();
    SetTurn(turn - 1);
    return turn;
}

void CTurnDate::FormatPadded(CString& text) const { FormatDatePadded(m_nYear, m_nMonth, m_nPeriod, text); }

void CTurnDate::Format(CString& text) const { FormatDate(m_nYear, m_nMonth, m_nPeriod, text); }

int CTurnDate::GetSeason() const {
    // A month outside 1-12 counts into the next or previous years as DateToTurn counts it (month
    // 13 is January, month 0 December), so a date filled by hand never reads outside the table.
    const int monthIndex = ((m_nMonth - 1) % 12 + 12) % 12;
    return kSeasonOfMonth[monthIndex];
}

void FormatDatePadded(int year, int month, int period, CString& text) {
    text.Format("%d年%2d月第%2dターン", year, month, period);
}

void FormatDate(int year, int month, int period, CString& text) {
    text.Format("%d年%d月第%dターン", year, month, period);
}

void FormatTurn(int turn, CString& text) {
    CTurnDate date;
    date.SetTurn(turn).FormatPadded(text);
}

bool IsDateBeforeTurn(const CTurnDate& date, int turn) { return date.GetTurn() < turn; }

bool IsTurnOnOrAfterDate(int turn, const CTurnDate& date) { return turn >= date.GetTurn(); }

bool IsTurnBeforeDate(int turn, const CTurnDate& date) { return turn < date.GetTurn(); }

bool IsTurnOnOrBeforeDate(int turn, const CTurnDate& date) { return turn <= date.GetTurn(); }
