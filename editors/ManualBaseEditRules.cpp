#include "editors/ManualBaseEditRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "editors/ManualCorpsEditRules.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Materials.h"

namespace {

using BaseBounds = std::optional<ManualFieldBounds>;
using BasePage = CManualBaseEditRules;
using BaseSlotTypes = CManualBaseEditRules::SlotTypes;

constexpr BaseBounds BaseOpen(int low, int high) { return ManualFieldBounds{low, high}; }

int BaseMining(const CBase& base) { return base.m_nMiningScale; }
// A base that mines nothing has no amount to set.
BaseBounds BaseMiningBounds(const CBase& base, const BaseSlotTypes&) {
    return base.m_nResource != kMaterialNone ? BaseOpen(1, 99999) : std::nullopt;
}
void StoreBaseMining(CBase& base, int value) { base.m_nMiningScale = value; }

int BaseFactoryOutput(const CBase& base) { return base.m_nFactoryScale; }
BaseBounds BaseFactoryOutputBounds(const CBase& base, const BaseSlotTypes&) {
    return base.m_nFactory != -1 ? BaseOpen(0, CBase::kMaxFactoryScale) : std::nullopt;
}
void StoreBaseFactoryOutput(CBase& base, int value) { base.m_nFactoryScale = value; }

constexpr const char* kBaseStockMessages[BasePage::kMaterials] = {
    "原油は０から９９９９９９９の範囲に設定してください",
    "鉄鉱石は０から９９９９９９９の範囲に設定してください",
    "ボーキサイトは０から９９９９９９９の範囲に設定してください",
    "鉄は０から９９９９９９９の範囲に設定してください",
    "アルミは０から９９９９９９９の範囲に設定してください",
    "燃料は０から９９９９９９９の範囲に設定してください",
    "弾薬は０から９９９９９９９の範囲に設定してください"};
template <int Material, int Half> int BaseStock(const CBase& base) { return base.m_nStock[Material][Half]; }
BaseBounds BaseStockBounds(const CBase&, const BaseSlotTypes&) { return BaseOpen(0, CBase::kMaxStock); }
template <int Material, int Half> void StoreBaseStock(CBase& base, int value) { base.m_nStock[Material][Half] = value; }

int BaseAirfield(const CBase& base) { return base.m_nAirfield; }
// The largest airfield the base's area and terrain allow.
BaseBounds BaseAirfieldBounds(const CBase& base, const BaseSlotTypes&) { return BaseOpen(0, base.GetMaxAirfield()); }
void StoreBaseAirfield(CBase& base, int value) { base.m_nAirfield = value; }

int BaseFortification(const CBase& base) { return base.m_nFortification; }
BaseBounds BaseFortificationBounds(const CBase&, const BaseSlotTypes&) { return BaseOpen(0, CBase::kMaxFortification); }
void StoreBaseFortification(CBase& base, int value) { base.m_nFortification = value; }

template <class T> int BaseListItem(std::span<T* const> listed, const T* type) {
    const auto found = std::find(listed.begin(), listed.end(), type);
    return !type || found == listed.end() ? static_cast<int>(listed.size()) : static_cast<int>(found - listed.begin());
}

// A slot's counts are open only while its type is one the page lists.
template <int Slot, int Half> int BaseAircraftCount(const CBase& base) { return base.m_AirList.GetCount(Slot, Half); }
template <int Slot> BaseBounds BaseAircraftCountBounds(const CBase& base, const BaseSlotTypes& types) {
    if (BaseListItem(types.aircraft, base.m_AirList.GetAir(Slot)) == static_cast<int>(types.aircraft.size()))
        return std::nullopt;
    return BaseOpen(0, 999);
}
template <int Slot, int Half> void StoreBaseAircraftCount(CBase& base, int value) {
    base.m_AirList.SetCount(Slot, Half, value);
}

template <int Slot, int Half> int BaseLandCount(const CBase& base) { return base.m_CorpsList.GetCount(Slot, Half); }
template <int Slot> BaseBounds BaseLandCountBounds(const CBase& base, const BaseSlotTypes& types) {
    if (BaseListItem(types.land, base.m_CorpsList.GetCorps(Slot)) == static_cast<int>(types.land.size()))
        return std::nullopt;
    return BaseOpen(0, 990);
}
template <int Slot, int Half> void StoreBaseLandCount(CBase& base, int value) {
    base.m_CorpsList.SetCount(Slot, Half, value);
}

template <std::size_t I> constexpr BasePage::Field BaseStockField() {
    constexpr int material = static_cast<int>(I / 2);
    constexpr int half = static_cast<int>(I % 2);
    return {BasePage::kStock[material][half],
            BaseStock<material, half>,
            BaseStockBounds,
            kBaseStockMessages[material],
            ManualNamedBound::Low,
            StoreBaseStock<material, half>,
            false};
}
template <std::size_t I> constexpr BasePage::Field BaseAircraftCountField() {
    constexpr int slot = static_cast<int>(I / 2);
    constexpr int half = static_cast<int>(I % 2);
    return {BasePage::kAircraftSlot[slot][1 + half],
            BaseAircraftCount<slot, half>,
            BaseAircraftCountBounds<slot>,
            "航空機機数は０から９９９の範囲に設定してください",
            ManualNamedBound::Low,
            StoreBaseAircraftCount<slot, half>,
            false};
}
template <std::size_t I> constexpr BasePage::Field BaseLandCountField() {
    constexpr int slot = static_cast<int>(I / 2);
    constexpr int half = static_cast<int>(I % 2);
    return {BasePage::kLandSlot[slot][1 + half],
            BaseLandCount<slot, half>,
            BaseLandCountBounds<slot>,
            "陸上兵力は０から９９０の範囲に設定してください",
            ManualNamedBound::Low,
            StoreBaseLandCount<slot, half>,
            true};
}

template <std::size_t... I> constexpr auto BaseStockFields(std::index_sequence<I...>) {
    return std::array<BasePage::Field, sizeof...(I)>{BaseStockField<I>()...};
}
template <std::size_t... I> constexpr auto BaseAircraftCountFields(std::index_sequence<I...>) {
    return std::array<BasePage::Field, sizeof...(I)>{BaseAircraftCountField<I>()...};
}
template <std::size_t... I> constexpr auto BaseLandCountFields(std::index_sequence<I...>) {
    return std::array<BasePage::Field, sizeof...(I)>{BaseLandCountField<I>()...};
}

constexpr int kBaseFieldCount = 4 + BasePage::kMaterials * 2 + BasePage::kAircraftSlots * 2 + BasePage::kLandSlots * 2;

constexpr std::array<BasePage::Field, kBaseFieldCount> MakeBaseFields() {
    std::array<BasePage::Field, kBaseFieldCount> fields{};
    std::size_t n = 0;
    const BasePage::Field singles[] = {
        {BasePage::kMining, BaseMining, BaseMiningBounds, "資源採掘量は１から９９９９９の範囲に設定してください",
         ManualNamedBound::Low, StoreBaseMining, false},
        {BasePage::kFactoryOutput, BaseFactoryOutput, BaseFactoryOutputBounds,
         "工場生産力は０から９９９の範囲に設定してください", ManualNamedBound::Low, StoreBaseFactoryOutput, false},
        {BasePage::kAirfield, BaseAirfield, BaseAirfieldBounds, "飛行場規模は０から%sの範囲に設定してください",
         ManualNamedBound::High, StoreBaseAirfield, false},
        {BasePage::kFortification, BaseFortification, BaseFortificationBounds,
         "陣地は０から９９９の範囲に設定してください", ManualNamedBound::Low, StoreBaseFortification, false},
    };
    for (const auto& field : singles)
        fields[n++] = field;
    for (const auto& field : BaseStockFields(std::make_index_sequence<BasePage::kMaterials * 2>()))
        fields[n++] = field;
    for (const auto& field : BaseAircraftCountFields(std::make_index_sequence<BasePage::kAircraftSlots * 2>()))
        fields[n++] = field;
    for (const auto& field : BaseLandCountFields(std::make_index_sequence<BasePage::kLandSlots * 2>()))
        fields[n++] = field;
    return fields;
}

constexpr std::array<BasePage::Field, kBaseFieldCount> kManualBaseFields = MakeBaseFields();

} // namespace

void CManualBaseEditRules::CollectBases(const CBaseArray& bases, std::vector<CBase*>& out) {
    out.clear();
    for (int i = 0; i < bases.GetSize() && i < CBase::kMainBaseCount; ++i) {
        CBase* base = bases.GetAtOrNull(i);
        if (base && base->GetOwner() == 0) out.push_back(base);
    }
}

void CManualBaseEditRules::CollectAircraftTypes(const CAirArray& types, std::vector<CAir*>& out) {
    out.clear();
    for (int i = 0; i < types.GetSize(); ++i) {
        CAir* type = types.GetAtOrNull(i);
        if (type && (type->m_nNationality == kAirNationNavy || type->m_nNationality == kAirNationArmy))
            out.push_back(type);
    }
}

void CManualBaseEditRules::CollectLandTypes(const CCorpsArray& types, std::vector<CCorps*>& out) {
    constexpr int kUnitVehicleKind = CManualCorpsEditRules::kUnitVehicleKind;
    out.clear();
    for (int i = 0; i < types.GetSize(); ++i) {
        CCorps* type = types.GetAtOrNull(i);
        if (!type) continue;
        if (type->m_nTankKind == kUnitVehicleKind || (type->m_nNationality == kCorpsNationJapan && !type->m_bSecret))
            out.push_back(type);
    }
}

std::span<const CManualBaseEditRules::Field> CManualBaseEditRules::Fields() { return kManualBaseFields; }

const CManualBaseEditRules::Field* CManualBaseEditRules::FindField(UINT id) {
    const auto found = std::find_if(kManualBaseFields.begin(), kManualBaseFields.end(),
                                    [id](const Field& field) { return field.id == id; });
    return found == kManualBaseFields.end() ? nullptr : &*found;
}

bool CManualBaseEditRules::IsOpen(const Field& field, const CBase& base, const SlotTypes& types) {
    return field.bounds(base, types).has_value();
}

ManualEditVerdict CManualBaseEditRules::Accept(const Field& field, CBase& base, const SlotTypes& types, int value) {
    ManualEditVerdict verdict = CheckManualValue(field.bounds(base, types), value, field.message, field.named);
    if (!verdict.accepted) return verdict;
    field.store(base, value);
    verdict.reload = field.reload;
    return verdict;
}

int CManualBaseEditRules::AircraftSlotItem(const CBase& base, const SlotTypes& types, int slot) {
    return BaseListItem(types.aircraft, base.m_AirList.GetAir(slot));
}

int CManualBaseEditRules::LandSlotItem(const CBase& base, const SlotTypes& types, int slot) {
    return BaseListItem(types.land, base.m_CorpsList.GetCorps(slot));
}

void CManualBaseEditRules::ChooseAircraftSlot(CBase& base, const SlotTypes& types, int slot, int item) {
    if (slot < 0 || slot >= kAircraftSlots) return;
    CAir* type = item >= 0 && item < static_cast<int>(types.aircraft.size()) ? types.aircraft[item] : nullptr;
    base.m_AirList.SetSlotType(slot, type);
    if (type) return;
    base.m_AirList.SetCount(slot, CAirList::kNotMoved, 0);
    base.m_AirList.SetCount(slot, CAirList::kMoved, 0);
}

void CManualBaseEditRules::ChooseLandSlot(CBase& base, const SlotTypes& types, int slot, int item) {
    if (slot < 0 || slot >= kLandSlots) return;
    CCorps* type = item >= 0 && item < static_cast<int>(types.land.size()) ? types.land[item] : nullptr;
    base.m_CorpsList.SetSlotType(slot, type);
    if (type) return;
    base.m_CorpsList.SetCount(slot, CCorpsList::kNotMoved, 0);
    base.m_CorpsList.SetCount(slot, CCorpsList::kMoved, 0);
}

CString CManualBaseEditRules::FormatAirfieldRange(const CBase& base) {
    CString text;
    text.Format(" 0～%d", base.GetMaxAirfield());
    return text;
}

CString CManualBaseEditRules::FormatLandTotal(const CBase& base) {
    CString text;
    text.Format("陸上兵力合計 %5d(最大%d)", base.m_CorpsList.GetTotal(CCorpsList::kBoth), base.GetUnitCapacity());
    return text;
}

bool CManualBaseEditRules::CheckLandTotal(const CBase& base, CString& message) {
    const int capacity = base.GetUnitCapacity();
    if (base.m_CorpsList.GetTotal(CCorpsList::kBoth) <= capacity) return true;
    message = FormatManualRangeMessage("陸上兵力の合計を%s以下に設定してください", ManualNamedBound::High,
                                       ManualFieldBounds{0, capacity});
    return false;
}

bool CManualBaseEditRules::LeaveBase(CBase& base, CString& message) {
    base.m_AirList.Compact();
    base.m_CorpsList.Compact();
    return CheckLandTotal(base, message);
}
