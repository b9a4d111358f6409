// The master-data editors' list helpers: new types, ships and ship names appended, and deletions
// that first take the deleted element out of every holder the game has, so no pointer to a deleted
// type and no number of a deleted ship name is left behind.
//
// The holders of a type: the aircraft and land-unit lists of the main-map and US-mainland bases
// (with a continued land battle's attacker), the ships' aircraft and cargo (also in the organising
// screens' snapshots of a ship), the countries' home stocks, the production patterns, the regular
// patrols, the construction schedules, the history entries and the scenario editor's reference
// copies. The forces' totals are counted again from their ships afterwards.
#include <memory>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CorpsListPlus.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/ShipNameArray.h"
#include "model/ShipNameUse.h"
#include "model/SwapArrayItems.h"

namespace {

template <class Array> bool CanDeleteFrom(const Array& array, int index) {
    return array.GetSize() >= 2 && index >= 0 && index < array.GetSize();
}

template <class Each> void ForEachBase(CTamrelDoc& doc, Each each) {
    for (CBaseArray* bases : {&doc.m_BaseArray, &doc.m_UsMainlandBaseArray})
        for (int i = 0; i < bases->GetSize(); ++i)
            if (CBase* base = bases->GetAtOrNull(i)) each(*base);
}

// Every ship with the organising screens' older copies of it.
template <class Each> void ForEachShipAndSnapshot(CTamrelDoc& doc, Each each) {
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
        for (CShip* ship = doc.m_ShipArray.GetAtOrNull(i); ship; ship = ship->GetNewestSnapshot())
            each(*ship);
}

template <class Each> void ForEachCountry(CTamrelDoc& doc, Each each) {
    for (int i = 0; i < doc.m_CountryArray.GetSize(); ++i)
        if (CCountry* country = doc.m_CountryArray.GetAtOrNull(i)) each(*country);
}

template <class Each> void ForEachHistory(CTamrelDoc& doc, Each each) {
    for (int i = 0; i < doc.m_HistoryArray.GetSize(); ++i)
        if (CHistory* entry = doc.m_HistoryArray.GetAtOrNull(i)) each(*entry);
}

template <class Stock, class Type> void RemoveFromStock(Stock& stock, const Type* type) {
    for (int i = stock.FindType(type); i >= 0; i = stock.FindType(type))
        stock.RemoveEntry(i);
}

// The patterns keep their entries in order, without the type.
void RemoveFromPattern(CAirProductHistory& pattern, const CAir* type) {
    CAirProductHistory kept;
    for (int i = 0; i < CAirProductHistory::kEntryCount; ++i)
        if (CAir* entry = pattern.GetType(i); entry && entry != type) kept.Add(entry, pattern.GetCount(i));
    pattern.CopyFrom(kept);
}

void RemoveFromPattern(CCorpsProductHistory& pattern, const CCorps* type) {
    CCorpsProductHistory kept;
    for (int i = 0; i < CCorpsProductHistory::kMaxEntries; ++i)
        if (CCorps* entry = pattern.GetType(i); entry && entry != type) kept.Add(entry, pattern.GetCount(i));
    pattern.Copy(kept);
}

// The scenario editor's reference copies stay index for index with the arrays.
template <class Array> void RemoveSnapshotAt(Array& snapshot, int index) {
    if (index < snapshot.GetSize()) snapshot.RemoveOwnedElementAt(index);
}

void RecountForceLoads(CTamrelDoc& doc) {
    doc.RecountFleetAircraft();
    doc.RecountSubForceAircraft();
    doc.RecountFleetCargo();
    doc.RecountSubForceCargo();
}

// Pool entry numbers held by the construction schedules.
template <class Renumber> void RenumberScheduledNames(CTamrelDoc& doc, Renumber renumber) {
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule})
        for (int i = 0; i < schedule->GetSize(); ++i)
            if (CUsaShipProduct* entry = schedule->GetAtOrNull(i); entry && entry->m_nShipNameIndex >= 0)
                entry->m_nShipNameIndex = renumber(entry->m_nShipNameIndex);
}

} // namespace

void CTamrelDoc::AppendNewAir() { m_AirArray.Add(std::make_unique<CAir>().release()); }
void CTamrelDoc::AppendNewClass() { m_ClassArray.Add(std::make_unique<CClass>().release()); }
void CTamrelDoc::AppendNewCorps() { m_CorpsArray.Add(std::make_unique<CCorps>().release()); }
void CTamrelDoc::AppendNewShip() { m_ShipArray.Add(std::make_unique<CShip>().release()); }

bool CTamrelDoc::DeleteAir(int index) {
    if (!CanDeleteFrom(m_AirArray, index)) return false;
    const CAir* type = m_AirArray.GetAtOrNull(index);
    if (type) {
        // The lists close up behind the emptied slot, as loading the game would close them.
        ForEachBase(*this, [type](CBase& base) {
            base.RemoveAirType(type);
            base.m_AirList.Compact();
        });
        ForEachShipAndSnapshot(*this, [type](CShip& ship) {
            ship.RemoveAirType(type);
            ship.NormaliseAirList();
        });
        ForEachCountry(*this, [type](CCountry& country) { RemoveFromStock(country.m_Air, type); });
        for (CAirProductHistory& pattern : m_AirProductHistory)
            RemoveFromPattern(pattern, type);
        for (int i = m_PatrolArray.GetSize() - 1; i >= 0; --i)
            if (const CPatrol* patrol = m_PatrolArray.GetAtOrNull(i); patrol && patrol->m_pAir == type)
                m_PatrolArray.RemoveOwnedElementAt(i);
        ForEachHistory(*this, [type](CHistory& entry) {
            if (entry.m_pAirList) entry.m_pAirList->RemoveType(type);
        });
        RecountForceLoads(*this);
    }
    RemoveSnapshotAt(m_AirSnapshot, index);
    m_AirArray.RemoveOwnedElementAt(index);
    return true;
}

bool CTamrelDoc::DeleteClass(int index) {
    if (!CanDeleteFrom(m_ClassArray, index)) return false;
    const CClass* shipClass = m_ClassArray.GetAtOrNull(index);
    if (shipClass) {
        ForEachShipAndSnapshot(*this, [&](CShip& ship) { ship.ReplaceDeletedClass(shipClass, m_ClassArray); });
        for (CUsaShipProductArray* schedule : {&m_UsShipSchedule, &m_UkSubmarineSchedule, &m_UkShipSchedule})
            schedule->ForgetClass(shipClass);
        // A history line of a ship of the class keeps its name and cause, without a type.
        ForEachHistory(*this, [shipClass](CHistory& entry) {
            if (!entry.m_pDeadShips) return;
            for (int i = 0; i < entry.m_pDeadShips->GetSize(); ++i)
                if (CDeadShip* line = entry.m_pDeadShips->GetAtOrNull(i); line && line->m_pClass == shipClass)
                    line->m_pClass = nullptr;
        });
        // The replacement class changes what the ships carry and how fast they sail.
        RecountShipSteps(nullptr);
        RecountShipTypes(nullptr);
        RecountForceLoads(*this);
        UpdateFleetSpeeds();
        UpdateSubForceSpeeds();
        UpdateFleetRanges();
        UpdateSubForceRanges();
    }
    RemoveSnapshotAt(m_ClassSnapshot, index);
    m_ClassArray.RemoveOwnedElementAt(index);
    return true;
}

bool CTamrelDoc::DeleteCorps(int index) {
    if (!CanDeleteFrom(m_CorpsArray, index)) return false;
    const CCorps* type = m_CorpsArray.GetAtOrNull(index);
    if (type) {
        ForEachBase(*this, [type](CBase& base) {
            base.RemoveCorpsType(type);
            base.m_CorpsList.Compact();
            if (CCorpsListPlus* attacker = base.GetBattleAttacker()) attacker->RemoveType(type);
        });
        ForEachShipAndSnapshot(*this, [type](CShip& ship) { ship.RemoveCargoType(type); });
        ForEachCountry(*this, [type](CCountry& country) { RemoveFromStock(country.m_Corps, type); });
        RemoveFromPattern(m_CorpsProductHistory, type);
        ForEachHistory(*this, [type](CHistory& entry) {
            if (entry.m_pTankList) entry.m_pTankList->RemoveType(type);
            if (entry.m_pUnitList) entry.m_pUnitList->RemoveType(type);
        });
        RecountForceLoads(*this);
    }
    RemoveSnapshotAt(m_CorpsSnapshot, index);
    m_CorpsArray.RemoveOwnedElementAt(index);
    return true;
}

bool CTamrelDoc::DeleteShip(int index) {
    CShip* ship = m_ShipArray.GetAtOrNull(index);
    if (index < 0 || index >= m_ShipArray.GetSize()) return false;
    if (!ship) {
        m_ShipArray.RemoveAt(index);
        return true;
    }
    // The windows let go of it and no ship keeps it as its repair ship.
    RemoveShip(ship);
    return true;
}

bool CTamrelDoc::SwapShipNames(int i, int j) {
    CShipNameArray& pool = GetShipNamePool();
    if (i < 0 || j < 0 || i >= pool.GetSize() || j >= pool.GetSize()) return false;
    SwapArrayItems(pool, i, j);
    SwapNameIds(m_ShipArray, i, j);
    RenumberScheduledNames(*this, [i, j](int n) { return n == i ? j : n == j ? i : n; });
    return true;
}

bool CTamrelDoc::DeleteShipName(int i) {
    CShipNameArray& pool = GetShipNamePool();
    if (i < 0 || i >= pool.GetSize()) return false;
    pool.RemoveOwnedElementAt(i);
    RemoveNameId(m_ShipArray, i);
    // A planned ship whose name went picks a free name of its class when it is built.
    RenumberScheduledNames(*this, [i](int n) { return n == i ? -1 : n > i ? n - 1 : n; });
    return true;
}
