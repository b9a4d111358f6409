#include "assets/scenario/RowScenarios.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kColumn = "scenarios";
constexpr int kFirstScenario = 1;
constexpr int kLastScenario = 10;
// The start group of each scenario id from 1.
constexpr int kStartGroups[] = {0, 1, 2, 3, 4, 0, 0, 0, 0, 3};
constexpr int kOpeningScenario = 1;

// The ids of the cell in their order; -1 for an item that is no id.
std::vector<int> ReadIds(std::string_view cell) {
    std::vector<int> ids;
    while (true) {
        const size_t comma = cell.find(',');
        const std::string_view item = cell.substr(0, comma);
        int id = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
        if (error != std::errc() || end != item.data() + item.size() || item.empty() || id < kFirstScenario ||
            id > kLastScenario)
            id = -1;
        ids.push_back(id);
        if (comma == std::string_view::npos) break;
        cell.remove_prefix(comma + 1);
    }
    return ids;
}

} // namespace

void CheckRowScenarios(const CTable& table, int row) {
    const std::string& cell = table.GetCell(row, kColumn);
    if (cell.empty()) return;
    const std::vector<int> ids = ReadIds(cell);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] < 0)
            table.Fail(row, kColumn,
                       "'" + cell + "' is no comma list of scenario ids " + std::to_string(kFirstScenario) + "-" +
                           std::to_string(kLastScenario));
        for (size_t j = 0; j < i; ++j)
            if (ids[j] == ids[i]) table.Fail(row, kColumn, "scenario " + std::to_string(ids[i]) + " is listed twice");
    }
}

bool RowBelongsTo(const CTable& table, int row, int scenario) {
    const std::string& cell = table.GetCell(row, kColumn);
    if (cell.empty()) return true;
    for (int id : ReadIds(cell))
        if (id == scenario) return true;
    return false;
}

int GetStartGroup(int scenario) {
    if (scenario < kFirstScenario || scenario > kLastScenario) return -1;
    return kStartGroups[scenario - kFirstScenario];
}

void CheckPlacedRowScenarios(const CTable& table, int row) {
    CheckRowScenarios(table, row);
    const std::string& cell = table.GetCell(row, kColumn);
    if (cell.empty()) return;
    const std::vector<int> ids = ReadIds(cell);
    for (int id : ids)
        if (GetStartGroup(id) != GetStartGroup(ids.front()))
            table.Fail(row, kColumn,
                       "scenarios " + std::to_string(ids.front()) + " and " + std::to_string(id) +
                           " open on different dates; give each start its own row");
}

bool RowPlacedIn(const CTable& table, int row, int scenario) {
    if (table.GetCell(row, kColumn).empty()) return GetStartGroup(scenario) == GetStartGroup(kOpeningScenario);
    return RowBelongsTo(table, row, scenario);
}

CTable SelectPlacedRows(const CTable& table, int scenario) {
    table.RequireColumns({kColumn});
    for (int row = 0; row < table.GetRowCount(); ++row)
        CheckPlacedRowScenarios(table, row);
    return table.SelectRows([&](int row) { return RowPlacedIn(table, row, scenario); });
}
