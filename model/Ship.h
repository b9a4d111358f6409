#pragma once
// One ship of either side: where it lies, whose it is, its state, name and class, what is left of
// its upper works and hull, its fuel and weapon uses, the aircraft and cargo aboard and its dock
// work. The document's ship array owns every ship; fleets, bases and countries do not hold ships,
// a ship points to the map object where it lies.
//
// The location, class and repair ship are plain references into the document's arrays. Whoever
// removes one of those objects clears the references first (ClearLocationIf, ClearRepairShipIf,
// ReplaceDeletedClass), so a ship never keeps a dangling pointer.
#include <memory>
#include <span>

#include "model/Materials.h"
#include "platform/Collections.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAir;
class CAirArray;
class CAirList;
class CBase;
class CBasePoint;
class CCarryList;
class CClass;
class CClassArray;
class CCorps;
class CCorpsArray;
class CObArrayOwner;
class IPointIndex;

// Ship states.
constexpr int kShipStateNotBuilt = 0;
constexpr int kShipStateInDock = 1;
constexpr int kShipStateNotMoved = 2;
constexpr int kShipStateMoved = 3;
constexpr int kShipStateSunk = 4;
// 5 .. 20: waiting at the Panama Canal; 20 is the first turn of the wait, the count runs down.
constexpr int kShipStatePanamaFirst = 5;
constexpr int kShipStatePanamaLast = 20;

// Dock work codes.
constexpr int kDockWorkNew = 0;
constexpr int kDockWorkRepair = 1;
constexpr int kDockWorkRefit = 2;
constexpr int kDockWorkScrap = 3;
constexpr int kDockWorkUndock = 4;
constexpr int kDockWorkNone = 5;
constexpr int kDockWorkResumed = 6;
constexpr int kDockWorkEmergency = 7;
constexpr int kDockWorkEmergencyLifted = 8;

// Name ids: below 0 the own name, 0 .. 9,999 an entry of the ship-name pool, from 10,000 on a
// numbered name "prefix" + (id % 1000) + "号".
constexpr int kFirstNumberedNameId = 10000;
// Coast-defence ships carry their type in the name already.
constexpr int kCoastDefenceNameIdFirst = 12000;
constexpr int kCoastDefenceNameIdLast = 12999;

// Sets text to the numbered form of a name id of 10,000 or more.
void FormatNumberedShipName(int nameId, CString& text);

// The document's arrays a ship's saved references point into. A missing array leaves those
// references unresolved (null on loading, -1 on storing).
struct ShipLinkTargets {
    const IPointIndex* points = nullptr;
    const CClassArray* classes = nullptr;
    const CObArrayOwner* ships = nullptr;
    const CAirArray* airTypes = nullptr;
    const CCorpsArray* corpsTypes = nullptr;
};

// What the document answers so that a ship's link pass can run from the archive alone.
class IShipLinkSource {
public:
    virtual ShipLinkTargets GetShipLinkTargets() const = 0;

protected:
    ~IShipLinkSource() = default;
};

// Where the predecessor's ship records point: the document's arrays by position.
struct ShipImportSources {
    const CObArray* bases = nullptr;
    const CObArray* countries = nullptr;
    const CObArray* fleets = nullptr;
    const CObArray* subForces = nullptr;
    const CClassArray* classes = nullptr;
    const CAirArray* airTypes = nullptr;
    const CCorpsArray* corpsTypes = nullptr;
};

// The battle screens' tally of guns by weapon: an entry per weapon key with a count.
class IWeaponTally {
public:
    // The entry of the key, appended with count 0 when there is none.
    virtual int FindOrAddWeapon(int key) = 0;
    virtual void AddCount(int index, int n) = 0;

protected:
    ~IWeaponTally() = default;
};

class CShip : public CObject {
    DECLARE_SERIAL(CShip)
public:
    static constexpr int kRecordVersion = 2;
    static constexpr int kSlotCount = 4;
    // The predecessor's records.
    static constexpr int kOldRecordSize = 26;
    static constexpr int kOldAirGroupSize = 14;
    // Slots of the list a loaded record's aircraft or cargo list starts with; its own record
    // carries the real count.
    static constexpr int kLoadedListSlots = 8;
    // A saved ship's fuel lies within a full tank either way (one home from beyond the map may owe
    // a tank at most); no class's tank comes near this bound, the largest holds 10,000 t.
    static constexpr int kMaxLoadedFuel = 999999;
    // A saved ship's upper and lower steps: none of its class's and hull's comes near this (the
    // largest hull has 350 lower steps), and the damage levels multiply steps by 100.
    static constexpr int kMaxLoadedSteps = 9999;

    CShip();
    ~CShip() override;
    CShip(const CShip&) = delete;
    CShip& operator=(const CShip&) = delete;

    // --- lifecycle and persistence
    // A record that breaks off throws CArchiveException.
    void Serialize(CArchive& ar) override;
    // Through the document attached to the archive (IShipLinkSource); without one nothing happens.
    void SerializeLinks(CArchive& ar);
    void SerializeLinks(CArchive& ar, const ShipLinkTargets& targets);
    void InitFromClass();
    // The class's figures taken again after the class was edited: full steps, fuel and weapon
    // uses, the load lists sized to the class. The allegiance stays (a neutral ship of a foreign
    // class stays neutral) and so does the load: what fits the new sizes stays aboard in order.
    void ReinitFromClass();
    void RefreshFromClass(bool force);
    void ClearStrengths();
    void CreateAirList(int slots);
    void CreateCargoList(int slots);
    void DeleteAirList();
    void DeleteCargo();
    void CreateMissingLoadLists();
    // Every field but the saved location and class indices and the snapshot chain.
    void CopyState(const CShip& other);

    // --- naming
    void GetShipName(CString& text) const;
    void GetNameWithType(CString& text) const;
    void MarkNameInUse() const;
    bool HasNameText(const char* text) const;
    bool HasNameOf(int nameId) const;

    // --- strength and damage
    int GetFullUpperSteps() const;
    int GetFullLowerSteps() const;
    int GetFullSteps() const { return GetFullUpperSteps() + GetFullLowerSteps(); }
    // 0, 25, 50, 75 or 100.
    int GetUpperLossPercent() const;
    int GetLowerLossPercent() const;
    int GetDamageLevel() const;
    void FormatDamage(CString& text) const;
    bool IsUndamaged() const;
    bool IsDamaged() const { return !IsUndamaged(); }
    bool IsUpperIntact() const;
    bool IsLowerIntact() const;
    void FormatUpperSteps(CString& text) const;
    void FormatLowerSteps(CString& text) const;
    // Steps added.
    int Repair(int n);
    // The iron one repair step costs: a merchant hull takes 500, every other ship 100.
    int GetRepairIron() const;
    // 1 when no lower step is left.
    int HitUpper(int n);
    int HitLower(int n);
    // Steps removed.
    int DismantleSteps(int n);

    // --- speed, fuel and range
    int GetBattleSpeed() const;
    int GetCruiseSpeed() const;
    void FormatBattleSpeed(CString& text) const;
    // Steps of 400 km.
    // A ship home from a mission beyond the map may owe fuel (its fuel below 0): it has none to
    // burn, show or hand over, and filling its tank pays the debt first.
    int GetFuelLeft() const;
    int GetRange() const;
    int GetRangeStepsRoundedUp() const;
    void FormatRangeKm(CString& text) const;
    void FormatRangeAndMax(CString& text) const;
    void FormatFuel(CString& text) const;
    bool IsFullyFuelled() const;
    // 1 while fuel is left.
    int ConsumeFuelStep();
    int GetFuelCargo() const;
    void FormatFuelCargo(CString& text) const;
    void TakeFuelCargo(int n);
    // limit -1: no limit. 0 when the tanker ran dry first, 1 when the ship is full.
    int RefuelFrom(CShip& tanker, int limit);

    // --- weapons
    int GetEffectiveMounts(int slot) const;
    bool CanOperateAircraft() const;
    void FormatFlightDeck(CString& text) const;
    void RefillAmmunition();
    void ClearWeaponUses();
    bool NeedsRearming() const;
    bool IsShortOfAmmunition() const;
    void SpendWeaponUse(int slot);
    // Tenths of a stock unit.
    int GetAmmunitionLoad() const;
    int CountHighAngleMounts() const;
    bool FireHighAngleGuns();
    int CountMachineGunMounts() const;
    bool FireMachineGuns();
    bool HasDepthCharges() const;
    int CountMountsOfCalibre(int calibreClass) const;
    void TallyWeapons(int calibreClass, IWeaponTally& weapons) const;
    void FormatMounts(int slot, CString& text) const;
    void FormatArmament(int slot, CString& text) const;

    // --- aircraft and cargo aboard; nothing happens and counts are 0 without the list
    void CountAircraftByRole(int counts[2]) const;
    void AddAircraftByKind(int counts[3]) const;
    void AddCargoMaterials(int amounts[kMaterialCount]) const;
    void AddEmbarkedCorps(int counts[2]) const;
    int CheckAircraftLanding(const CAir& type) const;
    void EmbarkAircraftFrom(CAirList& source);
    // scenarioId: the scenario header's; airTypes: the document's aircraft types.
    bool HasHalfAirGroup(int scenarioId, const CAirArray& airTypes) const;
    bool CanFlyAntiSubPatrol() const;
    void RemoveAirType(const CAir* type);
    void RemoveCargoType(const CCorps* type);
    void ClearAircraft();
    void NormaliseAirList();
    void ResetMovedCounts();
    int GetSpecialFloatplaneCount() const;
    void TakeSpecialFloatplanes(int& n);
    // The lists are parallel: ships, the not-moved and the moved counts.
    void CollectAircraftType(const CAir* type, CObArray& ships, CDWordArray& notMoved, CDWordArray& moved);
    void CollectCargoCorps(const CCorps* type, CObArray& ships, CDWordArray& first, CDWordArray& second);
    void FormatLoad(CString& text) const;
    void FormatLoadInline(CString& text) const;
    bool IsLoadTwoLines() const;

    // --- dock, refit and hand-over
    void Refit(CClass* newClass);
    void ScrapAllSteps();
    void UnloadToBase();
    void FormatDockWork(CString& text) const;
    // The base where the ship lies, itself or as the port of its force; null otherwise.
    CBase* GetPortBase() const;

    // --- snapshots
    void PushSnapshot();
    void RevertToNewestSnapshot();
    void RestoreNewestSnapshot();
    void RevertToOldestSnapshot();
    void DropSnapshots();
    CShip* GetNewestSnapshot() const { return m_pSnapshot.get(); }
    // The comparisons and differences need a snapshot: without one they answer false or 0 and
    // leave the out lists alone.
    bool HasStepsChanged() const;
    bool HasLessFuelThanSnapshot() const;
    bool WasRefuelledOrRearmed() const;
    bool HasLoadedCargo() const;
    bool HasUnloadedCargo() const;
    bool HasEmbarkedAircraft() const;
    bool HasDisembarkedAircraft() const;
    int GetFuelAdded() const;
    int GetFuelRemoved() const;
    int GetAmmunitionAdded() const;
    void GetCargoAdded(CCarryList& out) const;
    void GetCargoRemoved(CCarryList& out) const;
    void GetAircraftAdded(CAirList& out) const;
    void GetAircraftRemoved(CAirList& out) const;

    // --- texts
    void GetStateText(CString& text) const;
    void GetSideText(CString& text) const;

    // --- references
    // The old location; the location becomes none when it is point.
    CBasePoint* ClearLocationIf(const CBasePoint* point);
    // The repair ship becomes none when it is ship (that ship is going away).
    void ClearRepairShipIf(const CShip* ship);
    void ReplaceDeletedClass(const CClass* deleted, const CClassArray& classes);

    // --- the predecessor's records
    void ImportOldRecord(std::span<const BYTE, kOldRecordSize> record, const ShipImportSources& sources);
    void ImportOldAirGroup(std::span<const BYTE, kOldAirGroupSize> record, const CAirArray& airTypes);

    // In dock or sunk: the lists show dashes for such a ship.
    bool IsInDockOrSunk() const { return m_nState == kShipStateInDock || m_nState == kShipStateSunk; }
    bool IsAfloat() const { return m_nState == kShipStateNotMoved || m_nState == kShipStateMoved; }

    CBasePoint* m_pLocation = nullptr; // not owned
    int m_nAllegiance = 0;             // 0 Japan, 1 Allies, 2 neutral
    int m_nState = kShipStateNotBuilt;
    int m_nDockNumber = 0; // -1 once out of the dock
    CString m_strOwnName;
    int m_nNameId = 0;
    CClass* m_pClass = nullptr; // not owned
    int m_nUpperSteps = 0;
    int m_nLowerSteps = 0; // 0: the hull is gone
    int m_nFuel = 0;
    int m_nWeaponUses[kSlotCount] = {};
    std::unique_ptr<CAirList> m_pAirList;
    std::unique_ptr<CCarryList> m_pCargo;
    CShip* m_pRepairShip = nullptr; // 工作艦, not owned
    int m_nDockWork = kDockWorkNew;
    int m_nEmergencyWork = -1; // the dock (0-8) lending its capacity, -1 none
    int m_bWorkStopped = 0;
    int m_nRefitPermissionTurn = 0;
    // Only around saving and loading.
    int m_nSavedLocationIndex = 0;
    int m_nSavedClassIndex = -1;
    int m_nSavedRepairShipIndex = -1;

private:
    void ReadRecord(CArchive& ar);
    const CBase* GetLocationBase() const;
    CBase* GetLocationBase();
    bool IsDataShown() const;
    int GetSlotWeapon(int slot) const;
    int GetAircraftTotal() const;
    int GetCargoWeight() const;

    // Newest copy first; each copy holds the next older one.
    std::unique_ptr<CShip> m_pSnapshot;
};
