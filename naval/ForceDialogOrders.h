#pragma once
// The operation commands 14 (a force at sea splits) and 19 (the forces in a port are
// reorganised): each opens its dialog over the force, and the order ends either way without
// counting as the player's action.
class CBasePoint;
class CMainFrame;

// The order of the command's row in the operation order table; it always takes the command.
bool RunForceDialogOrder(CMainFrame& frame, int command, CBasePoint* object);
