#pragma once
// The scenario header: the scenario's identity, the turn clock, the player's scenario settings and
// the rule values they select, every scripted event and diplomatic thread, the ten countries'
// diplomatic states, and what the Allied computer player remembers between turns. The document
// holds exactly one; it is the first record of every saved game and scenario file.
#include "model/Rute.h"
#include "model/SinarioTables.h"
#include "platform/Collections.h"
#include "platform/Object.h"
#include "platform/String.h"

class CAir;
class CArchive;
class CBasePoint;
class IPointIndex;

class CSinarioHeader : public CObject {
    DECLARE_SERIAL(CSinarioHeader)
public:
    static constexpr int kRecordVersion = 46;
    static constexpr int kDefaultCommandsPerTurn = 30;
    // The battle area is saved as this when it is a country; it always loads as the first one.
    static constexpr int kBattleAreaCountryIndex = 185;
    static constexpr int kReconMemory = 5;
    static constexpr int kLostMemory = 3;
    // The scenario type that opens on the first turn of the war, with the fleets' home ports chosen.
    static constexpr int kWarOpeningType = 1;
    // The scenario that opens with the player choosing the ship classes.
    static constexpr int kShipClassChoiceScenario = 7;

    CSinarioHeader();
    ~CSinarioHeader() override = default;

    void ResetDefaults();
    void ResetHitRateLevels();

    // A record that breaks off throws CArchiveException and leaves the header as it was.
    void Serialize(CArchive& ar) override;
    // Pointers to indices before storing, indices to pointers after loading; the world is the
    // archive's document. Without a document there is nothing to link against and nothing changes.
    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& world);

    void AdvanceTurn() { ++m_nTurn; }
    void ResetOperationCommands() { m_nCommandsLeft = m_nCommandsPerTurn; }
    // "%d年%d月第%dターン"
    void FormatCurrentTurn(CString& text) const;

    // --- rules and tables

    // kind 0-15, side 0 Japan or 1 the Allies; per cent.
    int GetBaseHitRate(int kind, int side) const;
    // The level chosen for attack kind 0-15 of side 0 Japan or 1 the Allies.
    int& HitRateLevel(int kind, int side) { return m_anHitRateLevel[kind * kSideCount + side]; }
    int HitRateLevel(int kind, int side) const { return m_anHitRateLevel[kind * kSideCount + side]; }
    int GetMaxAttackCount() const;
    int GetAircrewSkill(const CAir& type) const;
    double GetAircrewFactor(const CAir& type) const;
    // Takes n off the skill, never below 0; returns how much it really lost.
    int ReduceAircrewSkill(int force, int role, int n);
    // Once every odd period, at the end of the turn.
    void GrowAircrewSkill();
    int GetBaseMorale(int side) const;
    // flag 0 for the Japanese side.
    double GetGunneryYearFactor(int flag) const;
    double GetTorpedoYearFactor(int flag) const;
    int GetTorpedoDudRate() const;
    double GetUboatFactor() const;
    // Guns of a base that may fire at a raid of n aircraft.
    int GetAaGunLimit(int n) const;
    double GetLevelBombingShipFactor() const;
    int GetAlliedValueCeiling() const;

    int GetSeason() const;
    void GetSeasonName(CString& text) const;
    // Leave the text alone for a phase they have no name for.
    void GetPhaseName(CString& text) const;
    void GetPhaseShortName(CString& text) const;
    void FormatCommandsLeft(CString& text) const;
    void GetCountryStateName(int country, CString& text) const;
    void FormatProJapaneseDegree(int country, CString& text) const;
    void FormatUsWarWill(CString& text) const;
    void FormatUsOpinion(CString& text) const;
    int CountUsDisasters() const;

    void UpdateOpeningSurprise();

    // Only a base is remembered.
    void PushReconTarget(CBasePoint* point);
    int IsRecentReconTarget(const CBasePoint* point) const;
    void PushLandingTarget(CBasePoint* base);
    void RecordLostRaid(CBasePoint* origin, CBasePoint* target);
    int IsRecentLostRaid(const CBasePoint* origin, const CBasePoint* target) const;
    void RecordLostConvoyTarget(CBasePoint* point);
    // Moves the targets the Allied reinforcements recently lost their transports on to the end of
    // the candidates (array of map objects), so they are tried last.
    void MoveLostConvoyTargetsLast(CObArray& points) const;

    // -1 when the current turn brings no European news; the second timeline counts on from
    // GetEuropeanEventCount.
    int GetEuropeanEventIndex() const;
    static int GetEuropeanEventCount() { return kEuropeanEventCount; }
    // (0, 0) when the news has no marker or the index is outside both timelines.
    static EuropeanMarker GetEuropeanMarker(int eventIndex);

    struct LostRaid {
        CBasePoint* m_pOrigin = nullptr;
        CBasePoint* m_pTarget = nullptr;
        int m_nTurn = 0;
    };
    struct LostConvoy {
        CBasePoint* m_pTarget = nullptr;
        int m_nTurn = 0;
    };

    // --- identity and clock
    int m_nTurn;
    int m_nPhase;
    int m_nSinarioNumber; // シナリオＩＤ
    int m_nSinarioType;   // シナリオタイプ; 1 opens on the first turn of the war
    int m_nPreCampaignId; // before the game became the long campaign; -1 while it has not
    int m_nPreCampaignType;
    int m_bCampaignCapable; // キャンペーン化可能
    int m_nFirstTurn;
    int m_nLastTurn;
    int m_nCommandsLeft;
    CString m_strSinarioName; // シナリオ名
    CString m_strSaveName;    // セーブ名
    int m_nSinkCounter;       // 撃沈累積カウンタ
    int m_nCommandsPerTurn;   // 作戦フェイズコマンド数

    // 搭乗員練度: (fighter, bomber) of navy, army, United States, Britain, Soviet Union, Netherlands.
    int m_anAircrewSkill[kAircrewSkillCount];

    // --- remembered screen state and scenario values
    int m_nNavyAirPriority; // the aircraft development category in priority, by service; -1 none
    int m_nArmyAirPriority;
    int m_nTankDevelopmentPriority; // the item last chosen on each development screen; -1 none
    int m_nClassDevelopmentPriority;
    int m_nResearchPriority;
    int m_nSyntheticOilAid;     // 人造石油レベル
    int m_nEndingBaseReference; // Japanese bases when the scenario started
    int m_bEditorUsed;          // エディター使用: the ending shows no text

    // Level 0-2 of attack kind k for side s at 2k + s.
    int m_anHitRateLevel[kHitRateKindCount * kSideCount];

    // --- scenario settings
    int m_nAttackCountLimit; // 0-3
    int m_nSettingA;         // carried and saved; nothing reads it
    int m_bShowEnemyNames;
    int m_nUboatStrength; // 0 ×1, 1 ×1.5, other ×2
    int m_nSettingB;      // carried and saved; nothing reads it
    int m_bTorpedoDuds;
    int m_bDetection;
    int m_bYearModifier;
    int m_bMoraleByDate;
    int m_bNightBattle; // 0: a force the player forms fights by day
    int m_bAutoPortEntry;
    int m_bInitiativePenalty;
    int m_nScrapConfirmation; // 0 asks before scrapping
    int m_bLandCountAll;      // the weak-Soviet-front test counts every land unit, not only troops
    int m_nAllianceMorale;
    int m_nBaseAaLimit;  // 0-2
    int m_nFleetAaLimit; // 0-2
    int m_nLevelBombingShip;
    int m_nNewGameValue = 0; // the new-game step sets it to 5; nothing reads it
    int m_nArchiveValue = 0; // takes the 5 the record carries in its place; nothing reads it
    int m_bTargetLostCheck;
    int m_nReturnBaseRule; // 0 nearest landing place, other nearest but the mission's origin

    // --- scripted events
    int m_bBazooka;      // バズーカ
    int m_bInfantryHeat; // 歩兵用タ弾
    int m_bTankHeat;     // 戦車用タ弾
    int m_nPanamaRepairLeft;
    int m_bPanamaBombed;
    CDWordArray m_aUboatList;
    int m_nUboatArrivals;

    // --- diplomacy, in the country order of DiplomacyCountry
    int m_anCountryState[kDiplomacyCountryCount];
    int m_anProJapan[kDiplomacyCountryCount]; // 親日度
    int m_nUsWarWill;                         // 米国戦意
    int m_bJapanSovietTreaty;                 // 日ソ不戦条約
    int m_anSovietTalksValue[2];
    int m_abSovietTalks[3];
    int m_bSovietTreatyBroken;    // ソ連条約破棄
    int m_bSovietRelationsBroken; // ソ連国交断絶
    int m_bSovietWar;             // ソ連宣戦布告
    int m_bGermanSovietPeace;     // 独ソ講和: the second European timeline
    int m_bJapanChinaTreaty;
    int m_anChinaTreatyValue[2];
    int m_abChinaTalks[3];
    int m_bJapanBritainTreaty;
    int m_anBritainTreatyValue[2];
    int m_bBritainTalks;
    int m_bJapanAustraliaTreaty;
    int m_anAustraliaTreatyValue[2];
    int m_bAustraliaTalks;
    int m_bIndianLeaderVisit;
    int m_bMediationSoviet;
    int m_bMediationBritain;
    int m_bMediationChina;
    int m_bMediationAustralia;
    int m_bJapanUsPeace;   // 日米和平交渉成立
    int m_bJapanUsStoodUp; // 日米和平交渉すっぽかし
    int m_nJapanUsValue;
    int m_nMediatingCountry;           // 交渉仲介国
    int m_nTransient;                  // zeroed by the reset, never saved
    int m_bStrategicBombing;           // 日本戦略爆撃実行フラグ
    int m_bFirstStrategicBombingEvent; // 日本初回戦略爆撃実行イベントフラグ
    int m_bStrategicBombingDiplomacy;
    int m_bWestUsProductionEvent;  // western US production fell below one thousand
    CDWordArray m_aVersion2Values; // always exactly one element; nothing reads it
    int m_nVersion18Value;         // nothing reads it
    int m_bInaugurationPending;
    int m_bHawaiiCaptured;
    int m_bDutchHarborCaptured;
    int m_bSamoaCaptured;
    int m_bNewCaledoniaCaptured;
    int m_bTora2;   // 虎２式
    int m_nCpuMode; // 0 慎重, 1 軽率

    // --- computer player's memory and turn values
    int m_nCpuReserved1;    // carried from the first version; nothing reads them
    CRute m_DangerousRoute; // 危険航路
    int m_nCpuReserved2;
    CBasePoint* m_pLastLandingTarget;
    CBasePoint* m_pPrevLandingTarget;
    int m_nAttuFallTurn;           // ｱｯｽﾞ陥落ﾀｰﾝ
    CBasePoint* m_pBattleArea;     // 戦区: a main-map base or the first country
    int m_nBattleAreaTurn;         // 戦区決定ターン
    int m_anSurpriseThreshold[2];  // operation commands
    int m_bSkipAlliedInterception; // 連合迎撃スキップ
    int m_bSkipAlliedCommands;     // 連合コマンドスキップ
    int m_bSurpriseAttack;         // 奇襲
    int m_nUsCivicLevel;           // 米国民度
    int m_bAlliedInitiative;
    int m_nIntelligenceRate;
    int m_nLastMerchantNumber;
    int m_nLastLandingShipNumber;
    int m_nCombatQuotaFactor;                // 戦闘部隊所要倍率（１０倍値)
    int m_nLandFactorTurn;                   // 残地倍率変動ターン
    int m_nLastStrategicLandingTurn;         // 最終戦略上陸
    int m_bReconDone;                        // 偵察実行
    CBasePoint* m_apPastRecon[kReconMemory]; // 過去偵察, newest first
    int m_nSubsSunk;                         // 潜水艦撃沈数
    int m_nSubForceShips;                    // 潜水隊基本隻数
    LostRaid m_aLostRaids[kLostMemory];      // 玉砕爆撃, newest first
    LostConvoy m_aLostConvoys[kLostMemory];  // 玉砕補充艦隊, newest first

    // --- history settings
    int m_bHistoryRecording;
    int m_nHistoryLandThreshold;
    int m_nHistoryAirThreshold;
    int m_nHistorySeaThreshold;
    int m_bOldSunkFlag;
    int m_nSunkRecording = 0; // only a loaded record sets it
    int m_nCommissionRecording;
    int m_nHistoryDisplay;
    int m_bProductionRecording;

    // The event screen's U-boat arrival choice; neither saved nor reset.
    int m_nUboatAid = 0;

    // --- saved indices: the pointers above while storing and right after loading
    int m_anLandingIndex[2] = {-1, -1}; // last, previous
    int m_nBattleAreaIndex = -1;
    int m_anReconIndex[kReconMemory] = {-1, -1, -1, -1, -1};
    int m_anLostRaidOriginIndex[kLostMemory] = {-1, -1, -1};
    int m_anLostRaidTargetIndex[kLostMemory] = {-1, -1, -1};
    int m_anLostConvoyIndex[kLostMemory] = {-1, -1, -1};

private:
    void SerializeStore(CArchive& ar);
    void SerializeLoad(CArchive& ar);
    // One header per document; only a reader copies it, to work on the copy and hand it over whole.
    CSinarioHeader(const CSinarioHeader&) = default;
    CSinarioHeader& operator=(const CSinarioHeader&) = default;
    void CommitLoaded(const CSinarioHeader& loaded);
};
