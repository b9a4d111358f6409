/*
 * Keeps the chosen amounts and derives from them what may still be loaded. The two amount arrays
 * are the lasting state; Recompute rebuilds the available stocks, the garrison copy, the capacity
 * and the one-slot load from them and from the base and aircraft. The setters change an amount and
 * recompute, and the refusals and maxima are read from the rebuilt load, so an amount must never
 * change without a Recompute after it.
 */
#include "airops/AirCargoRules.h"

#include <algorithm>
#include <climits>

#include "model/AirList.h"
#include "model/Base.h"
#include "model/Corps.h"

namespace {

constexpr int kCannotFlyWeight = -1;
// A unit of material weighs one ton, ten tenths.
constexpr int kTenthsPerMaterialUnit = 10;
constexpr const char* kNothingLoaded = "なし";

// Clamps instead of wrapping, as the stock sums are made in long long and may leave the range of
// int.
int ToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

} // namespace

CAirCargoRules::CAirCargoRules(const CBase* base, const CAirList* aircraft, int missionFuel)
    : m_pBase(base), m_pAircraft(aircraft), m_missionFuel(missionFuel) {
    Recompute();
}

// Null without a base, for a row out of range or for an empty slot; the unit methods rely on this
// one test.
CCorps* CAirCargoRules::TypeOf(int row) const {
    return m_pBase && IsUnitRow(row) ? m_pBase->m_CorpsList.GetCorps(row) : nullptr;
}

int CAirCargoRules::StockOf(int material, int half) const {
    return m_pBase && IsMaterial(material) ? m_pBase->GetStock(material, half) : 0;
}

void CAirCargoRules::Recompute() {
    // The stocks as the base holds them, then the load taken from them: never more than one kind,
    // as every other row is refused while the load's only slot is taken.
    for (int material = 0; material < kMaterialRows; ++material) {
        long long available = StockOf(material, CBase::kNotMoved);
        if (material == kMaterialFuel) available -= m_missionFuel;
        // May go below zero and is stored so: GetAvailable shows 0, but GetMaxMaterial must add
        // the chosen amount back to the true figure. Fuel of 300 with 120 for the mission and 50
        // loaded leaves 130, and 180 may be taken.
        m_available[material] = ToInt(available - m_materialAmount[material]);
    }
    m_remaining.Clear();
    // A copy, so that taking the chosen units out below leaves the base's own garrison untouched.
    if (m_pBase) m_remaining.Copy(m_pBase->m_CorpsList);
    m_capacity = m_pAircraft ? m_pAircraft->GetTransportCapacity() : 0;
    m_cargo.Clear();
    // The single slot is what enforces one kind per flight: the refusals come from finding no slot
    // for another kind.
    m_cargo.m_nSlotCount = 1;
    for (int material = 0; material < kMaterialRows; ++material) {
        if (m_materialAmount[material] == 0) continue;
        m_cargo.AddAmount(m_cargo.FindOrAddMaterial(material), CCarryList::kNotMoved, m_materialAmount[material]);
    }
    for (int row = 0; row < kUnitRows; ++row) {
        if (m_unitCount[row] == 0) continue;
        m_remaining.SubCount(row, CCorpsList::kNotMoved, m_unitCount[row]);
        m_cargo.AddAmount(m_cargo.FindOrAddCorps(TypeOf(row)), CCarryList::kNotMoved, m_unitCount[row]);
    }
}

// --- materials

int CAirCargoRules::GetAvailable(int material) const {
    return IsMaterial(material) ? std::max(m_available[material], 0) : 0;
}

int CAirCargoRules::GetMovedStock(int material) const { return std::max(StockOf(material, CBase::kMoved), 0); }

int CAirCargoRules::GetMaterialAmount(int material) const {
    return IsMaterial(material) ? m_materialAmount[material] : 0;
}

// The kind already loaded finds its own slot and is not refused, so its amount can still be
// changed.
int CAirCargoRules::GetMaterialRefusal(int material) const {
    if (!IsMaterial(material)) return 0;
    return m_cargo.FindSlotForMaterial(material) == -1 ? kRefuseOneKind : 0;
}

int CAirCargoRules::GetMaxMaterial(int material) const {
    if (!IsMaterial(material) || GetMaterialRefusal(material) != 0) return 0;
    // The row's own amount is still in the stock it may take.
    const long long stock =
        std::max<long long>(static_cast<long long>(m_available[material]) + m_materialAmount[material], 0);
    // The capacity is in tenths of a ton and the division drops the rest: 57 tenths carry 5 units.
    return ToInt(std::min<long long>(stock, std::max(m_capacity, 0) / kTenthsPerMaterialUnit));
}

// The old amount is cleared first, so that the maximum is worked out as if this row had loaded
// nothing. With a stock of 40 and a capacity of 57, a request for 9 gives 5 and leaves 35
// available. While another kind is loaded the maximum is 0, and so is the result.
int CAirCargoRules::SetMaterialAmount(int material, int requested) {
    if (!IsMaterial(material)) return 0;
    m_materialAmount[material] = 0;
    Recompute();
    const int maximum = GetMaxMaterial(material);
    m_materialAmount[material] = requested == kMaximum || requested > maximum ? maximum : std::max(requested, 0);
    Recompute();
    return m_materialAmount[material];
}

// --- garrison slots

bool CAirCargoRules::HasUnitRow(int row) const { return TypeOf(row) != nullptr; }

int CAirCargoRules::GetUnitCount(int row) const { return IsUnitRow(row) ? m_unitCount[row] : 0; }

int CAirCargoRules::GetUnitRefusal(int row) const {
    const CCorps* type = TypeOf(row);
    if (!type) return 0;
    // Tested before the slot, so a type that cannot fly gives this reason even while another kind
    // is loaded.
    if (type->m_nAirTransportWeight == kCannotFlyWeight) return kRefuseCannotFly;
    return m_cargo.FindSlotForCorps(type) == -1 ? kRefuseOneKind : 0;
}

int CAirCargoRules::GetMaxUnits(int row) const {
    const CCorps* type = TypeOf(row);
    if (!type || GetUnitRefusal(row) != 0) return 0;
    // The row's own chosen units were taken out of m_remaining and are added back here.
    const int units = std::max(m_remaining.GetCount(row, CCorpsList::kNotMoved) + m_unitCount[row], 0);
    const int weight = type->m_nAirTransportWeight;
    // Keeps a weight of 0 out of the division below. Otherwise whole units count: a capacity of
    // 120 and a weight of 25 allow 4.
    if (weight <= 0) return units;
    return std::min(units, std::max(m_capacity, 0) / weight);
}

// Works as SetMaterialAmount does, clearing and recomputing before the maximum is asked for. An
// empty slot has a maximum of 0, so its count stays 0 and Recompute never adds a null type to the
// load.
int CAirCargoRules::SetUnitCount(int row, int requested) {
    if (!IsUnitRow(row)) return 0;
    m_unitCount[row] = 0;
    Recompute();
    const int maximum = GetMaxUnits(row);
    m_unitCount[row] = requested == kMaximum || requested > maximum ? maximum : std::max(requested, 0);
    Recompute();
    return m_unitCount[row];
}

CString CAirCargoRules::GetUnitNameText(int row) const {
    const CCorps* type = TypeOf(row);
    return type ? type->m_strShortName : CString();
}

CString CAirCargoRules::GetUnitWeightText(int row) const {
    CString text;
    if (const CCorps* type = TypeOf(row)) type->GetAirTransportNumberText(text);
    return text;
}

// --- the load

bool CAirCargoRules::HasCargo() const {
    for (int material = 0; material < kMaterialRows; ++material)
        if (m_materialAmount[material] != 0) return true;
    for (int row = 0; row < kUnitRows; ++row)
        if (m_unitCount[row] != 0) return true;
    return false;
}

CString CAirCargoRules::GetLoadNameText() const {
    if (m_cargo.IsSlotEmpty(0)) return kNothingLoaded;
    CString text;
    m_cargo.GetSlotName(0, text);
    return text;
}

CString CAirCargoRules::GetLoadAmountText() const {
    CString text;
    m_cargo.FormatAmount(0, CCarryList::kNotMoved, text);
    return text;
}

CString CAirCargoRules::GetLoadWeightText() const {
    CString text;
    m_cargo.FormatAirLoad(text);
    return text;
}

CString CAirCargoRules::GetCapacityText() const {
    CString text;
    // Tenths are split into tons and one decimal: 125 reads "12.5".
    text.Format("%d.%d", m_capacity / 10, m_capacity % 10);
    return text;
}

std::unique_ptr<CCarryList> CAirCargoRules::TakeCargo() const {
    if (!HasCargo()) return nullptr;
    auto cargo = std::make_unique<CCarryList>();
    cargo->Copy(m_cargo);
    // Set after the copy, so that the new list has its full number of slots and not the single one
    // used for choosing.
    cargo->m_nSlotCount = CCarryList::kMaxSlots;
    return cargo;
}
