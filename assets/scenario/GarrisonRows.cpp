#include "assets/scenario/GarrisonRows.h"

#include <set>
#include <utility>

#include "assets/scenario/AirRows.h"
#include "assets/scenario/CellList.h"
#include "assets/scenario/CorpsRows.h"
#include "assets/scenario/RowScenarios.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsList.h"
#include "model/CorpsTables.h"
#include "model/RefusalTexts.h"
#include "platform/Sjis.h"

namespace {

constexpr int kMaxNameBytes = 12;
constexpr int kFirstScenarioId = 1;
constexpr int kLastScenarioId = 10;
// Every load clears the Sunderlands at these and along their air-advance chains.
constexpr const char* kSunderlandFreeChains[] = {"ﾊﾙﾏﾍﾗ", "ﾀﾞﾊﾞｵ"};

// The bases on the air-advance chains the load clears of Sunderlands.
std::set<const CBase*> SunderlandFreeBases(const CBaseArray& bases) {
    std::set<const CBase*> seen;
    for (const char* name : kSunderlandFreeChains) {
        std::vector<const CBase*> open{bases.FindByName(name)};
        while (!open.empty()) {
            const CBase* base = open.back();
            open.pop_back();
            if (!base || !seen.insert(base).second) continue;
            for (const CBase* next : base->m_pAirAdvance)
                open.push_back(next);
        }
    }
    return seen;
}

} // namespace

CGarrisonRows::CGarrisonRows(const CTable& table, const CCorpsRows& corps, const CAirRows& air) : m_table(table) {
    m_table.RequireColumns({"name", "air", "land", "scenarios"});
    std::set<std::pair<std::string, int>> placed; // name, scenario
    for (int row = 0; row < m_table.GetRowCount(); ++row) {
        Row r;
        if (m_table.GetText(row, "name", kMaxNameBytes).IsEmpty()) m_table.Fail(row, "name", "a row needs a base");
        r.name = m_table.GetCell(row, "name");
        CheckPlacedRowScenarios(m_table, row);
        for (int scenario = kFirstScenarioId; scenario <= kLastScenarioId; ++scenario)
            if (RowPlacedIn(m_table, row, scenario) && !placed.emplace(r.name, scenario).second)
                m_table.Fail(row, "name",
                             "'" + r.name + "' has a row of scenario " + std::to_string(scenario) + " already");
        r.air = ReadTypeCounts(m_table, row, "air", air, "aircraft type", CAirList::kMaxSlots, CAirList::kMaxCount);
        r.land = ReadTypeCounts(m_table, row, "land", corps, "land-weapon type", CCorpsList::kMaxSlots,
                                CCorpsList::kMaxCount);
        m_rows.push_back(r);
    }
}

void CGarrisonRows::Fill(CTamrelDoc& doc, int scenario) const {
    const std::set<const CBase*> sunderlandFree = SunderlandFreeBases(doc.m_BaseArray);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const int row = static_cast<int>(i);
        if (!RowPlacedIn(m_table, row, scenario)) continue;
        CBase* base = doc.m_BaseArray.FindByName(ToGameText(r.name));
        if (!base) m_table.Fail(row, "name", "no main base is named '" + r.name + "'");
        const bool japanese = base->GetOwner() == kSideJapan;

        CAirList air;
        for (const CTypeCount& unit : r.air) {
            CAir* type = doc.m_AirArray.GetAtOrNull(unit.type);
            const std::string name = Cp932ToUtf8(type->m_strShortName.GetString());
            if ((type->m_nNationality > kAirNationArmy) == japanese)
                m_table.Fail(row, "air", "'" + name + "' flies for the other side than the base's");
            if (type->m_bSunderland && sunderlandFree.count(base))
                m_table.Fail(row, "air", "every load clears the Sunderlands here");
            air.AddCount(air.FindOrAddSlot(type), CAirList::kNotMoved, unit.count);
        }
        for (const int code : {air.CheckAirfield(base->m_nAirfield), air.CheckSeaplaneAnchorage(base->m_nPortSize)})
            if (code != kRefusalAllowed)
                m_table.Fail(row, "air",
                             Cp932ToUtf8(RefusalTexts[code]) + " (airfield " + std::to_string(base->m_nAirfield) + ")");
        if (air.CountAirfieldAircraft() > base->m_nAirfield)
            m_table.Fail(row, "air",
                         std::to_string(air.CountAirfieldAircraft()) + " aircraft on an airfield of " +
                             std::to_string(base->m_nAirfield));

        CCorpsList land;
        for (const CTypeCount& unit : r.land) {
            CCorps* type = doc.m_CorpsArray.GetAtOrNull(unit.type);
            // The infantry kinds serve every side; a weapon of one nation only its own.
            const int nation = type->m_nNationality;
            if (nation != kCorpsNationCommon && (nation == kCorpsNationJapan) != japanese)
                m_table.Fail(row, "land",
                             "'" + Cp932ToUtf8(type->m_strShortName.GetString()) +
                                 "' serves the other side than the base's");
            land.AddCount(land.FindOrAdd(type), CCorpsList::kNotMoved, unit.count);
        }
        if (land.GetTotal(CCorpsList::kBoth) > base->GetUnitCapacity())
            m_table.Fail(row, "land",
                         std::to_string(land.GetTotal(CCorpsList::kBoth)) + " units; the base's area holds " +
                             std::to_string(base->GetUnitCapacity()));
        base->m_AirList = air;
        base->m_CorpsList = land;
    }
}
