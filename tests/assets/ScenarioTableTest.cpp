// The scenario tables as the builder reads them: the table format, the conversions of its cells,
// and the readers of the hull and header tables. A refusal must point at file, line and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/scenario/HullRows.h"
#include "assets/scenario/ScenarioHeaders.h"
#include "assets/scenario/ShipNameRows.h"
#include "assets/scenario/Table.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/SinarioHeader.h"
#include "tests/support/Printers.h"

namespace {

// Tables are UTF-8 files, while every plain literal here becomes Shift-JIS.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The message of the refusal, or "accepted".
template <typename Action> std::string Refusal(Action action) {
    try {
        action();
    } catch (const CTableError& e) { return e.what(); }
    return "accepted";
}

TEST(ScenarioTableTest, SkipsCommentsBlankLinesLineEndsAndByteOrderMark) {
    const CTable table = CTable::Parse("\xEF\xBB\xBF# about\r\nhull\tname\r\n\r\n0\ta\r\n# between\n1\t\n", "t.tsv");
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetLine(0), 4);
    EXPECT_EQ(table.GetLine(1), 6);
    EXPECT_EQ(table.GetCell(0, "name"), "a");
    // An empty last cell is a cell, not a missing one.
    EXPECT_EQ(table.GetCell(1, "name"), "");
    EXPECT_EQ(table.GetInt(1, "hull", 0, 1), 1);
}

TEST(ScenarioTableTest, TextBecomesTheGamesShiftJis) {
    // Half-width katakana stay half-width: base names are compared byte for byte.
    const CTable table = CTable::Parse(Utf8(u8"name\n東京\nﾏﾆﾗ\nABC\n"), "t.tsv");
    EXPECT_EQ(table.GetText(0, "name"), "東京");
    EXPECT_EQ(table.GetText(1, "name"), "ﾏﾆﾗ");
    EXPECT_EQ(table.GetText(1, "name").GetLength(), 3);
    EXPECT_EQ(table.GetText(2, "name"), "ABC");
}

TEST(ScenarioTableTest, DatesBecomeGameTurns) {
    struct Case {
        const char* date;
        int turn;
    };
    const Case cases[] = {{"1941-12-1", 0}, {"1942-1-1", 10}, {"1942-08-10", 89}, {"1947-12-10", 729}};
    for (const Case& c : cases) {
        const CTable table = CTable::Parse(std::string("first\n") + c.date + "\n", "t.tsv");
        EXPECT_EQ(table.GetTurn(0, "first"), c.turn) << c.date;
    }
}

// Whole numbers are read from column a with -5..99, texts from t and dates from d, all from the
// first row.
enum class Read { Table, Number, Text, Date };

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

TEST(ScenarioTableTest, RefusalsNameFileLineAndColumn) {
    struct Case {
        Read read;
        const char* text;
        const char* expected; // the start of the message
    };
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
        const std::string message = Refusal([&] { ReadAs(c.read, CTable::Parse(c.text, "t.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

TEST(ScenarioTableTest, MissingFileIsNamed) {
    EXPECT_EQ(Refusal([] { CTable::ReadFile("/no/such/hulls.tsv"); }), "/no/such/hulls.tsv: cannot be opened");
}

TEST(ScenarioHullRowsTest, RowsBecomeTheHullTable) {
    const CTable table = CTable::Parse(Utf8(u8"hull\tname\tlower_steps\n0\t大和\t320\n1\t\t7\n"), "h.tsv");
    const CHullRows hulls(table);
    ASSERT_EQ(hulls.GetSpecs().size(), 2u);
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
    const Case cases[] = {
        {"hull\tname\n", "h.tsv:1: no column 'lower_steps'"},
        {"hull\tname\tlower_steps\n1\tx\t5\n", "h.tsv:2: column 'hull': hull ids run 0, 1, 2, ... without gaps"},
        {"hull\tname\tlower_steps\n0\tx\t0\n", "h.tsv:2: column 'lower_steps': 0 lies outside"},
        {tooMany, "h.tsv:179: column 'hull': the game has only 177 hull ids"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal([&] { CHullRows hulls(CTable::Parse(c.text, "h.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

TEST(ScenarioHeadersTest, RowFillsTheHeaderOfAFreshGame) {
    const CTable table = CTable::Parse("scenario\ttype\tfirst\tlast\tcampaign\n"
                                       "4\t4\t1944-05-9\t1944-12-10\t0\n",
                                       "s.tsv");
    CheckScenarioHeaders(table);
    CSinarioHeader header;
    header.m_nPreCampaignId = 3;
    header.m_nPreCampaignType = 2;
    ApplyScenarioHeader(table, 0, header);
    EXPECT_EQ(header.m_nSinarioNumber, 4);
    EXPECT_EQ(header.m_nSinarioType, 4);
    EXPECT_EQ(header.m_nFirstTurn, 298);
    EXPECT_EQ(header.m_nTurn, 298);
    EXPECT_EQ(header.m_nLastTurn, 369);
    EXPECT_EQ(header.m_bCampaignCapable, 0);
    // A scenario file is never a converted campaign.
    EXPECT_EQ(header.m_nPreCampaignId, -1);
    EXPECT_EQ(header.m_nPreCampaignType, -1);
}

TEST(ScenarioHeadersTest, RefusesRowsNoScenarioFileCanHave) {
    const std::string head = "scenario\ttype\tfirst\tlast\tcampaign\n";
    struct Case {
        std::string rows;
        const char* expected;
    };
    const Case cases[] = {
        {"0\t1\t1941-12-1\t1942-08-10\t1\n", "s.tsv:2: column 'scenario': 0 lies outside 1..10"},
        {"11\t1\t1941-12-1\t1942-08-10\t1\n", "s.tsv:2: column 'scenario': 11 lies outside 1..10"},
        {"1\t8\t1941-12-1\t1942-08-10\t1\n", "s.tsv:2: column 'type': 8 lies outside 1..7"},
        {"1\t1\t1941-12-1\t1942-08-10\t2\n", "s.tsv:2: column 'campaign': 2 lies outside 0..1"},
        {"1\t1\t1942-08-10\t1942-08-9\t1\n", "s.tsv:2: column 'last': the scenario would end before it begins"},
        {"1\t1\t1941-12-1\t1942-08-10\t1\n# x\n1\t1\t1941-12-1\t1942-08-10\t1\n",
         "s.tsv:4: column 'scenario': 1 is already on line 2"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal([&] { CheckScenarioHeaders(CTable::Parse(head + c.rows, "s.tsv")); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
    EXPECT_EQ(Refusal([] { CheckScenarioHeaders(CTable::Parse("scenario\ttype\tfirst\tlast\n", "s.tsv")); }),
              "s.tsv:1: no column 'campaign'");
}

// The built-in layout as name rows, every entry named "n<index>", then the extra rows.
std::string ShipNameTable(const std::string& extra) {
    std::string text = "index\ttype\tname\n";
    for (const ShipNameTypeRange& range : kBuiltInShipNameRanges)
        for (int i = range.first; i <= range.last; ++i)
            text += std::to_string(i) + "\t" + std::to_string(range.nameType) + "\tn" + std::to_string(i) + "\n";
    return text + extra;
}

// Filling the pool replaces the program's pool; while the test runs the pool is the test's.
class ScenarioShipNameRowsTest : public testing::Test {
protected:
    void TearDown() override { GetShipNamePool().DeleteOwnedElements(); }
};

TEST_F(ScenarioShipNameRowsTest, RowsBecomeThePoolWithAppendedEntriesBehindTheBuiltInList) {
    const CShipNameRows rows(CTable::Parse(ShipNameTable(Utf8(u8"1240\t15\tｱｻｰｽﾄｰﾝ\n1241\t13\t\n")), "n.tsv"));
    ASSERT_EQ(rows.GetCount(), kBuiltInShipNameCount + 2);
    rows.FillPool();
    ASSERT_EQ(GetShipNamePoolSize(), kBuiltInShipNameCount + 2);
    CShipNameArray& pool = GetShipNamePool();
    EXPECT_EQ(pool.GetAtOrNull(0)->m_strName, "n0");
    EXPECT_EQ(pool.GetAtOrNull(1142)->m_strName, "n1142");
    EXPECT_EQ(pool.GetAtOrNull(1142)->m_nNameType, kShipNameTypeReserved);
    EXPECT_EQ(pool.GetAtOrNull(1240)->m_strName, "ｱｻｰｽﾄｰﾝ");
    EXPECT_EQ(pool.GetAtOrNull(1240)->m_nNameType, kShipNameTypeHunt);
    // An empty name is an entry left free.
    EXPECT_EQ(pool.GetAtOrNull(1241)->m_strName, CShipName::kFreeName);
    EXPECT_EQ(pool.GetAtOrNull(1241)->m_nNameType, kShipNameTypeAlliedDestroyer);
    for (int i = 0; i < pool.GetSize(); ++i) {
        EXPECT_EQ(pool.GetAtOrNull(i)->m_bInUse, 0) << i;
        EXPECT_EQ(pool.GetAtOrNull(i)->m_nUseCount, 0) << i;
    }
}

TEST_F(ScenarioShipNameRowsTest, ShortListLeavesTheRestFreeAndTheBuiltInListUntouched) {
    const char* const outer[] = {"outer"};
    const auto before = SetBuiltInShipNames(outer);
    const CShipNameRows rows(CTable::Parse(Utf8(u8"index\ttype\tname\n0\t0\t大和\n1\t0\t\n"), "n.tsv"));
    rows.FillPool();
    EXPECT_EQ(GetShipNamePoolSize(), kBuiltInShipNameCount);
    EXPECT_EQ(GetShipNamePoolText(0), "大和");
    EXPECT_EQ(GetShipNamePoolText(1), CShipName::kFreeName);
    EXPECT_EQ(GetShipNamePoolText(2), CShipName::kFreeName);
    // The rows own their texts only while they live: the list in force before is back.
    const auto after = SetBuiltInShipNames(before);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], outer[0]);
}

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

} // namespace
