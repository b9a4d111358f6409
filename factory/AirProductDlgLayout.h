#pragma once
// The picture of the aircraft production dialog, "airpro1A.bmp", and every rectangle the dialog
// takes from it: the 291 x 195 face with the type's name, the count field, the maximum line, OK and
// Cancel, the table of man-hours, iron and aluminium (have, need, left); below the face the lit
// OK, the greyed OK and the lit Cancel. The dialog and the picture generator both draw from these.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace AirProductDlgLayout {

inline constexpr UINT kTemplateId = 168;
inline constexpr const char* kCaption = "航空機生産";
inline constexpr const char* kPicture = "airpro1A.bmp";
inline constexpr CSize kClientSize{291, 195};
inline constexpr CSize kPictureSize{291, 244};
inline constexpr UINT kCountEditId = 1000;

inline constexpr CRect kName{83, 32, 173, 47};
inline constexpr CRect kCountEdit{83, 49, 126, 64};
inline constexpr CRect kMaximumLine{20, 66, 173, 81};
inline constexpr CRect kOkButton{188, 26, 282, 51};
inline constexpr CRect kCancelButton{188, 56, 282, 81};

// The figures by row (man-hours, iron, aluminium) and column (have, need, left).
inline constexpr int kFigureRows = 3;
inline constexpr int kRowTops[kFigureRows] = {132, 149, 166};
inline constexpr int kColumnLeft[3] = {54, 126, 186};
inline constexpr int kColumnRight[3] = {122, 160, 246};
constexpr CRect Figure(int row, int column) {
    return CRect(kColumnLeft[column], kRowTops[row], kColumnRight[column], kRowTops[row] + 15);
}

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CPoint kOkLitFace{93, 194};
inline constexpr CPoint kOkDisabledFace{93, 219};
inline constexpr CPoint kCancelLitFace{0, 194};

} // namespace AirProductDlgLayout
