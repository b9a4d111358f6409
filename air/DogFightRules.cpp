/*
 * Fights out the combat between a strike group and interceptors, one aircraft type's turn at a
 * time. BeginCombat merges both groups into one order list. Each TakeNextShooter then sets the
 * type that ResolveShooting lets fire on working copies of the groups, and ApplyTurnResult hands
 * those copies back. Until that last step the groups keep their old counts, so the next turn must
 * not be resolved before it. WriteTurnResult reads the same copies and shooter side, so it has to
 * run before the next turn overwrites them.
 */
#include "air/DogFightRules.h"

#include <algorithm>

#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/BasePoint.h"
#include "model/RandomSource.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"

namespace {

constexpr int kTraceChannel = 5;
constexpr int kTurnIndent = 4;
constexpr int kShotIndent = 6;
constexpr int kOutcomeIndent = 8;
constexpr int kReturnFireIndent = 10;
// Below this many aircraft in the other group the target draw is taken from ten times as many
// numbers and divided by ten.
constexpr int kScaledDrawBelow = 10;

// Tables of bands run from the highest bound down and the first match wins, so a band reaches up
// to the bound before it. A row out of order would hide the rows below it.
struct RateBand {
    int from; // the band holds differences from here up
    int rate;
};

// Mobility difference to catch rate; below the last band nothing is caught.
constexpr RateBand kCatchBands[] = {{9, 100}, {8, 90},  {7, 85},  {6, 80},  {5, 70},  {4, 65},  {3, 60},  {2, 55},
                                    {-1, 50}, {-2, 45}, {-3, 40}, {-4, 35}, {-5, 30}, {-6, 25}, {-7, 20}, {-8, 10}};
// Symmetrical about zero: 20 gives 2, while -20 misses the -19 band and takes -2 from the next.
// From -50 down the floor applies.
constexpr RateBand kSkillBands[] = {{50, 8}, {40, 6}, {30, 4}, {20, 2}, {-19, 0}, {-29, -2}, {-39, -4}, {-49, -6}};
constexpr int kSkillFloor = -8;

struct FireBand {
    int from;
    int shootDown;
    int repel;
};
// The two rates of a row share one roll, so their sum must stay within 100. A difference of 0
// falls in the -1 row: rolls 0 to 29 shoot down, 30 to 69 repel and 70 to 99 do nothing.
constexpr FireBand kFireBands[] = {{20, 100, 0}, {17, 85, 10}, {14, 75, 20}, {11, 65, 30}, {8, 60, 35},
                                   {5, 50, 40},  {2, 40, 40},  {-1, 30, 40}, {-4, 20, 40}, {-7, 10, 40},
                                   {-10, 5, 35}, {-13, 5, 30}, {-16, 5, 20}, {-19, 5, 10}};

template <size_t N> int BandRate(const RateBand (&bands)[N], int value, int below) {
    for (const RateBand& band : bands) {
        if (value >= band.from) return band.rate;
    }
    return below;
}

// Null for a difference under -19, which the rate getters turn into 0. The pointer is into the
// constant table, so nobody frees it.
const FireBand* FindFireBand(int difference) {
    for (const FireBand& band : kFireBands) {
        if (difference >= band.from) return &band;
    }
    return nullptr;
}

const char* NameOf(const CAir* type) { return type ? type->m_strName.GetString() : ""; }

void AddColoured(CStringArrayPlus& panel, const CStringArrayPlus& lines, COLORREF color) {
    for (int i = 0; i < lines.GetSize(); ++i)
        panel.AddLineColor(lines.GetAt(i)->GetString(), color);
}

} // namespace

// The altitude is settled here from the strike group's mission; changing the mission later does
// not change the mobility values this combat uses.
CDogFightRules::CDogFightRules(CAirForce& strike, CAirForce& interceptors, const CSinarioHeader& header,
                               IRandomSource& random)
    : m_Strike(strike), m_Interceptors(interceptors), m_Header(header), m_Random(random),
      m_bHighAltitude(IsHighAltitudeMission(strike.m_nMission)) {}

bool CDogFightRules::IsHighAltitudeMission(int mission) {
    return mission == kAirMissionHighAltitudeBombing || mission == kAirMissionStrategicHigh;
}

int CDogFightRules::GetCatchRate(int mobilityDifference) { return BandRate(kCatchBands, mobilityDifference, 0); }

int CDogFightRules::GetSkillCorrection(int skillDifference) {
    return BandRate(kSkillBands, skillDifference, kSkillFloor);
}

int CDogFightRules::GetShootDownRate(int firepowerDifference) {
    const FireBand* band = FindFireBand(firepowerDifference);
    return band ? band->shootDown : 0;
}

int CDogFightRules::GetRepelRate(int firepowerDifference) {
    const FireBand* band = FindFireBand(firepowerDifference);
    return band ? band->repel : 0;
}

// Clearing first lets the same object start another combat. The merge must come before the
// initiative, which is decided on the merged entries.
void CDogFightRules::BeginCombat() {
    m_OrderList.Clear();
    m_OrderList.MergeLoadoutSlots(m_Strike.m_Group);
    m_OrderList.MergeLoadoutSlots(m_Interceptors.m_Group);
    m_OrderList.DecideInitiative(m_bHighAltitude, m_Header, m_Random);
}

// The type is kept in m_pShooter because ResolveShooting and WriteTurnResult take it from there,
// not from an argument.
CAir* CDogFightRules::TakeNextShooter() {
    m_pShooter = m_OrderList.TakeNextShooter(m_Random);
    return m_pShooter;
}

// One roll decides both outcomes: the repel range starts where the shoot-down range ends. With a
// difference of 9 (60 and 35), a roll of 59 shoots down, 60 to 94 repel and 95 has no effect. The
// false result for an empty slot keeps the caller from counting a loss that did not happen.
bool CDogFightRules::ApplyFire(CAirListPlus& list, int slot, int difference, int roll, int indent) const {
    const int shootDown = GetShootDownRate(difference);
    const bool emptied = list.GetCount(slot, CAirList::kNotMoved) <= 0;
    if (roll < shootDown) {
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s撃墜！", indent, "");
        if (emptied) return false;
        list.ShootDown(slot);
        return true;
    }
    const int repelled = shootDown + GetRepelRate(difference);
    FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s撃退率%d", indent, "", repelled);
    if (roll < repelled) {
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s撃退！", indent, "");
        if (emptied) return false;
        list.Repel(slot);
        return true;
    }
    FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s無効！", indent, "");
    return false;
}

int CDogFightRules::ResolveShooting() {
    CAir* const shooter = m_pShooter;
    const bool strikeShoots = shooter && m_Strike.m_Group.FindSlot(shooter) >= 0;
    // The side chosen here also steers ApplyTurnResult and WriteTurnResult, which use it to match
    // the two working lists to their groups.
    m_nShooterSide = strikeShoots ? kStrikeGroupShoots : kInterceptorsShoot;
    const CAirListPlus& own = strikeShoots ? m_Strike.m_Group : m_Interceptors.m_Group;
    const CAirListPlus& other = strikeShoots ? m_Interceptors.m_Group : m_Strike.m_Group;
    // A type flying two loads has two turns, both from its first slot.
    m_nShooterSlot = own.FindSlot(shooter);
    // One shot per aircraft, counted from the group before any return fire of this turn.
    m_nShots = own.GetCount(m_nShooterSlot, CAirList::kNotMoved);
    m_ShooterList.Copy(own);
    m_TargetList.Copy(other);
    // The copies must start without tallies, so that they hold this turn's losses alone.
    // ApplyTurnResult adds them to the group's tallies, and older losses left in would be counted
    // twice.
    m_ShooterList.ClearCombatTallies();
    m_TargetList.ClearCombatTallies();

    FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s%sの射撃", kTurnIndent, "", NameOf(shooter));
    FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s射撃回数%d", kTurnIndent, "", m_nShots);
    // The lists are already copied here, but nothing has been drawn. The 0 makes FightToTheEnd
    // skip the hand-back.
    if (!shooter || m_nShots <= 0) return 0;
    int targets = m_TargetList.GetTotal(CAirList::kBoth);
    if (targets <= 0) return 0;

    const int shooterSkill = m_Header.GetAircrewSkill(*shooter);
    for (int shot = 0; shot < m_nShots && targets > 0; ++shot) {
        // Both forms give an even draw from 0 to targets - 1. With 3 targets, a draw of 0 to 29
        // divided by ten gives 0, 1 or 2.
        const int r = targets < kScaledDrawBelow ? m_Random.Below(kScaledDrawBelow * targets) / kScaledDrawBelow
                                                 : m_Random.Below(targets);
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s乱数%d", kShotIndent, "", r);
        const int targetSlot = m_TargetList.FindSlotOfNth(r);
        if (targetSlot < 0) break;
        const CAir* target = m_TargetList.GetAir(targetSlot);
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s目標%s", kShotIndent, "", NameOf(target));

        // Drawn before the rate is known, so that even a sure catch or a sure miss uses up one
        // number and the sequence of draws stays the same.
        const int catchRoll = m_Random.Below(100);
        const int shooterMobility = m_ShooterList.GetMobility(m_nShooterSlot, m_bHighAltitude);
        const int targetMobility = m_TargetList.GetMobility(targetSlot, m_bHighAltitude);
        const int mobilityDifference = shooterMobility - targetMobility;
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s %d - %d 速度差%d", kShotIndent, "", shooterMobility,
                     targetMobility, mobilityDifference);
        const int tableRate = GetCatchRate(mobilityDifference);
        int correction = 0;
        int catchRate = tableRate;
        // A sure catch or a sure miss stays sure, whatever the crews.
        if (tableRate != 0 && tableRate != 100) {
            // A mobility difference of 3 gives 60. A shooter 25 points less skilled gets -2, so
            // the rate is 58 and rolls 0 to 57 catch.
            correction = GetSkillCorrection(shooterSkill - m_Header.GetAircrewSkill(*target));
            catchRate = std::clamp(tableRate + correction, 0, 100);
        }
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s捕捉率%d 練度修正%d 乱数%d", kShotIndent, "", tableRate, correction,
                     catchRoll);
        if (catchRoll >= catchRate) {
            FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s捕捉失敗！", kOutcomeIndent, "");
            continue;
        }
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s捕捉！", kOutcomeIndent, "");

        const int fireRoll = m_Random.Below(100);
        // Cannon counts a quarter, rounded down: guns 8, cannon 10 and defence 6 give 8 + 2 - 6 =
        // 4, which is 40 to shoot down and 40 to repel.
        const int fire = shooter->m_nFixedGunPower + shooter->m_nFixedCannonPower / 4 - target->m_nDefence;
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s火力差%3d 撃墜率%3d 乱数%3d", kOutcomeIndent, "", fire,
                     GetShootDownRate(fire), fireRoll);
        // The count must follow the list, since it bounds the next target draw and ends the turn
        // at zero.
        if (ApplyFire(m_TargetList, targetSlot, fire, fireRoll, kOutcomeIndent)) --targets;

        // The target fires back at every catch, even when it has just gone down; the shooter's
        // losses do not take away its remaining shots.
        if (target->m_nTurretGunPower == 0) continue;
        const int returnRoll = m_Random.Below(100);
        // Turret power is halved with the fraction dropped, so 5 counts as 2 before the shooter's
        // defence is taken off.
        const int returnFire = target->m_nTurretGunPower / 2 - shooter->m_nDefence;
        FlaggedTrace(CFDOGFIGHT, kTraceChannel, "%*s反撃判定 火力差%3d 撃墜率%3d 乱数%3d", kReturnFireIndent, "",
                     returnFire, GetShootDownRate(returnFire), returnRoll);
        ApplyFire(m_ShooterList, m_nShooterSlot, returnFire, returnRoll, kReturnFireIndent);
    }
    return 1;
}

// Call it once per resolved turn, because the tallies are added and a second call would add them
// again. The side test sends each working list to the group it was copied from; crossed over, each
// group would take the other's aircraft.
void CDogFightRules::ApplyTurnResult() {
    const bool strikeShot = m_nShooterSide == kStrikeGroupShoots;
    m_Strike.m_Group.TakeCombatResult(strikeShot ? m_ShooterList : m_TargetList);
    m_Interceptors.m_Group.TakeCombatResult(strikeShot ? m_TargetList : m_ShooterList);
}

// Ends when the order list has no entry left, not when one group is gone: the remaining entries
// are still taken, and their turns return 0.
void CDogFightRules::FightToTheEnd() {
    BeginCombat();
    while (TakeNextShooter())
        if (ResolveShooting()) ApplyTurnResult();
}

// Shooter losses can come from return fire alone, hence their separate heading. Colours follow
// each group's nation rather than its role in the turn, so a nation keeps its colour whichever
// side shoots.
void CDogFightRules::WriteTurnResult(CStringArrayPlus& panel) const {
    CStringArrayPlus shooterLines;
    CStringArrayPlus targetLines;
    const bool shooterLost = m_ShooterList.WriteCombatResults(shooterLines);
    const bool targetLost = m_TargetList.WriteCombatResults(targetLines);
    const CAirForce& shooterGroup = m_nShooterSide == kStrikeGroupShoots ? m_Strike : m_Interceptors;
    const CAirForce& targetGroup = m_nShooterSide == kStrikeGroupShoots ? m_Interceptors : m_Strike;
    const auto colorOf = [](const CAirForce& group) {
        return group.m_nSide == kSideJapan ? kJapaneseLineColor : kAlliedLineColor;
    };
    if (!shooterLost && !targetLost) {
        panel.AddLineColor("双方損害なし", kNoLossColor);
        return;
    }
    if (targetLost) {
        CString heading;
        heading.Format("%sの攻撃により", NameOf(m_pShooter));
        panel.AddLineColor(heading, kHeadingColor);
        AddColoured(panel, targetLines, colorOf(targetGroup));
    }
    if (shooterLost) {
        panel.AddLineColor("反撃により", kHeadingColor);
        AddColoured(panel, shooterLines, colorOf(shooterGroup));
    }
}
