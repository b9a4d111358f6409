#pragma once
// One ship class: nationality, type, hull, speed, fuel, armour, four armament slots, aircraft and
// cargo capacity, the keys by which the Allies pick classes to build, and the development data of
// the Japanese classes. A saved reference to a class is its index in the document's CClassArray.
#include <span>

#include "model/ClassTables.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAir;
class CCorps;

// The first weapon code with this calibre class and kind, -1 when there is none.
int FindWeaponByClassAndKind(int calibreClass, int kind);
// The damage one hit of the weapon does against side armour: full power while the shell pierces
// it by three points or more, a tenth less for each point of armour beyond that, nothing once
// the armour is seven points thicker than the shell pierces.
int CalcArmouredShellPower(int armour, int weapon);

class CClass : public CObject {
    DECLARE_SERIAL(CClass)
public:
    static constexpr int kRecordVersion = 9;
    // The class file's record carries this tag; a record with another is the tag alone.
    static constexpr int kHistoricalTag = 11;
    static constexpr int kRawRecordSize = 40;
    static constexpr int kSlotCount = 4;

    CClass() = default;
    ~CClass() override = default;
    CClass(const CClass&) = default;
    CClass& operator=(const CClass&) = default;

    // A record that breaks off throws CArchiveException and leaves the class as it was.
    void Serialize(CArchive& ar) override;
    // The class file's record: the tag and the historical flag.
    void SerializePartial(CArchive& ar);
    // The predecessor's 40-byte record; fields it lacks keep their values.
    void LoadRaw(std::span<const BYTE, kRawRecordSize> record);
    // The values the player's scenario editor may change, kept as its reference copy.
    void CopyEditableValues(const CClass& other);

    // Range steps of 400 km on a full tank; 0 for a class that burns no fuel, whose range the
    // data leave undefined.
    int GetRangeUnits() const;
    // A slot outside 0-3 or naming no weapon of the table counts as empty.
    int GetSlotAmmoPerUse(int slot) const;
    int GetSlotFullAmmo(int slot) const;
    int GetFullAmmunition() const;
    bool IsHighAngleGun(int slot) const;
    bool IsMachineGun(int slot) const;
    int GetWeaponClass(int slot) const;
    double GetDepthChargeFactor() const;
    // Takes up to n off the remaining points, never below 0; returns the points not used.
    int SpendDevelopmentPoints(int n);
    bool CanOperateAircraft() const;

    // Refusal codes, 0 when allowed.
    int CheckAircraftLanding(const CAir& type) const;
    int CheckAircraftTakeoff(const CAir& type) const;
    int CheckAircraftLoading(const CAir& type) const;
    int CheckCorpsLoading(const CCorps& type) const;
    int CheckMaterialLoading(int material) const;

    // Texts; each sets the caller's string. A code out of its table gives an empty name.
    void GetNationName(CString& text) const;
    void GetTypeName(CString& text) const;
    void GetTypeShortName(CString& text) const;
    void GetHullName(CString& text) const;
    void GetDisplayName(CString& text) const;
    void GetDivingDepthText(CString& text) const;
    void GetWeaponName(int slot, CString& text) const;
    void FormatGunCount(int slot, CString& text) const;
    void GetArmamentText(int slot, CString& text) const;
    void GetDeckArmourText(CString& text) const;
    void GetMaxAircraftText(CString& text) const;
    void GetMaxFuelText(CString& text) const;
    void GetMaxCargoText(CString& text) const;
    void FormatFuelConsumption(CString& text) const;
    void GetRangeText(CString& text) const;
    void GetAircraftCapacityText(CString& text) const;
    void GetCargoCapacityText(CString& text) const;
    void GetDevelopmentStatusText(CString& text) const;
    // Appends, for a class that is not Japanese.
    void GetDevelopmentTimeText(CString& text) const;

    CString m_strName; // クラス名
    int m_nNationality = kClassNationJapan;
    int m_nType = 0;
    int m_nHullId = 0; // 船体下部ＩＤ, row of the hull table
    int m_nUpperSteps = 0;
    int m_nSpeed = 0;
    int m_nMaxFuel = 0;
    int m_nFuelConsumption = 0; // fuel per range step
    int m_nDeckArmour = 0;
    int m_nSideArmour = 0;
    int m_nWeapon[kSlotCount] = {kWeaponNone, kWeaponNone, kWeaponNone, kWeaponNone};
    int m_nCount[kSlotCount] = {}; // guns or launchers
    int m_nUses[kSlotCount] = {};  // per sortie
    int m_nMaxAircraft = 0;
    int m_nMaxCargo = 0;     // tons
    int m_nPicture = -1;     // "cls%d.bmp" and "clssym%d.bmp"; -1 none
    int m_nMiniPicture = -1; // -1 none
    int m_nDivingDepth = -1; // 0-7; -1 not a submarine
    int m_nReserved = 0;
    int m_nUsDestroyerLevel = -1; // -1: not an Allied destroyer choice
    int m_nUsSubmarineLevel = -1; // -1: not an Allied submarine choice
    int m_nMaxAircraftTypes = 0;  // 0: no aircraft facilities
    int m_nMaxCargoKinds = 0;     // 0: carries neither cargo nor troops
    int m_nBaseShipNameId = 0;    // new ships of the class take their names from here
    int m_bLandingAfterMove = 0;  // troops may land after the ship has moved
    int m_nHistorical = -1;       // 史実: the section of "clshis.txt" with the class's history; -1 none
    int m_nModelPicture = -1;     // "shpmdl%d.bmp"; -1 none
    int m_nTransportLevel = 0;    // 0 none, 1 slow, 2 medium, 3 fast
    int m_bRo500 = 0;
    int m_bHunt = 0;
    int m_nDevelopmentCategory = kClassDevelopmentNone;
    int m_nDevelopmentOrder = 0;
    int m_nDevelopmentRemaining = 0; // tenths of a month
    int m_nDevelopmentCost = 0;
    int m_nDevelopmentStatus = kClassStatusFinished;
    int m_bLargeEscort = 0; // 護衛大型艦

    // The ship category of the class's type (carrier, submarine, ...).
    int GetRoleCategory() const;

private:
    const ShipTypeSpec* GetTypeSpec() const;
    const ShipWeaponSpec* GetSlotWeapon(int slot) const;
    bool IsCarrier() const { return GetRoleCategory() == kShipCategoryCarrier; }
    // Carriers, the aircraft transport and the auxiliary carrier: the decks that take carrier aircraft.
    bool HasFlightDeck() const;
};
