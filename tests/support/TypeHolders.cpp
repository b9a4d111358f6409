#include "tests/support/TypeHolders.h"

#include <memory>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/CorpsListPlus.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/Ship.h"

namespace {

class Walk {
public:
    explicit Walk(TypeHolders& out) : m_out(out) {}

    void Add(const void* type, const char* kind) {
        if (type) m_out.kinds[type].insert(kind);
    }
    void Air(const CAirList& list, const char* kind) {
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            Add(list.GetAir(slot), kind);
    }
    void Corps(const CCorpsList& list, const char* kind) {
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            Add(list.GetCorps(slot), kind);
    }
    void Cargo(const CCarryList& list, const char* kind) {
        for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot)
            Add(list.GetCorps(slot), kind);
    }
    template <class TStock> void Stock(const TStock& stock, const char* kind) {
        for (int i = 0; i < stock.GetSize(); ++i)
            Add(stock.GetType(i), kind);
    }

private:
    TypeHolders& m_out;
};

template <class Array, class Each> void ForEach(const Array& array, Each each) {
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* element = array.GetAtOrNull(i)) each(*element);
}

} // namespace

const std::set<std::string>& AirTypeHolderKinds() {
    static const std::set<std::string> kinds = {"base air list",          "US base air list", "ship air list",
                                                "ship snapshot air list", "country stock",    "production pattern",
                                                "regular patrol",         "history air list"};
    return kinds;
}

const std::set<std::string>& CorpsTypeHolderKinds() {
    static const std::set<std::string> kinds = {"base garrison",      "US base garrison",    "battle attacker",
                                                "ship cargo",         "ship snapshot cargo", "country stock",
                                                "production pattern", "history tank list",   "history unit list"};
    return kinds;
}

const std::set<std::string>& ClassHolderKinds() {
    static const std::set<std::string> kinds = {"ship", "ship snapshot", "schedule", "history sunk ship"};
    return kinds;
}

TypeHolders CollectTypeHolders(const CTamrelDoc& doc) {
    TypeHolders out;
    Walk walk(out);
    auto base = [&](const CBase& b, bool us) {
        walk.Air(b.m_AirList, us ? "US base air list" : "base air list");
        walk.Corps(b.m_CorpsList, us ? "US base garrison" : "base garrison");
        if (const CCorpsListPlus* attacker = b.GetBattleAttacker()) walk.Corps(*attacker, "battle attacker");
    };
    ForEach(doc.m_BaseArray, [&](const CBase& b) { base(b, false); });
    ForEach(doc.m_UsMainlandBaseArray, [&](const CBase& b) { base(b, true); });
    ForEach(doc.m_ShipArray, [&](const CShip& ship) {
        for (const CShip* s = &ship; s; s = s->GetNewestSnapshot()) {
            const bool copy = s != &ship;
            walk.Add(s->m_pClass, copy ? "ship snapshot" : "ship");
            if (s->m_pAirList) walk.Air(*s->m_pAirList, copy ? "ship snapshot air list" : "ship air list");
            if (s->m_pCargo) walk.Cargo(*s->m_pCargo, copy ? "ship snapshot cargo" : "ship cargo");
        }
    });
    ForEach(doc.m_CountryArray, [&](const CCountry& country) {
        walk.Stock(country.m_Air, "country stock");
        walk.Stock(country.m_Corps, "country stock");
    });
    for (const CAirProductHistory& pattern : doc.m_AirProductHistory)
        for (int i = 0; i < CAirProductHistory::kEntryCount; ++i)
            walk.Add(pattern.GetType(i), "production pattern");
    for (int i = 0; i < CCorpsProductHistory::kMaxEntries; ++i)
        walk.Add(doc.m_CorpsProductHistory.GetType(i), "production pattern");
    ForEach(doc.m_PatrolArray, [&](const CPatrol& patrol) { walk.Add(patrol.m_pAir, "regular patrol"); });
    for (const CUsaShipProductArray* schedule :
         {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule})
        ForEach(*schedule, [&](const CUsaShipProduct& entry) { walk.Add(entry.m_pClass, "schedule"); });
    ForEach(doc.m_HistoryArray, [&](const CHistory& entry) {
        if (entry.m_pAirList) walk.Air(*entry.m_pAirList, "history air list");
        if (entry.m_pTankList) walk.Corps(*entry.m_pTankList, "history tank list");
        if (entry.m_pUnitList) walk.Corps(*entry.m_pUnitList, "history unit list");
        if (entry.m_pDeadShips)
            ForEach(*entry.m_pDeadShips, [&](const CDeadShip& line) { walk.Add(line.m_pClass, "history sunk ship"); });
    });
    return out;
}

void PlantTypesEverywhere(CTamrelDoc& doc, CAir* air, CCorps* corps, CClass* shipClass) {
    auto plantAir = [air](CAirList& list) { list.AddCount(list.FindOrAddSlot(air), CAirList::kNotMoved, 4); };
    auto plantCorps = [corps](CCorpsList& list) { list.AddCount(list.FindOrAdd(corps), CCorpsList::kNotMoved, 3); };
    for (CBase* base : {doc.m_BaseArray.GetAtOrNull(0), doc.m_UsMainlandBaseArray.GetAtOrNull(0)}) {
        plantAir(base->m_AirList);
        plantCorps(base->m_CorpsList);
    }
    CBase& front = *doc.m_BaseArray.GetAtOrNull(0);
    front.EnsureBattleAttacker();
    plantCorps(*front.GetBattleAttacker());
    CShip& ship = *doc.m_ShipArray.GetAtOrNull(0);
    ship.m_pClass = shipClass;
    if (!ship.m_pAirList) ship.CreateAirList(4);
    if (!ship.m_pCargo) ship.CreateCargoList(4);
    plantAir(*ship.m_pAirList);
    ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(corps), CCarryList::kNotMoved, 2);
    // The organising screens' copy of the ship holds them too.
    ship.PushSnapshot();
    CCountry& country = *doc.m_CountryArray.GetAtOrNull(0);
    country.AddAirStock(air, 6);
    country.AddCorpsStock(corps, 7);
    doc.m_AirProductHistory[0].Add(air, 5);
    doc.m_CorpsProductHistory.Add(corps, 5);
    doc.m_PatrolArray.Add(&front, air);
    CUsaShipProduct* planned = doc.m_UsShipSchedule.GetAtOrNull(0);
    if (!planned) {
        doc.m_UsShipSchedule.Add(std::make_unique<CUsaShipProduct>().release());
        planned = doc.m_UsShipSchedule.GetAtOrNull(0);
    }
    planned->m_pClass = shipClass;
    if (doc.m_HistoryArray.GetSize() == 0) doc.m_HistoryArray.Add(std::make_unique<CHistory>().release());
    CHistory& history = *doc.m_HistoryArray.GetAtOrNull(0);
    plantAir(*history.GetAircraftList());
    plantCorps(*history.GetTankList());
    plantCorps(*history.GetUnitList());
    if (!history.m_pDeadShips) history.m_pDeadShips = std::make_unique<CDeadShipArray>();
    auto line = std::make_unique<CDeadShip>();
    line->m_strShipName = "沈没艦";
    line->m_pClass = shipClass;
    history.m_pDeadShips->Add(line.release());
}
