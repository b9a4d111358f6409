#pragma once
// The enlarged map's arithmetic, apart from its window: the 800 x 500 cells at four pixels each,
// where a click lands, how far the view may scroll, where it opens, the wheel's remainder, the
// left-button drag that a click must not be mistaken for and the right button that opens the
// context menu only when it neither dragged nor turned the wheel.
#include <functional>
#include <vector>

#include "platform/Geometry.h"

class CRute;

namespace LargeMapRules {

inline constexpr int kCellPixels = 4;
inline constexpr CSize kMapPixels{800 * kCellPixels, 500 * kCellPixels};
// The layer cache falls back to two halves of this many rows when a whole bitmap cannot be made.
inline constexpr int kHalfRows = kMapPixels.cy / 2;
// One notch of the wheel, and how far the view moves for it.
inline constexpr int kWheelNotch = 120;
inline constexpr int kWheelStepPixels = 50;

// ---- pictures
inline constexpr const char* kFleetMarkers = "fleetmarker.bmp"; // 8 x 8 sprites, mask at column 8
inline constexpr int kFleetRow = 0;                             // + 8 x owner
inline constexpr int kSubRow = 16;                              // + 8 x owner
inline constexpr int kPinRow = 34;
inline constexpr const char* kWeatherSymbols = "weather2.bmp"; // one symbol a weather code, side by side
inline constexpr CSize kWeatherSymbol{47, 29};
// Zone i's symbol: (177 + 400 (i mod 8), 111 + 250 (i div 8)), in the middle of the zone.
inline constexpr CPoint kWeatherFirst{177, 111};
inline constexpr CSize kWeatherPitch{400, 250};
inline constexpr int kWeatherZones = 64;
// The enlarged base symbols: the second band of "basemark.bmp", 6 x 6 a side.
inline constexpr int kBaseMarkRow = 6;
inline constexpr int kBaseMark = 6;

// The cell under a client point (truncated, as the cells of the picture are 4 pixels from 0).
constexpr CPoint CellAt(CPoint client, CPoint scroll) {
    return CPoint((client.x + scroll.x) / kCellPixels, (client.y + scroll.y) / kCellPixels);
}
// The pixel a cell's marks are drawn at: one inside its block of four.
constexpr CPoint CellPixel(CPoint cell) { return CPoint(kCellPixels * cell.x + 1, kCellPixels * cell.y + 1); }

// A scroll position kept between 0 and total - page; a window larger than the map stays at 0.
int ClampScroll(int position, int total, int page);
CPoint ClampScroll(CPoint position, CSize client);
// Where the view opens on a cell: the cell in the middle of the client area, pulled inside the map.
CPoint CentredScroll(CPoint cell, CSize client);

// The wheel's remainder: the amount is taken off it, and each whole notch of it scrolls 50 pixels
// (down for a positive remainder, that is a wheel turned towards the player); the rest is kept.
class WheelRemainder {
public:
    // The pixels to scroll for this wheel amount (negative: up or left).
    int Take(int delta);
    int Get() const { return m_remainder; }
    void Reset() { m_remainder = 0; }

private:
    int m_remainder = 0;
};

// The left button: a press starts a drag that moves the content with the mouse; the release is a
// click only at the very point of the press.
class LeftDrag {
public:
    void Press(CPoint point);
    // The scroll change for a move to the point while the button is down (0, 0 otherwise).
    CSize Move(CPoint point);
    // Ends the drag; true when the release is a click.
    bool Release(CPoint point);
    bool IsDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    CPoint m_press;
    CPoint m_last;
};

// The right button: its release opens the context menu only while nothing cancelled the press:
// a move of the mouse away from the press point, or the wheel turned while it was held.
class RightClick {
public:
    void Press(CPoint point);
    void Move(CPoint point);
    void WheelUsed() { m_armed = false; }
    // True when the release should open the context menu; the press is used up either way.
    bool Release();
    bool IsArmed() const { return m_armed; }

private:
    bool m_armed = false;
    CPoint m_press;
};

// The cells where a route's legs cross land, each leg walked cell by cell from its start as ships
// walk it; a cell met twice is listed twice.
std::vector<CPoint> LandCellsOnRoute(const CRute& route, const std::function<bool(CPoint)>& isLand);

} // namespace LargeMapRules
