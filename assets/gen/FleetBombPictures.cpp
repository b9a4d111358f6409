#include "assets/gen/FleetBombPictures.h"

#include <array>

#include "airops/FleetBombTargetLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyFace = Rgb(70, 80, 84);
constexpr std::uint32_t kGreyText = Rgb(130, 136, 140);
constexpr const char* kStartCaption = "爆撃開始";
constexpr const char* kEndCaption = "爆撃終了";
constexpr const char* kInfoCaption = "情報";

void DrawLabel(CSurface& surface, const CRect& rect, const char* text) {
    DrawFittedCaption(surface, rect, text, 12, kLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// A start button that cannot be pressed: flat and grey; lit, it keeps a light frame.
void DrawGreyButton(CSurface& surface, const CRect& rect, bool lit) {
    surface.Fill(rect, kGreyFace);
    DrawBevel(surface, rect, lit ? kBevelLight : kGreyText, kBevelDark);
    DrawCaption(surface, rect, kStartCaption, CaptionStyle(13, kGreyText));
}

void DrawFleetBombPicture(CSurface& surface) {
    using namespace FleetBombTargetLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawCaption(surface, CRect(14, 6, 369, 26), "攻撃目標指示", CaptionStyle(14, kYellow, true));
    DrawLabel(surface, CRect(14, kFleetName.top, kFleetName.left - 4, kFleetName.bottom), "艦隊");
    DrawLabel(surface, CRect(kInfoButton.right + 6, kRaidKind.top, kRaidKind.left - 4, kRaidKind.bottom), "攻撃");
    DrawLabel(surface, CRect(kUnitList.left, 51, kUnitList.right, 65), "攻撃部隊");
    DrawLabel(surface, CRect(kUnitFrame.left, kBombLoad.top, kBombLoad.left - 4, kBombLoad.bottom), "爆装");
    DrawLabel(surface, CRect(14, kCountEdit.top, kCountEdit.left - 4, kCountEdit.bottom), "目標数");
    DrawLabel(surface, CRect(14, kKindCombo.top, kKindCombo.left - 4, kKindCombo.top + 16), "目標艦種");
    for (const CRect& well : {kFleetName, kRaidKind, kUnitList, kUnitFrame, kBombLoad, kCountRange})
        DrawSunkenWell(surface, well, kWell);

    DrawPanelButton(surface, kInfoButton, kInfoCaption, false, nullptr, 12);
    DrawPanelButton(surface, kStartButton, kStartCaption, false, nullptr, 13);
    DrawPanelButton(surface, kEndButton, kEndCaption, false, nullptr, 13);
    // Below the face; the end face is drawn after the start face it touches.
    DrawPanelButton(surface, CRect(kStartLitFace, kStartButton.Size()), kStartCaption, true, nullptr, 13);
    DrawPanelButton(surface, CRect(kEndLitFace, kEndButton.Size()), kEndCaption, true, nullptr, 13);
    DrawPanelButton(surface, CRect(kInfoLitFace, kInfoButton.Size()), kInfoCaption, true, nullptr, 12);
    DrawGreyButton(surface, CRect(kStartGreyFace, kStartButton.Size()), false);
    DrawGreyButton(surface, CRect(kStartGreyLitFace, kStartButton.Size()), true);
}

} // namespace

std::span<const PictureEntry> FleetBombPictures() {
    static const std::array<PictureEntry, 1> entries{{
        {FleetBombTargetLayout::kPicture, FleetBombTargetLayout::kPictureSize, DrawFleetBombPicture,
         FleetBombTargetLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
