#include "naval/ForceReorganize.h"

#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Force.h"
#include "model/RefusalTexts.h"
#include "model/ShipCategory.h"

bool CForceReorganize::Open(CTamrelDoc& doc, CBasePoint* force) {
    if (!force || !(IsTF(force) || IsSF(force))) return false;
    CBasePoint* port = static_cast<CForce*>(force)->m_pPortBase;
    if (!port) return false;
    CBasePointArray forces;
    if (IsSF(force))
        doc.GetSubForcesAtBase(port, &forces);
    else
        doc.GetFleetsAtBase(port, &forces);
    const int current = forces.IndexOfObject(force);
    if (current < 0) return false;

    m_pDoc = &doc;
    m_pPortBase = port;
    m_bSubmarine = IsSF(force);
    m_forces.RemoveAll();
    m_forces.Append(forces);
    m_groups.clear();
    for (int i = 0; i < m_forces.GetSize(); ++i) {
        auto group = std::make_unique<CShipArray>();
        doc.m_ShipArray.CollectShipsAt(m_forces.GetAtOrNull(i), group.get());
        m_groups.push_back(std::move(group));
    }
    auto base = std::make_unique<CShipArray>();
    doc.m_ShipArray.CollectJapaneseAfloatAt(port, *base);
    m_groups.push_back(std::move(base));

    m_openingPlaces.clear();
    for (const auto& group : m_groups)
        for (int i = 0; i < group->GetSize(); ++i)
            if (CShip* ship = group->GetAtOrNull(i)) m_openingPlaces.emplace_back(ship, ship->m_pLocation);

    m_nCurrent = current;
    Rebuild();
    return true;
}

int CForceReorganize::GetRefusal(int rightRow) const {
    if (rightRow < 0 || rightRow >= static_cast<int>(m_refusals.size())) return kRefusalCodeError;
    return m_refusals[static_cast<size_t>(rightRow)];
}

void CForceReorganize::FormatCurrentTexts(CString texts[4]) const {
    m_left.FormatTotalSteps(texts[0]);
    m_left.FormatMinBattleSpeed(texts[1]);
    m_left.FormatMinCruiseSpeed(texts[2]);
    m_left.FormatMinRange(texts[3]);
}

void CForceReorganize::FormatRightSteps(CString& text) const { m_right.FormatTotalSteps(text); }

void CForceReorganize::SetCurrent(int index) {
    if (index < 0 || index >= m_forces.GetSize() || index == m_nCurrent) return;
    m_nCurrent = index;
    Rebuild();
}

void CForceReorganize::Rebuild() {
    const CClassArray& classes = m_pDoc->m_ClassArray;
    m_left.CopyList(*m_groups[static_cast<size_t>(m_nCurrent)]);
    m_left.SortByClass(classes);
    m_right.RemoveAll();
    for (size_t g = 0; g < m_groups.size(); ++g)
        if (static_cast<int>(g) != m_nCurrent) m_right.AppendList(*m_groups[g]);
    m_right.SortByClass(classes);
    UpdateRefusals();
}

void CForceReorganize::MoveOut(int leftRow) {
    if (!m_pDoc) return;
    CShip* ship = m_left.GetAtOrNull(leftRow);
    if (!ship) return;
    m_groups[static_cast<size_t>(m_nCurrent)]->RemoveShip(ship);
    BaseGroup().Add(ship);
    m_right.InsertByClassOrder(ship, m_pDoc->m_ClassArray);
    m_left.RemoveAt(leftRow);
    ship->m_pLocation = m_pPortBase;
    UpdateRefusals();
}

bool CForceReorganize::MoveIn(int rightRow) {
    if (!m_pDoc) return false;
    CShip* ship = m_right.GetAtOrNull(rightRow);
    if (!ship || GetRefusal(rightRow) != kRefusalAllowed) return false;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        if (static_cast<int>(g) == m_nCurrent || m_groups[g]->IndexOfObject(ship) < 0) continue;
        m_groups[g]->RemoveShip(ship);
        break;
    }
    m_right.RemoveAt(rightRow);
    m_left.InsertByClassOrder(ship, m_pDoc->m_ClassArray);
    m_groups[static_cast<size_t>(m_nCurrent)]->Add(ship);
    ship->m_pLocation = GetCurrentForce();
    UpdateRefusals();
    return true;
}

void CForceReorganize::MoveAllOut() {
    if (!m_pDoc) return;
    while (m_left.GetSize() > 0) {
        CShip* ship = m_left.GetAtOrNull(0);
        m_left.RemoveAt(0);
        if (!ship) continue;
        m_groups[static_cast<size_t>(m_nCurrent)]->RemoveShip(ship);
        BaseGroup().Add(ship);
        m_right.InsertByClassOrder(ship, m_pDoc->m_ClassArray);
    }
    UpdateRefusals();
}

void CForceReorganize::Commit() {
    if (!m_pDoc) return;
    // Every force's ships are placed before any force goes, so no ship is left pointing at one.
    for (int i = 0; i < m_forces.GetSize(); ++i)
        m_groups[static_cast<size_t>(i)]->SetLocationAll(m_forces.GetAtOrNull(i));
    BaseGroup().SetLocationAll(m_pPortBase);
    for (int i = 0; i < m_forces.GetSize(); ++i)
        if (m_groups[static_cast<size_t>(i)]->GetSize() == 0) m_pDoc->RemoveForce(m_forces.GetAtOrNull(i));
    m_openingPlaces.clear();
    m_pDoc = nullptr;
}

void CForceReorganize::Cancel() {
    for (const auto& [ship, place] : m_openingPlaces)
        ship->m_pLocation = place;
    m_openingPlaces.clear();
    m_pDoc = nullptr;
}

int CForceReorganize::RefusalFor(const CShip& ship, int flightDecks, const int groups[4]) const {
    if (ship.m_pClass && ship.m_pClass->CanOperateAircraft() && flightDecks == kMaxFlightDeckShips)
        return kRefusedFlightDeck;
    switch (GroupOf(ship)) {
    case kShipGroupWarship:
        if (m_bSubmarine) return kRefusedSurfaceInSubForce;
        return groups[kShipGroupWarship] == kMaxLargeShips ? kRefusedLarge : kRefusalAllowed;
    case kShipGroupSmall:
        if (m_bSubmarine) return kRefusedSurfaceInSubForce;
        return groups[kShipGroupSmall] == kMaxSmallShips ? kRefusedSmall : kRefusalAllowed;
    case kShipGroupSubmarine:
        if (!m_bSubmarine) return kRefusedSubmarineInFleet;
        return groups[kShipGroupSubmarine] == kMaxSubmarines ? kRefusedSubmarine : kRefusalAllowed;
    case kShipGroupMerchant:
        if (m_bSubmarine) return kRefusedSurfaceInSubForce;
        return groups[kShipGroupMerchant] == kMaxMerchantShips ? kRefusedMerchant : kRefusalAllowed;
    default:
        return kRefusalAllowed;
    }
}

void CForceReorganize::UpdateRefusals() {
    const int flightDecks = m_left.CountFlightDeckShips();
    int groups[4];
    for (int g = 0; g < 4; ++g)
        groups[g] = m_left.CountByGroup(g);
    m_refusals.assign(static_cast<size_t>(m_right.GetSize()), kRefusalAllowed);
    for (int i = 0; i < m_right.GetSize(); ++i)
        if (const CShip* ship = m_right.GetAtOrNull(i))
            m_refusals[static_cast<size_t>(i)] = RefusalFor(*ship, flightDecks, groups);
}
