#include "editors/ManualAirEditRules.h"

#include <algorithm>
#include <iterator>

#include "model/Air.h"
#include "model/AirTables.h"

namespace {

using Rules = CManualAirEditRules;

// In the order of the fields.
constexpr Rules::FieldControl kManualAirFields[Rules::kFieldCount] = {
    {1019, "生産工数は１から９９の範囲に設定してください", ManualNamedBound::Low},
    {1020, "生産資源（鉄）は０から９９の範囲に設定してください", ManualNamedBound::Low},
    {1021, "生産資源（ｱﾙﾐ）は０から９９の範囲に設定してください", ManualNamedBound::Low},
    {1022, "故障率は０から%sの範囲に設定してください", ManualNamedBound::High},
    {1301, "整備は１から%sの範囲に設定してください", ManualNamedBound::High},
    {1024, "燃料は０から９９の範囲に設定してください", ManualNamedBound::Low},
    {1302, "固定銃火力は%sから９９の範囲に設定してください", ManualNamedBound::Low},
    {1303, "固定砲火力は%sから９９の範囲に設定してください", ManualNamedBound::Low},
    {1027, "旋回銃火力は%sから９９の範囲に設定してください", ManualNamedBound::Low},
    {1028, "防御力は%sから９９の範囲に設定してください", ManualNamedBound::Low},
    {1307, "機動力は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1037, "機動力は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1310, "機動力は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1312, "機動力は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1314, "機動力は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1316, "機動力は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1043, "爆弾数は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1047, "爆弾数は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1308, "航続距離は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1311, "航続距離は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1313, "航続距離は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1315, "航続距離は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1317, "航続距離は%sから%sの範囲に設定してください", ManualNamedBound::Low},
    {1201, "開発期間は%sから%sの範囲に設定してください", ManualNamedBound::Low},
};

constexpr UINT kManualAirFlagControls[Rules::kFlagCount] = {Rules::kNightFlight, Rules::kHighAltitude,
                                                            Rules::kDiveBomber};

// The mission rows of the range edits (the interception row has none) and of the bomb rows.
constexpr int kManualAirRangeRows[] = {kMissionMove, kMissionBomb1, kMissionBomb2, kMissionRecon, kMissionAirborne};
constexpr int kManualAirBombRows[Rules::kBombRowCount] = {kMissionBomb1, kMissionBomb2};
// The bombs each bomb row's combo offers before "なし": the second row carries no torpedo.
constexpr int kManualAirFirstBomb[Rules::kBombRowCount] = {kBombTorpedo, kBombSmall};

constexpr int kManualAirFigureMax = 99;
constexpr int kManualAirRangeMin = 100;
constexpr int kManualAirRangeMax = 30000;
constexpr int kManualAirDevelopmentMax = 500;
constexpr int kManualAirTakeoffCarrier = 0; // 艦載機

int MissionRowOfField(int field) {
    if (field >= Rules::MoveMobility && field <= Rules::AirborneMobility) return field - Rules::MoveMobility;
    if (field == Rules::Bomb1Count || field == Rules::Bomb2Count) return kManualAirBombRows[field - Rules::Bomb1Count];
    if (field >= Rules::MoveRange && field <= Rules::AirborneRange)
        return kManualAirRangeRows[field - Rules::MoveRange];
    return -1;
}

int* FieldMember(CAir& type, int field) {
    const int row = MissionRowOfField(field);
    if (row >= 0) {
        AirMissionRow& mission = type.m_missions[row];
        if (field <= Rules::AirborneMobility) return &mission.m_nMobility;
        if (field <= Rules::Bomb2Count) return &mission.m_nBombCount;
        return &mission.m_nRange;
    }
    switch (field) {
    case Rules::ManHours:
        return &type.m_nManHours;
    case Rules::Iron:
        return &type.m_nIron;
    case Rules::Aluminium:
        return &type.m_nAluminium;
    case Rules::FailureRate:
        return &type.m_nFailureRate;
    case Rules::Maintenance:
        return &type.m_nMaintenancePoints;
    case Rules::Fuel:
        return &type.m_nFuel;
    case Rules::FixedGun:
        return &type.m_nFixedGunPower;
    case Rules::FixedCannon:
        return &type.m_nFixedCannonPower;
    case Rules::TurretGun:
        return &type.m_nTurretGunPower;
    case Rules::Defence:
        return &type.m_nDefence;
    case Rules::Development:
        return &type.m_nDevelopmentPoints;
    default:
        return nullptr;
    }
}

int FieldValue(const CAir& type, int field) {
    const int* member = FieldMember(const_cast<CAir&>(type), field);
    return member ? *member : 0;
}

int* FlagMember(CAir& type, int flag) {
    switch (flag) {
    case 0:
        return &type.m_bNightFlight;
    case 1:
        return &type.m_bHighAltitude;
    case 2:
        return &type.m_bDiveBomber;
    default:
        return nullptr;
    }
}

bool IsJapaneseAir(const CAir& type) {
    return type.m_nNationality == kAirNationNavy || type.m_nNationality == kAirNationArmy;
}

} // namespace

const Rules::FieldControl& CManualAirEditRules::GetFieldControl(int field) { return kManualAirFields[field]; }

int CManualAirEditRules::FindField(UINT id) {
    for (int field = 0; field < kFieldCount; ++field)
        if (kManualAirFields[field].id == id) return field;
    return -1;
}

UINT CManualAirEditRules::FlagControl(int flag) { return kManualAirFlagControls[flag]; }

Rules::Layout CManualAirEditRules::Load(const CAir& type, const CAir* entryCopy) {
    const CAir& entry = entryCopy ? *entryCopy : type;
    const bool japanese = IsJapaneseAir(type);
    Layout layout;
    const auto set = [&layout](int field, int low, int high, bool open) {
        layout.bounds[field] = {low, high};
        layout.open[field] = open;
    };
    // Production costs and fuel: Japanese types only.
    set(ManHours, 1, kManualAirFigureMax, japanese);
    set(Iron, 0, kManualAirFigureMax, japanese);
    set(Aluminium, 0, kManualAirFigureMax, japanese);
    set(Fuel, 0, kManualAirFigureMax, japanese);
    // Less is better: an Allied type's entry value is its ceiling.
    set(FailureRate, 0, japanese ? kManualAirFigureMax : entry.m_nFailureRate, true);
    set(Maintenance, 1, japanese ? kManualAirFigureMax : entry.m_nMaintenancePoints, true);
    // More is better: its floor.
    for (int field : {FixedGun, FixedCannon, TurretGun, Defence})
        set(field, japanese ? 0 : FieldValue(entry, field), kManualAirFigureMax, true);
    for (int row = 0; row < kMissionCount; ++row) {
        const AirMissionRow& was = entry.m_missions[row];
        const bool open = was.m_nMobility != 0;
        set(MoveMobility + row, japanese ? 1 : was.m_nMobility, kManualAirFigureMax, open);
    }
    for (int field = MoveRange; field <= AirborneRange; ++field) {
        const int row = MissionRowOfField(field);
        const AirMissionRow& was = entry.m_missions[row];
        set(field, japanese ? kManualAirRangeMin : was.m_nRange, kManualAirRangeMax, was.m_nMobility != 0);
    }
    for (int bombRow = 0; bombRow < kBombRowCount; ++bombRow) {
        const int row = kManualAirBombRows[bombRow];
        const AirMissionRow& was = entry.m_missions[row];
        const bool rowOpen = was.m_nMobility != 0;
        // An Allied type that carried no bombs at entry may now carry one.
        const int low = japanese ? 1 : std::max(was.m_nBombCount, 1);
        set(Bomb1Count + bombRow, low, kManualAirFigureMax, rowOpen && type.m_missions[row].m_nBombType != kBombNone);
        layout.rowOpen[bombRow] = rowOpen;
        std::vector<int>& items = layout.bombItems[bombRow];
        for (int bomb = kManualAirFirstBomb[bombRow]; bomb <= kBombLarge; ++bomb)
            items.push_back(bomb);
        // A row that carried bombs at entry cannot be emptied.
        if (was.m_nBombType == kBombNone) items.push_back(kBombNone);
    }
    for (int flag = 0; flag < kFlagCount; ++flag)
        layout.flagOpen[flag] = japanese || GetFlag(entry, flag) == 0;
    // Only a type still to be developed has a development cost to set.
    set(Development, 1, kManualAirDevelopmentMax, japanese && entry.m_nDevelopment != 0);
    layout.toCarrierOpen = japanese && (type.m_nKind == kAirKindLandFighter || type.m_nKind == kAirKindLightBomber);
    return layout;
}

int CManualAirEditRules::GetShownValue(const CAir& type, int field) {
    if (field == Development && !IsJapaneseAir(type)) return 0;
    return FieldValue(type, field);
}

void CManualAirEditRules::Store(CAir& type, int field, int value) {
    if (int* member = FieldMember(type, field)) *member = value;
    if (field == Development) type.m_nDevelopment = value;
}

int CManualAirEditRules::GetFlag(const CAir& type, int flag) {
    const int* member = FlagMember(const_cast<CAir&>(type), flag);
    return member ? *member : 0;
}

void CManualAirEditRules::StoreFlag(CAir& type, int flag, int value) {
    if (int* member = FlagMember(type, flag)) *member = value;
}

const char* CManualAirEditRules::BombItemName(int bombType) {
    static constexpr const char* kNames[] = {"航空魚雷", "小型爆弾", "中型爆弾", "大型爆弾"};
    if (bombType >= 0 && bombType < static_cast<int>(std::size(kNames))) return kNames[bombType];
    return kBombNoneName;
}

int CManualAirEditRules::BombTypeAt(const Layout& layout, int row, int item) {
    const std::vector<int>& items = layout.bombItems[row];
    if (item < 0 || item >= static_cast<int>(items.size())) return -2;
    return items[static_cast<size_t>(item)];
}

int CManualAirEditRules::BombItemOf(const Layout& layout, int row, int bombType) {
    const std::vector<int>& items = layout.bombItems[row];
    const auto found = std::find(items.begin(), items.end(), bombType);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void CManualAirEditRules::ChooseBomb(CAir& type, int row, int bombType) {
    AirMissionRow& mission = type.m_missions[kManualAirBombRows[row]];
    mission.m_nBombType = bombType;
    if (bombType == kBombNone)
        mission.m_nBombCount = 0;
    else if (mission.m_nBombCount == 0)
        mission.m_nBombCount = 1;
}

void CManualAirEditRules::ChangeToCarrierBorne(CAir& type) {
    if (type.m_nKind == kAirKindLandFighter)
        type.m_nKind = kAirKindCarrierFighter;
    else if (type.m_nKind == kAirKindLightBomber)
        type.m_nKind = kAirKindCarrierBomber;
    else
        return;
    type.m_nTakeoffClass = kManualAirTakeoffCarrier;
}
