/*
 * Paints the patrol list dialog's picture and hands it out as a table of one entry, which pairs
 * the picture and its size with the drawing routine and the face cells. The routine works from the
 * back to the front: panel, list well, column heads, buttons, and the lamps last. Positions come
 * from PatrolListLayout, so the picture follows a change of the layout.
 */
#include "assets/gen/PatrolListPictures.h"

#include <array>

#include "airops/PatrolListLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kHead = Rgb(200, 230, 236);
constexpr const char* kDeleteCaption = "削除モード";
constexpr const char* kOkCaption = "OK";

// The lamp's frame, drawn on both faces of the delete-mode button; the dialog fills the lamp.
void DrawLampFrame(CSurface& surface, const CRect& lamp) {
    // The frame lies one pixel outside the lamp, which leaves the whole lamp rectangle free to be
    // filled.
    DrawFrame(surface, CRect(lamp.left - 1, lamp.top - 1, lamp.right + 1, lamp.bottom + 1), kBevelLight);
    surface.Fill(lamp, kNearBlack);
}

void DrawPatrolListPicture(CSurface& surface) {
    using namespace PatrolListLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawSunkenWell(surface, kList, kWell);
    // The heads stand over the list's cells.
    const CRect headRow(kList.left, 8, kList.right, kList.top - 2);
    // The order is that of the column indexes, since ColumnCell and IsLeftAligned are asked with
    // the same number.
    constexpr std::array<const char*, kColumnCount> kHeads{"根拠地", "機種", "機数", "哨戒半径", "燃料", "飛行場"};
    for (int column = 0; column < kColumnCount; ++column) {
        const UINT align = (IsLeftAligned(column) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE;
        DrawFittedCaption(surface, ColumnCell(headRow, column), kHeads[static_cast<size_t>(column)], 12, kHead, align);
    }
    const CRect okLit(kOkLitFace, kButtonFaceSize);
    const CRect deleteLit(kDeleteLitFace, kButtonFaceSize);
    // The lamp's place is known only for the normal button. The distance between the two faces
    // carries it over: with the button at (10, 300) and the lit face at (10, 340), the lamp moves
    // by (0, 40).
    const CPoint litShift(kDeleteLitFace.x - kDeleteButton.left, kDeleteLitFace.y - kDeleteButton.top);
    const CRect litLamp(kDeleteLamp.left + litShift.x, kDeleteLamp.top + litShift.y, kDeleteLamp.right + litShift.x,
                        kDeleteLamp.bottom + litShift.y);
    DrawPanelButton(surface, kOkButton, kOkCaption, false, nullptr, 13);
    DrawPanelButton(surface, okLit, kOkCaption, true, nullptr, 13);
    DrawPanelButton(surface, kDeleteButton, kDeleteCaption, false, &kDeleteLamp, 13);
    DrawPanelButton(surface, deleteLit, kDeleteCaption, true, &litLamp, 13);
    // Drawn after the buttons, whose faces would otherwise cover the lamps.
    DrawLampFrame(surface, kDeleteLamp);
    DrawLampFrame(surface, litLamp);
}

} // namespace

std::span<const PictureEntry> PatrolListPictures() {
    // Static, because the returned span only points at the entries and must outlive the call.
    static const std::array<PictureEntry, 1> entries{{
        {PatrolListLayout::kPicture, PatrolListLayout::kPictureSize, DrawPatrolListPicture,
         PatrolListLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
