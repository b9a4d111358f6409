#pragma once
// The picture of the split of a force, "orgback6.bmp": the 750 x 519 part shown with the force's
// ships above and the new force's below, then a strip with the lit faces of the cancel and OK
// buttons and the greyed face of OK. The dialog and the picture generator both draw from these.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace ForceSplitLayout {

inline constexpr const char* kPicture = "orgback6.bmp";
inline constexpr CSize kClientSize{750, 519};
inline constexpr CSize kPictureSize{750, 569};
inline constexpr CRect kForceName{118, 16, 361, 36};
inline constexpr CRect kLeftList{11, 90, 648, 252};
inline constexpr CRect kRightList{11, 327, 648, 488};
inline constexpr UINT kLeftListId = 1411;
inline constexpr UINT kRightListId = 1412;
inline constexpr std::array<int, 4> kTextLeft{137, 244, 352, 431};
inline constexpr std::array<int, 4> kTextRight{174, 282, 390, 481};
inline constexpr int kLeftTextsTop = 257;
inline constexpr int kRightTextsTop = 493;
inline constexpr int kTextHeight = 15;
inline constexpr CRect kCancelButton{533, 494, 637, 519};
inline constexpr CRect kOkButton{646, 494, 750, 519};
inline constexpr CPoint kCancelLit{0, 519};
inline constexpr CPoint kOkLit{104, 519};
inline constexpr CPoint kOkGrey{104, 544};

constexpr CRect TextRect(int list, int text) {
    const int top = list == 0 ? kLeftTextsTop : kRightTextsTop;
    return CRect(kTextLeft[static_cast<size_t>(text)], top, kTextRight[static_cast<size_t>(text)], top + kTextHeight);
}

inline constexpr std::array<CRect, 3> kFaceCells{{
    CRect(kCancelLit, kCancelButton.Size()),
    CRect(kOkLit, kOkButton.Size()),
    CRect(kOkGrey, kOkButton.Size()),
}};

} // namespace ForceSplitLayout
