#include "assets/gen/ForceDataPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "info/ForceDataLayout.h"

namespace assetgen {

namespace {

using namespace ForceDataLayout;

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyed = Rgb(110, 120, 124);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 13, kLabel, format);
}

// A label left of a value field.
void DrawFieldLabel(CSurface& surface, const CRect& field, int width, const char* text) {
    DrawLabel(surface, CRect(field.left - width - 4, field.top, field.left - 4, field.bottom), text);
    DrawWell(surface, field);
}

constexpr std::array<const char*, kAircraftRows> kAircraftNames{"艦戦", "艦爆", "水上機", "偵察機",
                                                                "陸戦", "双戦", "軽爆"};
constexpr std::array<const char*, kShipCountCells> kCountNames{"戦艦", "空母",   "巡洋艦", "小型艦", "潜水艦",
                                                               "水母", "大輸送", "輸送船", "ﾀﾝｶｰ",   "その他"};

// The face of a button at a place: normal, lit under the pointer, or greyed.
void DrawFace(CSurface& surface, const CRect& rect, const char* caption, int state) {
    DrawPanelButton(surface, rect, state == 2 ? "" : caption, state == 1, nullptr, 13);
    if (state == 2) DrawFittedCaption(surface, rect, caption, 13, kGreyed, kCentreLine);
}

void DrawForceSheet(CSurface& surface) {
    DrawDialogPanel(surface, kSheetSize);
    DrawWell(surface, kName);
    DrawFieldLabel(surface, kLocation, 50, "所在");
    DrawWell(surface, kWeatherIcon);
    DrawLabel(surface, kWeatherLabel, "天候", kCentreLine);
    DrawLabel(surface, CRect(10, 60, 300, 84), "所属艦");
    DrawWell(surface, kShipList);
    DrawFieldLabel(surface, kSeaCommand, 60, "海上命令");
    DrawFieldLabel(surface, kLandCommand, 60, "陸上命令");
    DrawFieldLabel(surface, kBattleSpeed, 60, "戦闘速度");
    DrawFieldLabel(surface, kCruiseSpeed, 60, "巡航速度");
    DrawFieldLabel(surface, kMoveMode, 60, "行動");
    DrawFieldLabel(surface, kDestination, 60, "目的地");
    DrawFieldLabel(surface, kRange, 60, "航続距離");
    DrawFieldLabel(surface, kTotalSteps, 60, "総ｽﾃｯﾌﾟ");
    DrawLabel(surface, CRect(NotMovedCell(0).left, 300, MovedCell(0).right, 334), "未移動/移動済");
    for (std::size_t row = 0; row < kAircraftRows; ++row) {
        DrawFieldLabel(surface, NotMovedCell(static_cast<int>(row)), 60, kAircraftNames[row]);
        DrawWell(surface, MovedCell(static_cast<int>(row)));
    }
    for (std::size_t cell = 0; cell < kShipCountCells; ++cell)
        DrawFieldLabel(surface, ShipCountCell(static_cast<int>(cell)), 60, kCountNames[cell]);
    DrawFieldLabel(surface, kBattleTime, 50, "戦闘");
    for (std::size_t button = 0; button < kButtons.size(); ++button) {
        const ButtonFaces& faces = kButtons[button];
        DrawFace(surface, faces.rect, faces.caption, 0);
        DrawFace(surface, CRect(faces.hover, faces.rect.Size()), faces.caption, 1);
        if (faces.disabled.x >= 0) DrawFace(surface, CRect(faces.disabled, faces.rect.Size()), faces.caption, 2);
    }
}

constexpr std::array<CRect, kButtonCount> FaceCells() {
    std::array<CRect, kButtonCount> cells{};
    for (std::size_t button = 0; button < kButtons.size(); ++button)
        cells[button] = CRect(kButtons[button].hover, kButtons[button].rect.Size());
    return cells;
}
constexpr std::array<CRect, kButtonCount> kFaceCells = FaceCells();

} // namespace

std::span<const PictureEntry> ForceDataPictures() {
    static const std::array<PictureEntry, 1> entries{{
        {kPicture, kPictureSize, DrawForceSheet, kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
