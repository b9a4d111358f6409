#pragma once
// The pictures of the supply at sea: "supply5.bmp", the force's carriers and ships with the four
// buttons, and "supply5a.bmp", one refuelling from a carrier. Each shows its top part; the lit faces
// of its buttons lie below. The dialogs and the picture generator both draw from these.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace SeaSupplyLayout {

inline constexpr const char* kPicture = "supply5.bmp";
inline constexpr CSize kClientSize{770, 449};
inline constexpr CSize kPictureSize{770, 474};
inline constexpr CRect kForceName{182, 16, 425, 36};
inline constexpr CRect kCarrierList{13, 90, 181, 404};
inline constexpr CRect kShipList{228, 90, 759, 382};
inline constexpr UINT kCarrierListId = 1468;
inline constexpr UINT kShipListId = 1469;
// Total steps, lowest battle speed, lowest cruise speed, lowest range in km.
inline constexpr std::array<CRect, 4> kForceTexts{{
    {354, 387, 391, 402},
    {461, 387, 499, 402},
    {569, 387, 607, 402},
    {648, 387, 698, 402},
}};
inline constexpr CRect kRefuelAllButton{256, 424, 386, 449};
// The small-ships button overlaps it by a pixel and wins it.
inline constexpr CRect kRefuelAllHit{256, 424, 384, 449};
inline constexpr CRect kSmallShipsButton{385, 424, 535, 449};
inline constexpr CRect kResetButton{541, 424, 645, 449};
inline constexpr CRect kEndButton{654, 424, 758, 449};
inline constexpr CPoint kRefuelAllLit{0, 449};
inline constexpr CPoint kSmallShipsLit{130, 449};
inline constexpr CPoint kResetLit{280, 449};
inline constexpr CPoint kEndLit{384, 449};
// Ship row columns, right edges from the row's left.
inline constexpr std::array<int, 8> kShipColumns{3, 100, 196, 283, 325, 367, 464, 512};
inline constexpr int kCarrierNameRight = 100;
inline constexpr int kCarrierCargoWidth = 49;

inline constexpr std::array<CRect, 4> kFaceCells{{
    CRect(kRefuelAllLit, kRefuelAllButton.Size()),
    CRect(kSmallShipsLit, kSmallShipsButton.Size()),
    CRect(kResetLit, kResetButton.Size()),
    CRect(kEndLit, kEndButton.Size()),
}};

// The refuelling of one ship.
inline constexpr const char* kRefuelPicture = "supply5a.bmp";
inline constexpr CSize kRefuelClientSize{599, 124};
inline constexpr CSize kRefuelPictureSize{599, 149};
inline constexpr CRect kSupplierName{22, 16, 263, 36};
inline constexpr CRect kReceiverName{344, 16, 585, 36};
inline constexpr CRect kCargoAfter{137, 69, 196, 84};
inline constexpr CRect kAmountField{200, 69, 259, 84};
inline constexpr UINT kAmountFieldId = 1000;
inline constexpr CRect kFuelAfter{438, 51, 503, 66};
inline constexpr CRect kMaxFuel{438, 68, 503, 83};
inline constexpr CRect kRefuelCancelButton{404, 99, 497, 124};
inline constexpr CRect kRefuelOkButton{506, 99, 599, 124};
inline constexpr CPoint kRefuelCancelLit{0, 124};
inline constexpr CPoint kRefuelOkLit{93, 124};
inline constexpr std::array<CRect, 2> kRefuelFaceCells{{
    CRect(kRefuelCancelLit, kRefuelCancelButton.Size()),
    CRect(kRefuelOkLit, kRefuelOkButton.Size()),
}};

} // namespace SeaSupplyLayout
