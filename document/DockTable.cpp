/*
 * Builds the picture of a yard's docks and puts ships into them. LoadDockTable fills the ships and
 * the count, then derives the assisting flags from the ships' m_nEmergencyWork; after a change to
 * the ships or that field the flags need ComputeAssistFlags again, as ForgetDockedShip does.
 * EnterDock changes the ship but no table already loaded.
 */
#include "document/DockTable.h"

#include <algorithm>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Force.h"
#include "model/ObjectChangedNotice.h"

bool IsYard(const CBase& base) {
    return base.m_nFactory == kFactoryCivilShipyard || base.m_nFactory == kFactoryNavalArsenal;
}

int GetDockCount(const CBase& yard) {
    return std::clamp(yard.m_nFactoryScale / kScalePerDock, 0, static_cast<int>(DockTable::kDocks));
}

void LoadDockTable(const CTamrelDoc& doc, const CBase& yard, DockTable& table) {
    table = DockTable{};
    doc.GetDockedShips(&yard, table.ships);
    table.count = GetDockCount(yard);
    ComputeAssistFlags(table);
}

void ComputeAssistFlags(DockTable& table) {
    std::fill(std::begin(table.assisting), std::end(table.assisting), false);
    for (const CShip* ship : table.ships) {
        const int h = ship ? ship->m_nEmergencyWork : -1;
        if (h >= 0 && h < DockTable::kDocks) table.assisting[h] = true;
    }
}

int CountAssistingDocks(const DockTable& table) {
    return static_cast<int>(std::count(std::begin(table.assisting), std::end(table.assisting), true));
}

int FindOnlyAssistingDock(const DockTable& table) {
    if (CountAssistingDocks(table) != 1) return -1;
    return static_cast<int>(std::find(std::begin(table.assisting), std::end(table.assisting), true) -
                            std::begin(table.assisting));
}

bool ForgetDockedShip(DockTable& table, const CShip* ship) {
    bool found = false;
    for (CShip*& entry : table.ships) {
        // The null test keeps a null ship from matching the empty slots and being reported as
        // found.
        if (ship && entry == ship) {
            entry = nullptr;
            found = true;
        }
    }
    if (found) ComputeAssistFlags(table);
    return found;
}

bool YardTakesClass(int factoryKind, const CClass* shipClass) {
    const bool merchant = shipClass && shipClass->GetRoleCategory() == kShipCategoryMerchant;
    // A null class counts as not merchant, so a civil shipyard refuses it and any other factory
    // kind takes it.
    return factoryKind == kFactoryCivilShipyard ? merchant : !merchant;
}

void MoveShipOutOfForce(CShip& ship) {
    auto* force = dynamic_cast<CForce*>(ship.m_pLocation);
    if (!force) return;
    ship.m_pLocation = force->GetPortBase();
    NotifyObjectChanged(kObjectChangedShipLeftForce, &ship, 0);
}

// The work code is set before the notice of leaving a force goes out, the state and dock number
// after it. Unloading comes last, when a ship from a force already has the port as its location.
void EnterDock(CShip& ship, int dock, int work) {
    ship.m_nDockWork = work;
    MoveShipOutOfForce(ship);
    ship.m_nState = kShipStateInDock;
    ship.m_nDockNumber = dock;
    ship.UnloadToBase();
}

// The caller owns the new ship; nothing here adds it to the document or gives it a dock.
std::unique_ptr<CShip> MakeNewConstruction(CClass* shipClass, int nameId, const CString& ownName) {
    auto ship = std::make_unique<CShip>();
    ship->m_pClass = shipClass;
    ship->m_nNameId = nameId;
    ship->m_strOwnName = ownName;
    if (shipClass && shipClass->m_nMaxAircraftTypes != 0) ship->CreateAirList(shipClass->m_nMaxAircraftTypes);
    if (shipClass && shipClass->m_nMaxCargoKinds != 0) ship->CreateCargoList(shipClass->m_nMaxCargoKinds);
    return ship;
}
