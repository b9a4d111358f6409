/*
 * Keeps a short list of aircraft types with counts and saves it with the types written as array
 * indices. Storing needs FixupPointers before Serialize to compute the indices, and loading needs
 * it afterwards to turn them back into pointers. The types are referenced, not owned.
 */
#include "industry/AirProductHistory.h"

#include <cstdint>

#include "model/AirArray.h"

IMPLEMENT_SERIAL(CAirProductHistory, CObject, 1)

void CAirProductHistory::Add(CAir* type, int count) {
    if (!type) return;
    // All entries are searched for the type before an empty one is used, so a type is not entered
    // twice.
    for (int i = 0; i < kEntryCount; ++i) {
        if (m_pType[i] != type) continue;
        // kMaximum is -1 and must stay out of the sum: adding 4 to it would give a count of 3.
        if (count == kMaximum || m_nCount[i] == kMaximum)
            m_nCount[i] = kMaximum;
        else
            m_nCount[i] += count;
        return;
    }
    for (int i = 0; i < kEntryCount; ++i) {
        if (m_pType[i]) continue;
        m_pType[i] = type;
        m_nCount[i] = count;
        return;
    }
}

int CAirProductHistory::GetEntryCount() const {
    int n = 0;
    while (n < kEntryCount && m_pType[n])
        ++n;
    return n;
}

void CAirProductHistory::CopyFrom(const CAirProductHistory& source) {
    for (int i = 0; i < kEntryCount; ++i) {
        m_pType[i] = source.m_pType[i];
        m_nCount[i] = source.m_nCount[i];
    }
}

void CAirProductHistory::FixupPointers(CArchive& ar, const CAirArray& types) {
    for (int i = 0; i < kEntryCount; ++i) {
        if (ar.IsStoring())
            m_nSavedIndex[i] = m_pType[i] ? types.IndexOfObject(m_pType[i]) : -1;
        else
            m_pType[i] = static_cast<CAir*>(types.GetAtOrNull(m_nSavedIndex[i]));
    }
}

void CAirProductHistory::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion};
        for (int i = 0; i < kEntryCount; ++i)
            ar << std::int32_t{m_nSavedIndex[i]} << std::int32_t{m_nCount[i]};
        return;
    }
    std::int32_t version = 0;
    int saved[kEntryCount];
    int counts[kEntryCount];
    ar >> version;
    for (int i = 0; i < kEntryCount; ++i)
        ar >> saved[i] >> counts[i];
    // Members are set only after every read has succeeded, so an archive exception leaves the old
    // pattern intact.
    for (int i = 0; i < kEntryCount; ++i) {
        m_nSavedIndex[i] = saved[i];
        m_nCount[i] = counts[i];
    }
}
