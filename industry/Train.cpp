/*
 * Stores a railway as two base indices and a section, and turns the indices into base pointers and
 * back. When storing, FixupPointers has to run before Serialize, which writes only the indices;
 * when loading, it runs after Serialize.
 */
#include "industry/Train.h"

#include <cstdint>

#include "model/Base.h"
#include "model/PointIndex.h"

IMPLEMENT_SERIAL(CTrain, CObject, 1)

namespace {

// Record versions: 2 added the section that draws the railway on the map.
constexpr int kVersionSection = 2;

} // namespace

void CTrain::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nBase1Index} << std::int32_t{m_nBase2Index}
           << std::int32_t{m_nSection};
        return;
    }
    std::int32_t version = 0;
    int base1 = -1;
    int base2 = -1;
    int section = -1;
    ar >> version >> base1 >> base2;
    // A version 1 record ends after the bases. Reading a section from it would eat into the next
    // data, so the section stays -1.
    if (version >= kVersionSection) ar >> section;
    m_nBase1Index = base1;
    m_nBase2Index = base2;
    m_nSection = section;
}

void CTrain::FixupPointers(CArchive& ar) {
    // Without a point index in the archive, pointers and indices stay as they are.
    if (const IPointIndex* points = GetPointIndexOf(ar)) FixupPointers(ar, *points);
}

void CTrain::FixupPointers(CArchive& ar, const IPointIndex& points) {
    if (ar.IsStoring()) {
        m_nBase1Index = GetMainBaseIndexOf(points, m_pBase1);
        m_nBase2Index = GetMainBaseIndexOf(points, m_pBase2);
    } else {
        m_pBase1 = GetMainBaseAt(points, m_nBase1Index);
        m_pBase2 = GetMainBaseAt(points, m_nBase2Index);
    }
}

// Tries both orders, since either base may have been stored first.
BOOL CTrain::Links(const CBase* a, const CBase* b) const {
    return (m_pBase1 == a && m_pBase2 == b) || (m_pBase1 == b && m_pBase2 == a);
}
