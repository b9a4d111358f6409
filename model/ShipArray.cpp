/*
 * Answers questions about a list of ships and changes its ships together: picking them by place,
 * side or type, adding up steps, cargo, aircraft and guns, finding the slowest or shortest-ranged,
 * filtering, sorting and printing. Many methods just hand a small function to the helpers at the
 * top (ForEachShip, CountShips, FindShip, SumOver, MinOver), which skip null entries. Many
 * questions about a point first gather its ships into a temporary list through CollectShipsAt and
 * then ask that list. The same type thus serves as the document's ship array and as a working list
 * of borrowed pointers. The force summaries write their results into the map objects where the
 * ships lie.
 */
#include "model/ShipArray.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/AirList.h"
#include "model/BasePoint.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ShipCategory.h"
#include "model/ShipTypeCount.h"

IMPLEMENT_SERIAL(CShipArray, CObArrayOwner, 1)

namespace {

// "データフリー": the developer sees the figures of every side.
// A ship short of this many range steps of fuel is low on it.
constexpr int kLowFuelSteps = 5;
// Deck armour below this counts as light.
constexpr int kLightDeckArmour = 16;
// The ready floatplanes of the battleships' and cruisers' first slots must exceed this.
constexpr int kShipPlaneThreshold = 7;
// A fleet carrying combat troops is worth ten times its steps as a target.
constexpr int kTroopTargetFactor = 10;
constexpr int kRepairShipType = 15; // 工作艦

bool IsCarrier(const CShip& ship) { return CategoryOf(ship) == kShipCategoryCarrier; }

// The aircraft list is tested first, so a caller that gets true may use m_pAirList without a test
// of its own.
bool HasUsableDeck(const CShip& ship) { return ship.m_pAirList && ship.CanOperateAircraft(); }

// A repair ship that has moved this turn, lies in dock or has lost a step does not count as ready.
bool IsReadyRepairShip(const CShip& ship) {
    return TypeOf(ship) == kRepairShipType && ship.m_nState == kShipStateNotMoved && ship.IsUndamaged();
}

// Null entries are passed over, because NullEntry can leave holes in a list. The size is read
// again on each pass, so fn must not append to the list it walks: a function that adds a ship per
// call would keep the loop running.
template <class Fn> void ForEachShip(const CShipArray& ships, Fn&& fn) {
    for (int i = 0; i < ships.GetSize(); ++i)
        if (CShip* ship = ships.GetAtOrNull(i)) fn(*ship);
}

template <class Pred> int CountShips(const CShipArray& ships, Pred&& pred) {
    int count = 0;
    ForEachShip(ships, [&](CShip& ship) { count += pred(ship) ? 1 : 0; });
    return count;
}

// Returns the first match in list order and stops there; null when no ship matches.
template <class Pred> CShip* FindShip(const CShipArray& ships, Pred&& pred) {
    for (int i = 0; i < ships.GetSize(); ++i)
        if (CShip* ship = ships.GetAtOrNull(i); ship && pred(*ship)) return ship;
    return nullptr;
}

template <class Pred> bool AnyShip(const CShipArray& ships, Pred&& pred) {
    return FindShip(ships, std::forward<Pred>(pred)) != nullptr;
}

// The function gets a changeable ship, which SetLocationAll and SetAllStates use to alter ships
// and count them in one pass by returning 1.
template <class Value> int SumOver(const CShipArray& ships, Value&& value) {
    int sum = 0;
    ForEachShip(ships, [&](CShip& ship) { sum += value(ship); });
    return sum;
}

// start is both the answer for an empty list and an upper bound: a ship whose value lies above it
// does not raise the result. Callers therefore pass a "none" constant such as kNoSpeed.
template <class Value> int MinOver(const CShipArray& ships, int start, Value&& value) {
    int lowest = start;
    ForEachShip(ships, [&](const CShip& ship) { lowest = std::min(lowest, value(ship)); });
    return lowest;
}

// The ships whose location is the point, as a working list.
std::unique_ptr<CShipArray> ShipsAt(const CShipArray& ships, const CBasePoint* point) {
    auto at = std::make_unique<CShipArray>();
    ships.CollectShipsAt(point, at.get());
    return at;
}

// The ship lies at the base itself or in a force whose port is the base.
bool UsesBase(const CShip& ship, const CBasePoint* base) {
    const CBasePoint* location = ship.m_pLocation;
    if (!location) return false;
    if (IsBase(location) && location == base) return true;
    return IsForce(location) && location->GetPortBase() == base;
}

// isKind must answer false for a null location, since the location is dereferenced right after it
// says yes. Ships lying in another kind of place are left out.
template <class Fn> void ForEachShipIn(const CShipArray& ships, bool (*isKind)(const CObject*), Fn&& fn) {
    ForEachShip(ships, [&](CShip& ship) {
        if (isKind(ship.m_pLocation)) fn(ship, *ship.m_pLocation);
    });
}

// Offers the speeds of each ship to the force it lies in. Nothing is reset here, so figures from
// an earlier pass are still in the force unless the caller cleared them. The result counts ships,
// not forces.
int UpdateSpeeds(const CShipArray& ships, bool (*isKind)(const CObject*)) {
    int count = 0;
    ForEachShipIn(ships, isKind, [&](const CShip& ship, CBasePoint& force) {
        force.UpdateBattleSpeed(ship.GetBattleSpeed());
        force.UpdateCruiseSpeed(ship.GetCruiseSpeed());
        ++count;
    });
    return count;
}

void UpdateRanges(const CShipArray& ships, bool (*isKind)(const CObject*)) {
    ForEachShipIn(ships, isKind, [](const CShip& ship, CBasePoint& force) { force.UpdateRange(ship.GetRange()); });
}

// Passes on not-moved and moved aircraft together. As with the speeds, the force's earlier figure
// is not cleared here.
void AddAircraft(const CShipArray& ships, bool (*isKind)(const CObject*)) {
    ForEachShipIn(ships, isKind, [](const CShip& ship, CBasePoint& force) {
        if (ship.m_pAirList) force.AddCarriedAircraft(ship.m_pAirList->GetTotal(CAirList::kBoth));
    });
}

void AddCargo(const CShipArray& ships, bool (*isKind)(const CObject*)) {
    ForEachShipIn(ships, isKind, [](const CShip& ship, CBasePoint& force) {
        if (ship.m_pCargo) force.AddCargo(ship.m_pCargo.get());
    });
}

void FormatCounts(const int counts[3], CString& fighters, CString& bombers, CString& seaplanes) {
    fighters.Format("%d", counts[0]);
    bombers.Format("%d", counts[1]);
    seaplanes.Format("%d", counts[2]);
}

// A null ship and a ship without a class both look up null. The sorting and inserting methods use
// this index as their key, so the order of the class array decides the order of the ships.
int ClassIndexOf(const CShip* ship, const CClassArray& classes) {
    return classes.IndexOfObject(ship ? ship->m_pClass : nullptr);
}

} // namespace

CShipArray::~CShipArray() { DeleteOwnedElements(); }

// --- class and persistence

void CShipArray::SerializeLinks(CArchive& ar) {
    ForEachShip(*this, [&](CShip& ship) { ship.SerializeLinks(ar); });
}

void CShipArray::SerializeLinks(CArchive& ar, const ShipLinkTargets& targets) {
    ForEachShip(*this, [&](CShip& ship) { ship.SerializeLinks(ar, targets); });
}

// The ship is deleted only if it is found in this list. Other ships may still name it as their
// repair ship, so ClearRepairRegistrations has to run before this.
void CShipArray::RemoveAndDelete(CShip* ship) {
    const int index = IndexOfObject(ship);
    if (index >= 0) RemoveOwnedElementAt(index);
}

// Takes out the entry and leaves the ship alive, unlike RemoveAndDelete. Later entries move up by
// one.
void CShipArray::RemoveShip(const CShip* ship) {
    const int index = IndexOfObject(ship);
    if (index >= 0) RemoveAt(index);
}

// The entry goes but the ship is handed to the caller. A null entry within range is removed as
// well and gives null; an index out of range gives null and changes nothing.
CShip* CShipArray::TakeAt(int index) {
    CShip* ship = GetAtOrNull(index);
    if (index >= 0 && index < GetSize()) RemoveAt(index);
    return ship;
}

// Blanks the entry instead of removing it, so the positions of the other ships stay as they were.
// Returns the position, or a negative number when the ship is not listed.
int CShipArray::NullEntry(const CShip* ship) {
    const int index = IndexOfObject(ship);
    if (index >= 0) SetAt(index, nullptr);
    return index;
}

void CShipArray::CopyList(const CShipArray& other) {
    // Without this test, copying a list onto itself would empty the source before it is read.
    if (&other == this) return;
    RemoveAll();
    Append(other);
}

int CShipArray::AppendList(const CShipArray& other) {
    // Taken before the append, so the result is the number of entries added even when a list is
    // appended to itself.
    const int count = other.GetSize();
    Append(other);
    return count;
}

void CShipArray::RemoveListed(const CShipArray& other) {
    // Copied first: the other list may be this one.
    const std::vector<CObject*> listed(other.begin(), other.end());
    // Each listed ship takes out one entry here. If a ship stands twice in this list and once in
    // the other, one entry remains. Null entries of the other list are skipped, so holes in this
    // one stay.
    for (CObject* object : listed) {
        if (!object) continue;
        const int index = IndexOfObject(object);
        if (index >= 0) RemoveAt(index);
    }
}

// --- maintenance

void CShipArray::SetSidesFromClasses() {
    // Sets 0 for a class of Japan and 1 for any other nationality, so a ship that was neutral (2)
    // loses that status. A ship without a class keeps its side.
    ForEachShip(*this, [](CShip& ship) {
        if (ship.m_pClass) ship.m_nAllegiance = ship.m_pClass->m_nNationality != kClassNationJapan ? 1 : 0;
    });
}

void CShipArray::RemoveAirType(const CAir* type) {
    ForEachShip(*this, [type](CShip& ship) { ship.RemoveAirType(type); });
}

void CShipArray::RemoveCargoType(const CCorps* type) {
    ForEachShip(*this, [type](CShip& ship) { ship.RemoveCargoType(type); });
}

void CShipArray::ReplaceDeletedClass(const CClass* deleted, const CClassArray& classes) {
    ForEachShip(*this, [&](CShip& ship) { ship.ReplaceDeletedClass(deleted, classes); });
}

// Also brings the ships back to full steps, fuel and weapon uses, so damage and consumption so far
// are lost.
void CShipArray::ReinitShipsOfClass(const CClass* shipClass) {
    ForEachShip(*this, [shipClass](CShip& ship) {
        if (ship.m_pClass == shipClass) ship.ReinitFromClass();
    });
}

// The ships stay in the list with no location. To be run before the point is deleted, while its
// address still identifies it.
void CShipArray::DetachFromPoint(const CBasePoint* point) {
    ForEachShip(*this, [point](CShip& ship) { ship.ClearLocationIf(point); });
}

// To be run before the ship is deleted, so that no other ship keeps it as its repair ship.
void CShipArray::ClearRepairRegistrations(const CShip* ship) {
    ForEachShip(*this, [ship](CShip& other) { other.ClearRepairShipIf(ship); });
}

void CShipArray::CreateMissingLoadLists() {
    ForEachShip(*this, [](CShip& ship) { ship.CreateMissingLoadLists(); });
}

void CShipArray::NormaliseAirLists() {
    ForEachShip(*this, [](CShip& ship) { ship.NormaliseAirList(); });
}

// Both must match; with several matches the first in list order wins. A null class finds a ship
// that has none.
CShip* CShipArray::FindByNameAndClass(int nameId, const CClass* shipClass) const {
    return FindShip(*this, [&](const CShip& s) { return s.m_nNameId == nameId && s.m_pClass == shipClass; });
}

// --- ships at a point

CShipArray* CShipArray::CollectShipsAt(const CBasePoint* point, CShipArray* list) const {
    // With no list given, a new one is made and the caller has to delete it. The unique_ptr holds
    // it until the end so that an exception on the way does not leak it; with a list given, it
    // stays empty and release does nothing.
    std::unique_ptr<CShipArray> made;
    if (!list) {
        made = std::make_unique<CShipArray>();
        list = made.get();
    }
    // Clears the list first, unlike the other collecting methods that take a point or base. The
    // list must therefore not be this one, which would be emptied before the search.
    list->RemoveAll();
    ForEachShip(*this, [&](CShip& ship) {
        // Compares the location alone, so ships of any state are taken, sunk and docked ones too.
        // A null point collects the ships that have no location.
        if (ship.m_pLocation == point) list->Add(&ship);
    });
    made.release();
    return list;
}

CShipArray* CShipArray::CollectAfloatShipsAt(const CBasePoint* point, CShipArray* list) const {
    // CollectShipsAt may have made the list, so its return value has to be used from here on, not
    // the argument.
    list = CollectShipsAt(point, list);
    list->KeepAfloatOnly();
    return list;
}

CShipArray* CShipArray::CollectShipsAtBase(const CBasePoint* base, CShipArray* list) const {
    std::unique_ptr<CShipArray> made;
    if (!list) {
        made = std::make_unique<CShipArray>();
        list = made.get();
    }
    // Appends to a given list without clearing it. Ships in forces whose port is the base are
    // included, besides those lying in the base itself.
    AppendIf(*list, [base](const CShip& s) { return s.IsAfloat() && UsesBase(s, base); });
    made.release();
    return list;
}

std::vector<const CBasePoint*> CShipArray::BasesWithShipOfType(int type) const {
    // Collects a base once for each matching ship and removes the repeats at the end.
    std::vector<const CBasePoint*> bases;
    ForEachShip(*this, [&](const CShip& ship) {
        const CBasePoint* location = ship.m_pLocation;
        if (!location || !ship.IsAfloat() || TypeOf(ship) != type) return;
        if (IsBase(location))
            bases.push_back(location);
        else if (IsForce(location))
            if (const CBasePoint* port = location->GetPortBase()) bases.push_back(port);
    });
    // std::unique drops only neighbouring repeats, hence the sort. The order is by address: good
    // for a binary search, but it has no meaning for display and can differ between runs.
    std::sort(bases.begin(), bases.end());
    bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
    return bases;
}

CShipArray* CShipArray::CollectSideShipsAtBase(int allegiance, const CBasePoint* base, CShipArray* list) const {
    std::unique_ptr<CShipArray> made;
    if (!list) {
        made = std::make_unique<CShipArray>();
        list = made.get();
    }
    AppendIf(*list, [&](const CShip& s) { return s.m_nAllegiance == allegiance && s.IsAfloat() && UsesBase(s, base); });
    made.release();
    return list;
}

CShipArray* CShipArray::CollectDockedAt(const CBasePoint* base, CShipArray* list) const {
    std::unique_ptr<CShipArray> made;
    if (!list) {
        made = std::make_unique<CShipArray>();
        list = made.get();
    }
    // Tests the base itself and not the port of a force. A given list is appended to, not cleared.
    AppendIf(*list, [base](const CShip& s) { return s.m_pLocation == base && s.m_nState == kShipStateInDock; });
    made.release();
    return list;
}

void CShipArray::CollectJapaneseAfloatAt(const CBasePoint* point, CShipArray& list) const {
    AppendIf(list, [point](const CShip& s) { return s.m_pLocation == point && s.m_nAllegiance == 0 && s.IsAfloat(); });
}

bool CShipArray::HasShipAt(const CBasePoint* point) const {
    return AnyShip(*this, [point](const CShip& s) { return s.m_pLocation == point; });
}

bool CShipArray::HasShipUsingBase(const CBasePoint* base) const {
    // Wider than CollectShipsAtBase, which wants ships afloat: here a ship in the base counts in
    // any state but in dock, and one in a force whose port is the base counts in any state at all.
    return AnyShip(*this, [base](const CShip& s) {
        if (s.m_pLocation == base) return s.m_nState != kShipStateInDock;
        return IsForce(s.m_pLocation) && s.m_pLocation->GetPortBase() == base;
    });
}

// Only writes the entries of docks that hold a ship, so the caller must set the table to null
// beforehand. If two ships carry the same dock number, the later one in the list stays.
void CShipArray::FillDockTable(const CBasePoint* base, CShip* table[kDockCount]) const {
    ForEachShip(*this, [&](CShip& ship) {
        if (ship.m_pLocation != base || ship.m_nState != kShipStateInDock) return;
        // A dock number from damaged data has no entry to go to.
        if (ship.m_nDockNumber >= 0 && ship.m_nDockNumber < kDockCount) table[ship.m_nDockNumber] = &ship;
    });
}

int CShipArray::GetMinBattleSpeedAt(const CBasePoint* point) const {
    // The temporary list lives until the end of the full expression, so it may be passed by
    // reference here and in the methods below. Without a ship at the point the result is
    // kNoShipAtPoint.
    return MinOver(*ShipsAt(*this, point), kNoShipAtPoint, [](const CShip& s) { return s.GetBattleSpeed(); });
}

int CShipArray::GetMinCruiseSpeedAt(const CBasePoint* point) const {
    return MinOver(*ShipsAt(*this, point), kNoShipAtPoint, [](const CShip& s) { return s.GetCruiseSpeed(); });
}

void CShipArray::FormatMinBattleSpeedAt(const CBasePoint* point, CString& text) const {
    text.Format("%d", GetMinBattleSpeedAt(point));
}

void CShipArray::FormatMinCruiseSpeedAt(const CBasePoint* point, CString& text) const {
    text.Format("%d", GetMinCruiseSpeedAt(point));
}

int CShipArray::GetMinRangeAt(const CBasePoint* point) const {
    return MinOver(*ShipsAt(*this, point), kNoShipAtPoint, [](const CShip& s) { return s.GetRange(); });
}

void CShipArray::FormatMinRangeAt(const CBasePoint* point, CString& text) const {
    // The range is shown for a point owned by Japan, or for any point while the data flag is set.
    // Otherwise, and for a null point without the flag, question marks stand in. With steps of 400
    // km, a least range of 9 steps shows as 3600km.
    if ((point && point->GetOwner() == kSideJapan) || CheckFlags[CFDATAFREE])
        text.Format("%dkm", GetMinRangeAt(point) * kRangeStepKm);
    else
        text = "?????km";
}

int CShipArray::GetTotalStepsAt(const CBasePoint* point) const { return ShipsAt(*this, point)->GetTotalSteps(); }

void CShipArray::FormatTotalStepsAt(const CBasePoint* point, CString& text) const {
    text.Format("%dｽﾃｯﾌﾟ", GetTotalStepsAt(point));
}

// Adds to the amounts without clearing them, so several points can be summed. SumCargo, by
// contrast, sets them to 0 first.
void CShipArray::SumCargoAt(const CBasePoint* point, int amounts[kMaterialCount]) const {
    ForEachShip(*ShipsAt(*this, point), [&](const CShip& s) { s.AddCargoMaterials(amounts); });
}

// Goes through SumEmbarkedCorps, which clears the counts first; calling this for two points leaves
// the figures of the second.
void CShipArray::SumEmbarkedCorpsAt(const CBasePoint* point, int counts[2]) const {
    ShipsAt(*this, point)->SumEmbarkedCorps(counts);
}

void CShipArray::TallyAircraftKindsAt(const CBasePoint* point, int counts[kAircraftKindSplitCount]) const {
    ForEachShip(*ShipsAt(*this, point), [&](const CShip& s) {
        if (s.m_pAirList) s.m_pAirList->CountByKindSplit(counts, false);
    });
}

// Despite its name this starts from 0, as the list's AddAircraftByKind clears the counts.
void CShipArray::AddAircraftByKindAt(const CBasePoint* point, int counts[3]) const {
    ShipsAt(*this, point)->AddAircraftByKind(counts);
}

void CShipArray::FormatAircraftByKindAt(const CBasePoint* point, CString& fighters, CString& bombers,
                                        CString& seaplanes) const {
    // Left without initial values because AddAircraftByKindAt fills all three before adding.
    int counts[3];
    AddAircraftByKindAt(point, counts);
    FormatCounts(counts, fighters, bombers, seaplanes);
}

int CShipArray::GetFirepowerAt(const CBasePoint* point) const { return ShipsAt(*this, point)->GetFirepower(); }

int CShipArray::GetTargetValueAt(const CBasePoint* point) const { return ShipsAt(*this, point)->GetTargetValue(); }

bool CShipArray::CanFlyAntiSubPatrolAt(const CBasePoint* point) const {
    return ShipsAt(*this, point)->CanFlyAntiSubPatrol();
}

bool CShipArray::IsAllRo500At(const CBasePoint* point) const {
    // Looks for a ship that breaks the rule, so a point without ships answers true. A ship without
    // a class breaks it.
    return !AnyShip(*ShipsAt(*this, point), [](const CShip& s) { return !s.m_pClass || !s.m_pClass->m_bRo500; });
}

int CShipArray::CountDepthChargeShipsAt(const CBasePoint* a, const CBasePoint* b) const {
    return CountShips(*ShipsAt(*this, a), [](const CShip& s) { return s.HasDepthCharges(); }) +
           ShipsAt(*this, b)->GetSize();
}

// --- force summaries

int CShipArray::UpdateFleetSpeeds() const { return UpdateSpeeds(*this, IsTF); }

int CShipArray::UpdateSubForceSpeeds() const { return UpdateSpeeds(*this, IsSF); }

void CShipArray::UpdateFleetRanges() const { UpdateRanges(*this, IsTF); }

void CShipArray::UpdateSubForceRanges() const { UpdateRanges(*this, IsSF); }

void CShipArray::AddFleetAircraft() const { AddAircraft(*this, IsTF); }

void CShipArray::AddSubForceAircraft() const { AddAircraft(*this, IsSF); }

void CShipArray::AddFleetCargo() const { AddCargo(*this, IsTF); }

void CShipArray::AddSubForceCargo() const { AddCargo(*this, IsSF); }

// With object null, a ship counts at its location and, if there is one, at that location's port.
// With an object given, only that object's tally is written: for a port, a ship in a force based
// there counts for the port but not for the force.
void CShipArray::TallyAfloatShips(const CBasePoint* object) const {
    ForEachShip(*this, [object](const CShip& ship) {
        CBasePoint* location = ship.m_pLocation;
        if (!ship.IsAfloat() || !location) return;
        CBasePoint* port = location->GetPortBase();
        if (!object || location == object) location->AddShipToTally(ship.m_pClass);
        if (port && (!object || port == object)) port->AddShipToTally(ship.m_pClass);
    });
}

// --- totals and tests

void CShipArray::CountTypes(CShipTypeCount& tally) const {
    tally.Clear();
    ForEachShip(*this, [&](const CShip& s) { tally.AddClass(s.m_pClass); });
}

// Adds the full steps, not those left after damage, so hits do not lower the figure.
// GetTargetValueAt and GetLightlyArmouredSteps build on full steps too.
int CShipArray::GetTotalSteps() const {
    return SumOver(*this, [](const CShip& s) { return s.GetFullSteps(); });
}

void CShipArray::FormatTotalSteps(CString& text) const { text.Format("%d", GetTotalSteps()); }

int CShipArray::GetMinBattleSpeed() const {
    return MinOver(*this, kNoSpeed, [](const CShip& s) { return s.GetBattleSpeed(); });
}

int CShipArray::GetMinCruiseSpeed() const {
    return MinOver(*this, kNoSpeed, [](const CShip& s) { return s.GetCruiseSpeed(); });
}

void CShipArray::FormatMinBattleSpeed(CString& text) const {
    // The empty list is handled apart so that the constant kNoSpeed is not printed as a speed.
    if (GetSize() == 0)
        text = "-";
    else
        text.Format("%d", GetMinBattleSpeed());
}

void CShipArray::FormatMinCruiseSpeed(CString& text) const {
    if (GetSize() == 0)
        text = "-";
    else
        text.Format("%d", GetMinCruiseSpeed());
}

int CShipArray::GetMinRange() const {
    return MinOver(*this, kNoRange, [](const CShip& s) { return s.GetRange(); });
}

void CShipArray::FormatMinRange(CString& text) const {
    // An empty list would otherwise print kNoRange multiplied into kilometres.
    if (GetSize() == 0)
        text = "-";
    else
        text.Format("%d", GetMinRange() * kRangeStepKm);
}

int CShipArray::GetMinRangeStepsRoundedUp() const {
    return MinOver(*this, kNoRange, [](const CShip& s) { return s.GetRangeStepsRoundedUp(); });
}

// Clears the amounts before adding, so the result covers this list alone.
void CShipArray::SumCargo(int amounts[kMaterialCount]) const {
    std::fill(amounts, amounts + kMaterialCount, 0);
    ForEachShip(*this, [&](const CShip& s) { s.AddCargoMaterials(amounts); });
}

void CShipArray::SumEmbarkedCorps(int counts[2]) const {
    counts[0] = counts[1] = 0;
    ForEachShip(*this, [&](const CShip& s) { s.AddEmbarkedCorps(counts); });
}

void CShipArray::CountAircraftByRole(int counts[2]) const {
    counts[0] = counts[1] = 0;
    ForEachShip(*this, [&](const CShip& s) { s.CountAircraftByRole(counts); });
}

void CShipArray::AddAircraftByKind(int counts[3]) const {
    std::fill(counts, counts + 3, 0);
    ForEachShip(*this, [&](const CShip& s) { s.AddAircraftByKind(counts); });
}

void CShipArray::FormatAircraftByKind(CString& fighters, CString& bombers, CString& seaplanes) const {
    int counts[3];
    AddAircraftByKind(counts);
    FormatCounts(counts, fighters, bombers, seaplanes);
}

// Counts aircraft that could start now: the ship needs a usable deck and a class, the type must
// pass the class's take-off check (0 means it may start), and aircraft that have moved are left
// out.
int CShipArray::CountEmbarkedAircraft() const {
    return SumOver(*this, [](const CShip& s) {
        if (!HasUsableDeck(s) || !s.m_pClass) return 0;
        int count = 0;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            const CAir* type = s.m_pAirList->GetAir(slot);
            if (type && s.m_pClass->CheckAircraftTakeoff(*type) == 0)
                count += s.m_pAirList->GetCount(slot, CAirList::kNotMoved);
        }
        return count;
    });
}

// Includes moved aircraft, unlike CountEmbarkedAircraft. A carrier that cannot operate aircraft
// adds 0.
int CShipArray::CountCarrierAircraft() const {
    return SumOver(*this, [](const CShip& s) {
        return IsCarrier(s) && HasUsableDeck(s) ? s.m_pAirList->GetTotal(CAirList::kBoth) : 0;
    });
}

int CShipArray::GetCarrierCapacity() const {
    // Relies on CategoryOf naming a carrier only for a ship that has a class, as the class is not
    // tested again here.
    return SumOver(*this, [](const CShip& s) { return IsCarrier(s) ? s.m_pClass->m_nMaxAircraft : 0; });
}

void CShipArray::CountByGroups(int counts[4]) const {
    std::fill(counts, counts + 4, 0);
    ForEachShip(*this, [&](const CShip& s) {
        const int group = GroupOf(s);
        // A negative group means the ship belongs to none and is not counted. Any other group must
        // be below 4, the size of the array.
        if (group >= 0) ++counts[group];
    });
}

int CShipArray::CountByGroup(int group) const {
    return CountShips(*this, [group](const CShip& s) { return GroupOf(s) == group; });
}

int CShipArray::CountLargeShips() const { return CountByGroup(kShipGroupWarship); }

int CShipArray::CountOfCategory(int category) const {
    return CountShips(*this, [category](const CShip& s) { return CategoryOf(s) == category; });
}

int CShipArray::CountBattleships() const { return CountOfCategory(kShipCategoryBattleship); }

int CShipArray::CountCruisers() const { return CountOfCategory(kShipCategoryCruiser); }

int CShipArray::CountSmallShips() const { return CountOfCategory(kShipCategorySmall); }

int CShipArray::CountMerchantShips() const { return CountOfCategory(kShipCategoryMerchant); }

int CShipArray::CountCarriers() const { return CountOfCategory(kShipCategoryCarrier); }

// Goes by category and type alone, so a damaged ship still counts. KeepFlightDeckShips asks
// instead whether the deck can be used.
int CShipArray::CountFlightDeckShips() const {
    return CountShips(*this, [](const CShip& s) {
        const int type = TypeOf(s);
        return IsCarrier(s) || type == kShipTypeAircraftTransport || type == kShipTypeAuxiliaryCarrier;
    });
}

int CShipArray::CountOfType(int type) const {
    return CountShips(*this, [type](const CShip& s) { return TypeOf(s) == type; });
}

int CShipArray::CountOfTypeAndLevel(int type, int transportLevel) const {
    return CountShips(*this, [&](const CShip& s) {
        return s.m_pClass && TypeOf(s) == type && s.m_pClass->m_nTransportLevel == transportLevel;
    });
}

int CShipArray::CountSideArmourBelow(int value) const {
    return CountShips(*this, [value](const CShip& s) { return s.m_pClass && s.m_pClass->m_nSideArmour < value; });
}

bool CShipArray::HasCategoryWithSideArmourBelow(int category, int value) const {
    return AnyShip(*this, [&](const CShip& s) {
        return s.m_pClass && CategoryOf(s) == category && s.m_pClass->m_nSideArmour < value;
    });
}

int CShipArray::CountDeckArmourBelow(int value, int category) const {
    return CountShips(*this, [&](const CShip& s) {
        // Category -1 stands for every category. Ships without a class have no armour to compare
        // and are not counted.
        if (!s.m_pClass || (category != -1 && CategoryOf(s) != category)) return false;
        return s.m_pClass->m_nDeckArmour < value;
    });
}

int CShipArray::GetLightlyArmouredSteps() const {
    return SumOver(*this, [](const CShip& s) {
        return s.m_pClass && s.m_pClass->m_nDeckArmour < kLightDeckArmour ? s.GetFullSteps() : 0;
    });
}

bool CShipArray::HasCruiser() const { return CountCruisers() > 0; }

bool CShipArray::HasSmallShip() const { return CountSmallShips() > 0; }

bool CShipArray::HasMovedShip() const {
    return AnyShip(*this, [](const CShip& s) { return s.m_nState == kShipStateMoved; });
}

// An empty list answers true, since no ship contradicts it.
bool CShipArray::IsAllMerchant() const {
    return !AnyShip(*this, [](const CShip& s) { return CategoryOf(s) != kShipCategoryMerchant; });
}

// Low means less fuel than five steps burn. With a consumption of 100 a ship is low at 499 and not
// at 500.
bool CShipArray::IsAnyLowOnFuel() const {
    return AnyShip(
        *this, [](const CShip& s) { return s.m_pClass && s.m_nFuel < kLowFuelSteps * s.m_pClass->m_nFuelConsumption; });
}

bool CShipArray::HasAmmunitionCargo() const {
    return AnyShip(*this, [](const CShip& s) {
        if (!s.m_pCargo) return false;
        const int slot = s.m_pCargo->FindMaterial(kMaterialAmmunition);
        // A negative slot means that no ammunition is aboard. Only the not-moved part of the
        // amount counts.
        return slot >= 0 && s.m_pCargo->GetAmount(slot, CCarryList::kNotMoved) > 0;
    });
}

bool CShipArray::CanFlyAntiSubPatrol() const {
    return AnyShip(*this, [](const CShip& s) { return s.CanFlyAntiSubPatrol(); });
}

bool CShipArray::HasCarrierBombers() const {
    return AnyShip(*this, [](const CShip& s) {
        return IsCarrier(s) && HasUsableDeck(s) && s.m_pAirList->HasReadyCarrierBombers();
    });
}

// Adds the not-moved aircraft in the first slot of battleships and cruisers with a usable deck.
// The sum must exceed 7: ships with 3, 3 and 2 make 8 and pass, 3, 3 and 1 make 7 and do not.
bool CShipArray::HasEnoughShipPlanes() const {
    const int planes = SumOver(*this, [](const CShip& s) {
        const int category = CategoryOf(s);
        if (category != kShipCategoryBattleship && category != kShipCategoryCruiser) return 0;
        return HasUsableDeck(s) ? s.m_pAirList->GetCount(0, CAirList::kNotMoved) : 0;
    });
    return planes > kShipPlaneThreshold;
}

// Counts the upper steps still standing, so damage lowers it, unlike GetTotalSteps. Carriers,
// transports, seaplane tenders and merchants add nothing.
int CShipArray::GetFirepower() const {
    return SumOver(*this, [](const CShip& s) {
        switch (CategoryOf(s)) {
        case kShipCategoryCarrier:
        case kShipCategoryLargeTransport:
        case kShipCategorySeaplaneTender:
        case kShipCategoryMerchant:
            return 0;
        default:
            return TypeOf(s) == kShipTypeSmallTransport ? 0 : s.m_nUpperSteps;
        }
    });
}

// A ship without a cargo list counts its full steps. One with a list counts tenfold when combat
// troops are aboard and 0 otherwise: 30 steps without a list give 30, a transport of 6 steps gives
// 60 with troops and 0 without. Small ships add 0 even with troops.
int CShipArray::GetTargetValue() const {
    return SumOver(*this, [](const CShip& s) {
        if (CategoryOf(s) == kShipCategorySmall) return 0;
        if (!s.m_pCargo) return s.GetFullSteps();
        return s.m_pCargo->HasCombatCorps() ? kTroopTargetFactor * s.GetFullSteps() : 0;
    });
}

// Looks at the first weapon slot, and only while it has effective mounts. A list without such a
// battleship gives kNoCalibre.
int CShipArray::GetMinBattleshipCalibre() const {
    return MinOver(*this, kNoCalibre, [](const CShip& s) {
        if (CategoryOf(s) != kShipCategoryBattleship || s.GetEffectiveMounts(0) <= 0) return kNoCalibre;
        return s.m_pClass->GetWeaponClass(0);
    });
}

// Adds to the counts without clearing them; the caller sets them to 0 or sums several lists.
void CShipArray::CountGunsByCalibre(int counts[kCalibreCount]) const {
    ForEachShip(*this, [&](const CShip& s) {
        for (int calibre = 0; calibre < kCalibreCount; ++calibre)
            counts[calibre] += s.CountMountsOfCalibre(calibre);
    });
}

void CShipArray::TallyWeapons(int calibreClass, IWeaponTally& weapons) const {
    ForEachShip(*this, [&](const CShip& s) { s.TallyWeapons(calibreClass, weapons); });
}

int CShipArray::CountHighAngleGuns() const {
    return SumOver(*this, [](const CShip& s) { return s.CountHighAngleMounts(); });
}

int CShipArray::CountReadyRepairShips() const { return CountShips(*this, IsReadyRepairShip); }

CShip* CShipArray::FindReadyRepairShip() const { return FindShip(*this, IsReadyRepairShip); }

// --- filters

template <class Pred> void CShipArray::RemoveIf(Pred&& pred) {
    // Runs from the end so that a removal shifts only entries already examined. Null entries are
    // kept.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (CShip* ship = GetAtOrNull(i); ship && pred(*ship)) RemoveAt(i);
}

// Appends without clearing, so a caller can gather from several tests. out must be another list:
// adding to the list being walked would make it grow under the loop.
template <class Pred> void CShipArray::AppendIf(CShipArray& out, Pred&& pred) const {
    ForEachShip(*this, [&](CShip& ship) {
        if (pred(ship)) out.Add(&ship);
    });
}

void CShipArray::KeepAfloatOnly() {
    RemoveIf([](const CShip& s) { return !s.IsAfloat(); });
}

void CShipArray::RemoveDocked() {
    RemoveIf([](const CShip& s) { return s.m_nState == kShipStateInDock; });
}

void CShipArray::KeepCargoCapable() {
    RemoveIf([](const CShip& s) { return !s.m_pCargo; });
}

// Keeps a ship only while its deck can be used now, so a carrier too badly damaged to operate
// aircraft drops out.
void CShipArray::KeepFlightDeckShips() {
    RemoveIf([](const CShip& s) { return !HasUsableDeck(s); });
}

void CShipArray::RemoveTankersAndAuxCarriers() {
    RemoveIf([](const CShip& s) { return TypeOf(s) == kShipTypeTanker || TypeOf(s) == kShipTypeAuxiliaryCarrier; });
}

void CShipArray::RemoveSubmarines() {
    RemoveIf([](const CShip& s) { return GroupOf(s) == kShipGroupSubmarine; });
}

void CShipArray::KeepSubmarines() {
    RemoveIf([](const CShip& s) { return GroupOf(s) != kShipGroupSubmarine; });
}

void CShipArray::KeepNationalities(int a, int b) {
    RemoveIf([&](const CShip& s) {
        // A ship without a class counts as nationality -1 and is removed, unless the caller passes
        // -1 as one of the two.
        const int nation = s.m_pClass ? s.m_pClass->m_nNationality : -1;
        return nation != a && nation != b;
    });
}

void CShipArray::KeepUndamagedMerchants() {
    RemoveIf([](const CShip& s) { return CategoryOf(s) != kShipCategoryMerchant || !s.IsUndamaged(); });
}

// --- selections

void CShipArray::SelectByGroup(int group, CShipArray& out) const {
    // Starts from an empty list, as SelectJapaneseShips does. The other selections below append to
    // what is there.
    out.RemoveAll();
    AppendIf(out, [group](const CShip& s) { return GroupOf(s) == group; });
}

void CShipArray::SelectLargeShips(CShipArray& out) const {
    AppendIf(out, [](const CShip& s) { return GroupOf(s) == kShipGroupWarship; });
}

void CShipArray::SelectSmallShips(CShipArray& out) const {
    // Goes by group, whereas CountSmallShips goes by category; the two should not be assumed to
    // give the same number.
    AppendIf(out, [](const CShip& s) { return GroupOf(s) == kShipGroupSmall; });
}

void CShipArray::SelectMerchantShips(CShipArray& out) const {
    AppendIf(out, [](const CShip& s) { return GroupOf(s) == kShipGroupMerchant; });
}

void CShipArray::SelectJapaneseShips(CShipArray& out) const {
    out.RemoveAll();
    AppendIf(out, [](const CShip& s) { return s.m_nAllegiance == 0; });
}

void CShipArray::SelectFuelCarriers(CShipArray& out) const {
    AppendIf(out, [](const CShip& s) { return s.GetFuelCargo() != 0; });
}

void CShipArray::CollectShipsOfClass(const CClass* shipClass, CShipArray& out) const {
    AppendIf(out, [shipClass](const CShip& s) { return s.m_pClass == shipClass; });
}

// --- changes to every ship

int CShipArray::SetLocationAll(CBasePoint* point) {
    return SumOver(*this, [point](CShip& s) {
        s.m_pLocation = point;
        return 1;
    });
}

int CShipArray::SetAllStates(int state) {
    return SumOver(*this, [state](CShip& s) {
        s.m_nState = state;
        return 1;
    });
}

// Restores steps, fuel and ammunition only; state, location and load stay. A ship without a class
// has no full values to take and is left as it is.
void CShipArray::RestoreAllToClass() {
    ForEachShip(*this, [](CShip& s) {
        if (!s.m_pClass) return;
        s.m_nUpperSteps = s.GetFullUpperSteps();
        s.m_nLowerSteps = s.GetFullLowerSteps();
        s.m_nFuel = s.m_pClass->m_nMaxFuel;
        s.RefillAmmunition();
    });
}

int CShipArray::SetAllMoved() { return SetAllStates(kShipStateMoved); }

void CShipArray::TraceNames(int channel, int indent) const {
    CString line;
    CString name;
    for (int i = 0; i < GetSize(); ++i) {
        if (const CShip* ship = GetAtOrNull(i))
            ship->GetShipName(name);
        else
            name = " ";
        // The width taken from indent pads an empty string, which gives that many leading spaces.
        line.Format("%*s%s", indent, "", name.GetString());
        DebugTrace(channel, line);
    }
}

// --- sorting

void CShipArray::SortByClass(const CClassArray& classes) {
    const int n = GetSize();
    // The class indices are looked up once beforehand and swapped along with the ships, which
    // saves a search of the class array in each comparison.
    std::vector<int> keys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[static_cast<size_t>(i)] = ClassIndexOf(GetAtOrNull(i), classes);
    for (int i = 0; i < n; ++i) {
        // Ascending by class index; a class not found has a negative index and comes first. Ships
        // of one class can change their order: A and B of class 2 followed by C of class 1 become
        // C, B, A.
        int best = i;
        for (int j = i + 1; j < n; ++j)
            if (keys[static_cast<size_t>(j)] < keys[static_cast<size_t>(best)]) best = j;
        std::swap(m_data[static_cast<size_t>(i)], m_data[static_cast<size_t>(best)]);
        std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(best)]);
    }
}

// Largest full steps first. Each round finds the largest value left and brings all ships of that
// value forward before the next round.
void CShipArray::SortByMaxSteps() {
    const int n = GetSize();
    auto steps = [this](int i) {
        const CShip* ship = GetAtOrNull(i);
        return ship ? ship->GetFullSteps() : 0;
    };
    int i = 0;
    while (i < n) {
        int largest = 0;
        for (int j = i; j < n; ++j)
            largest = std::max(largest, steps(j));
        // What remains are null entries and ships without steps; they stay at the end in the order
        // they have by now.
        if (largest == 0) break;
        // Each scan starts again at the first unsorted place, so a ship of the value that the last
        // swap moved back is met again before those behind it.
        for (;;) {
            int found = -1;
            for (int j = i; j < n && found < 0; ++j)
                if (steps(j) == largest) found = j;
            if (found < 0) break;
            // The ship at the first unsorted place goes to where the found one stood. With A 3, B
            // 3 and C 9, C changes places with A, and B then comes before A.
            std::swap(m_data[static_cast<size_t>(i)], m_data[static_cast<size_t>(found)]);
            ++i;
        }
    }
}

// The key is the aircraft capacity of the class, largest first. Null entries and ships without a
// class get -1 and so come after classes with a capacity of 0.
void CShipArray::SortByClassKey() {
    const int n = GetSize();
    auto capacity = [this](int i) {
        const CShip* ship = GetAtOrNull(i);
        return ship && ship->m_pClass ? ship->m_pClass->m_nMaxAircraft : -1;
    };
    for (int i = 0; i < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j)
            if (capacity(j) > capacity(best)) best = j;
        std::swap(m_data[static_cast<size_t>(i)], m_data[static_cast<size_t>(best)]);
    }
}

// The list must already be in ascending class order, as SortByClass leaves it. The ship goes
// behind those of its own class: with indices 1, 3, 3, 5 a ship of class 3 is put at position 3.
int CShipArray::InsertByClassOrder(CShip* ship, const CClassArray& classes) {
    const int key = ClassIndexOf(ship, classes);
    int position = 0;
    while (position < GetSize() && ClassIndexOf(GetAtOrNull(position), classes) <= key)
        ++position;
    InsertAt(position, ship);
    return position;
}

// --- texts

void CShipArray::FormatShipSpeeds(const CShip& ship, CString& text) const {
    const int classSpeed = ship.m_pClass ? ship.m_pClass->m_nSpeed : 0;
    if (ship.IsInDockOrSunk()) {
        text.Format("%2d:--:--", classSpeed);
        return;
    }
    const CBasePoint* location = ship.m_pLocation;
    if (IsBase(location) || IsCountry(location)) {
        text.Format("%2d:%2d:--", classSpeed, ship.GetBattleSpeed());
        return;
    }
    // The slowest ship at the same location sets the force's speed, so this must be called on a
    // list that holds all ships of the force. Ships elsewhere return kNoSpeed and do not affect
    // the minimum. Speeds of 30 for the class, 24 now and 18 for the slowest ship give 30:24:18.
    const int forceSpeed = MinOver(*this, kNoSpeed, [location](const CShip& s) {
        return s.m_pLocation == location ? s.GetBattleSpeed() : kNoSpeed;
    });
    text.Format("%2d:%2d:%2d", classSpeed, ship.GetBattleSpeed(), forceSpeed);
}
