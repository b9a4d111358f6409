#pragma once
// The two ways a fleet comes to shell a base. The player's operation command 25 ("陸上作戦：艦砲射撃"):
// the target among the bases within 50 km of the fleet, then the final distance of the approach;
// OK in both uses the fleet's land command of the turn, opens the history entry and switches to
// the bombardment screen; Cancel in either changes nothing. And the Allied planner's TurnStep::AlliedBombardment:
// the base blinks while the player is told, then the same entry and screen, the screen choosing
// the distance itself.
class CBase;
class CBasePoint;
class CMainFrame;
class CTF;

// The order of the command's row in the operation order table; it always takes the command.
bool RunShoreBombardmentOrder(CMainFrame& frame, int command, CBasePoint* object);

// False when no bombardment runs (no fleet or base, or the screen could not open): the Allied
// action then ends at once.
bool StartAlliedBombardment(CMainFrame& frame, CTF* fleet, CBase* base);
