#pragma once
// The airborne troops dialog's picture, "orgback12.bmp", and every rectangle the dialog takes from
// it: the 540 x 267 face with the garrison table (name, units left, moved, weight per unit, the
// count field), the three totals, the hint line, Cancel and OK; below the face the lit OK, the
// greyed OK and the lit Cancel. The dialog and the picture generator both draw from these.
// Rectangles exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace AirborneCorpsLayout {

inline constexpr UINT kTemplateId = 235;
inline constexpr const char* kPicture = "orgback12.bmp";
inline constexpr CSize kClientSize{540, 267};
inline constexpr CSize kPictureSize{540, 317};
inline constexpr int kRows = 8;
inline constexpr int kRowTop = 92;
inline constexpr int kRowStep = 18;
inline constexpr int kRowHeight = 15;
inline constexpr UINT kFirstEditId = 1000;

constexpr CRect RowCell(int left, int right, int row) {
    return CRect(left, kRowTop + kRowStep * row, right, kRowTop + kRowStep * row + kRowHeight);
}
constexpr CRect NameCell(int row) { return RowCell(16, 111, row); }
constexpr CRect RemainingCell(int row) { return RowCell(114, 151, row); }
constexpr CRect MovedCell(int row) { return RowCell(154, 191, row); }
constexpr CRect WeightCell(int row) { return RowCell(194, 231, row); }
constexpr CRect CountCell(int row) { return RowCell(234, 293, row); }

inline constexpr CRect kUnitsChosen{463, 90, 522, 105};
inline constexpr CRect kWeightChosen{463, 112, 522, 127};
inline constexpr CRect kCapacity{463, 129, 522, 144};
inline constexpr CRect kHintLine{3, 242, 343, 267};
inline constexpr CRect kCancelButton{345, 242, 438, 267};
inline constexpr CRect kOkButton{447, 242, 540, 267};

// Below the face.
inline constexpr CSize kButtonFaceSize{93, 25};
inline constexpr CPoint kOkLitFace{0, 267};
inline constexpr CPoint kOkDisabledFace{0, 292};
inline constexpr CPoint kCancelLitFace{93, 267};
inline constexpr std::array<CRect, 3> kFaceCells{{CRect(kOkLitFace, kButtonFaceSize),
                                                  CRect(kOkDisabledFace, kButtonFaceSize),
                                                  CRect(kCancelLitFace, kButtonFaceSize)}};

} // namespace AirborneCorpsLayout
