#pragma once
// What the ship-name choice offers and when it has to ask: the free names of the ship-name pool
// that suit a class (or all of them), the free numbered names of a class that has a numbered-name
// base, and whether a chosen name is already borne by a Japanese ship. Nothing here opens a
// window; the dialog (ShipRenameDlg.h) shows the rows and asks.
#include <vector>

#include "platform/Collections.h"
#include "platform/String.h"

class CClass;
class CShipNameArray;

// A ship's own name is kept in a field of this many bytes; no name longer than that is offered,
// and a typed one is cut to it.
inline constexpr int kShipNameFieldBytes = 12;
// The numbered names listed at once: the lowest free ones.
inline constexpr int kMaxNumberedNameRows = 100;

// One row of the list: the name shown and the name id a ship takes with it.
struct ShipNameRow {
    CString text;
    int nameId = 0;
};

// The name type of the pool that suits the class's ship type; -1 when the type has none (every
// name type is offered).
int GetShipNameCategory(const CClass& shipClass);

// The rows the dialog lists. A class with a numbered-name base gets its numbered names whatever
// the filter; any other gets the pool names of its category while the filter is on (1) and of
// every category while it is off (0). ships: the ships whose names count as borne (CShip
// elements; only Japanese ones count).
std::vector<ShipNameRow> ListShipNameChoices(const CClass& shipClass, int categoryFilter, const CShipNameArray& pool,
                                             const CObArray& ships);

// The pool's entries in pool order, except the Allied and reserved name types (8-15), entries of
// another type than category (unless it is -1), names some Japanese ship bears and names too long
// for the field.
std::vector<ShipNameRow> ListPoolNames(const CShipNameArray& pool, int category, const CObArray& ships);
// The numbered names base + 1, base + 2 … base + 999 that no Japanese ship bears, at most 100.
std::vector<ShipNameRow> ListNumberedNames(int base, const CObArray& ships);

// The player has to confirm a name id or a typed text that a Japanese ship already bears.
bool IsChosenNameInUse(const CObArray& ships, int nameId);
bool IsTypedNameInUse(const CObArray& ships, const char* text);
// The typed text as a ship's own name: cut to the field's bytes without splitting a character.
CString FitTypedShipName(const char* text);
