#pragma once
// What the cargo loading dialog decides, without its window: how much of each material (rows
// 1000-1006) and of each land-unit slot of the garrison (rows 1100-1107) a ship in port may load,
// or how much of its first two cargo slots (rows 1200-1201) it may put ashore; why a row is refused;
// the cargo, garrison and stocks as they would stand; and the move itself. Loading takes from the
// base's not-moved halves into the cargo's not-moved amounts; unloading takes the cargo's not-moved
// amounts into the base's moved halves.
//
//     CCarryLoadRules rules(ship, base, false);
//     rules.SetValue(CCarryLoadRules::kMaterialRowId + kMaterialIron, 120);
//     if (rules.CanExecute()) rules.Execute();   // the ship has moved this turn
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/Materials.h"

class CBase;
class CShip;

class CCarryLoadRules {
public:
    static constexpr int kMaterialRows = kMaterialCount;
    static constexpr int kUnitRows = CCorpsList::kMaxSlots;
    static constexpr int kUnloadRows = 2;
    static constexpr int kMaterialRowId = 1000;
    static constexpr int kUnitRowId = 1100;
    static constexpr int kUnloadRowId = 1200;
    // A request for as much as the row allows ("最大").
    static constexpr int kMaximum = -1;
    // The cargo has no free slot for one more kind.
    static constexpr int kRefuseCargoKinds = 105;
    // The garrison has no free slot for the unloaded type.
    static constexpr int kRefuseGarrisonKinds = 106;

    // The ship must carry a cargo list; without one it is treated as a ship with no slot.
    CCarryLoadRules(CShip& ship, CBase& base, bool unload);

    bool IsUnloading() const { return m_bUnload; }
    // Whether the id names a row of this mode.
    bool IsModeRow(int id) const;

    // The most the row may move with every other row's amount applied, never below 0.
    int GetMaximum(int id) const;
    // value kMaximum takes the maximum; another value is cut to it (a negative one to 0). Returns
    // the amount the row now moves.
    int SetValue(int id, int value);
    int GetAmount(int id) const;
    // -1 after a maximum request, else the amount.
    int GetShownValue(int id) const;
    // 0 when the row may be entered, else the refusal code.
    int GetRefusal(int id) const;
    bool CanExecute() const;
    // Fixed when the rules are made: some used cargo slot of the two has something to put ashore.
    bool CanUnloadAll() const { return m_bCanUnloadAll; }

    // The ship's cargo slots; unload rows from here on are not part of the ship.
    int GetCargoSlots() const;
    int GetCapacity() const;
    const CCarryList& GetCargo() const { return m_cargo; }
    const CCorpsList& GetGarrison() const { return m_garrison; }
    int GetStock(int material, int half) const;

    // The move: a snapshot of the ship for the port dialog's undo, the amounts moved, the source
    // closed up, and the ship's move spent for the turn. False, and nothing done, when no row moves
    // anything.
    bool Execute();
    // Every used cargo slot of the two at its maximum, the first counting for the second, then
    // Execute.
    bool UnloadAll();

private:
    enum class Row { None, Material, Unit, Unload };
    struct Entry {
        int amount = 0;
        int shown = 0;
        int refusal = 0;
    };
    Row KindOf(int id, int& index) const;
    Entry* Find(int id);
    const Entry* Find(int id) const { return const_cast<CCarryLoadRules*>(this)->Find(id); }
    // The room left in the working cargo, in tons; negative for an overloaded ship.
    int Room() const;
    // Cargo, garrison and stocks again from the ship and the base with every amount applied.
    void Recompute();
    void UpdateRefusals();

    CShip& m_ship;
    CBase& m_base;
    bool m_bUnload;
    bool m_bCanUnloadAll = false;
    CCarryList m_cargo;
    CCorpsList m_garrison;
    int m_nStock[kMaterialCount][2] = {};
    Entry m_material[kMaterialRows];
    Entry m_unit[kUnitRows];
    Entry m_unload[kUnloadRows];
};
