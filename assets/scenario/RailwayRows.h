#pragma once
// The railways a scenario opens with: pairs of main-map bases that the railway section table
// knows, so that each is drawn on the map, each laid from its opening on.
#include "assets/scenario/Table.h"

class CTamrelDoc;

class CRailwayRows {
public:
    // Columns section, base1, base2, opened, scenarios. Throws CTableError for a section row the
    // game does not have, a pair that is not the section's (either order), a malformed opening date
    // (empty: open before the war) or a malformed scenario list.
    explicit CRailwayRows(CTable table);

    // Appends the scenario's railways open on its first turn (doc's header) to doc's railway array,
    // with no line under construction.
    // doc holds the main-map bases; a name that is none of them throws CTableError.
    void Fill(CTamrelDoc& doc, int scenario) const;

private:
    CTable m_table;
};
