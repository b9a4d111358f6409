/*
 * Resolves one side's fire in a land battle and formats the figures for display. One array holds
 * durabilities or, after DurabilityToDefence, defence factors, so its meaning depends on the last
 * call. Before Attack, the attacker needs SetTargetShares and the target needs BeginHitCount;
 * Attack then moves destroyed units from count 0 to count 1 of the target and lets LimitLosses
 * correct the result. CountHits forecasts from the same points without spending them, and
 * AccumulateLosses collects count 1 and empties it.
 */
#include "model/CorpsListBattle.h"

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CCorpsListBattle, CCorpsListPlus, 1)

namespace {

constexpr int kTroopTankKind = 4; // "部隊": a foot unit, not a tank
constexpr int kPointsPerHit = 10;

// Durabilities past these clamps would make a unit untouchable or helpless.
constexpr int kMinDurability = 10;
constexpr int kMaxDurability = 90;

// Defence factor by durability: the first row whose lower bound the durability reaches; below
// the last row the factor is 10.
struct DefenceStep {
    int from;
    int factor;
};
// The search stops at the first match, so the rows have to run from the highest bound down: 84
// misses 90 and 85 and gets 50.
constexpr DefenceStep kDefenceSteps[] = {{90, 100}, {85, 66}, {80, 50}, {70, 33}, {60, 25},
                                         {50, 20},  {40, 17}, {30, 14}, {20, 12}};
constexpr int kLowestDefenceFactor = 10;

// Of the vehicles coming ashore from ships, one in four is expected to sink.
constexpr int kLandingLossRate = 25;

int Wrap(long long value) { return static_cast<int>(value); }

int DefenceFactor(int durability) {
    for (const DefenceStep& step : kDefenceSteps)
        if (durability >= step.from) return step.factor;
    return kLowestDefenceFactor;
}

bool IsTroop(const CCorps* type) { return type->m_nTankKind == kTroopTankKind; }

} // namespace

// --- copying and filling

CCorpsListBattle& CCorpsListBattle::Copy(const CCorpsListBattle& other) {
    // Unlike the defaulted copy constructor, this goes member by member, so a new round value has
    // to be added here to be carried over.
    CCorpsListPlus::Copy(other);
    for (int slot = 0; slot < kMaxSlots; ++slot)
        m_nDurability[slot] = other.m_nDurability[slot];
    m_nMorale = other.m_nMorale;
    m_nCommand = other.m_nCommand;
    m_nUnitAttack = other.m_nUnitAttack;
    m_nTankAttack = other.m_nTankAttack;
    m_nAmmoPeriod = other.m_nAmmoPeriod;
    m_nUnitHitCount = other.m_nUnitHitCount;
    m_nTankHitCount = other.m_nTankHitCount;
    m_nSide = other.m_nSide;
    m_nUnitShare = other.m_nUnitShare;
    m_nTankShare = other.m_nTankShare;
    return *this;
}

CCorpsListBattle& CCorpsListBattle::SetFromPlus(const CCorpsListPlus& force) {
    CCorpsListPlus::Copy(force);
    return *this;
}

CCorpsListBattle& CCorpsListBattle::SetFromList(const CCorpsList& list) {
    CCorpsList::Copy(list);
    return *this;
}

// --- durability and defence

void CCorpsListBattle::ResetDurability() {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        m_nDurability[slot] = m_pCorps[slot] ? m_pCorps[slot]->m_nDurability : 0;
}

void CCorpsListBattle::AdjustDurability(int modifier) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot] || m_pCorps[slot]->m_nKind == kCorpsKindArmour) continue;
        int& durability = m_nDurability[slot];
        // The modifier shifts the current value, so calls add up; 75 with modifier 20 gives 95,
        // cut to 90.
        durability = Wrap(static_cast<long long>(durability) + modifier);
        if (durability >= kMaxDurability) durability = kMaxDurability;
        if (durability < kMinDurability) durability = kMinDurability;
    }
}

void CCorpsListBattle::DurabilityToDefence() {
    // Needs true durabilities, so it may run once per ResetDurability: 80 becomes 50, and a second
    // call would read that 50 as a durability and make it 20. HitSlot and LimitLosses need the
    // values before this conversion.
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot]) m_nDurability[slot] = DefenceFactor(m_nDurability[slot]);
}

// Multiplies both counts of a slot by its array value, which gives a defence only after
// DurabilityToDefence: 6 units of factor 25 and 4 of factor 50 make 350.
int CCorpsListBattle::GetUnitDefence(bool withoutServiceUnits) const {
    long long defence = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* type = m_pCorps[slot];
        if (!type || !IsTroop(type) || type->m_nKind < 0 || type->m_nKind >= kCorpsKindArmour) continue;
        if (withoutServiceUnits && (type->m_nKind == kCorpsKindEngineer || type->m_nKind == kCorpsKindMaintenance)) continue;
        defence += static_cast<long long>(CountOf(slot, kBoth)) * m_nDurability[slot];
    }
    return Wrap(defence);
}

int CCorpsListBattle::GetTankDefence() const {
    long long defence = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && m_pCorps[slot]->m_nKind == kCorpsKindArmour)
            defence += static_cast<long long>(CountOf(slot, kBoth)) * m_nDurability[slot];
    return Wrap(defence);
}

// --- shares

void CCorpsListBattle::SetTargetShares(const CCorpsList& enemy, int k) {
    // With 2 troop units among 3 in all, the troop share is (1 + 200) / 3 = 67 and the vehicles
    // get the remaining 33.
    const long long all = enemy.GetTotal(k);
    const long long troops = enemy.GetTroopTotal(k);
    if (all > 0) {
        // Rounded half up.
        m_nUnitShare = Wrap((all / 2 + 100 * troops) / all);
        m_nTankShare = 100 - m_nUnitShare;
    } else {
        // Nothing to aim at: neither kind of fire is held back.
        m_nUnitShare = 100;
        m_nTankShare = 100;
    }
}

int CCorpsListBattle::ScaleByUnitShare(int v) const {
    return Wrap((static_cast<long long>(v) * m_nUnitShare + 50) / 100);
}

int CCorpsListBattle::ScaleByTankShare(int v) const {
    return Wrap((static_cast<long long>(v) * m_nTankShare + 50) / 100);
}

// --- combat

void CCorpsListBattle::BeginHitCount() {
    // Has to run on the list about to be fired at, with count 1 empty: LimitLosses takes count 0
    // plus count 1 to equal these start counts.
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        m_nHits[slot] = 0;
        m_nStartCount[slot] = m_nCount[slot][kNotMoved];
    }
}

bool CCorpsListBattle::PayForPoint(int& sinceAmmo) {
    ++sinceAmmo;
    // The Allies are supplied without limit. Only an empty store stops the guns; a store driven
    // below zero keeps firing, and an unlimited one stays unlimited.
    if (m_nSide != kSideJapan || sinceAmmo != m_nAmmoPeriod) return true;
    // Only the point that completes a period is charged. With a period of 10 and one unit left,
    // point 10 takes that unit, and point 20 finds the store empty and ends the attack.
    if (GetAmmo() == 0) return false;
    if (GetAmmo() != kUnlimitedAmmo) SetAmmo(GetAmmo() - 1);
    sinceAmmo = 0;
    return true;
}

// The shares are applied to the attack fields themselves and the loop runs both down to 0, so
// CountHits has to be asked before this call.
void CCorpsListBattle::Attack(CCorpsListBattle& target, bool airborneDouble) {
    m_nUnitAttack = ScaleByUnitShare(m_nUnitAttack);
    m_nTankAttack = ScaleByTankShare(m_nTankAttack);
    int unitPoints = 0;
    int tankPoints = 0;
    int sinceAmmo = 0; // shared: both kinds of fire draw on the one store
    // One point of one kind of fire; false when it could not be paid for.
    auto fire = [&](int& attack, int& points, bool vehicles) {
        if (attack == 0) return true;
        // Points with no target of their sort left are dropped before they cost ammunition.
        if ((vehicles ? target.GetVehicleTotal(kNotMoved) : target.GetTroopTotal(kNotMoved)) == 0) {
            attack = 0;
            return true;
        }
        --attack;
        ++points;
        if (!PayForPoint(sinceAmmo)) return false;
        // Points gather up to ten for one hit and a remainder is lost: 25 points make two hits and
        // leave 5 without effect.
        if (points == kPointsPerHit) {
            points = 0;
            if ((vehicles ? target.HitTanks() : target.HitUnits(airborneDouble)) == 0) attack = 0;
        }
        return true;
    };
    // One point of each kind in turn, so that running out of ammunition cuts both alike.
    while (m_nUnitAttack != 0 || m_nTankAttack != 0) {
        // The first failure skips the other kind's point, and clearing both fields is what ends
        // the loop.
        if (!fire(m_nUnitAttack, unitPoints, false) || !fire(m_nTankAttack, tankPoints, true)) {
            m_nUnitAttack = 0;
            m_nTankAttack = 0;
        }
    }
    target.LimitLosses();
}

// Takes each weight off r until one exceeds it. With weights 3, 5 and 2, r = 4 passes the first
// slot, becomes 1 and falls on the second.
int CCorpsListBattle::PickSlot(int r, bool vehicles, bool airborneDouble) const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* type = m_pCorps[slot];
        if (!type) continue;
        if (vehicles ? IsTroop(type) : type->m_nKind == kCorpsKindArmour) continue;
        int weight = m_nCount[slot][kNotMoved];
        // HitUnits widens its range by the same airborne count; the two have to change together,
        // or rolls and weights no longer match.
        if (airborneDouble && type->m_nKind == kCorpsKindAirborne) weight *= 2;
        if (weight > r) return slot;
        r -= weight;
    }
    return -1;
}

void CCorpsListBattle::HitSlot(int slot) {
    // Counted before the durability roll, because LimitLosses derives the expected losses from all
    // hits, saved ones included.
    ++m_nHits[slot];
    const char* name = m_pCorps[slot]->m_strShortName.GetString();
    // With durability 60 a roll of 0 to 39 destroys the unit and 40 to 99 spares it.
    const int d = RandomBelow(100);
    FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s%sに命中 耐久%d 乱数%d", 4, "", name, m_nDurability[slot], d);
    // A unit of durability n shrugs off n hits in a hundred.
    if (d >= 100 - m_nDurability[slot]) return;
    FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s%s撃破", 4, "", name);
    ++m_nCount[slot][kMoved];
    --m_nCount[slot][kNotMoved];
}

int CCorpsListBattle::HitUnits(bool airborneDouble) {
    // This is the sum of the weights PickSlot walks. 10 other foot units and 5 paratroops give 15,
    // or 20 with the paratroops doubled, who then draw half the hits instead of a third.
    int n = GetTroopTotal(kNotMoved);
    // Paratroops just landed are bunched up and easy to find.
    if (airborneDouble) n += GetKindCount(kCorpsKindAirborne, kNotMoved);
    FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s部隊残%d", 2, "", n);
    if (n == 0) return 0;
    const int r = RandomBelow(n);
    FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s乱数%d", 4, "", r);
    const int slot = PickSlot(r, false, airborneDouble);
    if (slot >= 0) HitSlot(slot);
    // 1 says that there was something to fire at, even if the unit was saved; on 0 Attack drops
    // its remaining points.
    return 1;
}

int CCorpsListBattle::HitTanks() {
    const int n = GetVehicleTotal(kNotMoved);
    FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s戦車残%d", 2, "", n);
    if (n == 0) return 0;
    const int r = RandomBelow(n);
    FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s乱数%d", 4, "", r);
    const int slot = PickSlot(r, true, false);
    if (slot >= 0) HitSlot(slot);
    return 1;
}

void CCorpsListBattle::LimitLosses() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        const int hits = m_nHits[slot];
        const int durability = m_nDurability[slot];
        // Ten hits on durability 60 should destroy (400 + 50) / 100 = 4, so losses are held
        // between 2 and 5, the fractions of 2.8 and 5.2 being cut off.
        const int expected = Wrap((static_cast<long long>(hits) * (100 - durability) + 50) / 100);
        int most = static_cast<int>(expected * 1.3);
        int least = static_cast<int>(expected * 0.7);
        if (most > m_nStartCount[slot]) most = m_nStartCount[slot];
        if (least > m_nStartCount[slot]) least = m_nStartCount[slot];
        int& fighting = m_nCount[slot][kNotMoved];
        int& destroyed = m_nCount[slot][kMoved];
        FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s%s 損害数%d 耐久%d 命中数%d 撃破期待値%d MAX%d MIN%d", 0, "",
                     m_pCorps[slot]->m_strShortName.GetString(), destroyed, durability, hits, expected, most, least);
        // A slot wiped out stays wiped out, however lucky the rolls were.
        if (fighting == 0) {
            FlaggedTrace(CFLANDBATTLE, kTraceChannel, "%*s全滅のため補正なし", 0, "");
            continue;
        }
        // Units beyond the upper limit return to the fight and missing losses are taken from it,
        // so the slot's sum stays the same.
        if (destroyed > most) {
            fighting += destroyed - most;
            destroyed = most;
        } else if (destroyed < least) {
            fighting -= least - destroyed;
            destroyed = least;
        }
    }
}

void CCorpsListBattle::CountHits() {
    int unitPoints = ScaleByUnitShare(m_nUnitAttack);
    int tankPoints = ScaleByTankShare(m_nTankAttack);
    m_nUnitHitCount = 0;
    m_nTankHitCount = 0;
    int spent = 0;
    int ammo = GetAmmo();
    // One hit's worth of points; false when the ammunition ran out before it.
    auto score = [&](int& points, int& hitCount) {
        if (points < kPointsPerHit) return true;
        // With a period of 10 and 2 units in store, 30 points score two hits; the third finds the
        // store empty and ends the count.
        spent += kPointsPerHit;
        if (ammo == 0 && spent >= m_nAmmoPeriod) return false;
        ++hitCount;
        points -= kPointsPerHit;
        if (spent >= m_nAmmoPeriod) {
            spent -= m_nAmmoPeriod;
            if (ammo != kUnlimitedAmmo) --ammo;
        }
        return true;
    };
    while (unitPoints >= kPointsPerHit || tankPoints >= kPointsPerHit) {
        if (!score(unitPoints, m_nUnitHitCount) || !score(tankPoints, m_nTankHitCount)) return;
    }
}

// Slots are matched by type, since the two lists need not line up, and emptying the count on side
// keeps a loss from being added twice.
void CCorpsListBattle::AccumulateLosses(CCorpsListBattle& side) {
    for (int from = 0; from < kMaxSlots; ++from) {
        const int lost = side.m_nCount[from][kMoved];
        if (!side.m_pCorps[from] || lost == 0) continue;
        const int slot = FindOrAdd(side.m_pCorps[from]);
        if (slot >= 0) m_nCount[slot][kMoved] = Wrap(static_cast<long long>(m_nCount[slot][kMoved]) + lost);
        side.m_nCount[from][kMoved] = 0;
    }
}

void CCorpsListBattle::LowerMorale() { --m_nMorale; }

void CCorpsListBattle::ApplyLandingLosses(CCorpsList& drowned) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        CCorps* type = m_pCorps[slot];
        if (!type || type->m_nKind != kCorpsKindArmour || type->m_bAmphibious) continue;
        const int landing = m_nCount[slot][kNotMoved];
        int lost = RollHits(landing, kLandingLossRate);
        // One vehicle of every type always makes it ashore.
        if (lost == landing) --lost;
        // A slot with nothing ashore to lose would otherwise gain a vehicle and list one drowned.
        if (lost <= 0) continue;
        // The drowned leave count 0 without entering count 1, so they do not show up among the
        // round's battle losses.
        m_nCount[slot][kNotMoved] -= lost;
        drowned.AddCount(drowned.FindOrAdd(type), kNotMoved, lost);
    }
}

// --- texts

void CCorpsListBattle::FormatDurability(int slot, CString& text) const {
    text.Format("%d", IsSlot(slot) ? m_nDurability[slot] : 0);
}

void CCorpsListBattle::FormatMorale(CString& text) const { text.Format("%d", m_nMorale); }

void CCorpsListBattle::FormatUnitAttack(CString& text) const { text.Format("%d", m_nUnitAttack); }

void CCorpsListBattle::FormatTankAttack(CString& text) const { text.Format("%d", m_nTankAttack); }

void CCorpsListBattle::FormatUnitHits(CString& text) const { text.Format("%d", m_nUnitHitCount); }

void CCorpsListBattle::FormatTankHits(CString& text) const { text.Format("%d", m_nTankHitCount); }

void CCorpsListBattle::FormatUnitShare(CString& text) const { text.Format("%d%%", m_nUnitShare); }

void CCorpsListBattle::FormatTankShare(CString& text) const { text.Format("%d%%", m_nTankShare); }

// Three slots with losses give one full line with its line break and a third entry without one;
// text already in the string is kept.
void CCorpsListBattle::FormatLosses(CString& text) const {
    constexpr int kNameWidth = 9;
    bool second = false;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot] || m_nCount[slot][kMoved] == 0) continue;
        text.AppendFormat("%*s%-*s×%3d%s", second ? 4 : 0, "", kNameWidth, m_pCorps[slot]->m_strShortName.GetString(),
                          m_nCount[slot][kMoved], second ? "\n" : "");
        second = !second;
    }
}

void CCorpsListBattle::TraceList(int channel, int indent) const {
    CString line;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        line.Format("%*s%-13s %3d %3d 耐%3d", indent, "", m_pCorps[slot]->m_strShortName.GetString(),
                    m_nCount[slot][kNotMoved], m_nCount[slot][kMoved], m_nDurability[slot]);
        DebugTrace(channel, line);
    }
    line.Format("%*s弾薬 %7d", indent, "", GetAmmo());
    DebugTrace(channel, line);
}
