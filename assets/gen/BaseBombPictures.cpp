/*
 * Paints the raid target dialog and the small aircraft frame, and returns both as a picture table.
 * The dialog painter draws the resting face first and then the refused, lit and mark faces at
 * corners from the layout. Attack kind buttons go through one routine for all three states, so
 * their marks stay aligned from state to state. The frame painter is also exported, and the small
 * frame picture is simply that painter run over its whole area.
 */
#include "assets/gen/BaseBombPictures.h"

#include <array>

#include "airops/BaseBombTargetLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyFace = Rgb(70, 80, 84);
constexpr std::uint32_t kGreyText = Rgb(130, 136, 140);
constexpr std::uint32_t kSkyTop = Rgb(40, 70, 120);
constexpr std::uint32_t kSkyBottom = Rgb(120, 160, 200);
constexpr std::uint32_t kMark = Rgb(255, 200, 0);
constexpr const char* kAttackCaption = "攻撃";
constexpr const char* kEndCaption = "爆撃終了";
constexpr const char* kBaseCaption = "根拠地";
// This one size is both the registered size of the frame picture and the rectangle painted into
// it, so the frame fills its picture exactly.
constexpr CSize kSlotFrameSize{203, 50};

void DrawLabel(CSurface& surface, const CRect& rect, const char* text) {
    DrawFittedCaption(surface, rect, text, 12, kLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// A button that cannot be pressed: flat and grey.
void DrawGreyButton(CSurface& surface, const CRect& rect, const char* caption, int textHeight) {
    // The fill covers the whole rectangle, so the bevel and caption have to follow it.
    surface.Fill(rect, kGreyFace);
    DrawBevel(surface, rect, kGreyText, kBevelDark);
    DrawCaption(surface, rect, caption, CaptionStyle(textHeight, kGreyText));
}

// Draws one attack kind button at any place and in any state. The kind indexes the parallel tables
// of buttons, marks and captions, and refused takes precedence over lit.
void DrawKindButton(CSurface& surface, size_t kind, const CRect& at, bool lit, bool refused) {
    using namespace BaseBombTargetLayout;
    // The caption sits right of the mark, which keeps its place in the button.
    const CPoint offset(kKindMarks[kind].x - kKindButtons[kind].left, kKindMarks[kind].y - kKindButtons[kind].top);
    // The mark's offset is measured in the resting button and applied at the new place. With a
    // button at x 100 and its mark at x 104, a face at x 300 gets its mark space at x 304.
    const CRect mark(CPoint(at.left + offset.x, at.top + offset.y), kMarkSize);
    if (refused)
        DrawGreyButton(surface, at, kKindCaptions[kind], 12);
    else
        DrawPanelButton(surface, at, kKindCaptions[kind], lit, &mark, 12);
}

void DrawBaseBombPicture(CSurface& surface) {
    using namespace BaseBombTargetLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawCaption(surface, CRect(14, 6, 369, 26), "爆撃目標選択", CaptionStyle(14, kYellow, true));
    DrawLabel(surface, CRect(14, kTargetName.top, kTargetName.left - 4, kTargetName.bottom), "目標");
    DrawLabel(surface, CRect(kBaseButton.right + 6, kRaidKind.top, kRaidKind.left - 4, kRaidKind.bottom), "攻撃");
    DrawLabel(surface, CRect(kSlotList.left, 51, kSlotList.right, 65), "攻撃部隊");
    DrawLabel(surface, CRect(kSlotFrame.left, kLoadout.top, kLoadout.left - 4, kLoadout.bottom), "爆装");
    DrawLabel(surface, CRect(14, 154, 100, 170), "攻撃目標");
    DrawLabel(surface, CRect(215, kCountEdit.top, kCountEdit.left - 4, kCountEdit.bottom), "目標数");
    // The label takes a fixed height of 16 instead of the combo's bottom edge. Its text is centred
    // vertically, so with a combo rectangle 100 high it would otherwise sit about 50 below the top
    // instead of 8.
    DrawLabel(surface, CRect(215, kShipKindCombo.top, kShipKindCombo.left - 4, kShipKindCombo.top + 16), "艦種");
    // The count field and the ship kind combo get labels but no wells; only the count's range text
    // has one.
    for (const CRect& well : {kTargetName, kRaidKind, kSlotList, kSlotFrame, kLoadout, kCountRange})
        DrawSunkenWell(surface, well, kWell);
    // kKindButtons sets the count for both kind loops, so the tables of marks, captions, refused
    // faces and lit faces need at least as many entries.
    for (size_t kind = 0; kind < kKindButtons.size(); ++kind)
        DrawKindButton(surface, kind, kKindButtons[kind], false, false);
    DrawPanelButton(surface, kBaseButton, kBaseCaption, false, nullptr, 12);
    DrawPanelButton(surface, kAttackButton, kAttackCaption, false, nullptr, 13);
    DrawPanelButton(surface, kEndButton, kEndCaption, false, nullptr, 13);

    // Below the face.
    for (size_t kind = 0; kind < kKindButtons.size(); ++kind) {
        DrawKindButton(surface, kind, CRect(kKindRefusedFaces[kind], kKindButtonSize), false, true);
        DrawKindButton(surface, kind, CRect(kKindLitFaces[kind], kKindButtonSize), true, false);
    }
    // Taking the size from the resting button keeps each face as large as the button it stands
    // for, even when the layout resizes it.
    DrawGreyButton(surface, CRect(kAttackRefusedFace, kAttackButton.Size()), kAttackCaption, 13);
    DrawPanelButton(surface, CRect(kBaseLitFace, kBaseButton.Size()), kBaseCaption, true, nullptr, 12);
    // The mark: a yellow bar edged dark, readable on any button.
    surface.Fill(CRect(kMarkFace, kMarkSize), kMark);
    // The edge follows the fill, which would otherwise paint over it.
    DrawFrame(surface, CRect(kMarkFace, kMarkSize), kBevelDark);
    DrawPanelButton(surface, CRect(kAttackLitFace, kAttackButton.Size()), kAttackCaption, true, nullptr, 13);
    DrawPanelButton(surface, CRect(kEndLitFace, kEndButton.Size()), kEndCaption, true, nullptr, 13);
}

// Sky over a dark frame, the aircraft picture drawn over it.
void DrawSlotFrame(CSurface& surface) { DrawAircraftFrame(surface, CRect(CPoint(0, 0), kSlotFrameSize)); }

} // namespace

// Stands outside the unnamed namespace because other files call it through the header;
// DrawSlotFrame above also relies on that declaration. The bevel gets its dark colour first, the
// reverse of DrawGreyButton, and is drawn after the gradient so that its edges stay visible.
void DrawAircraftFrame(CSurface& surface, const CRect& rect) {
    FillVerticalGradient(surface, rect, kSkyTop, kSkyBottom);
    DrawBevel(surface, rect, kBevelDark, kBevelLight);
}

std::span<const PictureEntry> BaseBombPictures() {
    // Static, because the span returned below refers to this array and does not own it. The slot
    // frame has no faces to list, hence its empty cell list.
    static const std::array<PictureEntry, 2> entries{{
        {BaseBombTargetLayout::kPicture, BaseBombTargetLayout::kPictureSize, DrawBaseBombPicture,
         BaseBombTargetLayout::kFaceCells},
        {BaseBombTargetLayout::kSlotFramePicture, kSlotFrameSize, DrawSlotFrame, {}},
    }};
    return entries;
}

} // namespace assetgen
