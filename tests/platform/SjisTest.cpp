/*
 * Checks the CP932 helpers: recognising lead bytes, stepping from character to character, and
 * converting to and from Unicode. Plain literals here hold CP932 bytes, so they serve directly as
 * input or expected output. The two directions treat bad input differently: from CP932, undefined
 * bytes become U+FFFD and the rest is converted, while Utf8ToCp932 refuses the whole text and
 * leaves its output alone.
 */
#include "platform/Sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/Printers.h"

namespace {

// This file is compiled to CP932; u8 literals stay UTF-8 and U literals UTF-32.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The values sit on both sides of each range's edge, such as 0x80/0x81 and 0x9F/0xA0. 0xA1 to 0xDF
// are half-width katakana, single bytes between the two lead ranges.
TEST(SjisTest, LeadBytesFollowCp932) {
    const struct {
        unsigned char byte;
        bool lead;
    } cases[] = {
        {0x00, false}, {0x5C, false}, {0x7F, false}, {0x80, false}, {0x81, true},  {0x9F, true},
        {0xA0, false}, {0xA1, false}, {0xDF, false}, {0xE0, true},  {0xFC, true},  {0xFD, false},
        {0xFF, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSjisLeadByte(c.byte), c.lead) << std::hex << int(c.byte);
}

// At or past the end the length is 0 and the next position is the text's size, so position 7 in a
// two-byte text gives 2. A lead byte pairs with whatever byte follows, even a NUL.
TEST(SjisTest, CharacterLengthsAndSteps) {
    const struct {
        std::string text;
        size_t pos;
        int length;
        size_t next;
    } cases[] = {
        {"ア", 0, 2, 2},
        {"ア", 1, 1, 2},          // asked from a trail byte, it is a byte of its own
        {"aア", 0, 1, 1},
        {"aア", 1, 2, 3},
        {"ﾊﾜｲ", 1, 1, 2},         // half-width katakana are single bytes
        {"a\x81", 1, 1, 2},       // a lead byte cut off at the end
        {"ソ", 2, 0, 2},
        {"ソ", 7, 0, 2},
        {"", 0, 0, 0},
        {std::string("\x81\0", 2), 0, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SjisCharLength(c.text, c.pos), c.length) << c.pos;
        EXPECT_EQ(SjisNextChar(c.text, c.pos), c.next) << c.pos;
    }
}

// In "\x81\x20X" only the lead byte is replaced and the blank survives. The literal "a\xA0"
// "b\xFD" is split because the hex escape would otherwise take in the b.
TEST(SjisTest, Cp932ToUnicode) {
    const struct {
        std::string cp932;
        std::string utf8;
        std::u32string utf32;
    } cases[] = {
        {"東京", Utf8(u8"東京"), U"東京"},
        {"ソ表\\", Utf8(u8"ソ表\\"), U"ソ表\\"},
        {"ﾊﾜｲ", Utf8(u8"ﾊﾜｲ"), U"ﾊﾜｲ"},
        {"\x5C\x7E", "\\~", U"\\~"},
        {"ＭＳ ゴシック", Utf8(u8"ＭＳ ゴシック"), U"ＭＳ ゴシック"},
        {"", "", U""},
        // Bytes CP932 does not define become U+FFFD, and conversion goes on.
        {"\x80", Utf8(u8"\uFFFD"), U"\uFFFD"},
        {"a\xA0" "b\xFD", Utf8(u8"a\uFFFDb\uFFFD"), U"a\uFFFDb\uFFFD"},
        {"A\x81", Utf8(u8"A\uFFFD"), U"A\uFFFD"},                // lead byte at the end
        {"\x81\x20X", Utf8(u8"\uFFFD X"), U"\uFFFD X"},          // lead byte with no trail
        {std::string("a\0b", 3), std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(Cp932ToUtf32(c.cp932), c.utf32) << c.utf8;
    }
}

TEST(SjisTest, LongTextConvertsWhole) {
    std::string cp932;
    std::string utf8;
    for (int i = 0; i < 500; ++i) {
        cp932 += "東京a";
        utf8 += Utf8(u8"東京a");
    }
    cp932 += "\x80";
    utf8 += Utf8(u8"\uFFFD");
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
    // 500 rounds of three characters plus one U+FFFD make 1501.
    EXPECT_EQ(Cp932ToUtf32(cp932).size(), 1501u);

    CString back;
    // CP932 has no U+FFFD, so its three UTF-8 bytes are cut off here, and the matching single byte
    // 0x80 below.
    ASSERT_TRUE(Utf8ToCp932(utf8.substr(0, utf8.size() - 3), back));
    EXPECT_EQ(back.str(), cp932.substr(0, cp932.size() - 1));
}

TEST(SjisTest, Utf8ToCp932) {
    const struct {
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {Utf8(u8"東京"), "\x93\x8C\x8B\x9E"},
        {Utf8(u8"ﾊﾜｲ"), "\xCA\xDC\xB2"},
        {Utf8(u8"ソ表"), "\x83\x5C\x95\x5C"},
        {Utf8(u8"ＭＳ Ｐゴシック"), "ＭＳ Ｐゴシック"},
        {Utf8(u8"①"), "\x87\x40"},
        {"abc\\~", "abc\\~"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The old text must be replaced, also by the empty result of the last row.
        CString out("old");
        ASSERT_TRUE(Utf8ToCp932(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out.str(), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(out.str()), c.utf8);
    }
}

// One bad character refuses the whole text: the second row must not come back as just its first
// two characters.
TEST(SjisTest, Utf8ToCp932RefusesWhatCp932CannotHold) {
    const std::string refused[] = {
        Utf8(u8"😀"),
        Utf8(u8"東京😀"),
        Utf8(u8"한국"),
        "\xC3",             // cut-off sequence
        "abc\xFF",          // never valid in UTF-8
        "\xED\xA0\x80",     // a surrogate
        "\xC0\xAF",         // overlong '/'
    };
    for (const auto& text : refused) {
        CString out("unchanged");
        EXPECT_FALSE(Utf8ToCp932(text, out)) << text;
        EXPECT_EQ(out, "unchanged");
    }
}

// Each thread counts in its own element of a vector that is not resized meanwhile, so no lock is
// needed; the counts are read after the joins. The refused text shows that a failure does not
// disturb conversions on other threads.
TEST(SjisTest, ConvertsOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 300; ++i) {
                CString out;
                if (Cp932ToUtf8("東京\x80ﾊﾜｲ") != Utf8(u8"東京\uFFFDﾊﾜｲ")) ++failures[t];
                if (!Utf8ToCp932(Utf8(u8"ソ表"), out) || out != "ソ表") ++failures[t];
                if (Utf8ToCp932(Utf8(u8"😀"), out)) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

// The trailing backslash is printed as it is, not doubled, in front of the closing quote.
TEST(SjisTest, PrinterShowsUtf8InQuotes) {
    std::ostringstream os;
    PrintTo(CString("東京\\"), &os);
    EXPECT_EQ(os.str(), Utf8(u8"\"東京\\\""));
}

} // namespace
