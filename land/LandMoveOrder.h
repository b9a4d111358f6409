#pragma once
// The player's operation command 20 ("陸上作戦：移動") on a base: the destination among its road
// neighbours in the base picker ("移動先選択"), then the land move dialog between the two. OK in
// the move dialog has moved the units and uses up the player's action of the step; Cancel in
// either dialog changes nothing.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunLandMoveOrder(CMainFrame& frame, int command, CBasePoint* object);
