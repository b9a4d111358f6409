#pragma once
// The battle and event history of the whole game. An entry is opened, filled while its event
// runs and closed; closing keeps or drops it by the player's history settings. Only the last
// entry can be open, and an open entry is never paged, drawn or exported.
#include "model/History.h"
#include "model/OwningArrays.h"

class CBaseArray;

class CHistoryArray : public TypedObArrayOwner<CHistory> {
    DECLARE_SERIAL(CHistoryArray)
public:
    static constexpr int kMaxPages = 20;
    static constexpr int kMaxPageHeight = 32000;
    static constexpr int kRecordVersion = 1;

    CHistoryArray() { m_bOwnsElements = 1; }
    ~CHistoryArray() override { DeleteAll(); }

    // The header gives the turn, the settings and the display mode; the main bases give the
    // nearest base of a battle at sea. The document sets both once.
    void SetContext(const CSinarioHeader* header, const CBaseArray* mainBases);

    void Serialize(CArchive& ar) override;
    void FixupPointers(CArchive& ar, const IPointIndex& points, const CClassArray& classes, const CAirArray& airTypes,
                       const CCorpsArray& corpsTypes);

    CHistory* AddEntry(int type, CBasePoint* object);
    CHistory* GetOpenEntry() const;
    void CloseEntry();
    int CountSameEntries(int type, const CBasePoint* object) const;
    void RemoveLastEntry();
    // The entry opened for a battle that never took place (its screen could not open) goes again.
    void DropOpenEntry();
    void DeleteAll();

    // -1 in every unused slot of both tables.
    void PaginateHistory(int firsts[kMaxPages], int counts[kMaxPages]) const;
    // Width in pixels (8 per byte), height the sum of the entries.
    void MeasureEntryRange(int first, int count, CSize& size) const;
    // The lines of the entries whose bands meet the clip rectangle (page coordinates), placed
    // from the clip's top-left corner.
    void DrawEntryRange(TextLines& lines, const CRect& clip, int first, int count) const;
    void WriteText(CArchive& ar) const;

    int m_bOpen = 0; // not saved

private:
    // The entries that may be shown: all but an open last one.
    int GetClosedCount() const;

    const CSinarioHeader* m_pHeader = nullptr;
    const CBaseArray* m_pMainBases = nullptr;
};
