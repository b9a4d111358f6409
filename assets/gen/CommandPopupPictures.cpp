#include "assets/gen/CommandPopupPictures.h"

#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

constexpr int kCellWidth = 94;
constexpr int kCellHeight = 25;
constexpr int kMaxRows = 5;

struct MenuText {
    const char* title;
    int rows;
    const char* labels[kMaxRows];
};

// Labels name what a row does; a row that opens a further menu ends in "→", the key that stands
// for a row is in brackets.
const MenuText kMenus[] = {
    {"艦隊航空作戦", 3, {"爆撃(B) →", "偵察(S)", "移動(M)"}},
    {"爆撃", 3, {"昼間爆撃(D)", "夜間爆撃(N)", "高高度爆撃(H)"}},
    {"基地航空作戦", 5, {"爆撃(B) →", "偵察(S)", "移動(M)", "空挺作戦", "戦略爆撃 →"}},
    {"戦略爆撃", 3, {"昼間", "夜間", "高高度"}},
    {"基地海上作戦", 2, {"出港 →", "揚搭"}},
    {"出港", 2, {"艦隊出港", "潜水隊出港"}},
    {"艦隊海上作戦", 4, {"移動", "入港", "分割", "経路航海"}},
    {"在泊艦隊", 3, {"出港", "揚搭", "再編成"}},
    {"潜水隊海上作戦", 5, {"移動", "入港", "分割", "経路航海", "特殊任務"}},
    {"基地陸上作戦", 4, {"移動", "陸戦", "再戦", "臨時物動"}},
    {"艦隊陸上作戦", 2, {"上陸戦", "艦砲射撃"}},
};

constexpr std::uint32_t kTitleTop = Rgb(20, 60, 110);
constexpr std::uint32_t kRefused = Rgb(60, 60, 66);
constexpr std::uint32_t kRefusedLit = Rgb(96, 72, 72);
constexpr std::uint32_t kRefusedText = Rgb(170, 170, 170);

void DrawRow(CSurface& surface, const CRect& cell, const char* label, int face) {
    const bool lit = face == 1 || face == 4;
    const bool refused = face >= 3;
    std::uint32_t fill = lit ? kPanelLit : kPanel;
    if (refused) fill = lit ? kRefusedLit : kRefused;
    surface.Fill(cell, fill);
    DrawBevel(surface, cell, lit ? kWhite : kBevelLight, kBevelDark);
    TextStyle style = CommandMenuLabelStyle(label);
    style.color = refused ? kRefusedText : (lit ? kYellow : kWhite);
    DrawCaption(surface, CommandMenuLabelBox(cell), label, style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

int CommandMenuRows(CommandMenu menu) { return kMenus[menu].rows; }

const char* CommandMenuLabel(CommandMenu menu, int row) { return kMenus[menu].labels[row]; }

CRect CommandMenuLabelBox(const CRect& cell) { return CRect(cell.left + 6, cell.top, cell.right - 2, cell.bottom); }

TextStyle CommandMenuLabelStyle(const char* label) {
    // 14 pixels, smaller only for a label that would not fit its cell whole.
    TextStyle style;
    style.height = 14;
    const int room = CommandMenuLabelBox(CRect(0, 0, kCellWidth, kCellHeight)).Width();
    while (style.height > 8 && CaptionWidth(label, style) > room)
        --style.height;
    return style;
}

void DrawCommandMenu(CSurface& surface, CommandMenu menu) {
    const MenuText& text = kMenus[menu];
    surface.Fill(CRect(0, 0, 5 * kCellWidth, kCellHeight * (text.rows + 1)), kNavy);
    // The title row: only its first cell is shown.
    const CRect title(0, 0, kCellWidth, kCellHeight);
    FillVerticalGradient(surface, title, kTitleTop, kNavy);
    DrawBevel(surface, title, kBevelLight, kBevelDark);
    TextStyle titleStyle;
    titleStyle.height = 14;
    titleStyle.bold = true;
    titleStyle.color = kYellow;
    DrawCaption(surface, title, text.title, titleStyle);
    for (int row = 1; row <= text.rows; ++row)
        for (int face : {0, 1, 3, 4})
            DrawRow(surface,
                    CRect(face * kCellWidth, row * kCellHeight, (face + 1) * kCellWidth, (row + 1) * kCellHeight),
                    text.labels[row - 1], face);
}

} // namespace assetgen
