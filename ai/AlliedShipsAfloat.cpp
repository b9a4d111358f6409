#include "ai/AlliedShipsAfloat.h"

#include "document/TamrelDoc.h"

AlliedShipsAfloat::AlliedShipsAfloat(const CTamrelDoc& doc, const CBasePoint* place)
    : rules{doc.m_SinarioHeader.m_nSinarioNumber, doc.m_AirArray} {
    doc.m_ShipArray.CollectAfloatShipsAt(place, &ships);
}
