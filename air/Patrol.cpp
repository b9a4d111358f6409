/*
 * Saves a patrol as a version and two indices in place of its pointers. FixupPointers must
 * therefore run before storing, to take the indices from the pointers, and after loading, to find
 * the objects again.
 */
#include "air/Patrol.h"

#include <cstdint>

#include "model/AirArray.h"
#include "model/Base.h"
#include "model/PointIndex.h"

IMPLEMENT_SERIAL(CPatrol, CObject, 1)

void CPatrol::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nAirIndex} << std::int32_t{m_nBaseIndex};
        return;
    }
    std::int32_t version = 0;
    int air = -1;
    int base = -1;
    ar >> version >> air >> base;
    m_nAirIndex = air;
    m_nBaseIndex = base;
}

void CPatrol::FixupPointers(CArchive& ar, const IPointIndex& points, const CAirArray& types) {
    if (ar.IsStoring()) {
        m_nBaseIndex = GetMainBaseIndexOf(points, m_pBase);
        // A patrol without a type is stored as -1.
        m_nAirIndex = m_pAir ? types.IndexOfObject(m_pAir) : -1;
    } else {
        m_pBase = GetMainBaseAt(points, m_nBaseIndex);
        m_pAir = types.GetAtOrNull(m_nAirIndex);
    }
}
