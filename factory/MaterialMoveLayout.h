#pragma once
// The material move dialog's picture, "moveback2.bmp", and every rectangle the dialog takes from
// it: the 617 x 402 face with the two bases' names, stock columns and facts, the amount fields
// and the buttons; below it the lit and disabled button faces, the edit-mode title and the OK of
// edit mode. The dialog and the picture generator both draw from these. Rectangles exclude their
// right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace MaterialMoveLayout {

inline constexpr UINT kTemplateId = 216;
inline constexpr const char* kCaption = "物資移動";
inline constexpr const char* kPicture = "moveback2.bmp";
inline constexpr CSize kClientSize{617, 402};
inline constexpr CSize kPictureSize{617, 465};

inline constexpr int kRows = 7;
inline constexpr int kRowTop = 104;
inline constexpr int kRowPitch = 17;
inline constexpr int kRowHeight = 15;
inline constexpr UINT kFirstFieldId = 1000;
constexpr CRect RowCell(int left, int right, int row) {
    return CRect(left, kRowTop + kRowPitch * row, right, kRowTop + kRowPitch * row + kRowHeight);
}
constexpr CRect FieldRect(int row) { return RowCell(308, 354, row); }
// The stock columns: the source's not-moved half after the move, its moved half, the
// destination's not-moved half and its moved half after the move.
inline constexpr int kStockColumns = 4;
inline constexpr std::array<int, kStockColumns> kStockLefts{113, 171, 441, 499};
inline constexpr std::array<int, kStockColumns> kStockRights{168, 226, 496, 554};
constexpr CRect StockCell(int column, int row) {
    return RowCell(kStockLefts[static_cast<size_t>(column)], kStockRights[static_cast<size_t>(column)], row);
}

inline constexpr CRect kSourceName(61, 54, 161, 69);
inline constexpr CRect kDestinationName(429, 54, 529, 69);

// The facts of a base: owner, region, fortification, weather, settlement, airfield, civic level,
// the public-order firepower required and present, factory, resource.
inline constexpr int kFacts = 10;
inline constexpr std::array<CRect, kFacts> kSourceFacts{{
    CRect(49, 238, 108, 253),
    CRect(49, 255, 108, 270),
    CRect(49, 272, 108, 287),
    CRect(171, 238, 227, 253),
    CRect(171, 255, 227, 270),
    CRect(171, 272, 227, 287),
    CRect(78, 292, 121, 307),
    CRect(78, 309, 227, 324),
    CRect(78, 329, 227, 344),
    CRect(78, 346, 227, 361),
}};
// The destination's facts stand 368 pixels to the right.
inline constexpr int kDestinationShift = 368;
constexpr CRect DestinationFact(int fact) {
    const CRect& at = kSourceFacts[static_cast<size_t>(fact)];
    return CRect(at.left + kDestinationShift, at.top, at.right + kDestinationShift, at.bottom);
}

inline constexpr CRect kSourceButton(164, 52, 230, 71);
inline constexpr CRect kDestinationButton(532, 52, 598, 71);
inline constexpr CRect kRegisterButton(327, 377, 420, 402);
inline constexpr CRect kCancelButton(420, 377, 514, 402);
inline constexpr CRect kExecuteButton(523, 377, 617, 402);
// Edit mode: OK where execute stands.
inline constexpr CRect kOkButton = kExecuteButton;

// Below the face.
inline constexpr CSize kBaseFaceSize{66, 19};
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CPoint kBaseLitFace(282, 402);
inline constexpr CPoint kCancelLitFace(0, 402);
inline constexpr CPoint kExecuteLitFace(94, 402);
inline constexpr CPoint kExecuteDisabledFace(94, 427);
inline constexpr CPoint kRegisterLitFace(188, 402);
inline constexpr CPoint kRegisterDisabledFace(188, 427);
inline constexpr CPoint kOkLitFace(376, 440);
// Edit mode: its title copied to the top left, its OK over execute, and the register and cancel
// buttons hidden under the panel's dark blue-green.
inline constexpr CRect kEditTitleFace(348, 402, 561, 440);
inline constexpr CPoint kEditTitleAt(6, 6);
inline constexpr CRect kEditOkFace(282, 440, 376, 465);
inline constexpr COLORREF kHiddenButtonColor = RGB(0, 56, 72);

inline constexpr std::array<CRect, 9> kFaceCells{{
    CRect(kCancelLitFace, kButtonFaceSize),
    CRect(kExecuteLitFace, kButtonFaceSize),
    CRect(kExecuteDisabledFace, kButtonFaceSize),
    CRect(kRegisterLitFace, kButtonFaceSize),
    CRect(kRegisterDisabledFace, kButtonFaceSize),
    CRect(kBaseLitFace, kBaseFaceSize),
    kEditTitleFace,
    kEditOkFace,
    CRect(kOkLitFace, kButtonFaceSize),
}};

} // namespace MaterialMoveLayout
