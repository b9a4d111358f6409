#pragma once
// Where the bombardment order dialog draws ("firesel3.bmp"): its client size, the rows of the gun
// counts, the distance field, the two painted buttons and their faces below the shown part. The
// dialog and the picture generator both read these, so the art and the controls agree.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace BombardmentLayout {

inline constexpr const char* kPicture = "firesel3.bmp";
inline constexpr CSize kClientSize{267, 331};

// One row a calibre class, 19 (51 cm) at the top down to 6 (12 cm).
inline constexpr int kGunRows = 14;
inline constexpr int kGunRowPitch = 17;
inline constexpr CRect kFirstGunText{140, 33, 183, 48};
inline constexpr CRect GunTextRect(int row) {
    return CRect(kFirstGunText.left, kFirstGunText.top + kGunRowPitch * row, kFirstGunText.right,
                 kFirstGunText.bottom + kGunRowPitch * row);
}

inline constexpr CRect kDistanceEdit{109, 277, 148, 294};
inline constexpr UINT kDistanceEditId = 1000;
inline constexpr CRect kCancelButton{38, 303, 132, 328};
inline constexpr CRect kOkButton{137, 303, 231, 328};

// Below the shown part: the lit Cancel, the lit OK and the disabled OK.
inline constexpr CPoint kCancelLitFace{0, 331};
inline constexpr CPoint kOkLitFace{94, 331};
inline constexpr CPoint kOkDisabledFace{0, 356};
inline constexpr CSize kPictureSize{267, 381};

} // namespace BombardmentLayout
