#include "assets/scenario/RailwayRows.h"

#include <string>
#include <utility>

#include "assets/scenario/RowDates.h"
#include "assets/scenario/RowScenarios.h"
#include "document/TamrelDoc.h"
#include "industry/RailSections.h"
#include "model/Base.h"
#include "model/BaseArray.h"

namespace {

constexpr int kNameBytes = 12;

} // namespace

CRailwayRows::CRailwayRows(CTable table) : m_table(std::move(table)) {
    m_table.RequireColumns({"section", "base1", "base2", "opened", "scenarios"});
    const int lastSection = static_cast<int>(GetRailSections().size()) - 1;
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        const int section = m_table.GetInt(row, "section", 0, lastSection);
        const CString base1 = m_table.GetText(row, "base1", kNameBytes);
        const CString base2 = m_table.GetText(row, "base2", kNameBytes);
        if (FindRailSection(base1, base2) != section)
            m_table.Fail(row, "section",
                         "section " + std::to_string(section) + " does not join " + m_table.GetCell(row, "base1") +
                             " and " + m_table.GetCell(row, "base2"));
        if (!m_table.GetCell(row, "opened").empty()) m_table.GetTurn(row, "opened");
        CheckRowScenarios(m_table, row);
    }
}

void CRailwayRows::Fill(CTamrelDoc& doc, int scenario) const {
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        if (!RowBelongsTo(m_table, row, scenario)) continue;
        if (!HoldsAtStart(m_table, row, "opened", doc.m_SinarioHeader.m_nFirstTurn)) continue;
        CBase* ends[2] = {};
        const char* columns[] = {"base1", "base2"};
        for (int i = 0; i < 2; ++i) {
            ends[i] = doc.m_BaseArray.FindByName(m_table.GetText(row, columns[i], kNameBytes));
            if (!ends[i])
                m_table.Fail(row, columns[i], "no main-map base is called " + m_table.GetCell(row, columns[i]));
        }
        for (int before = 0; before < doc.m_TrainArray.GetSize(); ++before)
            if (doc.m_TrainArray.GetAtOrNull(before)->Links(ends[0], ends[1]))
                m_table.Fail(row, "section", "the railway is already laid");
        doc.m_TrainArray.AddRailway(ends[0], ends[1]);
    }
}
