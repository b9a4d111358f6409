/*
 * Paints the sheets of the map point panel: its pages stacked in one column, two sheets of button
 * faces, and the lit tabs with the overseas marker. DrawPage and DrawTab build the pages, with
 * DrawTab serving the lit sheet as well; DrawButtonRows lays out both button sheets through
 * DrawButtonFace. Sizes and positions come from PointPanelLayout.h, apart from the button columns,
 * which are written out here. Each sheet is painted whole in one call and shares no state with the
 * others.
 */
#include "assets/gen/PointPanelPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "maps/PointPanelLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(10, 40, 52);
constexpr std::uint32_t kRefused = Rgb(72, 78, 82);
constexpr std::uint32_t kRefusedText = Rgb(255, 120, 120);

// The tab captions; a force's second and third pages are its ships and its cargo.
constexpr std::array<const char*, kPanelTabCount> kBaseTabCaptions{"概要", "戦力", "物資"};
constexpr std::array<const char*, kPanelTabCount> kForceTabCaptions{"概要", "艦船", "積荷"};

void Well(CSurface& surface, const CRect& rect) {
    // The bevel gets its dark colour where the light one usually goes, so the top and left edges
    // are dark and the well looks sunken.
    surface.Fill(rect, kWell);
    DrawBevel(surface, rect, kBevelDark, Mix(kBevelLight, kPanel, 0.5));
}

void DrawTab(CSurface& surface, const CRect& rect, const char* caption, bool current, bool lit) {
    // Lit goes before current in the fill and in the caption colour: a tab that is both looks lit.
    // A tab that is neither sinks halfway towards navy.
    const std::uint32_t fill = lit ? kPanelLit : current ? Mix(kPanel, kWhite, 0.12) : Mix(kPanel, kNavy, 0.5);
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.15), Mix(fill, kNearBlack, 0.25));
    DrawBevel(surface, rect, current || lit ? kBevelLight : Mix(kBevelLight, kNavy, 0.5), kBevelDark);
    TextStyle style;
    style.height = 12;
    style.color = lit ? kYellow : current ? kWhite : kBevelLight;
    DrawCaption(surface, rect, caption, style);
}

void DrawPage(CSurface& surface, int page) {
    // Pages lie one below the other, so page 2 starts at twice the page height.
    const int top = kPanelPageHeight * page;
    const CRect area(0, top, kPanelWidth, top + kPanelPageHeight);
    FillVerticalGradient(surface, area, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(surface, area, kBevelLight, kBevelDark);
    // The layout's rectangles count from the corner of a single page; adding this offset moves
    // them to the page's place in the sheet.
    const CPoint at(0, top);
    Well(surface, kPanelNameRect + at);
    Well(surface, CRect(kPanelFlagAt, kPanelFlagSize) + at);
    TextStyle label;
    label.height = 12;
    label.color = kBevelLight;
    for (const auto& field : PointPanelLayout::PageFields(page)) {
        DrawCaption(surface, field.labelBox + at, field.label, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        Well(surface, field.valueBox + at);
    }
    // The first kPanelTabCount pages belong to a base, the rest to a force. With three tabs, page
    // 4 takes the force captions and marks tab 4 % 3 = 1, the ships.
    const auto& captions = page < kPanelTabCount ? kBaseTabCaptions : kForceTabCaptions;
    for (int tab = 0; tab < kPanelTabCount; ++tab)
        DrawTab(surface, kPanelTabRects[tab] + at, captions[static_cast<size_t>(tab)], tab == page % kPanelTabCount,
                false);
}

// A 94 x 25 face: normal, lit, refused or refused and lit.
void DrawButtonFace(CSurface& surface, CPoint at, const char* caption, bool lit, bool refused) {
    const CRect rect(at, CSize(kPanelButtonWidth, kPanelButtonHeight));
    // Refused outranks lit: a refused face stays grey when lit and is only a little brighter, and
    // its caption keeps the refused colour. Only the bevel shows the lit state in the same way on
    // both kinds.
    const std::uint32_t fill = refused ? (lit ? Mix(kRefused, kWhite, 0.15) : kRefused) : (lit ? kPanelLit : kPanel);
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.2), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    // A null or empty caption leaves a bare face, which is how the blank rows of the sheets come
    // out.
    if (!caption || !*caption) return;
    TextStyle style;
    style.height = 12;
    style.bold = true;
    // The dark copy one pixel down and right is a shadow; it has to come first so that the
    // coloured caption lies on top.
    style.color = kBevelDark;
    DrawCaption(surface, rect + CPoint(1, 1), caption, style);
    style.color = refused ? kRefusedText : lit ? kYellow : kWhite;
    DrawCaption(surface, rect, caption, style);
}

// Rows of faces, one caption a row, in the columns the panel reads: 0 normal, 94 lit, 282
// refused, 376 refused and lit (188 is not used and stays dark).
void DrawButtonRows(CSurface& surface, const char* const* captions, int rows) {
    // The fill comes first and covers the whole sheet, so places without a face, such as the
    // column at 188, stay dark.
    surface.Fill(surface.Bounds(), kNearBlack);
    for (int row = 0; row < rows; ++row) {
        // The row index alone decides the height: with 25-pixel rows, caption 5 is drawn at y 125.
        // Inserting or removing a caption therefore shifts all the rows after it.
        const int y = kPanelButtonHeight * row;
        DrawButtonFace(surface, CPoint(0, y), captions[row], false, false);
        DrawButtonFace(surface, CPoint(94, y), captions[row], true, false);
        DrawButtonFace(surface, CPoint(282, y), captions[row], false, true);
        DrawButtonFace(surface, CPoint(376, y), captions[row], true, true);
    }
}

} // namespace

void DrawPanelPages(CSurface& surface) {
    for (int page = 0; page < kPanelPageCount; ++page)
        DrawPage(surface, page);
}

void DrawPanelButtons(CSurface& surface) {
    // By cell row (25 pixels each); row 125 is not used.
    static constexpr const char* kCaptions[] = {
        "詳細(I)",  "海上作戦(S)", "設営任務",   "航空作戦(A)", "陸上作戦(L)", "",
        "哨戒",     "物資移動",    "着陸(L)",    "着艦(L)",     "偵察(S)",     "爆撃(B)",
        "空挺作戦", "序列変更",    "始点に指定", "終点に指定",  "円スケール",
    };
    // The row count follows the array: 17 captions fill 17 rows, the last one starting at y 400.
    DrawButtonRows(surface, kCaptions, static_cast<int>(std::size(kCaptions)));
}

void DrawPanelPlotButtons(CSurface& surface) {
    static constexpr const char* kCaptions[] = {"針路変更", "入港", "移動開始", ""};
    // The fourth row has an empty caption, so its four faces are drawn without text.
    DrawButtonRows(surface, kCaptions, 4);
}

void DrawPanelTabs(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNearBlack);
    // Each lit tab serves a base's page and a force's page alike.
    static constexpr const char* kCaptions[kPanelTabCount] = {"概要", "戦力・艦船", "物資・積荷"};
    // The corner comes from the lit faces' positions and the size from the tab on the page, so a
    // lit face matches the tab it stands for.
    for (int tab = 0; tab < kPanelTabCount; ++tab)
        DrawTab(surface, CRect(kPanelTabFaces[tab], kPanelTabRects[tab].Size()), kCaptions[tab], false, true);
    const CRect marker = kPanelOverseasMarkerFace;
    surface.Fill(marker, Rgb(150, 30, 30));
    DrawFrame(surface, marker, Rgb(240, 200, 120));
    TextStyle style;
    style.height = 10;
    style.bold = true;
    style.color = kWhite;
    DrawCaption(surface, marker, "外地", style);
}

} // namespace assetgen
