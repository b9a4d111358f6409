// The course of a land battle without its screen: the sides set up from what the battle was
// given, its beginning, the commands of each round and the checks at a round's end that lead on
// to the next round or to one of the endings.
#include <algorithm>

#include "core/Notice.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Corps.h"
#include "model/CorpsListBattle.h"
#include "model/FillerText.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleInfo.h"
#include "model/LandBattleRules.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"

namespace {

namespace Cmd = LandBattleCommand;

// Inside a battle side the not-moved column holds the units still alive, while LossPercent reads
// the moved column as the round's destroyed. Tests for annihilation therefore use N, and B counts
// both.
constexpr int N = CCorpsList::kNotMoved;
constexpr int B = CCorpsList::kBoth;

// An airborne assault: at least this many paratroops, each worth this many defenders.
constexpr int kAssaultParatroops = 10;
// With the minimum drop of 10 the weight is 200, so 199 defenders are overwhelmed and 200 are not,
// because the comparison is strict.
constexpr int kAssaultWeight = 20;

const char* SideName(int side) { return side == kSideJapan ? "日本軍" : "連合軍"; }

// These two commands count as one kind for the defence: both fight without the fortification, so a
// change from one to the other needs no new durabilities.
bool IsCounterCommand(int command) { return command == Cmd::Counterattack || command == Cmd::Riposte; }

} // namespace

// --- set-up

void CLandBattleRules::SetUpSides(const CCorpsListPlus* force, const CCorpsListPlus* defence,
                                  const CCorpsList* airborne, CCorpsList& drowned) {
    // Without a target nothing is set up, and BeginBattle then closes the battle through
    // EndWithoutBase.
    if (!m_pTarget) return;
    CBase& base = *m_pTarget;
    const int defenderSide = base.GetSide();
    // Relies on the two sides being coded 0 and 1.
    const int attackerSide = 1 - defenderSide;
    m_Attacker.m_nSide = attackerSide;
    m_Defender.m_nSide = defenderSide;
    const bool alliedBase = defenderSide == kSideAllied;
    auto freshMorale = [&](int side) { return m_world.header ? m_world.header->GetBaseMorale(side) : 0; };
    CCorps* paratroops = airborne ? airborne->GetCorps(0) : nullptr;
    // Only slot 0 of the airborne list takes part, and only its not-moved units.
    const int dropped = paratroops ? airborne->GetCount(0, N) : 0;

    if (force) {
        m_Attacker.SetFromPlus(*force);
        if (m_pSource && IsBase(m_pSource)) {
            auto* home = static_cast<CBase*>(m_pSource);
            // Units from a base bring its morale along, while a force from elsewhere starts with
            // its side's base morale. The units are then detached from their home so that they do
            // not exist twice; EndByWithdrawal moves the survivors back in.
            m_Attacker.m_nMorale = home->m_nMorale;
            home->DetachCorps(*force);
        } else {
            if (m_pSource && IsTF(m_pSource)) static_cast<CTF*>(m_pSource)->m_bLandCommandDone = 1;
            m_Attacker.m_nMorale = freshMorale(attackerSide);
        }
        m_Attacker.Compact();
        // Landing losses are taken before the paratroops are added, so nobody who came by air can
        // drown. BeginBattle reports what ends up in drowned.
        if (m_pSource && IsForce(m_pSource)) m_Attacker.ApplyLandingLosses(drowned);
        if (paratroops) {
            m_Attacker.AddCount(m_Attacker.FindOrAdd(paratroops), N, dropped);
            // An allied base means Japanese paratroops, who bring half their number in ammunition,
            // rounded down: 11 dropped add 5.
            if (alliedBase) m_Attacker.AddAmmo(dropped / 2);
            m_bAirbornePresent = 1;
        }
    } else if (paratroops) {
        m_Attacker.Clear();
        m_Attacker.AddCount(m_Attacker.FindOrAdd(paratroops), N, dropped);
        m_Attacker.SetAmmo(alliedBase ? dropped / 2 : 0);
        m_Attacker.m_nMorale = freshMorale(attackerSide);
    } else {
        // A battle resumed from an earlier turn.
        if (const CCorpsListPlus* attached = base.GetBattleAttacker())
            m_Attacker.SetFromPlus(*attached);
        else
            m_Attacker.Clear();
        // EndRound offers a continuation only for an attack on an Allied base, so a resumed
        // attacker is Japanese. It starts again from the base morale, not from the morale it had
        // when the last turn ended.
        m_Attacker.m_nMorale = freshMorale(kSideJapan);
    }

    if (alliedBase) {
        CheckDefenderFormation();
    } else if (defence) {
        m_Defender.SetFromPlus(*defence);
        // The organised defenders and their ammunition come out of the base's moved columns and
        // live only in m_Defender during the battle. ReturnDefenders puts them back, so leaving
        // out either deduction would double them.
        base.m_CorpsList.SubtractFromMoved(m_Defender);
        base.UseStock(kMaterialAmmunition, CBase::kMoved, defence->GetAmmo());
        m_Defender.Compact();
    } else {
        // No defence organised: the garrison gives the base up at the first step.
        m_Defender.Clear();
    }

    // These totals are what RecordLosses later subtracts the survivors from. They are taken after
    // the landing, so drowned units count neither as forces nor as losses.
    if (CLandBattleInfo* record = OpenRecord()) {
        const bool japaneseOwned = base.GetOwner() == kSideJapan;
        record->m_nJapanForces = (japaneseOwned ? m_Defender : m_Attacker).GetTotal(N);
        record->m_nAlliedForces = (japaneseOwned ? m_Attacker : m_Defender).GetTotal(N);
    }

    m_Attacker.ResetDurability();
    m_Defender.ResetDurability();
    m_Defender.m_nMorale = base.m_nMorale;
    m_nFortificationRatio = base.GetFortificationRatio(m_Defender.GetTroopTotal(B));
    const int terrain = m_world.weather ? base.GetTerrainBonus(*m_world.weather) : 0;
    // The two modifiers differ only by the fortification's share. Both are kept so that a change
    // of command can switch between them without asking the base again.
    m_nModifierWithoutFortification = base.GetApproachBonus(m_pSource) + terrain;
    m_nModifierWithFortification = CBase::GetFortificationDefence(m_nFortificationRatio) + m_nModifierWithoutFortification;
    m_Defender.AdjustDurability(m_nModifierWithFortification);

    // The opening strengths are kept apart from the fighting lists; SettleLosses adds each round's
    // losses to these copies.
    m_AttackerStart.Copy(m_Attacker);
    m_DefenderStart.Copy(m_Defender);

    // The comparison is made in 64 bits so that the weighted number cannot overflow, and it counts
    // every defender, troops and vehicles alike.
    if (paratroops && dropped >= kAssaultParatroops &&
        static_cast<long long>(kAssaultWeight) * dropped > m_Defender.GetTotal(B)) {
        m_bAirborneAssault = 1;
        if (!base.m_bConfusion) {
            base.m_bConfusion = 1;
            // Falling into confusion costs one step of morale, but only from 2 upwards, so this
            // step alone never brings the defenders to 0. A base already in confusion does not pay
            // again.
            if (m_Defender.m_nMorale >= 2) m_Defender.LowerMorale();
        }
    }
    // Against a confused base the attacker fights with fresh morale, which replaces whatever was
    // brought from the home base.
    if (base.m_bConfusion) m_Attacker.m_nMorale = freshMorale(attackerSide);
    // The flag finally follows the base's confusion, so a base confused before this battle counts
    // as well. CaptureBase hands it on to the base's capture.
    m_bAirborneAssault = base.m_bConfusion;
}

// --- beginning and rounds

int CLandBattleRules::BeginBattle(const CCorpsList& drowned) {
    // The result is -1 while the battle goes on. Otherwise it is the ending's own value: 0 when
    // the base is not taken, 1 when the defenders have lost it.
    CString lost;
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        const CCorps* type = drowned.GetCorps(slot);
        if (!type) continue;
        if (!lost.IsEmpty()) lost += "\n";
        lost.AppendFormat("%-10s%3d両水没！", type->m_strShortName.GetString(), drowned.GetCount(slot, N));
    }
    if (!lost.IsEmpty()) ShowNotice("", lost);
    if (!m_pTarget) return EndWithoutBase();
    // An empty defence, such as a Japanese base with none organised, gives way here before any
    // round is announced.
    if (m_Defender.GetTotal(B) > 0) {
        AnnounceRound();
        return -1;
    }
    CString text;
    text.Format("%s退却せり", SideName(m_pTarget->GetOwner() == kSideAllied ? kSideAllied : kSideJapan));
    ShowNotice("退却", text);
    return EndByRetreat();
}

void CLandBattleRules::AnnounceRound() const {
    CString text("第");
    AppendFullWidthNumber(text, m_nRound);
    text += "ステージ開始";
    ShowNotice("", text);
}

void CLandBattleRules::RecomputeDefence(int modifier) {
    // Starting from the reset values makes the new modifier replace the old one instead of piling
    // up on it.
    m_Defender.ResetDurability();
    m_Defender.AdjustDurability(modifier);
}

bool CLandBattleRules::SetPlayerCommand(int command) {
    if (PlayerIsAttacker()) {
        m_Attacker.m_nCommand = command;
        return false;
    }
    // The old command must be read before it is overwritten, since only the step into or out of a
    // counter command changes the durabilities. Normal defence to riposte returns true,
    // counterattack to riposte returns false.
    const int old = m_Defender.m_nCommand;
    m_Defender.m_nCommand = command;
    // A counterattack or a riposte leaves the positions and their protection behind.
    if (IsCounterCommand(command) == IsCounterCommand(old)) return false;
    RecomputeDefence(IsCounterCommand(command) ? m_nModifierWithoutFortification : m_nModifierWithFortification);
    return true;
}

void CLandBattleRules::ChooseComputerCommand() {
    if (PlayerIsAttacker())
        ThinkDefenceCommand();
    else
        ThinkAttackCommand();
}

void CLandBattleRules::StartRound() {
    // The used flags are only ever set here, not cleared, so they hold beyond the round. The
    // shares come last, after both sides' fire for the first exchange is set.
    m_nLastDefenceCommand = m_Defender.m_nCommand;
    if (m_Attacker.m_nCommand == Cmd::AllOutAttack) m_bAllOutAttackUsed = 1;
    if (m_Defender.m_nCommand == Cmd::Counterattack) m_bCounterattackUsed = 1;
    SetAttackerFire(LandBattleExchange::First);
    SetDefenderFire(LandBattleExchange::First);
    UpdateShares();
}

void CLandBattleRules::UpdateShares() {
    // An empty side leaves the shares at 100 rather than dividing by nothing.
    m_Attacker.SetTargetShares(m_Defender, B);
    m_Defender.SetTargetShares(m_Attacker, B);
}

void CLandBattleRules::SettleLosses(CCorpsListBattle& side, CCorpsListBattle& start) {
    // The losses are added up before Compact rearranges the slots.
    start.AccumulateLosses(side);
    // The durabilities close up with their units.
    int durability[CCorpsList::kMaxSlots] = {};
    const CCorps* types[CCorpsList::kMaxSlots] = {};
    // Durabilities are remembered with their unit types and found again by type after the move. If
    // a type goes from slot 2 to slot 1, its durability follows it and a slot left empty gets 0.
    // This needs a type to occupy no more than one slot; with duplicates the last one's value
    // would win.
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        types[slot] = side.GetCorps(slot);
        durability[slot] = side.m_nDurability[slot];
    }
    side.Compact();
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        side.m_nDurability[slot] = 0;
        for (int from = 0; from < CCorpsList::kMaxSlots; ++from)
            if (side.GetCorps(slot) && types[from] == side.GetCorps(slot)) side.m_nDurability[slot] = durability[from];
    }
}

int CLandBattleRules::EndRound() {
    if (!m_pTarget) return EndWithoutBase();
    const bool alliedBase = m_pTarget->GetSide() == kSideAllied;
    // Withdrawal is tested before retreat, so when both sides give up in the same round the
    // attacker leaves and the base is held.
    if (m_Attacker.m_nCommand == Cmd::Withdraw) {
        RecordLosses();
        ShowNotice("", CString(SideName(alliedBase ? kSideJapan : kSideAllied)) + "撤退せり");
        return EndByWithdrawal();
    }
    if (m_Defender.m_nCommand == Cmd::Retreat) {
        RecordLosses();
        ShowNotice("", CString(SideName(alliedBase ? kSideAllied : kSideJapan)) + "退却せり");
        return EndByRetreat();
    }
    SettleLosses(m_Attacker, m_AttackerStart);
    SettleLosses(m_Defender, m_DefenderStart);
    // Both sides are settled before either is tested, and the attacker comes first: if both are
    // wiped out, the base stays with the defender.
    if (m_Attacker.GetTotal(N) == 0) {
        RecordLosses();
        ShowNotice("", CString("侵攻側全滅！"));
        return EndByAttackerLoss();
    }
    if (m_Defender.GetTotal(N) == 0) {
        RecordLosses();
        ShowNotice("", CString("防御側全滅！"));
        return EndByDefenderLoss();
    }
    ++m_nRound;
    if (m_nRound <= kRoundsPerTurn) {
        UpdateAvailability();
        CCorpsListBattle& player = PlayerIsAttacker() ? m_Attacker : m_Defender;
        // An availability of 0 means the command may be given. A player's command that has run out
        // is replaced by the first available one of the same side, searched in 0 to 6 for an
        // attacker and 7 to 12 for a defender. If none is available the old one stays.
        if (GetAvailability(player.m_nCommand) != 0) {
            const int first = PlayerIsAttacker() ? Cmd::FirstAttack : Cmd::FirstDefence;
            const int count = PlayerIsAttacker() ? Cmd::AttackCount : Cmd::DefenceCount;
            const int old = player.m_nCommand;
            for (int command = first; command < first + count; ++command) {
                if (GetAvailability(command) != 0) continue;
                player.m_nCommand = command;
                break;
            }
            // Leaving a counter command puts the defenders back into their positions, so the
            // fortification counts again, as in SetPlayerCommand.
            if (!PlayerIsAttacker() && IsCounterCommand(old) && !IsCounterCommand(player.m_nCommand))
                RecomputeDefence(m_nModifierWithFortification);
        }
        AnnounceRound();
        return -1;
    }
    RecordLosses();
    // An Allied attack is not carried over: when the turn's rounds are used up it withdraws.
    if (!alliedBase) {
        ShowNotice("", CString(SideName(kSideAllied)) + "撤退せり");
        return EndByWithdrawal();
    }
    // Only morale of 2 or more lets the player choose. ApplyRoundMorale sets a surviving attacker
    // without ammunition to 1, so such a force has to withdraw here.
    if (m_Attacker.m_nMorale > 1) {
        Notice question;
        question.style = 1;
        question.caption = "戦闘終了";
        question.text = "陸戦を次ターンへ継続しますか？";
        // Any answer other than yes counts as withdrawal.
        return ShowNotice(question) == kNoticeYes ? ContinueNextTurn() : EndByWithdrawal();
    }
    CString text;
    text.Format("日本軍士気%dにより撤退", m_Attacker.m_nMorale);
    ShowNotice("", text);
    return EndByWithdrawal();
}
