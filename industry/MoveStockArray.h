#pragma once
// The regular transports in the order they run; the player sets that order in the list.
#include "model/MoveStock.h"
#include "model/OwningArrays.h"

class CBase;
class IPointIndex;

class CMoveStockArray : public TypedObArrayOwner<CMoveStock> {
    DECLARE_SERIAL(CMoveStockArray)
public:
    CMoveStockArray() = default;
    ~CMoveStockArray() override { DeleteOwnedElements(); }

    void Serialize(CArchive& ar) override { SerializeElements(ar); }
    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& points);

    // Every order from its source base, first to last. Deliveries land in moved halves, so
    // materials travel at most one step a turn.
    void ExecuteAll();
    // By 1000 × source index + destination index; orders without a source stay at the end.
    void SortByBases(const IPointIndex& points);
    // Every order from or to the base: a base that changed hands must not keep feeding or
    // draining the other side's stocks.
    void RemoveByBase(const CBase* base);
};
