#include "model/TextHelpers.h"

#include <gtest/gtest.h>

#include "tests/support/Printers.h"

namespace {

struct WrapCase {
    const char* text;
    int width;
    BOOL useCrLf;
    const char* wrapped;
};

constexpr WrapCase kWrapCases[] = {
    {"あいうえお", 4, FALSE, "あい\nうえ\nお"},
    // "。" hangs past the end of a full line; the next character starts the new line.
    {"あい。う", 4, FALSE, "あい。\nう"},
    {"あい、う", 4, FALSE, "あい、\nう"},
    {"あい。。う", 4, FALSE, "あい。。\nう"},
    // A line feed becomes the chosen break and restarts the count.
    {"あいう\nえおか", 4, TRUE, "あい\r\nう\r\nえお\r\nか"},
    {"あいう\nえおか", 6, FALSE, "あいう\nえおか"},
    // A double-byte character never splits across lines.
    {"aあ", 2, FALSE, "a\nあ"},
    {"abcdef", 4, TRUE, "abcd\r\nef"},
    // Half-width katakana take one byte each.
    {"ﾊﾜｲﾊﾜｲ", 4, FALSE, "ﾊﾜｲﾊ\nﾜｲ"},
    // "ソ" ends in 0x5C and still counts as one character.
    {"ソソソ", 4, FALSE, "ソソ\nソ"},
    // A carriage return is an ordinary one-byte character.
    {"ab\r\ncd", 2, FALSE, "ab\n\r\ncd"},
    {"", 4, FALSE, ""},
};

TEST(TextHelpersTest, WrapJapaneseText) {
    for (const WrapCase& c : kWrapCases) {
        CString text(c.text);
        WrapJapaneseText(text, c.width, c.useCrLf);
        EXPECT_EQ(text, CString(c.wrapped))
            << "width " << c.width << " of " << ::testing::PrintToString(CString(c.text));
    }
}

struct TruncateCase {
    const char* text;
    int n;
    const char* kept;
};

constexpr TruncateCase kTruncateCases[] = {
    {"aあb", 0, ""},
    {"aあb", 1, "a"},
    {"aあb", 2, "a"},
    {"aあb", 3, "aあ"},
    {"aあb", 4, "aあb"},
    {"aあb", 12, "aあb"},
    {"ﾊﾜｲ", 2, "ﾊﾜ"},
    {"ソa", 1, ""},
    {"ソa", 2, "ソ"},
    {"表示", 3, "表"},
    {"大和級戦艦一番艦", 12, "大和級戦艦一"},
    {"abc", -1, ""},
};

TEST(TextHelpersTest, TruncateToBytes) {
    for (const TruncateCase& c : kTruncateCases) {
        CString text(c.text);
        TruncateToBytes(text, c.n);
        EXPECT_EQ(text, CString(c.kept)) << c.n << " bytes of " << ::testing::PrintToString(CString(c.text));
    }
}

} // namespace
