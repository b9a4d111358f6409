#include "assets/gen/ShipDataPictures.h"

#include <algorithm>
#include <array>

#include "assets/gen/Paint.h"
#include "info/ShipDataLayout.h"

namespace assetgen {

namespace {

using namespace ShipDataLayout;

constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kTeal = Rgb(13, 79, 95);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyed = Rgb(110, 120, 124);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void Label(CSurface& surface, const CRect& rect, const char* text, std::uint32_t color = kLabel) {
    DrawFittedCaption(surface, rect, text, 13, color, kLeftLine);
}

// A black value cell left of a caption's place.
void Cell(CSurface& surface, CPoint at, int width) {
    surface.Fill(CRect(at.x - 2, at.y - 1, at.x + width, at.y + 16), kBlack);
}

void Face(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

void GreyedFace(CSurface& surface, const CRect& rect, const char* caption) {
    DrawPanelButton(surface, rect, "", false, nullptr, 13);
    DrawFittedCaption(surface, rect, caption, 13, kGreyed, kCentreLine);
}

void TableRow(CSurface& surface, const CRect& cells, std::span<const int> lines, const CRect& button) {
    surface.Fill(cells, kBlack);
    for (int x : lines)
        surface.Fill(CRect(x, cells.top, x + 1, cells.bottom), kTeal);
    Face(surface, button, "データ", false);
}

void DrawShipDataPicture(CSurface& surface) {
    surface.Fill(CRect(0, 0, kPictureSize.cx, kPictureSize.cy), kTeal);
    // The top 150 rows are covered by the class background; the name and location band under it.
    surface.Fill(CRect(0, 0, kSheetSize.cx, 150), kBlack);
    Label(surface, CRect(380, 154, 438, 172), "所在");
    surface.Fill(CRect(438, 154, 560, 173), kBlack);
    Face(surface, kLocationButton.rect, "所在", false);

    // The steps bars.
    Label(surface, CRect(8, kLowerBar.top - 1, 80, kLowerBar.bottom + 1), "船体");
    Label(surface, CRect(8, kUpperBar.top - 1, 80, kUpperBar.bottom + 1), "上部構造");

    // The figures: caption left of each value.
    struct Field {
        CPoint at;
        int width;
        const char* caption;
        int captionLeft;
    };
    const Field fields[] = {
        {kAllegiance, 90, "所属", 8},         {kShipType, 90, "艦種", 8},
        {kClassName, 90, "艦型", 8},          {kHull, 90, "船体", 8},
        {kSideArmour, 60, "舷側", 145},       {kDeckArmour, 60, "甲板", 145},
        {kDivingDepth, 60, "潜航", 145},      {kSpeeds, 80, "速力", 145},
        {kDamage, 60, "損傷", 290},           {kFlightDeck, 60, "飛行甲板", 290},
        {kFuelConsumption, 150, "燃費", 420}, {kFuel, 150, "燃料", 420},
        {kRange, 150, "航続", 420},           {kState, 150, "状態", 420},
    };
    for (const Field& field : fields) {
        Label(surface, CRect(field.captionLeft, field.at.y - 1, field.at.x - 4, field.at.y + 16), field.caption);
        Cell(surface, field.at, field.width);
    }
    Label(surface, CRect(290, kUpperSteps.top - 1, 351, kUpperSteps.bottom), "上部");
    surface.Fill(kUpperSteps, kBlack);
    Label(surface, CRect(290, kLowerSteps.top - 1, 351, kLowerSteps.bottom), "船体");
    surface.Fill(kLowerSteps, kBlack);

    // The armament slots.
    Label(surface, CRect(8, 308, 200, 326), "兵装", kWhite);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        surface.Fill(ArmamentWell(WeaponName(slot)), kBlack);
        surface.Fill(ArmamentWell(Mounts(slot)), kBlack);
        surface.Fill(CRect(MarkerRow(slot), CSize(kMarkerPitch * kMarkersPerRow, kMarkerSize.cy)), kBlack);
    }

    // The aircraft and cargo tables, every row open with its button, as the sheet starts.
    Label(surface, CRect(16, 394, 100, 411), "搭載機");
    Label(surface, CRect(104, 394, 186, 411), "機種");
    Label(surface, CRect(190, 394, 236, 411), "未");
    Label(surface, CRect(238, 394, 284, 411), "済");
    for (int row = 0; row < kAirRows; ++row)
        TableRow(surface, AirCells(row), kAirCellLines, AirButton(row));
    Label(surface, CRect(364, 394, 440, 411), "積荷");
    Label(surface, CRect(442, 394, 533, 411), "量");
    for (int row = 0; row < kCargoRows; ++row)
        TableRow(surface, CargoCells(row), kCargoCellLines, CargoButton(row));
    surface.Fill(kAircraftCapacity, kBlack);
    surface.Fill(kCargoCapacity, kBlack);

    // The bottom buttons and, below the sheet, their lit and greyed faces.
    struct Bottom {
        const Button& button;
        const char* caption;
    };
    const Bottom bottoms[] = {{kCloseButton, "閉じる"}, {kScrapButton, "航空機廃棄"}, {kPreviousButton, "前へ"},
                              {kNextButton, "次へ"},    {kRenameButton, "改名"},      {kScuttleButton, "自沈"}};
    for (const Bottom& bottom : bottoms) {
        const CRect& rect = bottom.button.rect;
        // The close button reaches a pixel past the sheet's right edge.
        Face(surface, CRect(rect.left, rect.top, std::min<int>(rect.right, kSheetSize.cx), rect.bottom), bottom.caption,
             false);
        Face(surface, CRect(bottom.button.litFace, rect.Size()), bottom.caption, true);
        if (bottom.button.disabledFace != kNoFace)
            GreyedFace(surface, CRect(bottom.button.disabledFace, rect.Size()), bottom.caption);
    }
    Face(surface, CRect(kRowButtonLitFace, kRowButtonSize), "データ", true);
    Face(surface, CRect(kRowButtonFace, kRowButtonSize), "データ", false);

    // Markers: none (a dark place), spent (grey), left (yellow).
    const auto marker = [&](CPoint face, std::uint32_t color) {
        surface.Fill(CRect(face, kMarkerSize), kBlack);
        surface.Fill(CRect(face.x + 1, face.y + 1, face.x + kMarkerSize.cx - 1, face.y + kMarkerSize.cy - 1), color);
    };
    marker(kMarkerNoneFace, Rgb(24, 32, 36));
    marker(kMarkerSpentFace, Rgb(110, 110, 110));
    marker(kMarkerLeftFace, Rgb(250, 210, 40));

    // The bar strips: lit and empty, as wide as the bars.
    const CSize strip(kLowerBar.Width(), kLowerBar.Height());
    FillVerticalGradient(surface, CRect(kBarFilledFace, strip), Rgb(120, 230, 120), Rgb(20, 120, 40));
    FillVerticalGradient(surface, CRect(kBarEmptyFace, strip), Rgb(40, 40, 44), Rgb(16, 16, 20));
}

constexpr std::array<CRect, 10> kShipDataCells{{
    {kCloseButton.litFace, CSize(94, 25)},
    {kScrapButton.litFace, CSize(110, 25)},
    {kScrapButton.disabledFace, CSize(110, 25)},
    {kPreviousButton.disabledFace, CSize(94, 25)},
    {kScuttleButton.disabledFace, CSize(94, 25)},
    {kRowButtonLitFace, kRowButtonSize},
    {kRowButtonFace, kRowButtonSize},
    {kMarkerLeftFace, kMarkerSize},
    {kBarFilledFace, CSize(540, 13)},
    {kBarEmptyFace, CSize(540, 13)},
}};

} // namespace

std::span<const PictureEntry> ShipDataPictures() {
    static const std::array<PictureEntry, 1> entries{{
        {kPicture, kPictureSize, DrawShipDataPicture, kShipDataCells},
    }};
    return entries;
}

} // namespace assetgen
