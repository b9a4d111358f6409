#pragma once
// The air unit order dialog's picture, "airoder1.bmp", and every rectangle the dialog takes from
// it: the 445 x 255 face with nine rows of up, down and data buttons and their text cells, the
// base's maintenance units, Cancel and OK; below the face the lit and the blank button pictures.
// The dialog and the picture generator both draw from these. Rectangles exclude their right and
// bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace AirOrderLayout {

inline constexpr UINT kTemplateId = 170;
inline constexpr const char* kCaption = "序列変更";
inline constexpr const char* kPicture = "airoder1.bmp";
inline constexpr CSize kClientSize{445, 255};
inline constexpr CSize kPictureSize{445, 293};

inline constexpr int kRowCount = 9;
inline constexpr int kFirstRowTop = 28;
inline constexpr int kRowPitch = 18;
constexpr int RowTop(int row) { return kFirstRowTop + kRowPitch * row; }

// The buttons of a row; the up and down buttons share a column of pixels, and a row's buttons
// reach one pixel into the row below.
constexpr CRect UpButton(int row) { return CRect(17, RowTop(row), 42, RowTop(row) + 19); }
constexpr CRect DownButton(int row) { return CRect(41, RowTop(row), 66, RowTop(row) + 19); }
constexpr CRect DataButton(int row) { return CRect(362, RowTop(row), 428, RowTop(row) + 19); }

// The text cells of a row in column order: type name, kind, not moved, moved, maintenance points.
enum AirOrderColumn { kColumnName, kColumnKind, kColumnNotMoved, kColumnMoved, kColumnMaintenance };
inline constexpr int kColumnCount = 5;
inline constexpr std::array<int, kColumnCount> kColumnLeft{70, 160, 249, 290, 331};
inline constexpr std::array<int, kColumnCount> kColumnRight{154, 244, 286, 327, 357};
constexpr CRect TextCell(int row, int column) {
    return CRect(kColumnLeft[static_cast<size_t>(column)], RowTop(row) + 2, kColumnRight[static_cast<size_t>(column)],
                 RowTop(row) + 17);
}
// The names are left aligned, the numbers right aligned.
constexpr bool IsLeftAligned(int column) { return column <= kColumnKind; }

// The base's maintenance units: not moved, moved, and the points they make ready a turn.
inline constexpr int kMaintenanceTextCount = 3;
inline constexpr std::array<CRect, kMaintenanceTextCount> kMaintenanceTexts{
    {CRect(111, 213, 144, 228), CRect(149, 213, 180, 228), CRect(111, 230, 155, 245)}};

inline constexpr CRect kCancelButton{251, 230, 345, 255};
inline constexpr CRect kOkButton{351, 230, 445, 255};

// Below the face.
inline constexpr CPoint kUpLitFace{254, 255};
inline constexpr CPoint kUpBlankFace{254, 274};
inline constexpr CPoint kDownLitFace{278, 255};
inline constexpr CPoint kDownBlankFace{278, 274};
inline constexpr CPoint kDataLitFace{188, 255};
inline constexpr CPoint kDataBlankFace{188, 274};
inline constexpr CPoint kCancelLitFace{0, 255};
inline constexpr CPoint kOkLitFace{94, 255};
inline constexpr CSize kArrowFaceSize{25, 19};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CSize kEndFaceSize{94, 25};
inline constexpr std::array<CRect, 8> kFaceCells{{
    CRect(kUpLitFace, kArrowFaceSize),
    CRect(kUpBlankFace, kArrowFaceSize),
    CRect(kDownLitFace, kArrowFaceSize),
    CRect(kDownBlankFace, kArrowFaceSize),
    CRect(kDataLitFace, kDataFaceSize),
    CRect(kDataBlankFace, kDataFaceSize),
    CRect(kCancelLitFace, kEndFaceSize),
    CRect(kOkLitFace, kEndFaceSize),
}};

} // namespace AirOrderLayout
