#pragma once
// The lives of the ships: when a ship was commissioned and when it was lost (or gave up its name,
// as the submarines renumbered in 1942), by the name the ship rows give it. A ship row may place
// a ship only in a scenario that opens inside its life.
#include <map>
#include <string>

#include "assets/scenario/Table.h"

class CShipLifeRows {
public:
    // No lives: every ship serves throughout.
    CShipLifeRows();
    // Columns name, commissioned, lost. Throws CTableError for an empty name or one longer than
    // a ship name, a name twice, a malformed date or a loss not after the commissioning. An empty
    // commissioning came before the war; an empty loss never came.
    explicit CShipLifeRows(CTable table);

    // Refuses the ship row (by its `name` cell) when a scenario opening on firstTurn finds the ship
    // not yet commissioned or lost already. A name without a life passes.
    void Check(const CTable& ships, int row, int scenario, int firstTurn) const;

private:
    CTable m_table;
    std::map<std::string, int> m_rows; // name -> row
};
