#pragma once
// An air mission being put together at one base: which of the base's aircraft fly, on which
// loadout row, what the mission costs the base in fuel and ammunition and how far it reaches.
// It works on a copy of the base's air list taken when it is made, so it is used within the step
// that made it; the launch then takes the aircraft from the base itself.
#include "air/AirOrganize.h"
#include "model/AirList.h"

class CAir;
class CAirForce;
class CBase;
class CBomberList;
class IStrategicTargetChooser;
struct BomberKeyTypes;
struct StrategicTargetCandidate;

class CAirOrganizeBase : public CAirOrganize {
    DECLARE_SERIAL(CAirOrganizeBase)
public:
    static constexpr int kSlots = CAirList::kMaxSlots;
    // The most aircraft one slot takes.
    static constexpr int kMaxPerSlot = 999;
    // A patrol flies one type.
    static constexpr int kMaxPatrolTypes = 1;

    // Refusal codes of the loadout notes and the type check.
    static constexpr int kRefuseSeaplanesOnly = 1;
    static constexpr int kRefuseHeavyBomber = 2;
    static constexpr int kRefuseNoRecon = 9;
    static constexpr int kRefuseFixedLoadout = 26;
    static constexpr int kRefuseNoBombing2 = 27;
    static constexpr int kRefuseNoBombing = 28;
    static constexpr int kRefuseNoNightBombing = 29;
    static constexpr int kRefuseNoTorpedo = 30;
    static constexpr int kRefuseNoInterception = 223;
    static constexpr int kRefuseNoNightInterception = 224;
    static constexpr int kRefuseNoAirborne = 233;
    static constexpr int kRefuseNoPatrol = 238;
    static constexpr int kRefuseNoStrategicBombing = 245;
    static constexpr int kRefuseStrategicGradeTooLow = 246;

    CAirOrganizeBase() = default;
    explicit CAirOrganizeBase(CBase* base) { SetBase(base); }

    // The base becomes the source and its air list is copied; nothing is assigned.
    void SetBase(CBase* base);
    // The source as a base; null when it is none.
    CBase* GetBase() const;

    // Assigns up to n ready aircraft of the slot, as far as its limit and the copy allow; never
    // below 0.
    void SetAssigned(int slot, int n);
    // The most the slot may take with its own assignment left out: the base's fuel and ammunition
    // after the other slots, 999, the interception limit, a patrol's eight. Negative when the
    // stocks are already overdrawn.
    int MaxAssignable(int slot) const;
    void RecountAssigned();
    void RecomputeSupplies();
    // The smallest non-zero range among the loadout rows of the slots that fly; 0 when none does.
    void UpdateRange();
    void ClearAssigned();
    // A patrol flies one type, any other mission four.
    bool IsTypeLimitReached() const;

    void SetDefaultLoadouts(int mission);
    void CheckTypesForMission(int mission);
    // Eight aircraft of the type on the reconnaissance row, when the base has eight ready.
    bool AssignPatrol(const CAir* type);

    int GetRemaining(int slot) const;
    int GetAssigned(int slot) const { return IsSlot(slot) ? m_nAssigned[slot] : 0; }
    int GetLoadout(int slot) const { return IsSlot(slot) ? m_nLoadout[slot] : 0; }
    void SetLoadout(int slot, int row) {
        if (IsSlot(slot)) m_nLoadout[slot] = row;
    }
    int GetLoadoutNote(int slot) const { return IsSlot(slot) ? m_nLoadoutNote[slot] : 0; }
    int GetTypeRefusal(int slot) const { return IsSlot(slot) ? m_nTypeRefusal[slot] : 0; }
    // The mission dialog's type limit sets and clears its own refusals over the type check's.
    void SetTypeRefusal(int slot, int code) {
        if (IsSlot(slot)) m_nTypeRefusal[slot] = code;
    }
    int GetFuelNeeded() const { return m_nFuelNeeded; }
    // In hundredths of a stock unit.
    int GetAmmunitionNeeded() const { return m_nAmmunitionNeeded; }
    const CAirList& GetAirList() const { return m_AirList; }

    void FormatFuel(CString& text) const { text.Format("%d", m_nFuelNeeded); }
    // In stock units, rounded up.
    void FormatAmmunition(CString& text) const;
    void FormatRemaining(int slot, CString& text) const { text.Format("%d", GetRemaining(slot)); }
    void FormatAssigned(int slot, CString& text) const { text.Format("%d", GetAssigned(slot)); }

    // Some slot that flies holds transport flying boats or transports.
    bool HasAssignedTransports() const;
    // Adds each assigned count to out's slot of its type.
    void CollectAssigned(CAirList& out) const;
    void AddAssignedAir(CAirListPlus& group) const override;

    // The launch on the base itself: the assigned aircraft leave their slots (every one but the
    // first may break down, except on a patrol, an airborne drop or a transfer with cargo; those
    // stay at the base as moved and go into breakdowns), the survivors go into group on their
    // loadout rows, and a Japanese base pays the mission's fuel and ammunition. The assigned
    // counts become the survivors. An Allied base, and any base on a transfer, closes up its list.
    void LaunchFromBase(CAirListPlus& group, CAirList& breakdowns);
    // The launch: a new group from the base, of the mission, on the base's side, holding the
    // aircraft that survived the breakdown roll and the breakdowns (LaunchFromBase). The caller
    // owns it. Null without a base.
    CAirForce* CreateAirForce();

    // --- the computer's bombing from a base (AirOrganizeBaseBombing.cpp): each routine picks the
    // reach, the target, the bombers and escorts (at most four types; a fifth ends the assignment)
    // and their loadout rows, traced while CFUSAAIROPERATION is on; true when the strike should fly.
    // Mission 4 with target class 1: a Japanese fleet at sea.
    bool OrganizeFleetBombing(const AirPlanningWorld& world, const BomberKeyTypes& keys);
    // Mission 4 with target class 2: a Japanese base.
    bool OrganizeTacticalBombing(const AirPlanningWorld& world, const BomberKeyTypes& keys);
    // Target class 0, the distance set to the base's distance from Tokyo: the factory base the
    // chooser picks; the mission becomes the chosen high-altitude or night bombing.
    bool OrganizeStrategicBombing(IStrategicTargetChooser& chooser, const BomberKeyTypes& keys);
    // The same from a western US-mainland base, with its long-range bombers alone and no escort;
    // the mission becomes strategic bombing (11-13).
    bool OrganizeWesternStrategicBombing(IStrategicTargetChooser& chooser);
    // Bomber-role types of the copy able to fly from this airfield, with their 爆撃１ range.
    void CollectBombers(CBomberList& list) const;
    // Fighter-role types of the copy with ready aircraft, none below an airfield of 60.
    void CollectFighters(CBomberList& list) const;
    // Heavy bombers whose strategic reach covers the distance from Tokyo.
    void CollectStrategicBombers(CBomberList& list, const BomberKeyTypes& keys) const;
    void CollectWesternBombers(CBomberList& list) const;
    // One line per slot with a type: ready, moved, assigned and loadout row.
    void TraceOrganisation(int channel, int indent) const;

    // --- the computer's interception, scouting and transfer missions (traced while CFUSAAIROPERATION
    // is on); each returns true when the mission should fly
    // Up to the response level's maximum of the base's fighters, newest model first, land fighters
    // before carrier fighters before twin-engine fighters, on at most four types; a night
    // interception takes night fighters only. Never from an airfield below 60.
    bool OrganizeComputerInterception();
    // Eight aircraft of the base's best patrol type on the reconnaissance row: PBYs, Sunderlands
    // and ship-borne seaplanes first, then the longest reach.
    bool OrganizeComputerPatrol();
    // Adds every type fit for a patrol with eight ready, with its 爆撃１ range.
    void CollectPatrolAircraft(CBomberList& list) const;
    // One to three bombers scout a Japanese base or fleet not scouted lately, within the reach of
    // the third aircraft of the longest-ranged types.
    bool OrganizeReconnaissance(const AirPlanningWorld& world);
    // Adds the ready light and heavy bombers in service the field can fly, with their
    // reconnaissance range.
    void CollectReconAircraft(CBomberList& list) const;
    // One to three aircraft, drawn at random, of the listed types that reach m_nDistance, in list
    // order; group mirrors the types taken and ends the assignment when it is full.
    void AssignRecon(const CBomberList& list, CAirList& group);
    // To the target base, m_nDistance away: the aircraft the base can spare beyond its reserves, as
    // far as the destination's field has room for them; at least 20 or nothing.
    bool OrganizeAircraftMove();
    // Up to needed of the base's PBYs; the base keeps 12.
    bool OrganizePbyMove(int needed);
    // Every ready C47 to the destination, carrying the airborne units of the garrison they can lift;
    // those units leave the garrison into the organiser's cargo.
    bool OrganizeC47Move(CBase& destination);
    // Every ready C47 on the airborne row with the paratroops they lift, as far as the target base
    // has room for more than committed units; troops points to them (the organiser keeps them).
    bool OrganizeAirborne(CCorpsList*& troops, int committed);

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }
    int CountAssignedSlots() const;
    int TypeRefusalFor(const CAir& type, int mission) const;
    bool RollsForBreakdowns() const;

    CAirList m_AirList;
    int m_nAssigned[kSlots] = {};
    int m_nLoadout[kSlots] = {};
    int m_nLoadoutNote[kSlots] = {};
    int m_nTypeRefusal[kSlots] = {};
    int m_nFuelNeeded = 0;
    int m_nAmmunitionNeeded = 0; // hundredths of a stock unit

    // --- the computer's bombing from a base (AirOrganizeBaseBombing.cpp); group mirrors what is
    // assigned, four types at most
    void AssignBombers(CAirList& group, bool allHeavy);
    void AssignEscorts(const CBomberList& fighters, CAirList& group);
    void AddCannonFighters(const CBomberList& fighters, CAirList& group);
    void ChooseFleetLoadouts(const CAirList& group);
    void ChooseRowsByRange(const CAirList& group);
    void AssignStrategicBombers(CAirList& group);
    void AssignWesternBombers(CAirList& group);
    void AssignStrategicEscorts(CAirList& group, const StrategicTargetCandidate& candidate, int kind);
    void SetStrategicLoadouts();
    // Puts n aircraft of the slot into the group and the assignment on the loadout row; false,
    // with nothing changed, when the group has no room for a fifth type.
    bool AssignToGroup(CAirList& group, int slot, int n, int loadout);
    // The totals, supplies and range after the routines have set the counts.
    void FinishAssignment();
    bool FinishStrategic(const CAirList& group, int mission);
    int PbyKeep() const;
};

// Whether the organiser is a base's; the launch step calls the matching launch.
bool IsAirOrganizeBase(const CAirOrganize* organiser);
