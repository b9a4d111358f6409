/*
 * Remembers production orders as pairs of type and count in eight fixed entries, where a null type
 * marks a free one. Pointers cannot be stored, so each entry also has an index into the type
 * array, and the link pass converts between the two. When saving, the link pass must run before
 * Serialize, which writes only the indexes; when loading, it must run after it.
 */
#include "model/CorpsProductHistory.h"

#include <cstdint>

#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCorpsProductHistory, CObject, 1)

void CCorpsProductHistory::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion};
        for (int i = 0; i < kMaxEntries; ++i)
            ar << std::int32_t{m_nSavedIndex[i]} << std::int32_t{m_nCount[i]};
        return;
    }
    // The fresh history has null types, so after the assignment every entry looks free until the
    // link pass has run.
    CCorpsProductHistory t;
    std::int32_t version = 0;
    ar >> version;
    for (int i = 0; i < kMaxEntries; ++i)
        ar >> t.m_nSavedIndex[i] >> t.m_nCount[i];
    *this = t;
}

void CCorpsProductHistory::SerializeLinks(CArchive& ar, const CCorpsArray& types) {
    for (int i = 0; i < kMaxEntries; ++i) {
        if (ar.IsStoring()) {
            // Nothing goes to the archive here: the index is only refreshed from the pointer, with
            // -1 for a free entry.
            m_nSavedIndex[i] = m_pCorps[i] ? types.IndexOfObject(m_pCorps[i]) : -1;
        } else {
            m_pCorps[i] = types.GetAtOrNull(m_nSavedIndex[i]);
        }
    }
}

void CCorpsProductHistory::Clear() { *this = CCorpsProductHistory(); }

void CCorpsProductHistory::Add(CCorps* type, int count) {
    // Without a type the search below would take an empty entry for the one holding it.
    if (!type) return;
    // All entries are searched for the type before a free one is taken, so that a type never gets
    // a second entry.
    for (int i = 0; i < kMaxEntries; ++i) {
        if (m_pCorps[i] != type) continue;
        if (count == kAsManyAsPossible) {
            // An order of 5 followed by one of 3 makes 8; once -1 is given, a later 3 leaves it at
            // -1.
            m_nCount[i] = kAsManyAsPossible;
        } else if (m_nCount[i] != kAsManyAsPossible) {
            m_nCount[i] = static_cast<int>(static_cast<long long>(m_nCount[i]) + count);
        }
        return;
    }
    for (int i = 0; i < kMaxEntries; ++i) {
        if (m_pCorps[i]) continue;
        m_pCorps[i] = type;
        m_nCount[i] = count;
        return;
    }
}

// The saved indexes are not copied, so the copy needs a storing link pass of its own before it is
// serialized.
void CCorpsProductHistory::Copy(const CCorpsProductHistory& other) {
    for (int i = 0; i < kMaxEntries; ++i) {
        m_pCorps[i] = other.m_pCorps[i];
        m_nCount[i] = other.m_nCount[i];
    }
}
