#pragma once
// A force's route and how far along it the force is. The force moves one cell at a time; the
// turn's move stops when its allowance is spent or the route ends, and every 25 cells sailed are
// reported so the map can count fuel and days.
//
// The walking state (stepper, origin, allowance) is one for the whole program: one move runs at a
// time. A projection on a temporary route overwrites it, so a move is always begun again with
// SeekPosition, SetMoveAllowance and SetMoveOrigin. A look-ahead that must leave the move in
// progress alone walks inside a CRuteMove::OwnStateScope.
#include <memory>

#include "model/Rute.h"

class CRuteMove : public CRute {
    DECLARE_SERIAL(CRuteMove)
public:
    static constexpr int kRecordVersion = 1;
    // The sailed distance is reported in steps of this many cells.
    static constexpr int kReportCells = 25;

    CRuteMove() = default;
    ~CRuteMove() override = default;
    CRuteMove(const CRuteMove&) = default;
    CRuteMove& operator=(const CRuteMove&) = default;

    void Clear();
    // A new route to sail from its beginning: the force is put on point 0 by the first Advance.
    void SetRoute(const CRute& route);
    void SetSegmentIndex(int segment) { m_nSegment = segment; }
    // The route point where the segment being sailed begins; -1 before the move has started.
    int GetSegmentIndex() const { return m_nSegment; }

    static void SetMoveAllowance(int distance);
    static void SetMoveOrigin(CPoint point);
    static CPoint GetMoveOrigin();
    static int GetMoveAllowance();
    static int GetCarriedDistance();

    // Finds the force's cell from the current segment on. A cell on no remaining segment leaves
    // the force at the end of the route, so the move ends there instead of jumping back.
    void SeekPosition(CPoint position);
    // The next cell, or kNoPointCoord in x when the allowance or the route is used up.
    CPoint PeekNextPoint();
    // One cell on; 1 each time another 25 cells are completed, else 0.
    int Advance(CPoint& cell);
    // Whether the last look-ahead met the end of the route.
    static int IsEndReached();
    static bool HasAdvanced();

    void Serialize(CArchive& ar) override;

    // While it lives, every move walks a fresh state of the scope's own; the state of the move in
    // progress is back as it was when the scope ends.
    class OwnStateScope {
    public:
        OwnStateScope();
        ~OwnStateScope();
        OwnStateScope(const OwnStateScope&) = delete;
        OwnStateScope& operator=(const OwnStateScope&) = delete;

    private:
        struct Impl;
        std::unique_ptr<Impl> m_impl;
    };

private:
    int m_nSegment = -1;
};
