#pragma once
// A regular transport: a standing order to move materials from one base to another every turn.
// -1 moves as much as the source has; the order never fails, it only moves less.
#include "model/Materials.h"
#include "platform/Archive.h"
#include "platform/Object.h"

class CBase;
class IPointIndex;

class CMoveStock : public CObject {
    DECLARE_SERIAL(CMoveStock)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaximum = -1;

    CMoveStock() = default;

    void Serialize(CArchive& ar) override;
    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& points);
    // "最大" for -1, else the amount.
    void FormatAmount(int material, CString& out) const;

    int m_nAmount[kMaterialCount] = {};
    CBase* m_pSource = nullptr; // not owned
    CBase* m_pDest = nullptr;   // not owned
    int m_nSourceIndex = -1;
    int m_nDestIndex = -1;
};
