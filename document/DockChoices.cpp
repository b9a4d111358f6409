/*
 * Works out, from a loaded DockTable and the ships' own fields, which dock orders are allowed and
 * which refusal code explains a denied one. ComputeDockWorkButtons splits on whether the dock
 * holds a ship; the emergency functions decide between seeking an assisting dock and releasing
 * one. CollectPortShips fills the port list and also tells whether an empty dock has any ship to
 * take in.
 */
#include "document/DockChoices.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/ShipCategory.h"

const int kDockButtonOrders[kDockButtonCount] = {kDockWorkRepair, kDockWorkRefit,   kDockWorkNew,       kDockWorkScrap,
                                                 kDockWorkUndock, kDockWorkResumed, kDockWorkEmergency, kDockWorkNone};

namespace {

DockButtonState Enabled() { return {true, 0}; }
DockButtonState Refused(int code) { return {false, code}; }

bool HasOtherClasses(const CTamrelDoc& doc, const CShip& ship) {
    CClassArray classes;
    doc.GetSameHullClasses(ship.m_pClass, &classes);
    return classes.GetSize() > 0;
}

DockButtonState EmergencyByCategory(const CShip& ship) {
    switch (CategoryOf(ship)) {
    case kShipCategorySmall:
        return Refused(kRefusalSmallShipEmergency);
    case kShipCategorySubmarine:
        return Refused(kRefusalSubmarineEmergency);
    case kShipCategoryMerchant:
        return Refused(kRefusalMerchantEmergency);
    default:
        return Enabled();
    }
}

// m_nEmergencyWork is the index of the assisting dock, so 0 is a valid dock and a negative value
// means none.
bool HasAssistDock(const CShip& ship) { return ship.m_nEmergencyWork >= 0; }

void ComputeOccupied(const CTamrelDoc& doc, const DockTable& table, int dock, const CShip& ship,
                     DockButtonState buttons[kDockButtonCount]) {
    buttons[kDockButtonRepair] = ship.m_nDockWork == kDockWorkRepair ? Refused(kRefusalUnderRepair) : Enabled();
    buttons[kDockButtonRefit] = HasOtherClasses(doc, ship) ? Enabled() : Refused(kRefusalNoOtherClass);
    buttons[kDockButtonNewBuild] = Refused(kRefusalDockInUse);
    buttons[kDockButtonScrap] = Enabled();
    buttons[kDockButtonUndock] = ship.IsLowerIntact() ? Enabled() : Refused(kRefusalHullIncomplete);
    if (!ship.m_bWorkStopped) {
        buttons[kDockButtonResume] = Refused(kRefusalDockWorking);
        // Stopping is refused while another dock assists; the emergency button depends on the
        // ship's category alone, since it also leads to the release.
        buttons[kDockButtonStop] = HasAssistDock(ship) ? Refused(kRefusalEmergencyInProgress) : Enabled();
        buttons[kDockButtonEmergency] = EmergencyByCategory(ship);
        return;
    }
    buttons[kDockButtonStop] = Refused(kRefusalAlreadyStopped);
    // This flag means the dock lends itself to another ship's emergency work, so its own stopped
    // ship can neither resume nor ask for help until the release.
    if (table.assisting[dock]) {
        buttons[kDockButtonResume] = Refused(kRefusalDockAssisting);
        buttons[kDockButtonEmergency] = Refused(kRefusalDockAssisting);
    } else {
        buttons[kDockButtonResume] = Enabled();
        buttons[kDockButtonEmergency] = EmergencyByCategory(ship);
    }
}

void ComputeEmpty(const CTamrelDoc& doc, const CBase& yard, const DockTable& table, int dock,
                  DockButtonState buttons[kDockButtonCount]) {
    for (int b : {kDockButtonUndock, kDockButtonResume, kDockButtonEmergency, kDockButtonStop})
        buttons[b] = Refused(kRefusalEmptyDock);
    // Assisting ties up an empty dock too: together with the four codes above, all eight buttons
    // end up refused.
    if (table.assisting[dock]) {
        for (int b : {kDockButtonRepair, kDockButtonRefit, kDockButtonScrap, kDockButtonNewBuild})
            buttons[b] = Refused(kRefusalDockAssisting);
        return;
    }
    CShipArray ships;
    CollectPortShips(doc, yard, ships);
    const DockButtonState fromPort = ships.GetSize() > 0 ? Enabled() : Refused(kRefusalNoShipsInPort);
    for (int b : {kDockButtonRepair, kDockButtonRefit, kDockButtonScrap})
        buttons[b] = fromPort;
    buttons[kDockButtonNewBuild] = Enabled();
}

} // namespace

void ComputeDockWorkButtons(const CTamrelDoc& doc, const CBase& yard, const DockTable& table, int dock,
                            DockButtonState buttons[kDockButtonCount]) {
    // Clearing first leaves every button disabled with code 0 when the dock index is out of range.
    for (int b = 0; b < kDockButtonCount; ++b)
        buttons[b] = {};
    if (dock < 0 || dock >= DockTable::kDocks) return;
    if (const CShip* ship = table.ships[dock]) {
        ComputeOccupied(doc, table, dock, *ship, buttons);
    } else {
        ComputeEmpty(doc, yard, table, dock, buttons);
    }
}

// The count covers the whole table, not this ship alone: if this ship uses dock 2 and another uses
// dock 4, two flags are set and the player must choose.
EmergencyStep GetEmergencyStep(const DockTable& table, const CShip& ship) {
    if (!HasAssistDock(ship)) return EmergencyStep::ChooseAssist;
    return CountAssistingDocks(table) == 1 ? EmergencyStep::AskRelease : EmergencyStep::ChooseRelease;
}

int GetUndockReleaseDock(const DockTable& table, const CShip& ship) {
    if (!HasAssistDock(ship)) return -1;
    const int only = FindOnlyAssistingDock(table);
    return only >= 0 ? only : kChooseReleaseDock;
}

// Example with four docks, dock 1 asking, dock 2 assisting and the ship in dock 3 holding an
// assist dock: a request lists dock 0 as allowed, 2 with code 56 and 3 with code 60; a release
// lists dock 2 alone.
std::vector<AssistChoice> ListAssistDocks(const DockTable& table, int dock, int mode) {
    std::vector<AssistChoice> choices;
    for (int d = 0; d < table.count && d < DockTable::kDocks; ++d) {
        if (d == dock) continue;
        if (mode == kAssistRelease) {
            if (table.assisting[d]) choices.push_back({d, 0});
            continue;
        }
        int refusal = 0;
        if (table.assisting[d]) {
            refusal = kRefusalDockAssisting;
        } else if (const CShip* ship = table.ships[d]; ship && HasAssistDock(*ship)) {
            refusal = kRefusalEmergencyInProgress;
        }
        choices.push_back({d, refusal});
    }
    return choices;
}

bool AssistNeedsStopQuestion(const DockTable& table, int chosen) {
    if (chosen < 0 || chosen >= DockTable::kDocks) return false;
    const CShip* ship = table.ships[chosen];
    return ship && !ship->m_bWorkStopped;
}

void CollectPortShips(const CTamrelDoc& doc, const CBase& yard, CShipArray& ships) {
    ships.RemoveAll();
    doc.m_ShipArray.CollectShipsAtBase(&yard, &ships);
    ships.KeepAfloatOnly();
}

// The reason tied to the mode comes before the yard's class check, so an undamaged merchant picked
// for repair at an arsenal gets code 59, not 54. Scrapping meets the class check alone.
int GetPortShipRefusal(const CTamrelDoc& doc, const CShip& ship, int factoryKind, int mode) {
    if (mode == kPortShipRefit && !HasOtherClasses(doc, ship)) return kRefusalNoOtherClass;
    if (mode == kPortShipRepair && ship.IsUndamaged()) return kRefusalUndamaged;
    return YardTakesClass(factoryKind, ship.m_pClass) ? 0 : kRefusalClassNotDocked;
}
