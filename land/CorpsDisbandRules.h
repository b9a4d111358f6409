#pragma once
// Disbanding land units of a base's garrison, without its window: how many of each garrison slot
// go, the garrison as it would stand, the limits, and what OK writes back to the base (the
// garrison, and the iron that producing the disbanded units took, returned to the moved iron
// stock). Nothing changes the base before Disband.
#include <string>

#include "model/CorpsList.h"

class CBase;

class CCorpsDisbandRules {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;
    // A request for every unit of the row's type.
    static constexpr int kMaximum = -1;

    // base: the garrison disbanded from; the rules keep nothing for an object that is no base
    // (their table stays empty). The base stays the caller's and must outlive the rules.
    explicit CCorpsDisbandRules(CBase* base);

    // Whether the base data screen offers disbanding: a friendly base with land units; with the
    // developer check flag CFDATAFREE on, any base with land units.
    static bool IsOffered(const CBase& base);

    bool HasRow(int row) const;
    int GetEntry(int row) const;
    // Every unit of the row's type at the base, whatever the row has entered.
    int GetLimit(int row) const;
    // Sets the row's entry from a request (kMaximum, or a count cut to the limit; below 0 gives
    // 0) and returns the entry taken.
    int Apply(int row, int value);
    // A typed text: "最大" (as the field shows the maximum) asks for it, anything else is read as a
    // number that saturates at the ends of int.
    int ApplyText(int row, const std::string& text);
    bool HasAnythingToDisband() const;

    // The base's garrison less the entries: each entry is taken from the moved units first.
    const CCorpsList& GetGarrisonCopy() const { return m_copy; }
    int GetTotal() const { return m_copy.GetTotal(CCorpsList::kBoth); }
    int GetCapacity() const { return m_capacity; }
    // The production iron of every unit entered.
    int GetIronRefund() const;

    // OK: the garrison copy, its empty slots dropped, becomes the base's garrison, and the iron
    // joins the moved iron stock. With nothing entered it only drops the empty slots.
    void Disband();

private:
    void Recompute();

    CBase* m_pBase;
    CCorpsList m_copy;
    int m_capacity = 0;
    int m_entries[kRows] = {};
};
