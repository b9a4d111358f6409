#include "assets/scenario/ScheduleRows.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/scenario/RowScenarios.h"
#include "document/TamrelDoc.h"
#include "industry/UsaShipProduct.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"

namespace {

constexpr int kNameBytes = 12;
constexpr const char* kSchedules[] = {"us", "uk", "uksub"};
enum { kUs, kUk, kUkSubmarine };

int GetSchedule(const CTable& table, int row) {
    const std::string& cell = table.GetCell(row, "schedule");
    for (int i = 0; i <= LastCode(kSchedules); ++i)
        if (cell == kSchedules[i]) return i;
    table.Fail(row, "schedule", "'" + cell + "' is none of us, uk, uksub");
}

// The pool entry of the name within the name type the class draws its names from; -1 for none.
int FindPoolName(const CString& name, const CClass& shipClass) {
    const int nameType = GetNameTypeOfClass(shipClass);
    CShipNameArray& pool = GetShipNamePool();
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CShipName* entry = pool.GetAtOrNull(i);
        if (entry && entry->m_nNameType == nameType && entry->m_strName == name) return i;
    }
    return -1;
}

} // namespace

CScheduleRows::CScheduleRows(CTable table) : m_table(std::move(table)) {
    m_table.RequireColumns({"schedule", "name", "class", "due", "scenarios"});
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        GetSchedule(m_table, row);
        m_table.GetText(row, "name", kNameBytes);
        m_table.GetTurn(row, "due");
        CheckRowScenarios(m_table, row);
    }
}

void CScheduleRows::Fill(CTamrelDoc& doc, int scenario) const {
    CUsaShipProductArray* schedules[] = {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule};
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        if (!RowBelongsTo(m_table, row, scenario)) continue;
        // A ship due by the first turn is afloat: the ship rows place it.
        if (m_table.GetTurn(row, "due") <= doc.m_SinarioHeader.m_nFirstTurn) continue;
        const int schedule = GetSchedule(m_table, row);
        CClass* shipClass = doc.m_ClassArray.FindByName(m_table.GetText(row, "class"));
        if (!shipClass) m_table.Fail(row, "class", "no class is called " + m_table.GetCell(row, "class"));
        const bool us = shipClass->m_nNationality == kClassNationUsa;
        const bool allied = shipClass->m_nNationality != kClassNationJapan && !us;
        if ((schedule == kUs && !us) || (schedule != kUs && !allied))
            m_table.Fail(row, "class",
                         "the " + std::string(kSchedules[schedule]) + " schedule does not build " +
                             m_table.GetCell(row, "class"));
        if (schedule == kUkSubmarine && shipClass->GetRoleCategory() != kShipCategorySubmarine)
            m_table.Fail(row, "class", m_table.GetCell(row, "class") + " is no submarine");
        auto entry = std::make_unique<CUsaShipProduct>();
        const CString name = m_table.GetText(row, "name", kNameBytes);
        if (!name.IsEmpty()) {
            entry->m_nShipNameIndex = FindPoolName(name, *shipClass);
            if (entry->m_nShipNameIndex < 0)
                m_table.Fail(row, "name",
                             "the pool holds no " + m_table.GetCell(row, "name") + " among the names its class draws");
        }
        entry->m_pClass = shipClass;
        for (int i = 0; i < doc.m_ClassArray.GetSize(); ++i)
            if (doc.m_ClassArray.GetAtOrNull(i) == shipClass) entry->m_nClassIndex = i;
        entry->m_nTurn = m_table.GetTurn(row, "due");
        schedules[schedule]->Add(entry.release());
    }
}
