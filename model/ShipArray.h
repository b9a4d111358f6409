#pragma once
// The ships. The document's instance owns every ship of the game; every other instance is a
// working list that only points to them (the ships at a point, the ships picked for a fleet, a
// battle line, the rows of a list screen), and the caller owns such a list, never its ships.
// Every query walks the array in index order and appends in that order. Working lists may hold
// null entries where a battle keeps a line position free; the queries step over them.
#include <vector>

#include "model/Materials.h"
#include "model/OwningArrays.h"
#include "model/Ship.h"

class CAir;
class CAirArray;
class CAirList;
class CBasePoint;
class CClass;
class CClassArray;
class CCorps;
class CCorpsList;
class CCorpsListPlus;
class CShipTypeCount;
class CWeather;

// Takes a ship out of the game: the document clears every reference to it, drops it from its
// ship array and deletes it.
class IShipRemover {
public:
    virtual void RemoveShip(CShip* ship) = 0;

protected:
    ~IShipRemover() = default;
};

// What a carrier's air group is measured against: the scenario header's id and the document's
// aircraft types.
struct AirGroupRules {
    int scenarioId;
    const CAirArray& airTypes;
};

class CShipArray : public TypedObArrayOwner<CShip> {
    DECLARE_SERIAL(CShipArray)
public:
    // A shipyard base has nine docks, numbered from 0.
    static constexpr int kDockCount = 9;
    // Calibre classes of the ship guns.
    static constexpr int kCalibreCount = 20;
    // Aircraft kinds not moved, then moved.
    static constexpr int kAircraftKindSplitCount = 22;
    // What the minimum speed of a list starts from, and a point's speed and range when no ship lies there.
    static constexpr int kNoSpeed = 10000;
    static constexpr int kNoShipAtPoint = 100000;
    static constexpr int kNoRange = 100000;
    // A battleship line without guns in its first slot.
    static constexpr int kNoCalibre = 100;

    CShipArray() = default;
    ~CShipArray() override;

    // --- class and persistence
    void Serialize(CArchive& ar) override { SerializeElements(ar); }
    // Every ship's link pass in index order: before the records are written, after they are read.
    void SerializeLinks(CArchive& ar);
    void SerializeLinks(CArchive& ar, const ShipLinkTargets& targets);
    // Deletes the ship when the array owns it. A ship the array does not hold is left alone.
    void RemoveAndDelete(CShip* ship);
    // The first entry of the ship goes; the ship is not deleted.
    void RemoveShip(const CShip* ship);
    // Null, and nothing removed, for an index outside the array.
    CShip* TakeAt(int index);
    // The entry becomes null and the gap stays; -1 when the ship is not held.
    int NullEntry(const CShip* ship);
    void CopyList(const CShipArray& other);
    // Returns how many were appended.
    int AppendList(const CShipArray& other);
    // One entry per entry of other, as RemoveShip.
    void RemoveListed(const CShipArray& other);

    // --- maintenance after edits of master data; each walks the whole array
    void SetSidesFromClasses();
    void RemoveAirType(const CAir* type);
    void RemoveCargoType(const CCorps* type);
    void ReplaceDeletedClass(const CClass* deleted, const CClassArray& classes);
    // Every ship of the class takes its edited figures again (CShip::ReinitFromClass).
    void ReinitShipsOfClass(const CClass* shipClass);
    void DetachFromPoint(const CBasePoint* point);
    void ClearRepairRegistrations(const CShip* ship);
    void CreateMissingLoadLists();
    void NormaliseAirLists();
    CShip* FindByNameAndClass(int nameId, const CClass* shipClass) const;

    // --- ships at a point. The list forms take a list or null; null makes a new non-owning array
    // that the caller owns. Each returns the list.
    // Empties the list first.
    CShipArray* CollectShipsAt(const CBasePoint* point, CShipArray* list) const;
    // Empties the list first: the afloat ships that lie at the point itself, not in a force.
    CShipArray* CollectAfloatShipsAt(const CBasePoint* point, CShipArray* list) const;
    // Append: the afloat ships at the base itself or in a fleet or submarine force in its port.
    CShipArray* CollectShipsAtBase(const CBasePoint* base, CShipArray* list) const;
    CShipArray* CollectSideShipsAtBase(int allegiance, const CBasePoint* base, CShipArray* list) const;
    // The bases that CollectShipsAtBase would find an afloat ship of the type at, in one pass over
    // the array: sorted by address, for a question asked of many bases.
    std::vector<const CBasePoint*> BasesWithShipOfType(int type) const;
    CShipArray* CollectDockedAt(const CBasePoint* base, CShipArray* list) const;
    void CollectJapaneseAfloatAt(const CBasePoint* point, CShipArray& list) const;
    bool HasShipAt(const CBasePoint* point) const;
    bool HasShipUsingBase(const CBasePoint* base) const;
    // table[dock number] = the ship in that dock; entries of empty docks are left as they are.
    void FillDockTable(const CBasePoint* base, CShip* table[kDockCount]) const;
    int GetMinBattleSpeedAt(const CBasePoint* point) const;
    int GetMinCruiseSpeedAt(const CBasePoint* point) const;
    void FormatMinBattleSpeedAt(const CBasePoint* point, CString& text) const;
    void FormatMinCruiseSpeedAt(const CBasePoint* point, CString& text) const;
    int GetMinRangeAt(const CBasePoint* point) const;
    // Hidden unless the point is Japanese or the developer sees all data.
    void FormatMinRangeAt(const CBasePoint* point, CString& text) const;
    // Class full steps: a damaged ship weighs as much as a fresh one.
    int GetTotalStepsAt(const CBasePoint* point) const;
    void FormatTotalStepsAt(const CBasePoint* point, CString& text) const;
    // Adds to what amounts holds.
    void SumCargoAt(const CBasePoint* point, int amounts[kMaterialCount]) const;
    // Troops, vehicles; zeroed first.
    void SumEmbarkedCorpsAt(const CBasePoint* point, int counts[2]) const;
    // Adds to what counts holds.
    void TallyAircraftKindsAt(const CBasePoint* point, int counts[kAircraftKindSplitCount]) const;
    // Fighters, bombers, seaplanes; zeroed first.
    void AddAircraftByKindAt(const CBasePoint* point, int counts[3]) const;
    void FormatAircraftByKindAt(const CBasePoint* point, CString& fighters, CString& bombers, CString& seaplanes) const;
    int GetFirepowerAt(const CBasePoint* point) const;
    int GetTargetValueAt(const CBasePoint* point) const;
    bool CanFlyAntiSubPatrolAt(const CBasePoint* point) const;
    // True when no ship lies there.
    bool IsAllRo500At(const CBasePoint* point) const;
    // Escorts with depth charges at a, and every ship at b.
    int CountDepthChargeShipsAt(const CBasePoint* a, const CBasePoint* b) const;

    // --- force summaries: each ship lying in a fleet (or a submarine force) reports to it
    // Returns how many ships reported.
    int UpdateFleetSpeeds() const;
    int UpdateSubForceSpeeds() const;
    void UpdateFleetRanges() const;
    void UpdateSubForceRanges() const;
    void AddFleetAircraft() const;
    void AddSubForceAircraft() const;
    void AddFleetCargo() const;
    void AddSubForceCargo() const;
    // Afloat ships only. Null: every ship counts at its location and at that location's port
    // base; otherwise only at object, whether it is the location or the port base.
    void TallyAfloatShips(const CBasePoint* object) const;

    // --- totals and tests over the whole list
    void CountTypes(CShipTypeCount& tally) const;
    int GetTotalSteps() const;
    void FormatTotalSteps(CString& text) const;
    int GetMinBattleSpeed() const;
    int GetMinCruiseSpeed() const;
    void FormatMinBattleSpeed(CString& text) const;
    void FormatMinCruiseSpeed(CString& text) const;
    int GetMinRange() const;
    void FormatMinRange(CString& text) const;
    int GetMinRangeStepsRoundedUp() const;
    // The array forms below zero their counts first.
    void SumCargo(int amounts[kMaterialCount]) const;
    void SumEmbarkedCorps(int counts[2]) const;
    void CountAircraftByRole(int counts[2]) const;
    void AddAircraftByKind(int counts[3]) const;
    void FormatAircraftByKind(CString& fighters, CString& bombers, CString& seaplanes) const;
    // Ready aircraft that could take off from the deck they stand on.
    int CountEmbarkedAircraft() const;
    int CountCarrierAircraft() const;
    int GetCarrierCapacity() const;
    void CountByGroups(int counts[4]) const;
    int CountByGroup(int group) const;
    int CountLargeShips() const;
    int CountOfCategory(int category) const;
    int CountBattleships() const;
    int CountCruisers() const;
    int CountSmallShips() const;
    int CountMerchantShips() const;
    int CountCarriers() const;
    int CountFlightDeckShips() const;
    int CountOfType(int type) const;
    int CountOfTypeAndLevel(int type, int transportLevel) const;
    int CountSideArmourBelow(int value) const;
    bool HasCategoryWithSideArmourBelow(int category, int value) const;
    // category -1: any.
    int CountDeckArmourBelow(int value, int category) const;
    int GetLightlyArmouredSteps() const;
    bool HasCruiser() const;
    bool HasSmallShip() const;
    bool HasMovedShip() const;
    // True for an empty list.
    bool IsAllMerchant() const;
    bool IsAnyLowOnFuel() const;
    bool HasAmmunitionCargo() const;
    bool CanFlyAntiSubPatrol() const;
    bool HasCarrierBombers() const;
    bool HasEnoughShipPlanes() const;
    int GetFirepower() const;
    int GetTargetValue() const;
    int GetMinBattleshipCalibre() const;
    // Adds to what counts holds.
    void CountGunsByCalibre(int counts[kCalibreCount]) const;
    void TallyWeapons(int calibreClass, IWeaponTally& weapons) const;
    int CountHighAngleGuns() const;
    int CountReadyRepairShips() const;
    CShip* FindReadyRepairShip() const;

    // --- filters remove entries in place and delete no ship
    void KeepAfloatOnly();
    void RemoveDocked();
    void KeepCargoCapable();
    void KeepFlightDeckShips();
    void RemoveTankersAndAuxCarriers();
    void RemoveSubmarines();
    void KeepSubmarines();
    void KeepNationalities(int a, int b);
    void KeepUndamagedMerchants();

    // --- selections into out: SelectByGroup and SelectJapaneseShips overwrite it, the others append
    void SelectByGroup(int group, CShipArray& out) const;
    void SelectLargeShips(CShipArray& out) const;
    void SelectSmallShips(CShipArray& out) const;
    void SelectMerchantShips(CShipArray& out) const;
    void SelectJapaneseShips(CShipArray& out) const;
    void SelectFuelCarriers(CShipArray& out) const;
    void CollectShipsOfClass(const CClass* shipClass, CShipArray& out) const;

    // --- changes to every ship listed; the counting forms return how many ships changed
    int SetLocationAll(CBasePoint* point);
    int SetAllStates(int state);
    void RestoreAllToClass();
    // The sea command of the force is done.
    int SetAllMoved();
    void TraceNames(int channel, int indent) const;

    // --- sorting. The class order is the class's index in the document's class array.
    void SortByClass(const CClassArray& classes);
    // Largest first; ships of 0 full steps end up behind the others. Not stable.
    void SortByMaxSteps();
    // Largest aircraft capacity first.
    void SortByClassKey();
    // Before the first ship of a later class, at the end when there is none; returns the position.
    int InsertByClassOrder(CShip* ship, const CClassArray& classes);

    // --- turn processing, on the document's array
    // Allied ships fully fuelled at home (countries 0 and 2) are patched up and left dry.
    void RepairAlliedShipsAtHome();
    // Turn end for Allied ships at home or in a base; damaged transports at home leave the game.
    void ServiceAlliedShips(const CWeather& weather, IShipRemover& remover);
    void ResetMovedCounts();
    // Moved ships may move again.
    void ResetMoved();
    // One turn of the wait at the Panama Canal for the listed ships; the last waiting turn takes
    // them on to the destination.
    void AdvancePanamaWait(CBasePoint* destination);
    // One range step's fuel; the ships left dry are appended to outOfFuel.
    void ConsumeFuel(CShipArray& outOfFuel);
    // Fuel may go below 0.
    void ConsumeFuelForDistance(int km);
    // A typhoon batters every ship but sinks none.
    void ApplyTyphoonDamage();

    // --- repairs
    // The smallest damaged ship not moved this turn, the least damaged among equals; null when none.
    CShip* FindRepairTarget() const;
    // Appends Japanese damaged ships not moved, in port, with a repair ship registered.
    void CollectRepairCandidates(CShipArray& out) const;
    // From the back: the repair ship that moved only to do a repair since its snapshot.
    CShip* FindUsedRepairShip() const;
    void DropSnapshots();
    void RevertToSnapshots();

    // --- selections of the Allied player. Each replaces out with the fully fuelled ships that
    // qualify, in list order; onlyFresh leaves out ships above damage level 0. A ready carrier lies
    // at home or has half its air group aboard (rules).
    void SelectCapitalShips(bool onlyFresh, CShipArray& out) const;
    void SelectFastCapitalShips(bool onlyFresh, CShipArray& out) const;
    void SelectSlowCapitalShips(bool onlyFresh, CShipArray& out) const;
    void SelectDamagedCapitalShips(CShipArray& out) const;
    void SelectBattleships(bool onlyFresh, CShipArray& out) const;
    void SelectCruisers(bool onlyFresh, CShipArray& out) const;
    void SelectReadyCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectFastCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectFastStrikeCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectSlowCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectSlowStrikeCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectFleetCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectEscortCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    void SelectEscortFlaggedShips(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const;
    // Damaged, short of half an air group even at home, or kept for escort work.
    void SelectUnfitCarriers(CShipArray& out, const AirGroupRules& rules) const;
    void SelectUsableSmallWarships(bool onlyFresh, CShipArray& out) const;
    void SelectDamagedSmallShips(CShipArray& out) const;
    void SelectUsableSubmarines(bool onlyFresh, CShipArray& out) const;
    void SelectUsableMerchantHulls(bool onlyFresh, CShipArray& out) const;
    void SelectTransportsOfSpeed(bool onlyFresh, int transportLevel, CShipArray& out) const;
    void SelectTankers(bool onlyFresh, CShipArray& out) const;
    void SelectLargeTransports(bool onlyFresh, CShipArray& out) const;
    void SelectRepairShips(bool onlyFresh, CShipArray& out) const;
    void SelectIntactRepairShips(CShipArray& out) const;
    void SelectDamagedRepairShips(CShipArray& out) const;

    // --- fleet building and force tests of the Allied player. The picks move ships out of this
    // list into out and return how many moved; the first of equal scores goes first.
    // Strongest, weakest, strongest ... ; traced under the sea-sailing check flag.
    int PickAlternating(int n, CShipArray& out);
    int PickStrongest(int n, CShipArray& out);
    int PickWeakest(int n, CShipArray& out);
    // Smallest ships first while their full steps add up to no more than the budget.
    int PickWithinStepBudget(int budget, CShipArray& out);
    // Taken out of the list; null when it is empty.
    CShip* GetRandomShip();
    void TakeRandomShips(int n, CShipArray& out);
    // More than 7 ships with a battleship or 100 carrier aircraft; carrierOnly is set only when
    // the answer is true.
    bool IsMajorForce(int& carrierOnly) const;
    int CountEscortSurplus(const AirGroupRules& rules) const;
    // Small warships minus battleships and cruisers, damaged or not: how many escorts a base can
    // spare for ships that head home.
    int CountSmallShipsOverCapital() const;
    int CountUndamagedSmallShips() const;
    int CountArmedBattleships() const;
    bool NeedsReturnToPort() const;
    // Replaces out with the Allied ships of the Pacific: at a base, in a force or on the US west coast.
    void SelectAlliedPacificShips(CShipArray& out) const;
    // Appends the fully fuelled surface ships (surface) or submarines at the point.
    void CollectSurfaceOrSubmarinesAt(const CBasePoint* point, CShipArray& out, bool surface) const;
    void EmbarkAircraftFrom(CAirList& source);

    // --- battle helpers
    // The raid-on-fleet screen shows at most this many ships.
    static constexpr int kRaidFleetShips = 60;
    // Slots of a sea or submarine battle line, and of its short form.
    static constexpr int kBattleLineSlots = 20;
    static constexpr int kShortLineSlots = 10;
    // The ship-kind codes of the target picks.
    static constexpr int kTargetBattleships = 0;
    static constexpr int kTargetCarriers = 1;
    static constexpr int kTargetCruisers = 2;
    static constexpr int kTargetSmallShips = 3;
    static constexpr int kTargetSubmarines = 4;
    static constexpr int kTargetWarships = 5;
    static constexpr int kTargetAny = 6;

    // The high-angle mounts that fired, ships taken in random order until need is met.
    int FireHighAngleGuns(int need);
    // Per ship of the list (the first kRaidFleetShips): the frame its guns open fire in, 0-8, or
    // -1 without high-angle guns, and whether it is drawn small; entries past the list are -1.
    void PlanAntiAircraftFire(int startFrames[kRaidFleetShips], int smallFlags[kRaidFleetShips]) const;
    // The raid-on-base scene: three big ships in front, three behind, six small ones, merchant
    // hulls filling the big rows; each row in class order.
    void ArrangeRaidScene(CShipArray& front, CShipArray& middle, CShipArray& small, const CClassArray& classes) const;
    // Returns the ships left.
    int FilterByTargetKind(int kind);
    // Replaces out with up to n targets, mostly of the kind, sometimes any ship.
    void PickRandomTargets(CShipArray& out, int kind, int n) const;
    // Fire orders of the sea battle: 0 battleships, 1 cruisers, 2 small ships, others any.
    void PickGunneryTargets(CShipArray& out, int order, int n) const;
    // Submarine attacks: 0 carriers, 1 battleships, 2 cruisers, 3 small ships, 4 warships, others any.
    void PickSubmarineTargets(CShipArray& out, int order, int n) const;
    // The source's first 20 ships into slots first .. first + 19, the rest of them null; the list
    // grows to hold the slots. A negative first slot changes nothing.
    void SetTwentySlots(int firstSlot, const CShipArray& source);
    void SetTenSlots(const CShipArray& source);
    int CountSpecialFloatplanes() const;
    // n drops by what was taken.
    void TakeSpecialFloatplanes(int& n);
    void CollectAircraftType(const CAir* type, CObArray& ships, CDWordArray& notMoved, CDWordArray& moved) const;
    void CollectCargoCorps(const CCorps* type, CObArray& ships, CDWordArray& first, CDWordArray& second) const;
    // Japanese ships carrying the material, the amount not moved, and a null entry in spare.
    void CollectMaterialCargo(int material, CShipArray& ships, CDWordArray& amounts, CPtrArray& spare) const;
    void AddCargoToCorpsList(CCorpsList& list) const;
    void AddCargoToCorpsListPlus(CCorpsListPlus& list) const;
    // The troops have gone ashore.
    void ClearEmbarkedCorps();

    // --- diplomacy, on the document's array
    void SetSovietShipsAllied();
    // Submarines stay unless all is set.
    void RemoveSovietShips(bool all, IShipRemover& remover);
    void RemoveBritishShips(IShipRemover& remover);
    void MakeThaiShipsAllied();
    void CollectNeutralThaiShips(CShipArray& out) const;
    bool HasNeutralThaiShips() const;
    void MakeNeutralThaiShipsJapanese();
    void RemoveNeutralThaiShips(IShipRemover& remover);
    void CollectNeutralIndochinaShips(CShipArray& out) const;
    bool HasNeutralFrenchShips() const;
    void MakeNeutralFrenchShipsJapanese();
    void RemoveNeutralFrenchShips(IShipRemover& remover);

    // --- texts
    // Class speed : battle speed : slowest battle speed of this list's ships in the same force.
    void FormatShipSpeeds(const CShip& ship, CString& text) const;

private:
    template <class Pred> void RemoveIf(Pred&& pred);
    template <class Pred> void AppendIf(CShipArray& out, Pred&& pred) const;
};
