#pragma once
// The aircraft types as the type rows give them, in array order: a type's row is its index, which
// bases, fleets, production and rules keep.
#include <vector>

#include "assets/scenario/Table.h"
#include "model/Air.h"

class CAirArray;

class CAirRows {
public:
    // Throws CTableError for a row the game could not use: an index out of order, a code outside
    // its table, a name longer than the editor holds, a mission row that flies with a bomb outside
    // the bomb table, or a type that needs no maintenance.
    explicit CAirRows(const CTable& table);
    CAirRows(const CAirRows&) = delete;
    CAirRows& operator=(const CAirRows&) = delete;

    int GetCount() const { return static_cast<int>(m_types.size()); }
    const CAir& GetType(int index) const { return m_types.at(static_cast<size_t>(index)); }

    // Replaces the array's types with copies of these; the array must own its elements.
    void FillArray(CAirArray& array) const;

private:
    std::vector<CAir> m_types;
};
