#pragma once
// The picture of the dialog that boards a fleet in retreat, "orgback11.bmp", and every rectangle
// the dialog takes from it: the 687 x 479 face with the retreating units on the left, the selected
// ship's cargo on the right and the ship list below, and under the face the lit auto-load, Cancel
// and OK, the lit data button, the plain data button of a unit cargo row and the plate of a
// material row. The dialog and the picture generator both draw from these. Rectangles exclude
// their right and bottom edges; row i is 0..7, cargo row j 0..1.
#include <array>

#include "platform/Geometry.h"

namespace RetreatToFleetLayout {

inline constexpr const char* kPicture = "orgback11.bmp";
inline constexpr CSize kClientSize{687, 479};
inline constexpr CSize kPictureSize{687, 523};
inline constexpr int kRows = 8;
inline constexpr int kCargoRows = 2;
inline constexpr int kRowStep = 18;
inline constexpr unsigned kShipListId = 1366;

inline constexpr CRect kBaseName{47, 84, 150, 99};
inline constexpr CRect kFleetName{412, 84, 557, 99};
inline constexpr CRect kFleetButton{561, 82, 627, 101};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect LeftName(int row) { return RowRect(14, 108, 153, 168, row); }
constexpr CRect LeftCount(int row) { return RowRect(111, 169, 153, 168, row); }
constexpr CRect LeftEdit(int row) { return RowRect(172, 231, 153, 168, row); }
constexpr CRect LeftDataButton(int row) { return RowRect(234, 300, 151, 170, row); }
constexpr CRect CargoName(int row) { return RowRect(364, 458, 153, 168, row); }
constexpr CRect CargoAmount(int row) { return RowRect(461, 519, 153, 168, row); }
constexpr CRect CargoDataButton(int row) { return RowRect(523, 589, 151, 170, row); }

inline constexpr CRect kAmmoLeft{111, 299, 169, 314};
inline constexpr CRect kAmmoEdit{172, 299, 231, 314};
inline constexpr CRect kShipName{411, 193, 523, 208};
inline constexpr CRect kShipLoad{411, 210, 523, 225};
inline constexpr CRect kShipList{10, 350, 505, 471};
inline constexpr CRect kAutoLoadButton{593, 388, 687, 413};
inline constexpr CRect kCancelButton{593, 421, 687, 446};
inline constexpr CRect kOkButton{593, 454, 687, 479};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CPoint kAutoLoadLitFace{0, 479};
inline constexpr CPoint kCancelLitFace{94, 479};
inline constexpr CPoint kOkLitFace{188, 479};
inline constexpr CPoint kDataLitFace{0, 504};
inline constexpr CPoint kDataPlainFace{66, 504};
inline constexpr CPoint kMaterialPlate{132, 504};
inline constexpr std::array<CRect, 6> kFaceCells{
    {CRect(kAutoLoadLitFace, kButtonFaceSize), CRect(kCancelLitFace, kButtonFaceSize), CRect(kOkLitFace, kButtonFaceSize),
     CRect(kDataLitFace, kDataFaceSize), CRect(kDataPlainFace, kDataFaceSize), CRect(kMaterialPlate, kDataFaceSize)}};

} // namespace RetreatToFleetLayout
