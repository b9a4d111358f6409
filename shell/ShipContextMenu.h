#pragma once
// The pop-up menu a ship row of a dialog opens on a right click (or the menu key): the ship's data
// sheet, the undo of its last port action when it has one, and with the check flag RIGHTCLICK a
// closing item. The dialog acts on the command it returns.
#include "platform/Geometry.h"

class CShip;
class CWnd;

// A command a dialog offers after the ship's own items, before the closing item.
struct ShipMenuItem {
    unsigned command;
    const char* text;
};

// Opens the menu at a screen point for owner and returns the command chosen, 0 when none.
int TrackShipContextMenu(CWnd& owner, const CShip& ship, CPoint screenPoint, bool offerUndo,
                         const ShipMenuItem* extra = nullptr);
