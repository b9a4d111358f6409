#pragma once
// The ship lines of one history entry; it always owns them.
#include "model/DeadShip.h"
#include "model/OwningArrays.h"

class CDeadShipArray : public TypedObArrayOwner<CDeadShip> {
    DECLARE_SERIAL(CDeadShipArray)
public:
    CDeadShipArray() { m_bOwnsElements = 1; }
    ~CDeadShipArray() override { DeleteOwnedElements(); }

    void Serialize(CArchive& ar) override { SerializeElements(ar); }
    void FixupPointers(CArchive& ar, const CClassArray& classes);
    void DrawLines(TextLines& lines, CPoint& point, CBasePoint* subject) const;
    // 1 when there was a line to write.
    int WriteLines(CArchive& ar, CBasePoint* subject) const;
};
