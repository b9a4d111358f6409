#pragma once
// What the ship data sheet runs of the screen folders above the shell.
class CShip;
class CWnd;

// A dialog of the ship, modal over the parent.
using ShipDialogRunner = void (*)(CWnd* parent, CShip& ship);
struct ShipDataParts {
    // The scrapping of the ship's aircraft; installed at start-up.
    ShipDialogRunner airScrapDlg = nullptr;
};
ShipDataParts& GetShipDataParts();
