#pragma once
// The player's operation command 24 ("陸上作戦：上陸戦") on a fleet: the target among the main bases
// within 50 km of the fleet in the base picker, then the landing force dialog for that base and
// the fleet. OK lands what was entered: onto a base whose land battle goes on the force joins the
// attacking force there; otherwise the fleet's land command of the turn is used, the history entry
// of the attack opens and the land battle screen starts with the fleet as origin. Either way the
// order is the player's action of the step. Cancel in either dialog changes nothing, and so does a
// fleet or base that left the game while a dialog was open.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunLandingOrder(CMainFrame& frame, int command, CBasePoint* object);
