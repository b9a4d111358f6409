#pragma once
// The ships-in-port dialog's pictures, "baseshp1.bmp" (the ships at a base) and "baseshp2.bmp"
// (the ship-transfer picker): the 779 x 385 part each shows, the ship list's well, the total
// steps, the close button and below it the close button's lit face; and the row's columns. The
// dialog and the picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"

namespace InPortShipLayout {

inline constexpr const char* kInPortPicture = "baseshp1.bmp";
inline constexpr const char* kPickerPicture = "baseshp2.bmp";
inline constexpr CSize kClientSize{779, 385};
inline constexpr CSize kPictureSize{779, 410};

inline constexpr CRect kInPortListRect{9, 51, 770, 327};
inline constexpr CRect kPickerListRect{9, 51, 770, 349};
inline constexpr CRect kTotalStepsRect{82, 330, 194, 345};
inline constexpr CRect kCloseButton{681, 360, 775, 385};
inline constexpr CPoint kCloseLitFace{0, 385};

// The columns of a row, from the row's left edge: name, class, type, damage, fuel, load,
// location. Damage and fuel are centred, the others left-aligned.
inline constexpr int kColumnCount = 7;
inline constexpr int kColumnLeft[kColumnCount] = {4, 100, 196, 283, 338, 416, 620};
inline constexpr int kColumnRight[kColumnCount] = {97, 193, 280, 335, 413, 617, 739};
inline constexpr int kDamageColumn = 3;
inline constexpr int kFuelColumn = 4;
inline constexpr int kLoadColumn = 5;
inline constexpr int kLocationColumn = 6;

} // namespace InPortShipLayout
