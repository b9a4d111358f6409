#pragma once
// The pictures of the dock dialogs and every rectangle the dialogs take from them: the class
// choice ("shppro3.bmp" for a refit, "shppro3a.bmp" for a new ship), the assist dock choice
// ("shppro7.bmp"), the ships in port ("shppro5.bmp"), the dock list ("docksel1.bmp") and one yard's
// docks ("dockyard1.bmp"). Each picture's face is the client area; the lit buttons lie below it.
// The dialogs and the picture generator both draw from these. Rectangles exclude their right and
// bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace DockDialogsLayout {

// The close buttons of the class, assist and port dialogs, and their lit face below the face.
inline constexpr CSize kWideButtonSize{94, 25};
// The close buttons of the dock list and the yard's docks.
inline constexpr CSize kNarrowButtonSize{77, 25};

} // namespace DockDialogsLayout

namespace ClassSelectLayout {

inline constexpr UINT kTemplateId = 173;
inline constexpr UINT kListId = 1289;
inline constexpr const char* kRefitPicture = "shppro3.bmp";
inline constexpr const char* kNewPicture = "shppro3a.bmp";
inline constexpr CSize kClientSize{223, 400};
inline constexpr CSize kPictureSize{223, 425};
// Refit: the ship's class stands above the list.
inline constexpr CRect kRefitList{12, 94, 211, 364};
inline constexpr CRect kNewList{12, 50, 211, 364};
inline constexpr CRect kCurrentType{12, 50, 105, 65};
inline constexpr CRect kCurrentClass{105, 50, 211, 65};
inline constexpr CRect kCloseButton{66, 368, 160, 393};
inline constexpr CPoint kCloseLitFace{0, 400};
inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kCloseLitFace, DockDialogsLayout::kWideButtonSize)}};
// A row: the ship type from 2 to 93, the class name from 95.
inline constexpr int kTypeLeft = 2;
inline constexpr int kTypeRight = 93;
inline constexpr int kClassLeft = 95;

} // namespace ClassSelectLayout

namespace DockAssistLayout {

inline constexpr UINT kTemplateId = 177;
inline constexpr UINT kListId = 1296;
inline constexpr const char* kPicture = "shppro7.bmp";
inline constexpr CSize kClientSize{204, 400};
inline constexpr CSize kPictureSize{204, 425};
inline constexpr CRect kList{12, 50, 192, 364};
inline constexpr CRect kCloseButton{55, 368, 149, 393};
inline constexpr CPoint kCloseLitFace{0, 400};
inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kCloseLitFace, DockDialogsLayout::kWideButtonSize)}};
// A row: the dock number centred in 34, the dock's state in the next 57, the ship in the next 90.
inline constexpr int kNumberWidth = 34;
inline constexpr int kStateWidth = 57;
inline constexpr int kShipWidth = 90;

} // namespace DockAssistLayout

namespace DockShipSelectLayout {

inline constexpr UINT kTemplateId = 176;
inline constexpr UINT kListId = 1295;
inline constexpr const char* kPicture = "shppro5.bmp";
inline constexpr CSize kClientSize{464, 399};
inline constexpr CSize kPictureSize{464, 424};
inline constexpr CRect kList{11, 49, 453, 363};
inline constexpr CRect kCloseButton{177, 367, 271, 392};
inline constexpr CPoint kCloseLitFace{0, 399};
inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kCloseLitFace, DockDialogsLayout::kWideButtonSize)}};
// A row's cells from its left edge; the steps are centred in what is left.
inline constexpr int kNameLeft = 2;
inline constexpr int kNameRight = 107;
inline constexpr int kClassLeft = 109;
inline constexpr int kClassRight = 205;
inline constexpr int kTypeLeft = 206;
inline constexpr int kTypeRight = 291;

} // namespace DockShipSelectLayout

namespace DockyardListLayout {

inline constexpr UINT kTemplateId = 271;
inline constexpr UINT kListId = 1000;
inline constexpr const char* kCaption = "ドック一覧";
inline constexpr const char* kPicture = "docksel1.bmp";
inline constexpr CSize kClientSize{325, 277};
inline constexpr CSize kPictureSize{325, 302};
inline constexpr CRect kList{9, 46, 316, 245};
inline constexpr CRect kCloseButton{248, 252, 325, 277};
inline constexpr CPoint kCloseLitFace{0, 277};
inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kCloseLitFace, DockDialogsLayout::kNarrowButtonSize)}};
// A row: the yard from 2 to 112, then the factory in 72, the scale right in 56, the iron right in 66.
inline constexpr int kNameLeft = 2;
inline constexpr int kNameRight = 112;
inline constexpr int kFactoryWidth = 72;
inline constexpr int kScaleWidth = 56;
inline constexpr int kIronWidth = 66;

} // namespace DockyardListLayout

namespace DockyardLayout {

inline constexpr UINT kTemplateId = 245;
inline constexpr const char* kPicture = "dockyard1.bmp";
inline constexpr CSize kClientSize{780, 250};
inline constexpr CSize kPictureSize{780, 275};
inline constexpr CRect kTitle{109, 12, 309, 31};
inline constexpr CRect kCloseButton{703, 225, 780, 250};
inline constexpr CPoint kCloseLitFace{0, 250};
inline constexpr CPoint kCellLitFace{77, 250};
inline constexpr CSize kCellSize{66, 19};
inline constexpr std::array<CRect, 2> kFaceCells{
    {CRect(kCloseLitFace, DockDialogsLayout::kNarrowButtonSize), CRect(kCellLitFace, kCellSize)}};

inline constexpr int kDockRows = 9;
// The six text columns of a dock row and the picture cell, by x.
enum DockyardColumn { kColumnWork, kColumnShip, kColumnClass, kColumnType, kColumnUpper, kColumnHull };
inline constexpr int kColumnCount = 6;
struct ColumnSpan {
    int left;
    int right;
};
inline constexpr std::array<ColumnSpan, kColumnCount> kColumns{
    {{51, 175}, {179, 273}, {277, 371}, {375, 459}, {463, 576}, {580, 693}}};
inline constexpr ColumnSpan kCellColumn{697, 763};
// The step bar in a steps column: from the column's left, 50 pixels wide.
inline constexpr int kStepBarWidth = 50;

// Row d's text band and its picture cell.
constexpr CRect RowCell(int dock, int column) {
    return CRect(kColumns[static_cast<std::size_t>(column)].left, 54 + 18 * dock,
                 kColumns[static_cast<std::size_t>(column)].right, 69 + 18 * dock);
}
constexpr CRect PictureCell(int dock) { return CRect(kCellColumn.left, 52 + 18 * dock, kCellColumn.right, 71 + 18 * dock); }

} // namespace DockyardLayout
