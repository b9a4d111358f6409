/*
 * Checks the text helpers that append to a CString or replace its content: full-width numbers,
 * runs of dashes or question marks, and month counts given in tenths.
 */
#include "model/FillerText.h"

#include <gtest/gtest.h>

#include "tests/support/Printers.h"

namespace {

TEST(FillerTextTest, FullWidthNumbers) {
    // The lowest int is included because its magnitude, 2147483648, does not fit an int, so plain
    // negation would overflow.
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {-12, "－１２"},
        {0, "０"},
        {1941, "１９４１"},
        {9876543, "９８７６５４３"},
        {-2147483647 - 1, "－２１４７４８３６４８"},
    };
    for (const auto& c : cases) {
        CString text("第");
        AppendFullWidthNumber(text, c.number);
        EXPECT_EQ(text, CString("第") + c.text) << c.number;
    }
    // The code page's own double-byte forms: minus 81 7C, digits 82 4F to 82 58.
    CString text;
    AppendFullWidthNumber(text, -90);
    EXPECT_EQ(text, CString("\x81\x7C\x82\x58\x82\x4F"));
}

TEST(FillerTextTest, DashesAndQuestionMarks) {
    CString text("値");
    AppendDashes(text, 3);
    EXPECT_EQ(text, CString("値---"));
    AppendQuestionMarks(text, 2);
    EXPECT_EQ(text, CString("値---??"));
    // Zero and negative counts append nothing; the Set forms below leave an empty string instead.
    AppendDashes(text, 0);
    AppendQuestionMarks(text, -4);
    EXPECT_EQ(text, CString("値---??"));

    SetQuestionMarks(text, 4);
    EXPECT_EQ(text, CString("????"));
    SetDashes(text, 2);
    EXPECT_EQ(text, CString("--"));
    SetDashes(text, 0);
    EXPECT_EQ(text, CString(""));
    SetQuestionMarks(text, -1);
    EXPECT_EQ(text, CString(""));
}

TEST(FillerTextTest, RunsStopAtTheLongestFiller) {
    CString text;
    SetDashes(text, kMaxFillerLength + 100);
    EXPECT_EQ(text.GetLength(), kMaxFillerLength);
    // The limit applies to each run, not to the whole string, so a second capped run doubles the
    // length.
    AppendQuestionMarks(text, 1000);
    EXPECT_EQ(text.GetLength(), 2 * kMaxFillerLength);
}

TEST(FillerTextTest, DevelopmentTimesInTenthsOfAMonth) {
    struct Case {
        int tenths;
        const char* text;
    };
    // Whole months use full-width digits (20 gives ２), while a fraction switches to ASCII (15
    // gives 1.5).
    const Case cases[] = {{15, "1.5ヶ月"}, {20, "２ヶ月"}, {5, "0.5ヶ月"}, {0, "０ヶ月"}, {120, "１２ヶ月"}};
    for (const Case& c : cases) {
        CString text = "old";
        SetMonthsFromTenths(text, c.tenths);
        EXPECT_EQ(text, CString(c.text)) << c.tenths;
    }
}

} // namespace
