#pragma once
// Boarding a fleet in retreat without the window: the fleet's ships that can take the units, one
// selected at a time, with per ship an entry for each row of the retreating stack and one for its
// ammunition. It keeps the units left and each ship's cargo as it would stand, the limits and
// refusals of the selected ship's rows, the automatic loading, and on OK writes the entries into
// the ships' cargo lists. Any number of ships takes part.
#include <vector>

#include "model/CarryList.h"
#include "model/CorpsListPlus.h"

class CBasePoint;
class CShip;
class CShipArray;

class CRetreatToFleetRules {
public:
    static constexpr int kUnitRows = CCorpsList::kMaxSlots;
    // The entry of the ammunition, after the unit rows.
    static constexpr int kAmmoRow = kUnitRows;
    static constexpr int kRows = kUnitRows + 1;
    static constexpr int kMaximum = -1;
    // Refusals of the selected ship's rows.
    static constexpr int kReasonTooManyKinds = 204; // "種類数オーバー"
    static constexpr int kReasonDamaged = 205;      // "損害のため搭載不可"
    static constexpr int kReasonNoShip = 103;       // "部隊搭載不可": the fleet has no ship for cargo

    // The ships of the fleet that may take the retreat, in list order: those at the fleet that have
    // a cargo list, without tankers and auxiliary carriers.
    static void CollectShips(const CShipArray& all, const CBasePoint* fleet, CShipArray& out);

    // units: the retreating stack with its ammunition; ships: the ships that take part. Both stay
    // the caller's and must outlive the rules. The first ship is selected.
    CRetreatToFleetRules(const CCorpsListPlus& units, const CShipArray& ships);

    int GetShipCount() const { return static_cast<int>(m_ships.size()); }
    CShip* GetShip(int index) const;
    // -1 when the fleet has no ship that can take cargo.
    int GetSelected() const { return m_selected; }
    void Select(int index);

    bool HasRow(int row) const;
    int GetEntry(int ship, int row) const;
    // The selected ship's refusal of the row, 0 when it may take it; with no ship every row is
    // refused.
    int GetReason(int row) const;
    bool IsEnabled(int row) const { return HasRow(row) && GetReason(row) == 0; }
    // Tons the ship can still take: its class's capacity less its cargo with the entries.
    int GetRoom(int ship) const;
    // The most the selected ship's row may take, its own entry not counted.
    int GetLimit(int row);
    // Sets the selected ship's entry from a request (kMaximum, or an amount cut to the limit;
    // below 0 gives 0) and returns the entry taken.
    int Apply(int row, int value);
    // Every entry is cleared, then each undamaged ship in turn takes what it can.
    void AutoLoad();

    // Cancel, or OK with nothing entered, loses every retreating unit: the player confirms it
    // first. True when the dialog may end.
    bool ConfirmEnd(bool ok) const;
    // OK: the entries go into the ships' cargo lists as not-moved amounts.
    void LoadShips() const;

    const CCorpsListPlus& GetUnitsCopy() const { return m_unitsCopy; }
    // The ship's cargo with the entries; an empty list for an index out of range.
    const CCarryList& GetCargoCopy(int ship) const;
    bool AnyEntry() const;

private:
    struct ShipEntries {
        CShip* ship = nullptr;
        CCarryList cargo;
        int entries[kRows] = {};
    };
    static bool IsDamaged(const CShip& ship);
    static int Capacity(const CShip& ship);
    static int RoomOf(const ShipEntries& s);
    // The units the ship's room takes of a type, a weightless type taking one a ton.
    static int UnitsForRoom(int room, int weight);
    void Recompute();
    void UpdateReasons();
    int LimitOf(int row) const;
    int AmmoLeft() const;

    const CCorpsListPlus& m_units;
    std::vector<ShipEntries> m_ships;
    CCorpsListPlus m_unitsCopy;
    int m_selected = -1;
    int m_reasons[kRows] = {};
};
