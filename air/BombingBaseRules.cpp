/*
 * Works out an air raid on a base: defensive fire, hit rates, hit rolls, and the damage to units,
 * airfield, parked aircraft, factory, works and ships. The fire methods book losses in the copy
 * m_attack; TakeFireResult must then carry them to m_group, because the later steps count
 * attackers there. ComputeHitRate gives the rate for the Roll methods, and their hits go to the
 * matching Apply method. The steps report to m_log, and m_pRecord, which may be null, sums the
 * losses.
 */
#include "air/BombingBaseRules.h"

#include <algorithm>

#include "air/AirForce.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/CorpsListBattle.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/Materials.h"
#include "model/RandomSource.h"
#include "model/Ship.h"
#include "model/ShipCategory.h"
#include "model/SinarioHeader.h"
#include "platform/String.h"

namespace {

// Jungle and forest hide what lies below.
constexpr int kTerrainJungle = 3;
constexpr int kTerrainForest = 4;
// Points of bomb power per strike on land units, open ground and under cover.
constexpr int kUnitStrikePower = 30;
constexpr int kCoverUnitStrikePower = 50;
// Points of gun power per strafing strike on units, and on parked aircraft anywhere.
constexpr int kStrafePower = 50;
constexpr int kCoverStrafePower = 80;
constexpr int kParkedStrafePower = 30;
// Bomb power per point of airfield, per parked aircraft destroyed, per factory point.
constexpr int kAirfieldPowerPerPoint = 10;
constexpr int kParkedPowerPerStrike = 10;
constexpr int kFactoryPowerPerPoint = 60;
// Bomb power per point of fortification, open ground and under cover.
constexpr int kFortificationPower = 5;
constexpr int kCoverFortificationPower = 8;
// Width of the type names in the loss listings.
constexpr int kUnitNameWidth = 9;
constexpr int kParkedNameWidth = 12;
// The factory scale of one dock.
constexpr int kScalePerDock = 100;
// The history's cause of a ship sunk by aircraft.
constexpr int kSunkByAircraft = 1;

// A type outside the table's range gives an empty name instead of an index past the table.
const char* BombName(int bombType) {
    return bombType >= kBombTorpedo && bombType <= kBombLarge ? kBombTableEntrys[bombType].longName : "";
}

bool IsHighAltitude(int mission) {
    return mission == kAirMissionHighAltitudeBombing || mission == kAirMissionStrategicHigh;
}

bool IsNight(int mission) { return mission == kAirMissionNightBombing || mission == kAirMissionStrategicNight; }

bool IsDay(int mission) { return mission == kAirMissionDayBombing || mission == kAirMissionStrategicDay; }

// Keeps a count rolled one at a time within 70-130 % of what its expectation e (hundredths) says.
int KeepNearExpectation(int count, long long expected) {
    // Expected is shots times percent, so 100 stands for one hit; below that the roll is kept as
    // it fell. At 1000, which is ten hits, the bounds are 7 and 13: a count of 16 becomes 13 and a
    // count of 4 becomes 7.
    if (expected < 100) return count;
    const long long lower = expected * 70 / 10000;
    const long long upper = expected * 130 / 10000;
    return static_cast<int>(std::clamp(static_cast<long long>(count), lower, upper));
}

// A slot drawn among weighted slots: draw is below the sum of the weights.
template <int N> int SlotOfDraw(const int (&weights)[N], int draw) {
    // Takes the weights off the draw one after another. With weights 3, 0, 5 and draw 3, slot 0
    // fails and leaves 0, slot 1 fails because 0 is not below 0, and slot 2 is returned. Slots of
    // zero or negative weight are thus never drawn, and a draw at or above the sum gives -1.
    for (int slot = 0; slot < N; ++slot) {
        if (draw < weights[slot]) return slot;
        draw -= std::max(weights[slot], 0);
    }
    return -1;
}

// Two entries to a line: "%-*s  %d%s" and "   %-*s  %d%s" for units, "%-*s %3d機" for aircraft.
class CPairLines {
public:
    explicit CPairLines(CStringArrayPlus& log) : m_log(log) {}
    // Writes out an odd last entry. The object must therefore go out of scope before the next line
    // is logged, which is why its users put it in an inner block.
    ~CPairLines() {
        if (!m_line.IsEmpty()) m_log.AddLine(m_line);
    }
    // A copy would write the same waiting entry a second time.
    CPairLines(const CPairLines&) = delete;
    CPairLines& operator=(const CPairLines&) = delete;
    void Add(const CString& entry) {
        if (m_line.IsEmpty()) {
            m_line = entry;
            return;
        }
        m_line += "   ";
        m_line += entry;
        m_log.AddLine(m_line);
        m_line.Empty();
    }

private:
    CStringArrayPlus& m_log;
    CString m_line;
};

} // namespace

CBombingBaseRules::CBombingBaseRules(CAirForce& group, CBase& base, CShipArray& shipsInPort, CSinarioHeader& header,
                                     IRandomSource& random)
    : m_group(group), m_base(base), m_ships(shipsInPort), m_header(header), m_random(random) {}

// True when the aircraft leaves the attack, shot down or driven off, so that the caller can lower
// its count of aircraft left. Only m_attack is changed here, not the group.
bool CBombingBaseRules::TakeHit(int slot, int defence) {
    switch (RollAntiAirHitOutcome(m_random, defence)) {
    case RaidHitOutcome::ShotDown:
        m_attack.ShootDown(slot);
        return true;
    case RaidHitOutcome::Repelled:
        m_attack.Repel(slot);
        return true;
    case RaidHitOutcome::NoEffect:
        break;
    }
    return false;
}

// A side other than the Allied one counts as Japanese, so the hit-rate lookups get one of these
// two values.
int CBombingBaseRules::BaseSide() const { return m_base.GetSide() == kSideAllied ? kSideAllied : kSideJapan; }

bool CBombingBaseRules::IsCoverTerrain() const {
    return m_base.m_nTerrain == kTerrainJungle || m_base.m_nTerrain == kTerrainForest;
}

// --- anti-aircraft fire

int CBombingBaseRules::BeginAntiAircraft() {
    CString text;
    // Set before any fire is worked out, so a strategic raid that meets no guns is recorded too.
    if (m_group.IsStrategicBombing() && m_base.GetOwner() == kSideAllied) m_header.m_bStrategicBombing = 1;

    const CCorpsList& garrison = m_base.m_CorpsList;
    int unitFire = 0;
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        const CCorps* type = garrison.GetCorps(slot);
        if (type)
            unitFire += type->m_nAntiAirFire *
                        (garrison.GetCount(slot, CCorpsList::kNotMoved) + garrison.GetCount(slot, CCorpsList::kMoved));
    }
    const int limit = m_header.GetAaGunLimit(m_group.m_Group.GetTotal(CAirList::kBoth));
    // Ten points of unit fire make one gun. The limit depends on the size of the raid, and the
    // land units draw on it before the ships.
    int guns = std::min(unitFire / 10, limit);

    // Only a base on the Japanese side pays for its fire in ammunition.
    if (m_base.GetSide() == kSideJapan) {
        // Every two guns fire one unit of ammunition; a store run below zero has none to give.
        int need = guns / 2;
        const int stock = std::max(m_base.GetStock(kMaterialAmmunition, CBase::kBoth), 0);
        // Example: 41 guns need 20 units of ammunition. With 15 in stock only 30 guns fire, and
        // the 15 are used up.
        if (need > stock) {
            need = stock;
            guns = stock * 2;
            text.Format("部隊対空火力合計：%d", unitFire);
            m_log.AddLine(text);
            text.Format("弾薬不足により高射砲%d門", guns);
            m_log.AddLine(text);
        } else {
            text.Format("部隊対空火力合計：%d ⇒ 使用高射砲%d門", unitFire, guns);
            m_log.AddLine(text);
        }
        m_base.UseStock(kMaterialAmmunition, CBase::kMoved, need);
    } else {
        text.Format("部隊対空火力合計：%d ⇒ 使用高射砲%d門", unitFire, guns);
        m_log.AddLine(text);
    }

    // Ships may use what the units left of the limit: with a limit of 50 and 30 guns firing
    // ashore, 20 are asked of them.
    const int shipGuns = m_ships.FireHighAngleGuns(std::max(limit - guns, 0));
    guns += shipGuns;
    if (m_ships.GetSize() > 0) {
        text.Format("在泊艦船使用高角砲%d門　計%d門", shipGuns, guns);
        m_log.AddLine(text);
    }

    // The fresh copy with cleared tallies has to be in place before the early return below.
    // TakeFireResult reads m_attack even when no gun fired, and old losses would be booked again.
    m_attack.Copy(m_group.m_Group);
    m_attack.ClearCombatTallies();
    m_nFrames = RaidAnimationFrames(0);
    if (guns <= 0) {
        m_log.AddLine("対空砲火なし");
        return 0;
    }

    const int mission = m_group.m_nMission;
    const int kind = IsHighAltitude(mission) ? kHitRateAntiAirHigh : IsNight(mission) ? kHitRateAntiAirNight
                                                                                     : kHitRateAntiAirDay;
    const int baseRate = m_header.GetBaseHitRate(kind, BaseSide());
    text.Format("対空砲火命中率%d%%", baseRate);
    m_log.AddLine(text);
    double rate = baseRate;
    bool modified = false;
    if (BaseSide() == kSideAllied && m_tech.alliedVtFuse && m_base.IsVtFuzeRegion()) {
        m_log.AddLine("ＶＴヒューズにより命中率１．３倍");
        rate *= 1.3;
        modified = true;
    }
    if (m_group.m_nSide == kSideJapan && m_header.m_bSurpriseAttack) {
        m_log.AddLine("奇襲により命中率０．５倍");
        rate *= 0.5;
        modified = true;
    }
    // The factors act on a double that is rounded once, here. A base rate of 15 with both factors
    // gives 15 x 1.3 x 0.5 = 9.75 and so 10 percent; rounding after each step could give another
    // result.
    m_nAntiAirRate = static_cast<int>(rate + 0.5);
    if (modified) {
        text.Format("最終命中率%d%%", m_nAntiAirRate);
        m_log.AddLine(text);
    }

    int left = m_attack.GetTotal(CAirList::kBoth);
    guns = std::min(guns, m_header.GetAaGunLimit(left));
    for (int gun = 0; gun < guns && left > 0; ++gun) {
        // Both forms draw evenly from 0 to left - 1. With 4 aircraft left, a roll of 0 to 39
        // divided by 10 gives 0 to 3.
        const int nth = left >= 10 ? m_random.Below(left) : m_random.Below(10 * left) / 10;
        const int slot = m_attack.FindSlotOfNth(nth);
        if (slot < 0) break;
        const CAir* type = m_attack.GetAir(slot);
        // The size factor counts in tenths: 10 leaves the rate as it is, and 12 turns a rate of 15
        // into 18 percent.
        if (m_random.Below(100) >= type->GetSizeHitFactor() * m_nAntiAirRate / 10) continue;
        // Lowering left keeps the next draw within the aircraft still attacking and ends the loop
        // when none remains.
        if (TakeHit(slot, type->m_nDefence)) --left;
    }
    m_nFrames = RaidAnimationFrames(m_attack.GetMaxCasualties());
    return guns;
}

// Carries the losses booked in m_attack over to the group and then writes them out. Call it once
// after each round of fire and before anything that counts the group's aircraft. The next round
// starts from a new copy, so losses not taken by then are gone.
void CBombingBaseRules::TakeFireResult(CStringArrayPlus& lines) {
    m_group.m_Group.TakeCombatResult(m_attack);
    m_attack.WriteCombatResults(lines);
}

// --- hit rate and hits

int CBombingBaseRules::ComputeHitRate(int slot, int attackKind, const CShip* ship, int shipAircraft, bool logOnly) {
    CString text;
    m_group.FormatBombLoad(text, slot, ship ? shipAircraft : -1, false);
    m_log.AddLine(text);
    // A log-only call ends after the bomb load line; its 0 is not a computed rate.
    if (logOnly) return 0;

    const CAirListPlus& list = m_group.m_Group;
    const CAir* type = list.GetAir(slot);
    if (!type) return FinishHitRate(0.0, m_log);
    const int bombType = type->GetMission(list.GetLoadout(slot)).m_nBombType;
    const int side = m_group.m_nSide == kSideAllied ? kSideAllied : kSideJapan;
    const int mission = m_group.m_nMission;
    // A mission that is neither high-altitude, night nor day bombing keeps this 0.
    double rate = 0.0;
    if (IsHighAltitude(mission)) {
        rate = BaseHitRate(m_header, kHitRateHighBombing, side, "高高度爆撃基本命中率%d%%", m_log);
    } else if (IsNight(mission)) {
        rate = BaseHitRate(m_header, kHitRateNightBombing, side, "夜間爆撃基本命中率%d%%", m_log);
    } else if (IsDay(mission)) {
        bool level = false;
        // DayAttackRate also sets level, and the airfield and port corrections below depend on it.
        // A day attack that leaves it false skips both.
        rate = DayAttackRate(*type, bombType, side, ship != nullptr, m_nWeather, m_tech, m_header, m_log, level);
        if (level && attackKind == kBaseAttackAirfield) {
            m_log.AddLine("対飛行場命中率修正2倍");
            rate *= 2;
        } else if (level && attackKind == kBaseAttackPort) {
            ApplyLevelBombingShipFactor(rate, m_header, m_log);
        }
        if (ship) {
            // An anchored ship cannot dodge.
            text.Format("停泊艦修正%1.1f倍", 1.4);
            m_log.AddLine(text);
            rate *= 1.4;
        }
    }
    // Target size counts on any mission, unlike the factor for anchored ships, which only day
    // attacks receive.
    if (ship) ApplyTargetSizeFactor(rate, *ship, m_log);
    return FinishHitRate(rate, m_log);
}

// Rolls the shots one by one and then pulls the count toward its expectation, so large raids on
// units and airfields cannot end far from the average. The cast comes before the multiplication to
// keep a large product from overflowing.
int CBombingBaseRules::RollUnitHits(int shots, int rate) {
    int hits = 0;
    for (int shot = 0; shot < shots; ++shot)
        if (m_random.Below(100) < rate) ++hits;
    return KeepNearExpectation(hits, static_cast<long long>(shots) * rate);
}

int CBombingBaseRules::RollAirfieldHits(int shots, int rate) { return RollUnitHits(shots, rate); }

// Fortification and ship hits go through RollHitsFrom; the 70 to 130 percent band is not applied
// to them here.
int CBombingBaseRules::RollFortificationHits(int shots, int rate) { return RollHitsFrom(m_random, shots, rate); }

int CBombingBaseRules::RollShipHits(int shots, int rate) { return RollHitsFrom(m_random, shots, rate); }

// False tells the Apply methods to stop at once. The line about no hits has then been written
// already.
bool CBombingBaseRules::LogHits(int bombType, int hits) {
    if (hits <= 0) {
        m_log.AddLine("命中弾なし");
        return false;
    }
    CString text;
    text.Format("%s%d発命中", BombName(bombType), hits);
    m_log.AddLine(text);
    return true;
}

// --- land units

void CBombingBaseRules::ApplyUnitDamage(int bombType, int hits) {
    if (!LogHits(bombType, hits)) return;
    const int power = GetBombPower(bombType);
    const int total = power * hits;
    // The division drops the remainder: power 60 with 7 hits makes 420, which is 14 strikes in the
    // open or 8 under cover.
    const int strikes = total / (IsCoverTerrain() ? kCoverUnitStrikePower : kUnitStrikePower);
    CString text;
    text.Format("爆弾破壊力%d 総火力%d 打撃数%d", power, total, strikes);
    m_log.AddLine(text);
    StrikeGarrison(strikes);
}

// Shared by bombs and strafing. A battle copy supplies the durability and the counts, the losses
// are worked out in local arrays, and only at the end are they taken off the real garrison.
// Strikes are first dealt out to slots, then rolled against the exposure of the units there.
void CBombingBaseRules::StrikeGarrison(int strikes) {
    CCorpsList& garrison = m_base.m_CorpsList;
    CCorpsListBattle copy;
    copy.SetFromList(garrison);
    copy.ResetDurability();
    const int troops = garrison.GetTroopTotal(CCorpsList::kBoth);
    // Works shelter the units through a ratio measured against the whole garrison. The durability
    // reset has to come first, or it would undo this adjustment.
    copy.AdjustDurability(CBase::GetFortificationShelter(m_base.GetFortificationRatio(troops)));
    // The loops below read only the not-moved counts, so units that have moved must be turned back
    // first to be hit as well.
    copy.ResetMoved();
    copy.BeginHitCount();

    constexpr int kSlots = CCorpsList::kMaxSlots;
    int count[kSlots] = {};
    int shares[kSlots] = {};
    int destroyed[kSlots] = {};
    const int units = copy.GetTotal(CCorpsList::kNotMoved);
    if (units > 0) {
        int given = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            count[slot] = copy.GetCorps(slot) ? copy.GetCount(slot, CCorpsList::kNotMoved) : 0;
            // Half of a slot's proportional share is fixed and the rest is drawn. With 20 and 10
            // units and 12 strikes the shares are 8 / 2 = 4 and 4 / 2 = 2; the other 6 strikes are
            // drawn below, weighted by unit count.
            shares[slot] = static_cast<int>(static_cast<long long>(count[slot]) * strikes / units) / 2;
            given += shares[slot];
        }
        for (int rest = strikes - given; rest > 0; --rest) {
            const int slot = SlotOfDraw(count, m_random.Below(units));
            if (slot >= 0) ++shares[slot];
        }
        for (int slot = 0; slot < kSlots; ++slot) {
            // Exposure is the percent chance that a strike destroys a unit: durability 70 leaves
            // 30.
            const int exposure = 100 - copy.m_nDurability[slot];
            for (int strike = 0; strike < shares[slot]; ++strike) {
                // The roll stands first in the condition, so a strike uses up a random number even
                // when the slot has nothing left to lose.
                if (m_random.Below(100) < exposure && destroyed[slot] < count[slot]) ++destroyed[slot];
            }
            // Pulling the count toward the expectation can raise it above the units present, so
            // the cap has to come last. For 2 units, 50 strikes at 30 percent have a lower bound
            // of 10, which the cap brings back to 2.
            destroyed[slot] = std::min(KeepNearExpectation(destroyed[slot], static_cast<long long>(shares[slot]) * exposure),
                                       count[slot]);
        }
    }

    int total = 0;
    for (int n : destroyed)
        total += n;
    if (total == 0) {
        m_log.AddLine(m_base.GetSide() == kSideJapan ? "損害なし" : "戦果なし");
        return;
    }
    {
        CPairLines lines(m_log);
        CString entry;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (destroyed[slot] == 0) continue;
            const CCorps* type = copy.GetCorps(slot);
            entry.Format("%-*s  %d%s", kUnitNameWidth, type->m_strShortName.GetString(), destroyed[slot],
                         type->m_nKind == kCorpsKindArmour ? "両　" : "部隊");
            lines.Add(entry);
        }
    }
    if (m_pRecord) m_pRecord->m_nUnitsDestroyed += total;
    m_log.AddLine("撃破！");
    for (int slot = 0; slot < kSlots; ++slot)
        if (destroyed[slot] > 0) garrison.UseCount(slot, CCorpsList::kMoved, destroyed[slot]);
    // Closing the gaps must wait until the losses are booked, because the loop above relies on
    // copy and garrison sharing slot numbers.
    garrison.Compact();
}

// Returns the total gun power of a slot, or -1 when it does not strafe at all. Callers must test
// for the negative value before dividing. A missing type also gives -1, but without a line in the
// log. The format has to take a string and then an integer.
int CBombingBaseRules::StrafingFire(int slot, const char* countFormat) {
    const int mission = m_group.m_nMission;
    if (IsHighAltitude(mission)) {
        m_log.AddLine("高高度爆撃の為、掃射なし");
        return -1;
    }
    if (IsNight(mission)) {
        m_log.AddLine("夜間爆撃の為、掃射なし");
        return -1;
    }
    const CAir* type = m_group.m_Group.GetAir(slot);
    if (!type) return -1;
    const int aircraft = m_group.m_Group.GetCount(slot, CAirList::kNotMoved);
    CString text;
    text.Format(countFormat, type->m_strName.GetString(), aircraft);
    m_log.AddLine(text);
    text.Format("固定銃火力:%d 固定砲火力:%d", type->m_nFixedGunPower, type->m_nFixedCannonPower);
    m_log.AddLine(text);
    return (type->m_nFixedGunPower + type->m_nFixedCannonPower) * aircraft;
}

bool CBombingBaseRules::StrafeUnits(int slot) {
    const int fire = StrafingFire(slot, "%s：%d機");
    if (fire < 0) return false;
    CString text;
    // 20 aircraft with gun and cannon power of 10 together make a fire of 200: 4 strikes in the
    // open, 2 under cover.
    const int strikes = fire / (IsCoverTerrain() ? kCoverStrafePower : kStrafePower);
    if (strikes == 0) {
        text.Format("合計火力:%d", fire);
        m_log.AddLine(text);
        m_log.AddLine("掃射なし");
        return false;
    }
    text.Format("合計火力:%d 打撃数:%d", fire, strikes);
    m_log.AddLine(text);
    m_log.AddLine("掃射！");
    // With an empty garrison the method still returns true: the strafing took place, there was
    // only nothing to hit.
    if (m_base.m_CorpsList.GetTotal(CCorpsList::kBoth) > 0) StrikeGarrison(strikes);
    return true;
}

// --- airfield and parked aircraft

void CBombingBaseRules::ApplyAirfieldDamage(int bombType, int hits) {
    if (!LogHits(bombType, hits)) return;
    const int power = GetBombPower(bombType);
    const int total = power * hits;
    CString text;
    text.Format("爆弾破壊力%d 総火力%d", power, total);
    m_log.AddLine(text);
    const int old = m_base.m_nAirfield;
    // The floor stops the fall but must not lift an airfield that is already below it. In that
    // case max yields the floor, and the first half of the next test keeps it from being stored.
    const int lowered = std::max(old - total / kAirfieldPowerPerPoint, kAirfieldFloor);
    if (old < kAirfieldFloor || lowered == old) {
        m_log.AddLine("飛行場能力低下なし");
    } else {
        text.Format("飛行場能力低下 %d ⇒ %d", old, lowered);
        m_log.AddLine(text);
        m_base.m_nAirfield = lowered;
    }
    // The full bomb power counts a second time here. Parked aircraft are struck even when the
    // airfield itself was not lowered.
    StrikeParkedAircraft(total / kParkedPowerPerStrike, true);
}

// A strike destroys one parked aircraft outright, with no roll against durability as units have.
// Returns the number destroyed. The losses are worked out on a copy and then taken off the base's
// own list.
int CBombingBaseRules::StrikeParkedAircraft(int strikes, bool closingLine) {
    CAirList& parked = m_base.m_AirList;
    CAirList copy;
    copy.Copy(parked);
    copy.ResetMoved();

    constexpr int kSlots = CAirList::kMaxSlots;
    int shares[kSlots] = {};
    int undamaged[kSlots] = {};
    const int aircraft = copy.GetTotal(CAirList::kNotMoved);
    if (aircraft > 0) {
        int given = 0;
        int pool = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const int count = copy.GetAir(slot) ? copy.GetCount(slot, CAirList::kNotMoved) : 0;
            shares[slot] = static_cast<int>(static_cast<long long>(count) * strikes / aircraft) / 2;
            given += shares[slot];
            undamaged[slot] = std::max(count - shares[slot], 0);
            pool += undamaged[slot];
        }
        // The pool equals the sum of the undamaged counts, so SlotOfDraw finds a slot and its
        // result needs no check. Both shrink together, which keeps an aircraft from being drawn
        // twice; strikes left over when the pool is empty are lost.
        for (int rest = strikes - given; rest > 0 && pool > 0; --rest, --pool) {
            const int slot = SlotOfDraw(undamaged, m_random.Below(pool));
            ++shares[slot];
            --undamaged[slot];
        }
        // The fixed half can exceed the aircraft present: 4 aircraft under 20 strikes get a share
        // of 10, cut back to 4 here.
        for (int slot = 0; slot < kSlots; ++slot)
            shares[slot] = std::min(shares[slot], copy.GetAir(slot) ? copy.GetCount(slot, CAirList::kNotMoved) : 0);
    }

    int total = 0;
    for (int n : shares)
        total += n;
    if (total == 0) {
        if (closingLine) m_log.AddLine(m_base.GetSide() == kSideJapan ? "在地機損害なし" : "在地機戦果なし");
        return 0;
    }
    {
        CPairLines lines(m_log);
        CString entry;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (shares[slot] == 0) continue;
            entry.Format("%-*s %3d機", kParkedNameWidth, copy.GetAir(slot)->m_strName.GetString(), shares[slot]);
            lines.Add(entry);
        }
    }
    if (m_pRecord) m_pRecord->m_nParkedDestroyed += total;
    if (closingLine) m_log.AddLine("撃破！");
    for (int slot = 0; slot < kSlots; ++slot)
        if (shares[slot] > 0) parked.RemoveAircraft(slot, CAirList::kMoved, shares[slot]);
    parked.Compact();
    return total;
}

bool CBombingBaseRules::StrafeParkedAircraft(int slot) {
    const int fire = StrafingFire(slot, "%s：%d機が掃射");
    if (fire < 0) return false;
    CString text;
    const int strikes = fire / kParkedStrafePower;
    text.Format("合計火力:%d 打撃数:%d", fire, strikes);
    m_log.AddLine(text);
    if (strikes == 0) {
        m_log.AddLine("掃射なし");
        return false;
    }
    // Passing false leaves out only the closing lines of the log; losses are still listed,
    // recorded and booked.
    if (m_base.m_AirList.GetTotal(CAirList::kBoth) > 0) StrikeParkedAircraft(strikes, false);
    return true;
}

// --- factory and fortification

void CBombingBaseRules::ApplyFactoryDamage(int bombType, int hits) {
    if (!LogHits(bombType, hits)) return;
    const int power = GetBombPower(bombType);
    const int total = power * hits;
    CString text;
    text.Format("爆弾破壊力%d", power);
    m_log.AddLine(text);
    text.Format("総破壊力%d", total);
    m_log.AddLine(text);
    // Power 50 with 9 hits makes 450 and costs 7 points of scale; a total below 60 does nothing.
    int loss = total / kFactoryPowerPerPoint;
    if (loss == 0) {
        m_log.AddLine("損害なし");
        return;
    }
    const int old = m_base.m_nFactoryScale;
    // Capping the loss keeps the scale from falling below zero, and the record counts only what
    // was really lost.
    loss = std::min(loss, old);
    const int lowered = old - loss;
    text.Format("工場生産力低下 %d ⇒ %d", old, lowered);
    m_log.AddLine(text);
    if (m_pRecord) m_pRecord->m_nProductionDrop += loss;

    // The capped loss is tested, so a factory whose scale is below kUnrestLoss cannot set off
    // unrest.
    if (loss >= kUnrestLoss && m_base.GetSide() == kSideJapan) {
        const int order = m_base.m_nPublicOrder;
        // Gives an even draw from 10 to 20.
        const int fall = 10 + m_random.Below(11);
        // The floor stops the fall; it never raises an order already below it.
        const int unsettled = order > kPublicOrderFloor ? std::max(order - fall, kPublicOrderFloor) : order;
        if (unsettled != order) {
            m_base.m_nPublicOrder = unsettled;
            text.Format("治安度低下 %d ⇒ %d", order, unsettled);
            m_log.AddLine(text);
        }
    }
    m_base.m_nFactoryScale = lowered;
    // Docks go by whole hundreds of scale: a fall from 320 to 290 costs one, a fall from 390 to
    // 310 none.
    if (old / kScalePerDock != lowered / kScalePerDock) LoseDocks(old, lowered);
}

// The loss has different effects by owner. For a Japanese base the ships in vanished docks are
// gathered in m_DestroyedDocks, which ReportDestroyedDocks names later; nothing is done to the
// ships here. For the one US yard, under strategic bombing, only a number of scheduled ships is
// added up.
void CBombingBaseRules::LoseDocks(int oldScale, int newScale) {
    const int docksLeft = newScale / kScalePerDock;
    if (m_base.GetOwner() == kSideJapan) {
        // Without the list of all ships the docked ones cannot be found, so none are gathered.
        if (!m_pAllShips) return;
        CShipArray docked;
        m_pAllShips->CollectDockedAt(&m_base, &docked);
        for (int i = 0; i < docked.GetSize(); ++i) {
            CShip* ship = docked.GetAtOrNull(i);
            // Dock numbers count from 0: with 2 docks left, ships in docks 0 and 1 stay and those
            // from 2 upward are lost.
            if (ship && ship->m_nDockNumber >= docksLeft) m_DestroyedDocks.Add(ship);
        }
    } else if (m_group.IsStrategicBombing() && m_base.m_nFactory == kUsNavalYard) {
        // A fall from 350 to 120 adds 3 - 1 = 2.
        m_nScheduledShipsLost += oldScale / kScalePerDock - docksLeft;
    }
}

void CBombingBaseRules::ReportDestroyedDocks() {
    if (m_DestroyedDocks.GetSize() == 0) return;
    m_log.AddLine("ドック数減少により");
    CString name;
    CString line;
    for (int i = 0; i < m_DestroyedDocks.GetSize(); ++i) {
        const CShip* ship = m_DestroyedDocks.GetAtOrNull(i);
        if (!ship) continue;
        ship->GetNameWithType(name);
        // Only the first line carries the opening words; later ones are padded with full-width
        // blanks so that the names line up.
        line = i == 0 ? "入渠中の" : "　　　　";
        line += name;
        if (i == m_DestroyedDocks.GetSize() - 1) line += "が破壊されました";
        m_log.AddLine(line);
    }
}

void CBombingBaseRules::ApplyFortificationDamage(int bombType, int hits) {
    if (!LogHits(bombType, hits)) return;
    const int power = GetBombPower(bombType);
    const int total = power * hits;
    CString text;
    text.Format("爆弾破壊力%d", power);
    m_log.AddLine(text);
    text.Format("総破壊力%d", total);
    m_log.AddLine(text);
    int damage = total / (IsCoverTerrain() ? kCoverFortificationPower : kFortificationPower);
    if (damage == 0) {
        m_log.AddLine("損害なし");
        return;
    }
    // The cap lets the works end at 0 and never below, and makes the logged figure the real loss.
    damage = std::min(damage, m_base.m_nFortification);
    text.Format("陣地%d低下", damage);
    m_log.AddLine(text);
    m_base.m_nFortification -= damage;
    if (m_base.m_nFortification == 0 && m_base.m_nMorale > 1) {
        // The call inside Format is what lowers the morale, so this is more than a log line and
        // must run exactly once.
        text.Format("士気が%dに低下", m_base.LowerMorale());
        m_log.AddLine(text);
    }
}

// --- ships in port

void CBombingBaseRules::PickShipTargets(int slot, int kind, int count, CShipArray& targets,
                                        CDWordArray& aircraft) const {
    CShipArray picked;
    m_ships.PickRandomTargets(picked, kind, count);
    targets.RemoveAll();
    aircraft.RemoveAll();
    // Both output lists are already empty here, and the spread below is never asked to divide
    // aircraft among zero ships.
    if (picked.GetSize() == 0) return;
    CDWordArray spread;
    SpreadRandomly(m_group.m_Group.GetCount(slot, CAirList::kNotMoved), picked.GetSize(), spread);
    for (int i = 0; i < picked.GetSize(); ++i) {
        // Ships that drew no aircraft are left out of both lists. Entry i of aircraft thus belongs
        // to entry i of targets and is at least 1.
        if (spread[i] == 0) continue;
        targets.Add(picked.GetAtOrNull(i));
        aircraft.Add(spread[i]);
    }
}

int CBombingBaseRules::ShipMachineGunFire(int slot, CShip& ship, int aircraft) {
    // Starts a new round of fire, so the results of the round before must already have been taken
    // with TakeFireResult.
    m_attack.Copy(m_group.m_Group);
    m_attack.ClearCombatTallies();
    m_nFrames = RaidAnimationFrames(0);
    int guns = ship.CountMachineGunMounts();
    CString text;
    if (guns == 0) {
        m_log.AddLine("機銃による対空射撃なし");
        return 0;
    }
    text.Format("機銃による対空射撃：%d門", guns);
    m_log.AddLine(text);
    // Called before the limit by attackers is applied, so the ship's own firing does not depend on
    // how many aircraft come in.
    ship.FireMachineGuns();
    const CAir* type = m_attack.GetAir(slot);
    if (!type) return guns;
    const bool torpedo = type->GetMission(m_attack.GetLoadout(slot)).m_nBombType == kBombTorpedo;
    // A load other than a torpedo is met at the dive-bombing rate.
    const int rate = m_header.GetBaseHitRate(torpedo ? kHitRateMachineGunTorpedo : kHitRateMachineGunDive, BaseSide());
    text.Format(torpedo ? "対雷撃命中率%d％" : "対急降下爆撃命中率%d％", rate);
    m_log.AddLine(text);
    // The logged figure is the number of mounts; only the guns within the limit for this many
    // aircraft are rolled.
    guns = std::min(guns, MachineGunLimit(m_header, aircraft));
    for (int gun = 0; gun < guns && aircraft > 0; ++gun) {
        if (m_random.Below(100) >= rate) continue;
        // The whole attack comes from one slot, so no aircraft has to be drawn. The by-value count
        // runs down and ends the loop when nobody is left.
        if (TakeHit(slot, type->m_nDefence)) --aircraft;
    }
    m_nFrames = RaidAnimationFrames(m_attack.GetMaxCasualties());
    return guns;
}

void CBombingBaseRules::FinishShipAttack(int slot, CShip& ship, int aircraft, CHistory* history) {
    // The counters rise only for Allied ships, while the history, if given, takes a sunk ship of
    // either side. Removing the ship from m_ships keeps the following slots from picking it as a
    // target again.
    if (ship.m_nState == kShipStateSunk) {
        const int category = CategoryOf(ship);
        if (ship.m_nAllegiance == kSideAllied) {
            if (category == kShipCategoryCarrier || category == kShipCategoryBattleship) ++m_header.m_nSinkCounter;
            if (category == kShipCategorySubmarine) ++m_header.m_nSubsSunk;
        }
        if (history) history->AddSunkShip(ship, kSunkByAircraft);
        m_ships.RemoveShip(&ship);
    }
    // Runs whether or not the ship sank: the aircraft that attacked it are marked as driven off,
    // so they no longer count among those that can attack. The cap is needed because defensive
    // fire may have left fewer in the slot than were sent.
    m_group.m_Group.RepelAircraft(slot, std::min(aircraft, m_group.m_Group.GetCount(slot, CAirList::kNotMoved)));
}
