#include "assets/scenario/BaseSideRows.h"

#include <map>
#include <string>
#include <utility>

#include "assets/scenario/RowDates.h"
#include "model/Base.h"
#include "model/BaseArray.h"

namespace {

constexpr int kSideRowNameBytes = 12;

} // namespace

CBaseSideRows::CBaseSideRows(CTable table) : m_table(std::move(table)) {
    m_table.RequireColumns({"name", "side", "date"});
    std::map<std::string, int> lastDate;
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        if (m_table.GetText(row, "name", kSideRowNameBytes).IsEmpty())
            m_table.Fail(row, "name", "every row names a base");
        m_table.GetInt(row, "side", kSideJapan, kSideDemilitarised);
        const int date = m_table.GetTurn(row, "date");
        const auto [last, added] = lastDate.emplace(m_table.GetCell(row, "name"), date);
        if (!added && date <= last->second)
            m_table.Fail(row, "date", "a base's changes stand in date order, one a turn");
        last->second = date;
    }
}

void CBaseSideRows::Fill(CBaseArray& bases, int firstTurn) const {
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        CBase* base = bases.FindByName(m_table.GetText(row, "name"));
        if (!base) m_table.Fail(row, "name", "no main-map base is called " + m_table.GetCell(row, "name"));
        if (CameBeforeStart(m_table, row, "date", firstTurn))
            base->SetOwner(m_table.GetInt(row, "side", kSideJapan, kSideDemilitarised));
    }
}
