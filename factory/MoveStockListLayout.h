#pragma once
// The regular-transport list's picture, "movesel1.bmp", and every rectangle the dialog takes from
// it: the 369 x 271 face with the list well, the seven amount fields and the buttons; below it, in
// one row of 94 x 25 cells, the lit faces of close, cancel order, up, down, edit and sort (each
// copied from its cell's top left, as large as its button; sort, 98 wide, comes last). The dialog
// and the picture generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace MoveStockListLayout {

inline constexpr UINT kTemplateId = 239;
inline constexpr UINT kListId = 1451;
inline constexpr const char* kCaption = "定期物動一覧";
inline constexpr const char* kPicture = "movesel1.bmp";
inline constexpr CSize kClientSize{369, 271};

inline constexpr CRect kList(11, 27, 234, 233);
inline constexpr int kRows = 7;
constexpr CRect AmountCell(int row) { return CRect(295, 29 + 17 * row, 356, 44 + 17 * row); }

enum Button { kClose, kCancelOrder, kUp, kDown, kEdit, kSort, kButtonCount };
inline constexpr std::array<CRect, kButtonCount> kButtons{{
    CRect(275, 241, 369, 266),
    CRect(173, 241, 267, 266),
    CRect(251, 163, 298, 188),
    CRect(302, 163, 349, 188),
    CRect(80, 241, 173, 266),
    CRect(251, 196, 349, 221),
}};
inline constexpr int kFaceTop = 271;
inline constexpr int kFaceCellWidth = 94;
constexpr CPoint LitFace(int button) { return CPoint(kFaceCellWidth * button, kFaceTop); }
constexpr CRect LitFaceRect(int button) {
    const CRect& at = kButtons[static_cast<size_t>(button)];
    return CRect(LitFace(button), CSize(at.Width(), at.Height()));
}
inline constexpr CSize kPictureSize{kFaceCellWidth * (kButtonCount - 1) + 98, kFaceTop + 25};
inline constexpr std::array<CRect, kButtonCount> kFaceCells{
    {LitFaceRect(0), LitFaceRect(1), LitFaceRect(2), LitFaceRect(3), LitFaceRect(4), LitFaceRect(5)}};

// The order's names in a row: green for the current order, white for the others.
inline constexpr COLORREF kCurrentText = RGB(0, 255, 0);
inline constexpr COLORREF kOtherText = RGB(255, 255, 255);
inline constexpr int kRowExtraHeight = 4;

} // namespace MoveStockListLayout
