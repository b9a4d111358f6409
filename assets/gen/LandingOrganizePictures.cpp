/*
 * Paints the background of the landing dialog, where a fleet's cargo is assigned to a landing at a
 * target, and offers it as a table with one picture. The small helpers fix the look of wells,
 * labels and buttons, and the painter places them by the layout header, from the panel up. It
 * finishes with the spare faces for lit and disabled buttons and the material marker, which lie
 * below the visible part.
 */
#include "assets/gen/LandingOrganizePictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "land/LandingOrganizeLayout.h"

namespace assetgen {

namespace {

using namespace LandingOrganizeLayout;

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

// Small captions go through the fitted variant, while the title uses DrawCaption with its own
// style. Text is set left unless a caller passes another format.
void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 13, kLabel, format);
}

void DrawTitle(CSurface& surface, const CRect& rect, const char* text) {
    DrawCaption(surface, rect, text, CaptionStyle(22, kWhite, true), kLeftLine);
}

// The null pointer means a button without a lamp. DrawViewButton is the variant that passes one.
void DrawButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

// A view button with its lamp's well, the lamp at the same place relative to the button.
void DrawViewButton(CSurface& surface, const CRect& rect, const CRect& lamp, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, &lamp, 13);
}

// Shifts a copy of rect by the distance from the corner of from to the point to, keeping its size.
// With rect at (510, 66), from at (500, 60) and to at (0, 400), the shift is (-500, 340) and the
// result lies at (10, 406).
CRect Moved(const CRect& rect, const CRect& from, CPoint to) {
    CRect moved = rect;
    moved.OffsetRect(to.x - from.left, to.y - from.top);
    return moved;
}

void DrawMaterialMarker(CSurface& surface, const CRect& plate) {
    surface.Fill(plate, Mix(kPanel, kNearBlack, 0.3));
    DrawBevel(surface, plate, kBevelLight, kBevelDark);
    DrawFittedCaption(surface, plate, "物資", 13, kLabel, kCentreLine);
}

void DrawLandingOrganizePicture(CSurface& surface) {
    // Must come first, as it fills the area on which all the wells and captions are painted.
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(kCaptionAt, kCaptionPlate), "上陸編成");
    DrawLabel(surface, CRect(14, 84, 58, 99), "艦隊");
    DrawWell(surface, kFleetName);
    DrawButton(surface, kFleetButton, "データ", false);
    DrawLabel(surface, CRect(320, 84, 365, 99), "目標");
    DrawWell(surface, kTargetName);
    DrawButton(surface, kTargetButton, "データ", false);
    DrawWell(surface, CRect(kWeatherAt, CSize(47, 29)));

    // The heads are placed by literal coordinates with gaps of three pixels, while the rows below
    // come from the layout, so a moved column needs its head moved here.
    DrawLabel(surface, CRect(14, 133, 108, 150), "積荷");
    DrawLabel(surface, CRect(111, 133, 169, 150), "残り", kRightLine);
    DrawLabel(surface, CRect(172, 133, 231, 150), "上陸数", kCentreLine);
    for (int row = 0; row < kCargoRows; ++row) {
        DrawWell(surface, CargoName(row));
        DrawWell(surface, CargoAmount(row));
        DrawButton(surface, CargoButton(row), "データ", false);
    }
    DrawWell(surface, kMessageArea);

    DrawLabel(surface, CRect(320, 133, 414, 150), "兵種");
    DrawLabel(surface, CRect(417, 133, 475, 150), "数", kRightLine);
    for (int row = 0; row < kForceRows; ++row) {
        DrawWell(surface, ForceName(row));
        DrawWell(surface, ForceCount(row));
        DrawButton(surface, ForceButton(row), "データ", false);
    }
    DrawLabel(surface, CRect(320, 299, 414, 314), "弾薬");
    DrawWell(surface, kForceAmmo);

    // The order has to follow the index of TargetFact, the only link between a caption and its
    // well.
    static constexpr const char* kFactLabels[kFactCount] = {"地域", "天候", "進入", "地形", "規模", "陣地"};
    for (int index = 0; index < kFactCount; ++index) {
        const CRect fact = TargetFact(index);
        // Only the height follows the well. The horizontal place is fixed at 552 to 588, so the
        // facts are expected in one column to the right of it.
        DrawLabel(surface, CRect(552, fact.top, 588, fact.bottom), kFactLabels[index]);
        DrawWell(surface, fact);
    }
    DrawViewButton(surface, kForceViewButton, kForceLamp, "上陸部隊", false);
    DrawViewButton(surface, kGarrisonViewButton, kGarrisonLamp, "守備隊", false);

    // Four heads in one string, parted by full-width spaces, so their places depend on the font's
    // width, and changing one head shifts those after it.
    DrawLabel(surface, CRect(11, 348, 504, 365), "艦名　　　　　艦級　　　　　損傷　　積荷");
    DrawWell(surface, kShipList);
    DrawButton(surface, kTakeAllButton, "全上陸", false);
    DrawButton(surface, kCancelButton, "取消", false);
    DrawButton(surface, kOkButton, "決定", false);

    // Below the face.
    DrawButton(surface, CRect(kTakeAllLitFace, kButtonFaceSize), "全上陸", true);
    DrawButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
    DrawButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    // Both bevel colours are the dark one, so the disabled button loses its raised edge, and plate
    // and caption are darkened as well.
    const CRect disabled(kOkDisabledFace, kButtonFaceSize);
    surface.Fill(disabled, Mix(kPanel, kNearBlack, 0.6));
    DrawBevel(surface, disabled, kBevelDark, kBevelDark);
    DrawFittedCaption(surface, disabled, "決定", 13, Mix(kLabel, kNearBlack, 0.5), kCentreLine);
    DrawButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true);
    // Has the size of a data button, so it fits exactly where one stands.
    DrawMaterialMarker(surface, CRect(kMaterialMarker, kDataFaceSize));
    DrawButton(surface, CRect(kDataPlainFace, kDataFaceSize), "データ", false);
    // The lamp is shifted together with its button, so the lit face has it at the same spot as the
    // plain one and the two can be exchanged without the lamp jumping.
    DrawViewButton(surface, CRect(kForceViewLitFace, kViewFaceSize),
                   Moved(kForceLamp, kForceViewButton, kForceViewLitFace), "上陸部隊", true);
    DrawViewButton(surface, CRect(kGarrisonViewLitFace, kViewFaceSize),
                   Moved(kGarrisonLamp, kGarrisonViewButton, kGarrisonViewLitFace), "守備隊", true);
}

} // namespace

// The static table outlives the call, which keeps the returned span valid.
std::span<const PictureEntry> LandingOrganizePictures() {
    static const std::array<PictureEntry, 1> entries{{
        {kPicture, kPictureSize, DrawLandingOrganizePicture, kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
