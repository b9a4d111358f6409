#pragma once
// A regular patrol: a main-map base flies eight aircraft of one type at every patrol phase end.
#include "platform/Archive.h"
#include "platform/Object.h"

class CAir;
class CAirArray;
class CBase;
class IPointIndex;

class CPatrol : public CObject {
    DECLARE_SERIAL(CPatrol)
public:
    static constexpr int kRecordVersion = 1;

    CPatrol() = default;

    void Serialize(CArchive& ar) override;
    // Loading: the base (main-map bases only) and the type from the saved indices; storing: the
    // indices from the pointers.
    void FixupPointers(CArchive& ar, const IPointIndex& points, const CAirArray& types);

    CBase* m_pBase = nullptr; // not owned
    CAir* m_pAir = nullptr;   // not owned
    int m_nBaseIndex = -1;
    int m_nAirIndex = -1;
};
