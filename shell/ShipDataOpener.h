#pragma once
// Opens the ship data sheet from anywhere in the game, and what the sheet runs of the screen
// folders above the shell.
class CShip;
class CWnd;

// The open sheet is restored and handed the ship, else a new sheet opens on it; the stand-in
// notice while the sheet's view is not installed. Nothing for null.
void ShowShipData(CShip* ship);

// A dialog of the ship, modal over the parent.
using ShipDialogRunner = void (*)(CWnd* parent, CShip& ship);
struct ShipDataParts {
    // The scrapping of the ship's aircraft; installed at start-up.
    ShipDialogRunner airScrapDlg = nullptr;
};
ShipDataParts& GetShipDataParts();
