// Where things are on the map, and the bookkeeping of forces and ships: creation, removal with every
// reference to the removed object cleared, and the totals a force keeps of its ships.
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "air/AirMissionCodes.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ObjectChangedNotice.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/ShipNameUse.h"
#include "model/TurnDate.h"

namespace {

// The square around a point in which forces and bases count as near it.
constexpr int kNearSquareCells = 6;
// A strike group looks for landing places of its side within this many cells of its origin.
constexpr int kSameSideNearCells = 10;
// The fleets a base counts as nearby.
constexpr int kNearbyFleetCells = 3;
// Numbered Allied names: merchant ships 11000-11999, landing ships 16000-16999; numbers 1-999.
constexpr int kMerchantNameBase = 11000;
constexpr int kLstNameBase = 16000;
// Size of the table that NextFreeNumber indexes by number. Entry 0 exists only to keep the index
// equal to the number; 0 itself is not handed out.
constexpr int kNumbersPerSeries = 1000;
constexpr int kLastNumber = 999;
// Fleets and submarine forces count their speeds and range down from these.
constexpr int kStartSpeed = 10000;
constexpr int kStartRange = 100000;
// The US yard whose slips an air raid on the mainland reaches.
constexpr const char* kUsYardBase = "ｼｱﾄﾙ";
constexpr int kDockTraceChannel = 10;
// Once Attu is Japanese the Aleutian route home is closed: Allied forces bound for country 2 go to
// country 3 instead.
constexpr const char* kAttuBase = "ｱｯｽﾞ";
constexpr int kAleutianCountryId = 2;
// Used as an index into m_CountryArray, whereas kAleutianCountryId is compared with a country's
// m_nDataId.
constexpr int kAleutianDetourCountry = 3;
// Cargo slots that a landing puts ashore.
constexpr int kLandingSlots = 2;
// Factory kinds whose bases the production screens list.
constexpr int kListedFactories[] = {0, 1, 2, 6, 7};
// Settlement sizes of the home towns, largest first.
constexpr int kHomeTownSizes[] = {4, 3, 2};

// In port a force stands at (-1, y); not placed, nowhere.
bool IsOnMap(const CBasePoint& point) { return point.IsPlaced() && point.GetPosition().x != -1; }

bool IsSide(const CBasePoint& point, int side) { return side == CTamrelDoc::kAnySide || point.GetSide() == side; }

// The limit counts on both axes, which makes a square of 13 by 13 cells: around (20, 20) the cell
// (26, 14) is near and (27, 20) is not. Callers test IsOnMap first, because a force in port at
// (-1, 8) would otherwise count as near the point (3, 8).
bool InNearSquare(const CBasePoint& object, CPoint point) {
    const CPoint at = object.GetPosition();
    return std::abs(at.x - point.x) <= kNearSquareCells && std::abs(at.y - point.y) <= kNearSquareCells;
}

// Both ends must be on the map, so asking from an object in port or not placed finds nothing. A
// distance equal to the limit still counts.
bool IsWithin(const CBasePoint& object, const CBasePoint& from, int cells) {
    return IsOnMap(object) && IsOnMap(from) && PointDistance(object.GetPosition(), from.GetPosition()) <= cells;
}

// When the caller gave a list, made stays empty. Otherwise made owns the new list until the caller
// releases it, so an exception on the way does not leak it.
template <class TList> TList* ListOrNew(TList* out, std::unique_ptr<TList>& made) {
    if (out) return out;
    made = std::make_unique<TList>();
    return made.get();
}

// Appends every element of the array that the test picks; the list given, or a new one.
template <class TList, class TArray, class Pred> TList* CollectWhere(const TArray& array, TList* out, Pred&& pred) {
    std::unique_ptr<TList> made;
    TList* list = ListOrNew(out, made);
    for (int i = 0; i < array.GetSize(); ++i) {
        // Slots without an object are passed over, so the tests may take their element by
        // reference.
        auto* element = array.GetAtOrNull(i);
        if (element && pred(*element)) list->Add(element);
    }
    // Gives up ownership of a list made here: a caller that passed null must delete the result.
    // When a list was passed in, made is empty and this does nothing.
    made.release();
    return list;
}

// One rule for fleets and submarine forces: the numbers 0-98 that no Japanese force bears.
template <class TArray> void ListFreeNumbers(const TArray& forces, CDWordArray& numbers) {
    // Indexed by force number. Allied forces leave no mark, so their numbers still show as free.
    bool used[kForceNumberCount] = {};
    for (int i = 0; i < forces.GetSize(); ++i) {
        const auto* force = forces.GetAtOrNull(i);
        // The range test protects the table: a Japanese force with a number outside it takes none
        // of the listed numbers.
        if (force && force->GetSide() == kSideJapan && force->m_nNumber >= 0 && force->m_nNumber < kForceNumberCount)
            used[force->m_nNumber] = true;
    }
    // The old contents go first, so the caller gets just the free numbers, in ascending order.
    numbers.RemoveAll();
    for (int n = 0; n < kForceNumberCount; ++n)
        if (!used[n]) numbers.Add(static_cast<DWORD>(n));
}

// Takes the lowest index whose force has no ship at it, or null when each force has one. A caller
// that removes the result must search again, since the indexes behind it shift.
template <class TForce, class TArray> TForce* FirstEmptyForce(const TArray& forces, const CShipArray& ships) {
    for (int i = 0; i < forces.GetSize(); ++i) {
        TForce* force = forces.GetAtOrNull(i);
        if (force && !ships.HasShipAt(force)) return force;
    }
    return nullptr;
}

// The home fleet of the Allies waits at its country for the ships that will join it.
bool IsKeptEmptyFleet(const CTF& fleet) { return fleet.IsAllied() && IsCountry(fleet.m_pPortBase); }

// Kept fleets are passed over inside the search, not by the caller. With a kept fleet at index 0
// and a removable one at index 1 it returns the second, and null really means that nothing is left
// to remove.
CTF* FirstRemovableEmptyFleet(const CTFArray& fleets, const CShipArray& ships) {
    for (int i = 0; i < fleets.GetSize(); ++i) {
        CTF* fleet = fleets.GetAtOrNull(i);
        if (fleet && !ships.HasShipAt(fleet) && !IsKeptEmptyFleet(*fleet)) return fleet;
    }
    return nullptr;
}

// The next free number of a series after the last one handed out, wrapping from 999 to 1; 0 when
// all are borne. A last number outside 1-998 starts the walk at 1.
int NextFreeNumber(const CShipArray& ships, int nameBase, int last) {
    int used[kNumbersPerSeries] = {};
    MarkUsedNumbers(ships, used, nameBase, kSideAllied);
    int n = last + 1;
    // A last number of 999 gives 1000 here, one past the table, and starts again at 1. A negative
    // last number does the same.
    if (n < 1 || n > kLastNumber) n = 1;
    // The bound ends the walk when all numbers are borne. With last at 998 and 999 taken, n goes
    // from 999 to 1 and the search carries on from there.
    for (int walked = 0; walked < kNumbersPerSeries; ++walked) {
        if (!used[n]) return n;
        n = n >= kLastNumber ? 1 : n + 1;
    }
    return 0;
}

// T may be CBasePoint or a class derived from it; the comparison converts to the base type, so one
// object is recognised through either kind of pointer.
template <class T> void ClearIfEqual(T*& pointer, const CBasePoint* object) {
    if (pointer == object) pointer = nullptr;
}

// Every object a ship can lie at.
template <class Fn> void ForEachShipHolder(CTamrelDoc& doc, Fn&& fn) {
    // The cast from CObject relies on these five arrays holding nothing but CBasePoint objects. A
    // further kind of ship location has to be added here, or ForgetMapObject and the full recounts
    // would pass it over.
    for (CObArray* points : std::initializer_list<CObArray*>{&doc.m_BaseArray, &doc.m_UsMainlandBaseArray,
                                                             &doc.m_CountryArray, &doc.m_TFArray, &doc.m_SFArray}) {
        for (int i = 0; i < points->GetSize(); ++i)
            if (auto* point = static_cast<CBasePoint*>(points->GetAt(i))) fn(*point);
    }
}

// Whatever still names the object would dangle once it is deleted. The ships' snapshots go with
// them: a port action taken back must not bring the old location back.
void ForgetMapObject(CTamrelDoc& doc, const CBasePoint* object) {
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        for (CShip* ship = doc.m_ShipArray.GetAtOrNull(i); ship; ship = ship->GetNewestSnapshot())
            ship->ClearLocationIf(object);
    }
    doc.m_TFArray.ClearTargetRefs(object);
    for (int i = 0; i < doc.m_TFArray.GetSize(); ++i)
        if (CTF* fleet = doc.m_TFArray.GetAtOrNull(i)) ClearIfEqual(fleet->m_pDeparture, object);
    for (int i = 0; i < doc.m_SFArray.GetSize(); ++i)
        if (CSF* force = doc.m_SFArray.GetAtOrNull(i)) ClearIfEqual(force->m_pDestination, object);
    ForEachShipHolder(doc, [object](CBasePoint& point) { ClearIfEqual(point.m_pLink, object); });
    // The scenario header keeps map pointers of its own, in single fields and in tables. A new
    // pointer of this kind in the header needs a line here as well.
    CSinarioHeader& header = doc.m_SinarioHeader;
    ClearIfEqual(header.m_pLastLandingTarget, object);
    ClearIfEqual(header.m_pPrevLandingTarget, object);
    ClearIfEqual(header.m_pBattleArea, object);
    for (CBasePoint*& recon : header.m_apPastRecon)
        ClearIfEqual(recon, object);
    // The two ends of a raid are cleared separately, and the record itself stays: a raid whose
    // target fleet is removed keeps its origin.
    for (CSinarioHeader::LostRaid& raid : header.m_aLostRaids) {
        ClearIfEqual(raid.m_pOrigin, object);
        ClearIfEqual(raid.m_pTarget, object);
    }
    for (CSinarioHeader::LostConvoy& convoy : header.m_aLostConvoys)
        ClearIfEqual(convoy.m_pTarget, object);
}

} // namespace

// --- creating and removing forces

CTF* CTamrelDoc::CreateFleet() {
    auto fleet = std::make_unique<CTF>();
    CTF* made = fleet.get();
    m_TFArray.Add(fleet.release());
    // The array owns the fleet from here on. The caller's pointer is borrowed and ends with the
    // fleet's removal.
    return made;
}

// Hands a fleet made elsewhere over to the document. It must be allocated on the heap and belong
// to no one else, because the array deletes it on removal.
void CTamrelDoc::AddFleet(CTF* fleet) {
    if (fleet) m_TFArray.Add(fleet);
}

CSF* CTamrelDoc::CreateSubForce() {
    auto force = std::make_unique<CSF>();
    CSF* made = force.get();
    m_SFArray.Add(force.release());
    return made;
}

// Ownership passes as in AddFleet; null is ignored.
void CTamrelDoc::AddSubForce(CSF* force) {
    if (force) m_SFArray.Add(force);
}

// An index without a fleet does nothing. No notice goes out from here, so code that must tell the
// rest of the program goes through RemoveForce.
void CTamrelDoc::RemoveFleetAt(int index) {
    CTF* fleet = m_TFArray.GetAtOrNull(index);
    if (!fleet) return;
    // Must come before the deletion: it matches references by the fleet's address, and after the
    // next line those left would point at freed memory.
    ForgetMapObject(*this, fleet);
    m_TFArray.RemoveOwnedElementAt(index);
}

void CTamrelDoc::RemoveSubForceAt(int index) {
    CSF* force = m_SFArray.GetAtOrNull(index);
    if (!force) return;
    ForgetMapObject(*this, force);
    m_SFArray.RemoveOwnedElementAt(index);
}

// Finds out by address which of the two arrays holds the force, and removes it there. The caller's
// pointer is dead afterwards.
void CTamrelDoc::RemoveForce(CBasePoint* force) {
    if (!force) return;
    // The notice goes out while the force still exists and its ships still name it, so receivers
    // can read it and drop their own pointers.
    NotifyObjectChanged(kObjectChangedForceRemoving, force, 0);
    if (const int index = m_TFArray.IndexOfObject(force); index >= 0) {
        RemoveFleetAt(index);
    } else if (const int sub = m_SFArray.IndexOfObject(force); sub >= 0) {
        RemoveSubForceAt(sub);
    }
}

// The result tells whether the force was given up. One that still has a ship at it stays and gives
// false, as does null.
bool CTamrelDoc::RemoveBeatenForce(CBasePoint* force) {
    if (!force || m_ShipArray.HasShipAt(force)) return false;
    RemoveForce(force);
    return true;
}

// Ends the force's orders, lets the base receive it and, with dissolve set, deletes it. After a
// call with dissolve set the caller must not use the force again.
void CTamrelDoc::EnterPort(CBase* base, CBasePoint* force, int dissolve) {
    if (!base || !force) return;
    force->SetSeaCommandDone();
    CTF* fleet = IsTF(force) ? static_cast<CTF*>(force) : nullptr;
    CSF* sub = IsSF(force) ? static_cast<CSF*>(force) : nullptr;
    if (fleet) {
        fleet->m_pTarget = nullptr;
        fleet->m_Move.Clear();
    }
    if (sub) {
        sub->m_pDestination = nullptr;
        sub->m_Move.Clear();
    }
    // Has to precede RemoveForce: removal clears the location of ships still lying at the force,
    // so the base must have taken them over by then.
    base->ReceiveForce(*force, dissolve != 0, m_ShipArray);
    if (dissolve) {
        RemoveForce(force);
    } else if (fleet) {
        fleet->m_Move.Clear();
    }
}

// Drops the force's target and hands it to the country. With Attu Japanese, a force bound for the
// country with data id 2 goes to the entry at index 3 instead; with Attu in other hands, or not
// found, the country stays as given.
void CTamrelDoc::SendForceHome(CCountry* country, CBasePoint* force) {
    if (!country || !force) return;
    if (IsTF(force)) static_cast<CTF*>(force)->m_pTarget = nullptr;
    if (IsSF(force)) static_cast<CSF*>(force)->m_pDestination = nullptr;
    if (country->m_nDataId == kAleutianCountryId) {
        const CBase* attu = FindBaseByName(kAttuBase);
        // Without the detour country the force goes home the way it meant to.
        if (attu && attu->GetSide() == kSideJapan)
            if (CCountry* detour = m_CountryArray.GetAtOrNull(kAleutianDetourCountry)) country = detour;
    }
    force->SetSeaCommandDone();
    country->ReceiveForce(force, *this);
}

// Searches from the start after each removal, since the array has shrunk and its indexes have
// moved. The loops end because a force found here leaves its array. Fleets that IsKeptEmptyFleet
// names survive.
void CTamrelDoc::RemoveEmptyForces() {
    while (CTF* fleet = FirstRemovableEmptyFleet(m_TFArray, m_ShipArray))
        RemoveForce(fleet);
    while (CSF* force = FirstEmptyForce<CSF>(m_SFArray, m_ShipArray))
        RemoveForce(force);
}

// Removes at most one force a call, and a submarine force only when no removable fleet is left.
// Two empty fleets and one empty submarine force therefore take three calls.
void CTamrelDoc::RemoveOneEmptyForce() {
    if (CTF* fleet = FirstRemovableEmptyFleet(m_TFArray, m_ShipArray)) {
        RemoveForce(fleet);
    } else if (CSF* force = FirstEmptyForce<CSF>(m_SFArray, m_ShipArray)) {
        RemoveForce(force);
    }
}

// Fleets and submarine forces are numbered independently: a number borne by a fleet can still be
// free for a submarine force.
void CTamrelDoc::ListFreeForceNumbers(int fleets, CDWordArray& numbers) const {
    if (fleets)
        ListFreeNumbers(m_TFArray, numbers);
    else
        ListFreeNumbers(m_SFArray, numbers);
}

void CTamrelDoc::ClearEncounters() {
    m_TFArray.ClearEncounteredAll();
    for (int i = 0; i < m_SFArray.GetSize(); ++i)
        if (CSF* force = m_SFArray.GetAtOrNull(i)) force->SetEncountered(0);
}

// --- ships and other records

void CTamrelDoc::AddShip(CShip* ship) {
    if (ship) m_ShipArray.Add(ship);
}

void CTamrelDoc::AddMoveStock(CMoveStock* order) {
    if (order) m_MoveStockArray.Add(order);
}

// Cuts the ties to the ship, then deletes it; the caller's pointer is dead afterwards.
void CTamrelDoc::RemoveShip(CShip* ship) {
    if (!ship) return;
    // Done before the notice, so whoever looks through the ships in answer to it no longer finds
    // this one at its old place.
    ship->m_pLocation = nullptr;
    NotifyObjectChanged(kObjectChangedShipRemoving, ship, 0);
    // Snapshots are walked as well as the ships, because an older state brought back could
    // otherwise name the deleted ship as its repair ship.
    for (int i = 0; i < m_ShipArray.GetSize(); ++i) {
        for (CShip* other = m_ShipArray.GetAtOrNull(i); other; other = other->GetNewestSnapshot())
            other->ClearRepairShipIf(ship);
    }
    m_ShipArray.RemoveAndDelete(ship);
}

void CTamrelDoc::RemoveShips(const CShipArray& ships) {
    // The list may be the document's own array, which shrinks with every removal.
    CShipArray listed;
    listed.CopyList(ships);
    // Empty entries need no test here, as RemoveShip ignores null.
    for (int i = 0; i < listed.GetSize(); ++i)
        RemoveShip(listed.GetAtOrNull(i));
}

// Remembers the number in the header so that the next call goes on after it: with 41 last and 42
// borne it stores 43 and returns 11043. When all of 1-999 are borne it returns the bare base 11000
// and leaves the header alone.
int CTamrelDoc::NextAlliedMerchantNumber() {
    const int n = NextFreeNumber(m_ShipArray, kMerchantNameBase, m_SinarioHeader.m_nLastMerchantNumber);
    if (n != 0) m_SinarioHeader.m_nLastMerchantNumber = n;
    return kMerchantNameBase + n;
}

// Works like NextAlliedMerchantNumber with a counter of its own: after 999 the walk wraps, and
// with 1 free the result is 16001.
int CTamrelDoc::NextLstNumber() {
    const int n = NextFreeNumber(m_ShipArray, kLstNameBase, m_SinarioHeader.m_nLastLandingShipNumber);
    if (n != 0) m_SinarioHeader.m_nLastLandingShipNumber = n;
    return kLstNameBase + n;
}

// The marks belong to the name pool, not to the ships. Clearing them first frees the names of
// ships that are gone.
void CTamrelDoc::MarkUsedShipNames() {
    ClearShipNameUse();
    for (int i = 0; i < m_ShipArray.GetSize(); ++i)
        if (const CShip* ship = m_ShipArray.GetAtOrNull(i)) ship->MarkNameInUse();
}

// Turns the scheduled entry into an Allied ship lying at the US yard. Returns null when no entry
// with a class is due, no name can be had or the yard is not found; otherwise the ship already
// belongs to m_ShipArray and the pointer is borrowed.
CShip* CTamrelDoc::CreateScheduledUsShip() {
    const CUsaShipProduct* entry = m_UsShipSchedule.SelectShipsInDock();
    if (!entry || !entry->m_pClass) {
        FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*s沈没予定なし", 2, "");
        return nullptr;
    }
    CString date;
    FormatTurn(entry->m_nTurn, date);
    FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*s沈没予定%s %s", 2, "", entry->m_pClass->m_strName.GetString(),
                 date.GetString());
    ClearShipNameUse();
    CShipNameArray& pool = GetShipNamePool();
    int nameId = entry->m_nShipNameIndex;
    const CShipName* name = pool.GetAtOrNull(nameId);
    if (!name || name->m_bInUse) nameId = pool.PickName(*entry->m_pClass);
    CShipName* picked = pool.GetAtOrNull(nameId);
    if (!picked) return nullptr;
    // The lookups that can fail stand before the ship is made, so an early return adds nothing to
    // the ship array.
    CBase* yard = m_UsMainlandBaseArray.FindByName(kUsYardBase);
    if (!yard) return nullptr;

    auto ship = std::make_unique<CShip>();
    ship->m_pClass = entry->m_pClass;
    // Needs m_pClass, which is therefore set first. The fields assigned below come after it so
    // that they keep their values whatever it fills in.
    ship->InitFromClass();
    ship->m_nAllegiance = kSideAllied;
    ship->m_nState = kShipStateNotMoved;
    ship->m_pLocation = yard;
    ship->m_nNameId = nameId;
    picked->m_bInUse = 1;
    ++picked->m_nUseCount;
    CShip* made = ship.get();
    m_ShipArray.Add(ship.release());
    return made;
}

// Goes through the landing ships and their two cargo slots, takes each planned load off the ship
// and gathers what lands in one list, which the caller owns. Ships without cargo are skipped.
std::unique_ptr<CCorpsListPlus> CTamrelDoc::UnloadLandingForce(const ILandingShips& landing) {
    auto ashore = std::make_unique<CCorpsListPlus>();
    for (int i = 0; i < landing.GetLandingShipCount(); ++i) {
        CShip* ship = landing.GetLandingShip(i);
        if (!ship || !ship->m_pCargo) continue;
        CCarryList& cargo = *ship->m_pCargo;
        for (int slot = 0; slot < kLandingSlots; ++slot) {
            const int amount = landing.GetLandingLoad(i, slot);
            if (amount == 0) continue;
            if (CCorps* type = cargo.GetCorps(slot)) {
                // Loads of one corps type share an entry: two ships that each land 3 of it give a
                // single entry with 6.
                const int at = ashore->FindOrAdd(type);
                ashore->AddCount(at, CCorpsList::kNotMoved, amount);
            } else if (cargo.GetMaterial(slot) == kMaterialAmmunition) {
                ashore->AddAmmo(amount);
            }
            cargo.SubtractAmount(slot, CCarryList::kNotMoved, amount);
        }
        // Waits until both slots are done. The planned loads are looked up by slot number, and
        // closing gaps earlier could move the second slot's cargo before its turn.
        cargo.Compact();
    }
    return ashore;
}

// --- force totals

BOOL CTamrelDoc::HasShipInPort(const CBasePoint* base) const {
    // Without this test a null base would equal the null port base of a fleet at sea, and the
    // answer would be TRUE.
    if (!base) return FALSE;
    for (int i = 0; i < m_ShipArray.GetSize(); ++i) {
        const CShip* ship = m_ShipArray.GetAtOrNull(i);
        if (!ship || !ship->m_pLocation) continue;
        // A ship lying at the base itself counts unless it is in dock; one in a fleet counts
        // through the fleet's port base.
        if (ship->m_pLocation == base && ship->m_nState != kShipStateInDock) return TRUE;
        if (IsTF(ship->m_pLocation) && ship->m_pLocation->GetPortBase() == base) return TRUE;
    }
    return FALSE;
}

// With null all holders are counted, otherwise just the given one. The ships are walked in full
// either way, as a holder does not list its own.
void CTamrelDoc::RecountShipSteps(CBasePoint* object) {
    // Every object a ship can lie at is counted afresh, countries and the US mainland too: what is
    // not zeroed would gain its ships' steps again with every recount.
    if (object)
        object->ClearShipSteps();
    else
        ForEachShipHolder(*this, [](CBasePoint& point) { point.ClearShipSteps(); });
    for (int i = 0; i < m_ShipArray.GetSize(); ++i) {
        const CShip* ship = m_ShipArray.GetAtOrNull(i);
        if (!ship || !ship->IsAfloat() || !ship->m_pLocation) continue;
        CBasePoint* location = ship->m_pLocation;
        CBasePoint* port = location->GetPortBase();
        // A ship in a force that lies in port counts twice in a full recount, once for the force
        // and once for the port. When a single base is asked for, only the second line adds
        // anything for such a ship.
        if (!object || location == object) location->AddShipSteps(ship->m_pClass);
        if (port && (!object || port == object)) port->AddShipSteps(ship->m_pClass);
    }
}

// Null stands for all holders, as in RecountShipSteps. The old tally is cleared first because the
// ship array adds to what it finds.
void CTamrelDoc::RecountShipTypes(CBasePoint* object) {
    if (object)
        object->ClearShipTally();
    else
        ForEachShipHolder(*this, [](CBasePoint& point) { point.ClearShipTally(); });
    m_ShipArray.TallyAfloatShips(object);
}

// The reset is what lets a speed rise again: the ships only lower the figure, so a fleet that lost
// its slowest ship would otherwise keep that ship's speed.
void CTamrelDoc::UpdateFleetSpeeds() {
    for (int i = 0; i < m_TFArray.GetSize(); ++i) {
        if (CTF* fleet = m_TFArray.GetAtOrNull(i)) {
            fleet->m_Totals.m_nBattleSpeed = kStartSpeed;
            fleet->m_Totals.m_nCruiseSpeed = kStartSpeed;
        }
    }
    m_ShipArray.UpdateFleetSpeeds();
}

void CTamrelDoc::UpdateSubForceSpeeds() {
    for (int i = 0; i < m_SFArray.GetSize(); ++i) {
        if (CSF* force = m_SFArray.GetAtOrNull(i)) {
            force->m_Totals.m_nBattleSpeed = kStartSpeed;
            force->m_Totals.m_nCruiseSpeed = kStartSpeed;
        }
    }
    m_ShipArray.UpdateSubForceSpeeds();
}

// Follows the pattern of UpdateFleetSpeeds, from a starting value for ranges.
void CTamrelDoc::UpdateFleetRanges() {
    for (int i = 0; i < m_TFArray.GetSize(); ++i)
        if (CTF* fleet = m_TFArray.GetAtOrNull(i)) fleet->m_Totals.m_nRange = kStartRange;
    m_ShipArray.UpdateFleetRanges();
}

void CTamrelDoc::UpdateSubForceRanges() {
    for (int i = 0; i < m_SFArray.GetSize(); ++i)
        if (CSF* force = m_SFArray.GetAtOrNull(i)) force->m_Totals.m_nRange = kStartRange;
    m_ShipArray.UpdateSubForceRanges();
}

// A sum rather than a minimum, so it starts at zero. Without the reset a second recount would add
// the same aircraft again.
void CTamrelDoc::RecountFleetAircraft() {
    for (int i = 0; i < m_TFArray.GetSize(); ++i)
        if (CTF* fleet = m_TFArray.GetAtOrNull(i)) fleet->SetCarriedAircraft(0);
    m_ShipArray.AddFleetAircraft();
}

void CTamrelDoc::RecountSubForceAircraft() {
    for (int i = 0; i < m_SFArray.GetSize(); ++i)
        if (CSF* force = m_SFArray.GetAtOrNull(i)) force->SetCarriedAircraft(0);
    m_ShipArray.AddSubForceAircraft();
}

// Cargo is summed like the aircraft, so each fleet's old total must go before the ships add
// theirs.
void CTamrelDoc::RecountFleetCargo() {
    for (int i = 0; i < m_TFArray.GetSize(); ++i)
        if (CTF* fleet = m_TFArray.GetAtOrNull(i)) fleet->ClearCargo();
    m_ShipArray.AddFleetCargo();
}

void CTamrelDoc::RecountSubForceCargo() {
    for (int i = 0; i < m_SFArray.GetSize(); ++i)
        if (CSF* force = m_SFArray.GetAtOrNull(i)) force->ClearCargo();
    m_ShipArray.AddSubForceCargo();
}

// --- queries

CBasePointArray* CTamrelDoc::GetBasesNear(CPoint point, int side, CBasePointArray* out) const {
    return CollectWhere(m_BaseArray, out, [&](const CBase& base) {
        return IsSide(base, side) && IsOnMap(base) && InNearSquare(base, point);
    });
}

CBasePointArray* CTamrelDoc::GetFleetsNear(CPoint point, int side, CBasePointArray* out) const {
    return CollectWhere(m_TFArray, out, [&](const CTF& fleet) {
        return IsSide(fleet, side) && IsOnMap(fleet) && InNearSquare(fleet, point);
    });
}

CBasePointArray* CTamrelDoc::GetVisibleFleetsNear(CPoint point, int side, CBasePointArray* out) const {
    return CollectWhere(m_TFArray, out, [&](const CTF& fleet) {
        // The flags are asked of fleets of either side: one that is neither detected nor scouted
        // is left out even when the caller asks for its own side.
        return (fleet.m_bDetected || fleet.IsScouted()) && IsSide(fleet, side) && IsOnMap(fleet) &&
               InNearSquare(fleet, point);
    });
}

CBasePointArray* CTamrelDoc::GetSubForcesNear(CPoint point, int side, CBasePointArray* out) const {
    return CollectWhere(m_SFArray, out, [&](const CSF& force) {
        return IsSide(force, side) && IsOnMap(force) && InNearSquare(force, point);
    });
}

CBasePointArray* CTamrelDoc::GetFleetsAtBase(const CBasePoint* base, CBasePointArray* out) const {
    // A null base picks nothing. Without that test it would match the fleets whose m_pPortBase is
    // null.
    return CollectWhere(m_TFArray, out, [&](const CTF& fleet) { return base && fleet.m_pPortBase == base; });
}

CBasePointArray* CTamrelDoc::GetSubForcesAtBase(const CBasePoint* base, CBasePointArray* out) const {
    return CollectWhere(m_SFArray, out, [&](const CSF& force) { return base && force.m_pPortBase == base; });
}

void CTamrelDoc::DropShiplessForces(CBasePointArray& forces) const {
    // Runs from the end so that a removal moves only entries already tested. Going forward, the
    // entry after a removed one would slip into its place and be missed.
    for (int i = forces.GetSize() - 1; i >= 0; --i)
        if (!m_ShipArray.HasShipAt(forces.GetAtOrNull(i))) forces.RemoveAt(i);
}

// The object is not left out of its own result: a base on the map lies at distance 0 from itself
// and is listed. PrepareLandingCandidates gets a strike's own base this way.
CBasePointArray* CTamrelDoc::GetSameSideBasesNear(const CBasePoint& object, CBasePointArray* out) const {
    return CollectWhere(m_BaseArray, out, [&](const CBase& base) {
        return base.GetSide() == object.GetSide() && IsWithin(base, object, kSameSideNearCells);
    });
}

CBasePointArray* CTamrelDoc::GetSameSideFleetsNear(const CBasePoint& object, CBasePointArray* out) const {
    return CollectWhere(m_TFArray, out, [&](const CTF& fleet) {
        return fleet.GetSide() == object.GetSide() && IsWithin(fleet, object, kSameSideNearCells);
    });
}

CBasePointArray& CTamrelDoc::CollectFleetsNearBase(const CBasePoint& object, bool fairWeather,
                                                   CBasePointArray& out) const {
    m_TFArray.CollectBySideWithin(object.GetSide(), object.GetPosition(), kNearbyFleetCells,
                                  fairWeather ? &m_Weather : nullptr, out);
    return out;
}

CBasePointArray* CTamrelDoc::GetBasesInRange(CPoint point, int rangeKm, CBasePointArray* out) const {
    return m_BaseArray.CollectInRange(point, rangeKm, out);
}

CBasePointArray& CTamrelDoc::CollectJointAttackPoints(const CBase& base, CBasePointArray& out) const {
    base.GetNeighbours(&out);
    m_TFArray.CollectJapaneseNear(base, out);
    return out;
}

CBaseArray* CTamrelDoc::GetFriendlyBasesNear(CPoint point, CBaseArray* out) const {
    return m_BaseArray.CollectFriendlyNear(point, out);
}

int CTamrelDoc::CountBasesNear(CPoint point, int all) const { return m_BaseArray.CountNear(point, all != 0); }

CBaseArray* CTamrelDoc::GetHomeBases(CBaseArray* out) const {
    return CollectWhere(m_BaseArray, out, [](const CBase& base) { return base.m_nRegion == 0; });
}

void CTamrelDoc::GetHomeTownBases(CBaseArray& size4, CBaseArray& size3) const {
    CollectWhere(m_BaseArray, &size4, [](const CBase& base) { return base.m_nRegion == 0 && base.m_nSettlement == 4; });
    CollectWhere(m_BaseArray, &size3, [](const CBase& base) { return base.m_nRegion == 0 && base.m_nSettlement == 3; });
}

// Makes one pass for each size instead of a single pass, which puts towns of settlement 4 first,
// then 3, then 2. Within a size the order of m_BaseArray holds.
CBaseArray* CTamrelDoc::GetHomeTownBasesBySize(CBaseArray* out) const {
    std::unique_ptr<CBaseArray> made;
    // The list is settled before the passes so that they share it. Left to CollectWhere, a null
    // out would give a separate list for each size.
    CBaseArray* list = ListOrNew(out, made);
    for (const int size : kHomeTownSizes)
        CollectWhere(m_BaseArray, list,
                     [size](const CBase& base) { return base.m_nRegion == 0 && base.m_nSettlement == size; });
    made.release();
    return list;
}

CBaseArray* CTamrelDoc::GetMiningBases(CBaseArray* out) const {
    return CollectWhere(m_BaseArray, out, [](const CBase& base) {
        return base.GetOwner() == kSideJapan && base.m_nResource != kMaterialNone;
    });
}

CBaseArray* CTamrelDoc::GetFactoryBases(CBaseArray* out) const {
    return CollectWhere(m_BaseArray, out, [](const CBase& base) {
        if (base.GetOwner() != kSideJapan) return false;
        for (const int factory : kListedFactories)
            if (base.m_nFactory == factory) return true;
        return false;
    });
}

// Looks only at the first kMainBaseCount entries and takes the first with the wanted plant, the
// army's when army is nonzero, else the navy's. The result therefore depends on the order of the
// base array.
CBase* CTamrelDoc::FindAircraftPlantBase(int army) const {
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        CBase* base = m_BaseArray.GetAtOrNull(i);
        if (base && (army ? base->m_bArmyAirPlant : base->m_bNavyAirPlant)) return base;
    }
    return nullptr;
}

void CTamrelDoc::GetDockedShips(const CBasePoint* yard, CShip* table[CShipArray::kDockCount]) const {
    m_ShipArray.FillDockTable(yard, table);
}

CClassArray* CTamrelDoc::GetSameHullClasses(const CClass* shipClass, CClassArray* out) const {
    return m_ClassArray.CollectSameHull(shipClass, out);
}

CClassArray* CTamrelDoc::GetBuildableClasses(int mode, CClassArray* out) const {
    return m_ClassArray.CollectBuildable(mode, out);
}

// The table is zeroed here because the ship array adds to it; callers need not prepare it.
void CTamrelDoc::SumCargoAt(const CBasePoint* point, int amounts[kMaterialCount]) const {
    for (int i = 0; i < kMaterialCount; ++i)
        amounts[i] = 0;
    m_ShipArray.SumCargoAt(point, amounts);
}

void CTamrelDoc::TallyAircraftKindsAt(const CBasePoint* point, int counts[CShipArray::kAircraftKindSplitCount]) const {
    for (int i = 0; i < CShipArray::kAircraftKindSplitCount; ++i)
        counts[i] = 0;
    m_ShipArray.TallyAircraftKindsAt(point, counts);
}

void CTamrelDoc::FormatEmbarkedCorpsAt(const CBasePoint* point, CString& troops, CString& tanks) const {
    // Index 0 takes the troops and index 1 the tanks. Starting from zero, a point with no embarked
    // corps gives the text 0 for both.
    int counts[2] = {};
    m_ShipArray.SumEmbarkedCorpsAt(point, counts);
    troops.Format("%d", counts[0]);
    tanks.Format("%d", counts[1]);
}

// The three lists run in parallel: entry i of notMoved and of moved belongs to objects[i]. With 2
// bases and 3 ships, notMoved gets 5 values but moved only 2, and the closing loop adds 3 zeros to
// bring them level.
void CTamrelDoc::FindMaterial(int material, CObArray& objects, CDWordArray& notMoved, CDWordArray& moved) const {
    CBaseArray bases;
    m_BaseArray.CollectStockHolders(material, bases, notMoved, moved);
    objects.Append(bases);
    CShipArray ships;
    CPtrArray spare;
    m_ShipArray.CollectMaterialCargo(material, ships, notMoved, spare);
    objects.Append(ships);
    // The ships carry only what has not moved yet.
    for (int i = 0; i < ships.GetSize(); ++i)
        moved.Add(0);
}

void CTamrelDoc::FindAircraftType(const CAir* type, CObArray& objects, CDWordArray& notMoved,
                                  CDWordArray& moved) const {
    CBaseArray bases;
    m_BaseArray.CollectAircraftHolders(type, bases, notMoved, moved);
    // The bases join the objects before the ships are collected. The ships are appended straight
    // to the same lists, and the other order would pair counts with the wrong objects.
    objects.Append(bases);
    m_ShipArray.CollectAircraftType(type, objects, notMoved, moved);
    // The US mainland is searched only with this check flag set, and comes last.
    if (CheckFlags[CFDATAFREE]) {
        CBaseArray usBases;
        m_UsMainlandBaseArray.CollectAircraftHolders(type, usBases, notMoved, moved);
        objects.Append(usBases);
    }
}

// Each base asks its own garrison: a garrison with a free slot does not hold the type.
void CTamrelDoc::FindCorpsType(const CCorps* type, CObArray& objects, CDWordArray& notMoved, CDWordArray& moved) const {
    auto collect = [&](const CBaseArray& from) {
        CBaseArray bases;
        for (int i = 0; i < from.GetSize(); ++i)
            if (CBase* base = from.GetAtOrNull(i)) base->CollectCorpsHolding(type, bases, notMoved, moved);
        objects.Append(bases);
    };
    collect(m_BaseArray);
    m_ShipArray.CollectCargoCorps(type, objects, notMoved, moved);
    if (CheckFlags[CFDATAFREE]) collect(m_UsMainlandBaseArray);
}

void CTamrelDoc::CollectEnemiesNear(const CBasePoint& mover, CObArray& out) const {
    m_TFArray.CollectEnemiesNear(mover, out);
    // Submarine forces are looked for only when the mover is a fleet, so a moving submarine force
    // meets fleets alone.
    if (IsTF(&mover)) m_SFArray.CollectEnemiesNear(mover, out);
}

// Compares the port's free steps with those of the whole force; an exact fit is let in. With a
// capacity of 20 and 14 steps in port, 6 are left: a force of 6 may enter, one of 7 may not.
int CTamrelDoc::CanEnterPort(const CBase* base, const CBasePoint* force) const {
    if (!base || !force) return 0;
    CShipArray inPort;
    m_ShipArray.CollectShipsAtBase(base, &inPort);
    const int room = base->GetPortStepCapacity() - inPort.GetTotalSteps();
    return room >= m_ShipArray.GetTotalStepsAt(force) ? 1 : 0;
}

bool CTamrelDoc::HasShipUsingBase(const CBasePoint* base) const { return m_ShipArray.HasShipUsingBase(base); }

// Compares addresses without reading through the pointer, so it can be asked about an object that
// may already be deleted. Ships and countries are not searched and give 0.
int CTamrelDoc::IsLiveObject(const CObject* object) const {
    if (!object) return 0;
    for (const CObArray* points :
         std::initializer_list<const CObArray*>{&m_BaseArray, &m_UsMainlandBaseArray, &m_TFArray, &m_SFArray}) {
        for (int i = 0; i < points->GetSize(); ++i)
            if (points->GetAt(i) == object) return 1;
    }
    return 0;
}

// Refills the group's own list with the places its aircraft may land and returns the origin's
// position. The list stays empty without an origin or for an Allied strike.
CPoint CTamrelDoc::PrepareLandingCandidates(ILandingStrikeGroup& group) const {
    CBasePointArray& candidates = group.GetLandingCandidates();
    candidates.RemoveAll();
    CBasePoint* origin = group.GetStrikeOrigin();
    const CPoint position = origin ? origin->GetPosition() : CPoint(kNotPlaced, kNotPlaced);
    // Set before the early returns, so the list has a reference point in all cases, kNotPlaced on
    // both axes when there is no origin.
    candidates.m_ptReference = position;
    if (!origin || group.GetStrikeSide() == kSideAllied) return position;
    const int mission = group.GetStrikeMissionCode();
    // Strategic bombing from the US mainland and the counter-attack fly home to where they came from.
    const bool strategic = mission >= kAirMissionStrategicHigh && mission <= kAirMissionStrategicDay && IsBase(origin) &&
                           static_cast<const CBase*>(origin)->m_bWestCoast;
    if (strategic || mission == kAirMissionCounterAttack) {
        candidates.Add(origin);
        return position;
    }
    GetSameSideBasesNear(*origin, &candidates);
    GetSameSideFleetsNear(*origin, &candidates);
    return position;
}

// --- a change of a base's owner

void CTamrelDoc::CancelRailwaysAt(CBase& base) { m_TrainArray.OnBaseCaptured(&base); }

void CTamrelDoc::RemovePatrolOf(CBase& base) { m_PatrolArray.RemoveByBase(&base); }

void CTamrelDoc::RemoveTransportOf(CBase& base) { m_MoveStockArray.RemoveByBase(&base); }

// The loss goes into the open history entry; when none is open, nothing is recorded.
void CTamrelDoc::RecordLostShip(CShip& ship, int cause) {
    if (CHistory* entry = m_HistoryArray.GetOpenEntry()) entry->AddSunkShip(ship, cause);
}

// Adds fleets first, then submarine forces, to whatever out already holds.
void CTamrelDoc::CollectForcesBySide(int side, CBasePointArray& out) {
    CollectWhere(m_TFArray, &out, [side](const CTF& fleet) { return fleet.GetSide() == side; });
    CollectWhere(m_SFArray, &out, [side](const CSF& force) { return force.GetSide() == side; });
}

void CTamrelDoc::RemoveSovietShips(int all) { m_ShipArray.RemoveSovietShips(all != 0, *this); }
