#pragma once
// One land-weapon type: an infantry unit kind or a vehicle type, with its combat values,
// production costs and development state. Unit stacks and country stocks save a type as its index
// in the document's CCorpsArray.
#include "model/CorpsTables.h"
#include "platform/Object.h"
#include "platform/String.h"

class CCorps : public CObject {
    DECLARE_SERIAL(CCorps)
public:
    static constexpr int kRecordVersion = 9;
    // The land-weapon file's record carries this tag; a record with another is the tag alone.
    static constexpr int kDevelopmentTag = 11;

    CCorps() = default;
    ~CCorps() override = default;
    CCorps(const CCorps&) = default;
    CCorps& operator=(const CCorps&) = default;

    // A record that breaks off throws CArchiveException and leaves the type as it was.
    void Serialize(CArchive& ar) override;
    // The land-weapon file's record: the tag, the development status and the picture number.
    void SerializeDevelopment(CArchive& ar);
    // Every field but the two names.
    void Copy(const CCorps& other);

    bool IsVehicle() const { return m_nKind == kCorpsKindArmour; }
    // The same answer through the kind table; 0 for a kind outside it.
    int IsVehicleKind() const;
    bool IsAttackKind() const;
    // Tenths. Infantry gains the extra value from bonuses a and b, vehicles from c.
    int GetAntiTankFire(int a, int b, int c) const;
    // Takes up to n off the remaining points, never below 0; returns the points not used.
    int ConsumeDevelopmentPoints(int n);
    int GetShortNameLength() const { return m_strShortName.GetLength(); }

    // Texts; each sets the caller's string. A code out of its table gives an empty name.
    void GetWeightText(CString& text) const;
    void GetNationName(CString& text) const;
    void GetVehicleKindName(CString& text) const;
    void GetAmphibiousText(CString& text) const;
    void GetAntiTankFireText(CString& text, int a, int b, int c) const;
    void GetAntiPersonnelFireText(CString& text) const;
    void GetSecurityFireText(CString& text) const;
    void GetAirTransportText(CString& text) const;
    void GetAirTransportNumberText(CString& text) const;
    void GetTotalProductionText(CString& text) const;
    void GetDevelopmentStatusText(CString& text) const;
    void GetDevelopmentTimeText(CString& text) const;
    // As the time text, but a finished or cancelled Japanese type says so, and the months are
    // written in full-width digits throughout.
    void GetDevelopmentStateText(CString& text) const;

    CString m_strShortName; // 略称: lists, stacks and history lines
    CString m_strName;      // 正式名称
    int m_nKind = kCorpsKindArmour;
    int m_nTankKind = 0;
    int m_nAntiPersonnelFire = 0; // tenths
    int m_nAntiTankFire = 0;      // tenths
    int m_nExtraAntiTankFire = 0; // tenths, added by the anti-tank bonuses
    int m_nSecurityFire = 0;      // whole units; -1 none
    int m_nAntiAirFire = 0;
    int m_nDurability = 0;
    int m_nIron = 0;         // per unit produced
    int m_nMobilization = 0; // units in one batch
    int m_nNationality = kCorpsNationJapan;
    int m_bAmphibious = 0;
    int m_nWeight = 0;              // by sea
    int m_nAirTransportWeight = -1; // tenths of a ton; -1 cannot fly
    int m_nDevelopmentCategory = 0;
    int m_nDevelopmentOrder = 0;
    int m_nDevelopmentPoints = 0; // remaining, in tenths of a month
    int m_nDevelopmentCost = 0;
    int m_nCompletionTurn = 0; // a foreign type is available from this turn
    int m_nDevelopmentStatus = kCorpsStatusUndeveloped;
    int m_nPicture = -1;
    int m_bSecret = 0; // released by a scenario event
    int m_nHistory = -1;
    int m_nTotalProduction = 0;

private:
    // The development time or state text of a type that is not Japanese.
    bool GetForeignDevelopmentText(CString& text) const;
};
