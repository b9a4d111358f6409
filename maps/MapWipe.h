#pragma once
// The top-down wipe of the main map (the reveal after another screen, the opening of the aircraft
// production phases): a rectangle that grows 10 pixels a tick from the client's top until it covers
// the client. Every paint while it runs copies only that rectangle, so the map slides down over
// what the previous screen left. A paint is forced at least every 16 ticks, since a busy queue
// could otherwise hold the repaint back for the whole wipe.
#include "platform/Geometry.h"

class CMapWipe {
public:
    enum class Tick {
        Invalidate, // the newly uncovered strip waits for the next paint
        PaintNow,   // the strip must be painted at once
        Done,       // the rectangle covers the client: the wipe is over
    };
    static constexpr int kStep = 10;
    static constexpr int kForcedPaintTicks = 16;

    void Start(const CRect& client);
    Tick Advance();
    // A paint resets the count of ticks since the last one.
    void OnPainted() { m_nTicks = 0; }

    const CRect& GetRect() const { return m_rect; }
    // The strip the last tick uncovered.
    const CRect& GetUncovered() const { return m_uncovered; }
    int GetTicksSincePaint() const { return m_nTicks; }

private:
    CRect m_client;
    CRect m_rect;
    CRect m_uncovered;
    int m_nTicks = 0;
};
