#pragma once
// Landing a returning air group on the ships of a Japanese task force, without its window: which
// returning type may land on which ship, how many fit, the three automatic distributions and the
// commit. It works on copies of the ships' air groups; the ships change only on Commit. The ships
// are the fleet's, sorted by their class's aircraft capacity, at most 60 of them.
#include <array>

#include "model/AirList.h"
#include "model/ShipArray.h"

class CAir;
class CShip;
class CTF;

class CCarrierLandingRules {
public:
    static constexpr int kMaxShips = 60;
    // A returning group has four slots.
    static constexpr int kReturningSlots = 4;
    // The slots of a ship's air group the dialog shows.
    static constexpr int kShownShipSlots = 5;
    // Landing refusals of our own; the class's landing check gives 14-21.
    static constexpr int kRefuseTooManyTypes = 23;
    static constexpr int kRefuseDeckDamaged = 33;
    // A request for as many as possible.
    static constexpr int kAsManyAsPossible = -1;

    // returning: the survivors by type (not-moved count = aircraft to land); copied.
    CCarrierLandingRules(CTF* fleet, const CShipArray& allShips, const CAirList& returning);

    CTF* GetFleet() const { return m_pFleet; }
    int GetShipCount() const;
    CShip* GetShip(int ship) const;
    const CAirList& GetReturning() const { return m_returning; }
    const CAirList& GetRemaining() const { return m_remaining; }
    // The ship's working air group with what has landed so far (as moved); null outside the list.
    const CAirList* GetShipAir(int ship) const;
    CAir* GetReturningType(int slot) const;
    int GetLanded(int ship, int slot) const;
    int GetRefusal(int ship, int slot) const;
    // What of the returning group has landed in the ship's working slot: the landings of the
    // returning slots of that type.
    int GetLandedInShipSlot(int ship, int shipSlot) const;

    // The most of the returning slot the ship may take besides what else it holds, within the
    // class maximum and what is left of the slot; never below 0.
    int MaxLandable(int ship, int slot);
    // Lands value aircraft of the returning slot on the ship (kAsManyAsPossible: all that fit),
    // cut to MaxLandable; returns the count stored. Nothing for a refused or out-of-range pair.
    int SetLanding(int ship, int slot, int value);
    // Each type fills the ships in list order, each to its limit.
    void FillByType();
    // Each type goes one aircraft per ship per pass, over the ships in list order.
    void SpreadByType();
    // Each ship in turn takes the types one by one until it is full.
    void FillByShip();
    void ClearAll();

    // Aircraft of the returning group not landed (both counts).
    int CountRemaining() const { return m_remaining.GetTotal(CAirList::kBoth); }
    // Each ship that has an air group gets its working list; what did not land is lost.
    void Commit();

private:
    static bool IsPair(int ship, int slot) {
        return ship >= 0 && ship < kMaxShips && slot >= 0 && slot < kReturningSlots;
    }
    int UsedShips() const;
    void ResetWorkingLists();
    void ApplyLandings();
    void UpdateRefusals();
    // The count of the pair becomes choose(old, most), with most taken while the pair holds none;
    // everything is then brought up to date. Returns the new count.
    template <class Choose> int Try(int ship, int slot, Choose choose);
    void Refresh();

    CTF* m_pFleet;
    CShipArray m_ships; // not owning
    CAirList m_returning{kReturningSlots};
    CAirList m_remaining{kReturningSlots};
    std::array<CAirList, kMaxShips> m_shipAir;
    int m_landed[kMaxShips][kReturningSlots] = {};
    int m_landRefusal[kMaxShips][kReturningSlots] = {};
};
