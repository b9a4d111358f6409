#pragma once
// Where the coastal guns' aim draws ("firesel4.bmp"): its client size, the rectangles of its
// texts and controls, the painted OK button and its lit face below the shown part. The dialog and
// the picture generator both read these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace CoastGunTargetLayout {

inline constexpr const char* kPicture = "firesel4.bmp";
inline constexpr CSize kClientSize{278, 142};

// Texts, white: the distance and the guns right-aligned.
inline constexpr CRect kDistanceText{80, 33, 105, 48};
inline constexpr CRect kWeaponText{108, 51, 204, 66};
inline constexpr CRect kGunsText{221, 51, 265, 66};
inline constexpr CRect kRangeText{124, 69, 180, 84};

inline constexpr CRect kCountEdit{78, 69, 117, 84};
inline constexpr UINT kCountEditId = 1000;
// The closed box is one line high; the rest is its drop-down list.
inline constexpr CRect kTypeCombo{78, 87, 188, 287};
inline constexpr UINT kTypeComboId = 1401;
inline constexpr CRect kOkButton{163, 113, 270, 138};

inline constexpr CPoint kOkLitFace{0, 142};
inline constexpr CSize kPictureSize{278, 167};

} // namespace CoastGunTargetLayout
