/*
 * Walks an owned list of transport orders: reattaching pointers after loading, running the orders,
 * sorting them and dropping those of one base. List position is the running order, so SortByBases
 * changes what ExecuteAll does first. Null elements are tolerated throughout.
 */
#include "industry/MoveStockArray.h"

#include <cstdint>

#include "model/Base.h"
#include "model/PointIndex.h"

IMPLEMENT_SERIAL(CMoveStockArray, CObArrayOwner, 1)

void CMoveStockArray::FixupPointers(CArchive& ar) {
    if (const IPointIndex* points = GetPointIndexOf(ar)) FixupPointers(ar, *points);
}

void CMoveStockArray::FixupPointers(CArchive& ar, const IPointIndex& points) {
    for (int i = 0; i < GetSize(); ++i)
        if (CMoveStock* order = GetAtOrNull(i)) order->FixupPointers(ar, points);
}

void CMoveStockArray::ExecuteAll() {
    for (int i = 0; i < GetSize(); ++i) {
        // An order without a source is skipped but stays in the list.
        const CMoveStock* order = GetAtOrNull(i);
        if (order && order->m_pSource) order->m_pSource->RunRegularTransport(order);
    }
}

void CMoveStockArray::SortByBases(const IPointIndex& points) {
    auto keyOf = [&](int i) -> std::uint32_t {
        const CMoveStock* order = GetAtOrNull(i);
        if (!order) return UINT32_MAX;
        // Source index 2 and destination index 15 give 2015, so the source decides first and the
        // destination breaks ties.
        const int key = 1000 * GetMainBaseIndexOf(points, order->m_pSource) + GetMainBaseIndexOf(points, order->m_pDest);
        // Compared unsigned: a negative key (no source) is never the smallest.
        return static_cast<std::uint32_t>(key);
    };
    for (int pos = 0; pos < GetSize(); ++pos) {
        // Keys of 1000000 or more never win, so null orders and negative keys are never picked;
        // once only those remain, the sort stops.
        std::uint32_t best = 1000000;
        int bestAt = -1;
        for (int i = pos; i < GetSize(); ++i) {
            const std::uint32_t key = keyOf(i);
            if (key < best) {
                best = key;
                bestAt = i;
            }
        }
        if (bestAt < 0) return;
        CObject* held = m_data[static_cast<size_t>(pos)];
        m_data[static_cast<size_t>(pos)] = m_data[static_cast<size_t>(bestAt)];
        m_data[static_cast<size_t>(bestAt)] = held;
    }
}

void CMoveStockArray::RemoveByBase(const CBase* base) {
    if (!base) return;
    // Runs backwards because a removal shifts the later elements down.
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CMoveStock* order = GetAtOrNull(i);
        if (order && (order->m_pSource == base || order->m_pDest == base)) RemoveOwnedElementAt(i);
    }
}
