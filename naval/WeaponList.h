#pragma once
// Rounds or mounts per weapon group, with the target order given to each group: what a battle
// counts before it fires, and what one target receives from each group. Never saved.
#include <vector>

#include "model/Ship.h"
#include "platform/Object.h"
#include "platform/String.h"

class CWeaponList : public CObject, public IWeaponTally {
    DECLARE_DYNAMIC(CWeaponList)
public:
    CWeaponList() = default;
    ~CWeaponList() override = default;

    // The entry of the key; a new one (count 0, no target type, no targets) is appended when the
    // key is absent.
    int FindOrAdd(int key);
    void AddCount(int index, int n) override;
    int FindOrAddWeapon(int key) override { return FindOrAdd(key); }

    int GetSize() const { return static_cast<int>(m_keys.size()); }
    int GetKey(int index) const { return m_keys[static_cast<size_t>(index)]; }
    int GetCount(int index) const { return m_counts[static_cast<size_t>(index)]; }
    void SetCount(int index, int value) { m_counts[static_cast<size_t>(index)] = value; }
    int GetTargetType(int index) const { return m_targetTypes[static_cast<size_t>(index)]; }
    void SetTargetType(int index, int value) { m_targetTypes[static_cast<size_t>(index)] = value; }
    int GetTargetCount(int index) const { return m_targetCounts[static_cast<size_t>(index)]; }
    void SetTargetCount(int index, int value) { m_targetCounts[static_cast<size_t>(index)] = value; }
    void RemoveAt(int index);
    void RemoveAll();
    // Appends every entry of other with its four values, even a key already held.
    void Append(const CWeaponList& other);
    // " <weapon> <count>発" for every entry, in order.
    void Describe(CString& text) const;

    // No target type ordered.
    static constexpr int kNoTargetType = -1;

private:
    std::vector<int> m_keys;
    std::vector<int> m_counts;
    std::vector<int> m_targetTypes;
    std::vector<int> m_targetCounts;
};
