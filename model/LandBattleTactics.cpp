// The computer's side of a land battle: how an Allied garrison commits its defence, which defence
// command it takes against a Japanese attack, and which attack command the Allies take, down to
// breaking the attack off.
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/CorpsListBattle.h"
#include "model/LandBattleRules.h"
#include "model/Weather.h"

namespace {

namespace Cmd = LandBattleCommand;

constexpr int kChannel = CLandBattleRules::kThinkingChannel;
constexpr int kTitleIndent = 2;
constexpr int kIndent = 4;
constexpr int kListIndent = 6;

constexpr int N = CCorpsList::kNotMoved;
constexpr int B = CCorpsList::kBoth;

// Per cent chances of the computer's draws.
constexpr int kAmbushAgainstNormalAttack = 30;
constexpr int kAmbushAgainstSpecialAttack = 70;
constexpr int kAllOutAttackChance = 50;
// The garrison looks at the attacker 10 % stronger than it is, unless the turn draw is bold.
constexpr double kCautiousEstimate = 1.1;
// A garrison with a way out leaves before an attacker 20 % above its defence.
constexpr double kRetreatMargin = 1.2;

bool Traced() { return CheckFlags[CFUSALANDBATTLE] != 0; }

// The list's own trace takes no flag, so it is tested here; FlaggedTrace is handed the flag
// itself.
void TraceList(const char* title, const CCorpsListBattle& list) {
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s%s", kIndent, "", title);
    if (Traced()) list.TraceList(kChannel, kListIndent);
}

} // namespace

// Tries the whole garrison out against the attacker's not-moved units, so m_Attacker must be
// filled first. What is left in m_Defender at the end is the committed force, and exactly that is
// taken out of the garrison. Without a target neither list is touched.
void CLandBattleRules::CheckDefenderFormation() {
    if (!m_pTarget) return;
    CBase& base = *m_pTarget;
    CCorpsList& garrison = base.m_CorpsList;
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s☆陸戦防御側編成チェック", kTitleIndent, "");
    m_Defender.SetFromList(garrison);
    m_Defender.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    m_Defender.ResetDurability();
    TraceList("耐久力初期化", m_Defender);

    // The fortification's part depends on how many troops man it, here the whole garrison, while
    // terrain and approach do not. So c stays apart from d + e, and only d + e goes on to
    // OrganizeDefence.
    const int c = CBase::GetFortificationDefence(
        base.GetFortificationRatio(garrison.GetDefenceTroopTotal(B) + garrison.GetAirborneCount(B)));
    const int d = m_world.weather ? base.GetTerrainBonus(*m_world.weather) : 0;
    const int e = base.GetApproachBonus(m_pSource);
    m_Defender.AdjustDurability(c + d + e);
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s陣地修正%d 地形修正%d 道路修正%d", kIndent, "", c, d, e);
    TraceList("修正加算後", m_Defender);
    m_Defender.DurabilityToDefence();
    TraceList("有効耐久力に変換", m_Defender);

    // Engineers and maintenance units are left out of the troop defence here; the later retreat
    // and withdrawal checks count them.
    const int f = m_Defender.GetUnitDefence(true);
    const int g = m_Defender.GetTankDefence();
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s部隊防御力%d 戦車防御力%d", kIndent, "", f, g);

    const int l = m_Attacker.GetAntiPersonnelPowerWithAmmo(N);
    const int m = AntiTankPowerWithAmmo(m_Attacker, N, kSideJapan);
    // The shares come from the defenders' make-up and must be set before the two scalings below,
    // which split the fire by them.
    m_Attacker.SetTargetShares(m_Defender, N);
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s攻撃側部隊攻撃力%d 戦車攻撃力%d 部隊比率%d 戦車比率%d", kIndent, "", l, m,
                 m_Attacker.m_nUnitShare, m_Attacker.m_nTankShare);
    const int unitAttack = m_Attacker.ScaleByUnitShare(l);
    const int tankAttack = m_Attacker.ScaleByTankShare(m);
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s実質部隊攻撃力%d 実質戦車攻撃力%d", kIndent, "", unitAttack, tankAttack);

    // With a unit attack of 1000 against a defence of 1050, the cautious estimate sees 1100 and
    // calls the units outmatched; the bold one sees 1000 and does not.
    const double x = TurnDraw() ? 1.0 : kCautiousEstimate;
    // A share of 0 counts as outmatched, so a kind of target the attacker's fire is not aimed at
    // leaves the verdict to the other kind. Both must be outmatched before the garrison leaves or
    // digs in for good.
    const bool unitsOutmatched = x * unitAttack > f || m_Attacker.m_nUnitShare == 0;
    const bool tanksOutmatched = x * tankAttack > g || m_Attacker.m_nTankShare == 0;
    if (unitsOutmatched && tanksOutmatched) {
        if (base.ChooseRetreatBase(nullptr)) {
            // Nothing stands: the garrison leaves before the first round.
            FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s戦術２(退却編成)", kIndent, "");
            m_Defender.Clear();
        } else {
            FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s戦術３(死守編成)", kIndent, "");
            m_Defender.CommitAll();
        }
    } else if (CurrentWeather() == kWeatherFog) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s戦術１(霧）(反撃編成)", kIndent, "");
        m_Defender.CommitAllButService();
    } else {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s戦術１(反撃編成)", kIndent, "");
        // The attack goes in as worked out, without the cautious 10 %.
        m_Defender.OrganizeDefence(unitAttack, tankAttack, base, d + e, TurnDraw(), m_Attacker.GetTotal(N));
    }
    // After the retreat formation m_Defender is empty, so the garrison keeps all its units.
    garrison.SubtractFromMoved(m_Defender);
    m_Defender.Compact();
}

// Later tests overrule earlier ones: an ambush drawn below can still turn into holding to the last
// or a retreat. The command is a reference into m_Defender, so whatever it holds at a return is
// the choice.
void CLandBattleRules::ThinkDefenceCommand() {
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s☆防御コマンド思考", kTitleIndent, "");
    int& command = m_Defender.m_nCommand;
    // Once chosen, holding to the last is not reconsidered, whatever the morale or the odds.
    if (command == Cmd::HoldToTheLast) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s死守継続", kIndent, "");
        return;
    }
    command = Cmd::NormalDefence;
    if (m_Defender.m_nMorale <= 0) {
        command = Cmd::Retreat;
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s士気０以下のため退却", kIndent, "");
        return;
    }
    // Only a garrison that does not outnumber the attacker thinks of an ambush: 11 units against
    // 10 defend normally, 10 against 10 go on to the draw.
    if (m_Attacker.GetTotal(B) < m_Defender.GetTotal(B)) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s士気１以上日本軍ユニットが連合未満のため通常防御", kIndent, "");
    } else if (m_Attacker.m_nCommand == Cmd::NormalAttack) {
        const int r = RandomBelow(100);
        if (r < kAmbushAgainstNormalAttack) {
            command = Cmd::Ambush;
            FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s士気１以上対通常攻撃で伏撃（乱数%d)", kIndent, "", r);
        }
    } else if (m_Attacker.m_nCommand != Cmd::Withdraw) {
        const int r = RandomBelow(100);
        if (r < kAmbushAgainstSpecialAttack) {
            command = Cmd::Ambush;
            FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s士気１以上対総攻撃などで伏撃（乱数%d)", kIndent, "", r);
        }
    }
    if (!m_pTarget || !m_pTarget->ChooseRetreatBase(nullptr)) {
        // Nowhere to go: after the first round the garrison holds.
        if (m_nRound >= 2) {
            command = Cmd::HoldToTheLast;
            FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s士気２以上で退路なしで死守", kIndent, "");
        }
        return;
    }
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s退路有り", kIndent, "");
    // Setting shares and turning durabilities into defence factors both change a list, so the
    // estimate runs on copies and the battle's own sides keep their values.
    CCorpsListBattle attacker;
    attacker.Copy(m_Attacker);
    CCorpsListBattle defender;
    defender.Copy(m_Defender);
    attacker.SetTargetShares(defender, N);
    const int p = attacker.GetAntiPersonnelPowerForMode(N, m_nRound);
    const int q = AntiTankPowerByRound(attacker, N, kSideJapan);
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s ﾗｳﾝﾄﾞ%d 日本軍部隊攻撃%d 戦車攻撃%d 部隊比率%d 戦車比率%d", kIndent, "",
                 m_nRound, p, q, attacker.m_nUnitShare, attacker.m_nTankShare);
    const int unitAttack = attacker.ScaleByUnitShare(p);
    const int tankAttack = attacker.ScaleByTankShare(q);
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s日本軍実質部隊攻撃%d 実質戦車攻撃%d", kIndent, "", unitAttack, tankAttack);
    defender.DurabilityToDefence();
    const int h = defender.GetUnitDefence(false);
    const int k = defender.GetTankDefence();
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s連合軍部隊防御%d 戦車防御%d", kIndent, "", h, k);
    // Both arms must reach the margin. With defences of 1000 and 500, attacks of 1300 and 650 make
    // the garrison leave, while 1300 and 590 do not. A tank defence of 0 is met by any tank
    // attack, even 0, so the troops alone decide.
    if (unitAttack >= kRetreatMargin * h && tankAttack >= kRetreatMargin * k) {
        command = Cmd::Retreat;
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s退却を選択", kIndent, "");
    }
}

// Withdrawal is checked first, so breaking off does not use up the all-out attack. Once
// m_bAllOutAttackUsed is set, no further number is drawn for it.
void CLandBattleRules::ThinkAttackCommand() {
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s☆攻撃コマンド思考", kTitleIndent, "");
    m_Attacker.m_nCommand = Cmd::NormalAttack;
    if (CheckWithdrawal()) {
        m_Attacker.m_nCommand = Cmd::Withdraw;
        return;
    }
    if (!m_bAllOutAttackUsed && RandomBelow(100) < kAllOutAttackChance) {
        m_Attacker.m_nCommand = Cmd::AllOutAttack;
        m_bAllOutAttackUsed = 1;
    }
}

// The tests run from cheap to costly and the first that holds breaks the attack off. Round 1 comes
// before the morale test, so even a shaken attacker fights one round. From round 2 on, a call that
// gets past morale leaves freshly set shares in m_Attacker.
bool CLandBattleRules::CheckWithdrawal() {
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s☆撤退チェック", kTitleIndent, "");
    if (m_nRound == 1) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s第１ラウンド撤退不可", kIndent, "");
        return false;
    }
    if (m_Attacker.m_nMorale <= 1) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s士気１以下撤退", kIndent, "");
        return true;
    }
    const int side = m_Attacker.m_nSide;
    m_Attacker.SetTargetShares(m_Defender, N);
    const int b = m_Attacker.GetAntiPersonnelPower(B);
    const int d = AntiTankPower(m_Attacker, N, side);
    FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s部隊火力%d 戦車火力%d 部隊比率%d 戦車比率%d", kIndent, "", b, d,
                 m_Attacker.m_nUnitShare, m_Attacker.m_nTankShare);
    // The hits the fire would make.
    const int unitHits = m_Attacker.ScaleByUnitShare(b) / 10;
    const int tankHits = m_Attacker.ScaleByTankShare(d) / 10;
    if (unitHits == 0 && tankHits == 0) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s部隊打撃0,戦車打撃0 撤退", kIndent, "");
        return true;
    }
    // Here only the tank fire still hits, and it needs vehicles to fall on; the next test is the
    // mirror case for troops.
    if (unitHits == 0 && m_Defender.GetVehicleTotal(N) == 0) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s部隊打撃0,防御戦車数0 撤退", kIndent, "");
        return true;
    }
    if (tankHits == 0 && m_Defender.GetTroopTotal(N) == 0) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s戦車打撃0,防御部隊数0 撤退", kIndent, "");
        return true;
    }
    // Now the fire is weighed with its supply, split by the same shares as above.
    const int g = m_Attacker.ScaleByUnitShare(m_Attacker.GetAntiPersonnelPowerWithAmmo(N));
    const int h = m_Attacker.ScaleByTankShare(AntiTankPowerWithAmmo(m_Attacker, N, side));
    CCorpsListBattle defence;
    defence.Copy(m_Defender);
    defence.DurabilityToDefence();
    const int u = defence.GetUnitDefence(false);
    const int t = defence.GetTankDefence();
    // One arm at half the defence or less is enough to withdraw, where the defender's retreat
    // needs both. For u = 1001 the half is 500, so an attack of 500 withdraws and 501 goes on. A
    // share of 0 skips its test, since an arm without targets says nothing about the odds.
    if (m_Attacker.m_nUnitShare != 0 && g <= u / 2) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s実質部隊攻撃力%d <= 防御部隊防御力(%d)の１／２ 撤退", kIndent, "", g, u);
        return true;
    }
    if (m_Attacker.m_nTankShare != 0 && h <= t / 2) {
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s実質戦車攻撃力%d <= 防御戦車防御力(%d)の１／２ 撤退", kIndent, "", h, t);
        return true;
    }
    return false;
}
