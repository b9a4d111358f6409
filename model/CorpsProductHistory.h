#pragma once
// The last tank production orders, offered again on the production screen: up to eight
// land-weapon types with the count ordered, -1 for as many as possible. The types belong to the
// document's CCorpsArray.
#include "platform/Object.h"

class CArchive;
class CCorps;
class CCorpsArray;

class CCorpsProductHistory : public CObject {
    DECLARE_SERIAL(CCorpsProductHistory)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaxEntries = 8;
    static constexpr int kAsManyAsPossible = -1;

    CCorpsProductHistory() = default;
    ~CCorpsProductHistory() override = default;
    CCorpsProductHistory(const CCorpsProductHistory&) = default;
    CCorpsProductHistory& operator=(const CCorpsProductHistory&) = default;

    // A record that breaks off throws CArchiveException and leaves the history as it was; loaded
    // entries hold only their index until the link pass.
    void Serialize(CArchive& ar) override;
    void SerializeLinks(CArchive& ar, const CCorpsArray& types);

    void Clear();
    // "As many as possible" sticks once given. A ninth type is not remembered.
    void Add(CCorps* type, int count);
    void Copy(const CCorpsProductHistory& other);
    // Null and 0 outside the entries.
    CCorps* GetType(int i) const { return IsEntry(i) ? m_pCorps[i] : nullptr; }
    int GetCount(int i) const { return IsEntry(i) ? m_nCount[i] : 0; }
    int GetSavedIndex(int i) const { return IsEntry(i) ? m_nSavedIndex[i] : -1; }

private:
    static bool IsEntry(int i) { return i >= 0 && i < kMaxEntries; }

    CCorps* m_pCorps[kMaxEntries] = {};
    int m_nCount[kMaxEntries] = {};
    int m_nSavedIndex[kMaxEntries] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
