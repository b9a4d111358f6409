#pragma once
// The point panel's "物資移動" for a base: the player picks a road neighbour a railway joins it to,
// then moves materials there or registers a regular transport in the material move dialog.
#include "platform/Types.h"

class CBase;
class CWnd;

// Runs the picker and the dialog; true when the dialog ended with a move or a registration.
bool RunMaterialMoveOrder(CWnd* parent, CBase& base);
