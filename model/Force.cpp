/*
 * Carries out the parts of a force's state that need more than a one-line accessor: ending its sea
 * command, lowering its range and speed totals ship by ship, and linking its route and port
 * through a point index around save and load.
 */
#include "model/Force.h"

#include <algorithm>

#include "model/PointIndex.h"

IMPLEMENT_DYNAMIC(CForce, CBasePoint)

CForce::CForce() {
    m_ptPosition = CPoint(-1, -1);
    m_nSide = kSideJapan;
}

void CForce::SetSeaCommandDone() {
    m_bSeaCommandDone = 1;
    MarkForceShipsMoved(*this);
}

// The slowest and shortest-ranged ship sets the force's figures.
void CForce::UpdateRange(int n) { m_Totals.m_nRange = std::min(m_Totals.m_nRange, n); }
void CForce::UpdateCruiseSpeed(int n) { m_Totals.m_nCruiseSpeed = std::min(m_Totals.m_nCruiseSpeed, n); }
void CForce::UpdateBattleSpeed(int n) { m_Totals.m_nBattleSpeed = std::min(m_Totals.m_nBattleSpeed, n); }

void CForce::SerializeLinks(CArchive& ar) {
    if (const IPointIndex* points = GetPointIndexOf(ar)) SerializeLinks(ar, *points);
}

void CForce::SerializeLinks(CArchive& ar, const IPointIndex& points) {
    CBasePoint::SerializeLinks(ar, points);
    m_Move.FixupPointers(ar, points);
    // Storing turns the port pointer into an index and loading turns it back, so on load
    // m_nPortIndex must hold its saved value before this runs.
    if (ar.IsStoring())
        m_nPortIndex = GetBaseOrCountryIndex(points, m_pPortBase);
    else
        m_pPortBase = GetBaseOrCountryByIndex(points, m_nPortIndex);
}

void CForce::GetSeaCommandText(CString& text) { text = IsEnemyView(*this) ? "？" : GetDoneText(m_bSeaCommandDone); }
