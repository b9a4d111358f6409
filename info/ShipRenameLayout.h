#pragma once
// The picture of the ship-name choice, "shppro4.bmp", and every rectangle the dialog takes from
// it: the 237 x 397 part it shows with the well of the name list, the two filter buttons, the
// typed-name and the cancel button, and below it their pressed and lit faces. The dialog and the
// picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges. The two filter buttons share their row 55.
#include <array>

#include "platform/Geometry.h"

namespace ShipRenameLayout {

inline constexpr const char* kPicture = "shppro4.bmp";
inline constexpr CSize kClientSize{237, 397};
inline constexpr CSize kPictureSize{237, 497};

inline constexpr CRect kListRect{11, 30, 126, 361};

inline constexpr CRect kCategoryButton{132, 31, 226, 56};
inline constexpr CRect kAllButton{132, 55, 226, 80};
inline constexpr CRect kTypedButton{132, 85, 226, 110};
inline constexpr CRect kCancelButton{72, 365, 166, 390};

inline constexpr CSize kFaceSize{94, 25};
// The active filter button is drawn pressed; the other one lights under the pointer.
inline constexpr CPoint kCategoryLitFace{0, 397};
inline constexpr CPoint kCategoryPressedFace{94, 397};
inline constexpr CPoint kAllLitFace{0, 422};
inline constexpr CPoint kAllPressedFace{94, 422};
inline constexpr CPoint kTypedLitFace{0, 447};
inline constexpr CPoint kCancelLitFace{0, 472};

inline constexpr std::array<CRect, 6> kFaceCells{{
    CRect(kCategoryLitFace, kFaceSize),
    CRect(kCategoryPressedFace, kFaceSize),
    CRect(kAllLitFace, kFaceSize),
    CRect(kAllPressedFace, kFaceSize),
    CRect(kTypedLitFace, kFaceSize),
    CRect(kCancelLitFace, kFaceSize),
}};

inline constexpr const char* kCategoryCaption = "艦種別艦名";
inline constexpr const char* kAllCaption = "全艦名";
inline constexpr const char* kTypedCaption = "艦名入力";
inline constexpr const char* kCancelCaption = "キャンセル";

} // namespace ShipRenameLayout
