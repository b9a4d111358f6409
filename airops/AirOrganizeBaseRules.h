#pragma once
// The base air-mission dialog without its window: the organiser it works on, the counts clamped
// to what the base can supply, the type limit (four types, one for a patrol), when OK and the
// patrol button may be pressed, loadout switching, the row and info texts, what the mouse is
// over and the hint it shows, and the regular patrol the patrol button registers.
#include <array>
#include <memory>

#include "air/AirOrganizeBase.h"
#include "airops/AirOrganizeBaseLayout.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CAirForce;
class CAirList;
class CBase;
class CPatrolArray;

// The texts of one aircraft row, in the order of the row's text columns.
struct AirOrganizeRowTexts {
    CString type, role, remaining, moved, mobility, range, fuel, failure, flag;
};

class CAirOrganizeBaseRules {
public:
    // The refusals the dialog sets itself.
    static constexpr int kRefuseTypeLimit = 3;
    static constexpr int kRefusePatrolOneType = 239;
    static constexpr int kRefusePatrolNeedsEight = 240;

    // reopen: a mission being re-opened (cargo and troops dropped, its mission code stands); else
    // a new organiser of the base for the mission with its default loadouts and type check.
    // patrols: the document's regular patrols, or null.
    CAirOrganizeBaseRules(CBase* base, int mission, std::unique_ptr<CAirOrganizeBase> reopen, CAirForce* raid,
                          CPatrolArray* patrols);

    CAirOrganizeBase& Organiser() { return *m_pOrganiser; }
    const CAirOrganizeBase& Organiser() const { return *m_pOrganiser; }
    // The organiser for the caller; the rules are done with after this.
    std::unique_ptr<CAirOrganizeBase> TakeOrganiser() { return std::move(m_pOrganiser); }
    int Mission() const { return m_pOrganiser->m_nMission; }
    bool IsPatrol() const;
    CBase* Base() const { return m_pBase; }
    CAirForce* Raid() const { return m_pRaid; }

    bool HasType(int slot) const;
    // The count field may be used: a type with no refusal.
    bool IsCountEnabled(int slot) const;
    bool IsLoadoutSwitchable(int slot) const;
    AirOrganizeRowTexts RowTexts(int slot) const;

    // --- info texts
    CString AirfieldText() const;
    CString FuelStockText() const;
    CString AmmunitionStockText() const;
    CString FuelNeededText() const;
    CString AmmunitionNeededText() const;
    CString AssignedTotalText() const;
    CString RangeText() const;
    // Empty without a raid.
    CString RaidSizeText() const;
    CString ResponseLevelText() const;
    CString ResponseAmountText() const;
    int ResponseLevel() const; // 0 without a raid

    // --- changes
    // Asks for requested aircraft of the slot (999 for as many as may go); the slot takes what
    // the base can supply. Returns the count it took.
    int RequestCount(int slot, int requested);
    void ClearCounts();
    // The loadout between the two bombing rows; false when its ammunition then passes the base's
    // ready stock, in which case the caller tells the player and switches it back.
    bool SwitchLoadout(int slot);
    void ApplyTypeLimit();

    bool IsOkEnabled() const { return m_bOkEnabled; }
    int OkRefusal() const { return m_nOkRefusal; }
    // Something may still be done here: aircraft are assigned, or some slot can send one. When
    // not, the dialog can only be closed.
    bool CanFlyAny() const;
    // A grey OK pressed (a click, or Enter while something could fly): the hint line says what OK
    // waits for until the pointer moves on or a count changes.
    void PressGreyOk();
    // That line, null when none is shown.
    const char* GreyOkText() const { return m_pGreyOkText; }
    bool IsPatrolEnabled() const { return m_bPatrolEnabled; }
    int PatrolRefusal() const { return m_nPatrolRefusal; }

    // --- the mouse
    struct Hover {
        int dataRow = -1;
        int loadoutRow = -1;
        bool ok = false;
        bool cancel = false;
        bool clear = false;
        bool patrol = false;
        int hint = 0;
        bool operator==(const Hover&) const = default;
    };
    // What lies under the point; true when anything changed.
    bool UpdateHover(CPoint point);
    const Hover& GetHover() const { return m_hover; }
    void ClearDataHover() { m_hover.dataRow = -1; }
    void ClearLoadoutHover() { m_hover.loadoutRow = -1; }
    void ClearOkHover() { m_hover.ok = false; }

    // --- OK and the patrol button
    enum class FinishStep { kEnd, kAskTroops, kAskCargo };
    // What OK does next; assigned receives the aircraft that fly, by type.
    FinishStep Finish(CAirList& assigned) const;
    enum class PatrolStep { kUnchanged, kAdded, kAskReplace };
    // The patrol button: the base's patrol with this type already set (unchanged), none set (one
    // is added), or one of another type (the question, then ReplacePatrol).
    PatrolStep RegisterPatrol(CString& question);
    void ReplacePatrol();

private:
    void Refresh();
    CAir* PatrolType() const;

    CBase* m_pBase = nullptr;
    CAirForce* m_pRaid = nullptr;
    CPatrolArray* m_pPatrols = nullptr;
    std::unique_ptr<CAirOrganizeBase> m_pOrganiser;
    bool m_bOkEnabled = false;
    int m_nOkRefusal = 0;
    bool m_bPatrolEnabled = false;
    int m_nPatrolRefusal = 0;
    const char* m_pGreyOkText = nullptr;
    Hover m_hover;
};
