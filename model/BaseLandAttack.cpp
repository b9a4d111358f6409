// The Allied planner weighing a landing at a Japanese base: the attackers' fire, aimed by what the
// garrison is made of, against the garrison's defence in its positions.
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Base.h"
#include "model/CorpsListBattle.h"
#include "model/Materials.h"

namespace {

constexpr int kLandOperationChannel = 9;
constexpr int kTraceIndent = 4;
// The planner only lands from the sea, which brings the approach bonus of a landing.
constexpr int kLandingApproachBonus = 10;
// The attack is worth it only when its fire beats this part of the defence.
constexpr double kDefenceMargin = 0.6;

} // namespace

bool CBase::IsAlliedAttackWorthwhile(const CCorpsListPlus& attacker, const CWeather& weather, int bazooka) {
    CCorpsListBattle defence;
    defence.SetFromList(m_CorpsList);
    defence.SetAmmo(GetStock(kMaterialAmmunition, kNotMoved));
    defence.ResetDurability();
    const int ratio = GetFortificationRatio(defence.GetTroopTotal(CCorpsList::kBoth));
    defence.AdjustDurability(GetFortificationDefence(ratio) + kLandingApproachBonus + GetTerrainBonus(weather));
    defence.DurabilityToDefence();

    CCorpsListBattle attack;
    attack.SetFromPlus(attacker);
    attack.ResetDurability();
    attack.DurabilityToDefence();
    attack.SetTargetShares(defence, CCorpsList::kBoth);
    // Bazookas reach the Pacific front only.
    int unitFire = attack.GetAntiPersonnelPowerWithAmmo(CCorpsList::kBoth);
    int tankFire = attack.GetAntiTankPowerWithAmmo(CCorpsList::kBoth, IsPacificRegion() ? bazooka : 0, 0, 0);
    FlaggedTrace(CFUSALANDOPERATION, kLandOperationChannel, "%*s連合軍能力 部隊攻撃%d 戦車攻撃%d 部隊比率%d 戦車比率%d",
                 kTraceIndent, "", unitFire, tankFire, attack.m_nUnitShare, attack.m_nTankShare);

    unitFire = attack.ScaleByUnitShare(unitFire);
    tankFire = attack.ScaleByTankShare(tankFire);
    const int unitDefence = defence.GetUnitDefence(false);
    const int tankDefence = defence.GetTankDefence();
    FlaggedTrace(CFUSALANDOPERATION, kLandOperationChannel, "%*s実質部隊攻撃%d 戦車攻撃%d 日本防御 部隊%d 戦車%d",
                 kTraceIndent, "", unitFire, tankFire, unitDefence, tankDefence);

    // A kind of enemy that is not there needs no fire against it.
    if (attack.m_nUnitShare != 0 && static_cast<int>(kDefenceMargin * unitDefence) >= unitFire) return false;
    if (attack.m_nTankShare != 0 && static_cast<int>(kDefenceMargin * tankDefence) >= tankFire) return false;
    return true;
}
