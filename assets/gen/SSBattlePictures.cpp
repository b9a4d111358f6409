#include "assets/gen/SSBattlePictures.h"

#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"
#include "naval/SSBattleLayout.h"

namespace assetgen {

namespace {

using namespace SSBattleLayout;

constexpr std::uint32_t kSeaTop = Rgb(16, 52, 86);
constexpr std::uint32_t kSeaBottom = Rgb(4, 14, 30);

TextStyle Caption(int height, std::uint32_t color) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = true;
    return style;
}

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kNearBlack); }

void DrawCaptionBox(CSurface& surface, const CRect& rect, const char* caption) {
    surface.Fill(rect, kPanel);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
    DrawCaption(surface, rect, caption, Caption(14, kWhite));
}

} // namespace

void DrawSSBattleBackground(CSurface& surface) {
    FillVerticalGradient(surface, surface.Bounds(), kSeaTop, kSeaBottom);
    // The band of the forces and the situation.
    const CRect band(0, 0, kScreenSize.cx, 74);
    FillVerticalGradient(surface, band, Mix(kPanel, kWhite, 0.1), Mix(kPanel, kNearBlack, 0.3));
    DrawBevel(surface, band, kBevelLight, kBevelDark);
    DrawCaptionBox(surface, kSubNameCaption, "潜水部隊");
    DrawCaptionBox(surface, kEscortNameCaption, "水上部隊");
    DrawCaptionBox(surface, kWeatherCaption, "天候");
    DrawCaptionBox(surface, kModeCaption, "状況");
    DrawCaptionBox(surface, kChoiceCaption, "潜水艦行動");
    for (const CRect& well : {kSubNameRect, kEscortNameRect, kWeatherRect, kModeRect, kChoiceRect})
        DrawWell(surface, well);
    // The two lines' areas, with what stands in them.
    const TextStyle areaStyle = Caption(14, Mix(kWhite, kSeaTop, 0.3));
    const CRect subArea(kSubLeft - 30, kSubTop - 30, kSubLeft + 2 * kSubPitchX - 20, kSubTop + 5 * kSubPitchY);
    DrawFrame(surface, subArea, Mix(kBevelLight, kSeaBottom, 0.5));
    DrawCaption(surface, CRect(subArea.left + 4, subArea.top + 4, subArea.right - 4, subArea.top + 22), "潜水艦",
                areaStyle, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const char* groupNames[3] = {"大型艦", "小型艦", "商船"};
    const int groupBottoms[3] = {kEscortGroupTop[1] - 20, kEscortGroupTop[2] - 20, kScreenSize.cy - 4};
    for (int g = 0; g < 3; ++g) {
        const CRect area(kEscortLeft - 40, kEscortGroupTop[g] - 18, kScreenSize.cx - 4, groupBottoms[g]);
        DrawFrame(surface, area, Mix(kBevelLight, kSeaBottom, 0.5));
        DrawCaption(surface, CRect(area.left + 4, area.top + 1, area.right - 4, area.top + 17), groupNames[g],
                    areaStyle, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

} // namespace assetgen
