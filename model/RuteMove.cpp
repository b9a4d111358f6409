#include "model/RuteMove.h"

#include <cstdint>

#include "model/AppHelpers.h"
#include "model/LineStepper.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CRuteMove, CRute, 1)

namespace {

struct MoveState {
    CLineStepper stepper;
    // Distances are straight lines from here: the cell the turn's move began on, then each route
    // point passed, so every leg is rounded on its own as the range checks count it.
    CPoint origin;
    int carried = 0;
    int allowance = 0;
    int endReached = 0;
};

MoveState& SharedState() {
    static MoveState state;
    return state;
}

// The state moves walk: the shared one, or the innermost scope's own.
MoveState*& CurrentState() {
    static MoveState* current = &SharedState();
    return current;
}

MoveState& State() { return *CurrentState(); }

constexpr CPoint kNoPoint{kNoPointCoord, kNoPointCoord};

bool IsCell(CPoint p) { return p.x != kNoPointCoord; }

} // namespace

struct CRuteMove::OwnStateScope::Impl {
    MoveState own;
    MoveState* outer = nullptr;
};

CRuteMove::OwnStateScope::OwnStateScope() : m_impl(std::make_unique<Impl>()) {
    m_impl->outer = CurrentState();
    CurrentState() = &m_impl->own;
}

CRuteMove::OwnStateScope::~OwnStateScope() { CurrentState() = m_impl->outer; }

void CRuteMove::Clear() {
    CRute::Clear();
    m_nSegment = -1;
}

void CRuteMove::SetRoute(const CRute& route) {
    Copy(route);
    m_nSegment = -1;
}

void CRuteMove::SetMoveAllowance(int distance) {
    State().carried = 0;
    State().allowance = distance;
}

void CRuteMove::SetMoveOrigin(CPoint point) { State().origin = point; }
CPoint CRuteMove::GetMoveOrigin() { return State().origin; }
int CRuteMove::GetMoveAllowance() { return State().allowance; }
int CRuteMove::GetCarriedDistance() { return State().carried; }
int CRuteMove::IsEndReached() { return State().endReached; }

bool CRuteMove::HasAdvanced() {
    const MoveState& s = State();
    const CPoint here = s.stepper.GetPoint();
    const int sinceOrigin = IsCell(here) ? PointDistance(s.origin, here) : 0;
    return sinceOrigin + s.carried >= 1;
}

void CRuteMove::SeekPosition(CPoint position) {
    MoveState& s = State();
    s.endReached = 0;
    if (m_nSegment < 0) return;
    const int count = GetCount();
    for (; m_nSegment <= count - 2; ++m_nSegment) {
        s.stepper.Setup(GetPoint(m_nSegment), GetPoint(m_nSegment + 1));
        if (s.stepper.AdvanceTo(position)) return;
    }
    // Not on the route from here on: stand on its last point, on its last segment.
    if (count >= 2) {
        m_nSegment = count - 2;
        s.stepper.Setup(GetPoint(count - 2), GetPoint(count - 1));
        s.stepper.AdvanceTo(GetPoint(count - 1));
    } else {
        const CPoint last = count == 1 ? GetPoint(0) : kNoPoint;
        s.stepper.Setup(last, last);
    }
}

CPoint CRuteMove::PeekNextPoint() {
    MoveState& s = State();
    const int count = GetCount();
    if (m_nSegment < 0) {
        if (count > 0) return GetPoint(0);
        s.endReached = 1;
        return kNoPoint;
    }
    const CPoint next = s.stepper.PeekNextPoint();
    if (IsCell(next)) return s.allowance - PointDistance(s.origin, next) >= 0 ? next : kNoPoint;
    if (m_nSegment >= count - 2) {
        s.endReached = 1;
        return kNoPoint;
    }
    // At a vertex with another segment to come: the first cell of that segment, if the allowance
    // left at the vertex still reaches it.
    const CPoint vertex = GetPoint(m_nSegment + 1);
    const int left = s.allowance - PointDistance(s.origin, vertex);
    CLineStepper ahead;
    ahead.Setup(vertex, GetPoint(m_nSegment + 2));
    const CPoint first = ahead.PeekNextPoint();
    // A doubled route point makes an empty segment with no first cell; the force waits there.
    if (!IsCell(first)) return kNoPoint;
    return left - PointDistance(vertex, first) >= 0 ? first : kNoPoint;
}

int CRuteMove::Advance(CPoint& cell) {
    MoveState& s = State();
    const int count = GetCount();
    if (m_nSegment < 0) {
        if (count == 0) {
            cell = kNoPoint;
            return 0;
        }
        s.stepper.Setup(GetPoint(0), GetPoint(count > 1 ? 1 : 0));
        cell = GetPoint(0);
        m_nSegment = 0;
        s.origin = cell;
        return 0;
    }
    s.stepper.Advance();
    cell = s.stepper.GetPoint();
    if (!IsCell(cell)) {
        ++m_nSegment;
        if (m_nSegment >= count - 1) {
            cell = CPoint(0, 0);
            return 0;
        }
        const int d = PointDistance(s.origin, GetPoint(m_nSegment));
        s.carried += d;
        s.allowance -= d;
        s.origin = GetPoint(m_nSegment);
        s.stepper.Setup(s.origin, GetPoint(m_nSegment + 1));
        s.stepper.Advance();
        cell = s.stepper.GetPoint();
        if (!IsCell(cell)) return 0;
    }
    if (PointDistance(s.origin, cell) + s.carried >= kReportCells) {
        s.carried -= kReportCells;
        return 1;
    }
    return 0;
}

void CRuteMove::Serialize(CArchive& ar) {
    CRute::Serialize(ar);
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nSegment};
        return;
    }
    std::int32_t version = 0, segment = -1;
    ar >> version >> segment;
    m_nSegment = segment;
}
