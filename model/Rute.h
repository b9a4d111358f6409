#pragma once
// A sea route: the cells a fleet or submarine force sails through, with the map object it leaves
// and the one it makes for. Bases and countries keep lists of them, every task force keeps its
// initial ones, and a force's movement state is one (CRuteMove).
#include <vector>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/String.h"

class CBasePoint;
class IPointIndex;

class CRute : public CObject {
    DECLARE_SERIAL(CRute)
public:
    static constexpr int kRecordVersion = 1;

    CRute() = default;
    CRute(const CRute& other) : CObject() { Copy(other); }
    CRute& operator=(const CRute& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    ~CRute() override = default;

    void Init() { Clear(); }
    // No points, no ends, no saved indices.
    void Clear();
    // Ends and points of the source; the saved indices stay, as they belong to this record.
    void Copy(const CRute& source);

    int GetCount() const { return static_cast<int>(m_points.size()); }
    // The caller keeps 0 <= i < GetCount().
    CPoint GetPoint(int i) const { return m_points[static_cast<size_t>(i)]; }
    CPoint GetAt(int i) const { return GetPoint(i); }
    // Returns the new count.
    int AddPoint(CPoint point);
    // An index outside the points changes nothing.
    void RemovePoint(int i);
    // Before point i; i = GetCount() appends. An index outside 0..GetCount() changes nothing.
    void InsertPoint(int i, CPoint point);
    void SwapEnds();
    void ReversePoints();
    // The same route sailed the other way.
    void Reverse();

    // Each leg rounded to whole cells on its own, as the range checks count it.
    int GetLength() const;
    // "start->end:" then every point, for the editors' lists.
    CString Format() const;

    // Old scenarios carry doubled points and routes of base 0 without their ends; one doubled
    // point goes per call, and an unattached route is tied to firstBase when it leaves from (or
    // returns to) its offshore point and ends within 3 cells of it.
    void Normalize(CBasePoint* firstBase);
    // The tying alone, without looking for doubled points.
    void AttachToFirstBase(CBasePoint* firstBase);

    // Ends to point indices before storing, and back after loading, through the document attached
    // to the archive; only bases and countries are numbered, any other end is saved as none. An
    // archive without a document leaves the ends alone.
    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& points);

    void Serialize(CArchive& ar) override;

    CBasePoint* m_pStart = nullptr; // not owned
    CBasePoint* m_pEnd = nullptr;   // not owned
    int m_nStartIndex = -1;         // the ends as point indices, only around save and load
    int m_nEndIndex = -1;

private:
    std::vector<CPoint> m_points;
};

// Same ends, same points in the same order.
bool RoutesEqual(const CRute& a, const CRute& b);
