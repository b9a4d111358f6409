/*
 * Resolves an air raid on a fleet in steps that a caller runs in order: target list, high-angle
 * fire, then for each attacking slot its target ships, their machine-gun fire, the hit rate, the
 * hits and the aftermath. Fire is rolled on m_attack, a copy of the group, and losses reach the
 * group only through FinishAntiAircraft or TakeMachineGunResult, so each must follow its own roll
 * before the next one overwrites the copy. m_Targets shrinks as ships sink, while m_UnitTargets
 * and m_UnitAircraft are parallel lists for the slot now attacking. The fire rolls draw from
 * m_random, so adding, dropping or reordering a draw changes every later result.
 */
#include "air/BombingForceRules.h"

#include <algorithm>

#include "air/AirForce.h"
#include "air/AntiAirRates.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/History.h"
#include "model/RandomSource.h"
#include "model/Ship.h"
#include "model/ShipCategory.h"
#include "model/ShipTypeCount.h"
#include "model/SinarioHeader.h"
#include "platform/String.h"

namespace {

// The developer trace channel of the raid on a fleet.
constexpr int kFleetRaidTraceChannel = 6;
// Battle speeds up to this are slow targets, above the next limit fast ones.
constexpr int kSlowTargetSpeed = 12;
constexpr int kFastTargetSpeed = 24;
// The history's cause of a ship sunk by aircraft.
constexpr int kSunkByAircraft = 1;

// A counter-attack is handled like day bombing: both get the day hit rate, and only they can bring
// aircraft under machine-gun fire.
bool IsDayAttack(int mission) { return mission == kAirMissionDayBombing || mission == kAirMissionCounterAttack; }

} // namespace

// Any side other than the Allied one is folded into the Japanese side, so later rate lookups see
// one of two values.
CBombingForceRules::CBombingForceRules(CAirForce& group, const CShipArray& fleetShips, int fleetSide,
                                       CSinarioHeader& header, IRandomSource& random)
    : m_group(group), m_fleetShips(fleetShips), m_nFleetSide(fleetSide == kSideAllied ? kSideAllied : kSideJapan),
      m_header(header), m_random(random) {}

bool CBombingForceRules::IsTraced() const { return CheckFlags[CFFLEETBOMB] != 0; }

// The flag is tested only here. Callers format their text and take their random draws either way,
// so tracing does not shift the random sequence.
void CBombingForceRules::Trace(const CString& text) const {
    if (IsTraced()) DebugTrace(kFleetRaidTraceChannel, text.GetString());
}

void CBombingForceRules::BuildTargetList() {
    // The ship counts must be taken before anything sinks. A record that already has counts keeps
    // them.
    if (m_pRecord && !m_pRecord->HasShipCounts()) {
        CShipTypeCount tally;
        m_fleetShips.CountTypes(tally);
        m_pRecord->SetShipCounts(m_nFleetSide, tally);
    }
    CShipArray large;
    CShipArray small;
    CShipArray merchant;
    m_fleetShips.SelectByGroup(kShipGroupWarship, large);
    m_fleetShips.SelectByGroup(kShipGroupSmall, small);
    m_fleetShips.SelectByGroup(kShipGroupMerchant, merchant);
    large.SortByMaxSteps();
    small.SortByMaxSteps();
    merchant.SortByMaxSteps();
    // The order is warships, merchant ships, small ships, each group sorted within itself. A ship
    // in none of the three groups never becomes a target.
    m_Targets.RemoveAll();
    m_Targets.AppendList(large);
    m_Targets.AppendList(merchant);
    m_Targets.AppendList(small);
    // The display list starts equal to the targets but keeps its positions: a sunk ship is removed
    // from m_Targets and only nulled here.
    m_Display.CopyList(m_Targets);
}

// --- high-angle fire

int CBombingForceRules::BeginAntiAircraft() {
    CString text;
    const int aircraft = m_group.m_Group.GetTotal(CAirList::kNotMoved);
    m_nGuns = m_Targets.FireHighAngleGuns(m_header.GetAaGunLimit(aircraft));
    text.Format("使用高角砲総数：%d門", m_nGuns);
    m_log.AddLine(text);
    // Without guns the method stops before the rate is worked out, so m_nAntiAirRate keeps its
    // earlier value.
    if (m_nGuns == 0) {
        m_log.AddLine("対空砲火なし");
        return 0;
    }
    const int mission = m_group.m_nMission;
    // Any mission other than high-altitude or night bombing is met with the day rate.
    const int kind = mission == kAirMissionHighAltitudeBombing ? kHitRateAntiAirHigh
                     : mission == kAirMissionNightBombing      ? kHitRateAntiAirNight
                                                               : kHitRateAntiAirDay;
    const int baseRate = m_header.GetBaseHitRate(kind, m_nFleetSide);
    text.Format("対空砲火命中率%d％", baseRate);
    m_log.AddLine(text);
    double rate = baseRate;
    if (m_nFleetSide == kSideAllied && m_tech.alliedVtFuse) {
        m_log.AddLine("ＶＴヒューズにより命中率１．３倍");
        rate *= 1.3;
    }
    // Adding 0.5 before the cast rounds to the nearest per cent: a base of 12 with the fuse gives
    // 15.6 and becomes 16, where plain truncation would give 15.
    m_nAntiAirRate = static_cast<int>(rate + 0.5);
    text.Format("最終命中率%d％", m_nAntiAirRate);
    m_log.AddLine(text);
    return m_nGuns;
}

// One draw decides both outcomes, the repel band lying directly above the shoot-down band. With
// rates of 20 and 30, draws 0 to 19 shoot down, 20 to 49 repel and 50 to 99 do nothing. Returns
// true when an aircraft left m_attack, so callers can lower their count; machineGun changes only
// the trace text.
bool CBombingForceRules::ResolveHit(int slot, const CAir& type, bool machineGun) {
    const int shootDown = AntiAirShootDownRate(type.m_nDefence);
    const int repel = AntiAirRepelRate(type.m_nDefence);
    const int draw = m_random.Below(100);
    CString text;
    if (machineGun) {
        text.Format("%*s命中！ 防御%d 撃墜率%d 乱数%d", 4, "", type.m_nDefence, shootDown, draw);
        Trace(text);
        if (draw >= shootDown) {
            text.Format("%*s命中！ 撃退率%d 乱数%d", 4, "", shootDown + repel, draw);
            Trace(text);
        }
    } else {
        text.Format("%*s 防御力%d 撃墜率%d 撃退率%d 乱数%d", 4, "", type.m_nDefence, shootDown, repel, draw);
        Trace(text);
    }
    if (draw < shootDown) {
        m_attack.ShootDown(slot);
        text.Format("%*s撃墜！", 6, "");
        Trace(text);
        return true;
    }
    if (draw < shootDown + repel) {
        m_attack.Repel(slot);
        text.Format("%*s撃退！", 6, "");
        Trace(text);
        return true;
    }
    text.Format("%*s無効！", 6, "");
    Trace(text);
    return false;
}

void CBombingForceRules::RollAntiAircraft() {
    m_attack.Copy(m_group.m_Group);
    // Cleared so that the tallies hold this fire alone; the losses and the animation length are
    // read from them.
    m_attack.ClearCombatTallies();
    CString text;
    text.Format("%*s☆対空射撃回数%d", 0, "", m_nGuns);
    Trace(text);
    int left = m_attack.GetTotal(CAirList::kBoth);
    int guns = m_nGuns;
    // Only the local count is trimmed; m_nGuns still holds the number that fired and was logged.
    if (guns > m_header.GetAaGunLimit(left)) {
        guns = m_header.GetAaGunLimit(left);
        text.Format("%*s%d回に修正", 2, "", guns);
        Trace(text);
    }
    for (int gun = 0; gun < guns && left > 0; ++gun) {
        // Both forms give an even pick from 0 to left - 1. With 3 aircraft left, the draw is 0 to
        // 29 and the division turns it into 0, 1 or 2.
        const int nth = left < 10 ? m_random.Below(10 * left) / 10 : m_random.Below(left);
        text.Format("%*s乱数%d", 2, "", nth);
        Trace(text);
        const int slot = m_attack.FindSlotOfNth(nth);
        if (slot < 0) break;
        const CAir* type = m_attack.GetAir(slot);
        text.Format("%*s目標%s", 2, "", type->m_strName.GetString());
        Trace(text);
        const int draw = m_random.Below(100);
        text.Format("%*s 命中率%d 乱数%d", 2, "", m_nAntiAirRate, draw);
        Trace(text);
        // A miss costs one draw here, a hit takes a second one in ResolveHit.
        if (draw >= m_nAntiAirRate) continue;
        // Lowering the count narrows the next pick to the aircraft that remain and ends the fire
        // once none do.
        if (ResolveHit(slot, *type, false)) --left;
    }
    m_nFrames = RaidAnimationFrames(m_attack.GetMaxCasualties());
}

// Returns whether the raid goes on. Without casualties the group is left untouched.
bool CBombingForceRules::FinishAntiAircraft() {
    if (m_attack.GetMaxCasualties() == 0) {
        m_log.AddLine("対空砲火による損害なし");
        return true;
    }
    // The result must be taken over before the total is checked below, since that check reads the
    // group and not the copy.
    m_group.m_Group.TakeCombatResult(m_attack);
    m_log.AddLine("対空砲火により");
    m_attack.WriteCombatResults(m_log);
    if (m_group.m_Group.GetTotal(CAirList::kNotMoved) == 0) {
        m_log.AddLine("全機撃墜・撃退");
        return false;
    }
    return true;
}

// --- the next attack

FleetRaidNext CBombingForceRules::CheckNextAttack() {
    // Ships are checked before weapons: when both have run out, the result is FleetDestroyed, and
    // only that path clears the group's target.
    if (m_Targets.GetSize() == 0) {
        m_group.m_pTarget = nullptr;
        m_log.AddLine("爆撃終了");
        return FleetRaidNext::FleetDestroyed;
    }
    if (!m_group.m_Group.HasArmedAircraft()) {
        m_log.AddLine("爆撃終了");
        return FleetRaidNext::NoArmedAircraft;
    }
    return FleetRaidNext::Attack;
}

// Fills the two parallel lists for one slot. Both are emptied first, so they stay empty when no
// ship is picked.
void CBombingForceRules::AssignTargets(int slot, int kind, int count) {
    m_UnitTargets.RemoveAll();
    m_UnitAircraft.RemoveAll();
    CShipArray picked;
    m_Targets.PickRandomTargets(picked, kind, count);
    CString text;
    text.Format("%*s☆爆撃目標リスト", 0, "");
    Trace(text);
    if (picked.GetSize() == 0) return;
    CDWordArray spread;
    SpreadRandomly(m_group.m_Group.GetCount(slot, CAirList::kNotMoved), picked.GetSize(), spread);
    CString name;
    for (int i = 0; i < picked.GetSize(); ++i) {
        CShip* ship = picked.GetAtOrNull(i);
        // A ship without aircraft is left out, so there can be fewer targets than count: 2
        // aircraft spread over 3 ships leave at least one out.
        if (!ship || spread[i] == 0) continue;
        m_UnitTargets.Add(ship);
        m_UnitAircraft.Add(spread[i]);
        ship->GetNameWithType(name);
        text.Format("%*s%-16s%d機", 2, "", name.GetString(), static_cast<int>(spread[i]));
        Trace(text);
    }
}

// Both lists lose the same index, otherwise the remaining ships would be paired with the wrong
// aircraft counts. A ship not in the list changes nothing.
void CBombingForceRules::DropTarget(const CShip& ship) {
    const int index = m_UnitTargets.IndexOfObject(&ship);
    if (index < 0) return;
    m_UnitTargets.RemoveAt(index);
    m_UnitAircraft.RemoveAt(index);
}

// --- one target ship

bool CBombingForceRules::AnnounceTarget(int slot, const CShip& ship, int aircraft) {
    CString name;
    ship.GetNameWithType(name);
    const CAir* type = m_group.m_Group.GetAir(slot);
    CString method;
    m_group.GetAttackMethodName(slot, method);
    CString text;
    text.Format("%sに%s:%d機が%s", name.GetString(), type ? type->m_strName.GetString() : "", aircraft,
                method.GetString());
    m_log.AddLine(text);
    const int mission = m_group.m_nMission;
    if (type && IsDayAttack(mission)) {
        const int bombType = type->GetMission(m_group.m_Group.GetLoadout(slot)).m_nBombType;
        // Either condition is enough: a torpedo load on any type, or a dive bomber with any load.
        if (bombType == kBombTorpedo || type->m_bDiveBomber) return true;
        m_log.AddLine("水平爆撃のため機銃射撃なし");
        return false;
    }
    m_log.AddLine(mission == kAirMissionHighAltitudeBombing ? "高高度爆撃のため機銃射撃なし" : "夜間爆撃のため機銃射撃なし");
    return false;
}

// Rolls on a fresh copy and lowers only its own copy of aircraft; the caller's count and the group
// change in TakeMachineGunResult.
int CBombingForceRules::ShipMachineGunFire(int slot, const CShip& ship, int aircraft) {
    m_attack.Copy(m_group.m_Group);
    m_attack.ClearCombatTallies();
    // Reset up front, so the early returns do not leave the frames of an earlier fire.
    m_nFrames = RaidAnimationFrames(0);
    m_nMachineGuns = ship.CountMachineGunMounts();
    CString text;
    if (m_nMachineGuns == 0) {
        m_log.AddLine("機銃による対空射撃なし");
        return 0;
    }
    text.Format("機銃による対空射撃：%d門", m_nMachineGuns);
    m_log.AddLine(text);
    const CAir* type = m_attack.GetAir(slot);
    if (!type) return m_nMachineGuns;
    const bool torpedo = type->GetMission(m_attack.GetLoadout(slot)).m_nBombType == kBombTorpedo;
    const int rate =
        m_header.GetBaseHitRate(torpedo ? kHitRateMachineGunTorpedo : kHitRateMachineGunDive, m_nFleetSide);
    text.Format(torpedo ? "対雷撃命中率%d％" : "対急降下爆撃命中率%d％", rate);
    m_log.AddLine(text);
    text.Format("%*s☆対空戦２", 0, "");
    Trace(text);
    int guns = m_nMachineGuns;
    const int limit = MachineGunLimit(m_header, aircraft);
    // The trimmed count limits the rolls and is returned, while m_nMachineGuns keeps the full
    // number.
    if (guns > limit) {
        guns = limit;
        text.Format("%*s命中判定を%d門に修正", 2, "", guns);
        Trace(text);
    }
    for (int gun = 0; gun < guns && aircraft > 0; ++gun) {
        const int draw = m_random.Below(100);
        text.Format("%*s乱数%d", 2, "", draw);
        Trace(text);
        if (draw >= rate) continue;
        if (ResolveHit(slot, *type, true)) --aircraft;
    }
    m_nFrames = RaidAnimationFrames(m_attack.GetMaxCasualties());
    return guns;
}

void CBombingForceRules::TakeMachineGunResult(int slot, CShip& ship, int& aircraft) {
    if (m_nMachineGuns > 0) ship.FireMachineGuns();
    // Zeroed so that the same guns are not fired again by a later call.
    m_nMachineGuns = 0;
    m_group.m_Group.TakeCombatResult(m_attack);
    // The tallies cover this ship's fire alone: 8 attackers with 2 shot down and 1 repelled leave
    // 5. The count never drops below zero.
    aircraft = std::max(aircraft - m_attack.GetShotDown(slot) - m_attack.GetRepelled(slot), 0);
    if (!m_attack.WriteCombatResults(m_log)) m_log.AddLine("損害なし");
}

int CBombingForceRules::ComputeHitRate(int slot, const CShip& ship, int aircraft) {
    CString text;
    m_group.FormatBombLoad(text, slot, aircraft, false);
    m_log.AddLine(text);
    const CAirListPlus& list = m_group.m_Group;
    const CAir* type = list.GetAir(slot);
    const int mission = m_group.m_nMission;
    // The attack rates go by the group's side, whereas the defensive fire above goes by the
    // fleet's side.
    const int side = m_group.m_nSide == kSideAllied ? kSideAllied : kSideJapan;
    double rate = 0.0;
    if (mission == kAirMissionHighAltitudeBombing) {
        rate = BaseHitRate(m_header, kHitRateHighBombing, side, "高高度爆撃基本命中率%d%%", m_log);
    } else if (mission == kAirMissionNightBombing) {
        rate = BaseHitRate(m_header, kHitRateNightBombing, side, "夜間爆撃基本命中率%d%%", m_log);
    } else if (IsDayAttack(mission) && type) {
        const int bombType = type->GetMission(list.GetLoadout(slot)).m_nBombType;
        bool level = false;
        rate = DayAttackRate(*type, bombType, side, true, m_nWeather, m_tech, m_header, m_log, level);
        if (level) ApplyLevelBombingShipFactor(rate, m_header, m_log);
        const int speed = std::max(ship.GetBattleSpeed(), 4);
        // Speed counts only in day attacks. Up to 12 the rate is raised, from 13 to 24 it is
        // unchanged, from 25 it is lowered: a rate of 20 becomes 24, 20 or 16.
        const double speedFactor = speed <= kSlowTargetSpeed ? 1.2 : speed > kFastTargetSpeed ? 0.8 : 1.0;
        if (speedFactor != 1.0) {
            text.Format("目標速力修正%1.1f倍", speedFactor);
            m_log.AddLine(text);
            rate *= speedFactor;
        }
    }
    // Target size counts for every mission, after the other factors and before the final rate is
    // settled.
    ApplyTargetSizeFactor(rate, ship, m_log);
    return FinishHitRate(rate, m_log);
}

int CBombingForceRules::RollShipHits(int bombs, int rate) {
    return RollHitsFrom(m_random, bombs, rate, CFFLEETBOMB, kFleetRaidTraceChannel, 2);
}

void CBombingForceRules::FinishShipAttack(int slot, CShip& ship, int aircraft) {
    if (ship.m_nState == kShipStateSunk) {
        const int category = CategoryOf(ship);
        // Only Allied carriers and battleships raise this counter.
        if (ship.m_nAllegiance == kSideAllied && (category == kShipCategoryCarrier || category == kShipCategoryBattleship))
            ++m_header.m_nSinkCounter;
        if (m_pHistory) m_pHistory->AddSunkShip(ship, kSunkByAircraft);
        // Must be read before the ship is removed, because the convoy loss is recorded only when
        // this sinking took the last transport. Of two transports, the first loss records nothing
        // and the second does.
        const bool hadTransports = m_Targets.CountOfType(kTransportType) > 0;
        m_Targets.RemoveShip(&ship);
        m_Display.NullEntry(&ship);
        if (m_pFleet && m_nFleetSide == kSideAllied && m_pFleet->GetMoveMode() == kMoveModeAlliedReinforce &&
            hadTransports && m_Targets.CountOfType(kTransportType) == 0)
            m_header.RecordLostConvoyTarget(m_pFleet->GetDestination());
    }
    // Done for surviving ships too, since the slot's attack on this ship is over either way.
    DropTarget(ship);
    // The attackers leave the slot's available aircraft, so they cannot attack again. The request
    // is capped at what the slot still has: 5 asked with 3 left repels 3.
    m_group.m_Group.RepelAircraft(slot, std::min(aircraft, m_group.m_Group.GetCount(slot, CAirList::kNotMoved)));
}
