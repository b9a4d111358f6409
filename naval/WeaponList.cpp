/*
 * Keeps its entries in four parallel vectors, so one index names the same entry in all of them.
 * Whatever adds or removes an entry must change all four, because GetSize looks at m_keys alone.
 */
#include "naval/WeaponList.h"

#include "model/ClassTables.h"

IMPLEMENT_DYNAMIC(CWeaponList, CObject)

int CWeaponList::FindOrAdd(int key) {
    // After Append a key can stand twice; the search then answers the first of them.
    for (int i = 0; i < GetSize(); ++i)
        if (m_keys[static_cast<size_t>(i)] == key) return i;
    m_keys.push_back(key);
    m_counts.push_back(0);
    m_targetTypes.push_back(kNoTargetType);
    m_targetCounts.push_back(0);
    return GetSize() - 1;
}

void CWeaponList::AddCount(int index, int n) { m_counts[static_cast<size_t>(index)] += n; }

// The entries behind index move down by one, so indices held for them go stale.
void CWeaponList::RemoveAt(int index) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    m_keys.erase(m_keys.begin() + at);
    m_counts.erase(m_counts.begin() + at);
    m_targetTypes.erase(m_targetTypes.begin() + at);
    m_targetCounts.erase(m_targetCounts.begin() + at);
}

void CWeaponList::RemoveAll() {
    m_keys.clear();
    m_counts.clear();
    m_targetTypes.clear();
    m_targetCounts.clear();
}

void CWeaponList::Append(const CWeaponList& other) {
    // Copies first: other may be this list.
    const std::vector<int> keys = other.m_keys, counts = other.m_counts, types = other.m_targetTypes,
                           targets = other.m_targetCounts;
    m_keys.insert(m_keys.end(), keys.begin(), keys.end());
    m_counts.insert(m_counts.end(), counts.begin(), counts.end());
    m_targetTypes.insert(m_targetTypes.end(), types.begin(), types.end());
    m_targetCounts.insert(m_targetCounts.end(), targets.begin(), targets.end());
}

void CWeaponList::Describe(CString& text) const {
    text.Empty();
    for (int i = 0; i < GetSize(); ++i) {
        const int key = GetKey(i);
        // A key outside the weapon table gets an empty name, so a count of 3 prints as two spaces
        // and "3発".
        const char* name = key >= 0 && key < kShipWeaponCount ? kShipWeapons[key].name : "";
        text.AppendFormat(" %s %d発", name, GetCount(i));
    }
}
