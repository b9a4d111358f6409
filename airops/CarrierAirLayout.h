#pragma once
// The carrier landing dialog's picture, "orgback3.bmp", and every rectangle the dialog takes from
// it: the 594 x 443 face with the returning rows, the ship panel, the ship list well and the
// buttons; below the face the lit buttons and the two data-button faces. The dialog and the
// picture generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"
#include "shell/Palette.h"

namespace CarrierAirLayout {

inline constexpr UINT kTemplateId = 166;
inline constexpr UINT kShipListId = 1275;
inline constexpr UINT kFirstEditId = 1000;
inline constexpr const char* kPicture = "orgback3.bmp";
inline constexpr CSize kClientSize{594, 443};
inline constexpr CSize kPictureSize{594, 518};

inline constexpr CRect kFleetName{22, 18, 264, 38};
inline constexpr CRect kShipList{385, 58, 579, 401};

// A row's cells by their left and right edges; rows are 15 pixels high.
struct Span {
    int left;
    int right;
};
inline constexpr int kRowHeight = 15;
constexpr CRect RowCell(Span span, int top) { return CRect(span.left, top, span.right, top + kRowHeight); }
// A data button stands 2 pixels above its row and is 19 high.
constexpr CRect DataButtonCell(Span span, int top) { return CRect(span.left, top - 2, span.right, top + 17); }

// Returning rows k = 0-3.
inline constexpr int kReturningRows = 4;
constexpr int ReturningRowTop(int k) { return 74 + 21 * k; }
inline constexpr Span kReturnType{17, 101};
inline constexpr Span kReturnRole{104, 142};
inline constexpr Span kReturnTakeoff{145, 226};
inline constexpr Span kReturnCount{229, 260};
inline constexpr Span kReturnEdit{267, 298};
inline constexpr Span kReturnData{303, 369};
inline constexpr CRect kRemainingTotal{65, 158, 109, 173};

// The selected ship's panel, rows j = 0-4.
inline constexpr CRect kShipName{66, 193, 164, 208};
inline constexpr int kShipRows = 5;
constexpr int ShipRowTop(int j) { return 241 + 21 * j; }
inline constexpr Span kShipType{17, 101};
inline constexpr Span kShipRole{104, 142};
inline constexpr Span kShipReady{145, 172};
inline constexpr Span kShipMoved{175, 202};
inline constexpr Span kShipLanded{205, 236};
inline constexpr Span kShipWorking{243, 274};
inline constexpr Span kShipData{279, 345};
// The part of a ship row cleared or filled as a whole.
constexpr CRect ShipRowArea(int j) {
    return CRect(kShipType.left, ShipRowTop(j) - 2, kShipData.right, ShipRowTop(j) + 17);
}
inline constexpr CRect kClassMaximum{112, 345, 143, 360};
inline constexpr CRect kShipTotal{112, 362, 143, 377};
inline constexpr CRect kHelpLine{2, 421, 392, 441};

// Buttons and their lit faces below the face.
enum CarrierAirButton { kButtonFillByType, kButtonSpreadByType, kButtonFillByShip, kButtonClear, kButtonOk };
inline constexpr int kButtonCount = 5;
inline constexpr std::array<CRect, kButtonCount> kButtons{{
    CRect(10, 393, 112, 418),
    CRect(118, 393, 220, 418),
    CRect(226, 393, 328, 418),
    CRect(397, 418, 491, 443),
    CRect(500, 418, 594, 443),
}};
inline constexpr std::array<CRect, kButtonCount> kLitFaces{{
    CRect(0, 493, 102, 518),
    CRect(102, 493, 204, 518),
    CRect(204, 493, 306, 518),
    CRect(94, 443, 188, 468),
    CRect(188, 443, 282, 468),
}};
inline constexpr std::array<const char*, kButtonCount> kButtonCaptions{"機種毎順次", "機種毎分散", "艦毎順次", "クリア",
                                                                       "OK"};

// The data buttons' faces: normal and under the mouse.
inline constexpr CRect kDataFace{486, 443, 552, 462};
inline constexpr CRect kDataFaceLit{486, 462, 552, 481};

// Ship rows beyond the working list's capacity.
inline constexpr COLORREF kNoSlotColor = kTableTeal;

} // namespace CarrierAirLayout
