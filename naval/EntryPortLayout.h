#pragma once
// The picture of the destination port dialog, "basesel1.bmp", and every rectangle the dialog takes
// from it: the 133 x 138 part it shows with the well of the base list and the cancel button, and
// below it the cancel button's lit face and its greyed face (the base picker's, when it may not be
// cancelled). The dialog and the picture generator both draw from these.
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace EntryPortLayout {

inline constexpr const char* kPicture = "basesel1.bmp";
inline constexpr CSize kClientSize{133, 138};
inline constexpr CSize kPictureSize{133, 188};
inline constexpr CRect kListRect{12, 11, 122, 97};
inline constexpr CRect kCancelButton{21, 102, 115, 127};
inline constexpr CPoint kCancelLitFace{0, 138};
inline constexpr CPoint kCancelDisabledFace{0, 163};
inline constexpr CSize kFaceSize{94, 25};
inline constexpr std::array<CRect, 2> kFaceCells{
    {CRect(kCancelLitFace, kFaceSize), CRect(kCancelDisabledFace, kFaceSize)}};

} // namespace EntryPortLayout
