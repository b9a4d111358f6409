#pragma once
// The picture of the overland retreat dialog, "orgback10.bmp", and every rectangle the dialog
// takes from it: the 683 x 448 face with the retreating units on the left, the destination's
// garrison and facts on the right, and below the face the lit Cancel and OK, the lit and plain
// data buttons and the lit disband button. The dialog and the picture generator both draw from
// these. Rectangles exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "platform/Geometry.h"

namespace RetreatLayout {

inline constexpr const char* kPicture = "orgback10.bmp";
inline constexpr CSize kClientSize{683, 448};
inline constexpr CSize kPictureSize{683, 473};
inline constexpr int kRows = 8;
inline constexpr int kRowStep = 18;

inline constexpr CRect kSourceName{51, 92, 154, 107};
inline constexpr CRect kSourceButton{158, 90, 224, 109};
inline constexpr CRect kDestinationName{463, 92, 569, 107};
inline constexpr CRect kDestinationButton{573, 90, 639, 109};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect LeftName(int row) { return RowRect(18, 112, 165, 180, row); }
constexpr CRect LeftCount(int row) { return RowRect(115, 173, 165, 180, row); }
constexpr CRect LeftEdit(int row) { return RowRect(176, 235, 165, 180, row); }
constexpr CRect LeftDataButton(int row) { return RowRect(238, 304, 163, 182, row); }
constexpr CRect RightName(int row) { return RowRect(376, 470, 165, 180, row); }
constexpr CRect RightNotMoved(int row) { return RowRect(473, 531, 165, 180, row); }
constexpr CRect RightMoved(int row) { return RowRect(535, 594, 165, 180, row); }
constexpr CRect RightDataButton(int row) { return RowRect(597, 663, 163, 182, row); }

inline constexpr CRect kUnitsTotal{115, 311, 173, 326};
inline constexpr CRect kAmmoTotal{115, 329, 173, 344};
inline constexpr CRect kFuelTotal{115, 347, 173, 362};
inline constexpr CRect kDestinationTotal{473, 311, 588, 326};
inline constexpr CRect kDisbandButton{592, 309, 663, 328};
inline constexpr CRect kDestinationAmmo{473, 329, 623, 344};
inline constexpr CRect kDestinationFuel{473, 347, 623, 362};
inline constexpr CRect kRegion{408, 379, 474, 394};
inline constexpr CRect kWeather{408, 396, 454, 411};
inline constexpr CRect kTerrain{512, 379, 558, 394};
inline constexpr CRect kArea{512, 396, 558, 411};
inline constexpr CRect kApproach{596, 379, 642, 394};
inline constexpr CRect kFortification{596, 396, 642, 411};
inline constexpr CRect kMessageLine{2, 430, 452, 448};
inline constexpr CRect kCancelButton{486, 423, 580, 448};
inline constexpr CRect kOkButton{589, 423, 683, 448};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CSize kDisbandFaceSize{71, 19};
inline constexpr CPoint kCancelLitFace{0, 448};
inline constexpr CPoint kOkLitFace{94, 448};
inline constexpr CPoint kDataLitFace{188, 448};
inline constexpr CPoint kDataPlainFace{254, 448};
inline constexpr CPoint kDisbandLitFace{320, 448};
inline constexpr std::array<CRect, 5> kFaceCells{{CRect(kCancelLitFace, kButtonFaceSize),
                                                  CRect(kOkLitFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize),
                                                  CRect(kDataPlainFace, kDataFaceSize),
                                                  CRect(kDisbandLitFace, kDisbandFaceSize)}};

} // namespace RetreatLayout
