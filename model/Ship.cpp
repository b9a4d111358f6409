#include "model/Ship.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/CorpsArray.h"
#include "model/HullTable.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CShip, CObject, 1)

namespace {

// Record versions: 2 added the repair ship (工作艦) the ship is registered with.
constexpr int kVersionRepairShip = 2;

constexpr int kCheckFlagDataFree = 3;         // "データフリー": the developer sees enemy data in full
constexpr int kCheckFlagSubmarineBattle = 36; // CFSSBATTLE
constexpr int kSubmarineBattleChannel = 15;

constexpr const char* kStateTexts[] = {"建造前", "入渠中", "未移動", "移動済", "沈没"};
constexpr const char* kDamageTexts[] = {"通常", "小破", "中破", "大破"};
constexpr const char* kDockWorkTexts[] = {"新造",   "修理",     "改装",     "解体",        "出渠",
                                          "未工事", "工事再開", "緊急工事", "緊急工事解除"};
constexpr const char* kAllegianceTexts[] = {"日本", "連合", "中立"};
// Prefixes of the numbered names by thousand above 10,000; later thousands keep the last one.
constexpr const char* kNumberedNamePrefixes[] = {"日商船", "連商船", "海防艦", "伊",     "呂",
                                                 "波",     "LST",    "輸潜",   "１等輸", "２等輸"};

// Damage levels by the share of steps lost, per cent.
constexpr int kLightDamageFrom = 13;
constexpr int kMediumDamageFrom = 25;
constexpr int kHeavyDamageFrom = 50;

constexpr int kMinBattleSpeed = 4;
constexpr int kMaxCruiseSpeed = 15;

// Iron per step a refit or the breakers take off, and the heavier merchant hull's.
constexpr int kScrapIronPerStep = 100;
constexpr int kMerchantScrapIronPerStep = 500;
// The stock half that what comes in during a turn goes to.
constexpr int kArrivedHalf = 1;

// Guns and machine guns run out of ammunition; torpedoes and depth charges are counted apart.
constexpr int kFirstNonGunWeapon = 25;
constexpr int kShortOfAmmunitionBelow = 3;

// Ship types the refit rules tell apart.
constexpr int kTypeBattleship = 4;
constexpr int kTypeBattlecruiser = 5;
constexpr int kTypeAviationBattleship = 6;
constexpr int kTypeHeavyCruiser = 7;
constexpr int kTypeLightCruiser = 8;
constexpr int kTypeAviationCruiser = 9;
constexpr int kTypeTrainingCruiser = 10;
constexpr int kTypeCoastDefenceCruiser = 11;
constexpr int kTypeSeaplaneTender = 14;
constexpr int kTypeEscortCarrier = 3;

// Scenarios whose carriers count only the newest carrier aircraft towards a ready air group.
constexpr int kNewCarrierAircraftScenarios[] = {6, 7, 9};
constexpr int kNewModelCategories[] = {12, 21, 22};

// Take-off classes of the aircraft that can fly an anti-submarine patrol from a ship.
constexpr int kTakeoffCarrier = 0;
constexpr int kTakeoffSpecialSeaplane = 4;
constexpr int kAntiSubPatrolMoreThan = 7;

// The predecessor's location codes.
constexpr int kOldCountryFirst = 185;
constexpr int kOldCountryLast = 188;
constexpr int kOldFleetFirst = 200;
constexpr int kOldFleetLast = 259;
constexpr int kOldSubForceFirst = 260;
constexpr int kOldSubForceLast = 299;
constexpr int kOldStateAfloat = 10;
constexpr int kOldNoAircraft = 255;
constexpr int kOldSeparateAirGroup = 254;
constexpr int kOldFirstCorpsCargo = 7;
constexpr int kOldLastCorpsCargo = 10;
constexpr int kOldAirGroupSlots = 5;
constexpr int kOldAirGroupTypes = 4;

template <size_t N> const char* TextOf(const char* const (&texts)[N], int code) {
    return code >= 0 && static_cast<size_t>(code) < N ? texts[code] : "";
}

const ShipWeaponSpec* FindWeapon(int weapon) {
    return weapon >= 0 && weapon < kShipWeaponCount ? &kShipWeapons[weapon] : nullptr;
}

int RoleCategoryOf(const CClass* shipClass) { return shipClass ? shipClass->GetRoleCategory() : -1; }

bool IsMerchantHull(const CClass* shipClass) { return RoleCategoryOf(shipClass) == kShipCategoryMerchant; }
bool IsCarrierClass(const CClass* shipClass) { return RoleCategoryOf(shipClass) == kShipCategoryCarrier; }

bool IsAviationWarship(int type) { return type == kTypeAviationBattleship || type == kTypeAviationCruiser; }

// The share of the new class's upper works a refit rebuilds, per cent: the more the ship's
// purpose changes, the more of the superstructure goes.
int GetRefitRebuildPercent(const CClass* current, const CClass& next) {
    const int from = current ? current->m_nType : -1;
    const int to = next.m_nType;
    const bool toCarrier = IsCarrierClass(&next);
    if (IsCarrierClass(current)) {
        if (to == kTypeSeaplaneTender) return 75;
        return toCarrier ? 25 : 100;
    }
    switch (from) {
    case kTypeBattleship:
    case kTypeBattlecruiser:
    case kTypeHeavyCruiser:
        if (IsAviationWarship(to)) return 50;
        return toCarrier ? 100 : 25;
    case kTypeAviationBattleship:
    case kTypeAviationCruiser:
        return toCarrier ? 100 : 50;
    case kTypeLightCruiser:
    case kTypeTrainingCruiser:
    case kTypeCoastDefenceCruiser:
    case kShipTypeLargeTransport:
        if (to == kShipTypeAircraftTransport) return 100;
        return IsAviationWarship(to) ? 50 : 25;
    case kShipTypeAircraftTransport:
        if (to == kShipTypeLargeTransport) return 100;
        return IsAviationWarship(to) ? 50 : 25;
    case kTypeSeaplaneTender:
        return toCarrier ? 75 : 25;
    case kShipTypeTransport:
    case kShipTypeTanker:
    case kShipTypeAuxiliaryCarrier:
    case kShipTypeMerchantCruiser:
        return 75;
    default:
        return 25;
    }
}

// Allied aircraft fly only from ships of their own nation; Japanese types never come this way.
bool IsSameNation(const CAir& type, const CClass& shipClass) {
    switch (type.m_nNationality) {
    case kAirNationUsa:
        return shipClass.m_nNationality == kClassNationUsa;
    case kAirNationBritain:
        return shipClass.m_nNationality == kClassNationBritain;
    case kAirNationSoviet:
        return shipClass.m_nNationality == kClassNationSoviet;
    case kAirNationDutch:
        return shipClass.m_nNationality == kClassNationDutch;
    default:
        return false;
    }
}

int ReadUint8(std::span<const BYTE> record, size_t offset) { return record[offset]; }
int ReadUint16(std::span<const BYTE> record, size_t offset) { return record[offset] | (record[offset + 1] << 8); }
int ReadInt16(std::span<const BYTE> record, size_t offset) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadUint16(record, offset)));
}

CBasePoint* PointAt(const CObArray* objects, int index) {
    if (!objects || index < 0 || index >= objects->GetSize()) return nullptr;
    return dynamic_cast<CBasePoint*>(objects->GetAt(index));
}

int CountCargoKinds(const CCarryList* cargo) {
    if (!cargo) return 0;
    int kinds = 0;
    for (int slot = 0; slot < cargo->m_nSlotCount; ++slot)
        if (!cargo->IsSlotEmpty(slot)) ++kinds;
    return kinds;
}

std::unique_ptr<CAirList> MakeAirList(int slots) { return slots > 0 ? std::make_unique<CAirList>(slots) : nullptr; }
std::unique_ptr<CCarryList> MakeCargoList(int slots) {
    return slots > 0 ? std::make_unique<CCarryList>(slots) : nullptr;
}

} // namespace

void FormatNumberedShipName(int nameId, CString& text) {
    const int thousand =
        std::clamp((nameId - kFirstNumberedNameId) / 1000, 0, static_cast<int>(std::size(kNumberedNamePrefixes)) - 1);
    text.Format("%s%d号", kNumberedNamePrefixes[thousand], nameId % 1000);
}

// --- lifecycle and persistence

CShip::CShip() = default;

CShip::~CShip() {
    m_pAirList.reset();
    m_pCargo.reset();
    DropSnapshots();
}

void CShip::Serialize(CArchive& ar) {
    if (!ar.IsStoring()) {
        ReadRecord(ar);
        return;
    }
    ar << std::int32_t{kRecordVersion} << std::int32_t{m_nSavedLocationIndex} << std::int32_t{m_nState}
       << std::int32_t{m_nDockNumber} << std::int32_t{m_nNameId} << std::int32_t{m_nSavedClassIndex}
       << std::int32_t{m_nUpperSteps} << std::int32_t{m_nLowerSteps} << std::int32_t{m_nFuel};
    for (int uses : m_nWeaponUses)
        ar << std::int32_t{uses};
    ar << m_strOwnName << std::int32_t{m_nRefitPermissionTurn} << std::int32_t{m_nAllegiance};
    ar << std::int32_t{m_pAirList ? 1 : 0};
    if (m_pAirList) m_pAirList->Serialize(ar);
    ar << std::int32_t{m_pCargo ? 1 : 0};
    if (m_pCargo) m_pCargo->Serialize(ar);
    ar << std::int32_t{m_nDockWork} << std::int32_t{m_nEmergencyWork} << std::int32_t{m_bWorkStopped}
       << std::int32_t{m_nSavedRepairShipIndex};
}

// The whole record is read before the ship changes, so one that breaks off leaves it as it was.
void CShip::ReadRecord(CArchive& ar) {
    std::int32_t version = 0, location = 0, state = 0, dock = 0, nameId = 0, classIndex = 0;
    std::int32_t upper = 0, lower = 0, fuel = 0, uses[kSlotCount] = {};
    CString ownName;
    std::int32_t refitTurn = 0, allegiance = 0, hasAir = 0, hasCargo = 0;
    std::int32_t dockWork = 0, emergency = 0, stopped = 0, repairShip = -1;
    ar >> version >> location >> state >> dock >> nameId >> classIndex >> upper >> lower >> fuel;
    for (std::int32_t& n : uses)
        ar >> n;
    ar >> ownName >> refitTurn >> allegiance >> hasAir;
    std::unique_ptr<CAirList> air;
    if (hasAir == 1) {
        air = std::make_unique<CAirList>(kLoadedListSlots);
        air->Serialize(ar);
    }
    ar >> hasCargo;
    std::unique_ptr<CCarryList> cargo;
    if (hasCargo == 1) {
        cargo = std::make_unique<CCarryList>(kLoadedListSlots);
        cargo->Serialize(ar);
    }
    ar >> dockWork >> emergency >> stopped;
    if (version >= kVersionRepairShip) ar >> repairShip;
    // The rules index tables by state and side and do arithmetic with the steps and the fuel: a
    // value no game writes is damage.
    CheckLoaded(ar, state, kShipStateNotBuilt, kShipStatePanamaLast);
    CheckLoaded(ar, allegiance, kSideJapan, kSideNeutral);
    CheckLoaded(ar, upper, 0, kMaxLoadedSteps);
    CheckLoaded(ar, lower, 0, kMaxLoadedSteps);
    CheckLoaded(ar, fuel, -kMaxLoadedFuel, kMaxLoadedFuel);

    m_nSavedLocationIndex = location;
    m_nState = state;
    m_nDockNumber = dock;
    m_nNameId = nameId;
    m_nSavedClassIndex = classIndex;
    m_nUpperSteps = upper;
    m_nLowerSteps = lower;
    m_nFuel = fuel;
    std::copy(std::begin(uses), std::end(uses), m_nWeaponUses);
    m_strOwnName = ownName;
    m_nRefitPermissionTurn = refitTurn;
    m_nAllegiance = allegiance;
    m_pAirList = std::move(air);
    m_pCargo = std::move(cargo);
    m_nDockWork = dockWork;
    m_nEmergencyWork = emergency;
    m_bWorkStopped = stopped;
    m_nSavedRepairShipIndex = repairShip;
}

void CShip::SerializeLinks(CArchive& ar) {
    if (const auto* source = dynamic_cast<const IShipLinkSource*>(ar.m_pDocument))
        SerializeLinks(ar, source->GetShipLinkTargets());
}

void CShip::SerializeLinks(CArchive& ar, const ShipLinkTargets& targets) {
    if (m_pAirList && targets.airTypes) m_pAirList->SerializeLinks(ar, *targets.airTypes);
    if (m_pCargo && targets.corpsTypes) m_pCargo->FixupPointers(ar, *targets.corpsTypes);
    if (ar.IsStoring()) {
        m_nSavedClassIndex = targets.classes && m_pClass ? targets.classes->IndexOfObject(m_pClass) : -1;
        m_nSavedLocationIndex = targets.points ? targets.points->GetPointIndex(m_pLocation) : -1;
        m_nSavedRepairShipIndex = targets.ships && m_pRepairShip ? targets.ships->IndexOfObject(m_pRepairShip) : -1;
        return;
    }
    m_pClass = targets.classes ? targets.classes->GetAtOrNull(m_nSavedClassIndex) : nullptr;
    m_pLocation = targets.points ? targets.points->GetPointByIndex(m_nSavedLocationIndex) : nullptr;
    m_pRepairShip = targets.ships ? dynamic_cast<CShip*>(targets.ships->GetAtOrNull(m_nSavedRepairShipIndex)) : nullptr;
}

void CShip::InitFromClass() {
    if (!m_pClass) return;
    m_nAllegiance = m_pClass->m_nNationality == kClassNationJapan ? 0 : 1;
    ReinitFromClass();
    if (m_pAirList) m_pAirList->Clear();
    if (m_pCargo) m_pCargo->Clear();
}

void CShip::ReinitFromClass() {
    if (!m_pClass) return;
    m_nUpperSteps = GetFullUpperSteps();
    m_nLowerSteps = GetFullLowerSteps();
    m_nFuel = m_pClass->m_nMaxFuel;
    RefillAmmunition();
    if (const int slots = m_pClass->m_nMaxAircraftTypes; slots > 0) {
        if (!m_pAirList) m_pAirList = std::make_unique<CAirList>(slots);
        m_pAirList->Resize(slots);
    } else {
        DeleteAirList();
    }
    if (const int slots = m_pClass->m_nMaxCargoKinds; slots > 0) {
        if (!m_pCargo) m_pCargo = std::make_unique<CCarryList>(slots);
        m_pCargo->Resize(slots);
    } else {
        DeleteCargo();
    }
}

void CShip::RefreshFromClass(bool force) {
    if (!m_pClass) return;
    // A zero value is a deliberate setting of the editors (a wreck, an empty tank) and stays.
    if (m_nUpperSteps != 0 || force) m_nUpperSteps = GetFullUpperSteps();
    if (m_nLowerSteps != 0 || force) m_nLowerSteps = GetFullLowerSteps();
    const bool anyUses = std::any_of(std::begin(m_nWeaponUses), std::end(m_nWeaponUses), [](int n) { return n != 0; });
    if (anyUses || force) RefillAmmunition();
    if (m_nFuel != 0 || force) m_nFuel = m_pClass->m_nMaxFuel;
}

void CShip::ClearStrengths() {
    m_nUpperSteps = 0;
    m_nLowerSteps = 0;
    m_nFuel = 0;
    ClearWeaponUses();
}

void CShip::CreateAirList(int slots) { m_pAirList = std::make_unique<CAirList>(slots); }
void CShip::CreateCargoList(int slots) { m_pCargo = std::make_unique<CCarryList>(slots); }
void CShip::DeleteAirList() { m_pAirList.reset(); }
void CShip::DeleteCargo() { m_pCargo.reset(); }

void CShip::CreateMissingLoadLists() {
    if (m_nState != kShipStateInDock || !m_pClass) return;
    if (!m_pAirList) m_pAirList = MakeAirList(m_pClass->m_nMaxAircraftTypes);
    if (!m_pCargo) m_pCargo = MakeCargoList(m_pClass->m_nMaxCargoKinds);
}

void CShip::CopyState(const CShip& other) {
    if (this == &other) return;
    m_pLocation = other.m_pLocation;
    m_nAllegiance = other.m_nAllegiance;
    m_nState = other.m_nState;
    m_nDockNumber = other.m_nDockNumber;
    m_strOwnName = other.m_strOwnName;
    m_nNameId = other.m_nNameId;
    m_pClass = other.m_pClass;
    m_nUpperSteps = other.m_nUpperSteps;
    m_nLowerSteps = other.m_nLowerSteps;
    m_nFuel = other.m_nFuel;
    std::copy(std::begin(other.m_nWeaponUses), std::end(other.m_nWeaponUses), m_nWeaponUses);
    if (!other.m_pAirList) {
        m_pAirList.reset();
    } else if (m_pAirList) {
        m_pAirList->Copy(*other.m_pAirList);
    } else {
        m_pAirList = std::make_unique<CAirList>(*other.m_pAirList);
    }
    if (!other.m_pCargo) {
        m_pCargo.reset();
    } else if (m_pCargo) {
        m_pCargo->Copy(*other.m_pCargo);
    } else {
        m_pCargo = std::make_unique<CCarryList>(*other.m_pCargo);
    }
    m_pRepairShip = other.m_pRepairShip;
    m_nDockWork = other.m_nDockWork;
    m_nEmergencyWork = other.m_nEmergencyWork;
    m_bWorkStopped = other.m_bWorkStopped;
    m_nRefitPermissionTurn = other.m_nRefitPermissionTurn;
    m_nSavedRepairShipIndex = other.m_nSavedRepairShipIndex;
}

// --- naming

void CShip::GetShipName(CString& text) const {
    if (m_nNameId < 0) {
        text = m_strOwnName;
    } else if (m_nNameId < kFirstNumberedNameId) {
        text = GetShipNamePoolText(m_nNameId);
    } else {
        FormatNumberedShipName(m_nNameId, text);
    }
}

void CShip::GetNameWithType(CString& text) const {
    CString name;
    GetShipName(name);
    if (m_nNameId >= kCoastDefenceNameIdFirst && m_nNameId <= kCoastDefenceNameIdLast) {
        text = name;
        return;
    }
    text.Empty();
    if (m_pClass) m_pClass->GetTypeShortName(text);
    text += name;
}

void CShip::MarkNameInUse() const {
    if (m_nNameId < 0 || m_nNameId >= kFirstNumberedNameId) return;
    if (CShipName* entry = GetShipNamePool().GetAtOrNull(m_nNameId)) entry->m_bInUse = 1;
}

bool CShip::HasNameText(const char* text) const {
    CString name;
    GetShipName(name);
    return name == text;
}

bool CShip::HasNameOf(int nameId) const {
    if (m_nNameId == nameId) return true;
    if (nameId < 0 || nameId >= kFirstNumberedNameId || nameId >= GetShipNamePoolSize()) return false;
    return HasNameText(GetShipNamePoolText(nameId).GetString());
}

// --- strength and damage

int CShip::GetFullUpperSteps() const { return m_pClass ? m_pClass->m_nUpperSteps : 0; }
int CShip::GetFullLowerSteps() const { return m_pClass ? GetHullLowerSteps(m_pClass->m_nHullId) : 0; }

int CShip::GetUpperLossPercent() const {
    const int full = GetFullUpperSteps();
    if (full <= 0) return 0;
    return (full - m_nUpperSteps) * 4 / full * 25;
}

int CShip::GetLowerLossPercent() const {
    const int full = GetFullLowerSteps();
    if (full <= 0) return 0;
    return (full - m_nLowerSteps) * 100 / full / 25 * 25;
}

int CShip::GetDamageLevel() const {
    const int full = GetFullSteps();
    if (full <= 0) return 0;
    const int lost = (full - m_nUpperSteps - m_nLowerSteps) * 100 / full;
    if (lost >= kHeavyDamageFrom) return 3;
    if (lost >= kMediumDamageFrom) return 2;
    if (lost >= kLightDamageFrom) return 1;
    return 0;
}

void CShip::FormatDamage(CString& text) const { text = IsInDockOrSunk() ? "----" : kDamageTexts[GetDamageLevel()]; }

bool CShip::IsUndamaged() const { return IsUpperIntact() && IsLowerIntact(); }
bool CShip::IsUpperIntact() const { return m_nUpperSteps == GetFullUpperSteps(); }
bool CShip::IsLowerIntact() const { return m_nLowerSteps == GetFullLowerSteps(); }

void CShip::FormatUpperSteps(CString& text) const { text.Format("%3d/%3d", m_nUpperSteps, GetFullUpperSteps()); }
void CShip::FormatLowerSteps(CString& text) const { text.Format("%3d/%3d", m_nLowerSteps, GetFullLowerSteps()); }

// The hull comes first: a ship cannot go to sea on upper works alone.
int CShip::GetRepairIron() const {
    constexpr int kMerchantHull = 500;
    constexpr int kOtherShip = 100;
    return m_pClass && m_pClass->GetRoleCategory() == kShipCategoryMerchant ? kMerchantHull : kOtherShip;
}

int CShip::Repair(int n) {
    const int fullUpper = GetFullUpperSteps();
    const int fullLower = GetFullLowerSteps();
    int repaired = 0;
    for (; repaired < n; ++repaired) {
        if (m_nLowerSteps < fullLower) {
            ++m_nLowerSteps;
        } else if (m_nUpperSteps < fullUpper) {
            ++m_nUpperSteps;
        } else {
            break;
        }
    }
    return repaired;
}

int CShip::HitUpper(int n) {
    m_nUpperSteps -= n;
    if (m_nUpperSteps < 0) {
        // What the upper works cannot absorb goes through to the hull.
        m_nLowerSteps = std::max(0, m_nLowerSteps + m_nUpperSteps);
        m_nUpperSteps = 0;
    }
    return m_nLowerSteps == 0 ? 1 : 0;
}

int CShip::HitLower(int n) {
    m_nLowerSteps = std::max(0, m_nLowerSteps - n);
    return m_nLowerSteps == 0 ? 1 : 0;
}

int CShip::DismantleSteps(int n) {
    int removed = 0;
    for (; removed < n; ++removed) {
        if (m_nUpperSteps > 0) {
            --m_nUpperSteps;
        } else if (m_nLowerSteps > 0) {
            --m_nLowerSteps;
        } else {
            break;
        }
    }
    return removed;
}

// --- speed, fuel and range

// Only the hull slows a ship: s less the lost share, rounded against the ship.
static int ReducedSpeed(int speed, int lowerLoss) { return speed - (speed * lowerLoss + 99) / 100; }

int CShip::GetBattleSpeed() const {
    const int speed = m_pClass ? m_pClass->m_nSpeed : 0;
    return std::max(kMinBattleSpeed, ReducedSpeed(speed, GetLowerLossPercent()));
}

int CShip::GetCruiseSpeed() const {
    const int speed = m_pClass ? m_pClass->m_nSpeed : 0;
    const int reduced = std::max(0, ReducedSpeed(speed, GetLowerLossPercent()));
    return std::min(kMaxCruiseSpeed, (reduced / 5 + 1) * 3);
}

void CShip::FormatBattleSpeed(CString& text) const {
    if (IsInDockOrSunk()) {
        text = "--";
    } else {
        text.Format("%d", GetBattleSpeed());
    }
}

int CShip::GetFuelLeft() const { return std::max(m_nFuel, 0); }

int CShip::GetRange() const {
    const int consumption = m_pClass ? m_pClass->m_nFuelConsumption : 0;
    return consumption > 0 ? GetFuelLeft() / consumption : 0;
}

int CShip::GetRangeStepsRoundedUp() const {
    const int consumption = m_pClass ? m_pClass->m_nFuelConsumption : 0;
    return consumption > 0 ? (GetFuelLeft() + consumption - 1) / consumption : 0;
}

void CShip::FormatRangeKm(CString& text) const {
    if (IsInDockOrSunk()) {
        text = "-----";
    } else {
        text.Format("%d", GetRange() * kRangeStepKm);
    }
}

void CShip::FormatRangeAndMax(CString& text) const {
    if (!IsDataShown() || !m_pClass) {
        text = "-----/-----";
        return;
    }
    CString maximum;
    m_pClass->GetRangeText(maximum);
    text.Format("%5d/%-5s", GetRange() * kRangeStepKm, maximum.GetString());
}

void CShip::FormatFuel(CString& text) const {
    if (!IsDataShown()) {
        text = "-----/-----";
        return;
    }
    text.Format("%5d/%5d", GetFuelLeft(), m_pClass ? m_pClass->m_nMaxFuel : 0);
}

bool CShip::IsFullyFuelled() const { return m_pClass && m_nFuel == m_pClass->m_nMaxFuel; }

int CShip::ConsumeFuelStep() {
    m_nFuel -= m_pClass ? m_pClass->m_nFuelConsumption : 0;
    if (m_nFuel > 0) return 1;
    m_nFuel = 0;
    return 0;
}

int CShip::GetFuelCargo() const {
    if (!m_pCargo) return 0;
    return m_pCargo->GetAmount(m_pCargo->FindMaterial(kMaterialFuel), CCarryList::kNotMoved);
}

void CShip::FormatFuelCargo(CString& text) const { text.Format("%d", GetFuelCargo()); }

void CShip::TakeFuelCargo(int n) {
    if (m_pCargo) m_pCargo->SubtractAmount(m_pCargo->FindMaterial(kMaterialFuel), CCarryList::kNotMoved, n);
}

int CShip::RefuelFrom(CShip& tanker, int limit) {
    if (!m_pClass) return 0;
    int need = m_pClass->m_nMaxFuel - m_nFuel;
    if (need == 0) return 1;
    if (limit != -1) need = std::min(need, limit);
    const int available = tanker.GetFuelCargo();
    if (available < need) {
        tanker.TakeFuelCargo(available);
        m_nFuel += available;
        return 0;
    }
    tanker.TakeFuelCargo(need);
    m_nFuel += need;
    return IsFullyFuelled() ? 1 : 0;
}

// --- weapons

int CShip::GetSlotWeapon(int slot) const {
    return m_pClass && slot >= 0 && slot < kSlotCount ? m_pClass->m_nWeapon[slot] : kWeaponNone;
}

int CShip::GetEffectiveMounts(int slot) const {
    if (!m_pClass || slot < 0 || slot >= kSlotCount) return 0;
    return (100 - GetUpperLossPercent()) * m_pClass->m_nCount[slot] / 100;
}

bool CShip::CanOperateAircraft() const { return GetFullUpperSteps() / 2 < m_nUpperSteps; }

void CShip::FormatFlightDeck(CString& text) const {
    if (!m_pClass || m_pClass->m_nMaxAircraft <= 0 || IsInDockOrSunk()) {
        text = "--";
        return;
    }
    text = CanOperateAircraft() ? "○" : "×";
}

void CShip::RefillAmmunition() {
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_nWeaponUses[slot] = m_pClass ? m_pClass->m_nUses[slot] : 0;
}

void CShip::ClearWeaponUses() { std::fill(std::begin(m_nWeaponUses), std::end(m_nWeaponUses), 0); }

bool CShip::NeedsRearming() const {
    if (!m_pClass) return false;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (m_nWeaponUses[slot] != m_pClass->m_nUses[slot]) return true;
    return false;
}

bool CShip::IsShortOfAmmunition() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int weapon = GetSlotWeapon(slot);
        if (weapon >= 0 && weapon < kFirstNonGunWeapon && m_nWeaponUses[slot] < kShortOfAmmunitionBelow) return true;
    }
    return false;
}

void CShip::SpendWeaponUse(int slot) {
    if (slot >= 0 && slot < kSlotCount) --m_nWeaponUses[slot];
}

int CShip::GetAmmunitionLoad() const {
    if (!m_pClass) return 0;
    int load = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
        load += m_nWeaponUses[slot] * m_pClass->GetSlotAmmoPerUse(slot);
    return load;
}

int CShip::CountHighAngleMounts() const {
    int mounts = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (m_pClass && m_pClass->IsHighAngleGun(slot) && m_nWeaponUses[slot] > 0) mounts += GetEffectiveMounts(slot);
    return mounts;
}

bool CShip::FireHighAngleGuns() {
    bool fired = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!m_pClass || !m_pClass->IsHighAngleGun(slot) || m_nWeaponUses[slot] <= 0) continue;
        if (GetEffectiveMounts(slot) <= 0) continue;
        --m_nWeaponUses[slot];
        fired = true;
    }
    return fired;
}

// Machine guns stand on the upper works; every started quarter of damage silences its share,
// rounded up.
static int MachineGunsLeft(int mounts, int upperLoss) { return mounts - (mounts * upperLoss + 99) / 100; }

int CShip::CountMachineGunMounts() const {
    int mounts = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_pClass && m_pClass->IsMachineGun(slot) && m_nWeaponUses[slot] > 0)
            mounts += MachineGunsLeft(m_pClass->m_nCount[slot], GetUpperLossPercent());
    }
    return mounts;
}

bool CShip::FireMachineGuns() {
    bool fired = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!m_pClass || !m_pClass->IsMachineGun(slot) || m_nWeaponUses[slot] <= 0) continue;
        if (MachineGunsLeft(m_pClass->m_nCount[slot], GetUpperLossPercent()) <= 0) continue;
        --m_nWeaponUses[slot];
        fired = true;
    }
    return fired;
}

bool CShip::HasDepthCharges() const {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (GetSlotWeapon(slot) == kWeaponDepthCharge && GetEffectiveMounts(slot) > 0) return true;
    return false;
}

int CShip::CountMountsOfCalibre(int calibreClass) const {
    int mounts = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ShipWeaponSpec* weapon = FindWeapon(GetSlotWeapon(slot));
        if (weapon && weapon->calibreClass == calibreClass && m_nWeaponUses[slot] > 0)
            mounts += GetEffectiveMounts(slot);
    }
    return mounts;
}

void CShip::TallyWeapons(int calibreClass, IWeaponTally& weapons) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ShipWeaponSpec* weapon = FindWeapon(GetSlotWeapon(slot));
        if (!weapon) continue;
        const ShipWeaponSpec* tally = FindWeapon(weapon->tallyCode);
        const int mounts = GetEffectiveMounts(slot);
        if (!tally || tally->calibreClass != calibreClass || mounts <= 0 || m_nWeaponUses[slot] <= 0) continue;
        weapons.AddCount(weapons.FindOrAddWeapon(weapon->tallyCode), mounts);
    }
}

void CShip::FormatMounts(int slot, CString& text) const {
    const int mounts = m_pClass && slot >= 0 && slot < kSlotCount ? m_pClass->m_nCount[slot] : 0;
    if (!IsDataShown()) {
        text = "--/--門";
    } else if (IsInDockOrSunk()) {
        text.Format("--/%d門", mounts);
    } else {
        text.Format("%2d/%2d門", GetEffectiveMounts(slot), mounts);
    }
}

void CShip::FormatArmament(int slot, CString& text) const {
    const ShipWeaponSpec* weapon = FindWeapon(GetSlotWeapon(slot));
    if (!weapon) {
        text = kWeaponNoneName;
        return;
    }
    const int mounts = m_pClass->m_nCount[slot];
    CString gun;
    if (IsInDockOrSunk()) {
        gun.Format("%-12s --/%2d門", weapon->name, mounts);
    } else {
        gun.Format("%-12s %2d/%2d門", weapon->name, GetEffectiveMounts(slot), mounts);
    }
    text.Format("%-18s×%d回", gun.GetString(), m_nWeaponUses[slot]);
}

// --- aircraft and cargo aboard

int CShip::GetAircraftTotal() const { return m_pAirList ? m_pAirList->GetTotal(CAirList::kBoth) : 0; }
int CShip::GetCargoWeight() const { return m_pCargo ? m_pCargo->GetTotalWeight() : 0; }

void CShip::CountAircraftByRole(int counts[2]) const {
    if (!m_pAirList) return;
    int aboard[2];
    m_pAirList->CountByRole(aboard);
    counts[0] += aboard[0];
    counts[1] += aboard[1];
}

void CShip::AddAircraftByKind(int counts[3]) const {
    if (!m_pAirList) return;
    int aboard[3];
    m_pAirList->CountForDisplay(aboard);
    for (int i = 0; i < 3; ++i)
        counts[i] += aboard[i];
}

void CShip::AddCargoMaterials(int amounts[kMaterialCount]) const {
    if (m_pCargo) m_pCargo->TallyMaterials(amounts);
}

void CShip::AddEmbarkedCorps(int counts[2]) const {
    if (m_pCargo) m_pCargo->TallyCorps(counts);
}

int CShip::CheckAircraftLanding(const CAir& type) const { return m_pClass ? m_pClass->CheckAircraftLanding(type) : 0; }

void CShip::EmbarkAircraftFrom(CAirList& source) {
    if (!m_pAirList || !m_pClass) return;
    const int capacity = m_pClass->m_nMaxAircraft;
    // One aircraft a slot and pass spreads the deck over the types on offer.
    for (bool moved = true; moved;) {
        moved = false;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            if (GetAircraftTotal() >= capacity) break;
            CAir* type = source.GetAir(slot);
            if (!type || source.GetCount(slot, CAirList::kNotMoved) <= 0) continue;
            if (m_pClass->CheckAircraftLanding(*type) != 0 || !IsSameNation(*type, *m_pClass)) continue;
            const int own = m_pAirList->FindOrAddSlot(type);
            if (own < 0) continue;
            source.DecrementCount(slot, CAirList::kNotMoved);
            m_pAirList->AddCount(own, CAirList::kMoved, 1);
            moved = true;
        }
    }
}

bool CShip::HasHalfAirGroup(int scenarioId, const CAirArray& airTypes) const {
    if (!m_pAirList || !m_pClass) return false;
    int count = 0;
    if (std::find(std::begin(kNewCarrierAircraftScenarios), std::end(kNewCarrierAircraftScenarios), scenarioId) !=
        std::end(kNewCarrierAircraftScenarios)) {
        CAir* const types[5] = {airTypes.FindNewModel(kNewModelCategories[0]),
                                airTypes.FindNewModel(kNewModelCategories[1]),
                                airTypes.FindNewModel(kNewModelCategories[2]), airTypes.FindBestCarrierBomber(),
                                airTypes.FindBestCarrierAttacker()};
        count = m_pAirList->CountOfTypes(types, CAirList::kBoth);
    } else {
        count = GetAircraftTotal();
    }
    return count >= m_pClass->m_nMaxAircraft / 2;
}

bool CShip::CanFlyAntiSubPatrol() const {
    if (!m_pAirList || !CanOperateAircraft()) return false;
    bool able = false;
    for (int slot = 0; slot < CAirList::kMaxSlots && !able; ++slot) {
        const CAir* type = m_pAirList->GetAir(slot);
        if (!type || type->m_nRole != kAirRoleBomber) continue;
        const int takeoff = type->m_nTakeoffClass;
        if (takeoff != kTakeoffCarrier && takeoff != kAirTakeoffShipSeaplane && takeoff != kTakeoffSpecialSeaplane)
            continue;
        able = m_pAirList->GetCount(slot, CAirList::kNotMoved) > kAntiSubPatrolMoreThan;
    }
    if (able && CheckFlags[kCheckFlagSubmarineBattle]) {
        CString name;
        GetShipName(name);
        CString line;
        line.Format("%*s %sが対潜哨戒可能", 0, "", name.GetString());
        DebugTrace(kSubmarineBattleChannel, line);
    }
    return able;
}

void CShip::RemoveAirType(const CAir* type) {
    if (m_pAirList) m_pAirList->RemoveType(type);
}

void CShip::RemoveCargoType(const CCorps* type) {
    if (m_pCargo) m_pCargo->RemoveCorpsType(type);
}

void CShip::ClearAircraft() {
    if (m_pAirList) m_pAirList->Clear();
}

void CShip::NormaliseAirList() {
    if (m_pAirList) m_pAirList->ClampAndCompact();
}

void CShip::ResetMovedCounts() {
    if (m_pAirList) m_pAirList->ResetMoved();
    if (m_pCargo) m_pCargo->ResetMoved();
}

int CShip::GetSpecialFloatplaneCount() const { return m_pAirList ? m_pAirList->GetSpecialFloatplaneCount() : 0; }

void CShip::TakeSpecialFloatplanes(int& n) {
    if (!m_pAirList) return;
    m_pAirList->TakeSpecialFloatplanes(n);
    m_pAirList->Compact();
}

void CShip::CollectAircraftType(const CAir* type, CObArray& ships, CDWordArray& notMoved, CDWordArray& moved) {
    if (!m_pAirList) return;
    const int slot = m_pAirList->FindSlot(type);
    if (slot < 0) return;
    ships.Add(this);
    notMoved.Add(static_cast<DWORD>(m_pAirList->GetCount(slot, CAirList::kNotMoved)));
    moved.Add(static_cast<DWORD>(m_pAirList->GetCount(slot, CAirList::kMoved)));
}

void CShip::CollectCargoCorps(const CCorps* type, CObArray& ships, CDWordArray& first, CDWordArray& second) {
    if (!m_pCargo || !IsDataShown()) return;
    const int slot = m_pCargo->FindCorps(type);
    if (slot < 0) return;
    ships.Add(this);
    first.Add(static_cast<DWORD>(m_pCargo->GetAmount(slot, CCarryList::kNotMoved)));
    second.Add(static_cast<DWORD>(m_pCargo->GetAmount(slot, CCarryList::kMoved)));
}

bool CShip::IsLoadTwoLines() const {
    const int roles = m_pAirList ? m_pAirList->CountRolesPresent() : 0;
    const int kinds = CountCargoKinds(m_pCargo.get());
    return (roles >= 2 && kinds >= 1) || kinds >= 2;
}

void CShip::FormatLoad(CString& text) const {
    const int roles = m_pAirList ? m_pAirList->CountRolesPresent() : 0;
    const int kinds = CountCargoKinds(m_pCargo.get());
    CString air1, air2, cargo1, cargo2;
    if (m_pAirList) m_pAirList->FormatCompositionTwoLines(air1, air2);
    if (m_pCargo) m_pCargo->FormatCargoTwoLines(cargo1, cargo2);
    text.Empty();
    if (roles >= 1 && IsLoadTwoLines()) {
        text = air1 + " " + cargo1 + "\n" + air2 + " " + cargo2;
    } else if (roles == 1 && kinds == 1) {
        text = air1 + " " + cargo1;
    } else if (roles == 0 && kinds >= 2) {
        text = cargo1 + "\n" + cargo2;
    } else if (roles == 0 && kinds == 1) {
        text = cargo1 + " " + cargo2;
    } else if (roles >= 1 && kinds == 0) {
        text = air1 + " " + air2;
    }
}

void CShip::FormatLoadInline(CString& text) const {
    text.Empty();
    if (m_pAirList) m_pAirList->FormatComposition(text);
    if (m_pCargo) m_pCargo->FormatCargo(text);
}

// --- dock, refit and hand-over

const CBase* CShip::GetLocationBase() const { return dynamic_cast<const CBase*>(m_pLocation); }
CBase* CShip::GetLocationBase() { return dynamic_cast<CBase*>(m_pLocation); }

void CShip::Refit(CClass* newClass) {
    if (!newClass) return;
    const int rebuilt = GetRefitRebuildPercent(m_pClass, *newClass);
    const int kept = (100 - rebuilt) * newClass->m_nUpperSteps / 100;
    if (kept < m_nUpperSteps) {
        const int removed = m_nUpperSteps - kept;
        m_nUpperSteps = kept;
        const int perStep = IsMerchantHull(newClass) ? kMerchantScrapIronPerStep : kScrapIronPerStep;
        if (CBase* base = GetLocationBase()) base->AddStock(kMaterialIron, kArrivedHalf, removed * perStep);
    }
    m_pClass = newClass;
    m_pAirList = MakeAirList(newClass->m_nMaxAircraftTypes);
    m_pCargo = MakeCargoList(newClass->m_nMaxCargoKinds);
    m_nFuel = 0;
}

void CShip::ScrapAllSteps() {
    const int perStep = IsMerchantHull(m_pClass) ? kMerchantScrapIronPerStep : kScrapIronPerStep;
    if (CBase* base = GetLocationBase())
        base->AddStock(kMaterialIron, kArrivedHalf, (m_nUpperSteps + m_nLowerSteps) * perStep);
}

void CShip::UnloadToBase() {
    CBase* base = GetLocationBase();
    if (!base) return;
    if (m_pAirList) {
        base->ReceiveAircraft(*m_pAirList);
        m_pAirList->Clear();
    }
    if (m_pCargo) {
        base->ReceiveCargo(*m_pCargo);
        m_pCargo->Clear();
    }
    base->AddStock(kMaterialFuel, kArrivedHalf, GetFuelLeft());
    m_nFuel = 0;
    // The load counts in tenths of a stock unit.
    base->AddStock(kMaterialAmmunition, kArrivedHalf, GetAmmunitionLoad() / 10);
    ClearWeaponUses();
}

void CShip::FormatDockWork(CString& text) const {
    text = m_nDockWork < 0 ? "----" : TextOf(kDockWorkTexts, m_nDockWork);
    if (m_nEmergencyWork >= 0) text += ":緊急";
}

CBase* CShip::GetPortBase() const {
    if (!m_pLocation) return nullptr;
    if (auto* base = dynamic_cast<CBase*>(m_pLocation)) return base;
    return dynamic_cast<CBase*>(m_pLocation->GetPortBase());
}

// --- snapshots

void CShip::PushSnapshot() {
    auto copy = std::make_unique<CShip>();
    copy->CopyState(*this);
    copy->m_pSnapshot = std::move(m_pSnapshot);
    m_pSnapshot = std::move(copy);
}

void CShip::RevertToNewestSnapshot() {
    if (!m_pSnapshot) return;
    CopyState(*m_pSnapshot);
    m_pSnapshot = std::move(m_pSnapshot->m_pSnapshot);
}

void CShip::RestoreNewestSnapshot() {
    if (m_pSnapshot) CopyState(*m_pSnapshot);
}

void CShip::RevertToOldestSnapshot() {
    if (!m_pSnapshot) return;
    std::unique_ptr<CShip> oldest = std::move(m_pSnapshot);
    while (oldest->m_pSnapshot)
        oldest = std::move(oldest->m_pSnapshot);
    CopyState(*oldest);
}

void CShip::DropSnapshots() {
    // One at a time, newest first, so that a long chain does not recurse through the destructors.
    std::unique_ptr<CShip> chain = std::move(m_pSnapshot);
    while (chain)
        chain = std::move(chain->m_pSnapshot);
}

bool CShip::HasStepsChanged() const {
    return m_pSnapshot && m_nUpperSteps + m_nLowerSteps != m_pSnapshot->m_nUpperSteps + m_pSnapshot->m_nLowerSteps;
}

bool CShip::HasLessFuelThanSnapshot() const { return m_pSnapshot && m_nFuel < m_pSnapshot->m_nFuel; }

bool CShip::WasRefuelledOrRearmed() const {
    if (!m_pSnapshot) return false;
    return m_nFuel > m_pSnapshot->m_nFuel || (m_pSnapshot->NeedsRearming() && !NeedsRearming());
}

bool CShip::HasLoadedCargo() const {
    return m_pSnapshot && m_pCargo && GetCargoWeight() > m_pSnapshot->GetCargoWeight();
}
bool CShip::HasUnloadedCargo() const {
    return m_pSnapshot && m_pCargo && GetCargoWeight() < m_pSnapshot->GetCargoWeight();
}
bool CShip::HasEmbarkedAircraft() const {
    return m_pSnapshot && m_pAirList && GetAircraftTotal() > m_pSnapshot->GetAircraftTotal();
}
bool CShip::HasDisembarkedAircraft() const {
    return m_pSnapshot && m_pAirList && GetAircraftTotal() < m_pSnapshot->GetAircraftTotal();
}

int CShip::GetFuelAdded() const { return m_pSnapshot ? m_nFuel - m_pSnapshot->m_nFuel : 0; }
int CShip::GetFuelRemoved() const { return m_pSnapshot ? m_pSnapshot->m_nFuel - m_nFuel : 0; }

int CShip::GetAmmunitionAdded() const {
    if (!m_pSnapshot) return 0;
    return (GetAmmunitionLoad() - m_pSnapshot->GetAmmunitionLoad() + 9) / 10;
}

void CShip::GetCargoAdded(CCarryList& out) const {
    if (!m_pSnapshot || !m_pCargo) return;
    out.Copy(*m_pCargo);
    if (m_pSnapshot->m_pCargo) out.Subtract(*m_pSnapshot->m_pCargo);
    out.Compact();
}

void CShip::GetCargoRemoved(CCarryList& out) const {
    if (!m_pSnapshot || !m_pCargo) return;
    if (m_pSnapshot->m_pCargo) {
        out.Copy(*m_pSnapshot->m_pCargo);
    } else {
        out.m_nSlotCount = m_pCargo->m_nSlotCount;
        out.Clear();
    }
    out.Subtract(*m_pCargo);
    out.Compact();
}

void CShip::GetAircraftAdded(CAirList& out) const {
    if (!m_pSnapshot || !m_pAirList) return;
    out.Copy(*m_pAirList);
    if (m_pSnapshot->m_pAirList) out.SubtractList(*m_pSnapshot->m_pAirList);
    out.Compact();
}

void CShip::GetAircraftRemoved(CAirList& out) const {
    if (!m_pSnapshot || !m_pAirList) return;
    if (m_pSnapshot->m_pAirList) {
        out.Copy(*m_pSnapshot->m_pAirList);
    } else {
        out.m_nCapacity = m_pAirList->m_nCapacity;
        out.Clear();
    }
    out.SubtractList(*m_pAirList);
    out.Compact();
}

// --- texts

void CShip::GetStateText(CString& text) const {
    if (m_nState >= kShipStatePanamaFirst && m_nState <= kShipStatePanamaLast) {
        text.Format("ﾊﾟﾅﾏ待機%d", m_nState - kShipStatePanamaFirst);
    } else {
        text = TextOf(kStateTexts, m_nState);
    }
}

void CShip::GetSideText(CString& text) const { text = TextOf(kAllegianceTexts, m_nAllegiance); }

bool CShip::IsDataShown() const { return m_nAllegiance == 0 || CheckFlags[kCheckFlagDataFree]; }

// --- references

CBasePoint* CShip::ClearLocationIf(const CBasePoint* point) {
    CBasePoint* old = m_pLocation;
    if (m_pLocation == point) m_pLocation = nullptr;
    return old;
}

void CShip::ClearRepairShipIf(const CShip* ship) {
    if (m_pRepairShip == ship) m_pRepairShip = nullptr;
}

void CShip::ReplaceDeletedClass(const CClass* deleted, const CClassArray& classes) {
    if (!deleted || m_pClass != deleted) return;
    CClass* replacement = classes.GetAtOrNull(0);
    if (replacement == deleted) replacement = classes.GetAtOrNull(1);
    m_pClass = replacement;
    RefreshFromClass(true);
}

// --- the predecessor's records

void CShip::ImportOldRecord(std::span<const BYTE, kOldRecordSize> record, const ShipImportSources& sources) {
    const int location = ReadInt16(record, 0);
    m_pLocation = nullptr;
    if (location >= 0 && location < CBase::kMainBaseCount) {
        m_pLocation = PointAt(sources.bases, location);
    } else if (location >= kOldCountryFirst && location <= kOldCountryLast) {
        m_nSavedLocationIndex = location - kOldCountryFirst;
        m_pLocation = PointAt(sources.countries, m_nSavedLocationIndex);
    } else if (location >= kOldFleetFirst && location <= kOldFleetLast) {
        m_nSavedLocationIndex = location - kOldFleetFirst;
        m_pLocation = PointAt(sources.fleets, m_nSavedLocationIndex);
    } else if (location >= kOldSubForceFirst && location <= kOldSubForceLast) {
        m_nSavedLocationIndex = location - kOldSubForceFirst;
        m_pLocation = PointAt(sources.subForces, m_nSavedLocationIndex);
    }

    const int state = ReadUint8(record, 2);
    if (state < kOldStateAfloat) {
        m_nState = kShipStateInDock;
        m_nDockNumber = state;
    } else {
        m_nState = state == kOldStateAfloat ? kShipStateNotMoved : kShipStateMoved;
    }
    m_nNameId = ReadUint16(record, 4);
    m_pClass = sources.classes ? sources.classes->GetAtOrNull(ReadUint8(record, 6)) : nullptr;
    m_nLowerSteps = ReadUint16(record, 8);
    m_nUpperSteps = ReadUint16(record, 10);
    m_nFuel = ReadUint16(record, 12);
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_nWeaponUses[slot] = ReadUint8(record, 14 + static_cast<size_t>(slot));

    DeleteAirList();
    DeleteCargo();
    // A separate air group (254) comes in through ImportOldAirGroup.
    if (const int airType = ReadUint8(record, 18); airType != kOldNoAircraft && airType != kOldSeparateAirGroup) {
        CreateAirList(1);
        CAir* type = sources.airTypes ? sources.airTypes->GetAtOrNull(airType) : nullptr;
        if (const int slot = type ? m_pAirList->FindOrAddSlot(type) : -1; slot >= 0) {
            m_pAirList->AddCount(slot, CAirList::kNotMoved, ReadUint8(record, 19));
            m_pAirList->AddCount(slot, CAirList::kMoved, ReadUint8(record, 20));
        }
    }
    const int cargoCode = ReadUint8(record, 22);
    const int amount = ReadUint16(record, 24);
    if (cargoCode >= 0 && cargoCode < kMaterialCount) {
        CreateCargoList(1);
        m_pCargo->AddAmount(m_pCargo->FindOrAddMaterial(cargoCode), CCarryList::kNotMoved, amount);
    } else if (cargoCode >= kOldFirstCorpsCargo && cargoCode <= kOldLastCorpsCargo) {
        CreateCargoList(1);
        CCorps* type = sources.corpsTypes ? sources.corpsTypes->FindByKind(cargoCode - kOldFirstCorpsCargo) : nullptr;
        if (const int slot = type ? m_pCargo->FindOrAddCorps(type) : -1; slot >= 0)
            m_pCargo->AddAmount(slot, CCarryList::kNotMoved, amount);
    }
}

void CShip::ImportOldAirGroup(std::span<const BYTE, kOldAirGroupSize> record, const CAirArray& airTypes) {
    CreateAirList(kOldAirGroupSlots);
    for (size_t i = 0; i < kOldAirGroupTypes; ++i) {
        const int index = ReadUint8(record, 2 + i);
        CAir* type = index != kOldNoAircraft ? airTypes.GetAtOrNull(index) : nullptr;
        const int slot = type ? m_pAirList->FindOrAddSlot(type) : -1;
        if (slot < 0) continue;
        m_pAirList->AddCount(slot, CAirList::kNotMoved, ReadUint8(record, 6 + i));
        m_pAirList->AddCount(slot, CAirList::kMoved, ReadUint8(record, 10 + i));
    }
}
