#pragma once
// A base's material move: the player picks a road neighbour a railway joins it to, then moves
// materials there or registers a regular transport in the material move dialog. The point panel's
// "物資移動" runs it, and so does the operation command 23 ("陸上作戦：臨時物動"), which is not
// the player's action of the step.
#include "platform/Types.h"

class CBase;
class CBasePoint;
class CMainFrame;
class CWnd;

// Runs the picker and the dialog; true when the dialog ended with a move or a registration.
bool RunMaterialMoveOrder(CWnd* parent, CBase& base);

// The order of the command's row in the operation order table; it always takes the command.
bool RunTemporaryTransportOrder(CMainFrame& frame, int command, CBasePoint* object);
