#include "model/LandingWeakness.h"

#include <iterator>

#include "model/Base.h"
#include "model/CorpsListBattle.h"

namespace {

// A force that lands from the sea gets this approach bonus, as against a neighbour base's road.
constexpr int kLandingApproachBonus = 10;

// What a garrison must reach, by the base's area (small, medium, large), not to be weakly held.
struct AreaDefence {
    int units;
    int tanks;
};
constexpr AreaDefence kAreaDefence[] = {{1400, 2100}, {2800, 4200}, {4900, 7300}};

} // namespace

LandingDefence GetLandingDefence(const CBase& base) {
    CCorpsListBattle defence;
    defence.SetFromList(base.m_CorpsList);
    defence.ResetDurability();
    const int ratio = base.GetFortificationRatio(defence.GetTroopTotal(CCorpsList::kBoth));
    defence.AdjustDurability(CBase::GetFortificationDefence(ratio) + base.GetTerrainBonusFor(kWeatherFine) +
                             kLandingApproachBonus);
    defence.DurabilityToDefence();
    return {defence.GetUnitDefence(false), defence.GetTankDefence()};
}

bool IsWeaklyHeldAgainstLanding(const CBase& base) {
    if (base.m_nArea < 0 || base.m_nArea >= static_cast<int>(std::size(kAreaDefence))) return false;
    const LandingDefence defence = GetLandingDefence(base);
    const AreaDefence& needed = kAreaDefence[base.m_nArea];
    return defence.units < needed.units || defence.tanks < needed.tanks;
}
