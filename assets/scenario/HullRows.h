#pragma once
// The hull table as the hull rows give it, in the form the game puts in force with SetHullTable.
#include <span>
#include <vector>

#include "assets/scenario/Table.h"
#include "model/HullTable.h"
#include "platform/String.h"

class CHullRows {
public:
    // Columns hull, name, lower_steps. Throws CTableError for a row the game could not use: a hull
    // id out of order (the id is the row's place, and classes refer to it), more rows than hull
    // ids, or a hull that takes no damage.
    explicit CHullRows(const CTable& table);
    CHullRows(const CHullRows&) = delete;
    CHullRows& operator=(const CHullRows&) = delete;

    // Valid as long as this object lives.
    std::span<const HullSpec> GetSpecs() const { return m_specs; }

private:
    std::vector<CString> m_names;
    std::vector<HullSpec> m_specs;
};
