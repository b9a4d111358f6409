#pragma once
// The rules of refuelling a force at sea from the fuel its oilers and tankers carry as cargo: the
// force's ships and its fuel carriers in class order, the carrier chosen to give fuel, one ship
// refuelled by an amount, all ships or the small ships refuelled carrier after carrier, and a
// reset to the state at opening. Every ship takes a snapshot when the supply opens; the end
// drops the snapshots and clears the carriers' emptied cargo slots.
#include "model/ShipArray.h"

class CBasePoint;
class CClassArray;

class CSeaSupply {
public:
    CSeaSupply() = default;
    CSeaSupply(const CSeaSupply&) = delete;
    CSeaSupply& operator=(const CSeaSupply&) = delete;

    // The ships lying in the force and its fuel carriers, each in class order; every ship's state
    // is kept for the reset.
    void Open(const CShipArray& allShips, const CClassArray& classes, const CBasePoint* force);

    const CShipArray& GetShips() const { return m_ships; }
    const CShipArray& GetCarriers() const { return m_carriers; }
    bool HasCarrier() const { return m_carriers.GetSize() > 0; }
    int GetSelectedCarrier() const { return m_nSelectedCarrier; }
    // A row the carrier list does not have changes nothing.
    void SelectCarrier(int row);
    CShip* GetSelectedCarrierShip() const { return m_carriers.GetAtOrNull(m_nSelectedCarrier); }

    // Every ship in list order, filled from carrier 0 on; a carrier that runs dry hands over to the
    // next, and when the last runs dry the refuelling stops.
    void RefuelAll();
    // The same over the small ships only.
    void RefuelSmallShips();
    // Every ship back to its state at opening; the reset can be made again.
    void Reset();
    // The changes stand: the snapshots go and the carriers' emptied cargo slots are dropped.
    void End();

    // The largest amount the receiver can take from the supplier, 0 or more.
    static int GetMaxTransfer(const CShip& receiver, const CShip& supplier);
    // What a request of the refuel dialog becomes: -1 (or anything from the largest amount up)
    // asks for the largest amount; a request below 0 moves nothing.
    static int ClampRequest(const CShip& receiver, const CShip& supplier, int request);

private:
    template <class Pred> void RefuelWhere(Pred&& takes);

    CShipArray m_ships;
    CShipArray m_carriers;
    int m_nSelectedCarrier = 0;
};
