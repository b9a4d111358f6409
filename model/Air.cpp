#include "model/Air.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/CheckFlags.h"
#include "model/AirArray.h"
#include "model/FillerText.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CAir, CObject, 1)

namespace {

// Record versions: each added the fields after its name; a reader of an older record keeps
// their defaults.
constexpr int kVersionB36 = 2;               // the flag of the long-range bomber type
constexpr int kVersionSunderland = 3;        // the flag of the flying-boat type
constexpr int kVersionHistoryText = 4;       // the entry in the history texts
constexpr int kVersionTransportCapacity = 5; // the load an aircraft carries
constexpr int kVersionStrategicBombing = 6;  // the strategic-bombing level
constexpr int kVersionSize = 7;              // the size, which sets how easily it is hit
constexpr int kVersionCarrierGrades = 8;     // the carrier attack-plane and carrier-bomber grades
constexpr int kVersionC47 = 9;               // the flag of the transport type
constexpr int kVersionScrapTurns = 10;       // the limited- and full-scrap turns
constexpr int kVersionTotalProduced = 11;    // the count built so far

// The bomb type "なし" as older files stored it in some mission rows.
constexpr int kOldBombNone = 4;

// "データフリー": the developer sees enemy data in full.
constexpr int kHiddenTextLength = 8;

template <int N> const char* NameOf(const char* const (&names)[N], int code) {
    return code >= 0 && code < N ? names[code] : "";
}

const BombTableEntry* FindBomb(int bombType) {
    constexpr int count = static_cast<int>(std::size(kBombTableEntrys));
    return bombType >= 0 && bombType < count ? &kBombTableEntrys[bombType] : nullptr;
}

// What the armour leaves of a bomb's power for each point it is thicker than the bomb pierces.
constexpr double kArmourFactors[] = {0.8, 0.6, 0.4, 0.2};

const char* FlagMark(int flag) { return flag ? "○" : "×"; }

void FormatPowerOrDashes(CString& text, int power) {
    if (power == 0) {
        text = "--";
    } else {
        text.Format("%2d", power);
    }
}

void FormatMobilityOrDashes(CString& text, int mobility, int width) {
    if (mobility == 0) {
        SetDashes(text, width);
    } else {
        text.Format("%*d", width, mobility);
    }
}

std::int32_t RawWord(std::span<const BYTE, CAir::kRawRecordSize> record, int offset) {
    return record[static_cast<size_t>(offset)] | record[static_cast<size_t>(offset) + 1] << 8;
}

CString RawText(std::span<const BYTE, CAir::kRawRecordSize> record, int offset, int size) {
    int length = 0;
    while (length < size && record[static_cast<size_t>(offset + length)] != 0)
        ++length;
    return CString(reinterpret_cast<const char*>(record.data() + offset), length);
}

// A row of the old record: mobility, bomb type, bomb count bytes and a 16-bit range.
AirMissionRow RawRow(std::span<const BYTE, CAir::kRawRecordSize> record, int offset, int rangeOffset) {
    AirMissionRow row;
    row.m_nMobility = record[static_cast<size_t>(offset)];
    const int bombType = record[static_cast<size_t>(offset) + 1];
    row.m_nBombType = bombType == 255 ? kBombNone : bombType;
    row.m_nBombCount = record[static_cast<size_t>(offset) + 2];
    row.m_nRange = RawWord(record, rangeOffset);
    return row;
}

} // namespace

int GetBombAmmoCost(int bombType) {
    const BombTableEntry* bomb = FindBomb(bombType);
    return bomb ? bomb->ammoPerBomb : 0;
}

int GetBombPenetration(int bombType) {
    const BombTableEntry* bomb = FindBomb(bombType);
    return bomb ? bomb->penetration : 0;
}

int GetBombPower(int bombType) {
    const BombTableEntry* bomb = FindBomb(bombType);
    return bomb ? bomb->power : 0;
}

int GetBombLoadWeight(int bombType) {
    const BombTableEntry* bomb = FindBomb(bombType);
    return bomb ? bomb->loadWeight : 0;
}

int CalcArmouredBombPower(int armour, int bombType) {
    const int excess = armour - GetBombPenetration(bombType);
    double factor = 1.0;
    if (excess >= 0) { factor = excess < static_cast<int>(std::size(kArmourFactors)) ? kArmourFactors[excess] : 0.0; }
    // Rounded up, but a product that lands a hair above a whole number stays that number.
    return static_cast<int>(GetBombPower(bombType) * factor + 0.999);
}

// --- records

void CAir::SerializeMissionRows(CArchive& ar) {
    for (AirMissionRow& row : m_missions) {
        if (ar.IsStoring()) {
            ar << std::int32_t{row.m_nMobility} << std::int32_t{row.m_nBombType} << std::int32_t{row.m_nBombCount}
               << std::int32_t{row.m_nRange};
        } else {
            ar >> row.m_nMobility >> row.m_nBombType >> row.m_nBombCount >> row.m_nRange;
            // Older files kept "なし" as 4 in the reconnaissance and airborne rows.
            if (row.m_nBombType == kOldBombNone) row.m_nBombType = kBombNone;
        }
    }
}

void CAir::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << m_strName << m_strShortName;
        for (int value : {m_nNationality, m_nKind, m_nTakeoffClass, m_nRole, m_nManHours, m_nIron, m_nAluminium,
                          m_nFailureRate, m_nMaintenancePoints, m_nFuel, m_nFixedGunPower, m_nFixedCannonPower,
                          m_nTurretGunPower, m_nDefence, m_bNightFlight, m_bHighAltitude, m_bDiveBomber})
            ar << std::int32_t{value};
        SerializeMissionRows(ar);
        for (int value : {m_nDevelopment,
                          m_nDevelopmentCategory,
                          m_nDevelopmentOrder,
                          m_nDevelopmentPoints,
                          m_nCompletionTurn,
                          m_nPicture,
                          m_bPby,
                          m_nPriorityDeletion,
                          m_bB36,
                          m_bSunderland,
                          m_nHistoryText,
                          m_nTransportCapacity,
                          m_nStrategicBombingLevel,
                          m_nSize,
                          m_nCarrierAttackerGrade,
                          m_nCarrierBomberGrade,
                          m_bC47,
                          m_nLimitedScrapTurn,
                          m_nFullScrapTurn,
                          m_nTotalProduced})
            ar << std::int32_t{value};
        return;
    }

    // Read into a copy, so that a record breaking off midway leaves this type whole.
    CAir t(*this);
    std::int32_t version = 0;
    ar >> version >> t.m_strName >> t.m_strShortName;
    ar >> t.m_nNationality >> t.m_nKind >> t.m_nTakeoffClass >> t.m_nRole >> t.m_nManHours >> t.m_nIron >>
        t.m_nAluminium >> t.m_nFailureRate >> t.m_nMaintenancePoints >> t.m_nFuel >> t.m_nFixedGunPower >>
        t.m_nFixedCannonPower >> t.m_nTurretGunPower >> t.m_nDefence >> t.m_bNightFlight >> t.m_bHighAltitude >>
        t.m_bDiveBomber;
    t.SerializeMissionRows(ar);
    ar >> t.m_nDevelopment >> t.m_nDevelopmentCategory >> t.m_nDevelopmentOrder >> t.m_nDevelopmentPoints >>
        t.m_nCompletionTurn >> t.m_nPicture;
    ar >> t.m_bPby >> t.m_nPriorityDeletion;
    t.m_bB36 = 0;
    if (version >= kVersionB36) ar >> t.m_bB36;
    t.m_bSunderland = 0;
    if (version >= kVersionSunderland) ar >> t.m_bSunderland;
    t.m_nHistoryText = -1;
    if (version >= kVersionHistoryText) ar >> t.m_nHistoryText;
    t.m_nTransportCapacity = 0;
    if (version >= kVersionTransportCapacity) ar >> t.m_nTransportCapacity;
    t.m_nStrategicBombingLevel = 0;
    if (version >= kVersionStrategicBombing) ar >> t.m_nStrategicBombingLevel;
    t.m_nSize = 1;
    if (version >= kVersionSize) ar >> t.m_nSize;
    t.m_nCarrierAttackerGrade = -1;
    t.m_nCarrierBomberGrade = -1;
    if (version >= kVersionCarrierGrades) ar >> t.m_nCarrierAttackerGrade >> t.m_nCarrierBomberGrade;
    t.m_bC47 = 0;
    if (version >= kVersionC47) ar >> t.m_bC47;
    t.m_nLimitedScrapTurn = 0;
    t.m_nFullScrapTurn = 0;
    if (version >= kVersionScrapTurns) ar >> t.m_nLimitedScrapTurn >> t.m_nFullScrapTurn;
    t.m_nTotalProduced = 0;
    if (version >= kVersionTotalProduced) ar >> t.m_nTotalProduced;
    *this = t;
}

void CAir::SerializeMissionTable(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kMissionTableVersion};
        SerializeMissionRows(ar);
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    if (version != kMissionTableVersion) return;
    CAir t(*this);
    t.SerializeMissionRows(ar);
    std::copy(std::begin(t.m_missions), std::end(t.m_missions), std::begin(m_missions));
}

void CAir::LoadRaw(std::span<const BYTE, kRawRecordSize> record) {
    m_strName = RawText(record, 0, 27);
    m_strShortName = RawText(record, 27, 11);
    int* const values[] = {&m_nNationality,       &m_nKind,    &m_nTakeoffClass,  &m_nRole,
                           &m_nManHours,          &m_nIron,    &m_nAluminium,     &m_nFailureRate,
                           &m_nMaintenancePoints, &m_nFuel,    &m_nFixedGunPower, &m_nFixedCannonPower,
                           &m_nTurretGunPower,    &m_nDefence, &m_bNightFlight,   &m_bHighAltitude,
                           &m_bDiveBomber};
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
        *values[i] = record[static_cast<size_t>(38 + i)];
    m_missions[kMissionMove] = RawRow(record, 55, 58);
    // The old game kept one row for the fighter's interception or the bomber's reconnaissance.
    m_missions[m_nRole == kAirRoleFighter ? kMissionIntercept : kMissionRecon] = RawRow(record, 60, 64);
    m_missions[kMissionBomb1] = RawRow(record, 66, 70);
    m_missions[kMissionBomb2] = RawRow(record, 72, 76);
}

void CAir::CopyValues(const CAir& other) {
    const CString name = m_strName;
    const CString shortName = m_strShortName;
    *this = other;
    m_strName = name;
    m_strShortName = shortName;
}

// --- rules

const AirMissionRow& CAir::GetMission(int row) const {
    static const AirMissionRow kGrounded;
    return row >= 0 && row < kMissionCount ? m_missions[row] : kGrounded;
}

int CAir::SpendDevelopmentPoints(int n) {
    if (n <= 0 || m_nDevelopment <= 0) return n;
    const int spent = n < m_nDevelopment ? n : m_nDevelopment;
    m_nDevelopment -= spent;
    return n - spent;
}

int CAir::GetHighAltitudeMobility(int row) const {
    const int mobility = GetMission(row).m_nMobility;
    return m_bHighAltitude ? mobility : (mobility + 1) / 2;
}

int CAir::GetMissionAmmo(int row) const {
    const AirMissionRow& mission = GetMission(row);
    return GetBombAmmoCost(mission.m_nBombType) * mission.m_nBombCount;
}

int CAir::GetBombLoad() const {
    const AirMissionRow& mission = m_missions[kMissionBomb1];
    return mission.m_nBombCount * GetBombLoadWeight(mission.m_nBombType);
}

int CAir::GetGunPower() const { return m_nFixedGunPower + m_nFixedCannonPower / 4; }

bool CAir::IsLargeAircraft() const {
    return m_nKind == kAirKindHeavyBomber || m_nKind == kAirKindFlyingBoat || m_nKind == kAirKindTransportFlyingBoat ||
           m_nKind == kAirKindTransport;
}

bool CAir::IsSeaplane() const { return m_nTakeoffClass >= 2 && m_nTakeoffClass <= 4; }

bool CAir::CarriesBombs(int row) const {
    const int bombType = GetMission(row).m_nBombType;
    return bombType >= kBombSmall && bombType <= kBombLarge;
}

int CAir::GetSizeHitFactor() const {
    switch (m_nSize) {
    case 1:
        return 8;
    case 4:
        return 12;
    case 6:
        return 14;
    default:
        return 10;
    }
}

int CAir::GetPatrolRadius() const {
    // A patrol circle grows 100 km for every 200 km of reconnaissance range, up to 1200 km.
    const int steps = m_missions[kMissionRecon].m_nRange / 200;
    return steps < 10 ? steps * 100 + 200 : 1200;
}

// --- texts

void CAir::GetCountryName(CString& text) const { text = NameOf(kAirNationNames, m_nNationality); }

void CAir::GetTypeName(CString& text) const { text = NameOf(kAirKindNames, m_nKind); }

void CAir::GetTakeoffName(CString& text) const { text = NameOf(kAirTakeoffNames, m_nTakeoffClass); }

void CAir::GetRoleName(CString& text) const { text = NameOf(kAirRoleNames, m_nRole); }

void CAir::GetRoleLetter(CString& text) const { text = NameOf(kAirRoleLetters, m_nRole); }

void CAir::FormatManHours(CString& text) const { text.Format("%2d", m_nManHours); }

void CAir::FormatIronCost(CString& text) const { text.Format("%2d", m_nIron); }

void CAir::FormatAluminiumCost(CString& text) const { text.Format("%2d", m_nAluminium); }

void CAir::FormatFailureRate(CString& text) const { text.Format("%d", m_nFailureRate); }

void CAir::FormatFailureRatePercent(CString& text) const { text.Format("%d%%", m_nFailureRate); }

void CAir::FormatMaintenance(CString& text) const { text.Format("%d", m_nMaintenancePoints); }

void CAir::FormatFuel(CString& text) const { text.Format("%d", m_nFuel); }

void CAir::FormatDefence(CString& text) const { text.Format("%d", m_nDefence); }

void CAir::FormatFixedGunPower(CString& text) const { FormatPowerOrDashes(text, m_nFixedGunPower); }

void CAir::FormatFixedCannonPower(CString& text) const { FormatPowerOrDashes(text, m_nFixedCannonPower); }

void CAir::FormatTurretGunPower(CString& text) const { FormatPowerOrDashes(text, m_nTurretGunPower); }

void CAir::FormatNightFlag(CString& text) const { text = FlagMark(m_bNightFlight); }

void CAir::FormatHighAltitudeFlag(CString& text) const { text = FlagMark(m_bHighAltitude); }

void CAir::FormatDiveFlag(CString& text) const { text = FlagMark(m_bDiveBomber); }

void CAir::FormatTransportCapacity(CString& text) const {
    if (m_nTransportCapacity == 0) {
        text = "搭載不可";
    } else if (m_nTransportCapacity % 10 != 0) {
        text.Format("%d.%dt", m_nTransportCapacity / 10, m_nTransportCapacity % 10);
    } else {
        text.Format("%dt", m_nTransportCapacity / 10);
    }
}

void CAir::FormatTotalProduced(CString& text) const {
    if (m_nNationality == kAirNationNavy || m_nNationality == kAirNationArmy) {
        text.Format("%d", m_nTotalProduced);
    } else {
        SetQuestionMarks(text, 4);
    }
}

void CAir::FormatMissionMobility(int row, CString& text, int width) const {
    FormatMobilityOrDashes(text, GetMission(row).m_nMobility, width);
}

void CAir::FormatHighAltitudeMobility(int row, CString& text, int width) const {
    FormatMobilityOrDashes(text, GetHighAltitudeMobility(row), width);
}

void CAir::FormatMissionRange(int row, CString& text) const {
    const int range = GetMission(row).m_nRange;
    if (range == 0) {
        text = "----";
    } else {
        text.Format("%4d", range);
    }
}

void CAir::FormatMissionRangeKm(int row, CString& text) const {
    const int range = GetMission(row).m_nRange;
    if (range == 0) {
        text = "------";
    } else {
        text.Format("%4dkm", range);
    }
}

void CAir::FormatMissionBombs(int row, CString& text) const {
    const AirMissionRow& mission = GetMission(row);
    if (mission.m_nBombType == kBombNone) {
        text = kBombNoneName;
        return;
    }
    const BombTableEntry* bomb = FindBomb(mission.m_nBombType);
    text.Format("%s×%d", bomb ? bomb->shortName : "", mission.m_nBombCount);
}

void CAir::GetBombName(int row, CString& text) const {
    const int bombType = GetMission(row).m_nBombType;
    if (bombType == kBombNone) {
        text = kBombNoneName;
        return;
    }
    const BombTableEntry* bomb = FindBomb(bombType);
    text = bomb ? bomb->longName : "";
}

void CAir::FormatMissionRow(int row, CString& text) const {
    const AirMissionRow& mission = GetMission(row);
    if (mission.m_nMobility == 0) {
        text = "機動-- 航続------ --------";
        return;
    }
    CString mobility, range;
    FormatMissionMobility(row, mobility, 2);
    FormatMissionRangeKm(row, range);
    if (mission.m_nBombType == kBombNone) {
        text.Format("機動%s 航続%s 爆弾なし", mobility.GetString(), range.GetString());
        return;
    }
    CString bombs;
    FormatMissionBombs(row, bombs);
    text.Format("機動%s 航続%s %s", mobility.GetString(), range.GetString(), bombs.GetString());
}

void CAir::GetDevelopmentStatusText(const CAirArray& types, CString& text) const {
    if (IsAlliedType()) {
        if (CheckFlags[CFDATAFREE]) {
            text = NameOf(kAirStateNames, m_nDevelopment);
        } else {
            SetQuestionMarks(text, kHiddenTextLength);
        }
        return;
    }
    if (m_nDevelopment == kAirDevelopmentCancelled) {
        text = "開発中止";
    } else if (m_nDevelopment == kAirDevelopmentFinished) {
        text = "開発終了";
    } else if (m_nDevelopment == m_nDevelopmentPoints) {
        // Work on a type starts only once the model before it in its line is out of development.
        const CAir* previous = types.FindPreviousModel(this);
        const bool started = previous && (previous->m_nDevelopment == kAirDevelopmentFinished ||
                                          previous->m_nDevelopment == kAirDevelopmentCancelled);
        text = started ? "開発中" : "未開発";
    } else {
        text = m_nDevelopment > m_nDevelopmentPoints / 4 ? "開発中" : "試作完成";
    }
}

void CAir::GetDevelopmentTimeText(CString& text) const {
    if (IsAlliedType()) {
        if (CheckFlags[CFDATAFREE]) {
            text.Format("%dﾀｰﾝ", m_nCompletionTurn);
        } else {
            SetQuestionMarks(text, kHiddenTextLength);
        }
        return;
    }
    if (m_nDevelopment == kAirDevelopmentCancelled || m_nDevelopment == kAirDevelopmentFinished) {
        SetDashes(text, kHiddenTextLength);
        return;
    }
    SetMonthsFromTenths(text, m_nDevelopment);
}
