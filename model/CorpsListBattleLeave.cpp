// What the Allies keep at a base when they plan an attack or a move from it: the list's slots
// match the garrison's slot for slot, and its counts are the units that stay.
#include <algorithm>

#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListBattle.h"
#include "model/CorpsTables.h"

namespace {

// A fifth of what is kept already is kept more on each call.
constexpr int kAddFraction = 5;

// tenths of a tenth-scaled establishment, rounded half up.
int TenthsOf(int tenths, int establishment) { return (tenths * establishment + 5) / 10; }

// One slot's spare units added to what it keeps, up to what is still wanted: true when that is met,
// else the spare is all kept, wanted shrinks by it and added says some were.
bool KeepSpare(int& kept, int spare, int& wanted, bool& added) {
    // Returning true leaves added untouched, since the callers then report success at once.
    // Wanting 4 with 6 spare keeps 4 more; with 1 spare it keeps that one and still wants 3.
    if (spare >= wanted) {
        kept += wanted;
        return true;
    }
    kept += spare;
    wanted -= spare;
    if (spare != 0) added = true;
    return false;
}

} // namespace

// Sets the starting point for LeaveTanks and LeaveCombatUnits, which subtract what is kept already
// from their targets, so it belongs before them. A count not assigned here keeps its 0, which
// means the units may go.
void CCorpsListBattle::LeaveInitial(const CBase& base, bool tanksStay) {
    const CCorpsList& garrison = base.m_CorpsList;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* type = garrison.GetCorps(slot);
        if (!type) continue;
        switch (type->m_nKind) {
        case kCorpsKindAttack:
        case kCorpsKindSecurity:
            m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
            break;
        case kCorpsKindDefence:
            m_nCount[slot][kNotMoved] = garrison.GetCount(slot, kNotMoved);
            m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
            break;
        case kCorpsKindArmour:
            m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
            // Over a bad road the vehicles could not follow anyway.
            if (tanksStay) m_nCount[slot][kNotMoved] = garrison.GetCount(slot, kNotMoved);
            break;
        default:
            break;
        }
    }
}

// Takes the place of LeaveInitial: defence units are kept by quota here, and not-moved vehicles
// stay at 0.
void CCorpsListBattle::LeaveInitialForMove(const CBase& base, int tenths) {
    const CCorpsList& garrison = base.m_CorpsList;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* type = garrison.GetCorps(slot);
        if (!type) continue;
        switch (type->m_nKind) {
        case kCorpsKindAttack:
        case kCorpsKindSecurity:
        case kCorpsKindArmour:
            m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
            break;
        case kCorpsKindDefence: {
            m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
            // Seven tenths of an establishment of 25 are (175 + 5) / 10 = 18; with 4 moved defence
            // units, up to 14 not-moved ones are kept as well.
            const int need =
                TenthsOf(tenths, base.m_nLandEstablishment[CBase::kEstablishCombat]) - garrison.GetCount(slot, kMoved);
            if (need > 0) m_nCount[slot][kNotMoved] = std::min(need, garrison.GetCount(slot, kNotMoved));
            break;
        }
        default:
            break;
        }
    }
}

void CCorpsListBattle::LeaveTanks(const CBase& base, bool newestFirst) {
    const CCorpsList& garrison = base.m_CorpsList;
    // Vehicles kept already count towards the establishment. The loop assigns the not-moved counts
    // instead of adding to them, so these should be 0 on entry.
    int need = base.m_nLandEstablishment[CBase::kEstablishTanks] - GetVehicleTotal(kBoth);
    // Types of one completion turn count as one step of the order: only the first of them is kept.
    const CCorps* previous = nullptr;
    while (need > 0) {
        const int slot = newestFirst ? garrison.FindPrevVehicleByCompletion(previous)
                                     : garrison.FindNextVehicleByCompletion(previous);
        // The walk ran out of types before the establishment was met; what was found stays kept.
        if (slot < 0) return;
        previous = garrison.GetCorps(slot);
        const int there = garrison.GetCount(slot, kNotMoved);
        if (there >= need) {
            m_nCount[slot][kNotMoved] = need;
            return;
        }
        m_nCount[slot][kNotMoved] = there;
        need -= there;
    }
}

void CCorpsListBattle::LeaveCombatUnits(const CBase& base, int tenths) {
    const CCorpsList& garrison = base.m_CorpsList;
    // Troops already kept lower the need, so the method that makes the first choice has to run
    // earlier.
    int need = TenthsOf(tenths, base.m_nLandEstablishment[CBase::kEstablishCombat]) - GetDefenceTroopTotal(kBoth);
    if (need <= 0) return;
    const int security = garrison.FindKind(kCorpsKindSecurity);
    if (security >= 0) {
        const int there = garrison.GetCount(security, kNotMoved);
        // Security covers the need alone if it can: need 8 with 10 there keeps 8, with 5 there it
        // keeps 5 and leaves 3 for the attack units.
        if (there >= need) {
            m_nCount[security][kNotMoved] = need;
            return;
        }
        m_nCount[security][kNotMoved] = there;
        need -= there;
    }
    const int attack = garrison.FindKind(kCorpsKindAttack);
    if (attack >= 0) m_nCount[attack][kNotMoved] = std::min(garrison.GetCount(attack, kNotMoved), need);
}

bool CCorpsListBattle::AddLeaveUnits(const CCorpsList& garrison, std::initializer_list<int> kinds, bool zeroSpareAdds) {
    // The division rounds down: 23 kept units ask for 4 more, and fewer than 5 ask for none, which
    // returns false.
    int wanted = GetDefenceTroopTotal(kBoth) / kAddFraction;
    if (wanted == 0) return false;
    bool added = false;
    // The last kind follows its own rule below, so kinds must not be empty.
    const int last = *(kinds.end() - 1);
    for (int kind : kinds) {
        const int slot = garrison.FindKind(kind);
        if (slot < 0) continue;
        const int spare = garrison.GetCount(slot, kNotMoved) - m_nCount[slot][kNotMoved];
        if (kind == last) {
            // A last kind that has some but too few still counts as success: wanting 4 with 2
            // spare adds 2 and returns true. With none to spare the answer is whether an earlier
            // kind gave anything, unless zeroSpareAdds is set.
            if (spare < wanted && (spare < 0 || (spare == 0 && !zeroSpareAdds))) return added;
            m_nCount[slot][kNotMoved] += std::min(spare, wanted);
            return true;
        }
        if (KeepSpare(m_nCount[slot][kNotMoved], spare, wanted, added)) return true;
    }
    return added;
}

bool CCorpsListBattle::AddLeaveCombatUnits(const CBase& base) {
    return AddLeaveUnits(base.m_CorpsList, {kCorpsKindSecurity, kCorpsKindAttack}, false);
}

bool CCorpsListBattle::AddLeaveDefenceUnits(const CBase& base) {
    return AddLeaveUnits(base.m_CorpsList, {kCorpsKindSecurity, kCorpsKindDefence, kCorpsKindAttack}, true);
}

bool CCorpsListBattle::AddLeaveTanks(const CBase& base) {
    const CCorpsList& garrison = base.m_CorpsList;
    // Fixed before the walk, so vehicles added on the way do not raise the fifth: 12 kept vehicles
    // ask for 2 more.
    int wanted = GetVehicleTotal(kBoth) / kAddFraction;
    if (wanted == 0) return false;
    bool added = false;
    for (int slot = garrison.FindNextVehicleByCompletion(nullptr); slot >= 0;
         slot = garrison.FindNextVehicleByCompletion(garrison.GetCorps(slot))) {
        const int spare = garrison.GetCount(slot, kNotMoved) - m_nCount[slot][kNotMoved];
        if (KeepSpare(m_nCount[slot][kNotMoved], spare, wanted, added)) return true;
    }
    return added;
}

void CCorpsListBattle::LeaveServiceUnits(const CCorpsList& garrison, int kind, int requirement) {
    int need = requirement - GetKindCount(kind, kBoth);
    const int slot = garrison.FindKind(kind);
    // With nothing needed, not even the moved units are entered in the list.
    if (need <= 0 || slot < 0) return;
    // The moved units are kept in full even beyond the requirement, and only a shortfall draws on
    // the others: requirement 8 with 3 moved keeps those 3 and up to 5 not-moved.
    m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
    need -= garrison.GetCount(slot, kMoved);
    if (need > 0) m_nCount[slot][kNotMoved] = std::min(need, garrison.GetCount(slot, kNotMoved));
}

void CCorpsListBattle::LeaveMaintenance(const CBase& base) {
    LeaveServiceUnits(base.m_CorpsList, kCorpsKindMaintenance, base.m_nLandEstablishment[CBase::kEstablishMaintenance]);
}

void CCorpsListBattle::LeaveEngineers(const CBase& base) {
    LeaveServiceUnits(base.m_CorpsList, kCorpsKindEngineer, base.m_nLandEstablishment[CBase::kEstablishEngineers]);
}

void CCorpsListBattle::LeaveMilitiaAndAirborne(const CBase& base) {
    const CCorpsList& garrison = base.m_CorpsList;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* type = garrison.GetCorps(slot);
        if (!type || (type->m_nKind != kCorpsKindMilitia && type->m_nKind != kCorpsKindAirborne)) continue;
        // Both counts are taken over whole, without regard to an establishment.
        m_nCount[slot][kNotMoved] = garrison.GetCount(slot, kNotMoved);
        m_nCount[slot][kMoved] = garrison.GetCount(slot, kMoved);
    }
}
