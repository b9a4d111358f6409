#include "assets/gen/InvasionOrganizePictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "land/InvasionOrganizeLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 13, kLabel, format);
}

void DrawButton(CSurface& surface, const CRect& rect, const char* caption, bool lit, const CRect* marker = nullptr) {
    DrawPanelButton(surface, rect, caption, lit, marker, 13);
}

// A label ending just left of the well.
void DrawLabelBefore(CSurface& surface, const CRect& well, int width, const char* text) {
    DrawLabel(surface, CRect(well.left - width - 3, well.top, well.left - 3, well.bottom), text, kRightLine);
}

void DrawHead(CSurface& surface, const CRect& column, const char* text, UINT format) {
    DrawLabel(surface, CRect(column.left, column.top - 18, column.right, column.top - 2), text, format);
}

void DrawSource(CSurface& surface) {
    using namespace InvasionOrganizeLayout;
    DrawLabelBefore(surface, kSourceName, 60, "侵攻元");
    DrawWell(surface, kSourceName);
    DrawButton(surface, kSourceButton, "データ", false);
    DrawHead(surface, LeftName(0), "兵種", kLeftLine);
    DrawHead(surface, LeftNotMoved(0), "未移動", kRightLine);
    DrawHead(surface, LeftMoved(0), "移動済", kRightLine);
    DrawHead(surface, LeftEdit(0), "侵攻", kCentreLine);
    for (int row = 0; row < kRows; ++row) {
        for (const CRect& cell : {LeftName(row), LeftNotMoved(row), LeftMoved(row), LeftEdit(row)})
            DrawWell(surface, cell);
        DrawButton(surface, LeftDataButton(row), "データ", false);
    }
    DrawLabel(surface, CRect(LeftName(0).left, kLeftAmmoNotMoved.top, LeftName(0).right, kLeftAmmoNotMoved.bottom),
              "弾薬");
    for (const CRect& cell : {kLeftAmmoNotMoved, kLeftAmmoMoved, kAmmoEdit})
        DrawWell(surface, cell);
    DrawLabelBefore(surface, kPublicOrder, 60, "治安");
    DrawWell(surface, kPublicOrder);
    DrawLabelBefore(surface, kSecurityFire, 60, "治安火力");
    DrawWell(surface, kSecurityFire);
}

void DrawTarget(CSurface& surface) {
    using namespace InvasionOrganizeLayout;
    DrawLabelBefore(surface, kTargetName, 60, "侵攻先");
    DrawWell(surface, kTargetName);
    DrawButton(surface, kTargetButton, "データ", false);
    DrawFrame(surface, CRect(kWeatherIcon.left - 1, kWeatherIcon.top - 1, kWeatherIcon.right + 1,
                             kWeatherIcon.bottom + 1), kBevelDark);
    surface.Fill(kWeatherIcon, kNavy);
    DrawHead(surface, RightName(0), "兵種", kLeftLine);
    DrawHead(surface, RightCount(0), "兵数", kRightLine);
    for (int row = 0; row < kRows; ++row) {
        DrawWell(surface, RightName(row));
        DrawWell(surface, RightCount(row));
        DrawButton(surface, RightDataButton(row), "データ", false);
    }
    DrawLabel(surface, CRect(RightName(0).left, kRightAmmo.top, RightName(0).right, kRightAmmo.bottom), "弾薬");
    DrawWell(surface, kRightAmmo);
    struct Fact {
        const CRect& well;
        const char* label;
    };
    for (const Fact& fact : {Fact{kTargetRegion, "地域"}, Fact{kTargetWeather, "天候"}, Fact{kTargetTerrain, "地形"},
                             Fact{kTargetArea, "規模"}, Fact{kApproach, "進入"}, Fact{kFortification, "陣地"}}) {
        DrawLabelBefore(surface, fact.well, 32, fact.label);
        DrawWell(surface, fact.well);
    }
    DrawButton(surface, kForceButton, "侵攻部隊", false, &kForceLamp);
    DrawButton(surface, kGarrisonButton, "守備部隊", false, &kGarrisonLamp);
}

void DrawInvasionPicture(CSurface& surface) {
    using namespace InvasionOrganizeLayout;
    DrawDialogPanel(surface, kClientSize);
    surface.Fill(kCaptionPlate, kNavy);
    DrawBevel(surface, kCaptionPlate, kBevelLight, kBevelDark);
    DrawCaption(surface, kCaptionPlate, "侵攻部隊編成", CaptionStyle(22, kWhite, true), kCentreLine);
    DrawSource(surface);
    DrawTarget(surface);
    surface.Fill(kMessageLine, Mix(kPanel, kNearBlack, 0.4));
    DrawButton(surface, kCancelButton, "取消", false);
    DrawButton(surface, kOkButton, "決定", false);
    // The faces below.
    DrawButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
    DrawButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    const CRect okDisabled(kOkDisabledFace, kButtonFaceSize);
    surface.Fill(okDisabled, Mix(kPanel, kNearBlack, 0.5));
    DrawBevel(surface, okDisabled, kBevelLight, kBevelDark);
    DrawFittedCaption(surface, okDisabled, "決定", 13, Mix(kLabel, kNearBlack, 0.5), kCentreLine);
    DrawButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true);
    DrawButton(surface, CRect(kDataPlainFace, kDataFaceSize), "データ", false);
    const CRect forceLit(kForceLitFace, kViewFaceSize);
    const CRect forceLamp = kForceLamp - kForceButton.TopLeft() + kForceLitFace;
    DrawButton(surface, forceLit, "侵攻部隊", true, &forceLamp);
    const CRect garrisonLit(kGarrisonLitFace, kViewFaceSize);
    const CRect garrisonLamp = kGarrisonLamp - kGarrisonButton.TopLeft() + kGarrisonLitFace;
    DrawButton(surface, garrisonLit, "守備部隊", true, &garrisonLamp);
}

// The caption plates: reinforcements landed into a battle that goes on, reinforcements marching
// into one, and the co-operative attack of an airborne mission.
void DrawCaptionPlates(CSurface& surface) {
    using namespace InvasionOrganizeLayout;
    static constexpr const char* kTitles[kCaptionPlateCount] = {"上陸部隊増援", "侵攻部隊増援", "協同攻撃部隊編成"};
    for (int row = 0; row < kCaptionPlateCount; ++row) {
        const CRect plate = CaptionPlateCell(row);
        FillVerticalGradient(surface, plate, Mix(kNavy, kWhite, 0.15), kNavy);
        DrawBevel(surface, plate, kBevelLight, kBevelDark);
        DrawCaption(surface, plate, kTitles[row], CaptionStyle(22, kYellow, true), kCentreLine);
    }
}

} // namespace

std::span<const PictureEntry> InvasionOrganizePictures() {
    using namespace InvasionOrganizeLayout;
    static const std::array<PictureEntry, 2> entries{{
        {kPicture, kPictureSize, DrawInvasionPicture, kFaceCells},
        {kCaptionPicture, kCaptionPictureSize, DrawCaptionPlates, kCaptionCells},
    }};
    return entries;
}

} // namespace assetgen
