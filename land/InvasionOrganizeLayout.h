#pragma once
// The pictures of the invasion force dialog and every rectangle it takes from them: "orgback7.bmp",
// the 753 x 412 face with the source garrison on the left and the target's garrison or the force on
// the right, and under the face the lit and disabled buttons, the data buttons and the lit view
// buttons; "orgsub4.bmp", three caption plates stacked. The dialog and the picture generator both
// draw from these. Rectangles exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "platform/Geometry.h"

namespace InvasionOrganizeLayout {

inline constexpr const char* kPicture = "orgback7.bmp";
inline constexpr CSize kClientSize{753, 412};
inline constexpr CSize kPictureSize{753, 462};
inline constexpr int kRows = 8;
inline constexpr int kRowStep = 18;

// The caption plates: row 0 the landing of reinforcements, row 1 reinforcing a battle that goes on,
// row 2 the co-operative attack of an airborne mission.
inline constexpr const char* kCaptionPicture = "orgsub4.bmp";
inline constexpr CSize kCaptionPlateSize{365, 38};
inline constexpr int kCaptionPlateCount = 3;
inline constexpr CSize kCaptionPictureSize{365, 38 * 3};
inline constexpr int kPlateLandingReinforcement = 0;
inline constexpr int kPlateReinforcement = 1;
inline constexpr int kPlateCooperative = 2;
inline constexpr CRect kCaptionPlate{6, 6, 371, 44};
constexpr CRect CaptionPlateCell(int row) {
    return CRect(0, kCaptionPlateSize.cy * row, kCaptionPlateSize.cx, kCaptionPlateSize.cy * (row + 1));
}
inline constexpr std::array<CRect, 3> kCaptionCells{{CaptionPlateCell(0), CaptionPlateCell(1), CaptionPlateCell(2)}};

inline constexpr const char* kWeatherPicture = "weather1.bmp";
inline constexpr CSize kWeatherCell{47, 29};
inline constexpr CRect kWeatherIcon{602, 54, 649, 83};

inline constexpr CRect kSourceName{110, 92, 211, 107};
inline constexpr CRect kSourceButton{215, 90, 281, 109};
inline constexpr CRect kTargetName{478, 92, 579, 107};
inline constexpr CRect kTargetButton{583, 90, 649, 109};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect LeftName(int row) { return RowRect(18, 112, 165, 180, row); }
constexpr CRect LeftNotMoved(int row) { return RowRect(115, 174, 165, 180, row); }
constexpr CRect LeftMoved(int row) { return RowRect(177, 236, 165, 180, row); }
constexpr CRect LeftEdit(int row) { return RowRect(239, 298, 165, 180, row); }
constexpr CRect LeftDataButton(int row) { return RowRect(301, 367, 163, 182, row); }
constexpr CRect RightName(int row) { return RowRect(386, 480, 165, 180, row); }
constexpr CRect RightCount(int row) { return RowRect(483, 541, 165, 180, row); }
constexpr CRect RightDataButton(int row) { return RowRect(544, 610, 163, 182, row); }

inline constexpr CRect kLeftAmmoNotMoved{115, 311, 174, 326};
inline constexpr CRect kLeftAmmoMoved{177, 311, 236, 326};
inline constexpr CRect kAmmoEdit{239, 311, 298, 326};
inline constexpr CRect kPublicOrder{82, 343, 125, 358};
inline constexpr CRect kSecurityFire{82, 360, 231, 375};

inline constexpr CRect kRightAmmo{483, 311, 541, 326};
inline constexpr CRect kTargetRegion{418, 343, 484, 358};
inline constexpr CRect kTargetWeather{418, 360, 464, 375};
inline constexpr CRect kTargetTerrain{522, 343, 568, 358};
inline constexpr CRect kTargetArea{522, 360, 568, 375};
inline constexpr CRect kApproach{606, 343, 652, 358};
inline constexpr CRect kFortification{606, 360, 652, 375};

inline constexpr CRect kForceButton{621, 120, 734, 145};
inline constexpr CRect kForceLamp{628, 127, 635, 138};
inline constexpr CRect kGarrisonButton{621, 151, 734, 176};
inline constexpr CRect kGarrisonLamp{628, 158, 635, 169};

inline constexpr CRect kMessageLine{2, 382, 502, 412};
inline constexpr CRect kCancelButton{556, 387, 650, 412};
inline constexpr CRect kOkButton{659, 387, 753, 412};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CSize kViewFaceSize{113, 25};
inline constexpr CPoint kCancelLitFace{0, 412};
inline constexpr CPoint kOkLitFace{94, 412};
inline constexpr CPoint kOkDisabledFace{94, 437};
inline constexpr CPoint kDataLitFace{188, 412};
inline constexpr CPoint kDataPlainFace{254, 412};
inline constexpr CPoint kForceLitFace{320, 412};
inline constexpr CPoint kGarrisonLitFace{433, 412};
inline constexpr std::array<CRect, 7> kFaceCells{
    {CRect(kCancelLitFace, kButtonFaceSize), CRect(kOkLitFace, kButtonFaceSize),
     CRect(kOkDisabledFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize),
     CRect(kDataPlainFace, kDataFaceSize), CRect(kForceLitFace, kViewFaceSize),
     CRect(kGarrisonLitFace, kViewFaceSize)}};

// The fields: the unit rows, then the ammunition.
inline constexpr int kUnitEditId = 1000;
inline constexpr int kAmmoEditId = 1100;

} // namespace InvasionOrganizeLayout
