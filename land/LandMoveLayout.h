#pragma once
// The picture of the land move dialog, "moveback1.bmp", and every rectangle the dialog takes from
// it: the 699 x 463 face with the source's garrison and stocks on the left, the destination's on
// the right and both bases' facts below, and under the face the lit Cancel and OK, the disabled OK
// and the lit and plain data buttons. The dialog and the picture generator both draw from these.
// Rectangles exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "platform/Geometry.h"

namespace LandMoveLayout {

inline constexpr const char* kPicture = "moveback1.bmp";
inline constexpr CSize kClientSize{699, 463};
inline constexpr CSize kPictureSize{699, 513};
inline constexpr int kRows = 8;
inline constexpr int kRowStep = 18;

inline constexpr CRect kSourceName{126, 54, 226, 69};
inline constexpr CRect kSourceButton{229, 52, 295, 71};
inline constexpr CRect kDestinationName{454, 54, 554, 69};
inline constexpr CRect kDestinationButton{557, 52, 623, 71};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect LeftName(int row) { return RowRect(15, 109, 104, 119, row); }
constexpr CRect LeftNotMoved(int row) { return RowRect(113, 168, 104, 119, row); }
constexpr CRect LeftMoved(int row) { return RowRect(171, 226, 104, 119, row); }
constexpr CRect LeftEdit(int row) { return RowRect(229, 275, 104, 119, row); }
constexpr CRect LeftDataButton(int row) { return RowRect(279, 345, 102, 121, row); }
constexpr CRect RightName(int row) { return RowRect(408, 502, 104, 119, row); }
constexpr CRect RightNotMoved(int row) { return RowRect(506, 561, 104, 119, row); }
constexpr CRect RightMoved(int row) { return RowRect(564, 619, 104, 119, row); }
constexpr CRect RightDataButton(int row) { return RowRect(622, 688, 102, 121, row); }

// The stock rows: fuel, then ammunition.
inline constexpr CRect kLeftFuelNotMoved{113, 250, 168, 265};
inline constexpr CRect kLeftFuelMoved{171, 250, 226, 265};
inline constexpr CRect kFuelEdit{229, 250, 275, 265};
inline constexpr CRect kLeftAmmoNotMoved{113, 267, 168, 282};
inline constexpr CRect kLeftAmmoMoved{171, 267, 226, 282};
inline constexpr CRect kAmmoEdit{229, 267, 275, 282};
inline constexpr CRect kLeftTotal{113, 284, 185, 299};
inline constexpr CRect kRightFuelNotMoved{506, 250, 561, 265};
inline constexpr CRect kRightFuelMoved{564, 250, 619, 265};
inline constexpr CRect kRightAmmoNotMoved{506, 267, 561, 282};
inline constexpr CRect kRightAmmoMoved{564, 267, 619, 282};
inline constexpr CRect kRightTotal{506, 284, 578, 299};

// The facts of each base, in the order region, settlement, fortification, airfield, public order,
// security firepower, factory, resource.
inline constexpr int kFactCount = 8;
inline constexpr std::array<CRect, kFactCount> kSourceFacts{{
    {113, 316, 172, 331},
    {235, 316, 291, 331},
    {113, 333, 172, 348},
    {235, 333, 291, 348},
    {142, 353, 185, 368},
    {142, 370, 291, 385},
    {142, 390, 291, 405},
    {142, 407, 291, 422},
}};
inline constexpr std::array<CRect, kFactCount> kDestinationFacts{{
    {442, 316, 501, 331},
    {564, 316, 620, 331},
    {442, 333, 501, 348},
    {564, 333, 620, 348},
    {471, 353, 514, 368},
    {471, 370, 620, 385},
    {471, 390, 620, 405},
    {471, 407, 620, 422},
}};
inline constexpr CRect kRoadGrade{346, 316, 386, 331};
inline constexpr CRect kRailway{346, 334, 386, 349};

inline constexpr CRect kCancelButton{502, 438, 596, 463};
inline constexpr CRect kOkButton{605, 438, 699, 463};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CPoint kCancelLitFace{0, 463};
inline constexpr CPoint kOkLitFace{94, 463};
inline constexpr CPoint kOkDisabledFace{94, 488};
inline constexpr CPoint kDataLitFace{188, 463};
inline constexpr CPoint kDataPlainFace{254, 463};
inline constexpr std::array<CRect, 5> kFaceCells{
    {CRect(kCancelLitFace, kButtonFaceSize), CRect(kOkLitFace, kButtonFaceSize),
     CRect(kOkDisabledFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize),
     CRect(kDataPlainFace, kDataFaceSize)}};

// The fields: the unit rows, fuel and ammunition.
inline constexpr int kUnitEditId = 1000;
inline constexpr int kFuelEditId = 1100;
inline constexpr int kAmmoEditId = 1200;

} // namespace LandMoveLayout
