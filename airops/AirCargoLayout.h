#pragma once
// The air cargo dialog's picture, "orgback13.bmp", and every rectangle the dialog takes from it:
// the 523 x 447 face with the seven materials (stock left, moved stock, the amount field), the
// garrison table (name, units left, moved, weight per unit, the count field), the load, its
// weight against the capacity, the hint line, Cancel and OK; below the face the lit OK and the
// lit Cancel. The material names and the column heads are painted into the picture. The dialog
// and the picture generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace AirCargoLayout {

inline constexpr UINT kTemplateId = 236;
inline constexpr const char* kPicture = "orgback13.bmp";
inline constexpr CSize kClientSize{523, 447};
inline constexpr CSize kPictureSize{523, 472};
inline constexpr int kMaterialRows = 7;
inline constexpr int kUnitRows = 8;
inline constexpr int kRowStep = 18;
inline constexpr int kRowHeight = 15;
inline constexpr int kMaterialTop = 92;
inline constexpr int kUnitTop = 272;
inline constexpr UINT kFirstMaterialEditId = 1000;
inline constexpr UINT kFirstUnitEditId = 1100;

constexpr CRect MaterialCell(int left, int right, int row) {
    return CRect(left, kMaterialTop + kRowStep * row, right, kMaterialTop + kRowStep * row + kRowHeight);
}
constexpr CRect UnitCell(int left, int right, int row) {
    return CRect(left, kUnitTop + kRowStep * row, right, kUnitTop + kRowStep * row + kRowHeight);
}
constexpr CRect MaterialAvailableCell(int m) { return MaterialCell(70, 129, m); }
constexpr CRect MaterialMovedCell(int m) { return MaterialCell(132, 191, m); }
constexpr CRect MaterialAmountCell(int m) { return MaterialCell(194, 253, m); }
constexpr CRect UnitNameCell(int j) { return UnitCell(16, 111, j); }
constexpr CRect UnitRemainingCell(int j) { return UnitCell(114, 151, j); }
constexpr CRect UnitMovedCell(int j) { return UnitCell(154, 191, j); }
constexpr CRect UnitWeightCell(int j) { return UnitCell(194, 231, j); }
constexpr CRect UnitCountCell(int j) { return UnitCell(234, 293, j); }

inline constexpr CRect kLoadName{348, 108, 443, 123};
inline constexpr CRect kLoadAmount{446, 108, 505, 123};
inline constexpr CRect kLoadWeight{423, 130, 482, 145};
inline constexpr CRect kCapacity{423, 147, 482, 162};
inline constexpr CRect kHintLine{2, 422, 302, 447};
inline constexpr CRect kCancelButton{328, 422, 421, 447};
inline constexpr CRect kOkButton{430, 422, 523, 447};

// Below the face.
inline constexpr CSize kButtonFaceSize{93, 25};
inline constexpr CPoint kOkLitFace{0, 447};
inline constexpr CPoint kCancelLitFace{93, 447};
inline constexpr std::array<CRect, 2> kFaceCells{
    {CRect(kOkLitFace, kButtonFaceSize), CRect(kCancelLitFace, kButtonFaceSize)}};

} // namespace AirCargoLayout
