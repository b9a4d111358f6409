#pragma once
// The operation commands 11 (a base's "揚搭") and 18 (a fleet's in port): the loading dialog over
// the Japanese ships of the port. OK counts as the player's action; Cancel ends the order.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunLoadingOrder(CMainFrame& frame, int command, CBasePoint* object);
