// The Allied construction schedules as the table writes them: each entry falls due in the period of
// the month its ship was commissioned, in schedule order, and the ships whose dates were once wrong
// keep their true ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

#include "assets/scenario/Table.h"
#include "tests/assets/ScenarioFiles.h"

namespace {

struct ScheduleDate {
    int year;
    int month;
    int period;
    bool operator<(const ScheduleDate& other) const {
        return std::tie(year, month, period) < std::tie(other.year, other.month, other.period);
    }
    bool operator==(const ScheduleDate&) const = default;
};

ScheduleDate ParseScheduleDue(const std::string& cell) {
    ScheduleDate date{};
    EXPECT_EQ(std::sscanf(cell.c_str(), "%d-%d-%d", &date.year, &date.month, &date.period), 3) << cell;
    return date;
}

// The due date a note's commissioning day gives: period (day + 2) / 3 of the month, at most 10;
// a note that knows only the month takes the middle of it. None for a ship never commissioned.
std::optional<ScheduleDate> DueOfScheduleNote(const std::string& note) {
    static const std::regex day(R"(^commissioned (\d{4})-(\d{2})-(\d{2}))");
    static const std::regex month(R"(^commissioned (\d{4})-(\d{2}) \(mid-month)");
    std::smatch m;
    if (std::regex_search(note, m, day))
        return ScheduleDate{std::stoi(m[1]), std::stoi(m[2]), std::min(10, (std::stoi(m[3]) + 2) / 3)};
    if (std::regex_search(note, m, month)) return ScheduleDate{std::stoi(m[1]), std::stoi(m[2]), 5};
    return std::nullopt;
}

std::string ScheduleDateText(const ScheduleDate& d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.period);
}

TEST(ScenarioScheduleTableTest, EntriesFallDueOnTheirCommissioningInScheduleOrder) {
    const CTable table = ReadScenarioTable("schedules.tsv");
    ASSERT_GT(table.GetRowCount(), 0);
    std::map<std::string, ScheduleDate> last; // schedule -> due of its row before
    int dated = 0;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const std::string& name = table.GetCell(row, "name");
        SCOPED_TRACE("line " + std::to_string(table.GetLine(row)) + " " + name);
        const ScheduleDate due = ParseScheduleDue(table.GetCell(row, "due"));
        if (const std::optional<ScheduleDate> commissioned = DueOfScheduleNote(table.GetCell(row, "note"))) {
            EXPECT_EQ(ScheduleDateText(due), ScheduleDateText(*commissioned));
            ++dated;
        }
        const std::string& schedule = table.GetCell(row, "schedule");
        if (last.count(schedule)) { EXPECT_FALSE(due < last[schedule]) << "due before the entry above it"; }
        last[schedule] = due;
    }
    EXPECT_GT(dated, table.GetRowCount() / 2) << "most notes give the commissioning day";
}

// Ships whose schedule date was wrong once: each commissioned on the day given (Dictionary of
// American Naval Fighting Ships), due in that day's period.
TEST(ScenarioScheduleTableTest, MendedShipsKeepTheirCommissioningDays) {
    struct Case {
        const char8_t* name;
        const char* commissioned;
        const char* due;
    };
    const Case cases[] = {
        {u8"ｶﾘﾆﾝﾍﾞｲ", "1943-11-27", "1943-11-9"},
        {u8"ｳｨﾝﾀﾞﾑﾍﾞｲ", "1944-05-03", "1944-5-1"},
        {u8"ｵﾏﾆｰﾍﾞｲ", "1944-02-11", "1944-2-4"},
        {u8"ｺﾚﾋﾄﾞｰﾙ", "1943-08-31", "1943-8-10"},
    };
    const CTable table = ReadScenarioTable("schedules.tsv");
    for (const Case& c : cases) {
        const std::string name = Utf8(c.name);
        SCOPED_TRACE(name);
        int found = 0;
        for (int row = 0; row < table.GetRowCount(); ++row) {
            if (table.GetCell(row, "name") != name) continue;
            ++found;
            EXPECT_EQ(table.GetCell(row, "due"), c.due);
            EXPECT_EQ(table.GetCell(row, "note").rfind(std::string("commissioned ") + c.commissioned, 0), 0u)
                << table.GetCell(row, "note");
        }
        EXPECT_EQ(found, 1);
    }
}

// The British submarine schedule holds the T class boats commissioned from 1942; HMS Turbulent
// was commissioned on 2 December 1941 and was lost in the Mediterranean.
TEST(ScenarioScheduleTableTest, BritishSubmarinesWereCommissionedFrom1942) {
    const CTable table = ReadScenarioTable("schedules.tsv");
    int boats = 0;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetCell(row, "schedule") != "uksub") continue;
        ++boats;
        EXPECT_NE(table.GetCell(row, "name"), Utf8(u8"ﾀｰﾋﾞｭﾗﾝﾄ"));
        EXPECT_GE(ParseScheduleDue(table.GetCell(row, "due")).year, 1942) << table.GetCell(row, "name");
    }
    EXPECT_GT(boats, 0);
}

} // namespace
