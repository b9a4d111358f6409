#pragma once
// Fillers of the information screens: full-width numbers, and the dashes and question marks that
// stand in for values the player may not see. Counts below 1 give nothing; counts stop at
// kMaxFillerLength.
#include "platform/String.h"

constexpr int kMaxFillerLength = 259;

// Appends the decimal form of number in full-width characters ("－１２" for -12).
void AppendFullWidthNumber(CString& text, int number);
void AppendDashes(CString& text, int n);
void SetDashes(CString& text, int n);
void AppendQuestionMarks(CString& text, int n);
void SetQuestionMarks(CString& text, int n);

// A development time kept in tenths of a month, as the development screens show it: "1.5ヶ月"
// with a fraction, "２ヶ月" (full-width) without.
void SetMonthsFromTenths(CString& text, int tenths);
