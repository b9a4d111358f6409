#pragma once
// The railways of the game and the one line under construction. The capture of an end cancels
// the line; railways once built stay.
#include "industry/Train.h"
#include "model/OwningArrays.h"
#include "platform/Geometry.h"

class CBase;
class IPointIndex;

class CTrainArray : public TypedObArrayOwner<CTrain> {
    DECLARE_SERIAL(CTrainArray)
public:
    static constexpr int kRailwayDuty = 3; // the bases' construction duty while they lay a line
    static constexpr int kNoDuty = 0;
    static constexpr int kComplete = 100; // the progress of a finished line
    static constexpr int kLoadTraceChannel = 0; // railways dropped at load

    CTrainArray() = default;
    ~CTrainArray() override;

    // Deletes owned railways and ends the line under construction.
    void Clear();
    void Serialize(CArchive& ar) override;
    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& points);

    BOOL HasRailway(const CBase* a, const CBase* b) const;
    // "有り" or "無し".
    void FormatRailwayText(const CBase* a, const CBase* b, CString& out) const;
    CBase* GetConstructionPartner(const CBase* base) const;
    BOOL IsUnderConstruction(const CBase* a, const CBase* b) const;
    void StartConstruction(CBase* base, CBase* partner);
    void CancelConstruction();
    // 1 when the base was an end of the line: the player is told and the line is cancelled.
    int OnBaseCaptured(CBase* base);
    // Appends the railway of the pair: with its section row, or with section -1 (listed, not drawn)
    // when the section table does not know the pair.
    void AddRailway(CBase* a, CBase* b);
    // From m_nEnumPos on; callers set it to 0 first.
    CTrain* NextDrawableRailway();
    void GetSectionPlacement(const CTrain* railway, CPoint& mapPos, CSize& size, CPoint& picturePos) const;

    CBase* m_pBuildBase1 = nullptr;
    CBase* m_pBuildBase2 = nullptr;
    int m_nBuildProgress = 0; // percent, 0 to kComplete
    int m_nEnumPos = 0;
    int m_nBuildBase1Index = -1;
    int m_nBuildBase2Index = -1;

protected:
    // After loading: a railway whose saved end was no main-map base joins nothing; it goes, with a
    // trace line, so that no reader meets a missing end.
    void DropRailwaysWithoutBothEnds();
    void RunDeleteOperation() override { Clear(); }
};
