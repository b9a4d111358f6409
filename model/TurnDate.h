#pragma once
// The turn calendar. A month has ten periods and a year 120 turns; turn 0 is period 1 of
// December 1941, the opening of the war.
#include "platform/String.h"

// A date as year (four digits), month (1-12) and period of the month (1-10). A plain aggregate:
// callers fill the fields or call SetTurn.
struct CTurnDate {
    int m_nYear;
    int m_nMonth;
    int m_nPeriod;

    CTurnDate& SetTurn(int turn);
    int GetTurn() const;
    void AddTurns(int n);
    void SubtractTurns(int n);
    // Moves one period back; returns the turn the date had before.
    int StepBack();
    // "%d年%2d月第%2dターン"
    void FormatPadded(CString& text) const;
    // "%d年%d月第%dターン"
    void Format(CString& text) const;
    // 0 spring (March-May), 1 summer, 2 autumn, 3 winter (December-February). A month outside
    // 1-12 wraps into the neighbouring years: 0 is December, 13 January.
    int GetSeason() const;
};

// The turns a game can stand on: from period 1 of January 1941, where the calendar starts, to the
// last period of the year 9999, the last year with four digits. Loaded turns outside are damage.
constexpr int kEarliestTurn = -110;
constexpr int kLatestTurn = 120 * (9999 - 1941) + 10 * 12 + 10 - 121;

// 0 for a date whose period is 0 (not set). Years below 1900 are two-digit years of the 1900s.
int DateToTurn(int year, int month, int period);
void TurnToDate(int turn, CTurnDate& date);

void FormatDatePadded(int year, int month, int period, CString& text);
void FormatDate(int year, int month, int period, CString& text);
// The padded text of a turn's date.
void FormatTurn(int turn, CString& text);

bool IsDateBeforeTurn(const CTurnDate& date, int turn);
bool IsTurnOnOrAfterDate(int turn, const CTurnDate& date);
bool IsTurnBeforeDate(int turn, const CTurnDate& date);
bool IsTurnOnOrBeforeDate(int turn, const CTurnDate& date);
