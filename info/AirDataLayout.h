#pragma once
// The aircraft data sheet "航空機データ": its pictures, the places of its texts, buttons, loadout
// cells and chart. The generator draws the pictures from the same numbers. Rectangles are
// (left, top, right, bottom), right and bottom exclusive, in the view's client pixels.
#include "platform/Geometry.h"

namespace AirDataLayout {

// The sheet as shown; the rows below it in the picture hold the buttons' hover and disabled images.
inline constexpr CSize kSheetSize{640, 530};
inline constexpr CSize kPictureSize{640, 580};
inline constexpr const char* kSheetPicture = "airback1.bmp";
inline constexpr const char* kIconSheet = "bombmarker.bmp";
// The type's own picture ("air%d.bmp" by its picture number, "air0.bmp" without one) goes over the
// plain background ("airbg1.bmp") in the picture area, pure green left out.
inline constexpr CRect kPictureArea{0, 0, 640, 158};

// Title and the figures.
inline constexpr CRect kName{11, 173, 254, 193};
inline constexpr CPoint kSecondName{68, 231};
inline constexpr CPoint kNationality{68, 248};
inline constexpr CPoint kKind{68, 265};
inline constexpr CPoint kTakeoff{207, 231};
inline constexpr CPoint kRole{238, 248};
inline constexpr CPoint kDefence{238, 265};
inline constexpr CPoint kFailureRate{378, 231};
inline constexpr CPoint kMaintenance{378, 248};
inline constexpr CPoint kFuel{378, 265};
inline constexpr CPoint kGuns[3] = {{110, 372}, {110, 389}, {110, 406}};
inline constexpr CRect kCosts[3] = {{201, 372, 221, 387}, {201, 389, 221, 404}, {201, 406, 221, 421}};
inline constexpr CRect kFlags[3] = {{110, 287, 153, 302}, {110, 304, 153, 319}, {110, 321, 153, 336}};
inline constexpr CPoint kDevelopmentStatus{94, 436};
inline constexpr CPoint kDevelopmentTime{94, 458};
inline constexpr CRect kPayload{238, 287, 432, 302};

// The loadout cell of each mission row (move, interception, bombing 1, bombing 2,
// reconnaissance, airborne); its mobility stands 34 above and 16 in, its range 17 above.
inline constexpr CSize kCellSize{71, 26};
inline constexpr CPoint kCells[6] = {{294, 376}, {424, 376}, {294, 468}, {424, 468}, {554, 376}, {554, 468}};
inline constexpr CSize kMobilityOffset{16, -34};
inline constexpr CSize kRangeOffset{0, -17};

// The icons of "bombmarker.bmp".
inline constexpr CRect kTorpedoIcon{0, 0, 63, 7};
inline constexpr CRect kLargeIcon{0, 7, 33, 16};
inline constexpr CRect kMediumIcon{0, 16, 24, 22};
inline constexpr CRect kSmallIcon{0, 22, 19, 27};
inline constexpr CRect kNoBombIcon{0, 27, 71, 53};
inline constexpr CSize kIconSheetSize{71, 53};

// The performance chart: its centre and the ends of its five axes (range, mobility, man-hours,
// defence, firepower or bomb load).
inline constexpr CPoint kChartCentre{542, 246};
inline constexpr CPoint kAxisEnds[5] = {{485, 227}, {542, 186}, {599, 227}, {578, 294}, {506, 294}};
// Over the end of axis 5 for a fighter, whose fifth axis is firepower.
inline constexpr CRect kFighterPatch{470, 530, 499, 545};
inline constexpr CPoint kFighterPatchAt{469, 288};

// Buttons: where a click counts and where the hover image lies below the sheet.
enum Button { kClose, kPrevious, kNext, kHistory, kPositionList, kButtonCount };
inline constexpr CRect kButtonHits[kButtonCount] = {
    {547, 506, 639, 529}, {258, 506, 350, 529}, {351, 506, 443, 529}, {164, 505, 257, 530}, {443, 505, 537, 530},
};
// The history button is drawn one pixel wider than it is hit.
inline constexpr CRect kButtonFaces[kButtonCount] = {
    {547, 506, 639, 529}, {258, 506, 350, 529}, {351, 506, 443, 529}, {164, 505, 258, 530}, {443, 505, 537, 530},
};
inline constexpr CPoint kHoverImages[kButtonCount] = {{377, 531}, {95, 531}, {189, 531}, {0, 530}, {282, 530}};
inline constexpr CPoint kPositionListDisabledImage{282, 555};

} // namespace AirDataLayout
