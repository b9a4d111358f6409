// The scenario tables as the builder reads them: the table format, the conversions of its cells,
// and the readers of the hull, header, ship-name and land-weapon tables. A refusal must point at file, line and column.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "assets/scenario/CorpsRows.h"
#include "assets/scenario/HullRows.h"
#include "assets/scenario/ScenarioHeaders.h"
#include "assets/scenario/ShipNameRows.h"
#include "assets/scenario/Table.h"
#include "model/CorpsArray.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/SinarioHeader.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/support/Printers.h"

namespace {

// Tables are UTF-8 files, while every plain literal here becomes Shift-JIS.

TEST(ScenarioTableTest, SkipsCommentsBlankLinesLineEndsAndByteOrderMark) {
    const CTable table = CTable::Parse("\xEF\xBB\xBF# about\r\nhull\tname\r\n\r\n0\ta\r\n# between\n1\t\n", "t.tsv");
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetLine(0), 4);
    EXPECT_EQ(table.GetLine(1), 6);
    EXPECT_EQ(table.GetCell(0, "name"), "a");
    // An empty last cell is a cell, not a missing one.
    EXPECT_EQ(table.GetCell(1, "name"), "");
    // The last two arguments are the inclusive bounds the cell must keep to, so 1 passes at the
    // upper end.
    EXPECT_EQ(table.GetInt(1, "hull", 0, 1), 1);
}

TEST(ScenarioTableTest, TextBecomesTheGamesShiftJis) {
    // Half-width katakana stay half-width: base names are compared byte for byte.
    const CTable table = CTable::Parse(Utf8(u8"name\n東京\nﾏﾆﾗ\nABC\n"), "t.tsv");
    // The expected literals are already Shift-JIS, so equality here proves the conversion from the
    // file's UTF-8 and not just a copy of bytes.
    EXPECT_EQ(table.GetText(0, "name"), "東京");
    EXPECT_EQ(table.GetText(1, "name"), "ﾏﾆﾗ");
    // Three half-width katakana take nine bytes in UTF-8 but one byte each in Shift-JIS. A length
    // of 3 therefore shows both that the text was converted and that it was not widened to
    // two-byte forms.
    EXPECT_EQ(table.GetText(1, "name").GetLength(), 3);
    EXPECT_EQ(table.GetText(2, "name"), "ABC");
}

TEST(ScenarioTableTest, DatesBecomeGameTurns) {
    struct Case {
        const char* date;
        int turn;
    };
    // A month has ten periods and a year 120 turns, counted from 1941-12-1 as turn 0. So
    // 1942-08-10 is 10 turns to January, 70 more to August and 9 to the tenth period, which gives
    // 89. 1947-12-10 is six years, 720, plus 9. The case with month 08 also shows that a leading
    // zero is accepted and read as decimal.
    const Case cases[] = {{"1941-12-1", 0}, {"1942-1-1", 10}, {"1942-08-10", 89}, {"1947-12-10", 729}};
    for (const Case& c : cases) {
        // A table of one column and one row, so the date cell is at row 0 under the name "first".
        const CTable table = CTable::Parse(std::string("first\n") + c.date + "\n", "t.tsv");
        EXPECT_EQ(table.GetTurn(0, "first"), c.turn) << c.date;
    }
}

// Whole numbers are read from column a with -5..99, texts from t and dates from d, all from the
// first row.
enum class Read { Table, Number, Text, Date };

// The values read are thrown away, since what matters is whether reading refuses. Read::Table does
// nothing because the table was parsed while the argument was being evaluated, so a format error
// has already surfaced before this body runs.
void ReadAs(Read read, const CTable& table) {
    switch (read) {
    case Read::Table:
        break;
    case Read::Number:
        table.GetInt(0, "a", -5, 99);
        break;
    case Read::Text:
        table.GetText(0, "t");
        break;
    case Read::Date:
        table.GetTurn(0, "d");
        break;
    }
}

// Three message shapes are covered: the file alone when there is no header, file and line for a
// fault in the table's shape, and file, line and column for a fault in a cell.
TEST(ScenarioTableTest, RefusalsNameFileLineAndColumn) {
    struct Case {
        Read read;
        const char* text;
        const char* expected; // the start of the message
    };
    // The line named depends on the fault. A missing column is reported on the header's line, so
    // "# x\nb\n1\n" gives 2 and not the data row's 3. A bad cell is reported on its own row, with
    // blank lines counted, so "12x" after an empty line gives 3. The date 1941-11-10 would be turn
    // -1, the last period before turn 0, which makes it the nearest date to be refused.
    const Case cases[] = {
        {Read::Table, "# only a comment\n", "t.tsv: no header row"},
        {Read::Table, "a\t\tb\n", "t.tsv:1: column 2 has no name"},
        {Read::Table, "a\tb\ta\n", "t.tsv:1: column 'a' appears twice"},
        {Read::Table, "a\tb\n1\t2\n1\n", "t.tsv:3: 1 cells where the header has 2"},
        {Read::Table, "a\tb\n1\t2\t3\n", "t.tsv:2: 3 cells where the header has 2"},
        {Read::Number, "# x\nb\n1\n", "t.tsv:2: no column 'a'"},
        {Read::Number, "a\n\n12x\n", "t.tsv:3: column 'a': '12x' is not a whole number"},
        {Read::Number, "a\tb\n\t1\n", "t.tsv:2: column 'a': '' is not a whole number"},
        {Read::Number, "a\n+5\n", "t.tsv:2: column 'a': '+5' is not a whole number"},
        {Read::Number, "a\n 5\n", "t.tsv:2: column 'a': ' 5' is not a whole number"},
        {Read::Number, "a\n100\n", "t.tsv:2: column 'a': 100 lies outside -5..99"},
        {Read::Number, "a\n-6\n", "t.tsv:2: column 'a': -6 lies outside -5..99"},
        {Read::Number, "a\n99999999999\n", "t.tsv:2: column 'a': 99999999999 is far out of range"},
        {Read::Text, "t\n\xF0\x9F\x98\x80\n", "t.tsv:2: column 't': '\xF0\x9F\x98\x80' is not UTF-8 text"},
        {Read::Text, "t\n\xFF\n", "t.tsv:2: column 't': '\xFF' is not UTF-8 text"},
        {Read::Date, "d\n1942-13-1\n", "t.tsv:2: column 'd': '1942-13-1' has no month 1-12 and period 1-10"},
        {Read::Date, "d\n1942-1-11\n", "t.tsv:2: column 'd': '1942-1-11' has no month 1-12 and period 1-10"},
        {Read::Date, "d\n1942-1-0\n", "t.tsv:2: column 'd': '1942-1-0' has no month 1-12 and period 1-10"},
        {Read::Date, "d\n1941-11-10\n", "t.tsv:2: column 'd': '1941-11-10' lies before the war's first turn"},
        {Read::Date, "d\n42-1-1\n", "t.tsv:2: column 'd': '42-1-1' needs a four-digit year"},
        {Read::Date, "d\n1942-1\n", "t.tsv:2: column 'd': '1942-1' is no date"},
        {Read::Date, "d\n1942-1-1-\n", "t.tsv:2: column 'd': '1942-1-1-' is no date"},
        {Read::Date, "d\n1942--1-1\n", "t.tsv:2: column 'd': '1942--1-1' is no date"},
        {Read::Date, "d\n1942/1/1\n", "t.tsv:2: column 'd': '1942/1/1' is no date"},
    };
    for (const Case& c : cases) {
        // Parsing happens inside the lambda, so a refusal from Parse and one from a later cell
        // read are both collected by the same call.
        const std::string message = Refusal([&] { ReadAs(c.read, CTable::Parse(c.text, "t.tsv")); });
        // Comparing just the start lets a message go on with further detail without the case
        // having to repeat it. On failure both texts are printed, because starts_with alone would
        // report no more than false.
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

TEST(ScenarioTableTest, MissingFileIsNamed) {
    EXPECT_EQ(Refusal([] { CTable::ReadFile("/no/such/hulls.tsv"); }), "/no/such/hulls.tsv: cannot be opened");
}

TEST(ScenarioHullRowsTest, RowsBecomeTheHullTable) {
    // The second row has an empty name and is still accepted, so a hull without a name is valid
    // data. The ids 0 and 1 must match the row positions, as the refusal test below shows.
    const CTable table = CTable::Parse(Utf8(u8"hull\tname\tlower_steps\n0\t大和\t320\n1\t\t7\n"), "h.tsv");
    const CHullRows hulls(table);
    ASSERT_EQ(hulls.GetSpecs().size(), 2u);
    // Wrapping the name in CString makes the comparison one of contents.
    EXPECT_EQ(CString(hulls.GetSpecs()[0].name), "大和");
    EXPECT_EQ(hulls.GetSpecs()[0].lowerSteps, 320);
    EXPECT_EQ(CString(hulls.GetSpecs()[1].name), "");
    EXPECT_EQ(hulls.GetSpecs()[1].lowerSteps, 7);
}

TEST(ScenarioHullRowsTest, RefusesRowsTheGameCannotUse) {
    std::string tooMany = "hull\tname\tlower_steps\n";
    for (int id = 0; id <= kHullCount; ++id)
        tooMany += std::to_string(id) + "\tx\t1\n";
    struct Case {
        std::string text;
        const char* expected;
    };
    // The index cell has to equal the row's position, so a table whose first row is hull 1 is
    // refused at once. The case for lower_steps leaves the range out of the expected text, and so
    // does not tie the test to the upper bound.
    const Case cases[] = {
        {"hull\tname\n", "h.tsv:1: no column 'lower_steps'"},
        {"hull\tname\tlower_steps\n1\tx\t5\n", "h.tsv:2: column 'hull': indices run 0, 1, 2, ... without gaps"},
        {"hull\tname\tlower_steps\n0\tx\t0\n", "h.tsv:2: column 'lower_steps': 0 lies outside"},
        {tooMany, "h.tsv:179: column 'hull': the game has only 177 hull ids"},
    };
    for (const Case& c : cases) {
        // The constructor does the checking, so building the object is enough to provoke the
        // refusal.
        const std::string message = Refusal([&] { CHullRows hulls(CTable::Parse(c.text, "h.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

const std::string kHeaderColumns = "scenario\tname\ttype\tfirst\tlast\tcampaign\tworld\tdecision\tland_turns\tstates\t"
                                   "pro_japan\tskills\twar_will\topinion\n";

// A row of scenario 4 whose cells say what they fill; cell names one of its columns to replace.
std::string HeaderRow(const std::string& column = "", const std::string& value = "") {
    // These names must stay in step with kHeaderColumns and with the cells below, because the
    // three are matched by position alone. A new column has to be added at the same place in all
    // of them.
    const char* columns[] = {"scenario", "name",       "type",   "first",     "last",   "campaign", "world",
                             "decision", "land_turns", "states", "pro_japan", "skills", "war_will", "opinion"};
    const std::string cells[] = {"4",
                                 Utf8(u8"マリアナ"),
                                 "4",
                                 "1944-05-9",
                                 "1944-12-10",
                                 "0",
                                 "0",
                                 "1944-06-6",
                                 "12",
                                 "2,2,2,1,0,0,0,2,0,5",
                                 "0,0,0,30,90,60,70,0,90,100",
                                 "45,40,45,41,80,81,65,66,40,42,30,31",
                                 "70",
                                 "55"};
    // The replacement is chosen by name while the row is joined with tabs. An empty column name
    // matches nothing and yields the default row. An unknown name does the same silently, so a
    // misspelt column in a test case leaves the row unchanged.
    std::string row;
    for (size_t i = 0; i < std::size(columns); ++i)
        row += (i ? "\t" : "") + (column == columns[i] ? value : cells[i]);
    return row + "\n";
}

TEST(ScenarioHeadersTest, RowFillsTheHeaderOfAFreshGame) {
    const CTable table = CTable::Parse(kHeaderColumns + HeaderRow(), "s.tsv");
    // The whole table is checked first, then a single row is applied by its row index, which is 0
    // here although the scenario's number is 4.
    CheckScenarioHeaders(table);
    CSinarioHeader header;
    // Both fields start at values other than -1, so the checks below prove that applying the row
    // resets them.
    header.m_nPreCampaignId = 3;
    header.m_nPreCampaignType = 2;
    ApplyScenarioHeader(table, 0, header);
    EXPECT_EQ(header.m_nSinarioNumber, 4);
    EXPECT_EQ(header.m_strSinarioName, "マリアナ");
    EXPECT_EQ(header.m_nSinarioType, 4);
    // 1944-05-9 is three years, 360, less seven months, 70, plus 8 periods, which is 298. The
    // current turn starts at the same value as the first turn. The last turn, 1944-12-10, is 360 +
    // 9 = 369.
    EXPECT_EQ(header.m_nFirstTurn, 298);
    EXPECT_EQ(header.m_nTurn, 298);
    EXPECT_EQ(header.m_nLastTurn, 369);
    EXPECT_EQ(header.m_bCampaignCapable, 0);
    // A scenario file is never a converted campaign.
    EXPECT_EQ(header.m_nPreCampaignId, -1);
    EXPECT_EQ(header.m_nPreCampaignType, -1);
    // 1944-06-6 is ten periods a month after 1944-05-9.
    EXPECT_EQ(header.m_nBattleAreaTurn, 305);
    EXPECT_EQ(header.m_nLandFactorTurn, 12);
    // The list cells are filled in order, so value i of the cell belongs to country i. These
    // arrays repeat the cells of HeaderRow and must be changed together with them.
    const int states[] = {2, 2, 2, 1, 0, 0, 0, 2, 0, 5};
    const int degrees[] = {0, 0, 0, 30, 90, 60, 70, 0, 90, 100};
    for (int i = 0; i < kDiplomacyCountryCount; ++i) {
        EXPECT_EQ(header.m_anCountryState[i], states[i]) << "country " << i;
        EXPECT_EQ(header.m_anProJapan[i], degrees[i]) << "country " << i;
    }
    const int skills[] = {45, 40, 45, 41, 80, 81, 65, 66, 40, 42, 30, 31};
    for (int i = 0; i < kAircrewSkillCount; ++i)
        EXPECT_EQ(header.m_anAircrewSkill[i], skills[i]) << "skill " << i;
    // The two cells hold different numbers, 70 and 55, so swapping the columns would be noticed.
    EXPECT_EQ(header.m_nUsWarWill, 70);
    EXPECT_EQ(header.m_nUsCivicLevel, 55);
}

TEST(ScenarioHeadersTest, AnEmptyDecisionLeavesTheDecisionToTheRules) {
    const CTable table = CTable::Parse(kHeaderColumns + HeaderRow("decision", ""), "s.tsv");
    CheckScenarioHeaders(table);
    CSinarioHeader header;
    // A leftover value is planted so that the 0 expected below must have been written by applying
    // the row and cannot be what the header held before.
    header.m_nBattleAreaTurn = 9;
    ApplyScenarioHeader(table, 0, header);
    EXPECT_EQ(header.m_nBattleAreaTurn, 0);
}

TEST(ScenarioHeadersTest, RefusesRowsNoScenarioFileCanHave) {
    struct Case {
        std::string rows;
        const char* expected;
    };
    const Case cases[] = {
        {HeaderRow("scenario", "0"), "s.tsv:2: column 'scenario': 0 lies outside 1..10"},
        {HeaderRow("scenario", "11"), "s.tsv:2: column 'scenario': 11 lies outside 1..10"},
        {HeaderRow("type", "8"), "s.tsv:2: column 'type': 8 lies outside 1..7"},
        {HeaderRow("campaign", "2"), "s.tsv:2: column 'campaign': 2 lies outside 0..1"},
        {HeaderRow("first", "1944-12-10"), "s.tsv:2: column 'decision': the decision would fall before"},
        {HeaderRow("last", "1944-05-8"), "s.tsv:2: column 'last': the scenario would end before it begins"},
        {HeaderRow("world", "2"), "s.tsv:2: column 'world': 2 lies outside 0..1"},
        {HeaderRow("name", ""), "s.tsv:2: column 'name': a scenario needs a name"},
        {HeaderRow("name", std::string(31, 'x')), "s.tsv:2: column 'name': 31 bytes in Shift-JIS; the game holds 30"},
        {HeaderRow("decision", "1944-5"), "s.tsv:2: column 'decision': '1944-5' is no date"},
        {HeaderRow("land_turns", "0"), "s.tsv:2: column 'land_turns': 0 lies outside 1..120"},
        {HeaderRow("states", "2,2,2,1,0,0,0,2,0"), "s.tsv:2: column 'states': 9 values where the header holds 10"},
        {HeaderRow("states", "2,2,2,1,0,0,0,2,0,6"), "s.tsv:2: column 'states': 6 lies outside 0..5"},
        {HeaderRow("states", "2,2,2,1,0,0,0,2,0,"), "s.tsv:2: column 'states': '2,2,2,1,0,0,0,2,0,' is no list"},
        {HeaderRow("pro_japan", "0,0,0,30,90,60,70,0,90,101"), "s.tsv:2: column 'pro_japan': 101 lies outside 0..100"},
        {HeaderRow("skills", "45,40,45,41,80,81,65,66,40,42,30,100"),
         "s.tsv:2: column 'skills': 100 lies outside 0..99"},
        {HeaderRow("skills", "45;40"), "s.tsv:2: column 'skills': '45;40' is no list"},
        {HeaderRow("war_will", "101"), "s.tsv:2: column 'war_will': 101 lies outside 0..100"},
        {HeaderRow("opinion", "-1"), "s.tsv:2: column 'opinion': -1 lies outside 0..100"},
        {HeaderRow() + "# x\n" + HeaderRow(), "s.tsv:4: column 'scenario': 4 is already on line 2"},
        {HeaderRow() + HeaderRow("scenario", "3"), "s.tsv:3: column 'scenario': scenarios stand in their order"},
    };
    for (const Case& c : cases) {
        const std::string message =
            Refusal([&] { CheckScenarioHeaders(CTable::Parse(kHeaderColumns + c.rows, "s.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
    // This table has no data rows, yet it is refused: the columns are required even when there is
    // nothing to read from them. Several are missing, and the one reported is "name".
    EXPECT_EQ(Refusal([] { CheckScenarioHeaders(CTable::Parse("scenario\ttype\tfirst\tlast\n", "s.tsv")); }),
              "s.tsv:1: no column 'name'");
}

// The built-in layout as name rows, every entry named "n<index>", then the extra rows.
std::string ShipNameTable(const std::string& extra) {
    std::string text = "index\ttype\tname\n";
    // Both ends of a range belong to it, hence the <=. The rows come out in the order of the
    // ranges, so these have to follow one another from index 0 without gaps for the result to be
    // accepted as a table.
    for (const ShipNameTypeRange& range : kBuiltInShipNameRanges)
        for (int i = range.first; i <= range.last; ++i)
            text += std::to_string(i) + "\t" + std::to_string(range.nameType) + "\tn" + std::to_string(i) + "\n";
    return text + extra;
}

// Filling the pool replaces the program's pool; while the test runs the pool is the test's.
class ScenarioShipNameRowsTest : public testing::Test {
protected:
    // The pool is shared by the whole program, so entries left here would be seen by later tests.
    // GoogleTest also runs TearDown after a failed ASSERT, so the pool is emptied even when a test
    // stops early.
    void TearDown() override { GetShipNamePool().DeleteOwnedElements(); }
};

TEST_F(ScenarioShipNameRowsTest, RowsBecomeThePoolWithAppendedEntriesBehindTheBuiltInList) {
    // The built-in entries end at index 1239, so the extra rows continue at 1240. Past that point
    // no range fixes the type: 15 may be followed by 13, while a built-in index must carry the
    // type of its range.
    const CShipNameRows rows(CTable::Parse(ShipNameTable(Utf8(u8"1240\t15\tｱｻｰｽﾄｰﾝ\n1241\t13\t\n")), "n.tsv"));
    ASSERT_EQ(rows.GetCount(), kBuiltInShipNameCount + 2);
    rows.FillPool();
    ASSERT_EQ(GetShipNamePoolSize(), kBuiltInShipNameCount + 2);
    CShipNameArray& pool = GetShipNamePool();
    EXPECT_EQ(pool.GetAtOrNull(0)->m_strName, "n0");
    EXPECT_EQ(pool.GetAtOrNull(1142)->m_strName, "n1142");
    // The generated rows take their type from the range that holds the index, so this entry checks
    // that the type column reaches the pool along with the name.
    EXPECT_EQ(pool.GetAtOrNull(1142)->m_nNameType, kShipNameTypeReserved);
    EXPECT_EQ(pool.GetAtOrNull(1240)->m_strName, "ｱｻｰｽﾄｰﾝ");
    EXPECT_EQ(pool.GetAtOrNull(1240)->m_nNameType, kShipNameTypeHunt);
    // An empty name is an entry left free.
    EXPECT_EQ(pool.GetAtOrNull(1241)->m_strName, CShipName::kFreeName);
    EXPECT_EQ(pool.GetAtOrNull(1241)->m_nNameType, kShipNameTypeAlliedDestroyer);
    // Filling the pool must hand out nothing: appended and built-in entries alike start unused,
    // with a use count of 0.
    for (int i = 0; i < pool.GetSize(); ++i) {
        EXPECT_EQ(pool.GetAtOrNull(i)->m_bInUse, 0) << i;
        EXPECT_EQ(pool.GetAtOrNull(i)->m_nUseCount, 0) << i;
    }
}

TEST_F(ScenarioShipNameRowsTest, ShortListLeavesTheRestFreeAndTheBuiltInListUntouched) {
    const char* const outer[] = {"outer"};
    // Setting a list returns the one that was in force. The test installs a recognisable list of
    // one entry and keeps the earlier one, so that it can tell later whether filling the pool left
    // its own list in place.
    const auto before = SetBuiltInShipNames(outer);
    const CShipNameRows rows(CTable::Parse(Utf8(u8"index\ttype\tname\n0\t0\t大和\n1\t0\t\n"), "n.tsv"));
    rows.FillPool();
    // Two rows still give a pool of the full built-in size. Index 2, which has no row, reads as
    // free just like index 1, whose name is empty.
    EXPECT_EQ(GetShipNamePoolSize(), kBuiltInShipNameCount);
    EXPECT_EQ(GetShipNamePoolText(0), "大和");
    EXPECT_EQ(GetShipNamePoolText(1), CShipName::kFreeName);
    EXPECT_EQ(GetShipNamePoolText(2), CShipName::kFreeName);
    // The rows own their texts only while they live: the list in force before is back.
    const auto after = SetBuiltInShipNames(before);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], outer[0]);
}

// A plain TEST is enough, without the fixture, because the rows are refused while being built and
// the pool is never filled.
TEST(ScenarioShipNameRowsRefusalTest, RefusesRowsTheGameCannotUse) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"index\ttype\n", "n.tsv:1: no column 'name'"},
        {"index\ttype\tname\n1\t0\tx\n", "n.tsv:2: column 'index': indices run 0, 1, 2, ... without gaps"},
        {"index\ttype\tname\n0\t0\tx\n0\t0\ty\n", "n.tsv:3: column 'index': indices run 0, 1, 2,"},
        {"index\ttype\tname\n0\t17\tx\n", "n.tsv:2: column 'type': 17 lies outside 0..16"},
        {"index\ttype\tname\n0\t-1\tx\n", "n.tsv:2: column 'type': -1 lies outside 0..16"},
        // The campaign and schedules find Allied names by index; a Japanese name there would not do.
        {"index\ttype\tname\n0\t1\tx\n", "n.tsv:2: column 'type': built-in entry 0 lies in the range of type 0"},
        {ShipNameTable("").replace(ShipNameTable("").find("\n1239\t14\t"), 9, "\n1239\t15\t"),
         "n.tsv:1241: column 'type': built-in entry 1239 lies in the range of type 14"},
        {Utf8(u8"index\ttype\tname\n0\t0\t한\n"), "n.tsv:2: column 'name':"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal([&] { CShipNameRows rows(CTable::Parse(c.text, "n.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

// Land-weapon rows: an infantry kind and a vehicle, every column in the order of the real table.
const std::string kCorpsHeader =
    "index\tshort_name\tname\tkind\ttank_kind\tanti_personnel\tanti_tank\textra_anti_tank\tsecurity\t"
    "anti_air\tdurability\tiron\tmobilization\tnation\tamphibious\tweight\tair_transport\tcategory\torder\t"
    "dev_points\tdev_cost\tcompletion\tstatus\tsecret\n";
// This row has index 0 and the vehicle below index 1, so they form a valid table only in that
// order. Each has 24 cells to match the header, and a new column needs a cell in both.
const std::string kCorpsInfantry =
    Utf8(u8"0\t攻撃部隊\t攻撃部隊\t0\t4\t3\t2\t1\t4\t2\t20\t200\t10\t4\t0\t240\t-1\t6\t0\t0\t0\t"
         u8"1941-12-1\t6\t0\n");
const std::string kCorpsVehicle =
    Utf8(u8"1\tM5軽戦\tM5軽戦車 スチュアート\t7\t3\t10\t11\t0\t-1\t0\t29\t15\t12\t1\t1\t16\t"
         u8"85\t3\t2\t40\t7\t1942-04-1\t0\t1\n");

TEST(ScenarioCorpsRowsTest, RowsBecomeTypesInArrayOrder) {
    // The table is a temporary that is gone after this statement, so the rows must hold their
    // types themselves for the reads below to work.
    const CCorpsRows rows(CTable::Parse(kCorpsHeader + kCorpsInfantry + kCorpsVehicle, "c.tsv"));
    ASSERT_EQ(rows.GetCount(), 2);
    const CCorps& infantry = rows.GetType(0);
    EXPECT_EQ(infantry.m_strShortName, "攻撃部隊");
    EXPECT_EQ(infantry.m_nKind, kCorpsKindAttack);
    EXPECT_EQ(infantry.m_nExtraAntiTankFire, 1);
    EXPECT_EQ(infantry.m_nSecurityFire, 4);
    EXPECT_EQ(infantry.m_nNationality, kCorpsNationCommon);
    EXPECT_EQ(infantry.m_nWeight, 240);
    EXPECT_EQ(infantry.m_nAirTransportWeight, -1);
    EXPECT_EQ(infantry.m_nDevelopmentStatus, kCorpsStatusNewModel);

    const CCorps& vehicle = rows.GetType(1);
    EXPECT_EQ(vehicle.m_strShortName, "M5軽戦");
    EXPECT_EQ(vehicle.m_strName, "M5軽戦車 スチュアート");
    // The order here is that of the wanted values below, and the two lists are compared by
    // position. The vehicle's extra anti-tank fire is not among them; the infantry row covers that
    // column. The completion date 1942-04-1 becomes turn 40: ten turns to January 1942 and thirty
    // more to April.
    const int fields[] = {vehicle.m_nKind,
                          vehicle.m_nTankKind,
                          vehicle.m_nAntiPersonnelFire,
                          vehicle.m_nAntiTankFire,
                          vehicle.m_nSecurityFire,
                          vehicle.m_nAntiAirFire,
                          vehicle.m_nDurability,
                          vehicle.m_nIron,
                          vehicle.m_nMobilization,
                          vehicle.m_nNationality,
                          vehicle.m_bAmphibious,
                          vehicle.m_nWeight,
                          vehicle.m_nAirTransportWeight,
                          vehicle.m_nDevelopmentCategory,
                          vehicle.m_nDevelopmentOrder,
                          vehicle.m_nDevelopmentPoints,
                          vehicle.m_nDevelopmentCost,
                          vehicle.m_nCompletionTurn,
                          vehicle.m_nDevelopmentStatus,
                          vehicle.m_bSecret};
    const int wanted[] = {7, 3, 10, 11, -1, 0, 29, 15, 12, 1, 1, 16, 85, 3, 2, 40, 7, 40, 0, 1};
    // The length comes from the first list, so the second must be at least as long. A failure says
    // only that something differs, not which field.
    EXPECT_TRUE(std::equal(std::begin(fields), std::end(fields), std::begin(wanted)));
    // Fields no column brings keep the values of a new type.
    EXPECT_EQ(vehicle.m_nTotalProduction, 0);
    // The symbol the generator draws for row 1 is "tnksym2.bmp" (number 0 is left free).
    EXPECT_EQ(vehicle.m_nPicture, 2);
    // The history text is the section of the type's own row.
    EXPECT_EQ(vehicle.m_nHistory, 1);
}

TEST(ScenarioCorpsRowsTest, FillReplacesWhatTheArrayHeld) {
    const CCorpsRows rows(CTable::Parse(kCorpsHeader + kCorpsInfantry + kCorpsVehicle, "c.tsv"));
    CCorpsArray array;
    // Ownership is set before the array is filled, so that the default kinds created next already
    // belong to it when they are replaced.
    array.m_bOwnsElements = 1;
    // The array starts with other contents, so the size of 2 checked below shows that filling
    // replaces them and does not append.
    array.CreateDefaultKinds();
    rows.FillArray(array);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetAtOrNull(1)->m_strName, "M5軽戦車 スチュアート");
    // The vehicle's kind cell is 7, and looking up the armour kind must lead to that very element,
    // so the search sees the new contents.
    EXPECT_EQ(array.FindByKind(kCorpsKindArmour), array.GetAtOrNull(1));
    // An array that owns its elements deletes them. Sharing the objects held by the rows would
    // leave two owners for the same types.
    EXPECT_NE(array.GetAtOrNull(0), &rows.GetType(0)) << "the array owns copies, not the rows' types";
}

TEST(ScenarioCorpsRowsTest, RefusesRowsTheGameCannotUse) {
    // The vehicle row with one cell changed; cells are counted from 0.
    const auto vehicleWith = [](int cell, const char8_t* value) {
        // The vehicle row carries index 1. Its first character is replaced by 0 so that it can
        // stand alone as the first row; otherwise each case would be refused for its index before
        // its own cell mattered.
        std::string row = "0" + kCorpsVehicle.substr(1);
        size_t begin = 0;
        // Each pass moves past one tab, so begin ends on the first character of the wanted cell:
        // for cell 3 it skips three tabs and stands on the kind.
        for (int i = 0; i < cell; ++i)
            begin = row.find('\t', begin) + 1;
        // The line break has to end a cell too, because the last one, cell 23, has no tab after
        // it.
        const size_t end = row.find_first_of("\t\n", begin);
        return kCorpsHeader + row.replace(begin, end - begin, Utf8(value));
    };
    std::string infantryWithoutWeight = kCorpsHeader + kCorpsInfantry;
    // The tabs on both sides make the search match a whole cell, and the five characters replaced
    // are those two tabs and the three digits.
    infantryWithoutWeight.replace(infantryWithoutWeight.find("\t240\t"), 5, "\t0\t");
    struct Case {
        std::string text;
        const char* expected;
    };
    // The text limits count Shift-JIS bytes, not characters. The short name has two Latin letters,
    // three kanji and two more letters: 2 + 6 + 2 = 10 bytes, one over the limit of 9. The long
    // name comes to 31 in the same way, one over 30. For security and air_transport -1 is still
    // allowed, so the first value refused is -2.
    const Case cases[] = {
        {"index\tshort_name\n", "c.tsv:1: no column 'name'"},
        {kCorpsHeader + kCorpsVehicle, "c.tsv:2: column 'index': indices run 0, 1, 2, ... without gaps"},
        {vehicleWith(1, u8"M5軽戦車AB"), "c.tsv:2: column 'short_name': 10 bytes in Shift-JIS; the game holds 9"},
        {vehicleWith(2, u8"M5軽戦車 スチュアート改良型ABCD"),
         "c.tsv:2: column 'name': 31 bytes in Shift-JIS; the game holds 30"},
        {vehicleWith(3, u8"8"), "c.tsv:2: column 'kind': 8 lies outside 0..7"},
        {vehicleWith(4, u8"5"), "c.tsv:2: column 'tank_kind': 5 lies outside 0..4"},
        {vehicleWith(8, u8"-2"), "c.tsv:2: column 'security': -2 lies outside -1.."},
        {vehicleWith(13, u8"5"), "c.tsv:2: column 'nation': 5 lies outside 0..4"},
        {vehicleWith(14, u8"2"), "c.tsv:2: column 'amphibious': 2 lies outside 0..1"},
        // Loading divides a ship's cargo by a type's weight, an infantry kind's too.
        {vehicleWith(15, u8"0"), "c.tsv:2: column 'weight': 0 lies outside 1.."},
        {infantryWithoutWeight, "c.tsv:2: column 'weight': 0 lies outside 1.."},
        {vehicleWith(16, u8"-2"), "c.tsv:2: column 'air_transport': -2 lies outside -1.."},
        {vehicleWith(17, u8"7"), "c.tsv:2: column 'category': 7 lies outside 0..6"},
        {vehicleWith(21, u8"1941-11-10"), "c.tsv:2: column 'completion': '1941-11-10' lies before"},
        {vehicleWith(22, u8"7"), "c.tsv:2: column 'status': 7 lies outside 0..6"},
        {vehicleWith(23, u8"2"), "c.tsv:2: column 'secret': 2 lies outside 0..1"},
    };
    for (const Case& c : cases) {
        // As with the other readers, the refusal comes from the constructor, so a rows object that
        // exists has passed these checks.
        const std::string message = Refusal([&] { CCorpsRows rows(CTable::Parse(c.text, "c.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

} // namespace
