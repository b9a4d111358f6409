#pragma once
// The picture of the defence organisation dialog, "orgback8.bmp", and every rectangle the dialog
// takes from it: the 753 x 412 face with the attacking force on the left and the defended base's
// garrison, its entries and the base's facts on the right, and under the face the lit OK and the
// lit name or data button. The dialog and the picture generator both draw from these. Rectangles
// exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "platform/Geometry.h"

namespace DefenseOrganizeLayout {

inline constexpr const char* kPicture = "orgback8.bmp";
inline constexpr CSize kClientSize{753, 412};
inline constexpr CSize kPictureSize{753, 437};
inline constexpr int kRows = 8;
inline constexpr int kRowStep = 18;

inline constexpr CRect kOriginName{65, 93, 211, 108};
inline constexpr CRect kOriginButton{215, 91, 281, 110};
inline constexpr CRect kBaseName{478, 93, 579, 108};
inline constexpr CRect kBaseButton{583, 91, 649, 110};
inline constexpr CRect kWeatherIcon{602, 55, 649, 84};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect LeftName(int row) { return RowRect(18, 112, 166, 181, row); }
constexpr CRect LeftCount(int row) { return RowRect(115, 173, 166, 181, row); }
constexpr CRect LeftDataButton(int row) { return RowRect(176, 242, 164, 183, row); }
constexpr CRect RightName(int row) { return RowRect(386, 480, 166, 181, row); }
constexpr CRect RightNotMoved(int row) { return RowRect(483, 542, 166, 181, row); }
constexpr CRect RightMoved(int row) { return RowRect(545, 604, 166, 181, row); }
constexpr CRect RightEdit(int row) { return RowRect(607, 666, 166, 181, row); }
constexpr CRect RightDataButton(int row) { return RowRect(669, 735, 164, 183, row); }

inline constexpr CRect kLeftAmmunition{115, 312, 173, 327};
inline constexpr CRect kAmmunitionNotMoved{483, 312, 542, 327};
inline constexpr CRect kAmmunitionMoved{545, 312, 604, 327};
inline constexpr CRect kAmmunitionEdit{607, 312, 666, 327};

// The base's facts: region, weather, terrain and area (centred), approach and fortification
// (right-aligned).
inline constexpr CRect kRegion{418, 344, 484, 359};
inline constexpr CRect kWeather{418, 361, 464, 376};
inline constexpr CRect kTerrain{522, 344, 568, 359};
inline constexpr CRect kArea{522, 361, 568, 376};
inline constexpr CRect kApproach{606, 344, 652, 359};
inline constexpr CRect kFortification{606, 361, 652, 376};

inline constexpr CRect kOkButton{659, 387, 753, 412};

// Below the face.
inline constexpr CPoint kOkLitFace{94, 412};
inline constexpr CPoint kDataLitFace{188, 412};
inline constexpr std::array<CRect, 2> kFaceCells{{
    CRect(kOkLitFace, kOkButton.Size()),
    CRect(kDataLitFace, kOriginButton.Size()),
}};

inline constexpr unsigned kUnitEditId = 1000;
inline constexpr unsigned kAmmunitionEditId = 1100;

} // namespace DefenseOrganizeLayout
