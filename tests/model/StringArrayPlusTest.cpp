/*
 * Exercises the string list line by line: adding lines with and without a colour, wrapping a text
 * to a byte width, whole-line search, and the saved record. Most checks go through LinesOf, which
 * turns the stored pointers into values, so that lists compare by text. Colours are asked for
 * separately, because they are no part of the record and have to fall back to white after a clear
 * or a load. The record tests write to and read from a CMemFile, so no disk file is involved.
 */
#include "model/StringArrayPlus.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/support/Printers.h"

namespace {

// Copies the strings themselves, since GetAt hands out pointers and comparing those would compare
// addresses.
std::vector<CString> LinesOf(const CStringArrayPlus& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetSize(); ++i)
        lines.push_back(*list.GetAt(i));
    return lines;
}

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(StringArrayPlusTest, LinesAreWhiteUntilGivenAColour) {
    CStringArrayPlus list;
    list.AddLine("一");
    EXPECT_EQ(list.GetLineColor(0), kWhite);
    list.AddLine("二");
    list.AddLine("三");
    list.AddLineColor("四", kRed);
    list.AddLine("五");
    EXPECT_EQ(list.GetLineColor(0), kWhite);
    EXPECT_EQ(list.GetLineColor(2), kWhite);
    EXPECT_EQ(list.GetLineColor(3), kRed);
    EXPECT_EQ(list.GetLineColor(4), kWhite) << "a later line without colour";
    // An index outside the list, below or above, reads as white, while GetAt gives null for one
    // past the end.
    EXPECT_EQ(list.GetLineColor(-1), kWhite);
    EXPECT_EQ(list.GetLineColor(99), kWhite);
    EXPECT_EQ(*list.GetAt(3), CString("四"));
    EXPECT_EQ(list.GetAt(5), nullptr);

    list.AddLineColor("六", RGB(0, 0, 255));
    EXPECT_EQ(list.GetLineColor(4), kWhite);
    EXPECT_EQ(list.GetLineColor(5), RGB(0, 0, 255));

    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    list.AddLine("七");
    EXPECT_EQ(list.GetLineColor(0), kWhite) << "clearing drops the colours";
}

struct WrappedCase {
    const char* text;
    int width;
    std::vector<CString> lines;
};

// Width counts bytes, so 4 holds two double-byte characters. A full stop may hang over: "あい。"
// takes 6 bytes at width 4 instead of starting the next line with the stop. A line feed at the end
// adds no empty line, but one at the start does.
TEST(StringArrayPlusTest, AddWrappedSplitsAtLineFeeds) {
    const WrappedCase cases[] = {
        {"あい\n\nう", 60, {"あい", "", "う"}},
        {"あい\n", 60, {"あい"}},
        {"\nあ", 60, {"", "あ"}},
        {"", 60, {}},
        {"あいうえお", 4, {"あい", "うえ", "お"}},
        {"あい。う", 4, {"あい。", "う"}},
    };
    for (const WrappedCase& c : cases) {
        CStringArrayPlus list;
        list.AddWrappedWidth(c.text, c.width);
        EXPECT_EQ(LinesOf(list), c.lines) << ::testing::PrintToString(CString(c.text));
    }

    // The default width is 60 bytes: thirty double-byte characters on a line.
    CString longText;
    for (int i = 0; i < 31; ++i)
        longText += "海";
    CStringArrayPlus list;
    // The red line in front shows that wrapped lines are appended and do not take over the colour
    // before them.
    list.AddLineColor("前", kRed);
    list.AddWrapped(longText);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetAt(1)->GetLength(), 60);
    EXPECT_EQ(*list.GetAt(2), CString("海"));
    EXPECT_EQ(list.GetLineColor(2), kWhite);
}

TEST(StringArrayPlusTest, IndexOfComparesWholeLines) {
    CStringArrayPlus list;
    EXPECT_EQ(list.IndexOf("大和"), -1);
    list.AddLine("大和");
    list.AddLine("武蔵");
    list.AddLine("大和");
    EXPECT_EQ(list.IndexOf("大和"), 0);
    EXPECT_EQ(list.IndexOf("武蔵"), 1);
    EXPECT_EQ(list.IndexOf("大"), -1);
    EXPECT_EQ(list.IndexOf("武蔵 "), -1);
}

TEST(StringArrayPlusTest, RecordRoundTripsWithoutColours) {
    CStringArrayPlus saved;
    saved.AddLine("ﾊﾜｲ");
    saved.AddLineColor("赤城", kRed);
    saved.AddLine("");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        saved.Serialize(ar);
        ar.Close();
    }
    // int version, int count, then each line with a one-byte length.
    const std::vector<unsigned char> expected = {1,    0,    0,    0, 3,    0,    0,    0,    3,
                                                 0xCA, 0xDC, 0xB2, 4, 0x90, 0xD4, 0x8F, 0xE9, 0};
    EXPECT_EQ(file.GetData(), expected);

    file.SeekToBegin();
    CStringArrayPlus loaded;
    loaded.m_bOwnsElements = TRUE;
    loaded.AddLineColor("古い", kRed);
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(LinesOf(loaded), LinesOf(saved));
    EXPECT_EQ(loaded.GetLineColor(0), kWhite);
    EXPECT_EQ(loaded.GetLineColor(1), kWhite);
}

// In the second record the first line reads well before the data runs out, so a loader that
// changed the list while reading would fail here.
TEST(StringArrayPlusTest, DamagedRecordLeavesTheListAsItWas) {
    // Count 1000 in a twelve-byte file; and two lines announced with one present.
    const std::vector<std::vector<unsigned char>> damaged = {
        {1, 0, 0, 0, 0xE8, 0x03, 0, 0, 1, 'a', 0, 0},
        {1, 0, 0, 0, 2, 0, 0, 0, 1, 'a'},
    };
    for (const auto& bytes : damaged) {
        CMemFile file(bytes.data(), bytes.size());
        CStringArrayPlus list;
        list.AddLineColor("残る", kRed);
        {
            CArchive ar(&file, CArchive::load);
            EXPECT_THROW(list.Serialize(ar), CArchiveException);
        }
        EXPECT_EQ(LinesOf(list), std::vector<CString>{"残る"});
        EXPECT_EQ(list.GetLineColor(0), kRed);
    }
}

} // namespace
