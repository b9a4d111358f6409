// What a country does with ships: loading transports from its home stock, taking cargo back into
// it, receiving forces home from sea, and the weather of its theatre.
#include <algorithm>
#include <memory>

#include "model/BaseOwnerServices.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/Weather.h"

namespace {

constexpr int kMaxLoadedTransports = 14;
constexpr int kShipTypeCargoShip = kShipTypeTransport;
constexpr int kAmmunition = 6;
constexpr int kFuel = 5;

} // namespace

void CCountry::LoadShipWithVehicles(CShip& ship) {
    if (ship.m_pClass && ship.m_pCargo) LoadVehiclesInto(*ship.m_pCargo, *ship.m_pClass);
}

// The limit is tested before a ship loads, not during, so the last ship may pass it: with a limit
// of 5 and 3 units a ship, two ships load 6.
int CCountry::LoadTransportsWithVehicles(const CShipArray& ships, CShipArray& out, int vehicleLimit) {
    int loaded = 0;
    for (int i = 0; i < ships.GetSize() && vehicleLimit > 0 && loaded < kMaxLoadedTransports; ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship) continue;
        // Old cargo must go first, or its units would count as loaded now. It is dropped here, not
        // credited to the stock.
        if (ship->m_pCargo) ship->m_pCargo->Clear();
        LoadShipWithVehicles(*ship);
        const int units = ship->m_pCargo ? ship->m_pCargo->GetCorpsCount() : 0;
        // The first ship left without units ends the run, and a ship with no cargo list does too;
        // null slots are merely passed over.
        if (units == 0) break;
        out.Add(ship);
        vehicleLimit -= units;
        ++loaded;
    }
    return loaded;
}

// Tankers fill up with fuel; cargo ships take units of the type, then ammunition for the capacity
// that is left. Only the units are taken from the stock.
void CCountry::LoadConvoy(const CShipArray& ships, CCorps* type) {
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pClass) continue;
        const int shipType = ship->m_pClass->m_nType;
        if (shipType != kShipTypeCargoShip && shipType != kShipTypeTanker) continue;
        CCarryList* cargo = ship->m_pCargo.get();
        if (!cargo) continue;
        cargo->Clear();
        const int capacity = ship->m_pClass->m_nMaxCargo;
        if (shipType == kShipTypeTanker) {
            cargo->AddAmount(cargo->FindOrAddMaterial(kFuel), CCarryList::kNotMoved, capacity);
            continue;
        }
        // A weightless type would fill the ship without end: it is not loaded. A ship takes no more
        // units than the stock of the type's kind still holds, so the stock never goes below 0.
        if (type && type->m_nWeight > 0) {
            const int entry = m_Corps.FindKind(type->m_nKind);
            const int inStock = entry < 0 ? 0 : m_Corps.GetCount(entry);
            // One unit fewer than would fit, which leaves room for ammunition: a capacity of 100
            // and a weight of 30 give 3 - 1 = 2 units, if the stock has them. A capacity below
            // twice the weight gives 0 or less, and no unit is loaded.
            const int k = std::min(capacity / type->m_nWeight - 1, inStock);
            if (k > 0) {
                cargo->AddAmount(cargo->FindOrAddCorps(type), CCarryList::kNotMoved, k);
                TakeCorpsStockOfKind(type, k);
            }
        }
        const int room = capacity - cargo->GetTotalWeight();
        if (room > 0) cargo->AddAmount(cargo->FindOrAddMaterial(kAmmunition), CCarryList::kNotMoved, room);
    }
}

void CCountry::UnloadShipsIntoStock(const CShipArray& ships) {
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pClass || ship->m_pClass->m_nMaxCargoKinds <= 0 || !ship->m_pCargo) continue;
        AddCargoToStock(*ship->m_pCargo);
        // Emptied after the delivery, so that a second call does not add the same units to the
        // stock again.
        ship->m_pCargo->Clear();
    }
}

void CCountry::ReceiveForce(CBasePoint* force, IBaseOwnerServices& world) {
    if (!force) return;
    force->SetSeaCommandDone();
    // The ships are gathered and moved to this country before the force is removed, so they do not
    // stay at a force that is gone.
    CShipArray aboard;
    world.GetShips().CollectShipsAt(force, &aboard);
    aboard.SetLocationAll(this);
    for (int i = 0; i < aboard.GetSize(); ++i) {
        CShip* ship = aboard.GetAtOrNull(i);
        if (ship && ship->m_pClass && ship->m_pClass->m_nNationality == kClassNationThai) world.RemoveShip(ship);
    }
    world.RemoveForce(force);
}

int CCountry::GetWeather(const CWeather& weather) const {
    const int zone = GetWeatherZone();
    // A country with no weather zone reads as code 0, and GetWeatherText then names that code.
    return zone < 0 ? 0 : weather.GetCode(zone);
}

void CCountry::GetWeatherText(const CWeather& weather, CString& text) const { text = CWeather::GetCodeName(GetWeather(weather)); }
