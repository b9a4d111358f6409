#pragma once
// The ship-name pool as the name rows give it: the built-in list of 1,240 entries in the game's
// layout, then the entries appended behind it.
#include <vector>

#include "assets/scenario/Table.h"
#include "platform/String.h"

class CShipNameRows {
public:
    // Columns index, type, name. Throws CTableError for a row the game could not use: an index out
    // of order (ships and schedules refer to entries by index), a name type the game does not know,
    // or a built-in entry of another type than its index range holds.
    explicit CShipNameRows(const CTable& table);
    CShipNameRows(const CShipNameRows&) = delete;
    CShipNameRows& operator=(const CShipNameRows&) = delete;

    int GetCount() const { return static_cast<int>(m_names.size()); }
    // An empty name stands for an entry that stays free.
    const CString& GetName(int index) const { return m_names.at(static_cast<size_t>(index)); }
    int GetType(int index) const { return m_types.at(static_cast<size_t>(index)); }

    // Replaces the program's pool with these entries, nothing in use and no use counts. The
    // built-in list in force before is in force again afterwards.
    void FillPool() const;

private:
    std::vector<CString> m_names;
    std::vector<int> m_types;
};
