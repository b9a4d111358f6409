// The commands of a land battle: which of them a side may take, the text the help line shows for
// each, and the attack points each gives its side in the exchanges of a round.
#include <algorithm>

#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/CorpsListBattle.h"
#include "model/LandBattleRules.h"
#include "model/RefusalTexts.h"
#include "model/SinarioHeader.h"
#include "model/Weather.h"

namespace {

namespace Cmd = LandBattleCommand;

// Refusal codes of the land battle.
constexpr int kAllOutOnlyOnce = 165;
constexpr int kCounterattackOnlyOnce = 166;
constexpr int kHoldOrdered = 167;
constexpr int kNoWithdrawalInRoundOne = 168;
constexpr int kNormalDefenceNeedsMorale1 = 169;
constexpr int kCounterattackNeedsMorale4 = 170;
constexpr int kAmbushNeedsMorale1 = 171;
constexpr int kHoldNeedsMorale1 = 172;
constexpr int kRiposteNeedsMorale2 = 173;
constexpr int kNormalAttackNeedsMorale2 = 174;
constexpr int kAllOutNeedsMorale2 = 175;
constexpr int kAssaultNeedsMorale2 = 176;
constexpr int kBreakthroughNeedsMorale3 = 177;
constexpr int kBayonetNeedsMorale3 = 178;
constexpr int kNightAttackNeedsMorale4 = 179;
constexpr int kNeedsThirdTroops = 180;
constexpr int kNeedsThirdVehicles = 181;

constexpr int kPointsPerAmmo = 10;
constexpr int kAllOutPointsPerAmmo = 5;

// The products are formed in 64 bits, so multiplying a large int by 3 cannot overflow midway; only
// the final result is narrowed.
int Wrap(long long value) { return static_cast<int>(value); }
// Multiplies before dividing, so just the last half point is lost: 7 gives 21 / 2 = 10.
int OneAndAHalf(int points) { return Wrap(static_cast<long long>(points) * 3 / 2); }
int Twice(int points) { return Wrap(static_cast<long long>(points) * 2); }

constexpr int N = CCorpsList::kNotMoved;
constexpr int B = CCorpsList::kBoth;

} // namespace

// Judged by who holds the target: if that is not Japan, Japan is the attacker. Without a target
// the answer is false.
bool CLandBattleRules::IsAttackByJapan() const { return m_pTarget && m_pTarget->GetSide() != kSideJapan; }

// Each side has its own anti-tank means. Japan can get the two charge flags but not the bazooka;
// the other side can get the bazooka alone, and only for a target in the Pacific region. Without a
// header no setting is applied.
CLandBattleRules::AntiTankFlags CLandBattleRules::FlagsOf(int side) const {
    AntiTankFlags flags;
    if (!m_world.header) return flags;
    if (side == kSideJapan) {
        flags.infantryCharge = m_world.header->m_bInfantryHeat;
        flags.tankCharge = m_world.header->m_bTankHeat;
    } else if (m_pTarget && m_pTarget->IsPacificRegion()) {
        // The bazooka reaches the Pacific front only.
        flags.bazooka = m_world.header->m_bBazooka;
    }
    return flags;
}

int CLandBattleRules::AntiTankPower(const CCorpsListPlus& side, int k, int sideCode) const {
    const AntiTankFlags f = FlagsOf(sideCode);
    return side.GetAntiTankPower(k, f.bazooka, f.infantryCharge, f.tankCharge);
}

int CLandBattleRules::AntiTankPowerWithAmmo(const CCorpsListPlus& side, int k, int sideCode) const {
    const AntiTankFlags f = FlagsOf(sideCode);
    return side.GetAntiTankPowerWithAmmo(k, f.bazooka, f.infantryCharge, f.tankCharge);
}

// Differs from the two methods above by also passing the current round, so its result belongs to
// the round in which it is asked for.
int CLandBattleRules::AntiTankPowerByRound(const CCorpsListPlus& side, int k, int sideCode) const {
    const AntiTankFlags f = FlagsOf(sideCode);
    return side.GetAntiTankPowerForMode(k, f.bazooka, f.infantryCharge, f.tankCharge, m_nRound);
}

bool CLandBattleRules::TurnDraw() const { return m_world.header && m_world.header->m_nCpuMode == 1; }

int CLandBattleRules::CurrentWeather() const {
    return m_world.weather && m_pTarget ? m_world.weather->AtUnit(*m_pTarget) : kWeatherFine;
}

// --- availability

void CLandBattleRules::UpdateAvailability() {
    // Starts from everything allowed and then lays refusals over it. Later tests overwrite earlier
    // ones, so the order decides which reason is shown: with attacker morale 1 and the all-out
    // attack already used, the code ends as 165, not 175.
    std::fill(std::begin(m_nAvailability), std::end(m_nAvailability), kRefusalAllowed);
    int* a = m_nAvailability;
    const int attackerMorale = m_Attacker.m_nMorale;
    const int defenderMorale = m_Defender.m_nMorale;
    // At morale 0 these three refusals and the next two tests leave the defender nothing but
    // Retreat, unless the hold rule at the end applies.
    if (defenderMorale <= 0) {
        a[Cmd::NormalDefence] = kNormalDefenceNeedsMorale1;
        a[Cmd::Ambush] = kAmbushNeedsMorale1;
        a[Cmd::HoldToTheLast] = kHoldNeedsMorale1;
    }
    if (defenderMorale < 2) a[Cmd::Riposte] = kRiposteNeedsMorale2;
    if (defenderMorale < 4) a[Cmd::Counterattack] = kCounterattackNeedsMorale4;
    if (attackerMorale < 2) {
        a[Cmd::NormalAttack] = kNormalAttackNeedsMorale2;
        a[Cmd::AllOutAttack] = kAllOutNeedsMorale2;
        a[Cmd::Assault] = kAssaultNeedsMorale2;
    }
    // Night attack asks for more than the other attacks: at morale 3 Breakthrough and
    // BayonetCharge are open while this one is refused.
    if (attackerMorale < 4) a[Cmd::NightAttack] = kNightAttackNeedsMorale4;
    if (attackerMorale < 3) {
        a[Cmd::Breakthrough] = kBreakthroughNeedsMorale3;
        a[Cmd::BayonetCharge] = kBayonetNeedsMorale3;
    }
    if (m_bAllOutAttackUsed) a[Cmd::AllOutAttack] = kAllOutOnlyOnce;
    if (m_bCounterattackUsed) a[Cmd::Counterattack] = kCounterattackOnlyOnce;
    if (m_nRound == 1) a[Cmd::Withdraw] = kNoWithdrawalInRoundOne;
    // The special attacks need a third of the force of their kind.
    const int third = m_Attacker.GetTotal(N) / 3;
    // The third is rounded down: a total of 100 gives 33, so 33 troops are enough and 32 are not.
    // This reason replaces a morale refusal set above.
    if (m_Attacker.GetTroopTotal(N) < third) a[Cmd::BayonetCharge] = kNeedsThirdTroops;
    if (m_Attacker.GetVehicleTotal(N) < third) a[Cmd::Breakthrough] = kNeedsThirdVehicles;
    // Once the defenders are ordered to hold, they hold to the end.
    if (m_nLastDefenceCommand == Cmd::HoldToTheLast) {
        // Must come last, since it overrides the tests above: holding stays allowed even when
        // morale has fallen to 0, and the other five defence commands are refused, Retreat among
        // them.
        a[Cmd::HoldToTheLast] = kRefusalAllowed;
        for (int command : {Cmd::NormalDefence, Cmd::Counterattack, Cmd::Riposte, Cmd::Ambush, Cmd::Retreat})
            a[command] = kHoldOrdered;
    }
}

int CLandBattleRules::GetAvailability(int command) const {
    // A command outside the table gets an error code rather than kRefusalAllowed, so it cannot
    // pass for a permitted one.
    return command >= 0 && command < Cmd::Count ? m_nAvailability[command] : kRefusalCodeError;
}

int CLandBattleRules::GetHelpText(int command) const {
    const int refusal = GetAvailability(command);
    // Refusal codes and help texts share one return value, so the help line can show either
    // without knowing which it got.
    return refusal != kRefusalAllowed ? refusal : Cmd::HelpText(command);
}

// --- attack points

void CLandBattleRules::SetAttackerFire(int exchange) {
    const int side = m_Attacker.m_nSide;
    const int p = m_Attacker.GetAntiPersonnelPower(N);
    const int t = AntiTankPower(m_Attacker, N, side);
    int unit = p;
    int tank = t;
    int period = kPointsPerAmmo;
    switch (m_Attacker.m_nCommand) {
    case Cmd::AllOutAttack:
        period = kAllOutPointsPerAmmo;
        // An ambush takes the edge off the all-out attack, not its cost.
        if (m_Defender.m_nCommand != Cmd::Ambush) {
            unit = OneAndAHalf(p);
            tank = OneAndAHalf(t);
        }
        break;
    case Cmd::Assault:
    case Cmd::Breakthrough:
    case Cmd::BayonetCharge:
        // The defender fires first; the attacker's turn is the second exchange.
        if (exchange == LandBattleExchange::First) unit = tank = 0;
        break;
    case Cmd::NightAttack:
        // Both kinds of fire are halved and rounded down, in both exchanges: 25 points become 12.
        unit = p / 2;
        tank = t / 2;
        break;
    case Cmd::Withdraw:
        unit = tank = 0;
        break;
    default:
        break;
    }
    m_Attacker.m_nUnitAttack = unit;
    m_Attacker.m_nTankAttack = tank;
    m_Attacker.m_nAmmoPeriod = period;
}

// Works in two steps: the defender's own command scales the points, then the attacker's command
// blanks what cannot fire in this exchange. The blanking has to come second. With 40 and 30
// points, a counterattack against a breakthrough gives 0 and 60 in the first exchange, then 80 and
// 0 in the second.
void CLandBattleRules::SetDefenderFire(int exchange) {
    const int side = m_Defender.m_nSide;
    const int p = m_Defender.GetAntiPersonnelPower(B);
    const int t = AntiTankPower(m_Defender, N, side);
    int unit = p;
    int tank = t;
    switch (m_Defender.m_nCommand) {
    case Cmd::Counterattack:
        unit = Twice(p);
        tank = Twice(t);
        break;
    case Cmd::Riposte:
        unit = OneAndAHalf(p);
        tank = OneAndAHalf(t);
        break;
    case Cmd::Ambush:
        // Ambush is weak only against a normal attack, where its fire is halved; against other
        // commands it keeps full points, and it also cancels the all-out attack's bonus in
        // SetAttackerFire.
        if (m_Attacker.m_nCommand == Cmd::NormalAttack) {
            unit = p / 2;
            tank = t / 2;
        }
        break;
    case Cmd::Retreat:
        unit = tank = 0;
        break;
    default:
        break;
    }
    const bool first = exchange == LandBattleExchange::First;
    switch (m_Attacker.m_nCommand) {
    case Cmd::Assault:
        // The defender fires in the first exchange and the attacker in the second, so an assault
        // is never an exchange of simultaneous fire.
        if (!first) unit = tank = 0;
        break;
    case Cmd::Breakthrough:
        // Anti-tank fire meets the tanks first; the rest of the fire follows them in.
        (first ? unit : tank) = 0;
        break;
    // The mirror image of the breakthrough: anti-personnel fire meets the charging troops in the
    // first exchange, and anti-tank fire is left for the second.
    case Cmd::BayonetCharge:
        (first ? tank : unit) = 0;
        break;
    default:
        break;
    }
    // Stored even when 0, so points from the previous exchange do not carry over.
    m_Defender.m_nUnitAttack = unit;
    m_Defender.m_nTankAttack = tank;
    m_Defender.m_nAmmoPeriod = kPointsPerAmmo;
}
