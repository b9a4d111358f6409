#include "assets/scenario/HullRows.h"

#include <limits>
#include <string>

CHullRows::CHullRows(const CTable& table) {
    table.RequireColumns({"hull", "name", "lower_steps"});
    const int count = table.GetRowCount();
    if (count > kHullCount)
        table.Fail(kHullCount, "hull", "the game has only " + std::to_string(kHullCount) + " hull ids");
    m_names.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        table.CheckRowIndex(row, "hull");
        m_names.push_back(table.GetText(row, "name"));
        const int steps = table.GetInt(row, "lower_steps", 1, std::numeric_limits<int>::max());
        m_specs.push_back(HullSpec{nullptr, steps});
    }
    // Only now: the names no longer move.
    for (size_t i = 0; i < m_specs.size(); ++i)
        m_specs[i].name = m_names[i].GetString();
}
