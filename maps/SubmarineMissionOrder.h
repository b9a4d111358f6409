#pragma once
// The operation command 16 on a submarine force at sea: the force leaves the map on a special
// mission to the area it stands in. It counts as the player's action.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunSpecialMissionOrder(CMainFrame& frame, int command, CBasePoint* object);
