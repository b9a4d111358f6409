#pragma once
// The defence of a base against an Allied land attack, without its window: the attacking force as
// the player sees it (the paratroops that came with it added), the garrison and the ammunition
// stock as they stand with the entries taken, each entry's limit, and the defence force the
// entries make. Units and ammunition that have already moved this turn are taken first: they can
// still defend. Nothing of the base changes.
#include <memory>

#include "model/CorpsList.h"

class CBase;
class CCorpsListPlus;

class CDefenseOrganizeRules {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;
    // The entries: garrison rows 0..7, then the ammunition.
    static constexpr int kAmmunition = kRows;
    static constexpr int kEntryCount = kRows + 1;
    // A request for as much as the entry allows.
    static constexpr int kMaximum = -1;

    // attackers and paratroops may be null (no paratroops but with an airborne attack); all are
    // the caller's and must outlive the rules.
    CDefenseOrganizeRules(const CBase& base, const CCorpsList* attackers, const CCorpsList* paratroops);

    const CCorpsList& GetAttackCopy() const { return m_attack; }
    // The garrison less the entries.
    const CCorpsList& GetGarrisonCopy() const { return m_garrison; }
    // The ammunition left by half (0 not moved, 1 moved).
    int GetAmmunition(int half) const { return m_ammunition[half]; }
    bool HasRow(int row) const;
    int GetEntry(int entry) const;
    // The most the entry may take: every unit of the row, or the whole ammunition stock.
    int GetLimit(int entry) const;
    // Sets the entry from a request (kMaximum, or a value cut to the limit; below 0 gives 0) and
    // returns the entry taken.
    int Apply(int entry, int value);

    // The defence force: the garrison's types in their slots, each with its entry as not-moved
    // units, and the ammunition entry. The caller owns it.
    std::unique_ptr<CCorpsListPlus> TakeDefenceForce() const;

private:
    void Recompute();

    const CBase& m_base;
    CCorpsList m_attack;
    CCorpsList m_garrison;
    int m_ammunition[2] = {};
    int m_entries[kEntryCount] = {};
};
