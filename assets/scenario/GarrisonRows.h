#pragma once
// The aircraft and land units at the main bases on a start date, one row per base by name and
// start group (the opening's, 1, 6, 7, 8, 9, for an empty `scenarios`). A base without a row of
// the scenario's start holds none.
#include <string>
#include <vector>

#include "assets/scenario/Table.h"
#include "assets/scenario/TypeCountCell.h"

class CAirRows;
class CCorpsRows;
class CTamrelDoc;

class CGarrisonRows {
public:
    // Throws CTableError for a row the game could not use: a name twice in one start group, a type
    // no row names, more types than the lists hold, a count outside 1-999, a scenario list of two
    // start groups.
    CGarrisonRows(const CTable& table, const CCorpsRows& corps, const CAirRows& air);
    CGarrisonRows(const CGarrisonRows&) = delete;
    CGarrisonRows& operator=(const CGarrisonRows&) = delete;

    // Puts the units of the scenario's rows into the document's main bases, whose links must be set
    // already; the types
    // are the document's, at the indices of the type rows. Throws CTableError for a name that is
    // no main base and for units the base cannot hold: more land units than its area holds, more
    // runway aircraft than its airfield, aircraft its airfield or anchorage cannot take, units of
    // the other side, or Sunderlands where every load clears them.
    void Fill(CTamrelDoc& doc, int scenario) const;

private:
    struct Row {
        std::string name;
        std::vector<CTypeCount> air;
        std::vector<CTypeCount> land;
    };

    CTable m_table;
    std::vector<Row> m_rows;
};
