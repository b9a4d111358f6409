/*
 * Decides which docks and ships the dock dialogs offer or refuse, and builds the texts and step
 * counts of their rows. The functions keep no state between calls: the dock table, dock count and
 * assist flags are passed in. The flags from ComputeDockAssistFlags are the ones ListAssistDocks
 * and MakeDockRows expect, so they have to be computed from the same table first.
 */
#include "industry/DockDialogRules.h"

#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/FillerText.h"
#include "model/Materials.h"
#include "model/Ship.h"

namespace {

constexpr int kDocks = CShipArray::kDockCount;

bool IsDock(int dock) { return dock >= 0 && dock < kDocks; }

} // namespace

// The flag belongs to the dock that helps, not to the ship's own: a ship in dock 2 with
// m_nEmergencyWork 5 sets flags[5]. The -1 of a ship without an assist dock fails IsDock and never
// becomes an index.
DockFlags ComputeDockAssistFlags(const DockTable& table) {
    DockFlags flags{};
    for (const CShip* ship : table)
        if (ship && IsDock(ship->m_nEmergencyWork)) flags[static_cast<size_t>(ship->m_nEmergencyWork)] = true;
    return flags;
}

std::vector<AssistDockRow> ListAssistDocks(int mode, const DockTable& table, int dockCount, const DockFlags& assisting,
                                           int ownDock) {
    std::vector<AssistDockRow> rows;
    // Both arrays hold kDocks entries, so a larger dockCount is cut here; zero or less gives an
    // empty list.
    const int docks = dockCount < kDocks ? dockCount : kDocks;
    for (int dock = 0; dock < docks; ++dock) {
        if (dock == ownDock) continue;
        const size_t d = static_cast<size_t>(dock);
        if (mode == kAssistRelease) {
            if (assisting[d]) rows.push_back({dock, 0});
            continue;
        }
        int refusal = 0;
        // The order decides the reason shown: a dock that assists and also holds a ship with its
        // own assist dock reports 56, not 60.
        if (assisting[d])
            refusal = kRefusalDockAssisting;
        else if (table[d] && table[d]->m_nEmergencyWork != -1)
            refusal = kRefusalEmergencyWorking;
        rows.push_back({dock, refusal});
    }
    return rows;
}

int RefuseYardHull(int factoryKind, const CShip& ship) {
    // A ship without a class counts as not merchant, so a shipyard refuses it.
    const bool merchant = ship.m_pClass && ship.m_pClass->GetRoleCategory() == kShipCategoryMerchant;
    return (factoryKind == kFactoryShipyard) != merchant ? kRefusalYardTakesNot : 0;
}

int RefusePortShip(int choice, const CShip& ship, int factoryKind, const CClassArray& classes) {
    if (choice == kPortChoiceRefit) {
        CClassArray sameHull;
        classes.CollectSameHull(ship.m_pClass, &sameHull);
        if (sameHull.GetSize() == 0) return kRefusalNoOtherClass;
    } else if (choice == kPortChoiceRepair) {
        if (ship.IsUndamaged()) return kRefusalUndamaged;
    }
    // The yard is tested last, so an undamaged ship brought for repair reports 59 even where the
    // yard would refuse its hull too. Scrapping has no condition but this one.
    return RefuseYardHull(factoryKind, ship);
}

CString FormatDockState(const CShip* ship, bool assisting, const char* stoppedSuffix) {
    CString text;
    if (!ship) return assisting ? CString("緊急支援") : CString("未使用");
    ship->FormatDockWork(text);
    if (assisting)
        text += ":支援";
    else if (ship->m_bWorkStopped)
        text += stoppedSuffix;
    return text;
}

CString FormatDockNumber(int dock, const char* suffix) {
    CString text;
    AppendFullWidthNumber(text, dock + 1);
    text += suffix;
    return text;
}

std::array<DockRow, CShipArray::kDockCount> MakeDockRows(const DockTable& table, int dockCount,
                                                         const DockFlags& assisting) {
    std::array<DockRow, kDocks> rows{};
    for (int dock = 0; dock < kDocks; ++dock) {
        DockRow& row = rows[static_cast<size_t>(dock)];
        row.exists = dock < dockCount;
        if (!row.exists) continue;
        CShip* ship = table[static_cast<size_t>(dock)];
        // Set before the null test because an empty dock still shows a state.
        row.texts[0] = FormatDockState(ship, assisting[static_cast<size_t>(dock)], ":未工事");
        if (!ship) continue;
        row.ship = ship;
        ship->GetShipName(row.texts[1]);
        if (ship->m_pClass) {
            row.texts[2] = ship->m_pClass->m_strName;
            ship->m_pClass->GetTypeName(row.texts[3]);
        }
        ship->FormatUpperSteps(row.texts[4]);
        ship->FormatLowerSteps(row.texts[5]);
        row.upperDone = ship->m_nUpperSteps;
        row.upperFull = ship->GetFullUpperSteps();
        row.hullDone = ship->m_nLowerSteps;
        row.hullFull = ship->GetFullLowerSteps();
    }
    return rows;
}

std::array<CString, 4> MakeYardListRow(CBase& yard) {
    std::array<CString, 4> texts;
    texts[0] = yard.GetDisplayName();
    yard.GetFactoryName(texts[1]);
    yard.FormatFactoryScale(texts[2]);
    yard.FormatStock(kMaterialIron, 0, texts[3]);
    return texts;
}

int DockCountOf(const CBase& yard) {
    // A scale of 250 gives 2 docks, and 1000 is cut from 10 to 9.
    const int count = yard.m_nFactoryScale / 100;
    return count < 0 ? 0 : (count > kDocks ? kDocks : count);
}

int StepBarDone(int done, int full, int width) {
    if (full <= 0 || done <= 0) return 0;
    if (done >= full) return width;
    // Rounds down: 3 of 8 steps on a 100 pixel bar give 37.
    return done * width / full;
}
