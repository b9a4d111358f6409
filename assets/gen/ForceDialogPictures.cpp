// The pictures of the dialogs that form and route a sea force: the ship selection with its
// submarine-force title, the force name choice, the movement mode's button sheet and the two route
// lists. Each dark panel carries the captions of what the dialog writes over sunken wells, and
// below the shown part the lit (and greyed) faces of its buttons.
#include <cstdint>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/MoveModeLayout.h"
#include "naval/RouteListLayout.h"

namespace assetgen {

namespace {

// Selects the fill, the bevel's light edge and the caption colour in DrawFace. Grey stands for a
// button that cannot be used, and its bevel keeps the same light edge as Normal.
enum class FaceState { Normal, Lit, Grey };

constexpr std::uint32_t kWell = Rgb(10, 22, 34);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyText = Rgb(120, 130, 134);
constexpr std::uint32_t kGreyFill = Rgb(44, 58, 64);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, int height = 13, UINT format = kLeftLine,
               std::uint32_t color = kLabel) {
    TextStyle style;
    style.height = height;
    style.color = color;
    DrawCaption(surface, rect, text, style, format);
}

// The title is left-aligned like the labels but bold, yellow and outlined by one near-black pixel.
// It does not shrink to fit as DrawFace's captions do, so the caller's rectangle must be wide
// enough.
void DrawTitle(CSurface& surface, const CRect& rect, const char* text, int height) {
    TextStyle style;
    style.height = height;
    style.bold = true;
    style.color = kYellow;
    DrawOutlinedCaption(surface, rect, text, style, kNearBlack, 1, kLeftLine);
}

// Builds a button face from the outside in: the gradient over the whole rectangle, a dark frame on
// its edge, the bevel one pixel inside that frame, then the caption on top. The state changes only
// colours, so the faces of one button match in size and text position.
void DrawFace(CSurface& surface, const CRect& rect, const char* caption, FaceState state) {
    const std::uint32_t fill = state == FaceState::Lit ? kPanelLit : state == FaceState::Grey ? kGreyFill : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const std::uint32_t light = state == FaceState::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight;
    DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), light, kBevelDark);
    TextStyle style;
    style.bold = true;
    // Tries the largest height first and stops at the first that leaves six pixels free. On a
    // 60-pixel button that is the first height whose caption measures 54 pixels or less. If none
    // fits, the loop ends with 11 still set and the caption is drawn at that height.
    for (int height : {14, 13, 12, 11}) {
        style.height = height;
        if (CaptionWidth(caption, style) <= rect.Width() - 6) break;
    }
    // The dark copy, one pixel right and down, has to come first so that the coloured caption lies
    // over its own shadow.
    style.color = kBevelDark;
    DrawCaption(surface, rect + CPoint(1, 1), caption, style);
    style.color = state == FaceState::Lit ? kYellow : state == FaceState::Grey ? kGreyText : kWhite;
    DrawCaption(surface, rect, caption, style);
}

// A button in its place and its lit face at face.
void DrawButton(CSurface& surface, const CRect& button, CPoint face, const char* caption) {
    DrawFace(surface, button, caption, FaceState::Normal);
    // The lit face takes the button's own size, so a copy of that size from face covers the button
    // exactly.
    DrawFace(surface, CRect(face, button.Size()), caption, FaceState::Lit);
}

// The lamp's socket around the rectangle the dialog fills green or black.
void DrawLamp(CSurface& surface, const CRect& lamp) {
    // The frame's rectangle is one pixel larger on each side than the lamp, so filling the lamp,
    // here or in the dialog, leaves the socket visible.
    DrawFrame(surface, CRect(lamp.left - 1, lamp.top - 1, lamp.right + 1, lamp.bottom + 1), kBevelLight);
    surface.Fill(lamp, kNearBlack);
}

} // namespace

void DrawForceShipSelectPicture(CSurface& surface) {
    using namespace ForceShipSelectLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(12, 8, 300, 34), kTitle, 22);
    // This rectangle starts at 190, inside the title's, which runs from 12 to 300. Both texts are
    // left-aligned, so the title has to end within 178 pixels or the two run into each other.
    DrawLabel(surface, CRect(190, 12, 560, 34), "クリックで艦を選択／解除 (赤は編入不可)", 13);
    DrawLabel(surface, CRect(520, kBaseName.top, 582, kBaseName.bottom), "根拠地", 13, kRightLine);
    DrawWell(surface, kBaseName);
    DrawButton(surface, kBaseDataButton, kBaseDataLitFace, kBaseDataCaption);

    constexpr const char* kHeads[] = {"艦名", "艦型", "艦種", "損害", "燃料", "搭載", "所在"};
    // Left edges of the heads. Each head gets 100 pixels, which may run past the next one (330 to
    // 430 against 402); that does no harm because the texts are two characters long and
    // left-aligned.
    constexpr int kHeadLeft[] = {14, 124, 234, 330, 402, 502, 664};
    // The bound 7 is the length of both arrays above, so a new column needs an entry in each and a
    // higher bound.
    for (int i = 0; i < 7; ++i)
        DrawLabel(surface, CRect(kHeadLeft[i], 70, kHeadLeft[i] + 100, 88), kHeads[i], 13, kLeftLine, kYellow);
    DrawWell(surface, kListRect);

    DrawLabel(surface, CRect(12, 324, 262, 342), "根拠地の艦船", 14, kLeftLine, kYellow);
    DrawLabel(surface, CRect(285, 324, 535, 342), "選択した艦船", 14, kLeftLine, kYellow);
    // Both blocks of counts share the captions in kCountLabels. Each caption is placed from its
    // well, 80 pixels wide and ending 4 before it: a well at 96 has its caption from 12 to 92.
    for (int i = 0; i < kCountCount; ++i) {
        for (const CRect& value : {CountRect(kBaseCountLeft, i), CountRect(kChosenCountLeft, i)}) {
            DrawLabel(surface, CRect(value.left - 84, value.top, value.left - 4, value.bottom), kCountLabels[i], 12);
            DrawWell(surface, value);
        }
    }
    for (const CRect& steps : {kBaseStepsRect, kChosenStepsRect}) {
        DrawLabel(surface, CRect(steps.left - 84, steps.top, steps.left - 4, steps.bottom), "ステップ", 12);
        DrawWell(surface, steps);
    }
    for (int i = 0; i < kFigureCount; ++i) {
        DrawLabel(surface, FigureLabelRect(i), kFigureLabels[i], 12);
        DrawWell(surface, FigureRect(i));
    }
    DrawButton(surface, kCancelButton, kCancelLitFace, kCancelCaption);
    DrawButton(surface, kOkButton, kOkLitFace, kOkCaption);
    // Only the OK button has a grey face here. In its place on the panel it is drawn in the normal
    // state.
    DrawFace(surface, CRect(kOkGreyFace, kOkButton.Size()), kOkCaption, FaceState::Grey);
}

// A panel with nothing but a title, which starts at the same point (12, 8) and has the same height
// of 22 as the title of DrawForceShipSelectPicture. Laid over that panel's top left corner, it
// puts its text exactly where the other title begins.
void DrawSubmarineTitlePicture(CSurface& surface) {
    using namespace ForceShipSelectLayout;
    DrawDialogPanel(surface, kSubmarineTitleSize);
    DrawTitle(surface, CRect(12, 8, kSubmarineTitleSize.cx - 4, 34), kSubmarineTitle, 22);
}

void DrawForceNamePicture(CSurface& surface) {
    using namespace ForceNameLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(11, 4, kTypedButton.right, 28), kTitle, 18);
    DrawWell(surface, kListRect);
    DrawButton(surface, kTypedButton, kTypedLitFace, kTypedCaption);
    DrawButton(surface, kCancelButton, kCancelLitFace, kCancelCaption);
    TextStyle note;
    note.height = 12;
    note.color = kLabel;
    // The text carries its own line breaks, so it needs DT_WORDBREAK; kLeftLine contains
    // DT_SINGLELINE, under which the breaks would not take effect.
    DrawCaption(surface, kNote,
                "左の一覧から\n部隊番号を選ぶか\n「名前入力」で\n好きな名前を\n付けます。", note,
                DT_LEFT | DT_WORDBREAK);
}

void DrawMoveModePicture(CSurface& surface) {
    using namespace MoveModeLayout;
    surface.Fill(surface.Bounds(), kNavy);
    // One state per column of the sheet, in column order. The last two are both Grey, and only the
    // yellow frame added in the loop tells kColumnDisabledLit from the other.
    constexpr FaceState kStates[kFaceColumns] = {FaceState::Normal, FaceState::Lit, FaceState::Grey, FaceState::Grey};
    // The bound is inclusive, so there is one row more than kButtonCount: a count of 8 would give
    // rows 0 to 8. The row kForceCancelRow takes its own caption and does not index kCaptions.
    for (int row = 0; row <= kButtonCount; ++row) {
        const char* caption = row == kForceCancelRow ? kForceCancelCaption : kCaptions[static_cast<size_t>(row)];
        for (int column = 0; column < kFaceColumns; ++column) {
            const CRect face(FacePoint(row, column), kButtonSize);
            DrawFace(surface, face, caption, kStates[column]);
            // The disabled face under the pointer keeps its grey and gains the lit frame.
            if (column == kColumnDisabledLit) DrawFrame(surface, face, kYellow);
        }
    }
}

namespace {

// The common part of both route pictures; they differ in the layout and in the caption of the
// closing button. The panel is painted first, so callers add their titles and wells after this
// call.
void DrawRouteDialog(CSurface& surface, const RouteListLayout::Layout& layout, const char* closeCaption) {
    using namespace RouteListLayout;
    DrawDialogPanel(surface, layout.client);
    DrawWell(surface, layout.list);
    DrawButton(surface, layout.deleteButton, layout.DeleteLitFace(), kDeleteCaption);
    // The lamp sits on the button's left end, in both faces.
    const CPoint litShift(layout.DeleteLitFace().x - layout.deleteButton.left,
                          layout.DeleteLitFace().y - layout.deleteButton.top);
    // The lamps come after DrawButton, whose gradient would otherwise cover them.
    DrawLamp(surface, layout.deleteLamp);
    // The shift is the distance from the button to its lit face. With the button at x 10 and its
    // face at x 110, the second lamp lies 100 pixels right of the first, at the same spot within
    // the face.
    DrawLamp(surface, layout.deleteLamp + litShift);
    DrawButton(surface, layout.closeButton, layout.CloseLitFace(), closeCaption);
}

} // namespace

void DrawRouteListPicture(CSurface& surface) {
    using namespace RouteListLayout;
    DrawRouteDialog(surface, kRouteList, kCloseCaption);
    DrawTitle(surface, CRect(14, 4, 244, 26), "航路一覧 (出発 → 目的)", 15);
}

void DrawRouteSelectPicture(CSurface& surface) {
    using namespace RouteListLayout;
    DrawRouteDialog(surface, kRouteSelect, kCancelCaption);
    DrawLabel(surface, CRect(8, kSelectTitle.top, kSelectTitle.left - 4, kSelectTitle.bottom), "出発地", 13);
    DrawWell(surface, kSelectTitle);
    DrawLabel(surface, CRect(12, 31, 12 + kSelectNameWidth, 49), "目的地", 12, kLeftLine, kYellow);
    // This head starts where the name column ends and is right-aligned. With widths of 120 and 50,
    // the names' head spans 12 to 132 and this one 132 to 182.
    DrawLabel(surface, CRect(12 + kSelectNameWidth, 31, 12 + kSelectNameWidth + kSelectLengthWidth, 49), "距離km", 12,
              kRightLine, kYellow);
}

} // namespace assetgen
