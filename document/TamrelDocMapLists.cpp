// The lists the main map offers the player to pick from, and the firepower the map and the
// interceptors weigh a force by.
#include "document/TamrelDoc.h"
#include "model/BasePointArray.h"

void CTamrelDoc::CollectKnownAlliedForces(CBasePointArray& out) const {
    m_TFArray.CollectVisibleAllied(out);
    m_SFArray.CollectVisibleAllied(out);
}

void CTamrelDoc::CollectJapaneseForcesAtSea(CBasePointArray& out) const {
    CBasePointArray forces;
    m_TFArray.CollectBySide(kSideJapan, forces);
    m_SFArray.CollectBySide(kSideJapan, forces);
    forces.RemoveForcesAtHome();
    out.Append(forces);
}

void CTamrelDoc::CollectJapaneseBases(CBasePointArray& out) const {
    CBaseArray bases;
    m_BaseArray.CollectBySide(kSideJapan, &bases);
    out.Append(bases);
}

int CTamrelDoc::GetFirepowerAt(const CBasePoint* point) const { return m_ShipArray.GetFirepowerAt(point); }
