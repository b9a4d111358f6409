// The history and ending texts the build writes: Shift-JIS with CR LF, and a complete
// section for every row of their tables, counted the way the game counts "?" lines.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct HistoryFile {
    const char* m_pszText;
    const char* m_pszTable;
};

void PrintTo(const HistoryFile& file, std::ostream* os) { *os << file.m_pszText; }

int CountTableRows(const std::string& table) {
    std::ifstream in(ScenarioTableDir() + "/" + table);
    int rows = 0;
    bool headerSeen = false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (headerSeen)
            ++rows;
        headerSeen = true;
    }
    return rows;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// The offset of the first byte that is no Shift-JIS character, or -1.
long FirstBadShiftJis(const std::vector<unsigned char>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = bytes[i];
        if (IsLeadByte(c)) {
            if (i + 1 >= bytes.size() || !IsTrailByte(bytes[i + 1]))
                return static_cast<long>(i);
            ++i;
        } else if (c >= 0x80 && !(c >= 0xA1 && c <= 0xDF)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// Lines split at CR LF; false when a CR or LF stands alone.
bool SplitCrLfLines(const std::vector<unsigned char>& bytes, std::vector<std::string>& lines) {
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
                return false;
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (bytes[i] == '\n') {
            return false;
        } else {
            line += static_cast<char>(bytes[i]);
        }
    }
    return line.empty();
}

// The sections of a file's lines: section n is closed by the "?" line after it; lines before the
// first marker make the result empty (the game never shows them). The last, unclosed section is
// kept, so a file ends with an empty one.
std::vector<std::vector<std::string>> SplitSections(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> sections;
    for (const std::string& line : lines) {
        if (line == "?") {
            sections.emplace_back();
        } else {
            if (sections.empty()) return {};
            sections.back().push_back(line);
        }
    }
    return sections;
}

class HistoryTextsTest : public ::testing::TestWithParam<HistoryFile> {};

TEST_P(HistoryTextsTest, IsShiftJisWithCrLfAndHasAClosedNonEmptySectionPerType) {
    const HistoryFile& file = GetParam();
    const std::vector<unsigned char> bytes = ReadGameFile(file.m_pszText);
    ASSERT_FALSE(bytes.empty()) << GameFilePath(file.m_pszText) << " is missing";
    EXPECT_EQ(FirstBadShiftJis(bytes), -1);

    std::vector<std::string> lines;
    ASSERT_TRUE(SplitCrLfLines(bytes, lines)) << "every line must end with CR LF";

    std::vector<std::vector<std::string>> sections = SplitSections(lines);
    ASSERT_FALSE(sections.empty()) << "no section, or text before the first";
    EXPECT_TRUE(sections.back().empty()) << "the last section must be closed by a final ? line";
    sections.pop_back();

    const int types = CountTableRows(file.m_pszTable);
    ASSERT_GT(types, 0);
    ASSERT_EQ(static_cast<int>(sections.size()), types);
    for (size_t n = 0; n < sections.size(); ++n) {
        bool hasText = false;
        for (const std::string& line : sections[n])
            hasText = hasText || !line.empty();
        EXPECT_TRUE(hasText) << "section " << n << " is empty";
    }
}

INSTANTIATE_TEST_SUITE_P(TypeTables, HistoryTextsTest,
                         ::testing::Values(HistoryFile{"airhis.txt", "air.tsv"}, HistoryFile{"takhis.txt", "corps.tsv"},
                                           HistoryFile{"clshis.txt", "classes.tsv"},
                                           HistoryFile{"endinf.txt", "../texts/endings.tsv"},
                                           HistoryFile{"eurnews.txt", "../texts/eurnews.tsv"}),
                         [](const ::testing::TestParamInfo<HistoryFile>& info) {
                             return std::string(info.param.m_pszText).substr(0, 6);
                         });

// Each dispatch of the European war is three to six lines: the date and the sender, then the report.
TEST(EuropeanDispatchTextsTest, EachDispatchHasThreeToSixLines) {
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitCrLfLines(ReadGameFile("eurnews.txt"), lines));
    std::vector<std::vector<std::string>> sections = SplitSections(lines);
    ASSERT_EQ(sections.size(), 123u) << "87 historical and 35 alternative dispatches, then the closing marker";
    sections.pop_back();
    for (size_t n = 0; n < sections.size(); ++n) {
        int written = 0;
        for (const std::string& line : sections[n])
            if (!line.empty()) ++written;
        EXPECT_GE(written, 3) << "dispatch " << n;
        EXPECT_LE(written, 6) << "dispatch " << n;
    }
}

} // namespace
