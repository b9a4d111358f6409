#include "assets/scenario/ShipNameRows.h"

#include <string>

#include "model/ShipName.h"
#include "model/ShipNameArray.h"

namespace {

// The name type the built-in layout gives the index; -1 behind the built-in list.
int GetBuiltInType(int index) {
    for (const ShipNameTypeRange& range : kBuiltInShipNameRanges)
        if (index >= range.first && index <= range.last) return range.nameType;
    return -1;
}

} // namespace

CShipNameRows::CShipNameRows(const CTable& table) {
    table.RequireColumns({"index", "type", "name"});
    const int count = table.GetRowCount();
    m_names.reserve(static_cast<size_t>(count));
    m_types.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        table.CheckRowIndex(row, "index");
        const int type = table.GetInt(row, "type", 0, kShipNameTypeCount - 1);
        const int builtIn = GetBuiltInType(row);
        if (builtIn >= 0 && type != builtIn)
            table.Fail(row, "type",
                       "built-in entry " + std::to_string(row) + " lies in the range of type " +
                           std::to_string(builtIn));
        m_names.push_back(table.GetText(row, "name"));
        m_types.push_back(type);
    }
}

void CShipNameRows::FillPool() const {
    // The pool copies the built-in texts when it is reset, so the list need only live that long.
    std::vector<const char*> builtIn;
    const int builtInCount = GetCount() < kBuiltInShipNameCount ? GetCount() : kBuiltInShipNameCount;
    for (int i = 0; i < builtInCount; ++i) {
        const CString& name = m_names[static_cast<size_t>(i)];
        builtIn.push_back(name.IsEmpty() ? nullptr : name.GetString());
    }
    const auto previous = SetBuiltInShipNames(builtIn);
    ResetShipNamePool();
    SetBuiltInShipNames(previous);

    CShipNameArray& pool = GetShipNamePool();
    for (int i = kBuiltInShipNameCount; i < GetCount(); ++i) {
        CShipName* entry = pool.GetAtOrNull(pool.AppendEmpty());
        if (!m_names[static_cast<size_t>(i)].IsEmpty()) entry->m_strName = m_names[static_cast<size_t>(i)];
        entry->m_nNameType = m_types[static_cast<size_t>(i)];
    }
}
