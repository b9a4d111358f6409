#pragma once
// The picture of the disband dialog, "landdest1.bmp", and every rectangle the dialog takes from
// it: the 407 x 231 face with the garrison table (type, vehicle kind, not moved, moved, the count
// to disband, a data button), the total against the capacity, Cancel and OK; and below the face
// the lit Cancel, the lit and the greyed OK and the lit data button. The dialog and the picture
// generator both draw from these. Rectangles exclude their right and bottom edges; row i is 0..7.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace CorpsDisbandLayout {

inline constexpr UINT kTemplateId = 249;
inline constexpr const char* kCaption = "部隊廃棄";
inline constexpr const char* kPicture = "landdest1.bmp";
inline constexpr CSize kClientSize{407, 231};
inline constexpr CSize kPictureSize{407, 281};
inline constexpr int kRows = 8;
inline constexpr int kRowStep = 18;
inline constexpr UINT kFirstEditId = 1000;

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect TypeName(int row) { return RowRect(21, 105, 32, 47, row); }
constexpr CRect KindName(int row) { return RowRect(111, 195, 32, 47, row); }
constexpr CRect NotMoved(int row) { return RowRect(200, 237, 32, 47, row); }
constexpr CRect Moved(int row) { return RowRect(241, 278, 32, 47, row); }
constexpr CRect Edit(int row) { return RowRect(282, 319, 32, 47, row); }
constexpr CRect DataButton(int row) { return RowRect(323, 389, 30, 49, row); }

inline constexpr CRect kTotal{52, 179, 179, 194};
inline constexpr CRect kCancelButton{213, 206, 307, 231};
inline constexpr CRect kOkButton{313, 206, 407, 231};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CPoint kCancelLitFace{0, 231};
inline constexpr CPoint kOkLitFace{94, 231};
inline constexpr CPoint kOkDisabledFace{94, 256};
inline constexpr CPoint kDataLitFace{188, 250};
inline constexpr std::array<CRect, 4> kFaceCells{
    {CRect(kCancelLitFace, kButtonFaceSize), CRect(kOkLitFace, kButtonFaceSize),
     CRect(kOkDisabledFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize)}};

} // namespace CorpsDisbandLayout
