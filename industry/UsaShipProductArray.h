#pragma once
// An Allied construction schedule, in the order its entries were planned; nothing sorts it. The
// document keeps three: US ships, British ships, British submarines.
#include "industry/UsaShipProduct.h"
#include "model/OwningArrays.h"

class CClassArray;

class CUsaShipProductArray : public TypedObArrayOwner<CUsaShipProduct> {
    DECLARE_SERIAL(CUsaShipProductArray)
public:
    CUsaShipProductArray() = default;
    ~CUsaShipProductArray() override { DeleteOwnedElements(); }

    void Serialize(CArchive& ar) override { SerializeElements(ar); }
    void FixupPointers(CArchive& ar, const CClassArray& classes);
    // Steps over one schedule record.
    static void SkipRecord(CArchive& ar);
    void ForgetClass(const CClass* type);
    // The predecessor's schedules: code = scenario number (+100 British ships, +200 British
    // submarines); a code without a table leaves the schedule empty.
    void ImportSchedule(int code, const CClassArray& classes);
    // The planned ships lying in a dock that an air raid wrecks: random open entries while they
    // fit into a budget of a 27th of all open steps; every one taken is marked built and the one
    // due first comes back. Null when none fits.
    CUsaShipProduct* SelectShipsInDock();
};
