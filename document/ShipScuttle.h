#pragma once
// The player scuttles one of his ships from its data sheet.
class CShip;
class CTamrelDoc;

// A Japanese ship, unless it lies in a submarine force that is in port at a country (a boat on a
// far mission stays in the game).
bool CanScuttleShip(const CShip& ship);
// In the operation phase only: the ship leaves the game (the windows let go of it first) and a
// force left without ships goes with it. False, with nothing changed, otherwise, and for a ship
// that is not the document's.
bool ScuttleShip(CTamrelDoc& doc, CShip* ship);
