#pragma once
// The choices of the infantry mobilisation step without a window: one row per home large city
// (five rows, a batch of one of five infantry kinds each) and per home medium city (eight rows, a
// batch of security troops each), every item with the refusal code fixed when the rows are made,
// the totals, the iron each row would use, and the mobilisation itself when the player ends the
// step. Nothing reaches the bases before ExecuteMobilisation.
#include "platform/String.h"

class CBase;
class CBaseArray;
class CCorps;
class CCorpsArray;
class CHistoryArray;

struct MobilisationItem {
    CString text;
    CCorps* type = nullptr; // null for item 0 (no batch)
    int refusal = 0;        // 0 when the item may be chosen
};

class CMobilisationSession {
public:
    static constexpr int kLargeRows = 5;
    static constexpr int kMediumRows = 8;
    static constexpr int kRowCount = kLargeRows + kMediumRows;
    // The unit kinds a large city can raise, in item order (items 1..5).
    static constexpr int kLargeKindCount = 5;
    // The totals: the five large-city kinds, then security troops.
    static constexpr int kTotalCount = 6;
    // The civic level a city needs to raise anything.
    static constexpr int kMinCivicLevel = 70;
    // Refusal codes of the items and of the end.
    static constexpr int kRefusalNotJapanese = 71;
    static constexpr int kRefusalCivicLevel = 72;
    static constexpr int kRefusalIron = 73;
    static constexpr int kRefusalEndBlocked = 74;
    static constexpr int kRefusalKindLimit = 75;
    static constexpr int kRefusalNoRoom = 79;

    // The rows from the home large and medium cities in their order; cities beyond the rows are
    // left out with a trace line. Rows without a city stay empty (no items).
    void Open(const CBaseArray& largeCities, const CBaseArray& mediumCities, const CCorpsArray& types);

    static bool IsLargeRow(int row) { return row >= 0 && row < kLargeRows; }
    CBase* GetBase(int row) const;
    int GetItemCount(int row) const;
    // Null for an item the row does not have.
    const MobilisationItem* GetItem(int row, int item) const;
    int GetChoice(int row) const;
    // An item the row does not have is ignored.
    void Choose(int row, int item);
    void ResetChoices();
    // The refusal code of the row's chosen item.
    int GetChosenRefusal(int row) const;

    // The end is open when no row has a refused unit item chosen; its refusal code is 0 or 74.
    bool CanEnd() const;
    int GetEndRefusal() const { return CanEnd() ? 0 : kRefusalEndBlocked; }

    // Units of one batch chosen per kind (index into the totals), and the civic-level change: +1
    // for each large city that raises nothing, -1 for each security batch.
    int GetTotal(int index) const;
    int GetCivicChange() const;
    // What the chosen batch of the row takes of the base's iron (both halves), and what is left.
    int GetIronUsed(int row) const;
    int GetIronLeft(int row) const;

    struct Outcome {
        int raises = 0;          // large cities that raised nothing
        int securityBatches = 0; // every one lowers the home bases' civic level by one
    };
    // Raises the chosen batches, closes the open history entry and lowers the civic level of the
    // Japanese-held bases of homeBases (which loses the others) by the security batches.
    // record: the scenario's production-record flag.
    Outcome ExecuteMobilisation(CHistoryArray& history, bool record, CBaseArray& homeBases) const;

    // One batch of the type joins the base's garrison as moved units, cut to the free room; the
    // iron comes from the moved half first. Returns the units raised.
    static int MobiliseUnit(CBase& base, CCorps& type, CHistoryArray& history, bool record);
    // Units the base's garrison can still take, at least 0.
    static int FreeRoom(const CBase& base);

private:
    static constexpr int kMaxItems = 1 + kLargeKindCount;
    struct Row {
        CBase* base = nullptr;
        MobilisationItem items[kMaxItems];
        int count = 0;
        int choice = 0;
    };
    void FillRow(Row& row, CBase* base, const CCorpsArray& types, const int* kinds, int kindCount);
    const MobilisationItem* Chosen(const Row& row) const;

    Row m_rows[kRowCount];
};
