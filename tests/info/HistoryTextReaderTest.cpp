// The sectioned text files read without a window: which lines belong to a section, framed lines,
// line ends, and the texts handed to the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "info/HistoryTextReader.h"
#include "tests/support/FifoFeeder.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<CString> Read(const std::string& file, int section) {
    std::istringstream in(file);
    return ReadHistorySection(in, section);
}

std::vector<CString> Lines(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

TEST(HistoryTextReaderTest, FiveLineFileGivesEachSectionItsOwnLinesOnly) {
    const std::string file = "?\r\nA\r\n?\r\nB\r\n?\r\n";
    EXPECT_EQ(Read(file, 0), Lines({"A"}));
    EXPECT_EQ(Read(file, 1), Lines({"B"}));
    EXPECT_TRUE(Read(file, 2).empty()) << "the last marker opens no section of its own";
}

struct SectionCase {
    const char* m_pszName;
    std::string m_file;
    int m_nSection;
    std::vector<CString> m_expected;
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.m_pszName; }

class HistorySectionCases : public ::testing::TestWithParam<SectionCase> {};

TEST_P(HistorySectionCases, ReadsTheSectionsLines) {
    EXPECT_EQ(Read(GetParam().m_file, GetParam().m_nSection), GetParam().m_expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HistorySectionCases,
    ::testing::Values(
        SectionCase{"LinesBeforeTheFirstMarkerNeverShow", "表題\r\nmemo\r\n?\r\n本文\r\n?\r\n", 0, Lines({"本文"})},
        SectionCase{"UnclosedSectionRunsToTheEndOfTheFile", "?\r\nA\r\n?\r\nB1\r\nB2", 1, Lines({"B1", "B2"})},
        SectionCase{"SectionBeyondTheLastMarkerIsEmpty", "?\r\nA\r\n?\r\n", 5, {}},
        SectionCase{"LoneLfEndsALineToo", "?\nA\r\nB\n?\n", 0, Lines({"A", "B"})},
        SectionCase{"EmptyLinesStayEmptyRows", "?\r\nA\r\n\r\nB\r\n?\r\n", 0, Lines({"A", "", "B"})},
        // "?" inside a line or with a blank beside it is text, not a marker.
        SectionCase{"OnlyALoneQuestionMarkIsAMarker", "?\r\n? \r\nなぜ?\r\n?\r\n", 0, Lines({"? ", "なぜ?"})},
        SectionCase{"FramedLinesGetOneBlankInFront", "?\r\n前\r\n！\r\n全長 100m\r\n！\r\n後\r\n?\r\n", 0,
                    Lines({"前", "！", " 全長 100m", "！", "後"})},
        SectionCase{"UnpairedFrameMarkerIndentsToTheEnd", "?\r\n！\r\nA\r\nB\r\n?\r\n", 0, Lines({"！", " A", " B"})},
        // "ソ" (83 5C) and "表" (95 5C) end in a backslash byte; "ー" is 81 5B.
        SectionCase{"DoubleByteCharactersPassWhole", "?\r\nソ表ー\r\n?\r\n", 0, Lines({"ソ表ー"})},
        SectionCase{"NoSectionChosenReadsNothing", "?\r\nA\r\n?\r\n", -1, {}}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.m_pszName; });

TEST(HistoryTextReaderTest, MissingFileGivesNoLines) {
    TempFolder folder;
    EXPECT_TRUE(ReadHistorySectionFile((folder / "nothing.txt").c_str(), 0).empty());
    folder.WriteFile("two.txt", "?\r\nA\r\n?\r\nB\r\n?\r\n");
    EXPECT_EQ(ReadHistorySectionFile((folder / "two.txt").c_str(), 1), Lines({"B"}));
}

// What a player's folder may hold under a text's name: none of it hangs the game or is read without
// end; each gives no lines and a message that names the file.
TEST(HistoryTextReaderTest, AFileOfAnotherKindOrTooLargeIsRefusedWithItsName) {
    TempFolder folder;
    const std::string text = "?\r\nA\r\n?\r\n";
    FifoFeeder fifo(folder / "fifo.txt", text, ' ');
    std::filesystem::create_symlink("/dev/zero", folder / "zero.txt");
    std::filesystem::create_directory(folder / "folder.txt");
    // Sparse: nothing is written.
    folder.WriteFile("huge.txt", text);
    std::filesystem::resize_file(folder / "huge.txt", std::uintmax_t{5} << 20);
    folder.WriteFile("large.txt", text);
    std::filesystem::resize_file(folder / "large.txt", std::uintmax_t{4} << 20);
    struct Case {
        const char* file;
        bool refused;
    };
    const Case cases[] = {
        {"fifo.txt", true}, {"zero.txt", true},   {"folder.txt", true},
        {"huge.txt", true}, {"large.txt", false}, {"missing.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder / c.file;
        CString error;
        const std::vector<CString> lines = ReadHistorySectionFile(path.c_str(), 0, &error);
        if (c.refused) {
            EXPECT_TRUE(lines.empty());
            EXPECT_NE(error.str().find(path), std::string::npos) << error.str();
        } else {
            EXPECT_TRUE(error.IsEmpty()) << error.str();
        }
    }
    // The largest size taken is read as any file: its first section is there.
    EXPECT_EQ(ReadHistorySectionFile((folder / "large.txt").c_str(), 0), Lines({"A"}));
}

TEST(HistoryTextReaderTest, SplitTextMakesALinePerNewlineAndDropsOnlyAnEmptyRest) {
    EXPECT_EQ(SplitHistoryText("A\nB\n"), Lines({"A", "B"})) << "a trailing newline adds no empty line";
    EXPECT_EQ(SplitHistoryText("A\n\nB"), Lines({"A", "", "B"})) << "two newlines leave an empty row between";
    EXPECT_EQ(SplitHistoryText("\nA"), Lines({"", "A"}));
    EXPECT_TRUE(SplitHistoryText("").empty());
    EXPECT_TRUE(SplitHistoryText(nullptr).empty());
    EXPECT_EQ(SplitHistoryText("！\nA\n！"), Lines({"！", "A", "！"})) << "no blank goes before a handed framed line";
}

} // namespace
