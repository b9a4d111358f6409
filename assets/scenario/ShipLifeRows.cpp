#include "assets/scenario/ShipLifeRows.h"

#include <utility>

#include "assets/scenario/RowDates.h"

namespace {

constexpr int kLifeNameBytes = 12;

} // namespace

CShipLifeRows::CShipLifeRows() : CShipLifeRows(CTable::Parse("name\tcommissioned\tlost\n", "(no lives)")) {}

CShipLifeRows::CShipLifeRows(CTable table) : m_table(std::move(table)) {
    m_table.RequireColumns({"name", "commissioned", "lost"});
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        if (m_table.GetText(row, "name", kLifeNameBytes).IsEmpty())
            m_table.Fail(row, "name", "every life names its ship");
        const std::string& name = m_table.GetCell(row, "name");
        if (const auto [before, added] = m_rows.emplace(name, row); !added)
            m_table.Fail(row, "name",
                         "'" + name + "' has a life on line " + std::to_string(m_table.GetLine(before->second)) +
                             " already");
        const bool commissioned = !m_table.GetCell(row, "commissioned").empty();
        const int from = commissioned ? m_table.GetTurn(row, "commissioned") : -1;
        if (!m_table.GetCell(row, "lost").empty() && m_table.GetTurn(row, "lost") <= from)
            m_table.Fail(row, "lost", "a ship is lost after its commissioning");
    }
}

void CShipLifeRows::Check(const CTable& ships, int row, int scenario, int firstTurn) const {
    const auto life = m_rows.find(ships.GetCell(row, "name"));
    if (life == m_rows.end()) return;
    const int at = life->second;
    const std::string where = m_table.GetName() + ":" + std::to_string(m_table.GetLine(at));
    if (!HoldsAtStart(m_table, at, "commissioned", firstTurn))
        ships.Fail(row, "scenarios",
                   "scenario " + std::to_string(scenario) + " opens before the ship's commissioning on " +
                       m_table.GetCell(at, "commissioned") + " (" + where + ")");
    if (CameBeforeStart(m_table, at, "lost", firstTurn))
        ships.Fail(row, "scenarios",
                   "scenario " + std::to_string(scenario) + " opens after the ship's loss on " +
                       m_table.GetCell(at, "lost") + " (" + where + ")");
}
