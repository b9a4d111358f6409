#pragma once
// Where the aircraft development screen draws and hit-tests, and its pictures. The background
// pictures are 800 wide: the client shows their top 519 rows, and the strip below holds the
// faces of the buttons in their lit state, the data button, the empty data button and the
// priority marker.
#include "platform/Geometry.h"
#include "shell/AirSymbolLayout.h"

namespace AirDevelopmentLayout {

inline constexpr const char* kNavyPicture = "airdev1.bmp";
inline constexpr const char* kArmyPicture = "airdev2.bmp";
// The empty graphic area, put back before a row's picture changes.
inline constexpr const char* kBlankGraphicPicture = "airdev3.bmp";
// A type's side view by its picture number, pure green see-through; the other for no type.
inline constexpr const char* kSymbolPattern = "airsym%d.bmp";
inline constexpr const char* kNoSymbolPicture = "airsymx.bmp";
inline constexpr int kKeyColor = 0x00FF00;

inline constexpr CSize kClientSize{800, 519};
inline constexpr CSize kPictureSize{800, 544};
inline constexpr CSize kGraphicSize{203, 50};
// What the symbol pictures are drawn at: inside the graphic area.
inline constexpr CSize kSymbolSize = AirSymbolLayout::kSymbolSize;

inline constexpr int kRowStep = 62;
inline constexpr int kNavyRows = 7;
inline constexpr int kArmyRows = 5;

// Row 0; row r lies kRowStep * r lower.
inline constexpr CPoint kNameAt{23, 79};
inline constexpr CRect kPriorityMarker{124, 51, 195, 70};
inline constexpr CRect kInfoButton{126, 75, 192, 96};
inline constexpr CRect kGraphicArea{200, 47, 403, 97};
inline constexpr CPoint kPrototypeAt{413, 72};
inline constexpr CPoint kCompletionAt{581, 72};
inline constexpr CPoint kSpeedAt{750, 72};
// The texts' single line is centred on the height of the info button.
inline constexpr int kTextHeight = 21;

inline constexpr CPoint kDateAt{616, 15};
inline constexpr CRect kPriorityButton{490, 475, 584, 500};
inline constexpr CRect kPriorityHit{490, 475, 583, 500};
inline constexpr CRect kPriorityLamp{497, 482, 504, 493};
inline constexpr CRect kStopButton{591, 475, 685, 500};
inline constexpr CRect kStopLamp{598, 482, 605, 493};
inline constexpr CRect kEndButton{700, 475, 794, 500};
inline constexpr CRect kNoticeLine{2, 500, 702, 519};

// The strip below the client area.
inline constexpr CPoint kLitPriorityFace{0, 519};
inline constexpr CPoint kLitStopFace{204, 519};
inline constexpr CPoint kLitEndFace{406, 519};
inline constexpr CPoint kLitInfoFace{594, 519};
inline constexpr CPoint kEmptyInfoFace{660, 519};
inline constexpr CPoint kMarkerFace{726, 519};

inline constexpr CRect AtRow(const CRect& rect, int row) {
    return CRect(rect.left, rect.top + kRowStep * row, rect.right, rect.bottom + kRowStep * row);
}
inline constexpr CPoint AtRow(const CPoint& point, int row) { return CPoint(point.x, point.y + kRowStep * row); }

} // namespace AirDevelopmentLayout
