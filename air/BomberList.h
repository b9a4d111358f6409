#pragma once
// A short-lived list of aircraft types with, per type, the aircraft available and the range in km
// taken for it, from which the computer's organisation picks a reach and an order to assign in.
// The list does not own the types.
#include <vector>

#include "platform/Object.h"

class CAir;
struct BomberKeyTypes;

class CBomberList : public CObject {
    DECLARE_SERIAL(CBomberList)
public:
    CBomberList() = default;

    // A listed type adds the count to its entry and keeps its range; a new one is appended.
    void Add(CAir* type, int count, int range);
    void CopyFrom(const CBomberList& other);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    // Null, 0 and 0 out of range.
    CAir* GetType(int index) const;
    int GetCount(int index) const;
    int GetRange(int index) const;

    int GetTotal() const;
    // The range of the entry at which the running sum of counts, walking the list in order, first
    // reaches ten; the key light bombers count half (rounded down). -1 when it never does.
    int GetRangeForTen(const BomberKeyTypes& keys) const;
    // The same with plain counts and a sum of three.
    int GetRangeForThree() const;
    // The aircraft of the entries whose range is at least the value.
    int CountWithRange(int range) const;

    // Longest range first; entries of equal range keep their order.
    void SortByRange();
    // The types that carry a torpedo on their 爆撃１ or 爆撃２ row first, each part in list order.
    void SortTorpedoFirst();
    // Twin-engine fighters, then land fighters, then the rest; within each group the latest
    // completion turn first (equal turns in list order), the types without one last in list order.
    void SortFighters();
    // PBYs, then Sunderlands, then the ship-borne seaplanes, each in list order, then the rest by
    // range, longest first.
    void SortForPatrol();

    // One line per entry: short name, range and count.
    void Trace(int channel, int indent) const;

private:
    struct Entry {
        CAir* type = nullptr;
        int count = 0;
        int range = 0;
    };
    int RangeAtRunningSum(int wanted, const BomberKeyTypes* keys) const;

    std::vector<Entry> m_entries;
};
