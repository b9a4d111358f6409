// The rules the game runs over lists of ships: the turn processing of the ships, the repair
// choice, the Allied player's selections and picks, the battle screens' helpers and the changes
// diplomacy makes to whole navies.
#include "model/ShipArray.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/CorpsList.h"
#include "model/CorpsListPlus.h"
#include "model/Country.h"
#include "model/ShipCategory.h"
#include "model/TargetPick.h"
#include "model/Weather.h"

namespace {

// Trace channels of the check flags.
constexpr int kShipProductChannel = 26;
constexpr int kSeaSailChannel = 14;

// Ship types the rules name.
constexpr int kShipTypeArmouredCarrier = 0;
constexpr int kShipTypeLightCarrier = 2;
constexpr int kShipTypeRepairShip = 15; // 工作艦

// Countries by data id: where the Allies repair their ships, and the US west coast.
constexpr int kUsWestCoastId = 0;
constexpr int kBritainId = 2;

// Steps a home yard puts back in one turn.
constexpr int kHomeRepairSmall = 2;
constexpr int kHomeRepairLarge = 4;

// The first Panama state a ship waits in, and the last before it passes.
constexpr int kPanamaWaitStart = kShipStatePanamaLast;
constexpr int kPanamaWaitEnd = kShipStatePanamaFirst + 1;

// The draw is taken below this number, so a typhoon does 0 to 5 points of damage to a ship.
constexpr int kTyphoonHitRange = 6;

// FindRepairTarget: what a ship that cannot be repaired now scores, and the weight of its size.
constexpr int kNoRepairScore = 10000000;
constexpr int kRepairSizeWeight = 1000;

// A force of more ships than this with a battleship or enough carrier aircraft is a major force.
constexpr int kMajorForceShips = 7;
constexpr int kMajorForceAircraft = 100;

// A ship with fuel for no more than this many range steps heads home.
constexpr int kReturnFuelSteps = 5;
constexpr int kHeavyDamage = 3;
// A battleship with one round left in its main guns is as good as unarmed.
constexpr int kArmedMainGunUses = 1;

// Ships this fast or faster count as fast.
constexpr int kFastSpeed = 25;

// Frames of the raid-on-fleet screen over which the guns open fire.
constexpr int kFireFrameDraw = 90;
constexpr int kFramesPerStart = 10;

// Rows of the raid-on-base scene.
constexpr int kSceneBigRow = 3;
constexpr int kSceneSmallRow = 6;

// A ship without a class answers -1 here, 0 for its speed and false for the escort flag, so the
// rules below can ask without testing m_pClass first.
int NationOf(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->m_nNationality : -1; }
int SpeedOf(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->m_nSpeed : 0; }
bool HasEscortFlag(const CShip& ship) { return ship.m_pClass && ship.m_pClass->m_bLargeEscort; }

// Battleships and cruisers count as capital ships, carriers do not. The capital selections and
// both escort counts rest on this split.
bool IsCapital(const CShip& ship) {
    const int category = CategoryOf(ship);
    return category == kShipCategoryBattleship || category == kShipCategoryCruiser;
}

// IsCountry has to pass before the cast, because m_nDataId belongs to CCountry and the location
// may just as well be a base or a force at sea.
bool IsAtCountryOfId(const CShip& ship, int dataId) {
    return IsCountry(ship.m_pLocation) && static_cast<const CCountry*>(ship.m_pLocation)->m_nDataId == dataId;
}

// In a country any air group will do, even an empty one, because ServiceAlliedShips clears the
// aircraft of Allied ships there. Anywhere else the carrier needs at least half its group aboard.
bool IsReady(const CShip& ship, const AirGroupRules& rules) {
    return IsCountry(ship.m_pLocation) || ship.HasHalfAirGroup(rules.scenarioId, rules.airTypes);
}

int AircraftAboard(const CShip& ship) { return ship.m_pAirList ? ship.m_pAirList->GetTotal(CAirList::kBoth) : 0; }

// What a ship weighs when the Allied player builds a fleet: a carrier at home by the group it
// will take aboard, elsewhere by the aircraft it carries; any other ship by its size.
int FleetScore(const CShip& ship) {
    if (CategoryOf(ship) != kShipCategoryCarrier) return ship.GetFullSteps();
    // The aircraft aboard would say nothing here, as ServiceAlliedShips empties Allied carriers in
    // a country. A carrier whose class holds 90 scores 90 at home, but with 40 aboard at a base it
    // scores 40.
    if (IsCountry(ship.m_pLocation)) return ship.m_pClass->m_nMaxAircraft;
    return AircraftAboard(ship);
}

// Null slots are skipped; FillSlots is one source of them. The size is read again on each pass, so
// fn must neither remove from this list, which would skip a ship, nor add to it. The list being
// const does not protect the ships: fn may change them.
template <class Fn> void ForEachShip(const CShipArray& ships, Fn&& fn) {
    for (int i = 0; i < ships.GetSize(); ++i)
        if (CShip* ship = ships.GetAtOrNull(i)) fn(*ship);
}

template <class Pred> int CountShips(const CShipArray& ships, Pred&& pred) {
    int count = 0;
    ForEachShip(ships, [&](const CShip& ship) { count += pred(ship) ? 1 : 0; });
    return count;
}

// The count runs over the whole list even after a match, so pred is called for each ship and
// should have no side effects.
template <class Pred> bool AnyShip(const CShipArray& ships, Pred&& pred) { return CountShips(ships, pred) > 0; }

// The ships of the list, nulls left out, as they stand before a rule changes the list.
std::vector<CShip*> ShipsOf(const CShipArray& ships) {
    std::vector<CShip*> list;
    ForEachShip(ships, [&](CShip& ship) { list.push_back(&ship); });
    return list;
}

// The choice is complete before the caller acts on it, so the caller may then change or empty the
// list that was searched. List order is kept.
template <class Pred> std::vector<CShip*> ShipsWhere(const CShipArray& ships, Pred&& pred) {
    std::vector<CShip*> list;
    ForEachShip(ships, [&](CShip& ship) {
        if (pred(ship)) list.push_back(&ship);
    });
    return list;
}

// out becomes the ships that qualify; built aside first, so out may be the list itself.
template <class Pred> void SelectInto(const CShipArray& ships, CShipArray& out, Pred&& pred) {
    const std::vector<CShip*> chosen = ShipsWhere(ships, pred);
    // What out held before is lost. The Collect methods differ here: they add to what out already
    // holds.
    out.RemoveAll();
    for (CShip* ship : chosen)
        out.Add(ship);
}

// The Allied selections take only ships that could sail at once: fully fuelled, and with
// onlyFresh no worse than scratched.
template <class Pred> void SelectUsable(const CShipArray& ships, bool onlyFresh, CShipArray& out, Pred&& pred) {
    SelectInto(ships, out, [&](const CShip& ship) {
        if (!ship.IsFullyFuelled()) return false;
        if (onlyFresh && ship.GetDamageLevel() > 0) return false;
        return pred(ship);
    });
}

// This is the same threshold that onlyFresh uses in SelectUsable. Among fully fuelled ships of one
// kind, the damaged selection therefore takes exactly those that the onlyFresh selection leaves
// out.
bool IsDamagedLevel(const CShip& ship) { return ship.GetDamageLevel() > 0; }

// The index of the ship that wins against every other by better (the first of equals); -1 when
// the list holds no ship.
template <class Better> int IndexOfBest(const CShipArray& ships, Better&& better) {
    // best is set to the index of a real ship before better is first called, so both of its
    // arguments exist. A strict comparison is what lets the first of equals stay; with "not worse
    // than" the last would win.
    int best = -1;
    for (int i = 0; i < ships.GetSize(); ++i) {
        const CShip* ship = ships.GetAtOrNull(i);
        if (ship && (best < 0 || better(*ship, *ships.GetAtOrNull(best)))) best = i;
    }
    return best;
}

int IndexOfHighestScore(const CShipArray& ships) {
    return IndexOfBest(ships, [](const CShip& a, const CShip& b) { return FleetScore(a) > FleetScore(b); });
}

int IndexOfLowestScore(const CShipArray& ships) {
    return IndexOfBest(ships, [](const CShip& a, const CShip& b) { return FleetScore(a) < FleetScore(b); });
}

void TraceLine(int channel, const CString& line) { DebugTrace(channel, line); }

// Callers ask this before they build a line, so names and scores are not formatted when the trace
// is off.
bool IsSeaSailTraced() { return CheckFlags[CFUSASEASAIL] != 0; }

// Moves the ship at index into out; traced as one ship of an alternating pick.
void MovePicked(CShipArray& from, int index, CShipArray& out) {
    CShip* ship = from.TakeAt(index);
    out.Add(ship);
    if (!IsSeaSailTraced()) return;
    CString name;
    ship->GetShipName(name);
    CString line;
    line.Format("%*s%-14sを編成", 8, "", name.GetString());
    TraceLine(kSeaSailChannel, line);
}

// The search runs afresh for each pick because every move changes the list. The result is the
// number really moved, which is less than n when the ships run out.
template <class FindIndex> int PickBy(CShipArray& ships, int n, CShipArray& out, FindIndex&& find) {
    int moved = 0;
    while (moved < n) {
        const int index = find(ships);
        if (index < 0) break;
        out.Add(ships.TakeAt(index));
        ++moved;
    }
    return moved;
}

// kTargetAny lands in the default branch and matches no ship, so a caller has to handle that kind
// before asking. FilterByTargetKind and PickRandomTargets both do.
bool IsOfTargetKind(const CShip& ship, int kind) {
    const int category = CategoryOf(ship);
    switch (kind) {
    case CShipArray::kTargetBattleships:
        return category == kShipCategoryBattleship;
    case CShipArray::kTargetCarriers:
        return category == kShipCategoryCarrier;
    case CShipArray::kTargetCruisers:
        return category == kShipCategoryCruiser;
    case CShipArray::kTargetSmallShips:
        return category == kShipCategorySmall;
    case CShipArray::kTargetSubmarines:
        return category == kShipCategorySubmarine;
    case CShipArray::kTargetWarships:
        // Warships are defined by what they are not, so small ships and submarines count too and
        // this kind overlaps the narrower ones above.
        return category != kShipCategoryLargeTransport && category != kShipCategorySeaplaneTender &&
               category != kShipCategoryOther && category != kShipCategoryMerchant;
    default:
        return false;
    }
}

// The document removes every listed ship that passes pred; the walk ends first, so it never
// meets a deleted ship.
template <class Pred> void RemoveShipsWhere(const CShipArray& ships, IShipRemover& remover, Pred&& pred) {
    for (CShip* ship : ShipsWhere(ships, pred))
        remover.RemoveShip(ship);
}

// Changes the side and nothing else: place, state, fuel and cargo stay as they were.
template <class Pred> void SetAllegianceWhere(const CShipArray& ships, int allegiance, Pred&& pred) {
    ForEachShip(ships, [&](CShip& ship) {
        if (pred(ship)) ship.m_nAllegiance = allegiance;
    });
}

// The nation is captured by value, so the returned test stays valid after this function has ended.
auto NeutralOf(int nation) {
    return [nation](const CShip& ship) { return NationOf(ship) == nation && ship.m_nAllegiance == kSideNeutral; };
}

void FillSlots(CShipArray& line, int first, int slots, const CShipArray& source) {
    if (first < 0) return;
    // The copy lets source be the line itself. Slots past the end of the source are written as
    // null, which clears ships of an earlier filling: first 4, 3 slots and two ships give ships in
    // 4 and 5 and null in 6. Source ships beyond the slot count are left out.
    const std::vector<CObject*> from(source.begin(), source.end());
    for (int i = 0; i < slots; ++i) {
        CObject* ship = i < static_cast<int>(from.size()) ? from[static_cast<size_t>(i)] : nullptr;
        line.SetAtGrow(first + i, ship);
    }
}

} // namespace

// --- turn processing

void CShipArray::RepairAlliedShipsAtHome() {
    ForEachShip(*this, [](CShip& ship) {
        if (!IsAtCountryOfId(ship, kUsWestCoastId) && !IsAtCountryOfId(ship, kBritainId)) return;
        // Works together with the emptied tank below: after a repair the ship fails this test
        // until it is refuelled, which ServiceAlliedShips does for ships that have not moved. One
        // visit to the yard thus cannot be followed by another without fuel in between.
        if (ship.m_nAllegiance != kSideAllied || !ship.IsFullyFuelled()) return;
        const int category = CategoryOf(ship);
        // These two categories are not repaired at home. ServiceAlliedShips removes them instead
        // when it finds them damaged in a country.
        if (category == kShipCategoryLargeTransport || category == kShipCategoryMerchant) return;
        const bool small = category == kShipCategorySmall || category == kShipCategorySubmarine;
        // A result of zero leaves the ship with its fuel, so a ship that needed no work remains
        // ready to sail.
        if (ship.Repair(small ? kHomeRepairSmall : kHomeRepairLarge) == 0) return;
        // A ship out of the yard must take on fuel before it can be chosen again.
        ship.m_nFuel = 0;
        if (!CheckFlags[CFUSASHIPPRODUCT]) return;
        CString name;
        ship.GetShipName(name);
        CString line;
        line.Format("%*s%s修理", 2, "", name.GetString());
        TraceLine(kShipProductChannel, line);
    });
}

// Allied ships in a country or at a base give up their cargo and are then refuelled and rearmed.
// The order of the tests decides what a moved ship still gets: in a country it unloads but takes
// on no supplies, at a base it does neither.
void CShipArray::ServiceAlliedShips(const CWeather& weather, IShipRemover& remover) {
    // The walk runs over the ships as they stand: a removal takes the ship out of this array.
    for (CShip* ship : ShipsOf(*this)) {
        if (ship->m_nAllegiance != kSideAllied) continue;
        CBasePoint* location = ship->m_pLocation;
        if (IsCountry(location)) {
            ship->ClearAircraft();
            // The cargo itself stays: the country's loading clears it before it loads again.
            if (ship->m_pCargo) static_cast<CCountry*>(location)->AddCargoToStock(*ship->m_pCargo);
            const int category = CategoryOf(*ship);
            if ((category == kShipCategoryLargeTransport || category == kShipCategoryMerchant) && ship->IsDamaged()) {
                // The cargo has already gone into the country's stock, so it is not lost with the
                // hull. The ship may be deleted by this call, so nothing below may touch it.
                remover.RemoveShip(ship);
                continue;
            }
            if (ship->m_nState == kShipStateMoved) continue;
        } else if (IsBase(location)) {
            // A typhoon over the base stops the unloading as well as the supplies, so the cargo
            // stays aboard until a later turn.
            if (ship->m_nState == kShipStateMoved || weather.AtUnit(*location) == kWeatherTyphoon) continue;
            if (ship->m_pCargo) static_cast<CBase*>(location)->UnloadAlliedCargo(*ship->m_pCargo);
        } else {
            continue;
        }
        // The fuel limit comes from the class, so a ship without one keeps the fuel it has, while
        // its ammunition is refilled all the same.
        if (ship->m_pClass) ship->m_nFuel = ship->m_pClass->m_nMaxFuel;
        ship->RefillAmmunition();
    }
}

void CShipArray::ResetMovedCounts() {
    ForEachShip(*this, [](CShip& ship) { ship.ResetMovedCounts(); });
}

// Only the moved state is turned back. A ship waiting for Panama keeps its count, which would
// otherwise be lost at each new turn.
void CShipArray::ResetMoved() {
    ForEachShip(*this, [](CShip& ship) {
        if (ship.m_nState == kShipStateMoved) ship.m_nState = kShipStateNotMoved;
    });
}

// Each call is one turn of the wait. The first puts the ship in the highest Panama state, later
// calls count down to one above the lowest, and the next sets it at destination, ready to move. If
// the highest state were three above the lowest, the ship would pass on the fourth call. Ships in
// other states are left alone.
void CShipArray::AdvancePanamaWait(CBasePoint* destination) {
    ForEachShip(*this, [destination](CShip& ship) {
        const int state = ship.m_nState;
        if (state == kShipStateNotMoved || state == kShipStateMoved) {
            ship.m_nState = kPanamaWaitStart;
        } else if (state > kPanamaWaitEnd && state <= kShipStatePanamaLast) {
            --ship.m_nState;
        } else if (state == kPanamaWaitEnd || state == kShipStatePanamaFirst) {
            // The last turn of the wait. The editor can set the state below it; such a ship has
            // waited its time too, and going one lower would sink it.
            ship.m_nState = kShipStateNotMoved;
            ship.m_pLocation = destination;
        }
    });
}

// Ships that run dry are added to outOfFuel and also stay in this list. outOfFuel has to be a
// different list, because the walk would otherwise meet the ships it has just added.
void CShipArray::ConsumeFuel(CShipArray& outOfFuel) {
    ForEachShip(*this, [&](CShip& ship) {
        if (ship.ConsumeFuelStep() == 0) outOfFuel.Add(&ship);
    });
}

void CShipArray::ConsumeFuelForDistance(int km) {
    // Whole steps only: the division drops the rest, so a distance of two and a half range steps
    // costs the fuel of two.
    const int steps = km / kRangeStepKm;
    ForEachShip(*this, [steps](CShip& ship) {
        if (ship.m_pClass) ship.m_nFuel -= steps * ship.m_pClass->m_nFuelConsumption;
    });
}

void CShipArray::ApplyTyphoonDamage() {
    ForEachShip(*this, [](CShip& ship) {
        ship.HitUpper(RandomBelow(kTyphoonHitRange));
        // The hit may have used up the lower steps; putting one back keeps the typhoon from
        // leaving a ship with none. This has to follow the hit, as does the test for lost upper
        // steps, which costs the ship its aircraft.
        if (ship.m_nLowerSteps <= 0) ship.m_nLowerSteps = 1;
        if (ship.m_nUpperSteps == 0) ship.ClearAircraft();
    });
}

// --- repairs

CShip* CShipArray::FindRepairTarget() const {
    // The lowest score wins. Size decides first and lost steps break ties: a ship of 8 full steps
    // with 2 upper and 3 lower left scores 8003, one of 9 that lost a single step scores 9001, so
    // the smaller is repaired first. Among equal sizes the least damaged goes first.
    auto score = [](const CShip& ship) {
        if (ship.m_nState == kShipStateMoved || ship.IsUndamaged()) return kNoRepairScore;
        const int full = ship.GetFullSteps();
        return full * kRepairSizeWeight + (full - ship.m_nUpperSteps - ship.m_nLowerSteps);
    };
    CShip* best = nullptr;
    // Starting at the score of an unrepairable ship, with a strict comparison below, keeps such
    // ships from being chosen. The result is null when no ship can be repaired now.
    int bestScore = kNoRepairScore;
    ForEachShip(*this, [&](CShip& ship) {
        const int value = score(ship);
        if (value < bestScore) {
            bestScore = value;
            best = &ship;
        }
    });
    return best;
}

// A candidate is a damaged Japanese ship that has not moved, lies in a port base and has a repair
// ship set in m_pRepairShip. The ships are added to what out already holds.
void CShipArray::CollectRepairCandidates(CShipArray& out) const {
    ForEachShip(*this, [&](CShip& ship) {
        if (ship.m_nAllegiance == kSideJapan && ship.m_nState == kShipStateNotMoved && ship.IsDamaged() &&
            ship.GetPortBase() && ship.m_pRepairShip)
            out.Add(&ship);
    });
}

// Finds, by elimination, a repair ship that spent its move on a repair. It is marked as moved, its
// newest snapshot says it was not, and neither aircraft, cargo, fuel, ammunition nor steps have
// changed since. The walk starts at the end, so the last such ship in the list is returned.
CShip* CShipArray::FindUsedRepairShip() const {
    for (int i = GetSize() - 1; i >= 0; --i) {
        CShip* ship = GetAtOrNull(i);
        if (!ship || TypeOf(*ship) != kShipTypeRepairShip || ship->m_nState != kShipStateMoved) continue;
        const CShip* snapshot = ship->GetNewestSnapshot();
        // Without a snapshot from before the move there is nothing to compare with, and a snapshot
        // already marked as moved would not show what used up the move.
        if (!snapshot || snapshot->m_nState != kShipStateNotMoved) continue;
        if (ship->HasEmbarkedAircraft() || ship->HasDisembarkedAircraft() || ship->HasLoadedCargo() ||
            ship->HasUnloadedCargo())
            continue;
        if (ship->m_nFuel != snapshot->m_nFuel || ship->WasRefuelledOrRearmed() || ship->HasStepsChanged()) continue;
        return ship;
    }
    return nullptr;
}

void CShipArray::DropSnapshots() {
    ForEachShip(*this, [](CShip& ship) { ship.DropSnapshots(); });
}

// Goes back to the oldest snapshot, undoing every later change at once, whereas FindUsedRepairShip
// compares with the newest.
void CShipArray::RevertToSnapshots() {
    ForEachShip(*this, [](CShip& ship) { ship.RevertToOldestSnapshot(); });
}

// --- selections

void CShipArray::SelectCapitalShips(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, IsCapital);
}

void CShipArray::SelectFastCapitalShips(bool onlyFresh, CShipArray& out) const {
    // Together with the slow selection below this splits the capital ships without gap or overlap:
    // speed 25 is fast, 24 is slow.
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return IsCapital(s) && SpeedOf(s) >= kFastSpeed; });
}

void CShipArray::SelectSlowCapitalShips(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return IsCapital(s) && SpeedOf(s) < kFastSpeed; });
}

void CShipArray::SelectDamagedCapitalShips(CShipArray& out) const {
    // onlyFresh has to be false here and in the other damaged selections; with true, SelectUsable
    // would drop each damaged ship before this test and the result would be empty.
    SelectUsable(*this, false, out, [](const CShip& s) { return IsCapital(s) && IsDamagedLevel(s); });
}

void CShipArray::SelectBattleships(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategoryBattleship; });
}

void CShipArray::SelectCruisers(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategoryCruiser; });
}

void CShipArray::SelectReadyCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out,
                 [&](const CShip& s) { return CategoryOf(s) == kShipCategoryCarrier && IsReady(s, rules); });
}

void CShipArray::SelectFastCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) {
        return CategoryOf(s) == kShipCategoryCarrier && SpeedOf(s) >= kFastSpeed && IsReady(s, rules);
    });
}

void CShipArray::SelectFastStrikeCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) {
        // The strike selections differ from the plain ones only in leaving out carriers with the
        // large escort flag; SelectEscortFlaggedShips picks those up.
        return CategoryOf(s) == kShipCategoryCarrier && !HasEscortFlag(s) && SpeedOf(s) >= kFastSpeed &&
               IsReady(s, rules);
    });
}

void CShipArray::SelectSlowCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) {
        return CategoryOf(s) == kShipCategoryCarrier && SpeedOf(s) < kFastSpeed && IsReady(s, rules);
    });
}

void CShipArray::SelectSlowStrikeCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) {
        return CategoryOf(s) == kShipCategoryCarrier && !HasEscortFlag(s) && SpeedOf(s) < kFastSpeed &&
               IsReady(s, rules);
    });
}

void CShipArray::SelectFleetCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) {
        const int type = TypeOf(s);
        // Takes a range of type numbers, 0 to 2 inclusive, so it depends on the fleet carrier
        // types staying next to each other in the numbering.
        return type >= kShipTypeArmouredCarrier && type <= kShipTypeLightCarrier && !HasEscortFlag(s) &&
               IsReady(s, rules);
    });
}

void CShipArray::SelectEscortCarriers(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) {
        return TypeOf(s) == kShipTypeEscortCarrier && !HasEscortFlag(s) && IsReady(s, rules);
    });
}

void CShipArray::SelectEscortFlaggedShips(bool onlyFresh, CShipArray& out, const AirGroupRules& rules) const {
    // No category is tested, so any ship whose class carries the flag qualifies, provided it is in
    // a country or has half its air group.
    SelectUsable(*this, onlyFresh, out, [&](const CShip& s) { return HasEscortFlag(s) && IsReady(s, rules); });
}

void CShipArray::SelectUnfitCarriers(CShipArray& out, const AirGroupRules& rules) const {
    SelectUsable(*this, false, out, [&](const CShip& s) {
        if (CategoryOf(s) != kShipCategoryCarrier) return false;
        // One of the three reasons is enough. The air group is tested directly and not through
        // IsReady, so a carrier with empty decks in a country is unfit here although
        // SelectReadyCarriers would accept it.
        return IsDamagedLevel(s) || !s.HasHalfAirGroup(rules.scenarioId, rules.airTypes) || HasEscortFlag(s);
    });
}

void CShipArray::SelectUsableSmallWarships(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategorySmall; });
}

void CShipArray::SelectDamagedSmallShips(CShipArray& out) const {
    SelectUsable(*this, false, out,
                 [](const CShip& s) { return CategoryOf(s) == kShipCategorySmall && IsDamagedLevel(s); });
}

void CShipArray::SelectUsableSubmarines(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategorySubmarine; });
}

void CShipArray::SelectUsableMerchantHulls(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategoryMerchant; });
}

// The choice is by the transport level of the class, which must match exactly; m_nSpeed plays no
// part. The type test comes first, so the class is looked at for transports alone.
void CShipArray::SelectTransportsOfSpeed(bool onlyFresh, int transportLevel, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [transportLevel](const CShip& s) {
        return TypeOf(s) == kShipTypeTransport && s.m_pClass->m_nTransportLevel == transportLevel;
    });
}

void CShipArray::SelectTankers(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return TypeOf(s) == kShipTypeTanker; });
}

void CShipArray::SelectLargeTransports(bool onlyFresh, CShipArray& out) const {
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategoryLargeTransport; });
}

void CShipArray::SelectRepairShips(bool onlyFresh, CShipArray& out) const {
    // Goes by the category, while FindUsedRepairShip goes by the ship type, so the two need not
    // agree on every ship.
    SelectUsable(*this, onlyFresh, out, [](const CShip& s) { return CategoryOf(s) == kShipCategoryOther; });
}

// Intact is stricter than a damage level of zero. A ship that has lost steps but is still at level
// zero appears neither here nor in SelectDamagedRepairShips.
void CShipArray::SelectIntactRepairShips(CShipArray& out) const {
    SelectUsable(*this, false, out,
                 [](const CShip& s) { return CategoryOf(s) == kShipCategoryOther && s.IsUndamaged(); });
}

void CShipArray::SelectDamagedRepairShips(CShipArray& out) const {
    SelectUsable(*this, false, out,
                 [](const CShip& s) { return CategoryOf(s) == kShipCategoryOther && IsDamagedLevel(s); });
}

// --- fleet building and force tests

int CShipArray::PickAlternating(int n, CShipArray& out) {
    if (IsSeaSailTraced()) {
        CString line;
        line.Format("%*s交互に編成", 4, "");
        TraceLine(kSeaSailChannel, line);
        CString name;
        ForEachShip(*this, [&](const CShip& ship) {
            ship.GetShipName(name);
            line.Format("%*s%-14s ポイント%d", 6, "", name.GetString(), FleetScore(ship));
            TraceLine(kSeaSailChannel, line);
        });
    }
    int picked = 0;
    // Takes the strongest and the weakest in turn: scores 9, 7, 4 and 2 with n of 3 give 9, 2, 7.
    // The count is tested between the two halves of a round so that an odd n does not bring in one
    // ship too many.
    while (picked < n) {
        const int strongest = IndexOfHighestScore(*this);
        if (strongest < 0) break;
        MovePicked(*this, strongest, out);
        if (++picked >= n) break;
        const int weakest = IndexOfLowestScore(*this);
        if (weakest < 0) break;
        MovePicked(*this, weakest, out);
        ++picked;
    }
    return picked;
}

int CShipArray::PickStrongest(int n, CShipArray& out) { return PickBy(*this, n, out, IndexOfHighestScore); }

int CShipArray::PickWeakest(int n, CShipArray& out) { return PickBy(*this, n, out, IndexOfLowestScore); }

// Taking the smallest first fits the most ships into the budget. With 10 steps and ships of 3, 4
// and 5 the sums are 3, 7 and 12, so two are moved. The ship that breaks the budget stays in the
// list, and the search can stop there since the rest are no smaller.
int CShipArray::PickWithinStepBudget(int budget, CShipArray& out) {
    int moved = 0;
    int sum = 0;
    for (;;) {
        const int index =
            IndexOfBest(*this, [](const CShip& a, const CShip& b) { return a.GetFullSteps() < b.GetFullSteps(); });
        if (index < 0) break;
        sum += GetAtOrNull(index)->GetFullSteps();
        if (sum > budget) break;
        out.Add(TakeAt(index));
        ++moved;
    }
    return moved;
}

// The ship is also taken out of the list, so repeated calls do not return it again.
// TakeRandomShips relies on this.
CShip* CShipArray::GetRandomShip() {
    if (GetSize() == 0) return nullptr;
    return TakeAt(RandomBelow(GetSize()));
}

void CShipArray::TakeRandomShips(int n, CShipArray& out) {
    for (int i = 0; i < n && GetSize() > 0; ++i)
        out.Add(GetRandomShip());
}

// Needs at least 8 ships, not counting empty slots. Without a battleship the carriers must have
// 100 aircraft aboard between them: 99 fails, 100 passes and sets carrierOnly to 1. With a
// battleship the aircraft do not matter and carrierOnly is 0. It is written only when the result
// is true.
bool CShipArray::IsMajorForce(int& carrierOnly) const {
    if (CountShips(*this, [](const CShip&) { return true; }) <= kMajorForceShips) return false;
    const bool noBattleship = CountBattleships() == 0;
    int carrierAircraft = 0;
    ForEachShip(*this, [&](const CShip& ship) {
        if (CategoryOf(ship) == kShipCategoryCarrier) carrierAircraft += AircraftAboard(ship);
    });
    if (noBattleship && carrierAircraft < kMajorForceAircraft) return false;
    carrierOnly = noBattleship ? 1 : 0;
    return true;
}

// Small ships add one; capital ships and carriers with half a group and no escort flag take one
// away. Five small ships, two cruisers and one such carrier leave 2, and a negative result means
// too few escorts. Ships with a damage level count on neither side.
int CShipArray::CountEscortSurplus(const AirGroupRules& rules) const {
    int surplus = 0;
    ForEachShip(*this, [&](const CShip& ship) {
        if (ship.GetDamageLevel() != 0) return;
        const int category = CategoryOf(ship);
        if (category == kShipCategorySmall) {
            ++surplus;
        } else if (IsCapital(ship)) {
            --surplus;
        } else if (category == kShipCategoryCarrier && !HasEscortFlag(ship) &&
                   ship.HasHalfAirGroup(rules.scenarioId, rules.airTypes)) {
            --surplus;
        }
    });
    return surplus;
}

// A rougher count than CountEscortSurplus: damaged ships are included and carriers claim no
// escort.
int CShipArray::CountSmallShipsOverCapital() const {
    return CountShips(*this, [](const CShip& s) { return CategoryOf(s) == kShipCategorySmall; }) -
           CountShips(*this, IsCapital);
}

int CShipArray::CountUndamagedSmallShips() const {
    return CountShips(*this,
                      [](const CShip& s) { return CategoryOf(s) == kShipCategorySmall && s.GetDamageLevel() == 0; });
}

int CShipArray::CountArmedBattleships() const {
    return CountShips(*this, [](const CShip& s) {
        return CategoryOf(s) == kShipCategoryBattleship && s.GetDamageLevel() == 0 &&
               s.m_nWeaponUses[0] > kArmedMainGunUses;
    });
}

bool CShipArray::NeedsReturnToPort() const {
    // One ship in need is enough to send the whole force home. With a consumption of 3 the fuel
    // limit is 15: a ship with 15 left turns back, one with 16 does not. Heavy damage counts for
    // the warship group alone.
    return AnyShip(*this, [](const CShip& s) {
        if (s.m_pClass && s.m_pClass->m_nFuelConsumption * kReturnFuelSteps >= s.m_nFuel) return true;
        if (GroupOf(s) == kShipGroupWarship && s.GetDamageLevel() == kHeavyDamage) return true;
        return s.IsShortOfAmmunition();
    });
}

void CShipArray::SelectAlliedPacificShips(CShipArray& out) const {
    SelectInto(*this, out, [](const CShip& s) {
        if (s.m_nAllegiance != kSideAllied) return false;
        const CBasePoint* location = s.m_pLocation;
        // The US west coast is the one country accepted, so Allied ships lying in Britain are left
        // out.
        return IsBase(location) || IsTF(location) || IsSF(location) || IsAtCountryOfId(s, kUsWestCoastId);
    });
}

void CShipArray::CollectSurfaceOrSubmarinesAt(const CBasePoint* point, CShipArray& out, bool surface) const {
    ForEachShip(*this, [&](CShip& ship) {
        if (ship.m_pLocation != point || !ship.IsFullyFuelled()) return;
        // Comparing the test with surface serves both cases: true collects everything except
        // submarines, false collects submarines alone.
        if ((CategoryOf(ship) != kShipCategorySubmarine) == surface) out.Add(&ship);
    });
}

void CShipArray::EmbarkAircraftFrom(CAirList& source) {
    ForEachShip(*this, [&](CShip& ship) { ship.EmbarkAircraftFrom(source); });
}

// --- battle helpers

int CShipArray::FireHighAngleGuns(int need) {
    if (need == 0) return 0;
    std::vector<CShip*> left = ShipsOf(*this);
    int fired = 0;
    // Ships are drawn at random and each at most once, so the loop ends even when no ship has
    // guns. A drawn ship fires all its mounts, so the result can exceed the need: a need of 5 met
    // by two ships of 4 mounts returns 8.
    while (!left.empty() && need > 0) {
        const auto index = static_cast<size_t>(RandomBelow(static_cast<int>(left.size())));
        CShip* ship = left[index];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        const int mounts = ship->CountHighAngleMounts();
        if (mounts <= 0) continue;
        ship->FireHighAngleGuns();
        need -= mounts;
        fired += mounts;
    }
    return fired;
}

void CShipArray::PlanAntiAircraftFire(int startFrames[kRaidFleetShips], int smallFlags[kRaidFleetShips]) const {
    // The screen has room for kRaidFleetShips; a longer list is planned for its first ones only.
    const int planned = std::min(GetSize(), kRaidFleetShips);
    for (int i = 0; i < planned; ++i) {
        const CShip* ship = GetAtOrNull(i);
        if (!ship || ship->CountHighAngleMounts() <= 0) {
            // -1 means the ship does not fire. Its entry in smallFlags is not written, so the
            // caller may read that only where a start frame was given, or must set the array
            // beforehand.
            startFrames[i] = -1;
            continue;
        }
        smallFlags[i] = GroupOf(*ship) != kShipGroupWarship ? 1 : 0;
        // A draw of 0 to 89 divided by 10 gives a start from 0 to 8; a draw of 37, for instance,
        // gives 3.
        startFrames[i] = RandomBelow(kFireFrameDraw) / kFramesPerStart;
    }
    for (int i = planned; i < kRaidFleetShips; ++i)
        startFrames[i] = -1;
}

void CShipArray::ArrangeRaidScene(CShipArray& front, CShipArray& middle, CShipArray& small,
                                  const CClassArray& classes) const {
    // The rows are emptied before the ships are read, so none of them may be this list.
    front.RemoveAll();
    middle.RemoveAll();
    small.RemoveAll();
    CShipArray heavy, otherLarge, light, merchant;
    ForEachShip(*this, [&](CShip& ship) {
        const int category = CategoryOf(ship);
        const int group = GroupOf(ship);
        if (group == kShipGroupWarship)
            (category == kShipCategoryCarrier || category == kShipCategoryBattleship ? heavy : otherLarge).Add(&ship);
        else if (group == kShipGroupSmall || group == kShipGroupSubmarine)
            light.Add(&ship);
        else if (category == kShipCategoryMerchant)
            merchant.Add(&ship);
    });
    for (CShipArray* list : {&heavy, &otherLarge, &light, &merchant})
        list->SortByClass(classes);
    // Both big rows share this counter, so the middle row goes on with the merchants where the
    // front row stopped. One heavy ship, two other large ones and four merchants fill the front
    // with the heavy ship and two merchants and the middle with the two large ships and the third
    // merchant; the fourth is not placed.
    int nextMerchant = 0;
    auto fillRow = [&](CShipArray& row, const CShipArray& from, int size) {
        for (int i = 0; i < from.GetSize() && row.GetSize() < size; ++i)
            row.Add(from.GetAt(i));
        while (row.GetSize() < size && nextMerchant < merchant.GetSize())
            row.Add(merchant.GetAt(nextMerchant++));
    };
    fillRow(front, heavy, kSceneBigRow);
    fillRow(middle, otherLarge, kSceneBigRow);
    // The small row takes up to six light ships and is not topped up with merchants, so it may
    // stay short.
    for (int i = 0; i < light.GetSize() && small.GetSize() < kSceneSmallRow; ++i)
        small.Add(light.GetAt(i));
}

int CShipArray::FilterByTargetKind(int kind) {
    if (kind == kTargetAny) return GetSize();
    // Walks backwards because RemoveAt shifts the later entries down; going forwards would skip
    // the one after each removal. Empty slots are removed too, except for kTargetAny, which leaves
    // the list as it is.
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CShip* ship = GetAtOrNull(i);
        if (!ship || !IsOfTargetKind(*ship, kind)) RemoveAt(i);
    }
    return GetSize();
}

void CShipArray::PickRandomTargets(CShipArray& out, int kind, int n) const {
    PickTargetsMostlyOf(*this, [kind](const CShip& ship) { return kind == kTargetAny || IsOfTargetKind(ship, kind); },
                        n, out);
}

void CShipArray::PickGunneryTargets(CShipArray& out, int order, int n) const {
    static constexpr int kKindOfOrder[] = {kTargetBattleships, kTargetCruisers, kTargetSmallShips};
    // Orders 0, 1 and 2 ask for battleships, cruisers and small ships; anything outside the table,
    // negative numbers included, means no preference.
    const int kind = order >= 0 && order < static_cast<int>(std::size(kKindOfOrder)) ? kKindOfOrder[order] : kTargetAny;
    PickRandomTargets(out, kind, n);
}

void CShipArray::PickSubmarineTargets(CShipArray& out, int order, int n) const {
    static constexpr int kKindOfOrder[] = {kTargetCarriers, kTargetBattleships, kTargetCruisers, kTargetSmallShips,
                                           kTargetWarships};
    // Works as for gunnery, with five entries: 0 asks for carriers and 4 for warships in general.
    const int kind = order >= 0 && order < static_cast<int>(std::size(kKindOfOrder)) ? kKindOfOrder[order] : kTargetAny;
    PickRandomTargets(out, kind, n);
}

void CShipArray::SetTwentySlots(int firstSlot, const CShipArray& source) {
    FillSlots(*this, firstSlot, kBattleLineSlots, source);
}

void CShipArray::SetTenSlots(const CShipArray& source) { FillSlots(*this, 0, kShortLineSlots, source); }

int CShipArray::CountSpecialFloatplanes() const {
    int count = 0;
    ForEachShip(*this, [&](const CShip& ship) { count += ship.GetSpecialFloatplaneCount(); });
    return count;
}

// The ships share the one count n, and the walk ends as soon as it is used up, so ships early in
// the list are drawn on first.
void CShipArray::TakeSpecialFloatplanes(int& n) {
    for (int i = 0; i < GetSize() && n > 0; ++i)
        if (CShip* ship = GetAtOrNull(i)) ship->TakeSpecialFloatplanes(n);
}

void CShipArray::CollectAircraftType(const CAir* type, CObArray& ships, CDWordArray& notMoved,
                                     CDWordArray& moved) const {
    ForEachShip(*this, [&](CShip& ship) { ship.CollectAircraftType(type, ships, notMoved, moved); });
}

void CShipArray::CollectCargoCorps(const CCorps* type, CObArray& ships, CDWordArray& first, CDWordArray& second) const {
    ForEachShip(*this, [&](CShip& ship) { ship.CollectCargoCorps(type, ships, first, second); });
}

void CShipArray::CollectMaterialCargo(int material, CShipArray& ships, CDWordArray& amounts, CPtrArray& spare) const {
    ForEachShip(*this, [&](CShip& ship) {
        if (ship.m_nAllegiance != kSideJapan || !ship.m_pCargo) return;
        const int slot = ship.m_pCargo->FindMaterial(material);
        if (slot < 0) return;
        // The three arrays are filled in step, one entry each per ship, so the same index refers
        // to the same ship in all of them. Adding to one alone would break that.
        ships.Add(&ship);
        amounts.Add(static_cast<DWORD>(ship.m_pCargo->GetAmount(slot, CCarryList::kNotMoved)));
        spare.Add(nullptr);
    });
}

void CShipArray::AddCargoToCorpsList(CCorpsList& list) const {
    ForEachShip(*this, [&](const CShip& ship) {
        if (ship.m_pCargo) list.AddCargoUnitsIfRoom(*ship.m_pCargo);
    });
}

void CShipArray::AddCargoToCorpsListPlus(CCorpsListPlus& list) const {
    ForEachShip(*this, [&](const CShip& ship) {
        if (ship.m_pCargo) list.AddCargo(*ship.m_pCargo);
    });
}

void CShipArray::ClearEmbarkedCorps() {
    ForEachShip(*this, [](CShip& ship) {
        if (ship.m_pCargo) ship.m_pCargo->UnloadUnits();
    });
}

// --- diplomacy

void CShipArray::SetSovietShipsAllied() {
    SetAllegianceWhere(*this, kSideAllied, [](const CShip& s) { return NationOf(s) == kClassNationSoviet; });
}

void CShipArray::RemoveSovietShips(bool all, IShipRemover& remover) {
    // With all false the Soviet submarines remain in play and only the other Soviet ships are
    // removed.
    RemoveShipsWhere(*this, remover, [all](const CShip& s) {
        return NationOf(s) == kClassNationSoviet && (all || CategoryOf(s) != kShipCategorySubmarine);
    });
}

void CShipArray::RemoveBritishShips(IShipRemover& remover) {
    RemoveShipsWhere(*this, remover, [](const CShip& s) { return NationOf(s) == kClassNationBritain; });
}

void CShipArray::MakeThaiShipsAllied() {
    // Takes Thai ships of whatever side, also those that had become Japanese.
    // MakeNeutralThaiShipsJapanese, by contrast, changes neutral ones alone.
    SetAllegianceWhere(*this, kSideAllied, [](const CShip& s) { return NationOf(s) == kClassNationThai; });
}

void CShipArray::CollectNeutralThaiShips(CShipArray& out) const {
    for (CShip* ship : ShipsWhere(*this, NeutralOf(kClassNationThai)))
        out.Add(ship);
}

bool CShipArray::HasNeutralThaiShips() const { return AnyShip(*this, NeutralOf(kClassNationThai)); }

// Afterwards none of these ships is neutral, so HasNeutralThaiShips is false and
// CollectNeutralThaiShips finds nothing. A caller that needs the list has to collect it before
// this call.
void CShipArray::MakeNeutralThaiShipsJapanese() { SetAllegianceWhere(*this, kSideJapan, NeutralOf(kClassNationThai)); }

void CShipArray::RemoveNeutralThaiShips(IShipRemover& remover) {
    RemoveShipsWhere(*this, remover, NeutralOf(kClassNationThai));
}

// The test is French nationality together with neutrality, the same as in the three French methods
// below; where the ship lies is not looked at.
void CShipArray::CollectNeutralIndochinaShips(CShipArray& out) const {
    for (CShip* ship : ShipsWhere(*this, NeutralOf(kClassNationFrance)))
        out.Add(ship);
}

bool CShipArray::HasNeutralFrenchShips() const { return AnyShip(*this, NeutralOf(kClassNationFrance)); }

void CShipArray::MakeNeutralFrenchShipsJapanese() {
    SetAllegianceWhere(*this, kSideJapan, NeutralOf(kClassNationFrance));
}

void CShipArray::RemoveNeutralFrenchShips(IShipRemover& remover) {
    RemoveShipsWhere(*this, remover, NeutralOf(kClassNationFrance));
}
