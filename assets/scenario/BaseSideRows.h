#pragma once
// The bases that changed hands during the war: from the row's date on the base is held by the
// row's side. bases.tsv gives the sides of 8 December 1941; a scenario that opens later takes every
// change dated before its first turn.
#include "assets/scenario/Table.h"

class CBaseArray;

class CBaseSideRows {
public:
    // Columns name, side, date. Throws CTableError for an empty name or one longer than a base
    // name, a side outside 0-3, a malformed date, or a base's rows out of date order or two on one
    // date.
    explicit CBaseSideRows(CTable table);

    // Gives each base the side of its last change before firstTurn. bases holds the main-map bases;
    // a name that is none of them throws CTableError.
    void Fill(CBaseArray& bases, int firstTurn) const;

private:
    CTable m_table;
};
