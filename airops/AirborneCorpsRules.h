#pragma once
// Choosing the airborne troops a mission carries, without its window: per garrison slot the units
// chosen, the garrison as it would stand, the weight against what the aircraft can lift, and the
// list of troops OK hands back. Only units of the airborne kind that can fly may be chosen. The
// garrison and the aircraft are read, never changed.
#include <memory>

#include "model/CorpsList.h"
#include "platform/String.h"

class CAirList;

class CAirborneCorpsRules {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;
    // A request for as many units as the row can take.
    static constexpr int kMaximum = -1;
    // "空挺任務使用不可": the row's type is not of the airborne kind.
    static constexpr int kRefuseNotAirborne = 233;
    // "輸送不可": the row's type cannot be carried by air.
    static constexpr int kRefuseCannotFly = 242;

    // garrison: the base's land units; aircraft: those the mission flies, whose not-moved counts
    // give the capacity. Either may be null (an empty garrison, no capacity). Both stay the
    // caller's and must outlive the rules.
    CAirborneCorpsRules(const CCorpsList* garrison, const CAirList* aircraft);

    bool HasRow(int row) const;
    // 0, kRefuseNotAirborne or kRefuseCannotFly for a row with a type; 0 for an empty row.
    int GetRefusal(int row) const;
    int GetChosen(int row) const;
    // The most the row can take with every other row's choice kept: its units left, and no more
    // than the capacity not used by the other rows lifts. A type weighing nothing is limited by
    // its units alone; a refused row takes none.
    int GetMaxCount(int row) const;
    // Sets the row's count from a request (kMaximum, or a count cut to the maximum; any other
    // value below 0 gives 0) and returns the count taken.
    int SetCount(int row, int requested);

    int GetUnitsChosen() const { return m_unitsChosen; }
    // Tenths of a ton.
    int GetWeightChosen() const { return m_weightChosen; }
    int GetCapacity() const { return m_capacity; }
    // OK is offered once some unit is chosen.
    bool HasChoice() const { return m_unitsChosen != 0; }
    // What a grey OK waits for, said when it is pressed: a count, or that no unit here can be
    // dropped (none of the airborne kind that flies, or no lift). Null once a unit is chosen.
    const char* GetGreyOkText() const;
    // The garrison with the chosen units taken from the not-moved counts.
    const CCorpsList& GetRemaining() const { return m_remaining; }

    // The row's texts: short name, units left not moved, moved, weight per unit in tons.
    CString GetNameText(int row) const;
    CString GetRemainingText(int row) const;
    CString GetMovedText(int row) const;
    CString GetWeightText(int row) const;
    CString GetUnitsChosenText() const;
    CString GetWeightChosenText() const { return FormatTenths(m_weightChosen); }
    CString GetCapacityText() const { return FormatTenths(m_capacity); }
    // Tenths of a ton as tons with one decimal: 25 gives "2.5".
    static CString FormatTenths(int tenths);

    // A new list of the chosen units, each as not-moved units of its type; empty with nothing chosen.
    std::unique_ptr<CCorpsList> TakeTroops() const;

private:
    void Recompute();
    CCorps* TypeOf(int row) const;

    const CCorpsList* m_pGarrison;
    const CAirList* m_pAircraft;
    CCorpsList m_remaining;
    int m_chosen[kRows] = {};
    int m_unitsChosen = 0;
    int m_weightChosen = 0;
    int m_capacity = 0;
};
