#pragma once
// The fleet bombing target dialog without its window: the strike group's first four units with
// those that carry no bomb or torpedo refused, the unit chosen, the eight ship kinds with the
// fleet's counts and the refusal of a kind the fleet lacks, the number of ships to attack kept
// within the largest allowed, and the texts the dialog shows for them.
#include <array>

#include "model/AirListPlus.h"
#include "platform/String.h"

class CAir;
class CShipTypeCount;

class CFleetBombTargetRules {
public:
    static constexpr int kUnitPlaces = 4;
    static constexpr int kKindCount = 8;
    // The kinds without a ship count: every ship of the fleet, and the strike group's own choice.
    static constexpr int kKindUnspecified = 6;
    static constexpr int kKindAny = 7;
    static constexpr int kRefuseNoBombs = 151;
    // The scenario setting that sets no limit on the ships one unit attacks.
    static constexpr int kNoAttackLimit = 100000;

    // formation: the strike group's; tally: the fleet's ships by type; fleetShips: how many ships
    // lie at the target; attackLimit: the scenario's largest number of ships one unit attacks.
    CFleetBombTargetRules(const CAirListPlus& formation, const CShipTypeCount& tally, int fleetShips,
                          int attackLimit);

    // --- units: places 0-3 of the compacted working list
    bool HasUnit(int place) const;
    CAir* GetUnitType(int place) const;
    int GetUnitAircraft(int place) const;
    int GetUnitRefusal(int place) const;
    // -1 when no unit carries a bomb or torpedo.
    int GetChosenUnit() const { return m_nChosen; }
    // An allowed unit becomes the chosen one and the maximum follows; returns the unit's refusal
    // (0 when it was allowed or already chosen).
    int ChooseUnit(int place);
    // "☆" before the chosen unit, the type's name in 12 columns and its aircraft in formation.
    CString UnitRowText(int place) const;
    // The chosen unit's loadout, "" without one.
    CString BombLoadText() const;

    // --- ship kinds: combo items 0-7
    CString KindText(int kind) const;
    int GetKindRefusal(int kind) const;
    int GetKind() const { return m_nKind; }
    void SetKind(int kind);

    // --- number of ships
    int GetMaximum() const { return m_nMaximum; }
    int GetCount() const { return m_nCount; }
    // v = -1 asks for the maximum; 0 becomes 1 while an attack is possible; above the maximum is
    // cut to it.
    void SetCount(int v);
    // "1～max", "------" while the group chooses, "不可" when no attack is possible.
    CString RangeText() const;
    bool IsCountEditable() const { return m_nMaximum != 0 && m_nKind != kKindAny; }
    // What the field shows: "任意" while the group chooses, else the count.
    CString CountFieldText() const;

    // --- start
    bool CanStart() const { return m_nMaximum != 0; }
    // The text of the refused start: the selected kind's refusal, "" for a kind that has none.
    CString StartRefusalText() const;
    // The slot of the chosen unit in formation (same type and loadout); -1 when none.
    int FormationSlot(const CAirListPlus& formation) const;

    const CAirListPlus& WorkingList() const { return m_Working; }

private:
    void UpdateMaximum();

    CAirListPlus m_Working;
    std::array<int, kUnitPlaces> m_unitRefusals{};
    std::array<int, kKindCount> m_kindCounts{};
    std::array<int, kKindCount> m_kindRefusals{};
    int m_nFleetShips = 0;
    int m_nAttackLimit = 0;
    int m_nChosen = -1;
    int m_nKind = kKindAny;
    int m_nCount = 1;
    int m_nMaximum = 0;
};
