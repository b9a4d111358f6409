// A base's port: forces coming in, and the undo of the port dialog's last action on a ship.
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace {

// Refusals of the undo (texts in RefusalTexts).
constexpr int kRefuseCorpsTypes = 120;
constexpr int kRefuseCorpsStack = 121;
constexpr int kRefuseAirStack = 123;

} // namespace

// When dissolving, the ships move into the base and the force itself is left unchanged. Otherwise
// the ships stay with the force, which takes this base as its port and leaves the map grid.
void CBase::ReceiveForce(CBasePoint& force, bool dissolve, CShipArray& ships) {
    CShipArray aboard;
    ships.CollectShipsAt(&force, &aboard);
    if (dissolve) {
        aboard.SetLocationAll(this);
        return;
    }
    force.SetPortBase(this);
    force.SetPosition(CPoint(-1, -1));
}

// Undoes one kind of action per call: the first test that holds decides. Each branch that touches
// the base reads the ship's differences and corrects the base before the ship goes back to its
// snapshot. A refusal code means neither was changed.
int CBase::UndoPortAction(CShip& ship) {
    if (ship.WasRefuelledOrRearmed()) {
        AddStock(kMaterialFuel, kNotMoved, ship.GetFuelAdded());
        AddStock(kMaterialAmmunition, kNotMoved, ship.GetAmmunitionAdded());
        ship.RevertToNewestSnapshot();
        return 0;
    }
    if (ship.HasLessFuelThanSnapshot()) {
        // Fuel taken off the ship is in the base's moved column, so it is withdrawn from there.
        SubStock(kMaterialFuel, kMoved, ship.GetFuelRemoved());
        ship.RevertToNewestSnapshot();
        return 0;
    }
    if (ship.HasLoadedCargo()) {
        CCarryList cargo;
        ship.GetCargoAdded(cargo);
        // The additions are tried on a copy, so a refusal leaves the garrison untouched.
        CCorpsList trial(m_CorpsList);
        if (!trial.AddCargoUnits(cargo, kNotMoved)) return kRefuseCorpsTypes;
        // Unloading back into a full garrison is refused, even when it would just fit.
        if (GetUnitCapacity() - trial.GetTotal(CCorpsList::kBoth) <= 0) return kRefuseCorpsStack;
        m_CorpsList.AddCargoUnits(cargo, kNotMoved);
        for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot) {
            const int material = cargo.GetMaterial(slot);
            // Land units were returned through the corps list above. The range test guards the
            // index into the stock table.
            if (!cargo.GetCorps(slot) && material >= 0 && material < kMaterialCount)
                m_nStock[material][kNotMoved] += cargo.GetAmount(slot, CCarryList::kNotMoved);
        }
        ship.RevertToNewestSnapshot();
        return 0;
    }
    if (ship.HasUnloadedCargo()) {
        CCarryList cargo;
        ship.GetCargoRemoved(cargo);
        m_CorpsList.SubtractCargoUnits(cargo, kMoved);
        m_CorpsList.Compact();
        for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot) {
            const int material = cargo.GetMaterial(slot);
            // The cargo's amounts sit in its not-moved column, although the base loses them from
            // its moved one.
            if (!cargo.GetCorps(slot) && material >= 0 && material < kMaterialCount)
                m_nStock[material][kMoved] -= cargo.GetAmount(slot, CCarryList::kNotMoved);
        }
        ship.RevertToNewestSnapshot();
        return 0;
    }
    if (ship.HasEmbarkedAircraft()) {
        CAirList aircraft;
        ship.GetAircraftAdded(aircraft);
        CAirList trial(m_AirList);
        if (const int code = trial.AddListSwapped(aircraft)) return code;
        // Unlike the garrison test, an exact fit passes: 50 aircraft on an airfield of 50 are
        // accepted.
        if (trial.GetTotal(CAirList::kBoth) > m_nAirfield) return kRefuseAirStack;
        m_AirList.AddListSwapped(aircraft);
        ship.RevertToNewestSnapshot();
        return 0;
    }
    if (ship.HasDisembarkedAircraft()) {
        CAirList aircraft;
        ship.GetAircraftRemoved(aircraft);
        m_AirList.SubtractListSwapped(aircraft);
        m_AirList.Compact();
        ship.RevertToNewestSnapshot();
        return 0;
    }
    if (ship.HasStepsChanged()) {
        // The steps are reverted here too, but the caller gets -1 instead of 0.
        ship.RevertToNewestSnapshot();
        return -1;
    }
    return 0;
}
