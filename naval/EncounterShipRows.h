#pragma once
// The nine rows of ships by kind that the encounter dialogs show of a force at sea: battleships,
// carriers, cruisers, small ships, seaplane tenders, large transports, transports, tankers and the
// rest, each counted over the ships at the force's position.
#include "platform/String.h"

class CBasePoint;
class CShipArray;

inline constexpr int kEncounterShipRows = 9;

// The row counts as "%d"; every row "0" without a force.
void FormatEncounterShipRows(const CShipArray& ships, CBasePoint* force, CString (&rows)[kEncounterShipRows]);
