#pragma once
// The picture of the climate information, "weather3.bmp", and every rectangle the dialog draws
// into: the 175 x 384 part it shows (the labels of the season and of the nine weather codes) and
// below it the close button's lit face. The dialog and the picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"

namespace ClimateInfoLayout {

inline constexpr const char* kPicture = "weather3.bmp";
inline constexpr CSize kClientSize{175, 384};
inline constexpr CSize kPictureSize{175, 409};

inline constexpr CRect kClimate{12, 9, 162, 26};
inline constexpr CRect kSeason{76, 43, 97, 60};
// Row i holds the chance of weather code i.
inline constexpr int kChanceRowPitch = 31;
constexpr CRect ChanceRect(int code) {
    return CRect(97, 72 + kChanceRowPitch * code, 132, 89 + kChanceRowPitch * code);
}

inline constexpr CRect kCloseButton{40, 357, 134, 382};
inline constexpr CPoint kCloseLitFace{0, 384};

} // namespace ClimateInfoLayout
