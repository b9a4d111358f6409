#pragma once
// The player's land battles ordered on a base from the operation pop-up:
// - command 21 ("陸上作戦：陸戦"): the target among the base's road neighbours in the base picker
//   (invasion mode), then the invasion force dialog. OK: when a battle goes on at the target the
//   force leaves the base and joins its stack, and the step ends; otherwise the battle's history
//   entry opens and the land battle screen starts with the base, the target and the force.
// - command 22 ("陸上作戦：再戦"): the battle that goes on at the base is renewed for this turn and
//   its screen starts with the base's stack alone.
// Each uses up the player's action of the step; Cancel anywhere changes nothing, and so does OK
// when the base or the target left the game while a dialog was open.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunInvasionOrder(CMainFrame& frame, int command, CBasePoint* object);
