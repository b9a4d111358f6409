#include "assets/gen/ProductionPictures.h"

#include <array>
#include <vector>

#include "assets/gen/Paint.h"
#include "factory/ProductionLayout.h"

namespace assetgen {

namespace {

using namespace ProductionLayout;

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGrid = Rgb(40, 60, 80);
// The chart's green series in the legend, a step off the transparent key so the picture keeps none.
constexpr std::uint32_t kLegendGreen = Rgb(0, 254, 0);

struct Legend {
    const char* name;
    std::uint32_t color;
};

struct ProductionScreen {
    const char* title;
    CRect list;
    int start;
    int gap;
    std::vector<int> widths;
    std::vector<const char*> heads; // one per column; null for none
    std::vector<Legend> legend;
    bool notice;
};

ProductionScreen MiningScreen() {
    return {"採掘",
            kMiningList,
            kMiningColumnStart,
            kMiningColumnGap,
            {std::begin(kMiningColumns), std::end(kMiningColumns)},
            {"地域", "基地", "資源", "規模", "民度", "産出量"},
            {{"原油", Rgb(255, 0, 0)}, {"鉄鉱石", Rgb(0, 0, 255)}, {"ボーキサイト", kLegendGreen}},
            false};
}

ProductionScreen ProcessingScreen() {
    return {"加工",
            kProcessingList,
            kProcessingColumnStart,
            kProcessingColumnGap,
            {std::begin(kProcessingColumns), std::end(kProcessingColumns)},
            {"地域", "基地", "工場", "規模", "民度", "能力", nullptr, "原料", "生産", "鉄", "増築"},
            {{"鉄", kLegendGreen}, {"アルミ", Rgb(255, 255, 0)}, {"燃料", Rgb(255, 0, 0)}, {"弾薬", Rgb(0, 0, 255)}},
            true};
}

void DrawProductionScreen(CSurface& surface, const ProductionScreen& screen) {
    surface.Fill(surface.Bounds(), kNavy);
    FillVerticalGradient(surface, CRect(0, 0, 800, 519), Rgb(18, 44, 70), Rgb(6, 16, 30));
    DrawCaption(surface, CRect(20, 8, 400, 38), screen.title, CaptionStyle(22, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kDateText, kWell);
    // The column heads above the list, at the columns' places.
    int left = screen.list.left + screen.start;
    for (size_t i = 0; i < screen.widths.size(); ++i) {
        if (i < screen.heads.size() && screen.heads[i])
            DrawFittedCaption(surface, CRect(left, screen.list.top - 20, left + screen.widths[i], screen.list.top - 3),
                              screen.heads[i], 12, kLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        left += screen.widths[i] + screen.gap;
    }
    DrawSunkenWell(surface, screen.list, kWell);
    // The chart: its plot with a grid, the legend beside it.
    DrawSunkenWell(surface, kChartPlot, kWell);
    for (int y = kChartPlot.top + 21; y < kChartPlot.bottom; y += 21)
        surface.Fill(CRect(kChartPlot.left, y, kChartPlot.right, y + 1), kGrid);
    DrawFittedCaption(surface, CRect(kChartPlot.left, kChartPlot.top - 22, kChartPlot.right, kChartPlot.top - 4),
                      "過去１１ターンの推移", 12, kLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    int top = kChartPlot.top;
    for (const Legend& item : screen.legend) {
        surface.Fill(CRect(kChartPlot.right + 16, top + 7, kChartPlot.right + 40, top + 10), item.color);
        DrawFittedCaption(surface, CRect(kChartPlot.right + 46, top, kChartPlot.right + 200, top + 18), item.name, 12,
                          kLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        top += 22;
    }
    if (screen.notice) DrawSunkenWell(surface, CRect(2, 500, 702, 519), kWell);
    DrawPanelButton(surface, kEndButton, "終了", false, nullptr, 14);
    // The strip: the lit end button where the view copies it from.
    DrawPanelButton(surface, kEndFace, "終了", true, nullptr, 14);
}

const PictureEntry kEntries[] = {
    {kMiningPicture, kPictureSize, [](CSurface& s) { DrawProductionScreen(s, MiningScreen()); }, {}},
    {kProcessingPicture, kPictureSize, [](CSurface& s) { DrawProductionScreen(s, ProcessingScreen()); }, {}},
};

} // namespace

std::span<const PictureEntry> ProductionPictures() { return kEntries; }

} // namespace assetgen
