/*
 * Paints the disband dialog in one pass: the panel, the table of garrison rows, the totals line
 * and the closing buttons, followed by the lit and greyed faces. The rectangles come mostly from
 * CorpsDisbandLayout, and the painting helpers from PanelDialogPaint.
 */
#include "assets/gen/DisbandPictures.h"

#include <array>

#include "assets/gen/PanelDialogPaint.h"
#include "land/CorpsDisbandLayout.h"

namespace assetgen {

namespace {

void DrawDisbandPicture(CSurface& surface) {
    using namespace CorpsDisbandLayout;
    DrawDialogPanel(surface, kClientSize);
    // The heads stand over the first row's cells.
    DrawCountTableHeads(surface, "兵種", Edit(0));
    for (int row = 0; row < kRows; ++row) {
        // The five wells of one row, built anew for each row because the layout functions take the
        // row number.
        for (const CRect& cell : {TypeName(row), KindName(row), NotMoved(row), Moved(row), Edit(row)})
            DrawBlackWell(surface, cell);
        DrawSmallButton(surface, DataButton(row), "データ", false);
    }
    DrawPanelLabel(surface, CRect(8, 179, 50, 194), "兵力");
    DrawPanelLabel(surface, CRect(183, 179, 260, 194), "/ 上限");
    DrawBlackWell(surface, kTotal);
    DrawCaption(surface, CRect(14, 204, 200, 229), "部隊廃棄", CaptionStyle(20, kWhite, true), kLabelLeft);
    // One call draws both buttons on the face and their alternative looks in the cells, so all of
    // them share the same captions.
    DrawCancelOk(surface, kCancelButton, kOkButton, kCancelLitFace, kOkLitFace, kOkDisabledFace, kButtonFaceSize);
    DrawSmallButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true);
}

} // namespace

std::span<const PictureEntry> DisbandPictures() {
    // Static, because the function returns a view of this array and not a copy.
    static const std::array<PictureEntry, 1> entries{{
        {CorpsDisbandLayout::kPicture, CorpsDisbandLayout::kPictureSize, DrawDisbandPicture,
         CorpsDisbandLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
