/*
 * Builds number and filler text in the caller's CString: the Append functions add to what it
 * holds, the Set functions replace it.
 */
#include "model/FillerText.h"

#include <cstdio>

namespace {

constexpr const char* kFullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr const char* kFullWidthMinus = "－";

// The fillers were built in a fixed buffer; longer runs were never meant and are cut there.
int FillerLength(int n) { return n < 1 ? 0 : (n > kMaxFillerLength ? kMaxFillerLength : n); }

} // namespace

void AppendFullWidthNumber(CString& text, int number) {
    char digits[16];
    // Formatting first leaves only digits and a leading minus to map, and the longest 32-bit
    // result, -2147483648, fits the buffer.
    std::snprintf(digits, sizeof digits, "%d", number);
    for (const char* p = digits; *p; ++p)
        text += *p == '-' ? kFullWidthMinus : kFullWidthDigits[*p - '0'];
}

void AppendDashes(CString& text, int n) { text += CString('-', FillerLength(n)); }

void SetDashes(CString& text, int n) { text = CString('-', FillerLength(n)); }

void AppendQuestionMarks(CString& text, int n) { text += CString('?', FillerLength(n)); }

void SetQuestionMarks(CString& text, int n) { text = CString('?', FillerLength(n)); }

void SetMonthsFromTenths(CString& text, int tenths) {
    if (tenths % 10 != 0) {
        text.Format("%2.1f", tenths * 0.1);
    } else {
        // Format replaces the old text, but AppendFullWidthNumber adds to it, so it is emptied
        // first; 20 tenths then gives 20 / 10 = 2.
        text.Empty();
        AppendFullWidthNumber(text, tenths / 10);
    }
    text += "ヶ月";
}
