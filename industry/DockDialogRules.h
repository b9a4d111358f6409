#pragma once
// What the dock dialogs list and refuse, without a window: the docks a ship may take as its
// assist dock or release, the reason a ship of the port may not enter a dock, and the texts of a
// yard's dock rows. Docks are numbered 0-8 (the player sees 1-9); a dock table holds the ship in
// each dock or null.
#include <array>
#include <vector>

#include "model/ShipArray.h"
#include "platform/String.h"

class CBase;
class CClassArray;
class CShip;

using DockTable = std::array<CShip*, CShipArray::kDockCount>;
using DockFlags = std::array<bool, CShipArray::kDockCount>;

// Refusal codes of the dock dialogs (RefusalTexts).
constexpr int kRefusalNoOtherClass = 52;     // "他の艦型へは改装できません"
constexpr int kRefusalYardTakesNot = 54;     // "この艦型は入渠できません"
constexpr int kRefusalDockAssisting = 56;    // "このドックは緊急工事の支援をしています"
constexpr int kRefusalUndamaged = 59;        // "損害は受けていません"
constexpr int kRefusalEmergencyWorking = 60; // "緊急工事中です"

// The assist dock choice's two modes.
constexpr int kAssistRequest = 0;
constexpr int kAssistRelease = 1;

// What a ship of the port is chosen for.
constexpr int kPortChoiceRefit = 0;
constexpr int kPortChoiceRepair = 1;
constexpr int kPortChoiceScrap = 2;

// The factory kinds that have docks.
constexpr int kFactoryShipyard = 3;
constexpr int kFactoryNavalArsenal = 4;

struct AssistDockRow {
    int dock = 0;
    int refusal = 0; // 0: may be chosen
};

// Dock d assists when a docked ship of the table has d as its assist dock.
DockFlags ComputeDockAssistFlags(const DockTable& table);

// The docks below dockCount other than ownDock: in request mode all of them, an assisting dock
// refused, a dock whose ship has an assist dock of its own refused; in release mode only the
// assisting ones.
std::vector<AssistDockRow> ListAssistDocks(int mode, const DockTable& table, int dockCount, const DockFlags& assisting,
                                           int ownDock);

// Why the yard cannot take the ship for the work (0 when it can): a shipyard takes only merchant
// hulls, an arsenal every other ship; a refit needs another class of the same hull, a repair damage.
int RefuseYardHull(int factoryKind, const CShip& ship);
int RefusePortShip(int choice, const CShip& ship, int factoryKind, const CClassArray& classes);

// A dock's state: the ship's work with ":支援" when its dock assists, else stoppedSuffix when the
// ship is stopped; for an empty dock "未使用", or "緊急支援" when it assists.
CString FormatDockState(const CShip* ship, bool assisting, const char* stoppedSuffix);

// Dock number d + 1 in full-width digits, followed by suffix.
CString FormatDockNumber(int dock, const char* suffix);

// One dock row of a yard: whether the dock exists, its ship, and the six texts (work, ship, class,
// type, upper steps, hull steps) with the steps done and full for the step bars.
struct DockRow {
    bool exists = false;
    CShip* ship = nullptr;
    std::array<CString, 6> texts;
    int upperDone = 0;
    int upperFull = 0;
    int hullDone = 0;
    int hullFull = 0;
};
std::array<DockRow, CShipArray::kDockCount> MakeDockRows(const DockTable& table, int dockCount,
                                                         const DockFlags& assisting);

// A yard's row of the dock list: its name, factory, scale and the iron not moved this turn.
std::array<CString, 4> MakeYardListRow(CBase& yard);

// The yard's docks: its factory scale / 100, 0 to 9.
int DockCountOf(const CBase& yard);

// The part of a step bar of width pixels that is done; an empty bar for a full count of 0.
int StepBarDone(int done, int full, int width);
