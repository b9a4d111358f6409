#pragma once
// The Allied construction schedules of a scenario: the US ships, the British ships and the British
// submarines, each entry a class, an optional designated name and the turn from which it may be
// built.
#include "assets/scenario/Table.h"

class CTamrelDoc;

class CScheduleRows {
public:
    // Columns schedule (us, uk or uksub), name, class, due, scenarios. Throws CTableError for an
    // unknown schedule, a malformed date or scenario list.
    explicit CScheduleRows(CTable table);

    // Appends the scenario's entries due after its first turn (doc's header) to doc's three
    // schedules in row order, none built: a ship due by then is afloat. doc holds
    // the classes and the program's pool the names. Throws CTableError for a class doc does not
    // have, one of another navy than its schedule builds (US classes for us, other Allied classes
    // for uk, their submarines for uksub), or a name that is no pool entry of the name type the
    // class draws from.
    void Fill(CTamrelDoc& doc, int scenario) const;

private:
    CTable m_table;
};
