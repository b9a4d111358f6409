/*
 * Searches a list of routes by content or by end, and applies the route operations to each entry,
 * passing over null ones. Equality means the same ends and points, so a caller may pass a copy
 * instead of the listed object. The random picks first gather their candidates in list order, then
 * share one draw. FixupPointers has to run before Serialize when storing and after it when
 * loading, since a route's ends are saved only as indices.
 */
#include "model/RuteArray.h"

#include <vector>

#include "model/AppHelpers.h"
#include "model/BasePoint.h"

IMPLEMENT_SERIAL(CRuteArray, CObArrayOwner, 1)

namespace {

// The list positions that a home pick can be told to leave out.
constexpr int kHomeSlotFirst = 5;
constexpr int kHomeSlotLast = 6;

// One draw among the candidates; ten times as many values as candidates, as the game draws.
CRute* PickOne(const std::vector<CRute*>& candidates) {
    if (candidates.empty()) return nullptr;
    // With 3 candidates r is 0-29, and r / 10 gives ten values to each: 0-9 the first, 20-29 the
    // last.
    const int r = RandomBelow(10 * static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(r / 10)];
}

// route with its points reversed and its ends left where they are.
CRute PointsReversed(const CRute& route) {
    CRute reversed(route);
    reversed.ReversePoints();
    return reversed;
}

} // namespace

void CRuteArray::FixupPointers(CArchive& ar) {
    for (int i = 0; i < GetSize(); ++i)
        if (CRute* route = GetRoute(i)) route->FixupPointers(ar);
}

void CRuteArray::FixupPointers(CArchive& ar, const IPointIndex& points) {
    for (int i = 0; i < GetSize(); ++i)
        if (CRute* route = GetRoute(i)) route->FixupPointers(ar, points);
}

int CRuteArray::FindEqualRoute(const CRute& route) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CRute* candidate = GetRoute(i);
        if (candidate && RoutesEqual(*candidate, route)) return i;
    }
    return -1;
}

void CRuteArray::RemoveRoute(const CRute& route) {
    const int index = FindEqualRoute(route);
    if (index >= 0) RemoveOwnedElementAt(index);
}

void CRuteArray::ReplaceRoute(const CRute& route, const CRute& replacement) {
    const int index = FindEqualRoute(route);
    // The listed object stays in place and takes only ends and points, so pointers to it remain
    // valid.
    if (index >= 0) GetRoute(index)->Copy(replacement);
}

CRute* CRuteArray::GetRouteTo(const CBasePoint* end, int n) const {
    CRute* first = nullptr;
    int seen = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CRute* route = GetRoute(i);
        if (!route || route->m_pEnd != end) continue;
        // Tested before counting, so n = 0 returns the first match; with two matches, n = 2 falls
        // through to the first.
        if (seen == n) return route;
        if (!first) first = route;
        ++seen;
    }
    return first;
}

CRute* CRuteArray::PickRandomRouteTo(const CBasePoint* end) const {
    std::vector<CRute*> candidates;
    for (int i = 0; i < GetSize(); ++i) {
        CRute* route = GetRoute(i);
        if (route && route->m_pEnd == end) candidates.push_back(route);
    }
    return PickOne(candidates);
}

CRute* CRuteArray::PickRandomOtherRouteTo(const CBasePoint* end, const CRute* route) const {
    // The empty route only fills the place when route is null; it is then not compared.
    const CRute reversed = route ? PointsReversed(*route) : CRute();
    std::vector<CRute*> candidates;
    for (int i = 0; i < GetSize(); ++i) {
        CRute* candidate = GetRoute(i);
        if (!candidate || candidate->m_pEnd != end) continue;
        // Compared by content, so a second listed route with the same ends and points is left out
        // too.
        if (route && (RoutesEqual(*candidate, *route) || RoutesEqual(*candidate, reversed))) continue;
        candidates.push_back(candidate);
    }
    return PickOne(candidates);
}

CRute* CRuteArray::PickRandomHomeRoute(const CRute* route, int skipHomeSlots) const {
    const CRute reversed = route ? PointsReversed(*route) : CRute();
    std::vector<CRute*> candidates;
    for (int i = 0; i < GetSize(); ++i) {
        CRute* candidate = GetRoute(i);
        if (!candidate || !IsCountry(candidate->m_pEnd)) continue;
        if (route && (RoutesEqual(*candidate, *route) || RoutesEqual(*candidate, reversed))) continue;
        // i is the position in the whole list, not among the candidates, so removing an earlier
        // route changes which ones are skipped.
        if (skipHomeSlots && (i == kHomeSlotFirst || i == kHomeSlotLast)) continue;
        candidates.push_back(candidate);
    }
    return PickOne(candidates);
}

void CRuteArray::NormalizeAll(CBasePoint* firstBase) {
    // A route that loses a doubled point is not tied to the base in the same call; one with two
    // doubled points needs a third.
    for (int i = 0; i < GetSize(); ++i)
        if (CRute* route = GetRoute(i)) route->Normalize(firstBase);
}

void CRuteArray::AttachAllToFirstBase(CBasePoint* firstBase) {
    for (int i = 0; i < GetSize(); ++i)
        if (CRute* route = GetRoute(i)) route->AttachToFirstBase(firstBase);
}
