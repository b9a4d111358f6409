#pragma once
// One railway between two main-map bases, in no particular order. A railway without a section
// joins its bases in every test but has no picture on the map.
#include "platform/Archive.h"
#include "platform/Object.h"
#include "platform/Types.h"

class CBase;
class IPointIndex;

class CTrain : public CObject {
    DECLARE_SERIAL(CTrain)
public:
    static constexpr int kRecordVersion = 2;

    CTrain() = default;

    void Serialize(CArchive& ar) override;
    // Loading: the bases from the saved main-base indices; storing: the indices from the bases.
    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& points);
    BOOL Links(const CBase* a, const CBase* b) const;

    CBase* m_pBase1 = nullptr; // not owned
    CBase* m_pBase2 = nullptr; // not owned
    int m_nSection = -1;
    int m_nBase1Index = -1;
    int m_nBase2Index = -1;
};
