#pragma once
// One aircraft type: names, nationality and kind, production costs, combat values, a row for each
// of the six missions, the development data and the flags of the few types the rules single out.
// A saved reference to a type is its index in the document's CAirArray.
#include <span>

#include "model/AirTables.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAirArray;

// What a type can do on one mission.
struct AirMissionRow {
    int m_nMobility = 0; // 0: the type cannot fly this mission
    int m_nBombType = kBombNone;
    int m_nBombCount = 0;
    int m_nRange = 0; // km
};

// The bomb table by bomb type; 0 for no bomb or a type outside the table.
int GetBombAmmoCost(int bombType);
int GetBombPenetration(int bombType);
int GetBombPower(int bombType);
int GetBombLoadWeight(int bombType);
// Damage of one bomb against deck armour: full power while it pierces the armour, then a fifth
// less for each point the armour is thicker, nothing from four points on.
int CalcArmouredBombPower(int armour, int bombType);

class CAir : public CObject {
    DECLARE_SERIAL(CAir)
public:
    static constexpr int kRecordVersion = 11;
    // The mission table of the fixed-part file carries this sub-version; any other is skipped.
    static constexpr int kMissionTableVersion = 5;
    static constexpr int kRawRecordSize = 78;

    CAir() = default;
    ~CAir() override = default;
    CAir(const CAir&) = default;
    CAir& operator=(const CAir&) = default;

    // A record that breaks off throws CArchiveException and leaves the type as it was.
    void Serialize(CArchive& ar) override;
    // The aircraft fixed-part file's record: int sub-version, then the table when it is 5.
    void SerializeMissionTable(CArchive& ar);
    // The predecessor's 78-byte record; fields it lacks keep their values.
    void LoadRaw(std::span<const BYTE, kRawRecordSize> record);
    // Every field but the two names.
    void CopyValues(const CAir& other);

    // The row, or a row that flies nothing for an index outside 0-5.
    const AirMissionRow& GetMission(int row) const;

    // Takes up to n off the remaining points, never below 0; returns the points not used.
    int SpendDevelopmentPoints(int n);
    int GetHighAltitudeMobility(int row) const;
    int GetMissionAmmo(int row) const;
    // The weight of the bombing-1 load.
    int GetBombLoad() const;
    int GetGunPower() const;
    bool IsLargeAircraft() const;
    bool IsSeaplane() const;
    // Bombs, not a torpedo.
    bool CarriesBombs(int row) const;
    // In tenths, on the chance of an anti-aircraft hit.
    int GetSizeHitFactor() const;
    // km, from the reconnaissance range.
    int GetPatrolRadius() const;

    // Texts; each sets the caller's string. A code out of its table gives an empty name.
    void GetCountryName(CString& text) const;
    void GetTypeName(CString& text) const;
    void GetTakeoffName(CString& text) const;
    void GetRoleName(CString& text) const;
    void GetRoleLetter(CString& text) const;
    void FormatManHours(CString& text) const;
    void FormatIronCost(CString& text) const;
    void FormatAluminiumCost(CString& text) const;
    void FormatFailureRate(CString& text) const;
    void FormatFailureRatePercent(CString& text) const;
    void FormatMaintenance(CString& text) const;
    void FormatFuel(CString& text) const;
    void FormatDefence(CString& text) const;
    void FormatFixedGunPower(CString& text) const;
    void FormatFixedCannonPower(CString& text) const;
    void FormatTurretGunPower(CString& text) const;
    void FormatNightFlag(CString& text) const;
    void FormatHighAltitudeFlag(CString& text) const;
    void FormatDiveFlag(CString& text) const;
    void FormatTransportCapacity(CString& text) const;
    void FormatTotalProduced(CString& text) const;
    void FormatMissionMobility(int row, CString& text, int width) const;
    void FormatHighAltitudeMobility(int row, CString& text, int width) const;
    void FormatMissionRange(int row, CString& text) const;
    void FormatMissionRangeKm(int row, CString& text) const;
    void FormatMissionBombs(int row, CString& text) const;
    void GetBombName(int row, CString& text) const;
    void FormatMissionRow(int row, CString& text) const;
    // types: the array this type belongs to; a type that has not started asks it for the
    // previous model of its line.
    void GetDevelopmentStatusText(const CAirArray& types, CString& text) const;
    void GetDevelopmentTimeText(CString& text) const;

    CString m_strName;      // 名称１
    CString m_strShortName; // 名称２: lists, traces and reports
    int m_nNationality = kAirNationNavy;
    int m_nKind = 0;
    int m_nTakeoffClass = 0;
    int m_nRole = kAirRoleFighter;
    int m_nManHours = 0;
    int m_nIron = 0;
    int m_nAluminium = 0;
    int m_nFailureRate = 0;       // per cent at launch
    int m_nMaintenancePoints = 0; // to make one moved aircraft ready again
    int m_nFuel = 0;              // per sortie
    int m_nFixedGunPower = 0;
    int m_nFixedCannonPower = 0;
    int m_nTurretGunPower = 0;
    int m_nDefence = 0;
    int m_bNightFlight = 0;
    int m_bHighAltitude = 0;
    int m_bDiveBomber = 0;
    int m_nTransportCapacity = 0; // tenths of a ton; 0 carries nothing
    int m_nStrategicBombingLevel = 0;
    int m_nSize = 1;
    int m_nTotalProduced = 0;
    int m_nLimitedScrapTurn = 0; // 0: never
    int m_nFullScrapTurn = 0;    // read only when the limited-scrap turn is set
    int m_bPby = 0;
    int m_bB36 = 0;
    int m_bSunderland = 0;
    int m_bC47 = 0;
    int m_nCarrierAttackerGrade = -1; // 0-5, -1 none
    int m_nCarrierBomberGrade = -1;   // 0-5, -1 none
    int m_nPriorityDeletion = 0;      // lower goes first when a base holds too many types; 99 and up never
    AirMissionRow m_missions[kMissionCount];
    // Categories 0-11: remaining points, 0 finished, -1 cancelled. Categories 12-25: the state
    // 0 undeveloped, 1 old model, 2 new model.
    int m_nDevelopment = 0;
    int m_nDevelopmentCategory = 0;
    int m_nDevelopmentOrder = 0;
    int m_nDevelopmentPoints = 0;
    int m_nCompletionTurn = -1; // an Allied type becomes a new model on this turn; -1 none
    int m_nPicture = -1;        // "air%d.bmp"; -1 none
    int m_nHistoryText = -1;    // entry in "airhis.txt"; -1 none

private:
    bool IsAlliedType() const { return m_nNationality > kAirNationArmy; }
    void SerializeMissionRows(CArchive& ar);
};
