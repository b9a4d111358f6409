#pragma once
// The mounts of one weapon group across a battle line: one entry per armament slot of a ship that
// carries a weapon of the group, with its effective mounts, its uses left and whether it fires.
// The automatic plans choose a target type, a number of targets and the mounts that fire; the
// target dialog lets the player change the choice. Never saved.
#include <vector>

#include "model/ShipArray.h"
#include "platform/Object.h"
#include "platform/String.h"

class CShip;

// Refusal codes of an entry (entries of the refusal-text table).
constexpr int kFireRefusalNoUses = 210;   // "残回数なし"
constexpr int kFireRefusalNoMounts = 211; // "損害により使用不能"

// Target types of the gunfire plan.
constexpr int kGunTargetBattleships = 0;
constexpr int kGunTargetCruisers = 1;
constexpr int kGunTargetSmallShips = 2;
constexpr int kGunTargetUnspecified = 3;
constexpr int kGunTargetAny = 4;
// Target types of the submarines' torpedo plan.
constexpr int kTorpedoTargetCarriers = 0;
constexpr int kTorpedoTargetBattleships = 1;
constexpr int kTorpedoTargetCruisers = 2;
constexpr int kTorpedoTargetSmallShips = 3;
constexpr int kTorpedoTargetOthers = 4;
constexpr int kTorpedoTargetUnspecified = 5;
constexpr int kTorpedoTargetAny = 6;

class CShipFireList : public CObject {
    DECLARE_DYNAMIC(CShipFireList)
public:
    // At most this many targets for one submarine force's torpedoes.
    static constexpr int kMaxTorpedoTargets = 9;
    // Each target ship of a depth-charge attack takes at most this many throwers.
    static constexpr int kDepthChargesPerTarget = 4;

    CShipFireList() = default;
    ~CShipFireList() override = default;

    // Empties the list and lists every slot of the ships whose weapon counts under weaponKey.
    void Build(int weaponKey, const CShipArray& ships);
    void SelectUsable();
    void DeselectAll();
    void ToggleSelected(int index);
    int GetSelectedMounts() const;
    // Selects mounts, most uses left first and the fewest mounts among those, until they reach
    // the limit; the last entry may carry the sum past it.
    void SelectMounts(int limit);
    // The sea battle's plan for the group against the enemy line; attackLimit is the scenario's
    // limit of targets per group.
    void PlanGunfire(const CShipArray& enemies, bool day, int attackLimit);
    // The submarine battle's plan for the force's torpedoes against the convoy.
    void PlanTorpedoAttack(const CShipArray& enemies);
    // A depth-charge attack throws at most four patterns at each submarine.
    void LimitDepthCharges(const CShipArray& targets);
    // One use off every selected slot, whatever its mounts.
    void ConsumeSelected();
    void FormatMounts(int index, CString& text) const;
    void FormatUses(int index, CString& text) const;

    int GetSize() const { return static_cast<int>(m_slots.size()); }
    CShip* GetShip(int index) const { return m_ships.GetAtOrNull(index); }
    int GetSlot(int index) const { return m_slots[static_cast<size_t>(index)]; }
    int GetMounts(int index) const { return m_mounts[static_cast<size_t>(index)]; }
    int GetUses(int index) const { return m_uses[static_cast<size_t>(index)]; }
    bool IsSelected(int index) const { return m_selected[static_cast<size_t>(index)] != 0; }
    int GetRefusal(int index) const { return m_refusals[static_cast<size_t>(index)]; }

    int m_nWeaponKey = -1;
    int m_nWeather = 0; // the battle's weather code, set by the caller before a plan
    int m_nTargetType = kGunTargetUnspecified;
    int m_nTargetCount = 0;

private:
    CShipArray m_ships; // not owning
    std::vector<int> m_slots;
    std::vector<int> m_mounts;
    std::vector<int> m_uses;
    std::vector<int> m_selected;
    std::vector<int> m_refusals;
};
