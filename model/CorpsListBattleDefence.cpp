// How many units of a garrison fight: the computer's committed defence, and the two ways of
// committing everything.
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListBattle.h"
#include "model/CorpsTables.h"

namespace {

constexpr int kChannel = 7;
constexpr int kIndent = 4;
constexpr int kListIndent = 6;
// A defence is filled kind by kind in this order.
constexpr int kFillOrder[] = {kCorpsKindDefence, kCorpsKindAttack, kCorpsKindSecurity, kCorpsKindArmour};
constexpr int kFillKinds = static_cast<int>(sizeof kFillOrder / sizeof kFillOrder[0]);
// No garrison fights with fewer units than this while it has them.
constexpr int kMinimumDefence = 10;
// How many times the attacker's points the defence must be able to take; less on a bold turn.
constexpr int kStrengthFactor = 10;
constexpr int kBoldStrengthFactor = 8;
// And it must outnumber the attacker this many times.
constexpr int kUnitsFactor = 3;

void TraceLine(const char* text) { FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s%s", kIndent, "", text); }

} // namespace

bool CCorpsListBattle::AddUnitsOfKind(int targetTotal, int kind, const CCorpsList& reference) {
    // The total covers all kinds and both counts, and targetTotal must not lie below it, since a
    // negative need would take units away.
    int need = targetTotal - GetTotal(kBoth);
    bool added = false;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot] || m_pCorps[slot]->m_nKind != kind) continue;
        // Only the reference's not-moved units can still be called up, which needs both lists to
        // have the same types in the same slots. With need 2 and room 5, two are added and the
        // search ends.
        const int room = reference.GetCount(slot, kNotMoved) - m_nCount[slot][kNotMoved];
        if (room > need) {
            m_nCount[slot][kNotMoved] += need;
            return added || need != 0;
        }
        m_nCount[slot][kNotMoved] += room;
        need -= room;
        if (room != 0) added = true;
    }
    // False means nothing was added, on which OrganizeDefence goes on to the next kind.
    return added;
}

void CCorpsListBattle::CommitAll() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        // The battle code reads count 1 as destroyed units, so the moved units have to be folded
        // into count 0 before any fighting.
        m_nCount[slot][kNotMoved] += m_nCount[slot][kMoved];
        m_nCount[slot][kMoved] = 0;
    }
}

void CCorpsListBattle::CommitAllButService() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        const int kind = m_pCorps[slot]->m_nKind;
        if (kind == kCorpsKindEngineer || kind == kCorpsKindMaintenance) {
            m_nCount[slot][kNotMoved] = 0;
        } else {
            m_nCount[slot][kNotMoved] += m_nCount[slot][kMoved];
        }
        m_nCount[slot][kMoved] = 0;
    }
}

void CCorpsListBattle::OrganizeDefence(int unitAttack, int tankAttack, CBase& base, int modifier, bool turnDraw,
                                       int attackerUnits) {
    const bool traced = CheckFlags[CFUSALANDBATTLE] != 0;
    // The copy of the full garrison has to be taken before the counts are cleared, since it is the
    // pool AddUnitsOfKind draws on.
    const CCorpsListBattle reference(*this);
    if (traced) {
        TraceLine("編成前データ");
        reference.TraceList(kChannel, kListIndent);
    }
    // Militia and paratroops fight in full and the combat kinds with what already moved; the
    // service units stay out.
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        switch (m_pCorps[slot]->m_nKind) {
        case kCorpsKindEngineer:
        case kCorpsKindMaintenance:
            m_nCount[slot][kNotMoved] = 0;
            m_nCount[slot][kMoved] = 0;
            break;
        case kCorpsKindMilitia:
        case kCorpsKindAirborne:
            break;
        default:
            // The moved units stay in count 1 and so already enter the totals; not-moved ones come
            // back only through AddUnitsOfKind.
            m_nCount[slot][kNotMoved] = 0;
            break;
        }
    }
    if (traced) {
        TraceLine("初期編成後");
        TraceList(kChannel, kListIndent);
    }
    if (GetTotal(kBoth) < kMinimumDefence) {
        for (int k = 0; k < kFillKinds && GetTotal(kBoth) < kMinimumDefence;)
            if (!AddUnitsOfKind(kMinimumDefence, kFillOrder[k], reference)) ++k;
        TraceLine("部隊数が１０未満なので最初に１０以上になるように編成する");
    }
    const int factor = turnDraw ? kBoldStrengthFactor : kStrengthFactor;
    for (int k = 0; k < kFillKinds;) {
        // Each pass starts over from the types' durabilities, because the previous pass left
        // defence factors in the array and the fortification bonus depends on the number of
        // troops.
        ResetDurability();
        const int bonus = CBase::GetFortificationDefence(base.GetFortificationRatio(GetTroopTotal(kBoth)));
        AdjustDurability(modifier + bonus);
        DurabilityToDefence();
        const int f = GetUnitDefence(false);
        const int g = GetTankDefence();
        const int total = GetTotal(kBoth);
        if (traced) {
            TraceLine("編成データ");
            TraceList(kChannel, kListIndent);
        }
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s部隊防御力%d 戦車防御力%d", kIndent, "", f, g);
        FlaggedTrace(CFUSALANDBATTLE, kChannel, "%*s攻撃側ユニット%d　防御ユニット%d", kIndent, "", attackerUnits, total);
        // One of the two defences is enough, and an attack of 0 does not count as held. Against 30
        // unit points and 5 attacking units, the usual factor asks for a unit defence of 300 and
        // 15 units.
        const bool holdsUnits = unitAttack != 0 && static_cast<long long>(f) >= 1LL * factor * unitAttack;
        const bool holdsTanks = tankAttack != 0 && static_cast<long long>(g) >= 1LL * factor * tankAttack;
        if ((holdsUnits || holdsTanks) && total >= 1LL * kUnitsFactor * attackerUnits) {
            TraceLine(turnDraw ? "8倍以上編成終了" : "10倍以上編成終了");
            break;
        }
        // A step is a fifth of the present force, as from 20 to 24; when the kind adds nothing,
        // the next pass tries the following one.
        if (!AddUnitsOfKind(total + total / 5, kFillOrder[k], reference)) ++k;
    }
    // The slots still hold defence factors here, so ResetDurability is needed before they are used
    // as durabilities again.
    CommitAll();
}
