#pragma once
// The rules of supplying one ship lying in port from the base's not-moved stocks: fuel up to what
// the ship lacks and the base holds, and a full reload of its weapons when the base holds the
// ammunition it costs. Acting marks the ship moved.
#include "platform/String.h"

class CBase;
class CShip;

class CPortSupply {
public:
    // ammoNeed when the ship is not rearmed.
    static constexpr int kNoRearming = -1;
    // A request for the largest amount.
    static constexpr int kMaximum = -1;

    // Works out the rearming; the fuel amount starts at 0.
    void Open(CShip& ship, CBase& base);

    // Stock units of ammunition to load, or kNoRearming; the text shown for it: the units,
    // "補給なし" when the weapons are full, "補給不可" when the base cannot pay.
    int GetAmmoNeed() const { return m_nAmmoNeed; }
    const CString& GetAmmoText() const { return m_strAmmo; }

    // The fuel to load for a request (kMaximum or a typed amount): at most what the base holds not
    // moved and what the ship lacks, never below 0.
    void Request(int request);
    int GetRequest() const { return m_nRequest; }
    int GetAmount() const { return m_nAmount; }
    bool IsOkEnabled() const;
    bool IsMaxEnabled() const;

    // The figures shown: the base's fuel not moved after the transfer, the ship's fuel after it.
    int GetBaseFuelAfter() const;
    int GetShipFuelAfter() const;

    // Rearms and refuels as worked out, from the base's not-moved halves, and marks the ship moved.
    void Apply();

private:
    CShip* m_pShip = nullptr;
    CBase* m_pBase = nullptr;
    int m_nAmmoNeed = kNoRearming;
    CString m_strAmmo;
    int m_nRequest = 0;
    int m_nAmount = 0;
};
