#pragma once
// The road and railway dialog's picture "baseroad1.bmp": the 323 x 163 part it shows (with the
// column headings) and below it the close button's lit face. The dialog and the picture
// generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"

namespace BaseRoadLayout {

inline constexpr const char* kPicture = "baseroad1.bmp";
inline constexpr CSize kClientSize{323, 163};
inline constexpr CSize kPictureSize{323, 188};

inline constexpr int kRowCount = 4;
inline constexpr int kColumnCount = 6;
// Name, side, road grade, railway, terrain, weather; the name left-aligned, the others centred.
inline constexpr int kColumnLeft[kColumnCount] = {13, 117, 156, 196, 235, 276};
inline constexpr int kColumnRight[kColumnCount] = {114, 153, 193, 232, 273, 310};
constexpr CRect CellRect(int row, int column) {
    return CRect(kColumnLeft[column], 55 + 18 * row, kColumnRight[column], 70 + 18 * row);
}
inline constexpr CRect kBaseName{160, 10, 381, 29};
inline constexpr CRect kCloseButton{225, 138, 319, 163};
inline constexpr CPoint kCloseLitFace{0, 163};

} // namespace BaseRoadLayout
