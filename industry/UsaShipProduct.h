#pragma once
// One planned Allied ship: a class, an optional designated name and the turn from which it may
// be built. A built entry (or one lost in a wrecked dock) is never built again.
#include "platform/Archive.h"
#include "platform/Object.h"

class CClass;
class CClassArray;

class CUsaShipProduct : public CObject {
    DECLARE_SERIAL(CUsaShipProduct)
public:
    static constexpr int kRecordVersion = 1;

    CUsaShipProduct() = default;

    void Serialize(CArchive& ar) override { ReadOrWrite(ar); }
    // Reads one record without the virtual call (the skipping readers use a scratch entry).
    void ReadRecord(CArchive& ar) { ReadOrWrite(ar); }
    // Loading: the class from the saved index (none outside the array); storing: the index.
    void FixupClass(CArchive& ar, const CClassArray& classes);
    void ForgetClass(const CClass* type);
    // The lower-hull steps of the class's hull and its upper steps; 0 without a class.
    int GetFullSteps() const;

    int m_nShipNameIndex = -1; // into the ship-name pool; -1 picks a free name of the class
    CClass* m_pClass = nullptr;
    int m_nTurn = 0;
    int m_bBuilt = 0;
    int m_nClassIndex = -1;

private:
    void ReadOrWrite(CArchive& ar);
};
