#pragma once
// The dated facts of the world tables: a base changing hands, a ship commissioned or lost, a
// railway opened. A fact holds in a scenario that opens on a later turn; on its own turn the
// scenario opens on the state before it, as the turn began (a base fought over on the first turn
// keeps the side that held it, a ship sunk in it is still afloat). Dates are game turns, 0 the
// first turn of the war.
#include "assets/scenario/Table.h"

// Whether the fact dated in the cell holds in a scenario whose first turn is firstTurn. An empty
// cell is a fact from before the war, which holds in every scenario.
bool HoldsAtStart(const CTable& table, int row, const char* column, int firstTurn);
// The same for a fact that may never come (a loss): an empty cell holds in no scenario.
bool CameBeforeStart(const CTable& table, int row, const char* column, int firstTurn);
