#pragma once
// An air group in flight or in a fight. A slot is a (type, mission row) pair, so one type may fly
// in several slots with different loads, and it keeps the tallies of the current fight and the
// slot's place in the firing order. It lives from launch or the start of a fight to the result and
// is never saved; its record is the plain list's.
#include "model/AirList.h"

class CSinarioHeader;
class IRandomSource;
class CStringArrayPlus;

class CAirListPlus : public CAirList {
    DECLARE_SERIAL(CAirListPlus)
public:
    // The firing order value of a slot that has no shot left.
    static constexpr int kNoInitiative = -1;

    CAirListPlus() = default;
    explicit CAirListPlus(int capacity) : CAirList(capacity) {}
    CAirListPlus(const CAirListPlus& other) : CAirList() { Copy(other); }
    CAirListPlus& operator=(const CAirListPlus& other) { return Copy(other); }
    ~CAirListPlus() override = default;

    void Clear() override;
    // Capacity, types, counts, loads and tallies; the firing order stays.
    CAirListPlus& Copy(const CAirListPlus& other);

    // Stops at the first slot below the capacity that holds the pair or is empty; an empty one is
    // claimed with both counts 0. -1 when neither is found.
    int FindOrAddLoadoutSlot(CAir* type, int loadout);
    int FindLoadoutSlot(const CAir* type, int loadout) const;
    // counts[i] ready aircraft of src's slot i fly on loadouts[i]; pairs without room are left out.
    void AddFromList(const CAirList& src, const int counts[kMaxSlots], const int loadouts[kMaxSlots]);
    void MergeLoadoutSlots(const CAirListPlus& src);
    // The survivors of a fight fought on a copy; loads and the firing order stay ours.
    void TakeCombatResult(const CAirListPlus& src);
    void SubtractLoadoutCount(const CAir* type, int loadout, int n);

    int GetLoadout(int slot) const { return IsSlot(slot) ? m_nLoadout[slot] : 0; }
    void SetLoadout(int slot, int loadout) {
        if (IsSlot(slot)) m_nLoadout[slot] = loadout;
    }
    int GetShotDown(int slot) const { return IsSlot(slot) ? m_nShotDown[slot] : 0; }
    int GetRepelled(int slot) const { return IsSlot(slot) ? m_nRepelled[slot] : 0; }
    int GetInitiative(int slot) const { return IsSlot(slot) ? m_nInitiative[slot] : kNoInitiative; }

    int GetMobility(int slot, bool highAltitude) const;
    // The slot of the n-th ready aircraft, counted from 0; -1 past the last.
    int FindSlotOfNth(int n) const;
    void ShootDown(int slot);
    void Repel(int slot);
    // n = -1: every ready aircraft of the slot.
    void RepelAircraft(int slot, int n);
    // The slot's aircraft in formation and those driven off are all lost: both go to the
    // shot-down tally.
    void LoseSlot(int slot);
    void ClearCombatTallies();
    int GetMaxCasualties() const;
    bool HasArmedAircraft() const;
    int GetAverageAircrewSkill(const CSinarioHeader& header) const;
    // One line per slot that lost aircraft; whether any was added.
    bool WriteCombatResults(CStringArrayPlus& lines) const;
    void TraceCombat(int channel, int indent) const;

    // Before a dogfight, over both sides' planes: fighters by mobility, then crew skill, Japan
    // ahead on a tie; bombers never shoot first. One draw per fighter while the swing is on.
    void DecideInitiative(bool highAltitude, const CSinarioHeader& header, IRandomSource& random);
    // The type that shoots next, its slot used up; ties are drawn at random. Null when no slot has
    // a turn left.
    CAir* TakeNextShooter(IRandomSource& random);
    // Moves loads, tallies and the firing order with their slots.
    void Compact() override;

private:
    void EmptyPlusSlot(int slot);

    int m_nLoadout[kMaxSlots] = {};
    int m_nShotDown[kMaxSlots] = {};
    int m_nRepelled[kMaxSlots] = {};
    int m_nInitiative[kMaxSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
