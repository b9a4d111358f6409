/*
 * Multiplies before dividing: scale 55 at level 90 gives 49.
 */
#include "industry/ProductionCapacity.h"

#include <algorithm>

#include "model/Base.h"

int FactoryCapacity(const CBase& base) {
    return std::max(0, base.m_nFactoryScale * base.m_nPublicOrder / 100);
}
