#pragma once
// The operation command 13 ("海上作戦：入港") on a fleet or submarine force at sea: the player picks
// the port in the destination port dialog. With the scenario's automatic port entry the force is
// dissolved there; otherwise the player is asked "<name>\nを解散しますか？" and the force enters
// dissolved (Yes) or anchored (No). The entry is the player's action of the step; Cancel ends the
// order.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunEntryPortOrder(CMainFrame& frame, int command, CBasePoint* object);
