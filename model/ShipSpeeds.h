#pragma once
// The speeds line of a ship's data sheet.
#include "platform/String.h"

class CShip;
class CShipArray;

// "class:ship:slowest" of the ship's class speed, its battle speed and the slowest battle speed of
// the ships where it lies; the last "--" at a base or country (no force to keep up with), the last
// two "--" in dock or sunk.
void FormatShipSpeeds(const CShipArray& ships, const CShip& ship, CString& text);
