/*
 * Keeps turn records in one flat table that fills from the front and, once full, drops its first
 * record, so the order stays by age; the table is saved and loaded whole.
 */
#include "model/Report.h"

#include <algorithm>
#include <cstdint>

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CReport, CObject, 1)

CReport::CReport() { std::fill(std::begin(m_values), std::end(m_values), kEmpty); }

void CReport::PushTurnRecord(const int (&values)[kValueCount]) {
    int target = 0;
    // Only the first value is tested, so a pushed record must not start with -1, or the next push
    // overwrites it.
    while (target < kRecordCount && m_values[target * kValueCount] != kEmpty)
        ++target;
    if (target == kRecordCount) {
        // Values 7-76 move to 0-69, which frees record 10 at 70.
        std::copy(std::begin(m_values) + kValueCount, std::end(m_values), std::begin(m_values));
        target = kRecordCount - 1;
    }
    std::copy(std::begin(values), std::end(values), std::begin(m_values) + target * kValueCount);
}

void CReport::GetRecords(int (&out)[kTableSize]) const { std::copy(std::begin(m_values), std::end(m_values), out); }

void CReport::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{1};
        for (int value : m_values)
            ar << static_cast<std::int32_t>(value);
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    // Read into a scratch table so a truncated file leaves the statistics as they were.
    std::int32_t loaded[kTableSize];
    for (std::int32_t& value : loaded)
        ar >> value;
    std::copy(std::begin(loaded), std::end(loaded), std::begin(m_values));
}
