/*
 * Checks the CString class on text in code page 932, where a character takes one or two bytes and
 * a trail byte may look like a backslash or a letter. Lengths and positions are byte counts, yet
 * searching, trimming, replacing and case changes must step over whole characters. Most tests run
 * a table of cases through one method, and a few follow a single string through a chain of calls
 * in which each line starts from the result of the one before. Null pointers, out-of-range
 * positions and arguments that point into the string's own buffer are covered along the way.
 */
#include "platform/String.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Printers.h"

namespace {

// "ソ" is 83 5C and "表" is 95 5C: their trail bytes are the backslash.
// "ア" is 83 41 and "ヂ" is 83 61: their trail bytes are the letters 'A' and 'a'.

TEST(StringTest, LiteralsAreCp932Bytes) {
    // Two kanji give four bytes only if the compiler stores literals in code page 932. The byte
    // offsets expected in the other tests rest on this. Half-width katakana take one byte each.
    CString tokyo("東京");
    EXPECT_EQ(tokyo.GetLength(), 4);
    EXPECT_EQ(tokyo.str(), std::string("\x93\x8C\x8B\x9E"));
    EXPECT_EQ(CString("ソ表\\x").str(), std::string("\x83\x5C\x95\x5C\x5C" "x"));
    EXPECT_EQ(CString("ﾊﾜｲ").str(), std::string("\xCA\xDC\xB2"));
    EXPECT_EQ(CString("ア").str(), std::string("\x83\x41"));
    EXPECT_EQ(CString("ヂ").str(), std::string("\x83\x61"));
}

TEST(StringTest, Construction) {
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    // A null pointer gives an empty string even when a length comes with it.
    EXPECT_TRUE(CString(nullptr, 3).IsEmpty());
    EXPECT_EQ(CString("abcdef", 3), "abc");
    // With an explicit length, a zero byte in the middle is content and not the end.
    EXPECT_EQ(CString("ab\0cd", 5).GetLength(), 5);
    EXPECT_TRUE(CString("abc", 0).IsEmpty());
    EXPECT_TRUE(CString("abc", -2).IsEmpty());
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString('x'), "x");
    EXPECT_TRUE(CString('x', 0).IsEmpty());
    EXPECT_TRUE(CString('x', -1).IsEmpty());

    CString s("abc");
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s = 'q';
    EXPECT_EQ(s, "q");
}

TEST(StringTest, AssigningOrAppendingItsOwnTail) {
    CString s("abcdef");
    // The source lies inside the buffer being rewritten, so the bytes must be taken before the
    // buffer is changed or released.
    s = s.GetString() + 2;
    EXPECT_EQ(s, "cdef");
    s += s.GetString() + 1;
    EXPECT_EQ(s, "cdefdef");
    // Offset 5 of "cdefdef" is its last "ef", which must be read as it was before the insertion
    // shifts the text.
    s.Insert(0, s.GetString() + 5);
    EXPECT_EQ(s, "efcdefdef");
}

struct FindCharCase {
    const char* text;
    char ch;
    int start;
    int expected;
};

TEST(StringTest, FindCharStartsOnlyOnCharacterBoundaries) {
    // The bytes of the first text are 83 5C 95 5C 5C 78. The 5C at offsets 1 and 3 are trail
    // bytes, so the first real backslash is at 4 and the x at 5. A negative start counts as 0; a
    // start at or past the end finds nothing.
    const FindCharCase cases[] = {
        {"ソ表\\x", '\\', 0, 4},
        {"ソ表\\x", 'x', 0, 5},
        {"ソ表\\x", '\\', 5, -1},
        {"ソ", '\\', 0, -1},
        {"ア", 'A', 0, -1},
        {"アA", 'A', 0, 2},
        {"a\\b\\c", '\\', 0, 1},
        {"a\\b\\c", '\\', 2, 3},
        {"a\\b\\c", '\\', -5, 1},
        {"abc", 'c', 3, -1},
        {"abc", 'c', 99, -1},
        {"", 'a', 0, -1},
        // A start inside a double-byte character does not make its trail byte a character.
        {"ソ\\", '\\', 1, 2},
        {"ﾊﾜｲ\\", '\\', 0, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.text).Find(c.ch, c.start), c.expected) << c.text << " '" << c.ch << "' from " << c.start;
    }
}

struct FindTextCase {
    const char* text;
    const char* sub;
    int start;
    int expected;
};

TEST(StringTest, FindTextStartsOnlyOnCharacterBoundaries) {
    // In the first text the characters begin at 0, 2, 4, 6 and 8. A start of 3 falls inside the
    // first "京", so the next match is the one at 6. An empty search text is found at the start
    // itself, up to and including the end of the string.
    const FindTextCase cases[] = {
        {"東京と京都", "京", 0, 2},
        {"東京と京都", "京", 3, 6},
        {"東京と京都", "京都", 0, 6},
        {"東京と京都", "大阪", 0, -1},
        {"ソ表", "\x5C\x95", 0, -1}, // the trail of "ソ" and the lead of "表"
        {"ア", "A", 0, -1},
        {"アA", "A", 0, 2},
        {"abcabc", "bc", 0, 1},
        {"abcabc", "bc", 2, 4},
        {"abcabc", "bc", -1, 1},
        {"abc", "abcd", 0, -1},
        {"abc", "", 1, 1},
        {"abc", "", 3, 3},
        {"abc", "a", 4, -1},
        {"", "a", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected) << c.text << " / " << c.sub << " from " << c.start;
    }
    // Null is not treated like the empty search text, which would be found at 0.
    EXPECT_EQ(CString("abc").Find(static_cast<const char*>(nullptr)), -1);
}

TEST(StringTest, ReverseFindSkipsTrailBytes) {
    // The real backslashes are at 2 and 6. The last byte, at 8, is also 5C but is the trail of
    // "ソ", so a plain search from the back would stop there.
    EXPECT_EQ(CString("C:\\dir\\ソ").ReverseFind('\\'), 6);
    EXPECT_EQ(CString("ソ表").ReverseFind('\\'), -1);
    EXPECT_EQ(CString("a.b.c").ReverseFind('.'), 3);
    EXPECT_EQ(CString("abc").ReverseFind('x'), -1);
    EXPECT_EQ(CString("").ReverseFind('x'), -1);
}

TEST(StringTest, FindOneOfMatchesWholeCharacters) {
    EXPECT_EQ(CString("ソab").FindOneOf("\\b"), 3);
    EXPECT_EQ(CString("ソ表").FindOneOf("\\"), -1);
    // The set is read in characters too: "東" is one member of it, found at offset 2 after the two
    // bytes of "ア".
    EXPECT_EQ(CString("ア東").FindOneOf("京東"), 2);
    EXPECT_EQ(CString("アA").FindOneOf("A"), 2);
    EXPECT_EQ(CString("abc").FindOneOf("xyzc"), 2);
    EXPECT_EQ(CString("abc").FindOneOf(""), -1);
    EXPECT_EQ(CString("abc").FindOneOf(nullptr), -1);
}

struct SliceCase {
    const char* what;
    CString result;
    const char* expected;
};

TEST(StringTest, SlicesClampToTheString) {
    const CString s("abcdef");
    // Positions and counts out of range are cut to fit. In Mid(-2,3) the start becomes 0 and the
    // count stays 3, which gives "abc" and not just "a".
    const SliceCase cases[] = {
        {"Left(2)", s.Left(2), "ab"},
        {"Left(0)", s.Left(0), ""},
        {"Left(-1)", s.Left(-1), ""},
        {"Left(99)", s.Left(99), "abcdef"},
        {"Mid(2)", s.Mid(2), "cdef"},
        {"Mid(6)", s.Mid(6), ""},
        {"Mid(9)", s.Mid(9), ""},
        {"Mid(-3)", s.Mid(-3), "abcdef"},
        {"Mid(1,2)", s.Mid(1, 2), "bc"},
        {"Mid(4,99)", s.Mid(4, 99), "ef"},
        {"Mid(1,-1)", s.Mid(1, -1), ""},
        {"Mid(-2,3)", s.Mid(-2, 3), "abc"},
        {"Mid(7,1)", s.Mid(7, 1), ""},
        {"Right(2)", s.Right(2), "ef"},
        {"Right(-1)", s.Right(-1), ""},
        {"Right(99)", s.Right(99), "abcdef"},
        // Byte counts: half of a double-byte character is taken as it is.
        {"Left(2) of 東京", CString("東京").Left(2), "東"},
        {"Mid(2) of 東京", CString("東京").Mid(2), "京"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    // Three bytes are two for "東" and the lead byte of "京" alone. The raw bytes are compared
    // because the result is no longer whole characters.
    EXPECT_EQ(CString("東京").Left(3).str(), std::string("\x93\x8C\x8B"));
}

struct TrimCase {
    const char* text;
    // A pointer to the member function, so one loop can run all three ways of trimming.
    CString& (CString::*trim)();
    const char* expected;
};

TEST(StringTest, TrimRemovesBlanksTabsAndLineEnds) {
    // Only blank, tab, CR and LF are removed. Vertical tab and form feed stay, although isspace
    // would count them as space.
    const TrimCase cases[] = {
        {" \t\r\nabc d \r\n\t", &CString::Trim, "abc d"},
        {" \t\r\nabc d \r\n\t", &CString::TrimLeft, "abc d \r\n\t"},
        {" \t\r\nabc d \r\n\t", &CString::TrimRight, " \t\r\nabc d"},
        {"   ", &CString::Trim, ""},
        {"", &CString::Trim, ""},
        {"\v東京\f", &CString::Trim, "\v東京\f"},
        {"　東京　", &CString::Trim, "　東京　"}, // the full-width space is text
    };
    for (const auto& c : cases) {
        CString s(c.text);
        // Trimming changes the string in place and returns it, so both the returned reference and
        // the string itself are checked.
        EXPECT_EQ((s.*c.trim)(), c.expected);
        EXPECT_EQ(s, c.expected);
    }
}

TEST(StringTest, TrimCharacterKeepsDoubleByteCharacters) {
    // The bytes are 83 5C 5C 5C. The last two are backslashes and go; the first 5C belongs to "ソ"
    // and must stop the trimming.
    CString s("ソ\\\\");
    EXPECT_EQ(s.TrimRight('\\'), "ソ");
    EXPECT_EQ(s.TrimRight('\\'), "ソ"); // the trail byte of "ソ" is not cut off
    EXPECT_EQ(s.str(), std::string("\x83\x5C"));
    CString a("ア");
    EXPECT_EQ(a.TrimRight('A'), "ア");
    EXPECT_EQ(CString("xxaxx").TrimLeft('x'), "axx");
    EXPECT_EQ(CString("xxaxx").TrimRight('x'), "xxa");
    EXPECT_EQ(CString("xxx").TrimRight('x'), "");
}

TEST(StringTest, CaseChangesOnlyAsciiLetters) {
    // The characters @ [ ` { sit right beside A, Z, a and z in ASCII, so a letter range that is
    // one too wide would change them.
    CString upper("abcXYZ ヂア ｱ az@[`{");
    upper.MakeUpper();
    EXPECT_EQ(upper, "ABCXYZ ヂア ｱ AZ@[`{");
    CString lower("abcXYZ ヂア ｱ AZ@[`{");
    lower.MakeLower();
    EXPECT_EQ(lower, "abcxyz ヂア ｱ az@[`{");
    // The trail bytes 0x61 and 0x41 stay: "ヂ" must not become "ア" or back.
    EXPECT_EQ(CString("ヂ").MakeUpper().str(), std::string("\x83\x61"));
    EXPECT_EQ(CString("ア").MakeLower().str(), std::string("\x83\x41"));
}

// Reduces a comparison result to -1, 0 or 1, since only its sign matters to these tests.
int Sign(int v) { return (v > 0) - (v < 0); }

struct CompareCase {
    const char* a;
    const char* b;
    int compare;
    int compareNoCase;
};

TEST(StringTest, CompareIsByteWiseAndNoCaseFoldsAsciiOnly) {
    const CompareCase cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "ABC", 1, 0},
        {"ABC", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"abc", "AB", 1, 1},
        {"", "", 0, 0},
        {"", "a", -1, -1},
        {"東京", "東京", 0, 0},
        {"ア", "ヂ", -1, -1},   // 83 41 against 83 61: not equal whatever the case
        {"ヂ", "ア", 1, 1},
        {"\x81", "a", 1, 1},      // bytes compare unsigned
        {"Zebra", "apple", -1, 1}, // byte order puts capitals first; no-case does not
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CString(c.a).Compare(c.b)), c.compare) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CString(c.a).CompareNoCase(c.b)), c.compareNoCase) << c.a << " vs " << c.b;
        // The operator must agree with Compare, not with CompareNoCase.
        EXPECT_EQ(CString(c.a) < CString(c.b), c.compare < 0) << c.a << " vs " << c.b;
    }
    // Null compares like the empty string: less than "a" and equal to "".
    EXPECT_EQ(Sign(CString("a").Compare(nullptr)), 1);
    EXPECT_EQ(CString("").CompareNoCase(nullptr), 0);
}

TEST(StringTest, ReplaceAndRemoveWalkCharacters) {
    CString path("ソ\\表\\");
    EXPECT_EQ(path.Replace('\\', '/'), 2);
    EXPECT_EQ(path, "ソ/表/");

    CString text("ソ表");
    EXPECT_EQ(text.Replace("\x5C\x95", "!"), 0);
    EXPECT_EQ(text, "ソ表");

    CString words("東京と京都と京");
    EXPECT_EQ(words.Replace("京", "ＫＹＯ"), 3);
    EXPECT_EQ(words, "東ＫＹＯとＫＹＯ都とＫＹＯ");

    // The scan goes on behind each replacement: "aaaa" holds two pairs and becomes "aa", which is
    // not searched again.
    CString runs("aaaa");
    EXPECT_EQ(runs.Replace("aa", "a"), 2);
    EXPECT_EQ(runs, "aa");
    EXPECT_EQ(runs.Replace("a", ""), 2);
    EXPECT_EQ(runs, "");
    EXPECT_EQ(runs.Replace("", "x"), 0);

    CString self("abab");
    // The replacement is the string's own text. Each b must become the original "abab", giving a +
    // abab + a + abab, even though the buffer changes meanwhile.
    EXPECT_EQ(self.Replace("b", self.GetString()), 2);
    EXPECT_EQ(self, "aababaabab");

    CString removing("\\ソ\\表\\");
    EXPECT_EQ(removing.Remove('\\'), 3);
    EXPECT_EQ(removing, "ソ表");
    EXPECT_EQ(removing.Remove('\\'), 0);
}

TEST(StringTest, InsertAndDeleteClampAndReturnTheNewLength) {
    CString s("abc");
    EXPECT_EQ(s.Insert(1, "XY"), 5);
    EXPECT_EQ(s, "aXYbc");
    EXPECT_EQ(s.Insert(99, '!'), 6);
    EXPECT_EQ(s, "aXYbc!");
    // A position below 0 inserts at the front, and one past the end, such as 99 above, appends.
    EXPECT_EQ(s.Insert(-4, '<'), 7);
    EXPECT_EQ(s, "<aXYbc!");
    EXPECT_EQ(s.Insert(2, static_cast<const char*>(nullptr)), 7);
    EXPECT_EQ(s.Delete(1, 3), 4);
    EXPECT_EQ(s, "<bc!");
    // The count defaults to one, so only the c goes.
    EXPECT_EQ(s.Delete(2), 3);
    EXPECT_EQ(s, "<b!");
    EXPECT_EQ(s.Delete(1, 99), 1);
    EXPECT_EQ(s, "<");
    EXPECT_EQ(s.Delete(5, 1), 1);
    EXPECT_EQ(s.Delete(0, -1), 1);
    // A negative position is taken as 0, so this removes the last character left.
    EXPECT_EQ(s.Delete(-1, 1), 0);
}

TEST(StringTest, FormatPadsByShiftJisBytes) {
    CString s;
    // The field width counts bytes: "東京" already fills four of the six, so two blanks follow. In
    // the next call "ﾊﾜｲ" fills three of twelve, and with the bar the length is 13.
    s.Format("%-6s|%3d|%s", "東京", 7, "ﾊﾜｲ");
    EXPECT_EQ(s, "東京  |  7|ﾊﾜｲ");
    s.Format("%-12s|", "ﾊﾜｲ");
    EXPECT_EQ(s.GetLength(), 13);
    s.AppendFormat("%05.1f", 2.5);
    EXPECT_EQ(s, "ﾊﾜｲ         |002.5");
}

TEST(StringTest, FormatHandlesLongOutputAndItsOwnBuffer) {
    const std::string longText(1000, 'x');
    CString s;
    s.Format("[%s]%d", longText.c_str(), 42);
    EXPECT_EQ(s.str(), "[" + longText + "]42");

    CString self("abc");
    // The arguments point into the string being written, so the whole result must be ready before
    // the old text is given up.
    self.Format("%s-%s", self.GetString(), self.GetString());
    EXPECT_EQ(self, "abc-abc");
    self.AppendFormat("%s", self.GetString());
    EXPECT_EQ(self, "abc-abcabc-abc");

    CString empty("keep");
    empty.Format("%s", "");
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(StringTest, BufferAccess) {
    CString s("old");
    char* buffer = s.GetBuffer(16);
    // GetBuffer(16) promises room for 16 characters and the terminator, hence the 17.
    std::snprintf(buffer, 17, "%s", "filled");
    // Without an argument the new length is found from the terminating zero, so the text written
    // must have one.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "filled");
    EXPECT_EQ(s.GetLength(), 6);

    buffer = s.GetBuffer(2); // never shrinks what is there
    EXPECT_EQ(std::string(buffer), "filled");
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "fil");
    s.GetBuffer(0);
    s.ReleaseBuffer(99);
    EXPECT_EQ(s, "fil");
}

TEST(StringTest, ConcatenationAndEquality) {
    const CString a("東");
    EXPECT_EQ(a + CString("京"), "東京");
    EXPECT_EQ(a + "京", "東京");
    EXPECT_EQ("京" + a, "京東");
    EXPECT_EQ(a + '!', "東!");
    EXPECT_EQ('!' + a, "!東");
    EXPECT_EQ(a + static_cast<const char*>(nullptr), "東");
    EXPECT_TRUE("東" == a);
    EXPECT_TRUE(a != "京");
    EXPECT_TRUE("京" != a);
    EXPECT_TRUE(a != CString("京"));
    // A null pointer equals an empty string and no other.
    EXPECT_FALSE(a == static_cast<const char*>(nullptr));
    EXPECT_TRUE(CString() == static_cast<const char*>(nullptr));
    CString built;
    built += "ab";
    built += CString("cd");
    built += 'e';
    built.Append("fgh", 2);
    EXPECT_EQ(built, "abcdefg");
}

} // namespace
