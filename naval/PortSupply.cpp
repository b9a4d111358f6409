#include "naval/PortSupply.h"

#include <algorithm>

#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"

namespace {

int ShipRoom(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->m_nMaxFuel - ship.m_nFuel : 0; }

} // namespace

void CPortSupply::Open(CShip& ship, CBase& base) {
    m_pShip = &ship;
    m_pBase = &base;
    m_nRequest = 0;
    m_nAmount = 0;
    const int full = ship.m_pClass ? ship.m_pClass->GetFullAmmunition() : 0;
    // Tenths of a stock unit; a part of a unit is not charged.
    const int diff = full - ship.GetAmmunitionLoad();
    const int need = diff / 10;
    if (diff != 0) {
        m_strAmmo.Format("%d", need);
        m_nAmmoNeed = need;
    } else if (ship.NeedsRearming()) {
        m_strAmmo = "0";
        m_nAmmoNeed = 0;
    } else {
        m_strAmmo = "補給なし";
        m_nAmmoNeed = kNoRearming;
    }
    if (need > base.GetStock(kMaterialAmmunition, CBase::kNotMoved)) {
        m_strAmmo = "補給不可";
        m_nAmmoNeed = kNoRearming;
    }
}

void CPortSupply::Request(int request) {
    if (!m_pShip || !m_pBase) return;
    m_nRequest = request;
    const int stock = m_pBase->GetStock(kMaterialFuel, CBase::kNotMoved);
    const int room = ShipRoom(*m_pShip);
    const int amount = request == kMaximum ? std::min(stock, room) : std::min(std::min(request, stock), room);
    // A base whose not-moved half went below 0, or a negative typed amount, moves nothing.
    m_nAmount = std::max(0, amount);
}

bool CPortSupply::IsOkEnabled() const { return m_nAmmoNeed != kNoRearming || m_nAmount != 0; }

bool CPortSupply::IsMaxEnabled() const {
    if (m_nAmmoNeed != kNoRearming) return true;
    return m_pShip && m_pBase && m_pBase->GetStock(kMaterialFuel, CBase::kNotMoved) != 0 && ShipRoom(*m_pShip) > 0;
}

int CPortSupply::GetBaseFuelAfter() const {
    return m_pBase ? m_pBase->GetStock(kMaterialFuel, CBase::kNotMoved) - m_nAmount : 0;
}

int CPortSupply::GetShipFuelAfter() const { return m_pShip ? m_pShip->m_nFuel + m_nAmount : 0; }

void CPortSupply::Apply() {
    if (!m_pShip || !m_pBase) return;
    m_pShip->PushSnapshot();
    if (m_nAmmoNeed != kNoRearming) {
        m_pShip->RefillAmmunition();
        m_pBase->UseStock(kMaterialAmmunition, CBase::kNotMoved, m_nAmmoNeed);
    }
    if (m_nAmount != 0) {
        m_pShip->m_nFuel += m_nAmount;
        m_pBase->UseStock(kMaterialFuel, CBase::kNotMoved, m_nAmount);
    }
    m_pShip->m_nState = kShipStateMoved;
}
