#pragma once
// The railway list's picture, "railsel1.bmp", and every rectangle the dialog takes from it: the
// 285 x 264 face with the line under construction, its progress, the list's well and the close
// button; below it the lit close button. The dialog and the picture generator both draw from
// these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace RailwayListLayout {

inline constexpr UINT kTemplateId = 266;
inline constexpr const char* kCaption = "鉄道一覧";
inline constexpr const char* kPicture = "railsel1.bmp";
inline constexpr CSize kClientSize{285, 264};
inline constexpr CSize kPictureSize{285, 289};

inline constexpr UINT kListId = 1000;
inline constexpr CRect kListRect(11, 75, 236, 226);
// The line under construction, left aligned, and its progress, right aligned.
inline constexpr CRect kLineText(62, 12, 271, 27);
inline constexpr CRect kProgressText(62, 29, 95, 44);

inline constexpr CRect kCloseButton(95, 234, 189, 259);
inline constexpr CSize kEndFaceSize{94, 25};
inline constexpr CPoint kCloseLitFace(0, 264);

inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kCloseLitFace, kEndFaceSize)}};

} // namespace RailwayListLayout
