#pragma once
// Where the research screen's parts lie, shared by the screen and the generator of its pictures.
#include "platform/Geometry.h"

namespace TechnologyDevelopmentLayout {

inline constexpr const char* kBackgroundPicture = "techdev1.bmp";
inline constexpr const char* kItemPicture = "techdev2.bmp";
inline constexpr CSize kBackgroundSize(800, 569);
// The item pictures: a column per group, a row per item, row 6 the finished group.
inline constexpr CSize kItemCell(205, 52);
inline constexpr int kItemRows = 7;
inline constexpr int kGroups = 3;
inline constexpr CSize kItemPictureSize(kItemCell.cx * kGroups, kItemCell.cy * kItemRows);

inline constexpr CRect kDateText(614, 13, 783, 34);
inline constexpr int kRowPitch = 62;
inline constexpr CRect ItemRect(int group) { return CRect(104, 56 + kRowPitch * group, 309, 108 + kRowPitch * group); }
inline constexpr CRect EstimateRect(int group) {
    return CRect(320, 81 + kRowPitch * group, 484, 98 + kRowPitch * group);
}
inline constexpr CRect MarkerRect(int group) { return CRect(26, 87 + kRowPitch * group, 97, 106 + kRowPitch * group); }
inline constexpr CRect ItemCell(int group, int item) {
    return CRect(CPoint(kItemCell.cx * group, kItemCell.cy * item), kItemCell);
}

// The priority button is drawn to 692 but answers to 691.
inline constexpr CRect kPriorityButton(590, 475, 692, 500);
inline constexpr CRect kPriorityHit(590, 475, 691, 500);
inline constexpr CRect kSelectionLamp(597, 482, 604, 493);
inline constexpr CRect kEndButton(700, 475, 794, 500);
inline constexpr CRect kScienceAid(315, 235, 591, 260);

// The faces and images in the strip below the screen.
inline constexpr CPoint kPriorityFace(0, 519);
inline constexpr CPoint kEndFace(204, 519);
inline constexpr CRect kMarkerImage(524, 519, 595, 538);
inline constexpr CRect kScienceAidImage(0, 544, 276, 569);

} // namespace TechnologyDevelopmentLayout
