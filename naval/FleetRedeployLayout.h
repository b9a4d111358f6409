#pragma once
// The picture of the fleet redeployment, "iniset1.bmp": the 427 x 376 part the dialog shows, with
// the five fleets' labels and lists and the OK button, and the OK button's lit face below it. The
// dialog and the picture generator both draw from these rectangles.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace FleetRedeployLayout {

inline constexpr const char* kPicture = "iniset1.bmp";
inline constexpr CSize kClientSize{427, 376};
inline constexpr CSize kPictureSize{427, 401};
inline constexpr CRect kOkButton{281, 328, 396, 353};
inline constexpr CPoint kOkLitFace{0, 376};
inline constexpr UINT kFirstListId = 1000;
// A list's rectangle includes its dropped part of 300 pixels.
inline constexpr std::array<CRect, 5> kLists{{
    {100, 275, 201, 575},
    {100, 301, 201, 601},
    {100, 327, 201, 627},
    {284, 275, 385, 575},
    {284, 301, 385, 601},
}};
// Where the picture names the fleet of each list: left of its list, on its row.
constexpr CRect LabelRect(int list) {
    const CRect box = kLists[static_cast<size_t>(list)];
    return CRect(box.left - 92, box.top, box.left - 4, box.top + 20);
}
inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kOkLitFace, kOkButton.Size())}};

} // namespace FleetRedeployLayout
