#pragma once
// The land-weapon types as the type rows give them, in array order: a type's row is its index,
// which unit stacks, stocks and rules keep.
#include <vector>

#include "assets/scenario/Table.h"
#include "model/Corps.h"

class CCorpsArray;

class CCorpsRows {
public:
    // Throws CTableError for a row the game could not use: an index out of order, a code outside
    // its table, a name longer than the editor holds, or a vehicle that weighs nothing (loading
    // divides by the weight).
    explicit CCorpsRows(const CTable& table);
    CCorpsRows(const CCorpsRows&) = delete;
    CCorpsRows& operator=(const CCorpsRows&) = delete;

    int GetCount() const { return static_cast<int>(m_types.size()); }
    const CCorps& GetType(int index) const { return m_types.at(static_cast<size_t>(index)); }

    // Replaces the array's types with copies of these; the array must own its elements.
    void FillArray(CCorpsArray& array) const;

private:
    std::vector<CCorps> m_types;
};
