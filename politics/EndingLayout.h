#pragma once
// The ending screen: the background "endback1.bmp" of the whole 800 x 519 screen, one of the five
// pictures "end%d.bmp" centred 5 pixels below its top, and the ending's text scrolling in a window
// below the picture. The view and the picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"

namespace EndingLayout {

inline constexpr const char* kBackground = "endback1.bmp";
inline constexpr const char* kPictureFormat = "end%d.bmp";
inline constexpr const char* kTextFile = "endinf.txt";

inline constexpr CSize kClientSize{800, 519};
// Each of the five ending pictures; the screen centres whatever size it reads.
inline constexpr CSize kPictureSize{600, 300};
inline constexpr int kPictureTop = 5;

// The text starts 10 pixels below the picture and keeps 100 pixels off either side and 30 off
// the bottom.
inline constexpr int kTextGap = 10;
inline constexpr int kTextSideMargin = 100;
inline constexpr int kTextBottomMargin = 30;

// Below a picture of this height on this client area.
constexpr CRect TextRect(const CRect& client, int pictureHeight) {
    return CRect(client.left + kTextSideMargin, kPictureTop + pictureHeight + kTextGap,
                 client.right - kTextSideMargin, client.bottom - kTextBottomMargin);
}

} // namespace EndingLayout
