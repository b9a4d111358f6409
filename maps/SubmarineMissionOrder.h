#pragma once
// The operation command 16 on a submarine force at sea: the force leaves the map on a special
// mission to the area it stands in. It counts as the player's action.
class CBasePoint;
class CMainFrame;

// False for any other command, which the caller then carries out itself.
bool RunSpecialMissionOrder(CMainFrame& frame, int command, CBasePoint* object);
