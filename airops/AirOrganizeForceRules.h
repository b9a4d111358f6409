#pragma once
// The fleet air-mission dialog without its window: the organiser it works on, the selected ship,
// per shown slot the count refusal, the loadout lock and its refusal, the type limit (four groups,
// one type for a patrol), counts clamped to what the ship can fly, full strength, the clear
// buttons, when OK may be pressed, and what the mouse is over with the hint it shows.
#include <memory>

#include "air/AirOrganizeForce.h"
#include "airops/AirOrganizeForceLayout.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CAir;
class CAirForce;
class CResponseLevel;
class CShipArray;
class CTF;

class CAirOrganizeForceRules {
public:
    // The refusals the dialog sets itself.
    static constexpr int kRefuseTypeLimit = 3;
    static constexpr int kRefuseNoRecon = 9;
    static constexpr int kRefuseFixedLoadout = 26;
    static constexpr int kRefuseNoBombing2 = 27;
    static constexpr int kRefuseNoBombing = 28;
    static constexpr int kRefuseNoNightBombing = 29;
    static constexpr int kRefuseNoTorpedo = 30;
    static constexpr int kRefuseLoadoutTypeLimit = 31;
    static constexpr int kRefuseDeckDamaged = 32;
    static constexpr int kRefuseNoNightInterception = 229;
    static constexpr int kRefuseNoInterception = 230;
    static constexpr int kRefuseNoPatrol = 238;
    static constexpr int kRefusePatrolOneType = 239;
    static constexpr int kRefusePatrolNeedsEight = 240;

    // resume: an organisation handed back (its mission code stands, its loadouts are kept); else a
    // new organiser of the fleet's ships (in allShips) for the mission with its first loadouts.
    // raid: the arriving enemy group of an interception; counterLevel: the level of a
    // counter-attack; else null.
    CAirOrganizeForceRules(CTF* fleet, const CShipArray& allShips, int mission,
                           std::unique_ptr<CAirOrganizeForce> resume, CAirForce* raid, CResponseLevel* counterLevel);

    CAirOrganizeForce& Organiser() { return *m_pOrganiser; }
    const CAirOrganizeForce& Organiser() const { return *m_pOrganiser; }
    std::unique_ptr<CAirOrganizeForce> TakeOrganiser() { return std::move(m_pOrganiser); }
    int Mission() const { return m_pOrganiser->m_nMission; }
    bool IsPatrol() const;
    CAirForce* Raid() const { return m_pRaid; }
    CResponseLevel* CounterLevel() const { return m_pCounterLevel; }

    // --- the selected ship and its five shown slots
    int SelectedShip() const { return m_nShip; }
    // Out-of-range indices are ignored.
    void SelectShip(int ship);
    CShip* Ship() const;
    // Rows 0 to capacity - 1 of the ship's working list, never more than five.
    int ShownSlots() const;
    CAir* SlotAir(int slot) const;
    int CountRefusal(int slot) const;
    int LoadoutRefusal(int slot) const;
    bool IsLoadoutChangeable(int slot) const;
    // The count field may be used: a type without a count refusal.
    bool IsCountEnabled(int slot) const;

    // --- changes to the selected ship
    // Asks for aircraft of the slot, -1 for as many as may go; returns the count it took.
    int SetAssigned(int slot, int value);
    // Between the two bombing rows; nothing for a locked button or one with a refusal.
    void ToggleLoadout(int slot);
    // Every ship's every slot that may fly sends all it can; bombing takes carrier aircraft only.
    void FullStrength();
    void ClearAll();
    void ClearShip();

    bool IsOkEnabled() const { return m_bOkEnabled; }
    int OkRefusal() const { return m_nOkRefusal; }
    // Something may still be done here: aircraft are assigned, or some slot of some ship can send
    // one. When not, the dialog can only be closed.
    bool CanFlyAny() const;
    // A grey OK pressed (a click, or Enter while something could fly): the hint line says what OK
    // waits for until the pointer moves on or a count changes.
    void PressGreyOk();
    // That line, null when none is shown.
    const char* GreyOkText() const { return m_pGreyOkText; }

    // --- texts
    CString ShipNameText() const;
    CString RemainingFuelText() const;
    CString AssignedTotalText() const;
    CString RangeText() const;
    // The level panel: aircraft total, level and amount; empty without a raid or counter level.
    CString LevelSizeText() const;
    CString LevelText() const;
    CString LevelAmountText() const;
    int Level() const; // 0 without a raid or counter level
    // Group rows shown: one for a patrol, four otherwise.
    int ShownGroupRows() const;

    // --- the mouse
    struct Hover {
        int slotData = -1;
        int groupData = -1;
        int loadout = -1;
        bool ok = false;
        bool cancel = false;
        bool clearAll = false;
        bool clearShip = false;
        int hint = 0;
        bool operator==(const Hover&) const = default;
    };
    // What lies under the point; true when anything changed.
    bool UpdateHover(CPoint point);
    const Hover& GetHover() const { return m_hover; }
    void ClearDataHover() {
        m_hover.slotData = -1;
        m_hover.groupData = -1;
    }
    void ClearLoadoutHover() { m_hover.loadout = -1; }

private:
    void InitLoadouts();
    // Copies, subtracts and recomputes the organiser's working state.
    void Rework();
    // Refusals, locks and type limit of the selected ship.
    void UpdateSlotRules();
    void UpdateRefusals();
    // The count refusal of a slot of any ship of the organiser.
    int SlotRefusal(int ship, int slot) const;
    void UpdateLoadoutLocks();
    void ApplyTypeLimit();
    void UpdateOK();
    bool IsSlot(int slot) const { return slot >= 0 && slot < AirOrganizeForceLayout::kSlotRows; }

    std::unique_ptr<CAirOrganizeForce> m_pOrganiser;
    CAirForce* m_pRaid = nullptr;
    CResponseLevel* m_pCounterLevel = nullptr;
    int m_nShip = 0;
    int m_countCode[AirOrganizeForceLayout::kSlotRows] = {};
    int m_loadoutCode[AirOrganizeForceLayout::kSlotRows] = {};
    bool m_changeable[AirOrganizeForceLayout::kSlotRows] = {};
    bool m_bOkEnabled = false;
    int m_nOkRefusal = 0;
    const char* m_pGreyOkText = nullptr;
    Hover m_hover;
};
