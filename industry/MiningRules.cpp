/*
 * Computes a base's mining output from its public order and scale, and books it for a whole list.
 */
#include "industry/MiningRules.h"

#include <algorithm>

#include "model/Base.h"
#include "model/BaseArray.h"

// Rounds down: 85 × 130 / 100 gives 110.
int MiningOutput(const CBase& base) { return std::max(base.m_nPublicOrder * base.m_nMiningScale / 100, 0); }

void ApplyMining(const CBaseArray& bases) {
    for (int i = 0; i < bases.GetSize(); ++i) {
        CBase* base = bases.GetAtOrNull(i);
        if (base) base->AddStock(base->m_nResource, CBase::kMoved, MiningOutput(*base));
    }
}
