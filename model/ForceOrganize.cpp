/*
 * Keeps the state of one route plot, from the choice of ships to the finished force. The origin,
 * kind, mode and, for a base origin, the ships are set first; BeginPlot then lays down the
 * departure point and fixes the range. After that the cursor moves, the pending leg is tested, and
 * AddLeg or UndoLeg changes the route and the range left together. CreateForce ends a plot that
 * began at a base, ApplyToForce one that began at a force.
 */
#include "model/ForceOrganize.h"

#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ForceHelpers.h"
#include "model/ForceWorld.h"
#include "model/SF.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"

IMPLEMENT_SERIAL(CForceOrganize, CBasePoint, 1)

CForceOrganize::CForceOrganize() = default;

// Defined here because the header only declares CShipArray, and the unique_ptr needs the full type
// to delete it.
CForceOrganize::~CForceOrganize() = default;

int CForceOrganize::GetRange() const { return m_pShips ? m_pShips->GetMinRange() : CShipArray::kNoRange; }

void CForceOrganize::GetRangeText(CString& text) {
    // An empty array stands in for missing ships, so that the same formatter supplies the text for
    // that case.
    CShipArray none;
    (m_pShips ? *m_pShips : none).FormatMinRange(text);
    text += "km";
}

void CForceOrganize::GetShipStepsText(CString& text) {
    text.Format("%d", GetShipSteps());
    text += "ｽﾃｯﾌﾟ";
}

int CForceOrganize::GetShipSteps() const { return m_pShips ? m_pShips->GetTotalSteps() : 0; }

// The origin may be a base or a force, so its type is tested before the cast.
CForce* CForceOrganize::GetOriginForce() const {
    return IsForce(m_pOrigin) ? static_cast<CForce*>(m_pOrigin) : nullptr;
}

// Null for an origin force at sea, which has no port.
CBasePoint* CForceOrganize::GetOriginBase() const {
    if (CForce* force = GetOriginForce()) return force->GetPortBase();
    return m_pOrigin;
}

void CForceOrganize::BeginPlot() {
    m_Route.Clear();
    if (CForce* force = GetOriginForce()) {
        CBasePoint* port = force->GetPortBase();
        m_ptLast = port ? port->GetOffshorePoint() : force->GetPosition();
        // With no array passed in, CollectShipsAt returns one, which m_pShips takes over in place
        // of any earlier choice.
        m_pShips.reset(GetForceWorld().GetShips().CollectShipsAt(force, nullptr));
        // At sea the route starts nowhere: only a port can keep registered routes.
        m_Route.m_pStart = port;
    } else if (m_pOrigin) {
        m_ptLast = m_pOrigin->GetOffshorePoint();
        m_Route.m_pStart = m_pOrigin;
    }
    m_ptCursor = m_ptLast;
    // The departure point is point 0, so a count of 1 means that no leg is plotted yet; UndoLeg
    // relies on this.
    m_Route.AddPoint(m_ptLast);
    // What the force would sail in one turn: the plot covers at most that.
    m_nRange = m_nRangeLeft =
        GetMoveAllowanceForSpeed(m_pShips ? m_pShips->GetMinCruiseSpeed() : static_cast<int>(CShipArray::kNoSpeed));
}

bool CForceOrganize::SetCursorPoint(CPoint point) {
    const bool changed = point != m_ptCursor;
    m_ptCursor = point;
    return changed;
}

bool CForceOrganize::HasPendingLeg() const { return m_ptCursor != m_ptLast; }

bool CForceOrganize::IsLegClear() const { return GetForceWorld().IsSeaSegment(m_ptLast, m_ptCursor); }

bool CForceOrganize::IsLegInRange() const { return !HasRangeLimit() || GetRemainingRange() >= 0; }

// Measured from the full range each time, with the pending leg included. With a range of 100 and
// 60 cells plotted, a leg of 30 leaves 10, and one of 50 gives -10, which IsLegInRange refuses.
// Exactly 0 still passes.
int CForceOrganize::GetRemainingRange() const {
    if (!HasRangeLimit()) return kUnlimitedRange;
    return m_nRange - m_Route.GetLength() - PointDistance(m_ptLast, m_ptCursor);
}

// Tests nothing itself: the caller asks HasPendingLeg, IsLegClear and IsLegInRange beforehand. The
// distance must be taken before m_ptLast moves to the cursor, or it would come out as 0.
void CForceOrganize::AddLeg() {
    m_nRangeLeft -= PointDistance(m_ptLast, m_ptCursor);
    m_Route.AddPoint(m_ptCursor);
    m_ptLast = m_ptCursor;
}

void CForceOrganize::UndoLeg() {
    const int count = m_Route.GetCount();
    if (count < 2) return;
    const CPoint removed = m_Route.GetPoint(count - 1);
    m_Route.RemovePoint(count - 1);
    // With points A, B and C the count is 3: C at index 2 goes, and B at index 1 becomes the last
    // point. The distance from C to B returns to the range left. The cursor stays put, so the
    // pending leg now starts at B.
    m_ptLast = m_Route.GetPoint(count - 2);
    m_nRangeLeft += PointDistance(removed, m_ptLast);
}

void CForceOrganize::RegisterRoute() {
    if (IsBase(m_Route.m_pStart)) static_cast<CBase*>(m_Route.m_pStart)->AddRegisteredRoute(m_Route);
}

void CForceOrganize::SelectRoute(int index) {
    CBasePoint* base = GetOriginBase();
    // Only a base keeps registered routes, so a country as origin is turned away before the cast.
    if (!IsBase(base)) return;
    if (const CRute* route = static_cast<CBase*>(base)->m_RegisteredRutes.GetRoute(index)) m_Route.Copy(*route);
}

// The ships of an origin force are collected again rather than taken from m_pShips, so the answer
// does not depend on BeginPlot having run.
int CForceOrganize::GetFleetRange() const {
    if (CForce* force = GetOriginForce()) {
        CShipArray ships;
        GetForceWorld().GetShips().CollectShipsAt(force, &ships);
        return ships.GetMinRangeStepsRoundedUp();
    }
    return m_pShips ? m_pShips->GetMinRangeStepsRoundedUp() : CShipArray::kNoRange;
}

void CForceOrganize::FormatBattleSpeed(CString& text) const {
    if (m_pShips)
        m_pShips->FormatMinBattleSpeed(text);
    else
        text = "-";
}

void CForceOrganize::FormatCruiseSpeed(CString& text) const {
    if (m_pShips)
        m_pShips->FormatMinCruiseSpeed(text);
    else
        text = "-";
}

void CForceOrganize::FormatMoveMode(CString& text) const { text = GetMoveModeName(m_nMoveMode); }

void CForceOrganize::SetShips(std::unique_ptr<CShipArray> ships) { m_pShips = std::move(ships); }

std::unique_ptr<CShipArray> CForceOrganize::DetachShips() { return std::move(m_pShips); }

// Meant for an origin that is a base, since the origin itself becomes the port. Any kind other
// than kOrganizeTaskForce makes a submarine force.
std::unique_ptr<CForce> CForceOrganize::CreateForce(const CSinarioHeader& header) const {
    std::unique_ptr<CForce> force;
    if (m_nKind == kOrganizeTaskForce)
        force = std::make_unique<CTF>();
    else
        force = std::make_unique<CSF>();
    force->m_nNumber = m_nNameId;
    force->SetOwner(kSideJapan);
    force->SetName(m_strName);
    force->SetPortBase(m_pOrigin);
    // In port a force has no cell of its own: it is shown at its port.
    force->SetPosition(CPoint(-1, -1));
    force->SetMoveMode(m_nMoveMode);
    force->GetRoute()->SetRoute(m_Route);
    // The ships now point at the new force, so the caller must keep it alive; dropping the result
    // would leave them with a dangling location.
    if (m_pShips) m_pShips->SetLocationAll(force.get());
    if (m_nKind == kOrganizeTaskForce) force->SetDayBattle(header.m_bNightBattle == 0 ? 1 : 0);
    return force;
}

void CForceOrganize::ApplyToForce() const {
    CForce* force = GetOriginForce();
    if (!force) return;
    force->SetMoveMode(m_nMoveMode);
    force->GetRoute()->SetRoute(m_Route);
}

// The two kinds of force keep this pointer in different members, so the type decides which one is
// set.
void SetForceDestination(CBasePoint* force, CBasePoint* destination) {
    if (IsTF(force))
        static_cast<CTF*>(force)->m_pTarget = destination;
    else if (IsSF(force))
        static_cast<CSF*>(force)->m_pDestination = destination;
}
