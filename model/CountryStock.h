#pragma once
// The home stock of a country: types in the order they came in, each with a count. The land-unit
// and aircraft stocks share this layout and their record; only the type differs. The stock does
// not own the types; the document's type arrays do, and a saved type is its index there.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/LoadedRange.h"
#include "model/OwningArrays.h"
#include "platform/Archive.h"
#include "platform/Object.h"

template <class TType, class TArray> class TCountryStock : public CObject {
public:
    // A home stock holds at most seven digits of any type either way (the screens print seven),
    // so the rules' additions to a loaded count stay within an int.
    static constexpr int kMaxLoadedCount = 9999999;
    static constexpr int kRecordVersion = 1;

    int GetSize() const { return static_cast<int>(m_types.size()); }
    // Null and 0 outside the entries.
    TType* GetType(int i) const { return IsEntry(i) ? m_types[static_cast<size_t>(i)] : nullptr; }
    int GetCount(int i) const { return IsEntry(i) ? m_counts[static_cast<size_t>(i)] : 0; }

    // -1 when absent.
    int FindType(const TType* type) const {
        for (int i = 0; i < GetSize(); ++i)
            if (m_types[static_cast<size_t>(i)] == type) return i;
        return -1;
    }
    int FindOrAddType(TType* type) {
        const int i = FindType(type);
        if (i >= 0) return i;
        m_types.push_back(type);
        m_counts.push_back(0);
        return GetSize() - 1;
    }
    // Changes to an index outside the entries are dropped: editor rows may run ahead of the stock.
    void AddCount(int i, int n) {
        if (IsEntry(i)) m_counts[static_cast<size_t>(i)] += n;
    }
    void SubCount(int i, int n) { AddCount(i, -n); }
    void SetCount(int i, int value) {
        if (IsEntry(i)) m_counts[static_cast<size_t>(i)] = value;
    }
    // The editor's new row: no type yet.
    int AppendEntry() { return FindOrAddBlank(); }
    void SetType(int i, TType* type) {
        if (IsEntry(i)) m_types[static_cast<size_t>(i)] = type;
    }
    void RemoveEntry(int i) {
        if (!IsEntry(i)) return;
        m_types.erase(m_types.begin() + i);
        m_counts.erase(m_counts.begin() + i);
    }
    void RemoveEmptyEntries() {
        for (int i = GetSize() - 1; i >= 0; --i)
            if (m_counts[static_cast<size_t>(i)] == 0) RemoveEntry(i);
    }
    void CopyFrom(const TCountryStock& other) {
        m_types = other.m_types;
        m_counts = other.m_counts;
    }

    // Storing writes the indices the link pass left (-1 where it did not run); loading leaves
    // the types null until the link pass. A record that breaks off throws CArchiveException and
    // leaves the stock as it was.
    void SerializeStock(CArchive& ar) {
        if (ar.IsStoring()) {
            ar << std::int32_t{kRecordVersion} << static_cast<std::int32_t>(GetSize());
            for (int i = 0; i < GetSize(); ++i) {
                const size_t k = static_cast<size_t>(i);
                ar << std::int32_t{k < m_savedIndex.size() ? m_savedIndex[k] : -1} << std::int32_t{m_counts[k]};
            }
            m_savedIndex.clear();
            return;
        }
        std::int32_t version = 0;
        ar >> version;
        const int n = ReadArrayCount(ar);
        // Growing as the entries arrive, so a damaged count runs into the end of the file.
        std::vector<int> saved;
        std::vector<int> counts;
        for (int i = 0; i < n; ++i) {
            std::int32_t index = 0, count = 0;
            ar >> index >> count;
            saved.push_back(index);
            counts.push_back(CheckLoaded(ar, count, -kMaxLoadedCount, kMaxLoadedCount));
        }
        m_types.assign(static_cast<size_t>(n), nullptr);
        m_counts = std::move(counts);
        m_savedIndex = std::move(saved);
    }
    // Storing runs before SerializeStock, loading after it.
    void SerializeLinks(CArchive& ar, const TArray& types) {
        if (ar.IsStoring()) {
            m_savedIndex.resize(m_types.size());
            for (size_t k = 0; k < m_types.size(); ++k)
                m_savedIndex[k] = m_types[k] ? types.IndexOfObject(m_types[k]) : -1;
            return;
        }
        for (size_t k = 0; k < m_types.size() && k < m_savedIndex.size(); ++k)
            m_types[k] = types.GetAtOrNull(m_savedIndex[k]);
        m_savedIndex.clear();
    }

protected:
    bool IsEntry(int i) const { return i >= 0 && i < GetSize(); }

    std::vector<TType*> m_types;
    std::vector<int> m_counts;
    std::vector<int> m_savedIndex; // only between the link pass and the record

private:
    int FindOrAddBlank() {
        m_types.push_back(nullptr);
        m_counts.push_back(0);
        return GetSize() - 1;
    }
};
