// Dates and figures of the game's data held to the public record where they were once wrong: the
// US vehicles come on the month their production began, the aircraft fly their range on internal
// fuel, the surrender ending counts the war's length right, and the European dispatches carry the
// day of the event they report, on the turn the game shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/scenario/Table.h"
#include "model/SinarioTables.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"

namespace {

// The cell of the row whose key column holds key; fails the test when no row does.
std::string CellOfRow(const CTable& table, const char* keyColumn, const std::string& key, const char* column) {
    for (int row = 0; row < table.GetRowCount(); ++row)
        if (table.GetCell(row, keyColumn) == key) return table.GetCell(row, column);
    ADD_FAILURE() << "no row " << key;
    return {};
}

TEST(DatedFactsTest, UsVehiclesComeOnTheMonthTheirProductionBegan) {
    struct Case {
        const char8_t* shortName;
        const char* completion;
    };
    const Case cases[] = {
        {u8"M4中戦", "1942-02-1"},   {u8"M5軽戦", "1942-04-1"},  {u8"M7", "1942-04-1"},
        {u8"M10", "1942-09-1"},      {u8"M8", "1942-09-1"},      {u8"LVT(A)1", "1943-01-1"},
        {u8"M4A3中戦", "1944-03-1"}, {u8"LVT(A)4", "1944-03-1"}, {u8"M26重戦", "1944-11-1"},
    };
    const CTable table = ReadScenarioTable("corps.tsv");
    for (const Case& c : cases)
        EXPECT_EQ(CellOfRow(table, "short_name", Utf8(c.shortName), "completion"), c.completion) << Utf8(c.shortName);
}

// The move range is the range on internal fuel at long-range cruise (P-61B 1,350 miles), not a
// combat range (the P-61's 610 miles); the mission rows take their shares of it.
TEST(DatedFactsTest, AircraftFlyTheirRangeOnInternalFuel) {
    struct Case {
        const char* shortName;
        const char* move;
        const char* intercept;
        const char* bomb;
        const char* recon;
    };
    const Case cases[] = {
        {"P61", "2170", "542", "723", "1085"},
        {"F6F", "1520", "380", "506", "760"},
        {"F4U", "1630", "407", "543", "815"},
    };
    const CTable table = ReadScenarioTable("air.tsv");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortName);
        EXPECT_EQ(CellOfRow(table, "short_name", c.shortName, "move_range"), c.move);
        EXPECT_EQ(CellOfRow(table, "short_name", c.shortName, "intercept_range"), c.intercept);
        EXPECT_EQ(CellOfRow(table, "short_name", c.shortName, "bomb1_range"), c.bomb);
        EXPECT_EQ(CellOfRow(table, "short_name", c.shortName, "recon_range"), c.recon);
    }
}

std::string GameFileText(const char* name) {
    const std::vector<unsigned char> bytes = ReadGameFile(name);
    return std::string(bytes.begin(), bytes.end());
}

// From 8 December 1941 to the signing of 2 September 1945 the war lasted three years, eight months
// and 25 days. The literals are compiled to Shift-JIS, as the built file is.
TEST(DatedFactsTest, TheSurrenderEndingCountsThreeYearsAndEightMonths) {
    const std::string endings = GameFileText("endinf.txt");
    ASSERT_FALSE(endings.empty());
    EXPECT_NE(endings.find("三年八か月に及んだ太平洋の戦い"), std::string::npos);
    EXPECT_EQ(endings.find("三年九か月"), std::string::npos);
}

struct DispatchDate {
    int dispatch;
    int year;
    int month;
    int day;
};

std::vector<DispatchDate> ReadDispatchDates() {
    std::ifstream in(ScenarioTableDir() + "/../texts/eurnews.tsv");
    std::vector<DispatchDate> dates;
    std::string line;
    while (std::getline(in, line)) {
        DispatchDate d{};
        if (std::sscanf(line.c_str(), "%d\t%d.%d.%d", &d.dispatch, &d.year, &d.month, &d.day) == 4) dates.push_back(d);
    }
    return dates;
}

// Each dispatch's date falls on the turn the game's timelines show it (ten periods a month: days
// 1-3, 4-6, ..., 28 to the month's end), and the reports of the Soviet recapture of Kharkov (23
// August 1943), the first large daylight raid on Berlin (6 March 1944) and the encirclement of
// Bastogne (20 December 1944) bear the day of the event, in the table and on the dispatch.
TEST(DatedFactsTest, DispatchesBearTheDayOfTheirEventOnTheTurnTheyAreShown) {
    std::vector<int> timeline(std::begin(kEuropeanTimeline), std::end(kEuropeanTimeline));
    timeline.insert(timeline.end(), std::begin(kEuropeanTimelineAfterPeace), std::end(kEuropeanTimelineAfterPeace));
    const std::vector<DispatchDate> dates = ReadDispatchDates();
    ASSERT_EQ(dates.size(), timeline.size());
    for (const DispatchDate& d : dates) {
        const int turn = ((d.year - 1941) * 12 + d.month - 12) * 10 + std::min(10, (d.day + 2) / 3) - 1;
        EXPECT_EQ(turn, timeline[static_cast<size_t>(d.dispatch)]) << "dispatch " << d.dispatch;
    }
    struct Case {
        int dispatch;
        int month;
        int day;
        const char* heading; // the dispatch's first line, in Shift-JIS
    };
    const Case cases[] = {
        {28, 8, 23, "１９４３．８．２３　駐ストックホルム武官発"},
        {37, 3, 6, "１９４４．３．６　駐ベルリン大使館発"},
        {63, 12, 20, "１９４４．１２．２０　駐ベルリン大使館発"},
    };
    const std::string dispatches = GameFileText("eurnews.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE("dispatch " + std::to_string(c.dispatch));
        const DispatchDate& d = dates[static_cast<size_t>(c.dispatch)];
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        EXPECT_NE(dispatches.find(c.heading), std::string::npos);
    }
}

} // namespace
