#pragma once
// Where the aircraft loading dialog draws: its client size, the rows of the base (left) and of the
// ship (right) with their number fields and info cells, the totals, the buttons and the faces
// below the shown part of its two pictures ("supply2a.bmp" loading, "supply2b.bmp" unloading). The
// dialog and the picture generator both read these, so the art and the controls agree.
//
// Rectangles exclude their right and bottom edges.
#include "naval/PortLoadLayout.h"

namespace AirLoadLayout {

inline constexpr UINT kTemplateId = 198;
inline constexpr const char* kLoadPicture = "supply2a.bmp";
inline constexpr const char* kUnloadPicture = "supply2b.bmp";
inline constexpr const char* kLoadCaption = "航空機搭載";
inline constexpr const char* kUnloadCaption = "航空機揚陸";

inline constexpr CSize kClientSize{749, 264};
inline constexpr CSize kPictureSize{749, 314};
inline constexpr int kBaseRows = 9;
inline constexpr int kShipRows = 5;

using PortLoadLayout::kRowPitch;
using PortLoadLayout::Row;

// Base rows: role letter (centred), short name, not moved, moved (right), the field, the info cell.
inline constexpr CRect kBaseRole{16, 53, 45, 68};
inline constexpr CRect kBaseName{49, 53, 133, 68};
inline constexpr CRect kBaseNotMoved{137, 53, 174, 68};
inline constexpr CRect kBaseMoved{178, 53, 215, 68};
inline constexpr CRect kBaseField{219, 53, 256, 68};
inline constexpr CRect kBaseInfo{259, 51, 325, 70};
// Ship rows, the same columns on the right.
inline constexpr CRect kShipRole{418, 87, 447, 102};
inline constexpr CRect kShipName{451, 87, 534, 102};
inline constexpr CRect kShipNotMoved{538, 87, 575, 102};
inline constexpr CRect kShipMoved{579, 87, 616, 102};
inline constexpr CRect kShipField{620, 87, 657, 102};
inline constexpr CRect kShipInfo{660, 85, 726, 104};

inline constexpr CRect kBaseTotal{106, 220, 142, 235};
inline constexpr CRect kBaseAirfield{106, 237, 142, 252};
inline constexpr CRect kShipTotal{508, 181, 544, 196};
inline constexpr CRect kClassMaximum{508, 198, 544, 213};
inline constexpr CRect kShipNameBand{413, 15, 658, 37};
inline constexpr CRect kNotice{150, 246, 550, 265};

inline constexpr CRect kOkButton{656, 239, 749, 264};
inline constexpr CRect kCancelButton{554, 239, 647, 264};

// Faces below the shown part.
inline constexpr CPoint kOkLitFace{0, 264};
inline constexpr CPoint kOkDisabledFace{0, 289};
inline constexpr CPoint kCancelLitFace{93, 264};
inline constexpr CPoint kInfoLitFace{186, 264};
inline constexpr CPoint kInfoShownFace{252, 264};
using PortLoadLayout::kButtonFace;
inline constexpr CSize kInfoFace{66, 19};

// A ship row past the ship's slots is painted over in the table colour.
using PortLoadLayout::kNameGround;
using PortLoadLayout::kTableColor;

inline constexpr CRect kFaceCells[] = {
    CRect(kOkLitFace, kButtonFace), CRect(kOkDisabledFace, kButtonFace), CRect(kCancelLitFace, kButtonFace),
    CRect(kInfoLitFace, kInfoFace), CRect(kInfoShownFace, kInfoFace),
};

} // namespace AirLoadLayout
