/*
 * Turns ports into list items and back, so that both port lists share one numbering; a null or
 * unknown port becomes the item after the last port.
 */
#include "editors/SubMarineForceEditRules.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/SF.h"

int CSubMarineForceEditRules::PortCount(const CTamrelDoc& doc) {
    return CBase::kMainBaseCount + doc.m_UsMainlandBaseArray.GetSize() + doc.m_CountryArray.GetSize();
}

int CSubMarineForceEditRules::PortItem(const CTamrelDoc& doc, const CBasePoint* port) {
    const int index = port ? doc.GetBaseOrCountryIndex(port) : -1;
    return index >= 0 ? index : PortCount(doc);
}

CBasePoint* CSubMarineForceEditRules::PortAt(const CTamrelDoc& doc, int item) {
    return item >= 0 && item < PortCount(doc) ? doc.GetBaseOrCountryByIndex(item) : nullptr;
}

void CSubMarineForceEditRules::SetPortBase(const CTamrelDoc& doc, CSF& force, int item) {
    // An item outside the ports, -1 included, gives null here, so the force goes to (400, 250).
    CBasePoint* port = PortAt(doc, item);
    force.SetPortBase(port);
    force.m_ptPosition = port ? CPoint(-1, -1) : CPoint(kAtSeaX, kAtSeaY);
}
