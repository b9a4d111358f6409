#include "model/Rute.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/LoadedRange.h"
#include "model/OwningArrays.h"
#include "model/PointIndex.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CRute, CObject, 1)

namespace {

// Route ends are numbered over bases and countries only: a force as an end does not outlive a
// save, because forces are renumbered when the game is loaded.
bool IsRouteAnchor(const CBasePoint* point) { return IsBase(point) || IsCountry(point); }

// Within this many cells of base 0 a route counts as one of base 0's own round trips.
constexpr int kFirstBaseAttachCells = 3;

} // namespace

void CRute::Clear() {
    m_points.clear();
    m_points.shrink_to_fit();
    m_pStart = nullptr;
    m_pEnd = nullptr;
    m_nStartIndex = -1;
    m_nEndIndex = -1;
}

void CRute::Copy(const CRute& source) {
    if (this == &source) return;
    m_pStart = source.m_pStart;
    m_pEnd = source.m_pEnd;
    m_points = source.m_points;
}

int CRute::AddPoint(CPoint point) {
    m_points.push_back(point);
    return GetCount();
}

void CRute::RemovePoint(int i) {
    if (i < 0 || i >= GetCount()) return;
    m_points.erase(m_points.begin() + i);
    if (m_points.empty()) m_points.shrink_to_fit();
}

void CRute::InsertPoint(int i, CPoint point) {
    if (i < 0 || i > GetCount()) return;
    m_points.insert(m_points.begin() + i, point);
}

void CRute::SwapEnds() { std::swap(m_pStart, m_pEnd); }

void CRute::ReversePoints() { std::reverse(m_points.begin(), m_points.end()); }

void CRute::Reverse() {
    ReversePoints();
    SwapEnds();
}

int CRute::GetLength() const {
    int length = 0;
    for (size_t i = 1; i < m_points.size(); ++i)
        length += PointDistance(m_points[i - 1], m_points[i]);
    return length;
}

CString CRute::Format() const {
    auto endName = [](CBasePoint* point) -> CString {
        if (!point) return CString("なし");
        if (!IsRouteAnchor(point)) return CString();
        return point->GetDisplayName();
    };
    CString text;
    text.Format("%-13s->%-13s:", static_cast<const char*>(endName(m_pStart)),
                static_cast<const char*>(endName(m_pEnd)));
    for (const CPoint& p : m_points)
        text.AppendFormat("(%3d,%3d)", p.x, p.y);
    return text;
}

void CRute::Normalize(CBasePoint* firstBase) {
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        if (m_points[i] == m_points[i + 1]) {
            RemovePoint(static_cast<int>(i));
            return;
        }
    }
    AttachToFirstBase(firstBase);
}

void CRute::AttachToFirstBase(CBasePoint* firstBase) {
    if (m_pStart || m_pEnd || GetCount() < 2 || !firstBase) return;
    const CPoint offshore = firstBase->GetOffshorePoint();
    const CPoint position = firstBase->GetPosition();
    // Only the end that does not lie on the offshore point is measured; a route leaving from it is
    // not tried the other way round.
    CPoint other;
    if (m_points.front() == offshore)
        other = m_points.back();
    else if (m_points.back() == offshore)
        other = m_points.front();
    else
        return;
    if (PointDistance(other, position) <= kFirstBaseAttachCells) {
        m_pStart = firstBase;
        m_pEnd = firstBase;
    }
}

void CRute::FixupPointers(CArchive& ar) {
    if (const IPointIndex* points = GetPointIndexOf(ar)) FixupPointers(ar, *points);
}

void CRute::FixupPointers(CArchive& ar, const IPointIndex& points) {
    if (ar.IsStoring()) {
        m_nStartIndex = IsRouteAnchor(m_pStart) ? points.GetPointIndex(m_pStart) : -1;
        m_nEndIndex = IsRouteAnchor(m_pEnd) ? points.GetPointIndex(m_pEnd) : -1;
        return;
    }
    auto anchorAt = [&points](int index) -> CBasePoint* {
        CBasePoint* point = points.GetPointByIndex(index);
        return IsRouteAnchor(point) ? point : nullptr;
    };
    m_pStart = anchorAt(m_nStartIndex);
    m_pEnd = anchorAt(m_nEndIndex);
}

void CRute::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << static_cast<std::int32_t>(GetCount());
        for (const CPoint& p : m_points)
            ar << std::int32_t{p.x} << std::int32_t{p.y};
        ar << std::int32_t{m_nStartIndex} << std::int32_t{m_nEndIndex};
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    const int count = ReadArrayCount(ar);
    // Read in full before anything changes, so a cut record leaves the route as it was; the
    // points grow as they arrive, so a damaged count runs into the end of the file. A route runs
    // through cells of the map: the range checks square its coordinates.
    std::vector<CPoint> points;
    for (int i = 0; i < count; ++i) {
        std::int32_t x = 0, y = 0;
        ar >> x >> y;
        points.push_back(CheckLoadedCell(ar, CPoint(x, y)));
    }
    std::int32_t startIndex = -1, endIndex = -1;
    ar >> startIndex >> endIndex;
    Clear();
    m_points = std::move(points);
    m_nStartIndex = startIndex;
    m_nEndIndex = endIndex;
}

bool RoutesEqual(const CRute& a, const CRute& b) {
    if (a.m_pStart != b.m_pStart || a.m_pEnd != b.m_pEnd || a.GetCount() != b.GetCount()) return false;
    for (int i = 0; i < a.GetCount(); ++i)
        if (a.GetPoint(i) != b.GetPoint(i)) return false;
    return true;
}
