#pragma once
// What the aircraft loading dialog decides, without its window: how many aircraft each row may move
// between a base and a ship in its port, why a row is refused, the lists as they would stand, and
// the move itself. Loading takes from the base's air units (rows 1000-1008, one per slot) onto the
// ship; unloading puts the ship's carried aircraft (rows 1100-1104) down at the base. What moves
// leaves the source's not-moved count and joins the destination's moved count.
//
//     CAirLoadRules rules(ship, base, false);
//     rules.SetRowCount(CAirLoadRules::kBaseRowId, CAirLoadRules::kMaximum);
//     if (rules.CanConfirm()) rules.Apply();   // the ship has moved this turn
#include "model/AirList.h"

class CAir;
class CBase;
class CShip;

class CAirLoadRules {
public:
    static constexpr int kBaseRows = 9;
    static constexpr int kShipRows = 5;
    // The rows' control ids: the base's slots, then the ship's.
    static constexpr int kBaseRowId = 1000;
    static constexpr int kShipRowId = 1100;
    // A request for as many as the row allows ("最大").
    static constexpr int kMaximum = -1;
    // A type the destination has neither a slot nor room for.
    static constexpr int kRefuseTooManyTypes = 109;

    // The ship must carry an aircraft list; without one it is treated as a ship with no room.
    CAirLoadRules(CShip& ship, CBase& base, bool unload);

    bool IsUnloading() const { return m_bUnload; }
    // The row of a control id: the base row or the ship row; -1 for another id.
    static int BaseRow(int id) { return id >= kBaseRowId && id < kBaseRowId + kBaseRows ? id - kBaseRowId : -1; }
    static int ShipRow(int id) { return id >= kShipRowId && id < kShipRowId + kShipRows ? id - kShipRowId : -1; }

    // The largest count the row may take with every other row's count applied; 0 for a row of the
    // other mode or without a type.
    int GetRowLimit(int id) const;
    // value kMaximum takes the limit; any other value is cut to it (a negative one to 0). Returns
    // the count the row now moves.
    int SetRowCount(int id, int value);
    int GetRowCount(int id) const;
    // 0 when the row may be entered, else the refusal code; rows of the other mode read 0.
    int GetRefusal(int id) const;
    // The type the row shows in the lists as they would stand; null for an empty row.
    CAir* GetRowType(int id) const;
    // OK is offered once some row moves something.
    bool CanConfirm() const;

    // The ship's slots that may be used; ship rows from here on are not part of the ship.
    int GetShipSlots() const;
    int GetClassMaximum() const;
    // The lists as they would stand after OK.
    const CAirList& GetBaseList() const { return m_baseList; }
    const CAirList& GetShipList() const { return m_shipList; }

    // OK: a snapshot of the ship for the port dialog's undo, the aircraft moved, the source list
    // closed up, and the ship's move spent for the turn.
    void Apply();

private:
    // Both working lists again from the base and the ship, with every row's count applied.
    void Rebuild();
    void UpdateRefusals();
    // The count moved by the row of the mode's side; other rows hold 0.
    int& Count(int id);

    CShip& m_ship;
    CBase& m_base;
    bool m_bUnload;
    CAirList m_baseList;
    CAirList m_shipList;
    int m_nBaseCount[kBaseRows] = {};
    int m_nShipCount[kShipRows] = {};
    int m_nBaseRefusal[kBaseRows] = {};
    int m_nShipRefusal[kShipRows] = {};
    int m_nUnused = 0;
};
