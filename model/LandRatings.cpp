/*
 * Turns land lists into defence and fire figures that can be set against each other. Rating
 * changes the list passed in: a defence rating leaves defence factors in place of its
 * durabilities, a fire rating leaves its shares set. A threat list is a separate copy of a
 * neighbour's garrison, so it can be cut down and rated without touching that garrison.
 */
#include "model/LandRatings.h"

#include "model/Base.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"

AntiTankFlags AlliedAntiTankFlags(const CSinarioHeader& header, const CBase& target) {
    AntiTankFlags flags;
    flags.bazooka = target.IsPacificRegion() ? header.m_bBazooka : 0;
    return flags;
}

AntiTankFlags JapaneseAntiTankFlags(const CSinarioHeader& header) {
    AntiTankFlags flags;
    flags.infantryHeat = header.m_bInfantryHeat;
    flags.tankHeat = header.m_bTankHeat;
    return flags;
}

LandDefence RateLandDefence(CCorpsListBattle& list, const CBase& base, int troops, int weatherBonus,
                            const CBasePoint* approach, bool withoutServiceUnits) {
    const int bonus = CBase::GetFortificationDefence(base.GetFortificationRatio(troops)) + weatherBonus +
                      base.GetApproachBonus(approach);
    // The reset comes first so that a list rated before does not carry its earlier bonus along.
    list.ResetDurability();
    list.AdjustDurability(bonus);
    list.DurabilityToDefence();
    return {list.GetUnitDefence(withoutServiceUnits), list.GetTankDefence()};
}

LandAttack RateLandAttack(CCorpsListBattle& list, const CCorpsList& enemy, int k, const AntiTankFlags& flags) {
    list.SetTargetShares(enemy, CCorpsList::kBoth);
    const int unit = list.GetAntiPersonnelPowerWithAmmo(k);
    const int tank = list.GetAntiTankPowerWithAmmo(k, flags.bazooka, flags.infantryHeat, flags.tankHeat);
    return {list.ScaleByUnitShare(unit), list.ScaleByTankShare(tank)};
}

// Higher grades are worse: grade 2 still lets vehicles through, grade 3 does not.
bool IsBadRoad(const CBase& from, const CBase& to) { return from.GetRoadGrade(&to) >= kBadRoadGrade; }

CCorpsListBattle MakeThreatList(const CBase& neighbour, const CBase& base, bool zeroMoved) {
    CCorpsListBattle list;
    list.SetFromList(neighbour.m_CorpsList);
    list.SetAmmo(neighbour.GetStock(kMaterialAmmunition, CBase::kNotMoved));
    list.ClearNonAttackKinds(CCorpsList::kBoth);
    if (zeroMoved) list.ClearCounts(CCorpsList::kMoved);
    if (IsBadRoad(neighbour, base)) list.ClearVehicles();
    return list;
}
