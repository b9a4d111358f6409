#pragma once
// The move of land units, fuel and ammunition from a base to its road neighbour, without its
// window: the entries (one per unit row of the source garrison, one for fuel, one for ammunition)
// cut to their limits, both garrisons and both stocks as they would stand, which rows can be
// entered, and the move itself, which changes both bases. Only not-moved units and the not-moved
// halves of the stocks go; what arrives counts as moved. A grade-5 road loses the smaller half of
// every entry, after a question.
#include <string>

#include "model/CorpsList.h"

class CBase;

class CLandMoveRules {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;
    // The entries: unit rows 0..7, then fuel and ammunition.
    static constexpr int kFuel = kRows;
    static constexpr int kAmmunition = kRows + 1;
    static constexpr int kEntryCount = kRows + 2;
    // A request for as much as the entry allows.
    static constexpr int kMaximum = -1;
    // The road on which half of what moves is lost.
    static constexpr int kLossRoadGrade = 5;

    // The bases are the caller's, must outlive the rules and change only in ExecuteMove.
    CLandMoveRules(CBase& source, CBase& destination);

    // Row of the source garrison that holds a type.
    bool HasRow(int row) const;
    int GetEntry(int entry) const;
    // The row can be entered: the destination (with the other entries) has its type or a free slot.
    bool IsRowEnabled(int row) const;
    // The most the entry may take, the other entries as they are.
    int GetLimit(int entry);
    // Sets the entry from a request (kMaximum, or a value cut to the limit; below 0 gives 0) and
    // returns the entry taken.
    int Apply(int entry, int value);
    // An entry, the fuel entry or the ammunition entry is not 0: OK can move.
    bool IsAnythingToMove() const;

    // The source garrison less the entries, the destination's plus the entries as moved units.
    const CCorpsList& GetSourceCopy() const { return m_source; }
    const CCorpsList& GetDestinationCopy() const { return m_destination; }
    // The stocks of fuel or ammunition (material 5 or 6) by half, as they would stand.
    int GetSourceStock(int material, int half) const;
    int GetDestinationStock(int material, int half) const;
    int GetRoadGrade() const;

    // OK: on a grade-5 road the player confirms the loss (anything but Yes keeps the dialog open
    // and changes nothing); then the units and stocks move. False when nothing moved.
    bool ExecuteMove();

    // A typed amount: "最大" asks for the maximum; digits read as a number, stopping at the
    // largest int rather than wrapping; anything else is 0.
    static int ReadTypedAmount(const std::string& text);

private:
    void Recompute();
    int LimitOf(int entry) const;
    static int StockIndex(int material);

    CBase& m_sourceBase;
    CBase& m_destinationBase;
    CCorpsList m_source;
    CCorpsList m_destination;
    int m_sourceStock[2][2] = {};      // [fuel, ammunition][half]
    int m_destinationStock[2][2] = {}; // [fuel, ammunition][half]
    int m_entries[kEntryCount] = {};
};
