#pragma once
// The ship-class and land-weapon development screens share one layout: three lines 62 pixels
// apart, the buttons at the bottom right, and below the 800 x 519 face a strip of lit buttons and
// marks. The views and the picture generator both draw from these. Rectangles exclude their right
// and bottom edges.
#include "platform/Geometry.h"

namespace DevelopmentLinesLayout {

inline constexpr const char* kClassPicture = "clsdev1.bmp";
inline constexpr const char* kTankPicture = "tnkdev1.bmp";
inline constexpr const char* kClassSymbol = "clssym%d.bmp";
inline constexpr const char* kTankSymbol = "tnksym%d.bmp";
// The shared pictures: the symbol areas' backdrop and the symbol of an empty line.
inline constexpr const char* kSymbolBackdrop = "airdev3.bmp";
inline constexpr const char* kEmptySymbol = "airsymx.bmp";

inline constexpr CSize kFaceSize{800, 519};
inline constexpr CSize kPictureSize{800, 544};
inline constexpr CSize kSymbolSize{203, 50};

inline constexpr int kLineStep = 62;
inline constexpr CRect Line(const CRect& first, int line) {
    return CRect(first.left, first.top + kLineStep * line, first.right, first.bottom + kLineStep * line);
}
inline constexpr CRect kName{22, 78, 115, 95};
inline constexpr CRect kMark{124, 51, 195, 70};
inline constexpr CRect kDataButton{126, 75, 192, 96};
inline constexpr CRect kSymbol{200, 47, 403, 97};
inline constexpr CRect kPrototypeDate{412, 71, 576, 88};
inline constexpr CRect kCompletionDate{580, 71, 744, 88};
inline constexpr CRect kSpeed{748, 71, 783, 88};

inline constexpr CRect kDate{615, 14, 779, 34};
inline constexpr CRect kPriorityButton{490, 475, 584, 500};
inline constexpr CRect kPriorityHit{490, 475, 583, 500}; // one pixel short of the picture
inline constexpr CRect kPriorityLamp{497, 482, 504, 493};
inline constexpr CRect kStopButton{591, 475, 685, 500};
inline constexpr CRect kStopLamp{598, 482, 605, 493};
inline constexpr CRect kEndButton{700, 475, 794, 500};
inline constexpr CRect kNotice{2, 500, 702, 519};

// The strip below the face.
inline constexpr CRect kLitPriority{0, 519, 102, 544};
inline constexpr CRect kLitStop{204, 519, 305, 544};
inline constexpr CRect kLitEnd{406, 519, 500, 544};
inline constexpr CRect kLitData{594, 519, 660, 540};
inline constexpr CRect kEmptyData{660, 519, 726, 540};
inline constexpr CRect kMarkFace{726, 519, 797, 538};

} // namespace DevelopmentLinesLayout
