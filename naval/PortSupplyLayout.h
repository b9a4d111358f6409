#pragma once
// The pictures of the twin port dialogs, "supply3a.bmp" (港内補給) and "supply3b.bmp" (燃料揚陸):
// the 599 x 146 part shown, then a row of lit faces and a row of greyed faces of the maximum,
// cancel and OK buttons. The dialogs and the picture generator both draw from these.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace PortSupplyLayout {

inline constexpr const char* kSupplyPicture = "supply3a.bmp";
inline constexpr const char* kUnloadPicture = "supply3b.bmp";
inline constexpr CSize kClientSize{599, 146};
inline constexpr CSize kPictureSize{599, 196};
inline constexpr CRect kShipName{341, 15, 586, 37};
inline constexpr CRect kBaseFuelNotMoved{70, 53, 129, 68};
inline constexpr CRect kBaseFuelMoved{132, 53, 191, 68};
inline constexpr CRect kSupplyAmountField{194, 53, 253, 68};
inline constexpr CRect kUnloadAmountField{438, 85, 503, 100};
inline constexpr UINT kAmountFieldId = 1000;
inline constexpr CRect kBaseAmmoNotMoved{70, 71, 129, 86};
inline constexpr CRect kBaseAmmoMoved{132, 71, 191, 86};
inline constexpr CRect kShipFuelAfter{438, 51, 503, 66};
inline constexpr CRect kShipMaxFuel{438, 68, 503, 83};
inline constexpr CRect kAmmoText{438, 85, 503, 100};
inline constexpr CRect kMaxButton{312, 121, 405, 146};
// The cancel button overlaps it by a pixel and wins it.
inline constexpr CRect kMaxHit{312, 121, 404, 146};
inline constexpr CRect kCancelButton{404, 121, 497, 146};
inline constexpr CRect kOkButton{506, 121, 599, 146};
inline constexpr CPoint kMaxLit{0, 146};
inline constexpr CPoint kCancelLit{93, 146};
inline constexpr CPoint kOkLit{186, 146};
inline constexpr CPoint kMaxGrey{0, 171};
inline constexpr CPoint kOkGrey{186, 171};

inline constexpr std::array<CRect, 5> kFaceCells{{
    CRect(kMaxLit, kMaxButton.Size()),
    CRect(kCancelLit, kCancelButton.Size()),
    CRect(kOkLit, kOkButton.Size()),
    CRect(kMaxGrey, kMaxButton.Size()),
    CRect(kOkGrey, kOkButton.Size()),
}};

} // namespace PortSupplyLayout
