#pragma once
// A production pattern: up to nine aircraft types with counts, filled from the front. The
// production screen also uses one as its working list of the running phase. The types belong to
// the document's aircraft-type array; a saved type is its index there.
#include "platform/Archive.h"
#include "platform/Object.h"

class CAir;
class CAirArray;

class CAirProductHistory : public CObject {
    DECLARE_SERIAL(CAirProductHistory)
public:
    static constexpr int kEntryCount = 9;
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaximum = -1; // as many as the phase allows

    CAirProductHistory() = default;

    // Merges one production: an entry of the type takes the count (a maximum stays a maximum),
    // else the first empty entry; with nine other types the production is not recorded.
    void Add(CAir* type, int count);
    CAir* GetType(int i) const { return IsEntry(i) ? m_pType[i] : nullptr; }
    int GetCount(int i) const { return IsEntry(i) ? m_nCount[i] : 0; }
    // Entries before the first empty one.
    int GetEntryCount() const;
    // Replaces the whole pattern, never merges.
    void CopyFrom(const CAirProductHistory& source);

    // Storing runs before Serialize, loading after it; an index outside the array is no type.
    void FixupPointers(CArchive& ar, const CAirArray& types);
    // Loading leaves the types as they are until FixupPointers.
    void Serialize(CArchive& ar) override;

private:
    static bool IsEntry(int i) { return i >= 0 && i < kEntryCount; }

    CAir* m_pType[kEntryCount] = {};
    int m_nCount[kEntryCount] = {};
    int m_nSavedIndex[kEntryCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
