#pragma once
// The overland retreat without its window: which of the retreating units march to the chosen
// neighbour, row by row of the retreating stack. It keeps the entries, the stack left behind and
// the destination's garrison as it would stand, the limit and refusal of each row, and the
// questions OK asks. It never changes the game: the caller moves the list it hands back.
#include "model/CorpsList.h"

class CBase;

class CRetreatRules {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;
    // A request for as many as the row allows.
    static constexpr int kMaximum = -1;
    // The destination has neither the type nor a free slot: "種類数オーバー".
    static constexpr int kReasonTooManyTypes = 195;

    // units: the retreating stack (its not-moved counts may go); the bases and the stack stay the
    // caller's and must outlive the rules.
    CRetreatRules(const CBase& source, const CBase& destination, const CCorpsList& units);

    bool HasRow(int row) const;
    int GetEntry(int row) const;
    // The row's not-moved units not taken along.
    int GetLeft(int row) const;
    // Both counts of every row left behind.
    int GetUnitsLeft() const;
    int GetReason(int row) const;
    bool IsEnabled(int row) const { return HasRow(row) && GetReason(row) == 0; }
    // The most the row may take, the other entries as they are: its units left and the room at
    // the destination. A refused row takes nothing.
    int GetLimit(int row);
    // Sets the row's entry from a request (kMaximum, or a count cut to the limit; below 0 gives
    // 0) and returns the entry taken.
    int Apply(int row, int value);
    // The destination's garrison changed (units disbanded there): its copy, the room and the
    // refusals follow; the entries stay.
    void ReloadDestination();

    // OK: true when the dialog ends. Units left behind are lost, and a grade-5 road costs half of
    // what marches: the player confirms each; any answer but Yes keeps the dialog open.
    bool Accept() const;
    // After OK: the units that march, compacted, as not-moved counts; out is cleared first.
    void GetRetreatList(CCorpsList& out) const;

    const CCorpsList& GetSourceCopy() const { return m_source; }
    // The destination's garrison with the entries as moved units.
    const CCorpsList& GetDestinationCopy() const { return m_destination; }
    int GetDestinationTotal() const { return m_destination.GetTotal(CCorpsList::kBoth); }
    int GetCapacity() const;

private:
    void Recompute();
    void UpdateReasons();
    int LimitOf(int row) const;

    const CBase& m_sourceBase;
    const CBase& m_destinationBase;
    const CCorpsList& m_units;
    CCorpsList m_source;
    CCorpsList m_destination;
    int m_entries[kRows] = {};
    int m_reasons[kRows] = {};
};
