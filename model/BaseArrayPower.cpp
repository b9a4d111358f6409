#include "core/FlaggedTrace.h"
#include "model/AlliedProduction.h"
#include "model/BaseArray.h"
#include "model/IndustrialPowerWorld.h"

int CBaseArray::IndustrialPower(int factoryType, int divisor, int flagIndex, int channel, int indent,
                                const IIndustrialPowerWorld& world) const {
    int sum = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base || base->m_nFactory != factoryType) continue;
        sum += base->m_nFactoryScale;
        FlaggedTrace(flagIndex, channel, "%*s%s 工業力 %d", indent, "", base->GetDisplayName().GetString(),
                     base->m_nFactoryScale);
    }
    FlaggedTrace(flagIndex, channel, "%*s 工業力合計 %d", indent, "", sum);

    // The merchant fleets anchored at the coastal-shipping country; none counts as the pre-war trade.
    const int value = ApplyFactor(sum, UsShippingFactor(world.CountMerchantsOfFleetsAt(kUsShippingCountry)));
    FlaggedTrace(flagIndex, channel, "%*s 通商破壊修正後 %d", indent, "", value);

    // A divisor of 0 would end the program; no power is the sound answer.
    const int power = divisor != 0 ? value * world.GetUsCivicLevel() / 100 / divisor : 0;
    FlaggedTrace(flagIndex, channel, "%*s 民度修正後 %d", indent, "", power);
    return power;
}
