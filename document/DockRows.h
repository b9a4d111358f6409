#pragma once
// The texts the dock dialogs show of a yard's docks: a dock's state, its number as the player
// reads it, the rows of a yard's nine docks with their step counts, and a yard's row of the dock
// list.
#include <array>

#include "document/DockTable.h"
#include "platform/String.h"

class CBase;
class CShip;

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
std::array<DockRow, DockTable::kDocks> MakeDockRows(const DockTable& table);

// A yard's row of the dock list: its name, factory, scale and the iron not moved this turn.
std::array<CString, 4> MakeYardListRow(CBase& yard);

// The part of a step bar of width pixels that is done; none for a full count of 0.
int StepBarDone(int done, int full, int width);
