#pragma once
// The land side of an airborne drop ordered by the player, and of one the Allies make on a
// Japanese base.
// - The joint attack: the base picker "協同攻撃元選択" over the places the attack may come from,
//   then, for a base next to the target, the invasion force dialog with the paratroops, or, for a
//   fleet near it, the landing force dialog. OK gives the organiser the plan (the invasion units,
//   the base, the target), or the landing ships with the plan (none, the fleet, the target). Cancel
//   in a dialog brings the picker back; Cancel of the picker gives nothing.
// - The defence against Allied paratroops: the defence force dialog over the base, with the land
//   force joining them.
#include <memory>

class CAirOrganize;
class CBase;
class CBasePoint;
class CBasePointArray;
class CCorpsList;
class CCorpsListPlus;
class CMainFrame;

// True when the organiser was given the plan. Nothing is taken from a base or a ship here: the
// units leave when the battle opens. False too when the game, the target or the chosen place left
// while a dialog was open.
bool RunAirborneJointAttack(CMainFrame& frame, CAirOrganize& organiser, CBase* target, CBasePointArray& candidates);

// The defence the player organises; null for none (Esc, or no base).
std::unique_ptr<CCorpsListPlus> RunAirborneDefence(CMainFrame& frame, CBasePoint* origin, CBase* target,
                                                   CCorpsList* attackers, CCorpsList* paratroops);
