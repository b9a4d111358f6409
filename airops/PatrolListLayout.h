#pragma once
// The regular-patrol list's picture, "ptrlsel1.bmp", and every rectangle the dialog takes from it:
// the 440 x 256 face with the list well under its painted column heads, OK and the delete-mode
// button with its lamp; below the face the lit OK and the lit delete-mode button. The dialog and
// the picture generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace PatrolListLayout {

inline constexpr UINT kTemplateId = 240;
inline constexpr UINT kListId = 1452;
inline constexpr const char* kCaption = "定期哨戒一覧";
inline constexpr const char* kPicture = "ptrlsel1.bmp";
inline constexpr CSize kClientSize{440, 256};
inline constexpr CSize kPictureSize{440, 281};

inline constexpr CRect kList{11, 27, 429, 218};
inline constexpr CRect kOkButton{124, 226, 218, 251};
inline constexpr CRect kDeleteButton{221, 226, 315, 251};
inline constexpr CRect kDeleteLamp{229, 233, 236, 244};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CPoint kOkLitFace{0, 256};
inline constexpr CPoint kDeleteLitFace{94, 256};
inline constexpr std::array<CRect, 2> kFaceCells{
    {CRect(kOkLitFace, kButtonFaceSize), CRect(kDeleteLitFace, kButtonFaceSize)}};

// A row's cells from its left edge: the base starts 2 pixels in, each other cell where the one
// before it ends.
inline constexpr int kBaseIndent = 2;
enum PatrolListColumn { kColumnBase, kColumnType, kColumnAircraft, kColumnRadius, kColumnFuel, kColumnAirfield };
inline constexpr int kColumnCount = 6;
inline constexpr std::array<int, kColumnCount> kColumnWidths{90, 78, 47, 70, 65, 51};
// Left aligned: the base and the type; the numbers right aligned.
constexpr bool IsLeftAligned(int column) { return column <= kColumnType; }
constexpr int ColumnLeft(int column) {
    int left = kBaseIndent;
    for (int i = 0; i < column; ++i)
        left += kColumnWidths[static_cast<size_t>(i)];
    return left;
}
// The column's cell in a row whose rectangle is row.
constexpr CRect ColumnCell(const CRect& row, int column) {
    const int left = row.left + ColumnLeft(column);
    return CRect(left, row.top, left + kColumnWidths[static_cast<size_t>(column)], row.bottom);
}

// The text height of the rows; a row is the height of "0" in it plus kRowExtraHeight.
inline constexpr int kRowFontHeight = 12;
inline constexpr int kRowExtraHeight = 5;

} // namespace PatrolListLayout
