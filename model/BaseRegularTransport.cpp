/*
 * Moves materials from this base's column 0 to the destination's column 1, limited by stock, order
 * and room.
 */
#include <algorithm>

#include "model/Base.h"
#include "model/MoveStock.h"

void CBase::RunRegularTransport(const CMoveStock* order) {
    if (!order || !order->m_pDest) return;
    CBase* dest = order->m_pDest;
    for (int i = 0; i < kMaterialCount; ++i) {
        int n = GetStock(i, 0);
        if (order->m_nAmount[i] != CMoveStock::kMaximum && order->m_nAmount[i] < n) n = order->m_nAmount[i];
        n = std::min(n, kMaxStock - dest->GetStock(i, 1));
        // An overfull destination makes n negative, which is skipped too.
        if (n <= 0) continue;
        SubStock(i, 0, n);
        dest->AddStock(i, 1, n);
    }
}
