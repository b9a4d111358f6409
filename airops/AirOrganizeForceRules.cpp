/*
 * Applies the rules of the fleet air-mission dialog to one CAirOrganizeForce and caches the
 * answers the dialog paints. A change writes counts or a loadout into the organiser, then runs
 * Rework, UpdateSlotRules and UpdateOK in that order, because the later steps read the air group
 * and the total that Rework brings up to date. The refusal codes and loadout locks are held for
 * the selected ship alone, so selecting another ship computes them again. Nearly every method goes
 * through the organiser, so none of those may be called once TakeOrganiser has moved it out.
 */
#include "airops/AirOrganizeForceRules.h"

#include <algorithm>
#include <utility>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "airops/AirGreyOkText.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

using namespace AirOrganizeForceLayout;

namespace {

// Missions flown on one of the two bombing rows. ApplyTypeLimit treats their assigned slots
// separately, and FullStrength restricts them to carrier aircraft.
bool IsBombingMission(int mission) {
    return mission == kAirMissionHighAltitudeBombing || mission == kAirMissionNightBombing ||
           mission == kAirMissionDayBombing || mission == kAirMissionCounterAttack;
}

// A range test: it depends on the numeric order of the mission codes, so a code inserted between
// these two would count as well.
bool IsStrategicOrAirborne(int mission) { return mission >= kAirMissionAirborne && mission <= kAirMissionStrategicDay; }

// A patrol flies one type.
constexpr int kPatrolGroups = 1;
// The take-off class of carrier aircraft, the only ones a bombing full strength takes.
constexpr int kCarrierTakeoff = 0;

// Zero mobility in a loadout row marks a row the type cannot fly.
bool CanFlyRow(const CAir& type, int row) { return type.GetMission(row).m_nMobility != 0; }

} // namespace

// With a resumed organiser the fleet, ship array and mission arguments go unused. For a new one
// the fleet is set first, because InitLoadouts walks its ships and looks at the aircraft in their
// slots.
CAirOrganizeForceRules::CAirOrganizeForceRules(CTF* fleet, const CShipArray& allShips, int mission,
                                               std::unique_ptr<CAirOrganizeForce> resume, CAirForce* raid,
                                               CResponseLevel* counterLevel)
    : m_pRaid(raid), m_pCounterLevel(counterLevel) {
    if (resume) {
        m_pOrganiser = std::move(resume);
    } else {
        m_pOrganiser = std::make_unique<CAirOrganizeForce>();
        m_pOrganiser->m_nMission = mission;
        m_pOrganiser->SetFleet(fleet, allShips);
        m_pOrganiser->SortShips();
        m_pOrganiser->CopyShipLists();
        InitLoadouts();
    }
    // The level stays owned by the raid; the organiser gets a plain pointer to it. Both kinds of
    // level are attached before Rework, so the first recomputation already runs with them.
    if (raid && raid->m_pResponseLevel) m_pOrganiser->m_pResponseLevel = raid->m_pResponseLevel.get();
    if (counterLevel) m_pOrganiser->m_pCounterLevel = counterLevel;
    Rework();
    UpdateSlotRules();
    UpdateOK();
}

bool CAirOrganizeForceRules::IsPatrol() const { return Mission() == kAirMissionPatrol; }

// Gives all five slots of each ship a starting loadout, empty slots included. A mission not named
// in the switch keeps kMissionMove.
void CAirOrganizeForceRules::InitLoadouts() {
    CAirOrganizeForce& org = *m_pOrganiser;
    const int mission = Mission();
    for (int ship = 0; ship < org.GetShipCount(); ++ship) {
        for (int slot = 0; slot < kSlotRows; ++slot) {
            int row = kMissionMove;
            switch (mission) {
            case kAirMissionPatrol:
            case kAirMissionReconnaissance:
                row = kMissionRecon;
                break;
            case kAirMissionHighAltitudeBombing:
            case kAirMissionNightBombing: {
                const CAir* type = org.GetSlotAir(ship, slot);
                // High-altitude and night bombing avoid a torpedo: a type with one in its first
                // bombing row starts on the second. UpdateLoadoutLocks later refuses to switch
                // such a type, so it cannot return to the torpedo. An empty slot gets the first
                // row.
                row =
                    type && type->GetMission(kMissionBomb1).m_nBombType == kBombTorpedo ? kMissionBomb2 : kMissionBomb1;
                break;
            }
            // Day bombing and counter-attack start on the first row even if it carries a torpedo,
            // and the button may switch rows when the type has a second one.
            case kAirMissionDayBombing:
            case kAirMissionCounterAttack:
                row = kMissionBomb1;
                break;
            case kAirMissionInterceptHigh:
            case kAirMissionInterceptNight:
            case kAirMissionInterceptDay:
            case kAirMissionInterceptOther:
                row = kMissionIntercept;
                break;
            default:
                break;
            }
            org.SetLoadout(ship, slot, row);
        }
    }
}

// Begins with a fresh copy of the ship lists each time, so aircraft subtracted by an earlier call
// are not subtracted twice.
void CAirOrganizeForceRules::Rework() {
    m_pOrganiser->CopyShipLists();
    m_pOrganiser->SubtractAssigned();
    m_pOrganiser->Recompute();
}

void CAirOrganizeForceRules::SelectShip(int ship) {
    if (ship < 0 || ship >= m_pOrganiser->GetShipCount()) return;
    m_nShip = ship;
    UpdateSlotRules();
}

CShip* CAirOrganizeForceRules::Ship() const { return m_pOrganiser->GetShip(m_nShip); }

// A working list with capacity 3 shows three rows, one with 8 shows five. A missing ship or list
// shows none.
int CAirOrganizeForceRules::ShownSlots() const {
    const CAirList* list = m_pOrganiser->GetShipAir(m_nShip);
    if (!list || !Ship()) return 0;
    return std::clamp(list->m_nCapacity, 0, static_cast<int>(kSlotRows));
}

CAir* CAirOrganizeForceRules::SlotAir(int slot) const { return m_pOrganiser->GetSlotAir(m_nShip, slot); }

// An index outside 0 to 4 gives 0, the same answer as a slot without a refusal.
int CAirOrganizeForceRules::CountRefusal(int slot) const { return IsSlot(slot) ? m_countCode[slot] : 0; }

int CAirOrganizeForceRules::LoadoutRefusal(int slot) const { return IsSlot(slot) ? m_loadoutCode[slot] : 0; }

bool CAirOrganizeForceRules::IsLoadoutChangeable(int slot) const { return IsSlot(slot) && m_changeable[slot]; }

// The aircraft test is needed besides the code, since an empty slot normally has code 0 too.
bool CAirOrganizeForceRules::IsCountEnabled(int slot) const {
    return IsSlot(slot) && SlotAir(slot) && m_countCode[slot] == 0;
}

// The order matters: the first two steps set the codes and locks afresh, and ApplyTypeLimit then
// overrides them where the group has no room.
void CAirOrganizeForceRules::UpdateSlotRules() {
    UpdateRefusals();
    UpdateLoadoutLocks();
    ApplyTypeLimit();
}

void CAirOrganizeForceRules::UpdateRefusals() {
    for (int slot = 0; slot < kSlotRows; ++slot)
        m_countCode[slot] = SlotRefusal(m_nShip, slot);
}

// The first obstacle found wins: deck, then the class's take-off check, then the mission. The deck
// is tested before the slot, so on a ship that cannot operate aircraft even an empty slot carries
// a refusal.
int CAirOrganizeForceRules::SlotRefusal(int shipIndex, int slot) const {
    const CShip* ship = m_pOrganiser->GetShip(shipIndex);
    if (!ship) return 0;
    if (!ship->CanOperateAircraft()) return kRefuseDeckDamaged;
    const CAir* type = m_pOrganiser->GetSlotAir(shipIndex, slot);
    if (!type) return 0;
    // A non-zero code from the class check is passed on unchanged, so refusals can have values
    // other than the constants of this class.
    if (ship->m_pClass)
        if (const int code = ship->m_pClass->CheckAircraftTakeoff(*type); code != 0) return code;
    switch (Mission()) {
    case kAirMissionPatrol:
        return CanFlyRow(*type, kMissionRecon) ? 0 : kRefuseNoPatrol;
    // Night missions add the night-flight test and then fall through to the same loadout test as
    // their daytime counterparts.
    case kAirMissionNightBombing:
        if (!type->m_bNightFlight) return kRefuseNoNightBombing;
        [[fallthrough]];
    case kAirMissionHighAltitudeBombing:
    case kAirMissionDayBombing:
    case kAirMissionCounterAttack:
        return CanFlyRow(*type, kMissionBomb1) ? 0 : kRefuseNoBombing;
    case kAirMissionInterceptNight:
        if (!type->m_bNightFlight) return kRefuseNoNightInterception;
        [[fallthrough]];
    case kAirMissionInterceptHigh:
    case kAirMissionInterceptDay:
    case kAirMissionInterceptOther:
        return CanFlyRow(*type, kMissionIntercept) ? 0 : kRefuseNoInterception;
    case kAirMissionReconnaissance:
        return CanFlyRow(*type, kMissionRecon) ? 0 : kRefuseNoRecon;
    default:
        return 0;
    }
}

// Asks SlotRefusal directly for each ship, because the cached codes cover only the selected one.
// The type limit is not consulted here.
bool CAirOrganizeForceRules::CanFlyAny() const {
    const CAirOrganizeForce& organiser = *m_pOrganiser;
    if (organiser.m_nAssignedTotal != 0) return true;
    for (int ship = 0; ship < organiser.GetShipCount(); ++ship)
        for (int slot = 0; slot < kSlotRows; ++slot)
            if (organiser.GetSlotAir(ship, slot) && SlotRefusal(ship, slot) == 0 &&
                organiser.MaxAssignable(ship, slot) > 0)
                return true;
    return false;
}

// A slot ends in one of three states: changeable with code 0, locked with a refusal to show as a
// hint, or locked without one. The last applies to empty slots and to the airborne and strategic
// missions while the deck is usable.
void CAirOrganizeForceRules::UpdateLoadoutLocks() {
    const CShip* ship = Ship();
    const int mission = Mission();
    for (int slot = 0; slot < kSlotRows; ++slot) {
        m_changeable[slot] = false;
        m_loadoutCode[slot] = 0;
        const CAir* type = SlotAir(slot);
        if (!type || !ship) continue;
        int& code = m_loadoutCode[slot];
        const bool bombs = CanFlyRow(*type, kMissionBomb1);
        // The second bombing row is judged by its range, not by mobility as CanFlyRow does for the
        // first.
        const bool secondRow = type->GetMission(kMissionBomb2).m_nRange != 0;
        if (!ship->CanOperateAircraft()) {
            code = kRefuseDeckDamaged;
        } else if (mission == kAirMissionHighAltitudeBombing || mission == kAirMissionNightBombing) {
            if (!bombs)
                code = kRefuseNoBombing;
            else if (!secondRow)
                code = kRefuseNoBombing2;
            else if (type->GetMission(kMissionBomb1).m_nBombType == kBombTorpedo)
                code = kRefuseNoTorpedo;
            else
                m_changeable[slot] = true;
        } else if (mission == kAirMissionDayBombing || mission == kAirMissionCounterAttack) {
            if (!bombs)
                code = kRefuseNoBombing;
            else if (!secondRow)
                code = kRefuseNoBombing2;
            else
                m_changeable[slot] = true;
        } else if (!IsStrategicOrAirborne(mission)) {
            code = kRefuseFixedLoadout;
        }
    }
}

// Tests whether the group has room by adding the slot's pair to a copy, where a negative index
// means no room. Each slot gets a new copy, so the trial for one slot neither changes the real
// group nor takes room from the next.
void CAirOrganizeForceRules::ApplyTypeLimit() {
    const CAirOrganizeForce& org = *m_pOrganiser;
    const int mission = Mission();
    if (IsStrategicOrAirborne(mission)) return;
    for (int slot = 0; slot < kSlotRows; ++slot) {
        CAir* type = SlotAir(slot);
        if (!type) continue;
        CAirListPlus copy(org.GetAirGroup());
        const int assigned = org.GetAssigned(m_nShip, slot);
        const int loadout = org.GetLoadout(m_nShip, slot);
        int& code = m_countCode[slot];
        if (mission == kAirMissionPatrol) {
            // With the copy cut to one place, the pair already in the group is still found, while
            // any other is refused. An empty group accepts whichever comes first.
            copy.m_nCapacity = kPatrolGroups;
            if (copy.FindOrAddLoadoutSlot(type, loadout) < 0) code = kRefusePatrolOneType;
            continue;
        }
        // A bombing slot with aircraft already has its pair in the group, so the question here is
        // whether its loadout may still be switched.
        if (IsBombingMission(mission) && assigned != 0) {
            const int other = loadout == kMissionBomb1 ? kMissionBomb2 : kMissionBomb1;
            const int own = copy.FindLoadoutSlot(type, loadout);
            // Shared means other slots fly the same pair. With 6 assigned here and 18 in the
            // group, switching leaves 12 behind and needs an additional pair, so a full group
            // locks the button. With 6 of 6, the old pair disappears and the new one takes its
            // place.
            const bool shared = own >= 0 && copy.GetCount(own, CAirList::kNotMoved) > assigned;
            if (copy.FindOrAddLoadoutSlot(type, other) < 0) {
                if (shared) {
                    m_changeable[slot] = false;
                    m_loadoutCode[slot] = kRefuseLoadoutTypeLimit;
                }
            } else if (m_loadoutCode[slot] == kRefuseLoadoutTypeLimit) {
                m_changeable[slot] = true;
                m_loadoutCode[slot] = 0;
            }
            continue;
        }
        // A slot with aircraft already has its pair in the group, so the limit can only stop a
        // slot that is still at zero.
        if (assigned != 0) continue;
        if (copy.FindOrAddLoadoutSlot(type, loadout) < 0)
            code = kRefuseTypeLimit;
        else if (code == kRefuseTypeLimit)
            code = 0;
        if (m_loadoutCode[slot] == kRefuseLoadoutTypeLimit) {
            m_changeable[slot] = true;
            m_loadoutCode[slot] = 0;
        }
    }
}

// Does nothing while OK is enabled. UpdateOK and a changed hover set the text back to null.
void CAirOrganizeForceRules::PressGreyOk() {
    if (!m_bOkEnabled) m_pGreyOkText = AirGreyOkText(CanFlyAny(), m_nOkRefusal, false);
}

void CAirOrganizeForceRules::UpdateOK() {
    m_pGreyOkText = nullptr;
    const int total = m_pOrganiser->m_nAssignedTotal;
    if (IsPatrol()) {
        // A patrol needs exactly this number: fewer or more both leave OK grey. Other missions
        // need just one aircraft and give no refusal code.
        m_bOkEnabled = total == CAirOrganize::kPatrolAircraft;
        m_nOkRefusal = m_bOkEnabled ? 0 : kRefusePatrolNeedsEight;
    } else {
        m_bOkEnabled = total > 0;
        m_nOkRefusal = 0;
    }
    // OK can turn grey without the mouse moving, so its hover mark is dropped here.
    if (!m_bOkEnabled) m_hover.ok = false;
}

namespace {

// The most of n the slot's (type, loadout) pair may add to the group: none when it would need a
// fifth pair, never past a group's 999.
int RoomInGroup(const CAirOrganizeForce& org, CAir* type, int loadout, int n) {
    // With 990 aircraft already in the pair and n at 20, the result is 9. The trial again runs on
    // a copy, so the organiser's group stays as it was.
    CAirListPlus copy(org.GetAirGroup());
    const int group = copy.FindOrAddLoadoutSlot(type, loadout);
    if (group < 0) return 0;
    return std::clamp(CAirList::kMaxCount - copy.GetCount(group, CAirList::kNotMoved), 0, n);
}

} // namespace

int CAirOrganizeForceRules::SetAssigned(int slot, int value) {
    CAirOrganizeForce& org = *m_pOrganiser;
    CAir* type = SlotAir(slot);
    if (!IsSlot(slot) || !type) return 0;
    // The slot's own aircraft are released first. Otherwise they would still take up their share
    // of the ship's means and of the group while the new maximum is worked out.
    org.SetAssigned(m_nShip, slot, 0);
    Rework();
    int n = org.MaxAssignable(m_nShip, slot);
    // If 18 can go, a request for 12 gives 12, while 30 and -1 both give 18. Any other negative
    // value becomes 0 on the next line, which also keeps the upper bound of the clamp in
    // RoomInGroup from falling below zero.
    if (value != -1 && n >= value) n = value;
    n = RoomInGroup(org, type, org.GetLoadout(m_nShip, slot), std::max(n, 0));
    org.SetAssigned(m_nShip, slot, n);
    Rework();
    UpdateSlotRules();
    UpdateOK();
    return n;
}

void CAirOrganizeForceRules::ToggleLoadout(int slot) {
    if (!IsSlot(slot) || !SlotAir(slot) || !m_changeable[slot] || m_loadoutCode[slot] != 0) return;
    CAirOrganizeForce& org = *m_pOrganiser;
    // The assigned count stays as it is; only the row changes, and Rework then counts the aircraft
    // under the other pair.
    org.SetLoadout(m_nShip, slot, org.GetLoadout(m_nShip, slot) == kMissionBomb1 ? kMissionBomb2 : kMissionBomb1);
    Rework();
    UpdateSlotRules();
    UpdateOK();
}

// Clears all counts first, so the result does not depend on what was assigned before. Ships and
// slots are then filled in order, which means earlier ones take the group's places and later types
// may be refused.
void CAirOrganizeForceRules::FullStrength() {
    CAirOrganizeForce& org = *m_pOrganiser;
    const int selected = m_nShip;
    const int ships = org.GetShipCount();
    for (int ship = 0; ship < ships; ++ship)
        for (int slot = 0; slot < kSlotRows; ++slot)
            org.SetAssigned(ship, slot, 0);
    const bool carrierOnly = IsBombingMission(Mission());
    for (int ship = 0; ship < ships; ++ship) {
        // SlotAir and UpdateSlotRules work on the selected ship, so the selection moves along with
        // the loop and is put back after it.
        m_nShip = ship;
        for (int slot = 0; slot < kSlotRows; ++slot) {
            CAir* type = SlotAir(slot);
            if (!type || (carrierOnly && type->m_nTakeoffClass != kCarrierTakeoff)) continue;
            org.SetAssigned(ship, slot, 0);
            // Repeated for each slot, so that its maximum and its refusal take account of
            // everything assigned to the slots before it.
            Rework();
            UpdateSlotRules();
            if (m_countCode[slot] != 0) continue;
            const int n = org.MaxAssignable(ship, slot);
            org.SetAssigned(ship, slot, RoomInGroup(org, type, org.GetLoadout(ship, slot), n));
        }
    }
    m_nShip = selected;
    // Needed once more after the loop, to include the last slot filled and to rebuild the codes
    // for the ship that is selected again.
    Rework();
    UpdateSlotRules();
    UpdateOK();
}

void CAirOrganizeForceRules::ClearAll() {
    CAirOrganizeForce& org = *m_pOrganiser;
    for (int ship = 0; ship < org.GetShipCount(); ++ship)
        for (int slot = 0; slot < kSlotRows; ++slot)
            org.SetAssigned(ship, slot, 0);
    Rework();
    UpdateSlotRules();
    UpdateOK();
}

// Other ships keep their counts. The rules are still computed again, because pairs freed in the
// group can lift a type-limit refusal.
void CAirOrganizeForceRules::ClearShip() {
    for (int slot = 0; slot < kSlotRows; ++slot)
        m_pOrganiser->SetAssigned(m_nShip, slot, 0);
    Rework();
    UpdateSlotRules();
    UpdateOK();
}

CString CAirOrganizeForceRules::ShipNameText() const {
    CString text;
    if (const CShip* ship = Ship()) ship->GetShipName(text);
    return text;
}

CString CAirOrganizeForceRules::RemainingFuelText() const {
    CString text;
    if (Ship()) m_pOrganiser->FormatRemainingFuel(m_nShip, text);
    return text;
}

CString CAirOrganizeForceRules::AssignedTotalText() const {
    CString text;
    m_pOrganiser->FormatAssignedTotal(text);
    return text;
}

CString CAirOrganizeForceRules::RangeText() const {
    CString text;
    m_pOrganiser->FormatRange(text);
    return text;
}

// For a raid this is the size of the arriving group, for a counter-attack the organiser's own
// count of embarked aircraft. As in the level texts below, a raid with a level takes precedence.
CString CAirOrganizeForceRules::LevelSizeText() const {
    CString text;
    if (m_pRaid && m_pRaid->m_pResponseLevel)
        m_pRaid->m_Group.FormatTotal(text);
    else if (m_pCounterLevel)
        text.Format("%d", m_pOrganiser->CountEmbarkedAircraft());
    return text;
}

CString CAirOrganizeForceRules::LevelText() const {
    CString text;
    if (m_pRaid && m_pRaid->m_pResponseLevel)
        m_pRaid->m_pResponseLevel->FormatLevel(text);
    else if (m_pCounterLevel)
        m_pCounterLevel->FormatLevel(text);
    return text;
}

CString CAirOrganizeForceRules::LevelAmountText() const {
    CString text;
    if (m_pRaid && m_pRaid->m_pResponseLevel)
        m_pRaid->m_pResponseLevel->FormatAmount(text);
    else if (m_pCounterLevel)
        m_pCounterLevel->FormatAmount(text);
    return text;
}

int CAirOrganizeForceRules::Level() const {
    if (m_pRaid && m_pRaid->m_pResponseLevel) return m_pRaid->m_pResponseLevel->m_nLevel;
    return m_pCounterLevel ? m_pCounterLevel->m_nLevel : 0;
}

int CAirOrganizeForceRules::ShownGroupRows() const { return IsPatrol() ? 1 : kGroupRows; }

// Builds the new state from nothing and compares it as a whole, so anything the pointer has left
// resets itself. An unchanged state returns early and leaves the grey OK text in place.
bool CAirOrganizeForceRules::UpdateHover(CPoint point) {
    Hover hover;
    const int shown = ShownSlots();
    const CAirListPlus& group = m_pOrganiser->GetAirGroup();
    for (int slot = 0; slot < shown; ++slot) {
        if (!SlotAir(slot)) continue;
        if (SlotCell(slot, kSlotDataButton).PtInRect(point)) hover.slotData = slot;
        // Slot 2, for example, has its top at 106 + 28 * 2 = 162, so its count cell covers x 205
        // to 231 and y 162 to 176. The refusal code itself serves as the hint number.
        if (SlotCell(slot, kSlotAssigned).PtInRect(point) && m_countCode[slot] != 0) hover.hint = m_countCode[slot];
        if (SlotCell(slot, kSlotLoadoutButton).PtInRect(point)) {
            if (m_loadoutCode[slot] != 0)
                hover.hint = m_loadoutCode[slot];
            else if (m_changeable[slot])
                hover.loadout = slot;
        }
    }
    // A patrol shows one row, so the places of the other three do not respond.
    for (int row = 0; row < ShownGroupRows(); ++row)
        if (group.GetAir(row) && GroupCell(row, kGroupDataButton).PtInRect(point)) hover.groupData = row;
    hover.ok = kOkButton.PtInRect(point);
    if (hover.ok && m_nOkRefusal != 0) hover.hint = m_nOkRefusal;
    hover.cancel = kCancelHitArea.PtInRect(point);
    // The two button pictures share the column x = 595. The cancel hit area begins at 596, so a
    // point at 595 belongs to clear-all and one at 596 to cancel, never to both.
    hover.clearAll = kClearAllButton.PtInRect(point) && !hover.cancel;
    hover.clearShip = kClearShipButton.PtInRect(point);
    if (hover == m_hover) return false;
    m_hover = hover;
    m_pGreyOkText = nullptr;
    return true;
}
