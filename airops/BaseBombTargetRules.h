#pragma once
// The base raid's target dialog without its window: the strike group's slots that still have
// aircraft in formation, the five kinds of attack at the base with the refusal of each for the
// chosen slot, the ship kinds of the port with their counts and refusals, the number of ships
// kept within the largest allowed, the refusal of the whole selection and the order it gives.
#include <array>

#include "airops/BaseBombOrder.h"
#include "airops/PortShipKinds.h"
#include "platform/String.h"

class CAir;
class CAirListPlus;
class CBase;
class CShipTypeCount;

// What the dialog reads of the target base.
struct BaseBombFacts {
    int units = 0;
    // The factory's number, -1 without one.
    int factory = -1;
    int factoryScale = 0;
    int airfield = 0;
    int parkedAircraft = 0;
    int fortification = 0;

    static BaseBombFacts Of(const CBase& base);
};

class CBaseBombTargetRules {
public:
    static constexpr int kSlotPlaces = 4;
    // Attack kinds 0-4 are kAirAttackUnits .. kAirAttackShipsInPort.
    static constexpr int kKindCount = 5;
    static constexpr int kNoKind = -1;
    static constexpr int kNoSlot = -1;

    static constexpr int kRefuseNothingToDrop = 147;
    static constexpr int kRefuseNoUnits = 148;
    static constexpr int kRefuseNoFactory = 149;
    static constexpr int kRefuseFactoryDestroyed = 150;
    static constexpr int kRefuseNoBombs = 151;
    static constexpr int kRefuseAirfieldDestroyed = 152;
    static constexpr int kRefuseFortificationDestroyed = 153;
    static constexpr int kRefuseNoShips = 154;
    static constexpr int kRefuseNoKind = 155;
    // An airfield of this scale or less with nothing parked on it is no target.
    static constexpr int kWreckedAirfield = 30;
    // The scenario setting that sets no limit on the ships one slot attacks.
    static constexpr int kNoAttackLimit = 100000;

    // group: the strike group's aircraft, read while the rules live; tally: the ships in port by type; shipsInPort: how many
    // there are; attackLimit: the scenario's largest number of ships one slot attacks.
    CBaseBombTargetRules(const CAirListPlus& group, const BaseBombFacts& base, const CShipTypeCount& tally,
                         int shipsInPort, int attackLimit);

    // --- slots: places 0-3, the group's slots with a type and aircraft in formation, in order
    bool HasPlace(int place) const;
    // The group's slot on the place; kNoSlot for an empty place.
    int GetSlot(int place) const;
    CAir* GetSlotType(int place) const;
    int GetPlace() const { return m_nPlace; }
    // Chooses the place's slot; the refusals of the kinds and the maximum follow it.
    void SelectPlace(int place);
    // The type's name in 12 columns and its aircraft in formation.
    CString SlotRowText(int place) const;
    // The chosen slot's loadout, "" without one.
    CString LoadoutText() const;

    // --- attack kinds
    int GetKindRefusal(int kind) const;
    int GetSelectedKind() const { return m_nKind; }
    // An allowed kind becomes the one selected; a refused one changes nothing. Returns the refusal.
    int SelectKind(int kind);

    // --- ship kinds: combo items 0-7
    CString ShipKindText(int shipKind) const;
    int GetShipKindRefusal(int shipKind) const;
    int GetShipKind() const { return m_nShipKind; }
    void SetShipKind(int shipKind);

    // --- number of ships
    int GetMaximum() const { return m_nMaximum; }
    int GetCount() const { return m_nCount; }
    // v = -1 asks for the maximum; 0 becomes 1 while an attack is possible; above the maximum is
    // cut to it.
    void SetCount(int v);
    // "--------" for a kind other than the port, "不可" when no ship may be attacked, else "1～max".
    CString RangeText() const;
    bool IsCountEditable() const;
    // "任意" while the group chooses the ships, else the count.
    CString CountFieldText() const;

    // --- the attack
    // 155 without a kind, the kind's own refusal should the slot have lost it, the ship kind's for
    // the port, else 0.
    int GetSelectionRefusal() const;
    // When the selection is allowed: fills the order (result IDOK), remembers the kind for the next
    // opening and returns 0; else returns the refusal and leaves the order alone.
    int Accept(BaseBombOrder& order);

    // The kind last accepted in this run of the program; kNoKind before the first.
    static int RememberedKind() { return s_nRememberedKind; }
    static void ForgetKind() { s_nRememberedKind = kNoKind; }

private:
    void UpdateRefusals();
    void UpdateMaximum();
    bool SlotHasBombs() const;
    int SlotBombType() const;

    static int s_nRememberedKind;

    const CAirListPlus& m_Group;
    BaseBombFacts m_Base;
    std::array<int, kSlotPlaces> m_slots{};
    std::array<int, kKindCount> m_kindRefusals{};
    std::array<int, PortShipKinds::kCount> m_shipKindCounts{};
    std::array<int, PortShipKinds::kCount> m_shipKindRefusals{};
    int m_nShipsInPort = 0;
    int m_nAttackLimit = 0;
    int m_nPlace = 0;
    int m_nKind = kNoKind;
    int m_nShipKind = PortShipKinds::kAny;
    int m_nCount = 1;
    int m_nMaximum = 0;
};
