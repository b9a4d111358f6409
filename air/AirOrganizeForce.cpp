/*
 * Keeps a fleet's planned flights in arrays indexed by ship and slot, and works out fuel needs,
 * the flying group and the range from them. SetFleet collects the ships; a sort must come before
 * CopyShipLists and the assignments, since the arrays are tied to a ship only by its position. The
 * setters merely store, so Recompute has to follow before MaxAssignable, the remaining fuel or the
 * range is read. CreateAirForce rebuilds the group itself, then takes aircraft and fuel from the
 * real ships.
 */
#include "air/AirOrganizeForce.h"

#include <algorithm>
#include <memory>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Ship.h"
#include "model/TF.h"

// Schema 1 is written with the object, and MFC refuses to load an object stored under another
// number. The runtime class made here is also what IsAirOrganizeForce tests.
IMPLEMENT_SERIAL(CAirOrganizeForce, CAirOrganize, 1)

CAirOrganizeForce::CAirOrganizeForce() {
    // Capacity 0 makes GetSlotAir return null for each slot of a ship that has not yet had its air
    // group copied.
    for (CAirList& list : m_shipAir)
        list.m_nCapacity = 0;
}

void CAirOrganizeForce::SetFleet(CTF* fleet, const CShipArray& allShips) {
    m_pSource = fleet;
    allShips.CollectShipsAt(fleet, &m_ships);
}

CTF* CAirOrganizeForce::GetFleet() const { return dynamic_cast<CTF*>(m_pSource); }

// Only the ships change places; working lists, assignments and loadouts stay at their old indices.
void CAirOrganizeForce::SortShips() { m_ships.SortByClassKey(); }

// The cap keeps the index within the arrays, which have kMaxShips rows.
int CAirOrganizeForce::UsedShips() const { return std::min(m_ships.GetSize(), kMaxShips); }

int CAirOrganizeForce::GetShipCount() const { return UsedShips(); }

CShip* CAirOrganizeForce::GetShip(int ship) const { return ship < UsedShips() ? m_ships.GetAtOrNull(ship) : nullptr; }

void CAirOrganizeForce::CopyShipLists() {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        const CShip* ship = m_ships.GetAtOrNull(i);
        if (ship && ship->m_pAirList) m_shipAir[i].Copy(*ship->m_pAirList);
    }
}

// With 12 ready and 5 assigned, the working slot shows 7. A second call would take the 5 off
// again, so fresh copies are needed in between.
void CAirOrganizeForce::SubtractAssigned() {
    for (int i = 0; i < kMaxShips; ++i) {
        for (int j = 0; j < kShipSlots; ++j) {
            if (m_assigned[i][j] != 0) m_shipAir[i].SubtractCount(j, CAirList::kNotMoved, m_assigned[i][j]);
        }
    }
}

// None of the three steps reads a result of the others; each starts from the assignments, the
// loadouts and the working lists.
void CAirOrganizeForce::Recompute() {
    RecomputeFuel();
    RebuildAirGroup();
    UpdateRange();
}

// The first test keeps to the arrays' bounds, the second to the working list's own size, which may
// be smaller.
CAir* CAirOrganizeForce::GetSlotAir(int ship, int slot) const {
    if (!IsShipSlot(ship, slot) || slot >= m_shipAir[ship].m_nCapacity) return nullptr;
    return m_shipAir[ship].GetAir(slot);
}

const CAirList* CAirOrganizeForce::GetShipAir(int ship) const {
    return ship >= 0 && ship < kMaxShips ? &m_shipAir[ship] : nullptr;
}

int CAirOrganizeForce::GetAssigned(int ship, int slot) const {
    return IsShipSlot(ship, slot) ? m_assigned[ship][slot] : 0;
}

void CAirOrganizeForce::SetAssigned(int ship, int slot, int n) {
    if (IsShipSlot(ship, slot)) m_assigned[ship][slot] = std::max(n, 0);
}

int CAirOrganizeForce::GetLoadout(int ship, int slot) const {
    return IsShipSlot(ship, slot) ? m_loadout[ship][slot] : 0;
}

// The row is not checked, so the caller must pass a valid one: UpdateRange hands it straight to
// GetMission.
void CAirOrganizeForce::SetLoadout(int ship, int slot, int row) {
    if (IsShipSlot(ship, slot)) m_loadout[ship][slot] = row;
}

int CAirOrganizeForce::GetFuelNeeded(int ship) const { return ship >= 0 && ship < kMaxShips ? m_fuelNeeded[ship] : 0; }

// Six aircraft burning 3 each and four burning 5 give the ship a need of 38.
void CAirOrganizeForce::RecomputeFuel() {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        m_fuelNeeded[i] = 0;
        for (int j = 0; j < kShipSlots; ++j) {
            if (const CAir* type = GetSlotAir(i, j)) m_fuelNeeded[i] += m_assigned[i][j] * type->m_nFuel;
        }
    }
}

void CAirOrganizeForce::RebuildAirGroup() {
    m_airGroup.Clear();
    m_nAssignedTotal = 0;
    for (int i = 0; i < kMaxShips; ++i) {
        for (int j = 0; j < kShipSlots; ++j) {
            const int n = m_assigned[i][j];
            m_nAssignedTotal += n;
            if (n == 0) continue;
            CAir* type = GetSlotAir(i, j);
            // The pair is type and row, so one type flying on two rows takes two of the groups,
            // while the same pair from several ships shares one.
            const int group = type ? m_airGroup.FindOrAddLoadoutSlot(type, m_loadout[i][j]) : -1;
            if (group < 0) continue;
            m_airGroup.AddCount(group, CAirList::kNotMoved, n);
        }
    }
}

void CAirOrganizeForce::UpdateRange() {
    // The flag tells "nothing seen yet" from a real range of 0; without it the starting 0 would
    // always win the minimum.
    bool any = false;
    int range = 0;
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        for (int j = 0; j < kShipSlots; ++j) {
            const CAir* type = GetSlotAir(i, j);
            if (!type || m_assigned[i][j] == 0) continue;
            const int rowRange = type->GetMission(m_loadout[i][j]).m_nRange;
            range = any ? std::min(range, rowRange) : rowRange;
            any = true;
        }
    }
    m_nRange = range;
}

int CAirOrganizeForce::MaxAssignable(int ship, int slot) const {
    const CAir* type = GetSlotAir(ship, slot);
    const CShip* owner = GetShip(ship);
    if (!type || !owner) return 0;
    int most = m_shipAir[ship].GetCount(slot, CAirList::kNotMoved);
    // With 100 fuel aboard, 70 needed and 4 burnt by each aircraft, 30 / 4 lets 7 fly. The test
    // for a positive burn also keeps the division from dividing by 0.
    if (type->m_nFuel > 0) most = std::min(most, (owner->m_nFuel - m_fuelNeeded[ship]) / type->m_nFuel);
    if (IsInterceptionMission(m_nMission) && m_pResponseLevel)
        most = std::min(most, m_pResponseLevel->m_nMaximum - m_nAssignedTotal);
    // The mission limits count aircraft of the whole fleet, not of this ship, so they are measured
    // against m_nAssignedTotal.
    if (m_nMission == kAirMissionPatrol) most = std::min(most, kPatrolAircraft - m_nAssignedTotal);
    if (m_nMission == kAirMissionCounterAttack && m_pCounterLevel)
        most = std::min(most, m_pCounterLevel->m_nMaximum - m_nAssignedTotal);
    return std::max(most, 0);
}

void CAirOrganizeForce::FormatSlotCount(int ship, int slot, int k, CString& text) const {
    const int n = IsShipSlot(ship, slot) ? m_shipAir[ship].GetCount(slot, k) : 0;
    text.Format("%d", n);
}

void CAirOrganizeForce::FormatAssigned(int ship, int slot, CString& text) const {
    text.Format("%d", GetAssigned(ship, slot));
}

void CAirOrganizeForce::FormatRemainingFuel(int ship, CString& text) const {
    const CShip* owner = GetShip(ship);
    // The need is the one last worked out by RecomputeFuel.
    text.Format("%d", owner ? owner->m_nFuel - m_fuelNeeded[ship] : 0);
}

void CAirOrganizeForce::AddAssignedAir(CAirListPlus& group) const { group.Copy(m_airGroup); }

int CAirOrganizeForce::CountEmbarkedAircraft() const { return m_ships.CountEmbarkedAircraft(); }

CAirForce* CAirOrganizeForce::CreateAirForce() {
    CTF* fleet = GetFleet();
    if (!fleet) return nullptr;
    RebuildAirGroup();
    auto force = std::make_unique<CAirForce>();
    // What each group may still take in: a pair leaves its ships up to its group's count only.
    int room[CAirList::kMaxSlots] = {};
    for (int g = 0; g < CAirList::kMaxSlots; ++g)
        room[g] = m_airGroup.GetCount(g, CAirList::kNotMoved);
    const int ships = UsedShips();
    // Earlier ships fill a group's room first: with room for 10 and 6 assigned on each of two
    // ships, the first sends 6 and the second 4.
    for (int i = 0; i < ships; ++i) {
        CShip* ship = m_ships.GetAtOrNull(i);
        if (!ship || !ship->m_pAirList) continue;
        CAirList& list = *ship->m_pAirList;
        int fuel = 0;
        for (int j = 0; j < kShipSlots; ++j) {
            CAir* type = GetSlotAir(i, j);
            if (!type || m_assigned[i][j] == 0) continue;
            const int g = m_airGroup.FindLoadoutSlot(type, m_loadout[i][j]);
            // The slot flies only if the real ship still holds the same type there as the working
            // copy; otherwise its aircraft stay aboard.
            if (g < 0 || list.GetAir(j) != type) continue;
            // Never more than the ship still holds ready.
            int count = std::min({m_assigned[i][j], room[g], std::max(list.GetCount(j, CAirList::kNotMoved), 0)});
            if (count <= 0) continue;
            room[g] -= count;
            // Saved before Launch, so that the fuel is charged for the whole number, breakdowns
            // included.
            const int takenOff = count;
            // The -1 stands for a patrol, which has no breakdowns; on other missions the aircraft
            // that fail are taken off the group below.
            int failed = m_nMission == kAirMissionPatrol ? -1 : 0;
            list.Launch(j, count, failed, force->m_Breakdowns);
            fuel += takenOff * type->m_nFuel;
            m_airGroup.SubtractLoadoutCount(type, m_loadout[i][j], failed);
        }
        // Closing up waits until all slots are done, because it may shift them and j must keep
        // matching the working copy.
        list.Compact();
        ship->m_nFuel -= fuel;
    }
    // Aircraft of a pair that could not leave their ships are not in the group either.
    for (int g = 0; g < CAirList::kMaxSlots; ++g) {
        // If 8 were grouped but the ships held only 5 ready, the 3 left over come off before the
        // group is handed to the force.
        if (room[g] > 0) m_airGroup.SubtractCount(g, CAirList::kNotMoved, room[g]);
    }
    force->m_pSource = fleet;
    force->m_nSide = fleet->GetSide();
    force->SetGroup(m_airGroup);
    force->m_nMission = m_nMission;
    return force.release();
}

void CAirOrganizeForce::TraceAssignment(int channel, int indent) const {
    CString line;
    CString name;
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        const CShip* ship = m_ships.GetAtOrNull(i);
        if (!ship) continue;
        ship->GetShipName(name);
        line.Format("%*s%s", indent, "", name.GetString());
        DebugTrace(channel, line);
        for (int j = 0; j < kShipSlots; ++j) {
            const CAir* type = GetSlotAir(i, j);
            if (!type) continue;
            const int row = m_loadout[i][j];
            // A row outside the table prints an empty name instead of reading past kMissionNames.
            const char* rowName = row >= 0 && row < kMissionCount ? kMissionNames[row] : "";
            line.Format("%*s%12s 未%3d 済%3d 編%3d OPE%s", indent, "", type->m_strShortName.GetString(),
                        m_shipAir[i].GetCount(j, CAirList::kNotMoved), m_shipAir[i].GetCount(j, CAirList::kMoved),
                        m_assigned[i][j], rowName);
            DebugTrace(channel, line);
        }
    }
}

// A null organiser gives false, and a class derived from CAirOrganizeForce would count as well.
bool IsAirOrganizeForce(const CAirOrganize* organiser) {
    return organiser && organiser->IsKindOf(RUNTIME_CLASS(CAirOrganizeForce));
}
