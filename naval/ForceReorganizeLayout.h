#pragma once
// The picture of the reorganisation of the forces in a port, "orgback5.bmp": the 787 x 519 part
// shown with the forces list, the current force's ships above and every other ship below, and
// under it a strip with the lit faces of the OK, all-out and base data buttons. The dialog and the
// picture generator both draw from these.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace ForceReorganizeLayout {

inline constexpr const char* kPicture = "orgback5.bmp";
inline constexpr CSize kClientSize{787, 519};
inline constexpr CSize kPictureSize{787, 544};
inline constexpr CRect kForcesList{645, 72, 778, 248};
inline constexpr CRect kLeftList{11, 90, 632, 252};
inline constexpr CRect kRightList{11, 327, 778, 488};
inline constexpr UINT kLeftListId = 1466;
inline constexpr UINT kRightListId = 1467;
inline constexpr UINT kForcesListId = 1468;
inline constexpr CRect kBaseName{608, 23, 708, 38};
inline constexpr CRect kBaseDataButton{712, 21, 778, 40};
inline constexpr CRect kAllOutButton{664, 250, 758, 275};
inline constexpr CRect kOkButton{677, 494, 781, 519};
inline constexpr CPoint kOkLit{0, 519};
inline constexpr CPoint kAllOutLit{104, 519};
inline constexpr CPoint kBaseDataLit{198, 519};
// Total steps, lowest battle speed, lowest cruise speed, lowest range of the current force.
inline constexpr std::array<CRect, 4> kCurrentTexts{{
    {137, 257, 174, 272},
    {244, 257, 282, 272},
    {352, 257, 390, 272},
    {431, 257, 481, 272},
}};
inline constexpr CRect kRightSteps{639, 289, 775, 306};
inline constexpr CRect kRefusalText{4, 493, 604, 518};

inline constexpr std::array<CRect, 3> kFaceCells{{
    CRect(kOkLit, kOkButton.Size()),
    CRect(kAllOutLit, kAllOutButton.Size()),
    CRect(kBaseDataLit, kBaseDataButton.Size()),
}};

} // namespace ForceReorganizeLayout
