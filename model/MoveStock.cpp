/*
 * Saves, loads and displays a standing transport order. The record holds the bases as indices, so
 * FixupPointers has to refresh the indices from the pointers before Serialize stores them, and
 * turns them back into pointers after loading, once the bases can be looked up.
 */
#include "model/MoveStock.h"

#include <cstdint>

#include "model/Base.h"
#include "model/PointIndex.h"

IMPLEMENT_SERIAL(CMoveStock, CObject, 1)

void CMoveStock::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion};
        for (int amount : m_nAmount)
            ar << std::int32_t{amount};
        ar << std::int32_t{m_nSourceIndex} << std::int32_t{m_nDestIndex};
        return;
    }
    // Everything is read into locals first, so a read that throws halfway leaves the order as it
    // was. The version is not examined.
    std::int32_t version = 0;
    int amounts[kMaterialCount];
    int source = -1;
    int dest = -1;
    ar >> version;
    for (int& amount : amounts)
        ar >> amount;
    ar >> source >> dest;
    for (int i = 0; i < kMaterialCount; ++i)
        m_nAmount[i] = amounts[i];
    m_nSourceIndex = source;
    m_nDestIndex = dest;
}

void CMoveStock::FixupPointers(CArchive& ar) {
    // Without a point index for the archive, pointers and indices both stay as they are.
    if (const IPointIndex* points = GetPointIndexOf(ar)) FixupPointers(ar, *points);
}

void CMoveStock::FixupPointers(CArchive& ar, const IPointIndex& points) {
    if (ar.IsStoring()) {
        m_nSourceIndex = GetMainBaseIndexOf(points, m_pSource);
        m_nDestIndex = GetMainBaseIndexOf(points, m_pDest);
    } else {
        m_pSource = GetMainBaseAt(points, m_nSourceIndex);
        m_pDest = GetMainBaseAt(points, m_nDestIndex);
    }
}

void CMoveStock::FormatAmount(int material, CString& out) const {
    if (material < 0 || material >= kMaterialCount) {
        out.Empty();
        return;
    }
    if (m_nAmount[material] == kMaximum)
        out = "最大";
    else
        out.Format("%d", m_nAmount[material]);
}
