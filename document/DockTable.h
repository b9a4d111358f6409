#pragma once
// A yard's nine docks as the shipyard screen and its dialogs see them: the ship in each dock, the
// docks that lend their capacity to another dock's emergency work, and how many docks the yard's
// scale gives it. Docks are not records of their own: the table is built from the ships whenever
// it is needed and the assist flags are derived from the docked ships.
#include <memory>

#include "model/ShipArray.h"

class CBase;
class CClass;
class CTamrelDoc;

// Factory kinds that have docks: a civil yard builds merchant hulls only, a naval arsenal every
// other ship.
constexpr int kFactoryCivilShipyard = 3;
constexpr int kFactoryNavalArsenal = 4;
// Factory scale per dock.
constexpr int kScalePerDock = 100;

struct DockTable {
    static constexpr int kDocks = CShipArray::kDockCount;
    CShip* ships[kDocks] = {};
    bool assisting[kDocks] = {};
    int count = 0; // docks that exist: 0 .. count - 1
};

bool IsYard(const CBase& base);
// Factory scale / 100, never above nine.
int GetDockCount(const CBase& yard);
// Empties the table and fills it from the document's ships.
void LoadDockTable(const CTamrelDoc& doc, const CBase& yard, DockTable& table);
// Dock d assists when some docked ship has d as its assist dock.
void ComputeAssistFlags(DockTable& table);
int CountAssistingDocks(const DockTable& table);
// The one assisting dock when exactly one dock assists; -1 otherwise.
int FindOnlyAssistingDock(const DockTable& table);
// A ship that is going away leaves its dock entry; true when it had one.
bool ForgetDockedShip(DockTable& table, const CShip* ship);

// Whether the yard's kind takes the ship's class into its docks: merchant hulls only at a civil
// yard, everything else only at an arsenal.
bool YardTakesClass(int factoryKind, const CClass* shipClass);

// The ship leaves its task force or submarine force for the force's port base; the windows that
// show the force are told. Nothing happens to a ship lying at a base.
void MoveShipOutOfForce(CShip& ship);
// A ship from the port enters the dock with the work: out of its force, docked, and what it
// carries (aircraft, cargo, fuel, ammunition) handed to the yard.
void EnterDock(CShip& ship, int dock, int work);
// A new ship of the class with the name from the name dialog: no steps, fuel or weapon uses yet,
// its aircraft and cargo lists sized for the class. It is not yet in any dock or in the game.
std::unique_ptr<CShip> MakeNewConstruction(CClass* shipClass, int nameId, const CString& ownName);
