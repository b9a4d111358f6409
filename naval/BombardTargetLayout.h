#pragma once
// Where the bombardment target dialog draws ("firesel2.bmp"): its two client sizes, the texts,
// the painted buttons with the rows they are hit from, the target lamps, the mount list, and the
// button faces below the shown part. The dialog and the picture generator both read these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace BombardTargetLayout {

inline constexpr const char* kPicture = "firesel2.bmp";
inline constexpr CSize kCompactSize{278, 159};
inline constexpr CSize kExpandedSize{278, 306};

// Texts, white on black: the distance and the selected mounts right-aligned.
inline constexpr CRect kDistanceText{80, 33, 105, 48};
inline constexpr CRect kWeaponText{108, 51, 204, 66};
inline constexpr CRect kMountsText{221, 51, 265, 66};

// The target buttons, top to bottom: factory, positions, airfield. Each overlaps the one above
// by a row, which belongs to the upper button.
inline constexpr int kTargetButtonCount = 3;
inline constexpr CRect kTargetButtons[kTargetButtonCount] = {
    {18, 90, 112, 111},
    {18, 110, 112, 131},
    {18, 130, 112, 151},
};
inline constexpr CRect TargetHitRect(int button) {
    const CRect& rect = kTargetButtons[button];
    return CRect(rect.left, rect.top + (button == 0 ? 0 : 1), rect.right, rect.bottom);
}
// The lamp inside a target button: green while the target is chosen, black otherwise.
inline constexpr CRect TargetLamp(int button) {
    const CRect& rect = kTargetButtons[button];
    return CRect(rect.left + 6, rect.top + 7, rect.left + 14, rect.top + 15);
}

inline constexpr CRect kCancelButton{160, 78, 267, 103};
inline constexpr CRect kMountListButton{160, 102, 267, 127};
inline constexpr CRect kOkButton{160, 126, 267, 151};
inline constexpr CRect kMountListHit{160, 103, 267, 127};
inline constexpr CRect kOkHit{160, 127, 267, 151};

inline constexpr CRect kMountList{11, 181, 268, 298};
inline constexpr UINT kMountListId = 1377;

// Faces below the shown part. A target button has three: lit, refused, and refused while the
// pointer is over it; one row of faces per button, with the refused-and-lit ones in a second block.
inline constexpr CSize kTargetFace = kTargetButtons[0].Size();
inline constexpr int kFaceTop = 306;
inline constexpr CPoint TargetLitFace(int button) { return CPoint(0, kFaceTop + kTargetFace.cy * button); }
inline constexpr CPoint TargetRefusedFace(int button) {
    return CPoint(kTargetFace.cx, kFaceTop + kTargetFace.cy * button);
}
inline constexpr CPoint TargetRefusedLitFace(int button) {
    return CPoint(0, kFaceTop + kTargetFace.cy * (kTargetButtonCount + button));
}
// The right-hand buttons' faces, two to a row under the target faces.
inline constexpr CSize kButtonFace = kCancelButton.Size();
inline constexpr int kButtonFaceTop = kFaceTop + kTargetFace.cy * 2 * kTargetButtonCount;
inline constexpr CPoint kCancelLitFace{0, kButtonFaceTop};
inline constexpr CPoint kMountListLitFace{kButtonFace.cx, kButtonFaceTop};
inline constexpr CPoint kMountListDisabledFace{0, kButtonFaceTop + kButtonFace.cy};
inline constexpr CPoint kOkLitFace{kButtonFace.cx, kButtonFaceTop + kButtonFace.cy};
inline constexpr CPoint kOkDisabledFace{0, kButtonFaceTop + 2 * kButtonFace.cy};
inline constexpr CSize kPictureSize{278, kButtonFaceTop + 3 * kButtonFace.cy};

// Columns of a mount row, from the row's left edge: the type's short name in 42 pixels, the
// ship's name, its damage, then the mounts and the uses left, right-aligned at their right edges.
inline constexpr int kTypeColumn = 0;
inline constexpr int kNameColumn = 42;
inline constexpr int kDamageColumn = 140;
inline constexpr int kMountsLeft = 180;
inline constexpr int kMountsRight = 210;
inline constexpr int kUsesRight = 245;
// The column heads on the picture stand this high above the list.
inline constexpr int kHeadHeight = 16;

} // namespace BombardTargetLayout
