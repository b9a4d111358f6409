#pragma once
// Where the shipyard screen's parts lie, shared by the screen and the generator of its pictures.
#include "platform/Geometry.h"

namespace ShipBuildLayout {

inline constexpr const char* kBackgroundPicture = "shppro1.bmp";
inline constexpr const char* kArsenalPicture = "congrp1.bmp";
inline constexpr const char* kShipyardPicture = "congrp2.bmp";
inline constexpr CSize kBackgroundSize(800, 544);
inline constexpr CSize kYardPictureSize(375, 180);

inline constexpr int kYardRows = 11;
inline constexpr int kDockRows = 9;
inline constexpr int kRowPitch = 18;

inline constexpr CRect kDateText(457, 10, 660, 25);
inline constexpr CRect kYardPicture(19, 65, 394, 245);
// The five yard columns: name, owner, factory, scale, iron.
inline constexpr int kYardColumnLeft[5] = {418, 489, 527, 599, 658};
inline constexpr int kYardColumnRight[5] = {485, 523, 595, 654, 727};
inline constexpr CRect YardCell(int row, int column) {
    return CRect(kYardColumnLeft[column], 78 + kRowPitch * row, kYardColumnRight[column], 93 + kRowPitch * row);
}
inline constexpr CRect YardRowHit(int row) { return CRect(418, 78 + kRowPitch * row, 727, 93 + kRowPitch * row); }
inline constexpr CRect MarkerCell(int row) { return CRect(730, 76 + kRowPitch * row, 778, 95 + kRowPitch * row); }

inline constexpr CRect kYardName(84, 267, 154, 282);
inline constexpr CRect kYardDataButton(156, 265, 222, 284);
inline constexpr CRect kExtensionButton(226, 265, 292, 284);
inline constexpr CRect kCancelButton(291, 265, 357, 284);
inline constexpr CRect kCancelHit(292, 265, 357, 284);

// The six dock columns: work, ship, class, type, upper steps, hull steps.
inline constexpr int kDockColumnLeft[6] = {66, 194, 292, 390, 478, 595};
inline constexpr int kDockColumnRight[6] = {190, 288, 386, 474, 591, 708};
inline constexpr CRect DockCell(int row, int column) {
    return CRect(kDockColumnLeft[column], 307 + kRowPitch * row, kDockColumnRight[column], 322 + kRowPitch * row);
}
inline constexpr CRect DockRowHit(int row) { return CRect(66, 307 + kRowPitch * row, 708, 322 + kRowPitch * row); }
inline constexpr CRect UpperBar(int row) { return CRect(480, 309 + kRowPitch * row, 530, 320 + kRowPitch * row); }
inline constexpr CRect HullBar(int row) { return CRect(597, 309 + kRowPitch * row, 647, 320 + kRowPitch * row); }
inline constexpr CRect PictureCell(int row) { return CRect(712, 305 + kRowPitch * row, 778, 324 + kRowPitch * row); }

inline constexpr CRect kEndButton(700, 475, 794, 500);

// The strip below the screen.
inline constexpr CPoint kEndFace(0, 519);
inline constexpr CRect kDockedCell(188, 519, 254, 538);
inline constexpr CPoint kPictureHoverFace(254, 519);
inline constexpr CRect kEmptyCell(320, 519, 386, 538);
inline constexpr CPoint kExtensionFace(386, 519);
inline constexpr CPoint kExtensionDisabledFace(452, 519);
inline constexpr CPoint kCancelFace(518, 519);
inline constexpr CPoint kCancelDisabledFace(584, 519);
inline constexpr CRect kMarkerImage(650, 519, 698, 538);

} // namespace ShipBuildLayout
