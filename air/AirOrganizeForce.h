#pragma once
// An air mission being put together from a task force: which aircraft of which ship fly, on which
// loadout row, within each ship's fuel and the mission's limits. It works on copies of the ships'
// air groups; the launch then takes the aircraft from the ships themselves. The chosen aircraft form
// one group of at most four (type, loadout) pairs. Only slots 0-4 of a ship's air group take part.
#include <array>

#include "air/AirOrganize.h"
#include "model/AirList.h"
#include "model/AirListPlus.h"
#include "model/ShipArray.h"

class CAir;
class CAirForce;
class CBomberList;
struct BomberKeyTypes;
class CShip;
class CTF;

class CAirOrganizeForce : public CAirOrganize {
    DECLARE_SERIAL(CAirOrganizeForce)
public:
    // A task force holds at most 20 large ships, 20 small ships and 20 merchant hulls.
    static constexpr int kMaxShips = 60;
    // The slots of a ship's air group that may fly.
    static constexpr int kShipSlots = 5;

    CAirOrganizeForce();

    // The fleet becomes the source; the ships located at it (in allShips, the document's) are
    // collected in array order. Assignments are left as they are.
    void SetFleet(CTF* fleet, const CShipArray& allShips);
    // The source as a task force; null when it is none.
    CTF* GetFleet() const;
    void SortShips();
    // Each ship with an air group gets a fresh working copy of it; the others keep theirs.
    void CopyShipLists();
    // Takes each assigned count off the ready count of its working slot (never below 0).
    void SubtractAssigned();
    // Fuel, group and range after a change of an assignment or loadout.
    void Recompute();
    void RecomputeFuel();
    // The group of (type, loadout) pairs and the assigned total, from the assignments. A pair that
    // finds none of the four groups free is left out of the group, but counts in the total.
    void RebuildAirGroup();
    // The smallest range of the flying slots' loadout rows, a row of 0 km included; 0 when nothing
    // flies.
    void UpdateRange();
    // The most the slot may fly now: the ship's fuel after its other slots, the ready aircraft, the
    // interception, patrol or counter-attack limit. Never below 0; a type that burns no fuel is not
    // limited by fuel. The caller clears the slot's own assignment and recomputes first.
    int MaxAssignable(int ship, int slot) const;

    int GetShipCount() const;
    CShip* GetShip(int ship) const;
    // The type in the slot of the ship's working list; null when empty or outside slots 0-4.
    CAir* GetSlotAir(int ship, int slot) const;
    const CAirList* GetShipAir(int ship) const;
    int GetAssigned(int ship, int slot) const;
    // Out-of-range ships and slots are ignored, as everywhere here; n below 0 counts 0.
    void SetAssigned(int ship, int slot, int n);
    int GetLoadout(int ship, int slot) const;
    void SetLoadout(int ship, int slot, int row);
    int GetFuelNeeded(int ship) const;
    const CAirListPlus& GetAirGroup() const { return m_airGroup; }

    // "%d" of count k (not moved, moved, both) of the working slot.
    void FormatSlotCount(int ship, int slot, int k, CString& text) const;
    void FormatAssigned(int ship, int slot, CString& text) const;
    // The ship's fuel less what its assigned aircraft burn.
    void FormatRemainingFuel(int ship, CString& text) const;
    void AddAssignedAir(CAirListPlus& group) const override;
    // Ready aircraft aboard the force that could take off from the deck they stand on.
    int CountEmbarkedAircraft() const;

    // The launch: a new group from the fleet, of the mission, on the fleet's side. Each assigned
    // slot leaves its ship (every aircraft but the first may break down, except on a patrol; those
    // stay aboard as moved and go into the breakdowns), the ship's air group closes up and pays the
    // fuel of what took off. No more leaves a ship than its pair's group holds: a pair without a
    // group, and aircraft past a group's 999, stay aboard. The caller owns the group. Null without
    // a fleet.
    CAirForce* CreateAirForce();

    // Per ship its name, then per used slot 0-4 the type, its counts, the assigned count and the
    // loadout row.
    void TraceAssignment(int channel, int indent) const;

    // --- the computer's missions from the fleet (traced on channel 21 while CFUSAAIROPERATION is
    // on). Each works on fresh copies of the ships' air groups, counts only ships that can still
    // operate aircraft, keeps every ship within its fuel and ends with Recompute.

    // Missions 5-8, set by the caller: the carrier fighters (night fighters alone for mission 6)
    // rise on the interception row up to the response level's maximum, no limit without a level.
    // The caller keeps the organiser when the assigned total is above 0.
    void PlanInterception();
    // Mission 1, set by the caller: the first slot of each battleship and cruiser flies on the
    // reconnaissance row until eight are found. True when the group holds exactly eight.
    bool PlanPatrol();
    // Mission 4, set by the caller: the carrier bombers against a spotted Japanese fleet within
    // the range ten of them reach, torpedo bombers alone against armoured decks, a bomber a
    // quarter of the target's steps, fighter escorts when the target has carriers. True when more
    // than ten fly and the target's flak would kill fewer than 70 % of them.
    bool PlanFleetStrike(const AirPlanningWorld& world, const BomberKeyTypes& keys);
    // Mission 4 against a Japanese base within the range ten carrier bombers reach: 80 bombers
    // against a weak target, all against a strong one, escorts against a defended field. True
    // when more than ten fly, the flak kills fewer than half, the target is no decoy and the
    // bombs would do some good.
    bool PlanBaseStrike(const AirPlanningWorld& world, const BomberKeyTypes& keys);
    // Mission 14, set by the caller: the carrier bombers and their escorts against the fleet, at
    // any range, within the level's maximum (none without a level). True when more than ten fly
    // and they are at least 40 % of the target's high-angle guns.
    bool PlanCounterAttack(CTF* target, CResponseLevel* level, const AirPlanningWorld& world,
                           const BomberKeyTypes& keys);
    // Mission 9, set by the caller: one to three scouts of the battleships and cruisers (not the
    // Dutch) toward a Japanese base or fleet within the range three of them reach, unless it was
    // scouted of late. True when any flies.
    bool PlanReconnaissance(const AirPlanningWorld& world);

private:
    static bool IsShipSlot(int ship, int slot) {
        return ship >= 0 && ship < kMaxShips && slot >= 0 && slot < kShipSlots;
    }
    // The ships whose entries the arrays hold: the first 60.
    int UsedShips() const;

    // --- the computer's missions from the fleet
    // Whether the ship takes part in them: it carries an air group and can still operate it.
    bool IsFlyingShip(int ship) const;
    // Of n aircraft of the slot, how many the ship's fuel carries on top of what its other slots
    // fly; never below 0.
    int CapByFuel(int ship, int slot, int n) const;
    // Assigns up to n of the slot on the loadout row, as far as the ship's fuel carries them on
    // top of what it already flies; returns how many.
    int AssignWithinFuel(int ship, int slot, int n, int row);
    // The slot 0-4 of the ship's working list that holds the type; -1 when none does.
    int FindShipSlot(int ship, const CAir* type) const;
    // Up to budget ready aircraft of the slot on the first bombing row, added to the strike's slot
    // of their type; nothing when the strike has no room for the type. Returns how many.
    int TakeForStrike(int ship, int slot, int budget, CAirList& strike);
    // Every ship slot that holds the type (assigned or not) flies it on the row.
    void SetLoadoutOfType(const CAir* type, int row);
    void CollectCarrierBombers(CBomberList& list) const;
    // Fleet targets: a quarter of the target's steps (within maximum; -1 none), list order, only
    // types reaching the distance and, with allHeavy, carrying torpedoes. A type the strike has no
    // room for ends it.
    void AssignBombers(const CBomberList& list, CAirList& strike, int maximum, bool allHeavy);
    // Fighters as many as the strike (twice as many against a base), within maximum.
    void AssignEscorts(CAirList& strike, int maximum);
    void SetFleetStrikeLoadouts(const CAirList& strike);
    // Base targets: 80 bombers against a weak one, 10,000 against a strong one. A type the strike
    // has no room for is passed over.
    void AssignBaseBombers(const CBomberList& list, CAirList& strike);
    void SetBaseStrikeLoadouts(const CAirList& strike);
    void CollectScoutPlanes(CBomberList& list) const;
    void AssignScouts(const CBomberList& list);
    // The dump of the assignment after its heading, while the planning is traced.
    void TraceOrganised() const;

    CShipArray m_ships; // not owning
    std::array<CAirList, kMaxShips> m_shipAir;
    int m_fuelNeeded[kMaxShips] = {};
    int m_assigned[kMaxShips][kShipSlots] = {};
    int m_loadout[kMaxShips][kShipSlots] = {};
    CAirListPlus m_airGroup{kMaxTypes};
};

// Whether the organiser is a task force's; the launch step calls the matching launch.
bool IsAirOrganizeForce(const CAirOrganize* organiser);
