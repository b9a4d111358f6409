#pragma once
// Choosing what a transfer flight carries besides its aircraft, without its window: one kind only,
// either a material of the base or a land-unit type of its garrison, up to what the aircraft
// lift. The fuel the mission itself needs cannot be loaded. The base, its stocks and its garrison
// are read, never changed: the load leaves the base when the flight is launched.
#include <memory>

#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/Materials.h"
#include "platform/String.h"

class CAirList;
class CBase;

class CAirCargoRules {
public:
    static constexpr int kMaterialRows = kMaterialCount;
    static constexpr int kUnitRows = CCorpsList::kMaxSlots;
    // A request for as much as the row can take.
    static constexpr int kMaximum = -1;
    // "１種類しか搭載できません": the load already holds another kind.
    static constexpr int kRefuseOneKind = 241;
    // "輸送不可": the unit type cannot be carried by air.
    static constexpr int kRefuseCannotFly = 242;

    // base: the source base (null: nothing to load); aircraft: those assigned to the transfer, whose
    // not-moved counts give the capacity (null: none); missionFuel: the fuel the flight burns. Base
    // and aircraft stay the caller's and must outlive the rules.
    CAirCargoRules(const CBase* base, const CAirList* aircraft, int missionFuel);

    // --- materials 0-6
    // The not-moved stock less the amount chosen, and for fuel less the mission's fuel; an
    // overdrawn stock reads 0.
    int GetAvailable(int material) const;
    int GetMovedStock(int material) const;
    int GetMaterialAmount(int material) const;
    int GetMaterialRefusal(int material) const;
    // The smaller of the stock left and the whole capacity in tons (a unit of material weighs one).
    int GetMaxMaterial(int material) const;
    // Sets the material's amount from a request (kMaximum, or an amount cut to the maximum; any
    // other value below 0 gives 0) and returns the amount taken.
    int SetMaterialAmount(int material, int requested);

    // --- garrison slots 0-7
    bool HasUnitRow(int row) const;
    int GetUnitCount(int row) const;
    int GetUnitRefusal(int row) const;
    // The smaller of the units there and the whole capacity over the type's weight; a type
    // weighing nothing is limited by its units alone.
    int GetMaxUnits(int row) const;
    int SetUnitCount(int row, int requested);
    // The garrison with the chosen units taken from the not-moved counts.
    const CCorpsList& GetRemaining() const { return m_remaining; }
    CString GetUnitNameText(int row) const;
    CString GetUnitWeightText(int row) const;

    // --- the load
    // Tenths of a ton.
    int GetCapacity() const { return m_capacity; }
    const CCarryList& GetCargo() const { return m_cargo; }
    bool HasCargo() const;
    // "なし" with nothing loaded.
    CString GetLoadNameText() const;
    CString GetLoadAmountText() const;
    CString GetLoadWeightText() const;
    CString GetCapacityText() const;
    // A new cargo list of eight slots whose first holds the load as its not-moved amount; null
    // with nothing chosen.
    std::unique_ptr<CCarryList> TakeCargo() const;

private:
    void Recompute();
    CCorps* TypeOf(int row) const;
    int StockOf(int material, int half) const;
    static bool IsMaterial(int material) { return material >= 0 && material < kMaterialRows; }
    static bool IsUnitRow(int row) { return row >= 0 && row < kUnitRows; }

    const CBase* m_pBase;
    const CAirList* m_pAircraft;
    int m_missionFuel;
    int m_materialAmount[kMaterialRows] = {};
    int m_unitCount[kUnitRows] = {};
    int m_available[kMaterialRows] = {};
    CCorpsList m_remaining;
    CCarryList m_cargo{1};
    int m_capacity = 0;
};
