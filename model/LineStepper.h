#pragma once
// Walks the straight line between two cells of the map grid one cell at a time and names the
// compass sector of a line. Route plotting, fleet movement, strike-group flights and sighting
// reports all follow lines through it, so they agree on every cell.
#include "platform/Geometry.h"
#include "platform/Object.h"

// The x (and, where written, y) of a map position that does not exist: not placed, past the end
// of a line, no flying group. Callers test x alone.
constexpr int kNoPointCoord = -1000000;

class CLineStepper : public CObject {
public:
    // Clockwise from north; screen y grows downwards, so north is a negative dy.
    enum Direction { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

    CLineStepper() = default;

    // Starts a walk on the start cell; returns the direction from start to end.
    int Setup(CPoint start, CPoint end);
    // The sector of to - from. A zero vector counts as south.
    static int GetDirection(CPoint to, CPoint from);

    // One cell on; stops one past the end cell, so walking on past the end is harmless.
    void Advance();
    // The current cell; x is kNoPointCoord past the end.
    CPoint GetPoint() const { return PointAt(m_nStep); }
    CPoint PeekNextPoint() const { return PointAt(m_nStep + 1); }
    // Walks on until the current cell is the given one (true) or the line ends (false, the
    // stepper then stands past the end).
    bool AdvanceTo(CPoint cell);

    CPoint GetStart() const { return m_ptStart; }
    CPoint GetEnd() const { return m_ptEnd; }
    int GetStep() const { return m_nStep; }
    int GetStepCount() const { return m_nStepCount; }

private:
    CPoint PointAt(int k) const;

    CPoint m_ptStart{kNoPointCoord, kNoPointCoord};
    CPoint m_ptEnd{kNoPointCoord, kNoPointCoord};
    int m_nDx = 0;
    int m_nDy = 0;
    int m_nAdx = 0;
    int m_nAdy = 0;
    int m_nStep = 0;
    int m_nStepCount = 0;
};
