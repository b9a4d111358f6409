#pragma once
// The picture of the disband dialog, "landdest1.bmp", and every rectangle the dialog takes from
// it: the 407 x 231 face with the garrison table (type, vehicle kind, not moved, moved, the count
// to disband, a data button), the total against the capacity, Cancel and OK; and below the face
// the lit Cancel, the lit and the greyed OK and the lit data button. The dialog and the picture
// generator both draw from these. Rectangles exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "shell/CountTableLayout.h"

namespace CorpsDisbandLayout {

inline constexpr UINT kTemplateId = 249;
inline constexpr const char* kCaption = "部隊廃棄";
inline constexpr const char* kPicture = "landdest1.bmp";
inline constexpr CSize kClientSize{407, 231};
inline constexpr CSize kPictureSize{407, 281};
inline constexpr int kRows = 8;
// The table's rows, columns, field ids and button faces.
using namespace CountTableLayout;
constexpr CRect Edit(int row) { return CountTableLayout::NarrowCell(row); }
constexpr CRect DataButton(int row) { return CountTableLayout::WideCell(row); }

inline constexpr CRect kTotal{52, 179, 179, 194};
inline constexpr CRect kCancelButton{213, 206, 307, 231};
inline constexpr CRect kOkButton{313, 206, 407, 231};

// Below the face.
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CPoint kCancelLitFace{0, 231};
inline constexpr CPoint kOkLitFace{94, 231};
inline constexpr CPoint kOkDisabledFace{94, 256};
inline constexpr CPoint kDataLitFace{188, 250};
inline constexpr std::array<CRect, 4> kFaceCells{
    {CRect(kCancelLitFace, kButtonFaceSize), CRect(kOkLitFace, kButtonFaceSize),
     CRect(kOkDisabledFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize)}};

} // namespace CorpsDisbandLayout
