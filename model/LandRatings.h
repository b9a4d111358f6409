#pragma once
// How the Allied planner sizes up a land-unit list before it attacks, lands, resumes a battle or
// moves troops: the list's defence in a base's positions, its fire aimed by what the enemy is
// made of, and the strike a neighbouring Japanese garrison could make on a base.
#include "model/CorpsListBattle.h"

class CBase;
class CBasePoint;
class CSinarioHeader;
class CWeather;

// The three anti-tank flags that add to a list's anti-tank fire.
struct AntiTankFlags {
    int bazooka = 0;
    int infantryHeat = 0;
    int tankHeat = 0;
};
// The Allies' bazookas reach the Pacific front only.
AntiTankFlags AlliedAntiTankFlags(const CSinarioHeader& header, const CBase& target);
AntiTankFlags JapaneseAntiTankFlags(const CSinarioHeader& header);

struct LandDefence {
    int unit = 0;
    int tank = 0;
};
struct LandAttack {
    int unit = 0;
    int tank = 0;
};

// The list standing at the base: troops man the positions (their count sets the fortification's
// share), weatherBonus is the terrain's under the weather, approach the side the enemy comes from
// (a base, a fleet, or null). The durabilities end as defence factors. withoutServiceUnits leaves
// engineers and maintenance units out of the troop defence.
LandDefence RateLandDefence(CCorpsListBattle& list, const CBase& base, int troops, int weatherBonus,
                            const CBasePoint* approach, bool withoutServiceUnits);
// The list's fire with its supply over the counts k, aimed by the enemy's make-up over both counts:
// the list's shares are set.
LandAttack RateLandAttack(CCorpsListBattle& list, const CCorpsList& enemy, int k, const AntiTankFlags& flags);

// What a Japanese neighbour could throw at the base: its garrison with its ammunition, without
// defence, engineer, maintenance and militia units, the moved units left out when zeroMoved, and
// the vehicles left home over a road of grade 3 or worse to the base.
CCorpsListBattle MakeThreatList(const CBase& neighbour, const CBase& base, bool zeroMoved);

// Grade 3 and worse roads carry no vehicles to an attack.
constexpr int kBadRoadGrade = 3;
bool IsBadRoad(const CBase& from, const CBase& to);
