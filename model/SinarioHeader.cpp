#include "model/SinarioHeader.h"
#include "core/TurnPhases.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "model/BasePoint.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"
#include "model/TurnDate.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CSinarioHeader, CObject, 1)

namespace {

// What a header of the first record version must still carry in the slots the early versions
// lacked; the reset and an old record's reader agree on these.
constexpr int kDefaultSubForceShips = 4;
constexpr int kDefaultCombatQuotaFactor = 20;
constexpr int kDefaultUsWarWill = 50;
constexpr int kDefaultUsCivicLevel = 50;
constexpr int kDefaultProJapan = 100;
constexpr int kDefaultLevelBombingShip = 2;
constexpr int kDefaultHistoryThreshold = 2;

// Record versions: each added the fields after its name; a reader of an older record sets the
// defaults above or those the reader names.
constexpr int kVersionReservedWords = 2;          // a one-element word list no rule reads
constexpr int kVersionHitRateLevels = 3;          // the hit-rate levels
constexpr int kVersionAttackCountLimit = 4;       // the attack-count limit
constexpr int kVersionSettingA = 5;               // setting A
constexpr int kVersionPlaySettings = 6;           // the enemy-name to scrap-confirmation settings
constexpr int kVersionCpuMode = 7;                // the computer player's mode
constexpr int kVersionAlliedInitiative = 8;       // the Allied initiative and the intelligence rate
constexpr int kVersionShapedCharges = 9;          // the bazooka and the infantry and tank shaped charges
constexpr int kVersionAlliedSkips = 10;           // the Allied interception and command skips, the surprise attack
constexpr int kVersionLastMerchantNumber = 11;    // the last Allied merchant number
constexpr int kVersionLastLandingShipNumber = 12; // the last landing-ship number
constexpr int kVersionCombatQuotaFactor = 13;     // the combat-unit requirement factor
constexpr int kVersionDangerousRoute = 14;        // the dangerous route
constexpr int kVersionLastStrategicLanding = 15;  // the turn of the last strategic landing
constexpr int kVersionSaveName = 16;              // the save name
constexpr int kVersionLandFactorTurn = 17;        // the turn the remaining-land factor changes
constexpr int kVersionReservedValue = 18;         // one int no rule reads
constexpr int kVersionPanama = 19;                // the Panama repair left and whether Panama was bombed
constexpr int kVersionUboats = 20;                // the U-boat arrivals and list
constexpr int kVersionTankPriority = 21;          // the tank development chosen
constexpr int kVersionClassPriority = 22;         // the ship-class development chosen
constexpr int kVersionResearchPriority = 23;      // the technology development chosen
constexpr int kVersionRecon = 24;                 // the reconnaissance done and two reconnaissance targets
constexpr int kVersionSubsSunk = 25;              // the submarines sunk
constexpr int kVersionSubForceShips = 26;         // the submarine force's base ship count
constexpr int kVersionDiplomacy = 27;             // the countries' states, the US war will, Soviet talks and events
constexpr int kVersionCaptures = 28;              // the inauguration pending and the first captures of Pacific bases
constexpr int kVersionSovietTalksValues = 29;     // the two values beside the Soviet talks
constexpr int kVersionTora2 = 30;                 // the 虎２式 flag
constexpr int kVersionTreaties = 31;              // the China, Britain and Australia pacts and talks
constexpr int kVersionIndianLeaderVisit = 32;     // the Indian leader's visit
constexpr int kVersionMediation = 33;             // the mediation requests and the Japan-US peace
constexpr int kVersionEndingBase = 34;            // the ending base reference
constexpr int kVersionEditorUsed = 35;            // whether the editor was used
constexpr int kVersionMediatingCountry = 36;      // the mediating country
constexpr int kVersionHistoryRecording = 37;      // the history recording, its thresholds and display
constexpr int kVersionAaLimits = 38;              // the land count, alliance morale and anti-aircraft gun limits
constexpr int kVersionSunkRecording = 39;         // the sunk-ship recording choice
constexpr int kVersionFiveReconTargets = 40;      // five reconnaissance targets in place of the two
constexpr int kVersionLostTargets = 41;           // the lost raid and reinforcement targets
constexpr int kVersionLevelBombingShip = 42;      // the choice of level bombing against ships
constexpr int kVersionPreCampaign = 43;           // the scenario before a campaign, and whether it may become one
constexpr int kVersionTargetLostCheck = 44;       // the target-lost check
constexpr int kVersionCommissionRecording = 45;   // the commissioning recording choice
constexpr int kVersionProductionRecording = 46;   // the production recording and the return-base rule

// The slot the writer fills with a constant, where the new-game step keeps its own 5.
constexpr int kArchiveConstant = 5;

void Store(CArchive& ar, int value) { ar << std::int32_t{value}; }

template <size_t N> void StoreAll(CArchive& ar, const int (&values)[N]) {
    for (int value : values)
        Store(ar, value);
}

template <size_t N> void LoadAll(CArchive& ar, int (&values)[N]) {
    for (int& value : values)
        ar >> value;
}

template <size_t N> void LoadAllInRange(CArchive& ar, int (&values)[N], int low, int high) {
    for (int& value : values)
        value = LoadInRange(ar, low, high);
}

// The phase codes the turn steps set, -1 before the first step; the development block's own code
// is still named among the patrol phase's codes.
bool IsPhaseCode(int phase) {
    switch (phase) {
    case -1:
    case TurnPhase::TurnStart:
    case TurnPhase::Diplomacy:
    case TurnPhase::Development:
    case TurnPhase::Patrol:
    case TurnPhase::Operation:
    case TurnPhase::RouteNavigation:
    case TurnPhase::Materials:
    case TurnPhase::Construction:
    case TurnPhase::PublicOrder:
    case TurnPhase::Maintenance:
    case TurnPhase::SpecialMissions:
        return true;
    default:
        return (phase >= TurnPhase::TechnologyDevelopment && phase <= TurnPhase::ClassDevelopment) ||
               (phase >= TurnPhase::Statistics && phase <= TurnPhase::TankProduction);
    }
}

constexpr int kCountryStateCount = 6;

int LoadInt(CArchive& ar) {
    std::int32_t value = 0;
    ar >> value;
    return value;
}

// A count in a record is a promise of that many ints to follow; the list grows as they really
// arrive, so a damaged count runs into the end of the file instead of into memory.
void LoadDWordList(CArchive& ar, CDWordArray& list) {
    const int count = LoadInt(ar);
    list.RemoveAll();
    for (int i = 0; i < count; ++i)
        list.Add(static_cast<DWORD>(LoadInt(ar)));
}

void StoreDWordList(CArchive& ar, const CDWordArray& list) {
    Store(ar, list.GetSize());
    for (DWORD value : list)
        Store(ar, static_cast<int>(value));
}

// The main-map bases are the first range of the index space.
constexpr int kMainBaseCount = 185;

CBasePoint* GetMainBase(const IPointIndex& world, int index) {
    return index >= 0 && index < kMainBaseCount ? world.GetPointByIndex(index) : nullptr;
}

// The countries follow the main-map and US-mainland bases in the index space.
CBasePoint* GetFirstCountry(const IPointIndex& world) {
    for (int i = kMainBaseCount;; ++i) {
        CBasePoint* point = world.GetPointByIndex(i);
        if (point == nullptr || IsCountry(point)) return point;
    }
}

} // namespace

CSinarioHeader::CSinarioHeader() { ResetDefaults(); }

void CSinarioHeader::ResetHitRateLevels() {
    for (int kind = 0; kind < kHitRateKindCount; ++kind) {
        for (int side = 0; side < kSideCount; ++side)
            HitRateLevel(kind, side) = kDefaultHitRateLevels[kind];
    }
}

void CSinarioHeader::ResetDefaults() {
    m_nTurn = 0;
    m_nPhase = -1;
    m_nSinarioNumber = 1;
    m_nSinarioType = 1;
    m_nPreCampaignId = -1;
    m_nPreCampaignType = -1;
    m_bCampaignCapable = 0;
    m_nFirstTurn = 0;
    m_nLastTurn = 0;
    m_nCommandsLeft = 0;
    m_strSinarioName.Empty();
    m_strSaveName.Empty();
    m_nSinkCounter = 0;
    m_nCommandsPerTurn = kDefaultCommandsPerTurn;
    std::fill(std::begin(m_anAircrewSkill), std::end(m_anAircrewSkill), 0);

    m_nNavyAirPriority = -1;
    m_nArmyAirPriority = -1;
    m_nTankDevelopmentPriority = -1;
    m_nClassDevelopmentPriority = -1;
    m_nResearchPriority = -1;
    m_nSyntheticOilAid = 0;
    m_nEndingBaseReference = 0;
    m_bEditorUsed = 0;

    m_nAttackCountLimit = 0;
    m_nSettingA = 1;
    m_bShowEnemyNames = 1;
    m_nUboatStrength = 0;
    m_nSettingB = 1;
    m_bTorpedoDuds = 1;
    m_bDetection = 1;
    m_bYearModifier = 1;
    m_bMoraleByDate = 1;
    m_bNightBattle = 1;
    m_bAutoPortEntry = 0;
    m_bInitiativePenalty = 1;
    m_nScrapConfirmation = 0;
    m_bLandCountAll = 1;
    m_nAllianceMorale = 0;
    m_nBaseAaLimit = 0;
    m_nFleetAaLimit = 0;
    m_nLevelBombingShip = kDefaultLevelBombingShip;
    m_bTargetLostCheck = 0;
    m_nReturnBaseRule = 0;

    m_bBazooka = 0;
    m_bInfantryHeat = 0;
    m_bTankHeat = 0;
    m_nPanamaRepairLeft = 0;
    m_bPanamaBombed = 0;
    m_aUboatList.RemoveAll();
    m_nUboatArrivals = 0;

    std::fill(std::begin(m_anCountryState), std::end(m_anCountryState), 0);
    std::fill(std::begin(m_anProJapan), std::end(m_anProJapan), kDefaultProJapan);
    m_nUsWarWill = kDefaultUsWarWill;
    m_bJapanSovietTreaty = 0;
    std::fill(std::begin(m_anSovietTalksValue), std::end(m_anSovietTalksValue), 0);
    std::fill(std::begin(m_abSovietTalks), std::end(m_abSovietTalks), 0);
    m_bSovietTreatyBroken = 0;
    m_bSovietRelationsBroken = 0;
    m_bSovietWar = 0;
    m_bGermanSovietPeace = 0;
    m_bJapanChinaTreaty = 0;
    std::fill(std::begin(m_anChinaTreatyValue), std::end(m_anChinaTreatyValue), 0);
    std::fill(std::begin(m_abChinaTalks), std::end(m_abChinaTalks), 0);
    m_bJapanBritainTreaty = 0;
    std::fill(std::begin(m_anBritainTreatyValue), std::end(m_anBritainTreatyValue), 0);
    m_bBritainTalks = 0;
    m_bJapanAustraliaTreaty = 0;
    std::fill(std::begin(m_anAustraliaTreatyValue), std::end(m_anAustraliaTreatyValue), 0);
    m_bAustraliaTalks = 0;
    m_bIndianLeaderVisit = 0;
    m_bMediationSoviet = 0;
    m_bMediationBritain = 0;
    m_bMediationChina = 0;
    m_bMediationAustralia = 0;
    m_bJapanUsPeace = 0;
    m_bJapanUsStoodUp = 0;
    m_nJapanUsValue = 0;
    m_nMediatingCountry = 0;
    m_nTransient = 0;
    m_bStrategicBombing = 0;
    m_bFirstStrategicBombingEvent = 0;
    m_bStrategicBombingDiplomacy = 0;
    m_bWestUsProductionEvent = 0;
    m_aVersion2Values.RemoveAll();
    m_aVersion2Values.Add(0);
    m_nVersion18Value = 0;
    m_bInaugurationPending = 1;
    m_bHawaiiCaptured = 0;
    m_bDutchHarborCaptured = 0;
    m_bSamoaCaptured = 0;
    m_bNewCaledoniaCaptured = 0;
    m_bTora2 = 0;
    m_nCpuMode = 0;

    m_nCpuReserved1 = -1;
    m_DangerousRoute.Clear();
    m_nCpuReserved2 = 0;
    m_pLastLandingTarget = nullptr;
    m_pPrevLandingTarget = nullptr;
    m_nAttuFallTurn = -1;
    m_pBattleArea = nullptr;
    m_nBattleAreaTurn = 0;
    std::fill(std::begin(m_anSurpriseThreshold), std::end(m_anSurpriseThreshold), 0);
    m_bSkipAlliedInterception = 0;
    m_bSkipAlliedCommands = 0;
    m_bSurpriseAttack = 0;
    m_nUsCivicLevel = kDefaultUsCivicLevel;
    m_bAlliedInitiative = 0;
    m_nIntelligenceRate = 0;
    m_nLastMerchantNumber = -1;
    m_nLastLandingShipNumber = -1;
    m_nCombatQuotaFactor = kDefaultCombatQuotaFactor;
    m_nLandFactorTurn = 0;
    m_nLastStrategicLandingTurn = -1;
    m_bReconDone = 0;
    std::fill(std::begin(m_apPastRecon), std::end(m_apPastRecon), nullptr);
    m_nSubsSunk = 0;
    m_nSubForceShips = kDefaultSubForceShips;
    std::fill(std::begin(m_aLostRaids), std::end(m_aLostRaids), LostRaid{});
    std::fill(std::begin(m_aLostConvoys), std::end(m_aLostConvoys), LostConvoy{});

    m_bHistoryRecording = 1;
    m_nHistoryLandThreshold = kDefaultHistoryThreshold;
    m_nHistoryAirThreshold = kDefaultHistoryThreshold;
    m_nHistorySeaThreshold = kDefaultHistoryThreshold;
    m_bOldSunkFlag = 1;
    m_nCommissionRecording = 0;
    m_nHistoryDisplay = 0;
    m_bProductionRecording = 0;

    ResetHitRateLevels();
}

void CSinarioHeader::FormatCurrentTurn(CString& text) const {
    CTurnDate date;
    date.SetTurn(m_nTurn);
    date.Format(text);
}

// --- record

void CSinarioHeader::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        SerializeStore(ar);
    else
        SerializeLoad(ar);
}

void CSinarioHeader::SerializeStore(CArchive& ar) {
    Store(ar, kRecordVersion);
    for (int value : {m_nTurn, m_nPhase, m_nSinarioNumber, m_nSinarioType, m_nFirstTurn, m_nLastTurn, m_nCommandsLeft})
        Store(ar, value);
    ar << m_strSinarioName;
    for (int value : {m_nSinkCounter, m_nCommandsPerTurn, m_nCpuReserved1, m_nCpuReserved2})
        Store(ar, value);
    StoreAll(ar, m_anLandingIndex);
    StoreAll(ar, m_anAircrewSkill);
    for (int value :
         {m_nAttuFallTurn, m_nBattleAreaIndex, m_nBattleAreaTurn, m_anSurpriseThreshold[0], m_anSurpriseThreshold[1],
          m_nNavyAirPriority, m_nArmyAirPriority, m_nSyntheticOilAid, m_nUsCivicLevel})
        Store(ar, value);
    StoreDWordList(ar, m_aVersion2Values);
    StoreAll(ar, m_anHitRateLevel);
    for (int value : {m_nAttackCountLimit,
                      m_nSettingA,
                      m_bShowEnemyNames,
                      m_nUboatStrength,
                      m_nSettingB,
                      m_bTorpedoDuds,
                      m_bDetection,
                      m_bYearModifier,
                      m_bMoraleByDate,
                      m_bNightBattle,
                      m_bAutoPortEntry,
                      m_bInitiativePenalty,
                      m_nScrapConfirmation,
                      m_nCpuMode,
                      m_bAlliedInitiative,
                      m_nIntelligenceRate,
                      m_bBazooka,
                      m_bInfantryHeat,
                      m_bTankHeat,
                      m_bSkipAlliedInterception,
                      m_bSkipAlliedCommands,
                      m_bSurpriseAttack,
                      m_nLastMerchantNumber,
                      m_nLastLandingShipNumber,
                      m_nCombatQuotaFactor})
        Store(ar, value);
    m_DangerousRoute.Serialize(ar);
    Store(ar, m_nLastStrategicLandingTurn);
    ar << m_strSaveName;
    for (int value : {m_nLandFactorTurn, m_nVersion18Value, m_nPanamaRepairLeft, m_bPanamaBombed, m_nUboatArrivals})
        Store(ar, value);
    StoreDWordList(ar, m_aUboatList);
    for (int value : {m_nTankDevelopmentPriority, m_nClassDevelopmentPriority, m_nResearchPriority, m_bReconDone})
        Store(ar, value);
    // Two slots of an older layout of the reconnaissance memory, kept so old readers stay in step.
    Store(ar, -1);
    Store(ar, -1);
    Store(ar, m_nSubsSunk);
    Store(ar, m_nSubForceShips);
    for (int i = 0; i < kDiplomacyCountryCount; ++i) {
        Store(ar, m_anCountryState[i]);
        Store(ar, m_anProJapan[i]);
    }
    for (int value : {m_nUsWarWill,
                      m_bJapanSovietTreaty,
                      m_abSovietTalks[0],
                      m_abSovietTalks[1],
                      m_abSovietTalks[2],
                      m_bSovietTreatyBroken,
                      m_bSovietRelationsBroken,
                      m_bSovietWar,
                      m_bGermanSovietPeace,
                      m_bStrategicBombing,
                      m_bFirstStrategicBombingEvent,
                      m_bWestUsProductionEvent,
                      m_bInaugurationPending,
                      m_bHawaiiCaptured,
                      m_bDutchHarborCaptured,
                      m_bSamoaCaptured,
                      m_bNewCaledoniaCaptured,
                      m_anSovietTalksValue[0],
                      m_anSovietTalksValue[1],
                      m_bTora2,
                      m_bJapanChinaTreaty,
                      m_anChinaTreatyValue[0],
                      m_anChinaTreatyValue[1],
                      m_abChinaTalks[0],
                      m_abChinaTalks[1],
                      m_abChinaTalks[2],
                      m_bJapanBritainTreaty,
                      m_anBritainTreatyValue[0],
                      m_anBritainTreatyValue[1],
                      m_bBritainTalks,
                      m_bJapanAustraliaTreaty,
                      m_anAustraliaTreatyValue[0],
                      m_anAustraliaTreatyValue[1],
                      m_bAustraliaTalks,
                      m_bIndianLeaderVisit,
                      m_bMediationSoviet,
                      m_bMediationBritain,
                      m_bMediationChina,
                      m_bMediationAustralia,
                      m_bJapanUsPeace,
                      m_bJapanUsStoodUp,
                      m_nJapanUsValue,
                      m_bStrategicBombingDiplomacy,
                      m_nEndingBaseReference,
                      m_bEditorUsed,
                      m_nMediatingCountry,
                      m_bHistoryRecording,
                      m_nHistoryLandThreshold,
                      m_nHistoryAirThreshold,
                      m_nHistorySeaThreshold,
                      m_bOldSunkFlag,
                      m_nHistoryDisplay,
                      m_bLandCountAll,
                      m_nAllianceMorale,
                      m_nBaseAaLimit,
                      m_nFleetAaLimit,
                      m_nNewGameValue,
                      kArchiveConstant,
                      m_nSunkRecording})
        Store(ar, value);
    StoreAll(ar, m_anReconIndex);
    Store(ar, kLostMemory);
    for (int i = 0; i < kLostMemory; ++i) {
        Store(ar, m_anLostRaidOriginIndex[i]);
        Store(ar, m_anLostRaidTargetIndex[i]);
        Store(ar, m_aLostRaids[i].m_nTurn);
    }
    Store(ar, kLostMemory);
    for (int i = 0; i < kLostMemory; ++i) {
        Store(ar, m_anLostConvoyIndex[i]);
        Store(ar, m_aLostConvoys[i].m_nTurn);
    }
    for (int value : {m_nLevelBombingShip, m_nPreCampaignId, m_nPreCampaignType, m_bCampaignCapable, m_bTargetLostCheck,
                      m_nCommissionRecording, m_bProductionRecording, m_nReturnBaseRule})
        Store(ar, value);
}

// Each group of fields arrived with one record version; a record of an older version leaves the
// later groups at the values an old scenario stands for, which are not always the reset's.
void CSinarioHeader::SerializeLoad(CArchive& ar) {
    // Read into a copy, so that a record breaking off midway leaves this header whole.
    CSinarioHeader t(*this);
    // Every record this game ever wrote has a version from 1 to ours; a later one would be read
    // with the wrong layout.
    const int version = LoadInRange(ar, 1, kRecordVersion);
    t.m_nTurn = CheckLoadedTurn(ar, LoadInt(ar));
    t.m_nPhase = LoadInt(ar);
    if (!IsPhaseCode(t.m_nPhase)) ThrowDamagedRecord(ar);
    ar >> t.m_nSinarioNumber >> t.m_nSinarioType;
    t.m_nFirstTurn = CheckLoadedTurn(ar, LoadInt(ar));
    t.m_nLastTurn = CheckLoadedTurn(ar, LoadInt(ar));
    ar >> t.m_nCommandsLeft;
    ar >> t.m_strSinarioName;
    ar >> t.m_nSinkCounter >> t.m_nCommandsPerTurn;
    if (t.m_nCommandsPerTurn == 0) t.m_nCommandsPerTurn = kDefaultCommandsPerTurn;
    ar >> t.m_nCpuReserved1 >> t.m_nCpuReserved2;
    LoadAll(ar, t.m_anLandingIndex);
    LoadAllInRange(ar, t.m_anAircrewSkill, 0, kMaxAircrewSkill);
    t.m_nAttuFallTurn = CheckLoadedTurn(ar, LoadInt(ar));
    ar >> t.m_nBattleAreaIndex;
    t.m_nBattleAreaTurn = CheckLoadedTurn(ar, LoadInt(ar));
    ar >> t.m_anSurpriseThreshold[0] >> t.m_anSurpriseThreshold[1];
    ar >> t.m_nNavyAirPriority >> t.m_nArmyAirPriority >> t.m_nSyntheticOilAid >> t.m_nUsCivicLevel;

    t.m_aVersion2Values.RemoveAll();
    if (version >= kVersionReservedWords) {
        CDWordArray values;
        LoadDWordList(ar, values);
        t.m_aVersion2Values.Add(values.IsEmpty() ? 0 : values[0]);
    } else {
        t.m_aVersion2Values.Add(0);
    }

    if (version >= kVersionHitRateLevels)
        LoadAllInRange(ar, t.m_anHitRateLevel, 0, kHitRateLevelCount - 1);
    else
        t.ResetHitRateLevels();
    t.m_nAttackCountLimit = version >= kVersionAttackCountLimit ? LoadInt(ar) : 0;
    t.m_nSettingA = version >= kVersionSettingA ? LoadInt(ar) : 1;
    if (version >= kVersionPlaySettings) {
        ar >> t.m_bShowEnemyNames >> t.m_nUboatStrength >> t.m_nSettingB >> t.m_bTorpedoDuds >> t.m_bDetection >>
            t.m_bYearModifier >> t.m_bMoraleByDate >> t.m_bNightBattle >> t.m_bAutoPortEntry >>
            t.m_bInitiativePenalty >> t.m_nScrapConfirmation;
    } else {
        t.m_bShowEnemyNames = 1;
        t.m_nUboatStrength = 0;
        t.m_nSettingB = 1;
        t.m_bTorpedoDuds = 1;
        t.m_bDetection = 1;
        t.m_bYearModifier = 1;
        t.m_bMoraleByDate = 1;
        t.m_bNightBattle = 1;
        t.m_bAutoPortEntry = 0;
        t.m_bInitiativePenalty = 1;
        t.m_nScrapConfirmation = 0;
    }
    t.m_nCpuMode = version >= kVersionCpuMode ? LoadInt(ar) : 0;
    t.m_bAlliedInitiative = version >= kVersionAlliedInitiative ? LoadInt(ar) : 0;
    t.m_nIntelligenceRate = version >= kVersionAlliedInitiative ? LoadInt(ar) : 0;
    t.m_bBazooka = version >= kVersionShapedCharges ? LoadInt(ar) : 0;
    t.m_bInfantryHeat = version >= kVersionShapedCharges ? LoadInt(ar) : 0;
    t.m_bTankHeat = version >= kVersionShapedCharges ? LoadInt(ar) : 0;
    t.m_bSkipAlliedInterception = version >= kVersionAlliedSkips ? LoadInt(ar) : 0;
    t.m_bSkipAlliedCommands = version >= kVersionAlliedSkips ? LoadInt(ar) : 0;
    t.m_bSurpriseAttack = version >= kVersionAlliedSkips ? LoadInt(ar) : 0;
    t.m_nLastMerchantNumber = version >= kVersionLastMerchantNumber ? LoadInt(ar) : -1;
    t.m_nLastLandingShipNumber = version >= kVersionLastLandingShipNumber ? LoadInt(ar) : -1;
    t.m_nCombatQuotaFactor = version >= kVersionCombatQuotaFactor ? LoadInt(ar) : kDefaultCombatQuotaFactor;
    if (version >= kVersionDangerousRoute)
        t.m_DangerousRoute.Serialize(ar);
    else
        t.m_DangerousRoute.Clear();
    t.m_nLastStrategicLandingTurn = version >= kVersionLastStrategicLanding ? CheckLoadedTurn(ar, LoadInt(ar)) : -1;
    if (version >= kVersionSaveName)
        ar >> t.m_strSaveName;
    else
        t.m_strSaveName.Empty();
    // A number of turns, counted from the first turn: no longer than the calendar.
    t.m_nLandFactorTurn = version >= kVersionLandFactorTurn ? LoadInRange(ar, 0, kLatestTurn - kEarliestTurn) : 0;
    t.m_nVersion18Value = version >= kVersionReservedValue ? LoadInt(ar) : 0;
    t.m_nPanamaRepairLeft = version >= kVersionPanama ? LoadInt(ar) : 0;
    t.m_bPanamaBombed = version >= kVersionPanama ? LoadInt(ar) : 0;
    if (version >= kVersionUboats) {
        ar >> t.m_nUboatArrivals;
        LoadDWordList(ar, t.m_aUboatList);
    } else {
        t.m_nUboatArrivals = 0;
        t.m_aUboatList.RemoveAll();
    }
    t.m_nTankDevelopmentPriority = version >= kVersionTankPriority ? LoadInt(ar) : -1;
    t.m_nClassDevelopmentPriority = version >= kVersionClassPriority ? LoadInt(ar) : -1;
    t.m_nResearchPriority = version >= kVersionResearchPriority ? LoadInt(ar) : -1;

    std::fill(std::begin(t.m_anReconIndex), std::end(t.m_anReconIndex), -1);
    t.m_bReconDone = 0;
    if (version >= kVersionRecon) {
        ar >> t.m_bReconDone;
        // Before the memory grew to five targets these two slots were the whole of it.
        int first = 0, second = 0;
        ar >> first >> second;
        if (version < kVersionFiveReconTargets) {
            t.m_anReconIndex[0] = first;
            t.m_anReconIndex[1] = second;
        }
    }
    t.m_nSubsSunk = version >= kVersionSubsSunk ? LoadInt(ar) : 0;
    t.m_nSubForceShips = version >= kVersionSubForceShips ? LoadInt(ar) : kDefaultSubForceShips;

    if (version >= kVersionDiplomacy) {
        for (int i = 0; i < kDiplomacyCountryCount; ++i) {
            t.m_anCountryState[i] = LoadInRange(ar, 0, kCountryStateCount - 1);
            ar >> t.m_anProJapan[i];
        }
        ar >> t.m_nUsWarWill >> t.m_bJapanSovietTreaty;
        LoadAll(ar, t.m_abSovietTalks);
        ar >> t.m_bSovietTreatyBroken >> t.m_bSovietRelationsBroken >> t.m_bSovietWar >> t.m_bGermanSovietPeace >>
            t.m_bStrategicBombing >> t.m_bFirstStrategicBombingEvent >> t.m_bWestUsProductionEvent;
    } else {
        std::fill(std::begin(t.m_anCountryState), std::end(t.m_anCountryState), 0);
        std::fill(std::begin(t.m_anProJapan), std::end(t.m_anProJapan), kDefaultProJapan);
        t.m_nUsWarWill = kDefaultUsWarWill;
        t.m_bJapanSovietTreaty = 0;
        std::fill(std::begin(t.m_abSovietTalks), std::end(t.m_abSovietTalks), 0);
        t.m_bSovietTreatyBroken = 0;
        t.m_bSovietRelationsBroken = 0;
        t.m_bSovietWar = 0;
        t.m_bGermanSovietPeace = 0;
        t.m_bStrategicBombing = 0;
        t.m_bFirstStrategicBombingEvent = 0;
        t.m_bWestUsProductionEvent = 0;
        // The submarine counts of these records were kept on another scale.
        t.m_nSubsSunk = 0;
        t.m_nSubForceShips = kDefaultSubForceShips;
    }
    if (version >= kVersionCaptures) {
        ar >> t.m_bInaugurationPending >> t.m_bHawaiiCaptured >> t.m_bDutchHarborCaptured >> t.m_bSamoaCaptured >>
            t.m_bNewCaledoniaCaptured;
    } else {
        t.m_bInaugurationPending = 1;
        t.m_bHawaiiCaptured = 0;
        t.m_bDutchHarborCaptured = 0;
        t.m_bSamoaCaptured = 0;
        t.m_bNewCaledoniaCaptured = 0;
    }
    if (version >= kVersionSovietTalksValues)
        LoadAll(ar, t.m_anSovietTalksValue);
    else
        std::fill(std::begin(t.m_anSovietTalksValue), std::end(t.m_anSovietTalksValue), 0);
    t.m_bTora2 = version >= kVersionTora2 ? LoadInt(ar) : 0;
    {
        int* const treaties[] = {&t.m_bJapanChinaTreaty,         &t.m_anChinaTreatyValue[0],
                                 &t.m_anChinaTreatyValue[1],     &t.m_abChinaTalks[0],
                                 &t.m_abChinaTalks[1],           &t.m_abChinaTalks[2],
                                 &t.m_bJapanBritainTreaty,       &t.m_anBritainTreatyValue[0],
                                 &t.m_anBritainTreatyValue[1],   &t.m_bBritainTalks,
                                 &t.m_bJapanAustraliaTreaty,     &t.m_anAustraliaTreatyValue[0],
                                 &t.m_anAustraliaTreatyValue[1], &t.m_bAustraliaTalks};
        for (int* value : treaties)
            *value = version >= kVersionTreaties ? LoadInt(ar) : 0;
    }
    t.m_bIndianLeaderVisit = version >= kVersionIndianLeaderVisit ? LoadInt(ar) : 0;
    for (int* value : {&t.m_bMediationSoviet, &t.m_bMediationBritain, &t.m_bMediationChina, &t.m_bMediationAustralia,
                       &t.m_bJapanUsPeace, &t.m_bJapanUsStoodUp, &t.m_nJapanUsValue, &t.m_bStrategicBombingDiplomacy})
        *value = version >= kVersionMediation ? LoadInt(ar) : 0;
    t.m_nEndingBaseReference = version >= kVersionEndingBase ? LoadInt(ar) : 0;
    t.m_bEditorUsed = version >= kVersionEditorUsed ? LoadInt(ar) : 0;
    t.m_nMediatingCountry = version >= kVersionMediatingCountry ? LoadInt(ar) : 0;
    if (version >= kVersionHistoryRecording) {
        ar >> t.m_bHistoryRecording >> t.m_nHistoryLandThreshold >> t.m_nHistoryAirThreshold >>
            t.m_nHistorySeaThreshold >> t.m_bOldSunkFlag >> t.m_nHistoryDisplay;
    } else {
        t.m_bHistoryRecording = 1;
        t.m_nHistoryLandThreshold = kDefaultHistoryThreshold;
        t.m_nHistoryAirThreshold = kDefaultHistoryThreshold;
        t.m_nHistorySeaThreshold = kDefaultHistoryThreshold;
        t.m_bOldSunkFlag = 1;
        t.m_nHistoryDisplay = 0;
    }
    if (version >= kVersionAaLimits) {
        ar >> t.m_bLandCountAll >> t.m_nAllianceMorale >> t.m_nBaseAaLimit >> t.m_nFleetAaLimit >> t.m_nNewGameValue >>
            t.m_nArchiveValue;
    } else {
        t.m_bLandCountAll = 1;
        t.m_nAllianceMorale = 0;
        t.m_nBaseAaLimit = 0;
        t.m_nFleetAaLimit = 0;
        t.m_nNewGameValue = 0;
        t.m_nArchiveValue = 0;
    }
    // The old flag recorded sunk ships or not; the choice that replaced it keeps what it meant.
    t.m_nSunkRecording = version >= kVersionSunkRecording ? LoadInt(ar) : (t.m_bOldSunkFlag != 0 ? 0 : 2);
    if (version >= kVersionFiveReconTargets) LoadAll(ar, t.m_anReconIndex);

    std::fill(std::begin(t.m_anLostRaidOriginIndex), std::end(t.m_anLostRaidOriginIndex), -1);
    std::fill(std::begin(t.m_anLostRaidTargetIndex), std::end(t.m_anLostRaidTargetIndex), -1);
    std::fill(std::begin(t.m_anLostConvoyIndex), std::end(t.m_anLostConvoyIndex), -1);
    for (LostRaid& raid : t.m_aLostRaids)
        raid.m_nTurn = 0;
    for (LostConvoy& convoy : t.m_aLostConvoys)
        convoy.m_nTurn = 0;
    if (version >= kVersionLostTargets) {
        // Only three entries are ever written; entries past them are read and forgotten.
        const int raids = LoadInt(ar);
        for (int i = 0; i < raids; ++i) {
            int origin = 0, target = 0;
            ar >> origin >> target;
            const int turn = CheckLoadedTurn(ar, LoadInt(ar));
            if (i >= kLostMemory) continue;
            t.m_anLostRaidOriginIndex[i] = origin;
            t.m_anLostRaidTargetIndex[i] = target;
            t.m_aLostRaids[i].m_nTurn = turn;
        }
        const int convoys = LoadInt(ar);
        for (int i = 0; i < convoys; ++i) {
            int target = 0;
            ar >> target;
            const int turn = CheckLoadedTurn(ar, LoadInt(ar));
            if (i >= kLostMemory) continue;
            t.m_anLostConvoyIndex[i] = target;
            t.m_aLostConvoys[i].m_nTurn = turn;
        }
    }
    t.m_nLevelBombingShip = version >= kVersionLevelBombingShip ? LoadInt(ar) : kDefaultLevelBombingShip;
    t.m_nPreCampaignId = version >= kVersionPreCampaign ? LoadInt(ar) : -1;
    t.m_nPreCampaignType = version >= kVersionPreCampaign ? LoadInt(ar) : -1;
    t.m_bCampaignCapable = version >= kVersionPreCampaign ? LoadInt(ar) : 0;
    t.m_bTargetLostCheck = version >= kVersionTargetLostCheck ? LoadInt(ar) : 0;
    t.m_nCommissionRecording = version >= kVersionCommissionRecording ? LoadInt(ar) : 1;
    t.m_bProductionRecording = version >= kVersionProductionRecording ? LoadInt(ar) : 0;
    t.m_nReturnBaseRule = version >= kVersionProductionRecording ? LoadInt(ar) : 0;

    // The pointers wait for the link pass; until then they would name the previous game's objects.
    t.m_pLastLandingTarget = nullptr;
    t.m_pPrevLandingTarget = nullptr;
    t.m_pBattleArea = nullptr;
    std::fill(std::begin(t.m_apPastRecon), std::end(t.m_apPastRecon), nullptr);
    for (LostRaid& raid : t.m_aLostRaids)
        raid.m_pOrigin = raid.m_pTarget = nullptr;
    for (LostConvoy& convoy : t.m_aLostConvoys)
        convoy.m_pTarget = nullptr;
    CommitLoaded(t);
}

// A route's copy leaves its saved indices behind; the loaded ones must come along.
void CSinarioHeader::CommitLoaded(const CSinarioHeader& loaded) {
    *this = loaded;
    m_DangerousRoute.m_nStartIndex = loaded.m_DangerousRoute.m_nStartIndex;
    m_DangerousRoute.m_nEndIndex = loaded.m_DangerousRoute.m_nEndIndex;
}

// --- link pass

void CSinarioHeader::FixupPointers(CArchive& ar) {
    if (const IPointIndex* world = GetPointIndexOf(ar)) FixupPointers(ar, *world);
}

void CSinarioHeader::FixupPointers(CArchive& ar, const IPointIndex& world) {
    if (ar.IsStoring()) {
        m_anLandingIndex[0] = GetMainBaseIndexOf(world, m_pLastLandingTarget);
        m_anLandingIndex[1] = GetMainBaseIndexOf(world, m_pPrevLandingTarget);
        if (m_pBattleArea == nullptr)
            m_nBattleAreaIndex = -1;
        else if (IsCountry(m_pBattleArea))
            m_nBattleAreaIndex = kBattleAreaCountryIndex;
        else
            m_nBattleAreaIndex = GetMainBaseIndexOf(world, m_pBattleArea);
        for (int i = 0; i < kReconMemory; ++i)
            m_anReconIndex[i] = GetMainBaseIndexOf(world, m_apPastRecon[i]);
        for (int i = 0; i < kLostMemory; ++i) {
            m_anLostRaidOriginIndex[i] = world.GetPointIndex(m_aLostRaids[i].m_pOrigin);
            m_anLostRaidTargetIndex[i] = world.GetPointIndex(m_aLostRaids[i].m_pTarget);
            m_anLostConvoyIndex[i] = world.GetPointIndex(m_aLostConvoys[i].m_pTarget);
        }
    } else {
        m_pLastLandingTarget = GetMainBase(world, m_anLandingIndex[0]);
        m_pPrevLandingTarget = GetMainBase(world, m_anLandingIndex[1]);
        m_pBattleArea = m_nBattleAreaIndex == kBattleAreaCountryIndex ? GetFirstCountry(world)
                                                                      : GetMainBase(world, m_nBattleAreaIndex);
        for (int i = 0; i < kReconMemory; ++i)
            m_apPastRecon[i] = GetMainBase(world, m_anReconIndex[i]);
        for (int i = 0; i < kLostMemory; ++i) {
            m_aLostRaids[i].m_pOrigin = world.GetPointByIndex(m_anLostRaidOriginIndex[i]);
            m_aLostRaids[i].m_pTarget = world.GetPointByIndex(m_anLostRaidTargetIndex[i]);
            m_aLostConvoys[i].m_pTarget = world.GetPointByIndex(m_anLostConvoyIndex[i]);
        }
    }
    m_DangerousRoute.FixupPointers(ar, world);
}
