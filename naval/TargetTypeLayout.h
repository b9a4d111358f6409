#pragma once
// Where the target dialog draws: its two client sizes, the rectangles of its texts, controls and
// picture buttons, and the faces below the shown part of its three pictures ("firesel1.bmp" for
// gunfire, "firesel1A.bmp" for torpedoes, "firesel1B.bmp" for depth charges). The dialog and the
// picture generator both read these, so the art and the controls agree.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace TargetTypeLayout {

inline constexpr int kModeGunfire = 0;
inline constexpr int kModeTorpedoes = 1;
inline constexpr int kModeDepthCharges = 2;
inline constexpr int kModeCount = 3;
inline constexpr const char* kPictures[kModeCount] = {"firesel1.bmp", "firesel1A.bmp", "firesel1B.bmp"};

inline constexpr CSize kCompactSize{307, 151};
inline constexpr CSize kExpandedSize{307, 299};

// Texts, white; round and range only in gunfire mode, right-aligned.
inline constexpr CRect kRoundText{78, 33, 103, 48};
inline constexpr CRect kRangeText{180, 33, 205, 48};
inline constexpr CRect kWeaponText{108, 51, 204, 66};
inline constexpr CRect kMountTotalText{221, 51, 265, 66};
// Outside gunfire mode the weapon line stands this much higher, where the round line would be.
inline constexpr int kNoRoundLift = 10;
inline constexpr CRect kTargetRangeText{124, 69, 180, 84};

inline constexpr CRect kNumberEdit{78, 69, 117, 84};
inline constexpr CRect kTypeCombo{78, 87, 188, 337};
inline constexpr CRect kCancelButton{189, 70, 296, 95};
inline constexpr CRect kMountListButton{189, 94, 296, 119};
inline constexpr CRect kOkButton{189, 118, 296, 143};
inline constexpr CRect kMountList{11, 173, 268, 290};
inline constexpr CRect kLongRangeMarker{15, 116, 110, 141};

inline constexpr UINT kNumberEditId = 1000;
inline constexpr UINT kTypeComboId = 1401;
inline constexpr UINT kMountListId = 1402;

// Faces below the shown part: the lit faces of the three buttons, the mount-list button once
// used, and the long-range marker.
inline constexpr CPoint kCancelLitFace{0, 299};
inline constexpr CPoint kOkLitFace{107, 299};
inline constexpr CPoint kMountListLitFace{0, 324};
inline constexpr CPoint kMountListDisabledFace{107, 324};
inline constexpr CPoint kLongRangeFace{0, 349};
inline constexpr CSize kPictureSize{307, 374};

// Columns of a mount row, from the row's left edge: the type's short name, the ship's name, its
// damage, then the mounts and the uses left, right-aligned at their right edges.
inline constexpr int kTypeColumn = 2;
inline constexpr int kNameColumn = 40;
inline constexpr int kDamageColumn = 140;
inline constexpr int kMountsRight = 210;
inline constexpr int kUsesRight = 250;
// The column heads on the picture stand this high above the list.
inline constexpr int kHeadHeight = 16;

} // namespace TargetTypeLayout
