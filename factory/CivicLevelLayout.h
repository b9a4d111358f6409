#pragma once
// Where the civic-level dialog's parts lie, shared by the dialog and the generator of its picture.
// Nineteen rows of home cities (5 large, 8 medium, 6 small) whose names are part of the picture.
#include "platform/Geometry.h"

namespace CivicLevelLayout {

inline constexpr const char* kPicture = "infpro2.bmp";
inline constexpr CSize kClientSize(483, 433);
inline constexpr CSize kPictureSize(483, 458);
inline constexpr int kRows = 19;
inline constexpr int kRowPitch = 18;

inline constexpr int RowTop(int i) {
    return i < 5 ? 31 + kRowPitch * i : i < 13 ? 123 + kRowPitch * (i - 5) : 269 + kRowPitch * (i - 13);
}
inline constexpr CRect kNameColumn(10, 0, 92, 15);
inline constexpr CRect kSideColumn(96, 0, 137, 15);
inline constexpr CRect kCivicColumn(142, 0, 177, 15);
inline constexpr CRect kResourceColumn(182, 0, 290, 15);
inline constexpr CRect kFactoryColumn(295, 0, 405, 15);
inline constexpr CRect Cell(const CRect& column, int i) {
    return CRect(column.left, RowTop(i), column.right, RowTop(i) + 15);
}
// From the side column to the factory column: where a row answers the mouse.
inline constexpr CRect RowArea(int i) { return CRect(96, RowTop(i), 405, RowTop(i) + 15); }
// The data button at the end of each row, 2 pixels above and below it.
inline constexpr CRect RowButton(int i) { return CRect(405, RowTop(i) - 2, 471, RowTop(i) + 17); }

inline constexpr CRect kRaisesText(46, 384, 89, 399);
inline constexpr CRect kRaiseAllButton(196, 388, 290, 413);
inline constexpr CRect kResetButton(289, 388, 383, 413);
// The reset button answers from one pixel right of its picture.
inline constexpr CRect kResetHit(290, 388, 383, 413);
inline constexpr CRect kFinishButton(389, 388, 483, 413);

// The lit faces in the strip below the shown part.
inline constexpr CPoint kRaiseAllFace(0, 433);
inline constexpr CPoint kResetFace(94, 433);
inline constexpr CPoint kFinishFace(188, 433);
inline constexpr CPoint kRowButtonFace(282, 433);

} // namespace CivicLevelLayout
