#include "naval/ForceSplit.h"

#include <memory>

#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/Force.h"
#include "model/ForceOrganize.h"
#include "model/SF.h"
#include "model/TF.h"

bool CForceSplit::Open(CTamrelDoc& doc, CBasePoint* force) {
    if (!force || !(IsTF(force) || IsSF(force))) return false;
    m_pDoc = &doc;
    m_pForce = static_cast<CForce*>(force);
    doc.m_ShipArray.CollectShipsAt(force, &m_left);
    m_left.SortByClass(doc.m_ClassArray);
    m_right.RemoveAll();
    return true;
}

bool CForceSplit::IsSubmarineForce() const { return IsSF(m_pForce); }

void CForceSplit::FormatTexts(int list, CString texts[4]) const {
    const CShipArray& ships = GetList(list);
    ships.FormatTotalSteps(texts[0]);
    ships.FormatMinBattleSpeed(texts[1]);
    ships.FormatMinCruiseSpeed(texts[2]);
    ships.FormatMinRange(texts[3]);
}

int CForceSplit::MoveShip(int list, int row) {
    if (!m_pDoc) return -1;
    CShipArray& from = list == kOldForce ? m_left : m_right;
    CShipArray& to = list == kOldForce ? m_right : m_left;
    CShip* ship = from.GetAtOrNull(row);
    if (!ship) return -1;
    from.RemoveAt(row);
    to.Add(ship);
    to.SortByClass(m_pDoc->m_ClassArray);
    return to.IndexOfObject(ship);
}

CForce* CForceSplit::Finish(int number, const char* name) {
    if (!m_pDoc || !CanFinish()) return nullptr;
    CForce& old = *m_pForce;
    std::unique_ptr<CForce> made;
    if (IsTF(&old)) {
        auto fleet = std::make_unique<CTF>();
        const CTF& oldFleet = static_cast<const CTF&>(old);
        fleet->m_bLandCommandDone = oldFleet.m_bLandCommandDone;
        fleet->SetScouted(oldFleet.IsScouted() ? 1 : 0);
        fleet->SetDayBattle(oldFleet.m_bDayBattle);
        made = std::move(fleet);
    } else {
        made = std::make_unique<CSF>();
    }
    made->SetOwner(kSideJapan);
    made->m_nNumber = number;
    made->SetName(name);
    made->SetPosition(old.GetPosition());
    // Both forces go on from the same point of the same route.
    made->m_Move.SetRoute(old.m_Move);
    made->m_Move.SetSegmentIndex(old.m_Move.GetSegmentIndex());
    made->SetMoveMode(old.m_nMoveMode);
    made->m_bSeaCommandDone = old.m_bSeaCommandDone;
    made->SetPortBase(nullptr);
    SetForceDestination(made.get(), old.GetDestination());

    CForce* force = made.get();
    if (IsTF(force))
        m_pDoc->AddFleet(static_cast<CTF*>(made.release()));
    else
        m_pDoc->AddSubForce(static_cast<CSF*>(made.release()));
    m_right.SetLocationAll(force);
    m_pDoc = nullptr;
    return force;
}
