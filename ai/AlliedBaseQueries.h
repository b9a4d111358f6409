#pragma once
// The Allied computer player's queries over an array of bases (the document's bases, or a working
// list of candidates): where flying boats are wanted and where they come from, the airborne base,
// which bases may attack or send troops on, where the Soviet reinforcements go, the sectors and
// where the fleets strike. They keep no state.
#include "model/BaseArray.h"

class CWeather;

// --- the air deployment. PBY counts are both halves of the first flying-boat slot.
bool AllEmergence1PbyFull(const CBaseArray& bases);
bool AllPbyRelaysFull(const CBaseArray& bases);
int CountAlliedPby(const CBaseArray& bases);
int GetPbyRequirement(const CBaseArray& bases);
CBaseArray* CollectPbyShortBases(const CBaseArray& bases, const CWeather& weather, CBaseArray* out);
// Every base is a candidate, the target too: ChoosePbySource drops it.
CBaseArray* CollectPbySources(const CBaseArray& bases, const CBase& target, const CWeather& weather, CBaseArray* out);
// Over the list of candidates, from which the target is removed (never deleted).
CBase* ChoosePbySource(CBaseArray& bases, CBase* target);
// Over the list, in order.
CBase* FindAirborneBase(const CBaseArray& bases, const CBasePoint& target, const CWeather& weather);
void CollectAlliedAdvanceLinks(const CBaseArray& bases, CBaseArray& from, CBaseArray& to);

// --- land operations
// Empties out first.
CBaseArray* CollectAttackReadyBases(const CBaseArray& bases, const CWeather& weather, CBaseArray* out);
void CollectLandAdvanceLinks(const CBaseArray& bases, CBaseArray& from, CBaseArray& to);
CBaseArray* CollectSovietReinforcementBases(const CBaseArray& bases, CBaseArray* out);

// --- sea operations
CBaseArray* CollectSectorCentres(const CBaseArray& bases, CBaseArray* out);
CBaseArray* CollectSectorMembers(const CBaseArray& bases, int sectorNumber, CBaseArray* out);
CBaseArray* CollectFleetInterceptionBases(const CBaseArray& bases, CBaseArray* out, bool withoutCentres);
// Indices into the list; -1 when nothing qualifies.
int PickRandomSectorMember(const CBaseArray& bases, const CBase& base);
int PickRandomSectorCentre(const CBaseArray& bases);
CBaseArray* CollectReinforcementTargetsAscending(const CBaseArray& bases, CBaseArray* out);
CBaseArray* CollectReinforcementTargetsDescending(const CBaseArray& bases, CBaseArray* out);
CBase* SearchTarget(const CBaseArray& bases, const CBase& base, const CWeather& weather);
CBase* SearchFastTarget(const CBaseArray& bases);
CBase* SearchSlowTarget(const CBaseArray& bases);
