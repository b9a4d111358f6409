#pragma once
// The main frame's data sheets, opened from any screen on the object the player points at: the
// open sheet is restored and shows the object, otherwise a new sheet opens on it (CMainFrame's
// Show… members, which tell the player when the sheet's view is not installed). Nothing happens
// while there is no main frame.
#include "platform/Types.h"

class CAir;
class CBase;
class CBasePoint;
class CClass;
class CCorps;
class CSF;
class CShip;
class CTF;

// "根拠地データ", "個艦データ", and the sheet of a map object by its class (a base, a fleet or a
// submarine force).
void ShowBaseDataSheet(CBase* base);
void ShowShipDataSheet(CShip* ship);
void ShowUnitDataSheet(CBasePoint* object);
// The sheets of a fleet and of a submarine force: FALSE when none opened.
BOOL ShowFleetInfoSheet(CTF* fleet);
BOOL ShowSubForceInfoSheet(CSF* force);
// "航空機データ" of an aircraft type, and the places that hold the type.
void ShowAirDataSheet(CAir* air);
void ShowAirPositionListSheet(CAir* air);
// The sheets of a ship class and of a land-weapon type, and their lists of ships and places.
void ShowClassDataSheet(CClass* shipClass);
void ShowCorpsDataSheet(CCorps* corps);
void ShowSameClassListSheet(CClass* shipClass);
void ShowCorpsPositionListSheet(CCorps* corps);
// The history sheets "史実" of a ship class, a land-weapon type and an aircraft type.
void ShowClassSpecSheet(CClass* shipClass);
void ShowTankSpecSheet(CCorps* corps);
void ShowAirSpecSheet(CAir* air);
