#pragma once
// What deleting a type does to the game before the type goes, the type staying in its array: it
// leaves every holder the game has, so that no pointer to it is left behind. The holders: the
// aircraft and land-unit lists of the main-map and US-mainland bases (with a continued land
// battle's attacker), the ships' class, aircraft and cargo (also in the organising screens'
// snapshots of a ship), the countries' home stocks, the production patterns, the regular patrols,
// the construction schedules and the history entries. A holder kind added to the game joins these
// (and the tests' census of holders).
class CAir;
class CClass;
class CCorps;
class CTamrelDoc;

void ForgetAirType(CTamrelDoc& doc, const CAir* type);
// The ships of the class take class 0, or class 1 when class 0 is the one forgotten, at full
// strength; their forces' speeds, ranges and loads follow.
void ForgetClass(CTamrelDoc& doc, const CClass* shipClass);
void ForgetCorpsType(CTamrelDoc& doc, const CCorps* type);
