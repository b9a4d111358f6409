#include "assets/scenario/UsBaseRows.h"

#include <memory>
#include <set>
#include <string>

#include "assets/scenario/AirRows.h"
#include "assets/scenario/CorpsRows.h"
#include "assets/scenario/TypeCountCell.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseTables.h"

namespace {

constexpr int kMaxNameBytes = 12;
constexpr int kMaxFactoryScale = 999;
constexpr int kMaxAirfield = CBase::kMaxLoadedAirfield;
constexpr int kMaxQuota = 999;
constexpr int kMaxRangeKm = 20000;

} // namespace

CUsBaseRows::CUsBaseRows(const CTable& table, const CCorpsRows& corps, const CAirRows& air) {
    table.RequireColumns({"index", "name", "west_coast", "factory", "factory_scale", "airfield", "area",
                          "fighter_quota", "bomber_quota", "combat_quota", "tank_quota", "maintenance_quota",
                          "engineer_quota", "required_range", "garrison", "air"});
    std::set<std::string> names;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        table.CheckRowIndex(row, "index");
        Row r;
        r.name = table.GetText(row, "name", kMaxNameBytes);
        if (r.name.IsEmpty()) table.Fail(row, "name", "a base needs a name");
        if (!names.insert(table.GetCell(row, "name")).second)
            table.Fail(row, "name", "'" + table.GetCell(row, "name") + "' names an earlier base too");
        r.westCoast = table.GetInt(row, "west_coast", 0, 1);
        // The bombing targets are the first rows; a west-coast base further down is never offered.
        if ((row < kWestCoastRows) != (r.westCoast == 1))
            table.Fail(row, "west_coast",
                       "the first " + std::to_string(kWestCoastRows) +
                           " rows, and only they, are the west-coast bases the bombing dialog offers");
        r.factory = table.GetInt(row, "factory", kFactoryNone, LastCode(kFactoryNames));
        r.factoryScale = table.GetInt(row, "factory_scale", 0, r.factory == kFactoryNone ? 0 : kMaxFactoryScale);
        r.airfield = table.GetInt(row, "airfield", 0, kMaxAirfield);
        r.area = table.GetInt(row, "area", 0, LastCode(kAreaNames));
        r.airQuota[0] = table.GetInt(row, "fighter_quota", 0, kMaxQuota);
        r.airQuota[1] = table.GetInt(row, "bomber_quota", 0, kMaxQuota);
        const char* landQuotas[] = {"combat_quota", "tank_quota", "maintenance_quota", "engineer_quota"};
        for (int k = 0; k < 4; ++k)
            r.landQuota[k] = table.GetInt(row, landQuotas[k], 0, kMaxQuota);
        r.requiredRange = table.GetInt(row, "required_range", 0, kMaxRangeKm);
        for (const CTypeCount& unit : ReadTypeCounts(table, row, "garrison", corps, "land-weapon type",
                                                     CCorpsList::kMaxSlots, CCorpsList::kMaxCount))
            r.garrison.push_back({unit.type, unit.count});
        for (const CTypeCount& unit :
             ReadTypeCounts(table, row, "air", air, "aircraft type", CAirList::kMaxSlots, CAirList::kMaxCount))
            r.air.push_back({unit.type, unit.count});
        m_rows.push_back(std::move(r));
    }
}

void CUsBaseRows::Fill(CTamrelDoc& doc) const {
    doc.m_UsMainlandBaseArray.DeleteOwnedElements();
    for (int i = 0; i < GetCount(); ++i) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        auto base = std::make_unique<CBase>();
        base->SetName(r.name);
        base->SetOwner(kSideAllied);
        base->m_nNumber = i;
        base->m_bWestCoast = r.westCoast;
        base->m_bOffMap = 1;
        base->m_nFactory = r.factory;
        base->m_nFactoryScale = r.factoryScale;
        base->m_nAirfield = r.airfield;
        base->m_nArea = r.area;
        base->m_nAirEstablishment[0] = r.airQuota[0];
        base->m_nAirEstablishment[1] = r.airQuota[1];
        for (int k = 0; k < 4; ++k)
            base->m_nLandEstablishment[k] = r.landQuota[k];
        base->m_nRequiredRange = r.requiredRange;
        for (const Unit& unit : r.garrison) {
            const int slot = base->m_CorpsList.FindOrAdd(doc.m_CorpsArray.GetAtOrNull(unit.type));
            base->m_CorpsList.AddCount(slot, CCorpsList::kNotMoved, unit.count);
        }
        for (const Unit& unit : r.air) {
            const int slot = base->m_AirList.FindOrAddSlot(doc.m_AirArray.GetAtOrNull(unit.type));
            base->m_AirList.AddCount(slot, CAirList::kNotMoved, unit.count);
        }
        doc.m_UsMainlandBaseArray.Add(base.release());
    }
}
