// One round of a land battle without its window: the exchange of fire and the morale the round
// costs each side.
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/CorpsListBattle.h"
#include "model/LandBattleRules.h"

namespace {

namespace Cmd = LandBattleCommand;

constexpr int kChannel = CCorpsListBattle::kTraceChannel;
constexpr int kIndent = 2;
// A round that costs a side this many per cent of its units costs it morale too.
constexpr int kHeavyLossPercent = 20;
constexpr int kAllLost = 100;

// The round's destroyed against the strength at its start, in per cent.
int LossPercent(const CCorpsListBattle& side, const CCorpsListBattle& atStart) {
    const long long before = atStart.GetTotal(CCorpsList::kBoth);
    // A side never starts a round empty; should one, it has lost nothing.
    if (before <= 0) return 0;
    return static_cast<int>(100LL * side.GetTotal(CCorpsList::kMoved) / before);
}

// The special attack's extra blow to the defenders' morale, or null.
const char* ExtraMoraleLoss(const CCorpsListBattle& attacker) {
    switch (attacker.m_nCommand) {
    case Cmd::Assault: return "\n突撃によりさらに士気が１低下";
    case Cmd::Breakthrough:
        return attacker.GetVehicleTotal(CCorpsList::kNotMoved) > 0 ? "\n機甲突破によりさらに士気が１低下" : nullptr;
    case Cmd::BayonetCharge:
        return attacker.GetTroopTotal(CCorpsList::kNotMoved) > 0 ? "\n白兵突撃によりさらに士気が１低下" : nullptr;
    case Cmd::NightAttack: return "\n夜襲によりさらに士気が１低下";
    default: return nullptr;
    }
}

} // namespace

void CLandBattleRules::Exchange(bool airborneDouble) {
    if (CheckFlags[CFLANDBATTLE]) DebugTrace(kChannel, "", "陸戦チェック");
    FlaggedTrace(CFLANDBATTLE, kChannel, "%*s☆防御側の攻撃処理", kIndent, "");
    m_Defender.Attack(m_Attacker, airborneDouble);
    FlaggedTrace(CFLANDBATTLE, kChannel, "%*s☆侵攻側の攻撃処理", kIndent, "");
    m_Attacker.Attack(m_Defender, false);
}

void CLandBattleRules::ApplyRoundMorale(const CCorpsListBattle& attackerAtStart,
                                        const CCorpsListBattle& defenderAtStart, RoundMorale& texts) {
    texts = RoundMorale{};
    const int attackerLoss = LossPercent(m_Attacker, attackerAtStart);
    texts.attackerLoss.Format("%d%%", attackerLoss);
    if (attackerLoss != kAllLost) {
        if (m_Attacker.GetAmmo() == 0) {
            m_Attacker.m_nMorale = 1;
            texts.attackerMessage = "弾薬不足により士気が１に低下";
        } else if (attackerLoss >= kHeavyLossPercent && m_Attacker.m_nMorale >= 2) {
            // Losses alone never bring an attack below morale 1.
            m_Attacker.LowerMorale();
            texts.attackerMessage = "損害により士気が１低下";
        }
    }
    const int defenderLoss = LossPercent(m_Defender, defenderAtStart);
    texts.defenderLoss.Format("%d%%", defenderLoss);
    if (defenderLoss == kAllLost) return;
    if (m_Defender.GetAmmo() == 0) {
        m_Defender.m_nMorale = 0;
        texts.defenderMessage = "弾薬不足により士気が０に低下";
        return;
    }
    if (defenderLoss < kHeavyLossPercent || m_Defender.m_nMorale < 1) return;
    m_Defender.LowerMorale();
    texts.defenderMessage = "損害により士気が１低下";
    // An ambush takes the sting out of the special attacks.
    if (m_Defender.m_nMorale < 1 || m_Defender.m_nCommand == Cmd::Ambush) return;
    if (const char* extra = ExtraMoraleLoss(m_Attacker)) {
        texts.defenderMessage += extra;
        m_Defender.LowerMorale();
    }
}
