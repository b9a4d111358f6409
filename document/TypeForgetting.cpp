// A type leaves every holder of the game, kind by kind; the forces' totals are counted again from
// their ships afterwards.
#include "document/TypeForgetting.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CorpsListPlus.h"
#include "model/DeadShipArray.h"
#include "model/History.h"

namespace {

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

void RecountForceLoads(CTamrelDoc& doc) {
    doc.RecountFleetAircraft();
    doc.RecountSubForceAircraft();
    doc.RecountFleetCargo();
    doc.RecountSubForceCargo();
}

} // namespace

void ForgetAirType(CTamrelDoc& doc, const CAir* type) {
    // The lists close up behind the emptied slot, as loading the game would close them.
    ForEachBase(doc, [type](CBase& base) {
        base.RemoveAirType(type);
        base.m_AirList.Compact();
    });
    ForEachShipAndSnapshot(doc, [type](CShip& ship) {
        ship.RemoveAirType(type);
        ship.NormaliseAirList();
    });
    ForEachCountry(doc, [type](CCountry& country) { RemoveFromStock(country.m_Air, type); });
    for (CAirProductHistory& pattern : doc.m_AirProductHistory)
        RemoveFromPattern(pattern, type);
    for (int i = doc.m_PatrolArray.GetSize() - 1; i >= 0; --i)
        if (const CPatrol* patrol = doc.m_PatrolArray.GetAtOrNull(i); patrol && patrol->m_pAir == type)
            doc.m_PatrolArray.RemoveOwnedElementAt(i);
    ForEachHistory(doc, [type](CHistory& entry) {
        if (entry.m_pAirList) entry.m_pAirList->RemoveType(type);
    });
    RecountForceLoads(doc);
}

void ForgetClass(CTamrelDoc& doc, const CClass* shipClass) {
    ForEachShipAndSnapshot(doc, [&](CShip& ship) { ship.ReplaceDeletedClass(shipClass, doc.m_ClassArray); });
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkSubmarineSchedule, &doc.m_UkShipSchedule})
        schedule->ForgetClass(shipClass);
    // A history line of a ship of the class keeps its name and cause, without a type.
    ForEachHistory(doc, [shipClass](CHistory& entry) {
        if (!entry.m_pDeadShips) return;
        for (int i = 0; i < entry.m_pDeadShips->GetSize(); ++i)
            if (CDeadShip* line = entry.m_pDeadShips->GetAtOrNull(i); line && line->m_pClass == shipClass)
                line->m_pClass = nullptr;
    });
    // The replacement class changes what the ships carry and how fast they sail.
    doc.RecountShipSteps(nullptr);
    doc.RecountShipTypes(nullptr);
    RecountForceLoads(doc);
    doc.UpdateFleetSpeeds();
    doc.UpdateSubForceSpeeds();
    doc.UpdateFleetRanges();
    doc.UpdateSubForceRanges();
}

void ForgetCorpsType(CTamrelDoc& doc, const CCorps* type) {
    ForEachBase(doc, [type](CBase& base) {
        base.RemoveCorpsType(type);
        base.m_CorpsList.Compact();
        if (CCorpsListPlus* attacker = base.GetBattleAttacker()) attacker->RemoveType(type);
    });
    ForEachShipAndSnapshot(doc, [type](CShip& ship) { ship.RemoveCargoType(type); });
    ForEachCountry(doc, [type](CCountry& country) { RemoveFromStock(country.m_Corps, type); });
    RemoveFromPattern(doc.m_CorpsProductHistory, type);
    ForEachHistory(doc, [type](CHistory& entry) {
        if (entry.m_pTankList) entry.m_pTankList->RemoveType(type);
        if (entry.m_pUnitList) entry.m_pUnitList->RemoveType(type);
    });
    RecountForceLoads(doc);
}
