#include "naval/LoadingSession.h"

#include <algorithm>

#include "core/Notice.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace {

constexpr int kNot = CBase::kNotMoved;
constexpr int kMov = CBase::kMoved;

// Refusal codes of the message table.
constexpr int kRefuseMoved = 95;
constexpr int kRefuseHandled = 97;
constexpr int kRefuseNoCargoList = 99;
constexpr int kRefuseDamagedCargo = 100;
constexpr int kRefuseNoCargo = 101;
constexpr int kRefuseNoAircraftTypes = 107;
constexpr int kRefuseNoAircraft = 108;
constexpr int kRefuseUndamaged = 118;
constexpr int kRefuseNoRepairIron = 119;

bool LandsAfterMove(const CShip& ship) { return ship.m_pClass && ship.m_pClass->m_bLandingAfterMove; }

bool IsSmallShip(const CShip& ship) {
    if (!ship.m_pClass) return false;
    const int category = ship.m_pClass->GetRoleCategory();
    return category >= 0 && category < kShipCategoryCount && kShipGroupOfRoleCategory[category] == kShipGroupSmall;
}

// The first change of a ship in an action saves it, once.
void SaveOnce(CShip& ship, bool& saved) {
    if (saved) return;
    ship.PushSnapshot();
    saved = true;
}

} // namespace

CBase* CLoadingSession::FindPortBase(CBasePoint& place) {
    if (auto* base = dynamic_cast<CBase*>(&place)) return base;
    return dynamic_cast<CBase*>(place.GetPortBase());
}

void CLoadingSession::CollectShips(const CShipArray& all, CBasePoint& place, const CBase& base,
                                   const CClassArray& classes, CShipArray& out) {
    out.RemoveAll();
    if (&place == &base)
        all.CollectSideShipsAtBase(kSideJapan, &base, &out);
    else
        all.CollectShipsAt(&place, &out);
    out.SortByClass(classes);
}

CLoadingSession::CLoadingSession(CBase& base, CShipArray& ships)
    : m_base(base), m_ships(ships), m_airAtStart(base.m_AirList), m_corpsAtStart(base.m_CorpsList) {
    base.CopyStocksTo(m_stocksAtStart);
    m_refusals.assign(ships.GetSize(), 0);
    m_handled.assign(ships.GetSize(), 0);
    UpdateRefusals();
}

int CLoadingSession::GetShipCount() const { return m_ships.GetSize(); }

CShip* CLoadingSession::GetShip(int row) const { return m_ships.GetAtOrNull(row); }

int CLoadingSession::GetRefusal(int row) const {
    return row >= 0 && row < static_cast<int>(m_refusals.size()) ? m_refusals[row] : 0;
}

bool CLoadingSession::IsHandled(int row) const {
    return row >= 0 && row < static_cast<int>(m_handled.size()) && m_handled[row];
}

bool CLoadingSession::HasSnapshot(int row) const {
    const CShip* ship = GetShip(row);
    return ship && ship->GetNewestSnapshot();
}

bool CLoadingSession::AnyHandled() const {
    return std::any_of(m_handled.begin(), m_handled.end(), [](int handled) { return handled != 0; });
}

int CLoadingSession::CountRepairShips() const { return m_ships.CountReadyRepairShips(); }

int CLoadingSession::RowOf(const CShip* ship) const { return ship ? m_ships.IndexOfObject(ship) : -1; }

int CLoadingSession::RefusalFor(int row) const {
    const CShip* ship = GetShip(row);
    if (!ship) return 0;
    const bool moved = ship->m_nState == kShipStateMoved;
    if (m_nMode == kLoadingCargoUnload) {
        // A landing ship may put its troops ashore after it has moved or been handled.
        if (!LandsAfterMove(*ship)) {
            if (IsHandled(row)) return kRefuseHandled;
            if (moved) return kRefuseMoved;
        }
        if (!ship->m_pCargo || ship->m_pCargo->GetTotalWeight() == 0) return kRefuseNoCargo;
        return 0;
    }
    if (IsHandled(row)) return kRefuseHandled;
    if (moved) return kRefuseMoved;
    switch (m_nMode) {
    case kLoadingCargoLoad:
        if (!ship->m_pCargo) return kRefuseNoCargoList;
        if (ship->GetDamageLevel() != 0) return kRefuseDamagedCargo;
        break;
    case kLoadingAircraftLoad:
        if (!ship->m_pClass || ship->m_pClass->m_nMaxAircraftTypes == 0) return kRefuseNoAircraftTypes;
        break;
    case kLoadingAircraftUnload:
        if (!ship->m_pAirList || ship->m_pAirList->GetTotal(CAirList::kBoth) == 0) return kRefuseNoAircraft;
        break;
    case kLoadingRepair:
        if (!ship->IsDamaged()) return kRefuseUndamaged;
        if (m_base.GetStock(kMaterialIron, CBase::kBoth) < ship->GetRepairIron()) return kRefuseNoRepairIron;
        break;
    default:
        break;
    }
    return 0;
}

void CLoadingSession::UpdateRefusals() {
    m_refusals.assign(m_ships.GetSize(), 0);
    for (int row = 0; row < GetShipCount(); ++row)
        m_refusals[row] = RefusalFor(row);
}

void CLoadingSession::Handled(int row) {
    if (row >= 0 && row < static_cast<int>(m_handled.size())) m_handled[row] = 1;
}

bool CLoadingSession::CanChooseMode(int mode) const {
    if (mode < 0 || mode >= kLoadingModeCount || mode == m_nMode) return false;
    return mode != kLoadingRepair || CountRepairShips() > 0;
}

bool CLoadingSession::ChooseMode(int mode) {
    if (!CanChooseMode(mode)) return false;
    m_nMode = mode;
    UpdateRefusals();
    return true;
}

bool CLoadingSession::ActOnRow(int row, ILoadingShipDialogs& dialogs) {
    CShip* ship = GetShip(row);
    if (!ship || GetRefusal(row) != 0) return false;
    bool done = false;
    switch (m_nMode) {
    case kLoadingSupply:
        done = dialogs.PortSupply(*ship, m_base);
        break;
    case kLoadingFuelUnload:
        done = dialogs.FuelUnload(*ship, m_base);
        break;
    case kLoadingCargoLoad:
        done = dialogs.Cargo(*ship, m_base, false);
        break;
    case kLoadingCargoUnload:
        done = dialogs.Cargo(*ship, m_base, true);
        break;
    case kLoadingAircraftLoad:
        done = dialogs.Aircraft(*ship, m_base, false);
        break;
    case kLoadingAircraftUnload:
        done = dialogs.Aircraft(*ship, m_base, true);
        break;
    case kLoadingRepair: {
        CString name;
        ship->GetShipName(name);
        Notice question;
        question.style = 1;
        question.caption = "修理";
        question.text = name + "を修理しますか？";
        if (ShowNotice(question) != kNoticeYes) return false;
        RepairShip(row);
        return true;
    }
    default:
        break;
    }
    if (!done) return false;
    Handled(row);
    UpdateRefusals();
    return true;
}

void CLoadingSession::RepairShip(int row) {
    CShip& ship = *GetShip(row);
    ship.PushSnapshot();
    ship.Repair(1);
    m_base.UseStock(kMaterialIron, kNot, ship.GetRepairIron());
    ship.m_nState = kShipStateMoved;
    if (CShip* repairer = m_ships.FindReadyRepairShip()) {
        repairer->PushSnapshot();
        repairer->m_nState = kShipStateMoved;
        repairer->m_pRepairShip = &ship;
    }
    Handled(row);
    if (CountRepairShips() == 0) m_nMode = kLoadingSupply;
    UpdateRefusals();
}

int CLoadingSession::SupplyShips(bool smallOnly) {
    int changed = 0;
    for (int row = GetShipCount() - 1; row >= 0; --row) {
        CShip* ship = GetShip(row);
        if (!ship || !ship->m_pClass || ship->m_nState == kShipStateMoved) continue;
        if (smallOnly && !IsSmallShip(*ship)) continue;
        const int fuelRoom = std::max(0, ship->m_pClass->m_nMaxFuel - ship->m_nFuel);
        const int fuel = std::max(0, std::min(fuelRoom, m_base.GetStock(kMaterialFuel, kNot)));
        const int ammunition = (ship->m_pClass->GetFullAmmunition() - ship->GetAmmunitionLoad() + 9) / 10;
        const bool ammunitionCovered = m_base.GetStock(kMaterialAmmunition, kNot) >= ammunition;
        if (fuel == 0 && (!ship->NeedsRearming() || !ammunitionCovered)) continue;
        ship->PushSnapshot();
        ship->m_nFuel += fuel;
        m_base.UseStock(kMaterialFuel, kNot, fuel);
        if (ammunitionCovered) {
            ship->RefillAmmunition();
            m_base.UseStock(kMaterialAmmunition, kNot, ammunition);
        }
        ship->m_nState = kShipStateMoved;
        Handled(row);
        ++changed;
    }
    UpdateRefusals();
    return changed;
}

int CLoadingSession::SupplyAll() { return SupplyShips(false); }

int CLoadingSession::SupplySmallShips() { return SupplyShips(true); }

int CLoadingSession::UnloadAll() {
    int changed = 0;
    for (int row = 0; row < GetShipCount(); ++row) {
        CShip* ship = GetShip(row);
        if (!ship || !ship->m_pCargo) continue;
        if (ship->m_nState == kShipStateMoved && !LandsAfterMove(*ship)) continue;
        CCarryList& cargo = *ship->m_pCargo;
        bool saved = false;
        for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot) {
            const int aboard = cargo.GetAmount(slot, CCarryList::kNotMoved);
            if (aboard <= 0) continue;
            int moved = 0;
            if (CCorps* type = cargo.GetCorps(slot)) {
                // A unit type the garrison has no slot for stays aboard.
                if (m_base.m_CorpsList.FindSlot(type) < 0) continue;
                const int room = std::max(0, m_base.GetUnitCapacity() - m_base.m_CorpsList.GetTotal(CCorpsList::kBoth));
                moved = std::min(aboard, room);
                if (moved == 0) continue;
                SaveOnce(*ship, saved);
                m_base.m_CorpsList.AddCount(m_base.m_CorpsList.FindOrAdd(type), CCorpsList::kMoved, moved);
            } else {
                const int material = cargo.GetMaterial(slot);
                if (material < 0 || material >= kMaterialCount) continue;
                moved = std::min(aboard, std::max(0, CBase::kMaxStock - m_base.GetStock(material, kMov)));
                if (moved == 0) continue;
                SaveOnce(*ship, saved);
                m_base.AddStock(material, kMov, moved);
            }
            cargo.SubtractAmount(slot, CCarryList::kNotMoved, moved);
        }
        if (!saved) continue;
        cargo.Compact();
        ship->m_nState = kShipStateMoved;
        Handled(row);
        ++changed;
    }
    UpdateRefusals();
    return changed;
}

int CLoadingSession::UndoShip(int row) {
    CShip* ship = GetShip(row);
    if (!ship) return 0;
    const int code = m_base.UndoPortAction(*ship);
    if (code > 0) {
        ShowNotice("揚搭中止", GetRefusalText(code));
        return code;
    }
    if (code < 0) {
        // A repair: the repair ship that did it is free again and the iron comes back.
        if (CShip* repairer = m_ships.FindUsedRepairShip()) {
            repairer->RestoreNewestSnapshot();
            const int repairerRow = RowOf(repairer);
            if (repairerRow >= 0) m_handled[repairerRow] = 0;
        }
        m_base.AddStock(kMaterialIron, kNot, ship->GetRepairIron());
    }
    m_handled[row] = 0;
    UpdateRefusals();
    return 0;
}

bool CLoadingSession::Confirm() {
    if (!AnyHandled()) return false;
    m_ships.DropSnapshots();
    return true;
}

void CLoadingSession::Cancel() {
    m_base.m_AirList = m_airAtStart;
    m_base.m_CorpsList = m_corpsAtStart;
    m_base.CopyStocksFrom(m_stocksAtStart);
    m_ships.RevertToSnapshots();
    m_ships.DropSnapshots();
}

void CLoadingSession::Reset() {
    Cancel();
    m_handled.assign(m_ships.GetSize(), 0);
    UpdateRefusals();
}
