/*
 * Passes each call on to the ship lines in array order, skipping null slots. Drawing hands the
 * same point along, so each line lands below the one before; FixupPointers must run before storing
 * and after loading.
 */
#include "model/DeadShipArray.h"

IMPLEMENT_SERIAL(CDeadShipArray, CObArrayOwner, 1)

void CDeadShipArray::FixupPointers(CArchive& ar, const CClassArray& classes) {
    for (int i = 0; i < GetSize(); ++i)
        if (CDeadShip* line = GetAtOrNull(i)) line->FixupPointers(ar, classes);
}

void CDeadShipArray::DrawLines(TextLines& lines, CPoint& point, CBasePoint* subject) const {
    for (int i = 0; i < GetSize(); ++i)
        if (const CDeadShip* line = GetAtOrNull(i)) line->DrawLine(lines, point, subject);
}

int CDeadShipArray::WriteLines(CArchive& ar, CBasePoint* subject) const {
    for (int i = 0; i < GetSize(); ++i)
        if (const CDeadShip* line = GetAtOrNull(i)) line->WriteLine(ar, subject);
    return GetSize() > 0 ? 1 : 0;
}
