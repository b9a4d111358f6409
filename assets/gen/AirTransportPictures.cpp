/*
 * Paints the airborne troops and air cargo dialogs and returns them as a two-entry picture table.
 * Both painters share the small label, button and title helpers and one garrison table routine,
 * which receives the layout's cell functions as arguments. Within each painter the panel goes down
 * first, as everything else lies on it. The extra button faces come last, at corners the layout
 * gives.
 */
#include "assets/gen/AirTransportPictures.h"

#include <array>

#include "airops/AirCargoLayout.h"
#include "airops/AirborneCorpsLayout.h"
#include "assets/gen/Paint.h"
#include "model/Materials.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kAirWell = Rgb(0, 0, 0);
constexpr std::uint32_t kAirLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kAirGreyed = Rgb(110, 120, 124);
// DT_SINGLELINE is in all three formats because Windows honours DT_VCENTER only for single-line
// text.
constexpr UINT kAirLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kAirRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kAirCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// The resting, lit and greyed faces take their text from these constants, so a button keeps the
// same wording when its state changes.
constexpr const char* kOkCaption = "決定";
constexpr const char* kCancelCaption = "取消";

void AirLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kAirLeft) {
    DrawFittedCaption(surface, rect, text, 13, kAirLabel, format);
}

// The null pointer stands where a button could pass the rectangle of a mark to be kept clear of
// its caption; these buttons have none.
void AirButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

// The head of a column stands just over its first cell.
CRect HeadOver(const CRect& first) { return CRect(first.left, first.top - 20, first.right, first.top - 3); }

void DrawTitle(CSurface& surface, const char* title) {
    DrawCaption(surface, CRect(16, 14, 400, 44), title, CaptionStyle(22, kWhite, true), kAirLeft);
}

// The garrison table both dialogs share: the heads, then a well per cell; the count fields lie
// over the last column.
template <class Cell>
void DrawGarrisonTable(CSurface& surface, int rows, Cell name, Cell left, Cell moved, Cell weight, Cell count) {
    // All five cell functions share the one template type, so they must have the same signature.
    // The heads are taken from row 0 whatever the row count, so a count of zero still paints heads
    // but no wells. A first cell at y 60 puts its head at y 40 to 57.
    AirLabel(surface, HeadOver(name(0)), "兵種");
    AirLabel(surface, HeadOver(left(0)), "未移動", kAirRight);
    AirLabel(surface, HeadOver(moved(0)), "移動済", kAirRight);
    AirLabel(surface, HeadOver(weight(0)), "重量", kAirRight);
    AirLabel(surface, HeadOver(count(0)), "搭載数", kAirCentre);
    for (int row = 0; row < rows; ++row)
        for (const CRect& cell : {name(row), left(row), moved(row), weight(row), count(row)})
            DrawSunkenWell(surface, cell, kAirWell);
}

// The layout namespace is opened inside the function because the cargo layout uses many of the
// same names, such as kClientSize and kOkButton. Opening both at file level would make those names
// ambiguous.
void DrawAirborneCorpsPicture(CSurface& surface) {
    using namespace AirborneCorpsLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, "空挺部隊編成");
    DrawGarrisonTable(surface, kRows, NameCell, RemainingCell, MovedCell, WeightCell, CountCell);
    // These labels share a fixed left edge at x 340 and end 6 pixels before their well: a well
    // starting at 460 gets a label from 340 to 454. A well starting at 346 or less would leave no
    // width for the text.
    const auto labelBefore = [](const CRect& cell) { return CRect(340, cell.top, cell.left - 6, cell.bottom); };
    AirLabel(surface, labelBefore(kUnitsChosen), "空挺部隊数");
    AirLabel(surface, labelBefore(kWeightChosen), "搭載重量(t)");
    AirLabel(surface, labelBefore(kCapacity), "輸送能力(t)");
    for (const CRect& cell : {kUnitsChosen, kWeightChosen, kCapacity})
        DrawSunkenWell(surface, cell, kAirWell);
    DrawSunkenWell(surface, kHintLine, kAirWell);
    AirButton(surface, kCancelButton, kCancelCaption, false);
    AirButton(surface, kOkButton, kOkCaption, false);
    AirButton(surface, CRect(kOkLitFace, kButtonFaceSize), kOkCaption, true);
    const CRect greyed(kOkDisabledFace, kButtonFaceSize);
    // The unlit face goes down before the grey caption; in the other order it would cover the
    // text.
    AirButton(surface, greyed, "", false);
    DrawFittedCaption(surface, greyed, kOkCaption, 13, kAirGreyed, kAirCentre);
    AirButton(surface, CRect(kCancelLitFace, kButtonFaceSize), kCancelCaption, true);
}

// Paints the material table, then reuses the garrison table with this layout's own cell functions.
// The lit faces are drawn with the same helper as the resting buttons, so the two states differ
// only in the lit flag and the place.
void DrawAirCargoPicture(CSurface& surface) {
    using namespace AirCargoLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, "輸送物資");
    AirLabel(surface, HeadOver(MaterialAvailableCell(0)), "未移動", kAirRight);
    AirLabel(surface, HeadOver(MaterialMovedCell(0)), "移動済", kAirRight);
    AirLabel(surface, HeadOver(MaterialAmountCell(0)), "搭載量", kAirCentre);
    // The same index picks the row's cells and its entry in kMaterialNames, so kMaterialRows may
    // not exceed the number of names, and the rows follow the order of that table.
    for (int material = 0; material < kMaterialRows; ++material) {
        const CRect available = MaterialAvailableCell(material);
        AirLabel(surface, CRect(8, available.top, available.left - 3, available.bottom), kMaterialNames[material]);
        for (const CRect& cell : {available, MaterialMovedCell(material), MaterialAmountCell(material)})
            DrawSunkenWell(surface, cell, kAirWell);
    }
    DrawGarrisonTable(surface, kUnitRows, UnitNameCell, UnitRemainingCell, UnitMovedCell, UnitWeightCell,
                      UnitCountCell);
    // One heading covers both load wells, from the left edge of the name to the right edge of the
    // amount. Its offsets of 20 and 3 match HeadOver, so it stands as far above its wells as the
    // other heads.
    AirLabel(surface, CRect(kLoadName.left, kLoadName.top - 20, kLoadAmount.right, kLoadName.top - 3), "搭載物");
    AirLabel(surface, CRect(340, kLoadWeight.top, kLoadWeight.left - 6, kLoadWeight.bottom), "搭載重量(t)");
    AirLabel(surface, CRect(340, kCapacity.top, kCapacity.left - 6, kCapacity.bottom), "輸送能力(t)");
    for (const CRect& cell : {kLoadName, kLoadAmount, kLoadWeight, kCapacity})
        DrawSunkenWell(surface, cell, kAirWell);
    DrawSunkenWell(surface, kHintLine, kAirWell);
    AirButton(surface, kCancelButton, kCancelCaption, false);
    AirButton(surface, kOkButton, kOkCaption, false);
    AirButton(surface, CRect(kOkLitFace, kButtonFaceSize), kOkCaption, true);
    AirButton(surface, CRect(kCancelLitFace, kButtonFaceSize), kCancelCaption, true);
}

} // namespace

std::span<const PictureEntry> AirTransportPictures() {
    // The entries live in static storage, so the returned span stays valid after the call and
    // repeated calls give the same array.
    static const std::array<PictureEntry, 2> entries{{
        {AirborneCorpsLayout::kPicture, AirborneCorpsLayout::kPictureSize, DrawAirborneCorpsPicture,
         AirborneCorpsLayout::kFaceCells},
        {AirCargoLayout::kPicture, AirCargoLayout::kPictureSize, DrawAirCargoPicture, AirCargoLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
