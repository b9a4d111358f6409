/*
 * Paints the four pictures of loading and unloading in port, one pair for aircraft and one for
 * cargo, and hands them out as a table of entries. Each pair shares a routine, and its unload flag
 * picks the title, the column heads and the captions that differ. A routine first paints the
 * dialog's face, in the client area, then fills the strip below it with navy and draws the other
 * button faces. Small helpers keep buttons, heads and info cells alike in both pairs. The wells
 * are left empty, and positions come from the two layout headers.
 */
#include "assets/gen/PortLoadPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "model/Materials.h"
#include "naval/AirLoadLayout.h"
#include "naval/CarryLoadLayout.h"

namespace assetgen {

namespace {

enum class FaceState { Normal, Lit, Disabled };

constexpr std::uint32_t kWell = Rgb(10, 10, 14);

// COLORREF holds red in its lowest byte, while Rgb puts red in the highest of the three, so the
// bytes change places: 0x00302010 becomes 0x102030. A layout colour used without this step would
// have red and blue swapped.
constexpr std::uint32_t FromColorRef(COLORREF color) {
    return Rgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
               static_cast<int>((color >> 16) & 0xFF));
}

TextStyle Label(int height, std::uint32_t color = kWhite, bool bold = false) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

void DrawButton(CSurface& s, const CRect& rect, const char* caption, FaceState state) {
    const std::uint32_t fill = state == FaceState::Lit        ? kPanelLit
                               : state == FaceState::Disabled ? Rgb(60, 70, 74)
                                                              : kPanel;
    // The same fill colour is lightened for the top and darkened for the bottom, so the three
    // states differ in hue but share one shading.
    FillVerticalGradient(s, rect, Mix(fill, kWhite, 0.2), Mix(fill, kNearBlack, 0.3));
    DrawFrame(s, rect, kBevelDark);
    // The bevel sits one pixel inside, leaving the dark frame around it visible.
    DrawBevel(s, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              state == FaceState::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    const std::uint32_t text = state == FaceState::Lit        ? kYellow
                               : state == FaceState::Disabled ? Rgb(130, 136, 140)
                                                              : kWhite;
    DrawCaption(s, rect, caption, Label(14, text, true));
}

void DrawHead(CSurface& s, const CRect& rect, const char* text, UINT align = DT_CENTER) {
    // The caller passes only the horizontal alignment; the vertical centring and the single line
    // are added here.
    DrawCaption(s, rect, text, Label(12, kBevelLight), align | DT_VCENTER | DT_SINGLELINE);
}

// The head of a column over its first row's cell.
void DrawColumnHead(CSurface& s, const CRect& first, const char* text) {
    // A strip 15 pixels high that ends 2 above the cell and is 2 wider on each side. For a cell
    // with its top at 100 it runs from 83 to 98, so a table has to leave at least 17 pixels above
    // its first row.
    DrawHead(s, CRect(first.left - 2, first.top - 17, first.right + 2, first.top - 2), text);
}

void DrawTitle(CSurface& s, const CRect& rect, const char* title) {
    DrawCaption(s, rect, title, Label(18, kYellow, true), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// The info cell: "情報" on a small button, plain or lit.
void DrawInfoFace(CSurface& s, const CRect& rect, bool lit) {
    FillVerticalGradient(s, rect, lit ? Rgb(120, 180, 60) : Rgb(40, 110, 130), lit ? Rgb(60, 110, 20) : kPanel);
    DrawBevel(s, rect, lit ? kYellow : kBevelLight, kBevelDark);
    DrawCaption(s, rect, "機体情報", Label(12, lit ? kYellow : kWhite));
}

// ---- aircraft

void DrawAirPicture(CSurface& s, bool unload) {
    using namespace AirLoadLayout;
    // The table and name band colours come from the layout as COLORREF values and are converted
    // before they are used here.
    const std::uint32_t table = FromColorRef(kTableColor);
    // Only the client area is the dialog's face; the picture goes on below it with the spare
    // button faces.
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    // The tables reach the top on the left: the title stands between the totals and the notice.
    DrawTitle(s, CRect(170, 216, 540, 242), unload ? kUnloadCaption : kLoadCaption);

    // The base's table on the left, the ship's on the right, each a block of rows in the table colour.
    const auto drawTable = [&](int rows, const CRect& role, const CRect& name, const CRect& notMoved,
                               const CRect& moved, const CRect& field, const CRect& info, const char* heading,
                               const char* fieldHead) {
        // The 36 pixels above the first row hold two lines. With role.top at 60 the block starts
        // at 24, the heading takes 26 to 41 and the column heads 43 to 58. The last row's bottom
        // sets the block's end, so the block grows with the row count.
        const CRect block(role.left - 4, role.top - 36, info.right + 4, Row(info, rows - 1).bottom + 3);
        // The block has to be filled before its heads and wells, which lie inside it.
        s.Fill(block, table);
        DrawBevel(s, block, kBevelLight, kBevelDark);
        DrawHead(s, CRect(block.left + 4, block.top + 2, block.right - 4, block.top + 17), heading, DT_LEFT);
        DrawColumnHead(s, role, "種");
        DrawColumnHead(s, name, "機種");
        DrawColumnHead(s, notMoved, "未行動");
        DrawColumnHead(s, moved, "行動済");
        DrawColumnHead(s, field, fieldHead);
        DrawColumnHead(s, info, "情報");
        for (int i = 0; i < rows; ++i) {
            // The info column is missing from this list on purpose: its cells get a button face
            // and not a well.
            for (const CRect& cell : {role, name, notMoved, moved, field})
                s.Fill(Row(cell, i), kWell);
            DrawInfoFace(s, Row(info, i), false);
        }
    };
    // The amount column is headed on the side the aircraft leave: the base's table when loading,
    // the ship's when unloading. The other table gets an empty head, but its wells are drawn all
    // the same, so both pictures keep the same geometry.
    drawTable(kBaseRows, kBaseRole, kBaseName, kBaseNotMoved, kBaseMoved, kBaseField, kBaseInfo, "基地の航空機",
              unload ? "" : "搭載数");
    drawTable(kShipRows, kShipRole, kShipName, kShipNotMoved, kShipMoved, kShipField, kShipInfo, "搭載中の航空機",
              unload ? "揚陸数" : "");

    const auto labelled = [&](const CRect& well, const char* label) {
        // The label is set right-aligned in the 92 pixels before the well and ends 4 short of it,
        // so a well needs that much free room on its left.
        DrawHead(s, CRect(well.left - 96, well.top, well.left - 4, well.bottom), label, DT_RIGHT);
        s.Fill(well, kWell);
    };
    labelled(kBaseTotal, "基地の機数");
    labelled(kBaseAirfield, "飛行場規模");
    labelled(kShipTotal, "搭載機数");
    labelled(kClassMaximum, "最大搭載数");
    s.Fill(kShipNameBand, FromColorRef(kNameGround));
    DrawHead(s, CRect(kShipNameBand.left - 44, kShipNameBand.top, kShipNameBand.left - 4, kShipNameBand.bottom), "艦名",
             DT_RIGHT);
    DrawButton(s, kCancelButton, "中止", FaceState::Normal);
    DrawButton(s, kOkButton, "決定", FaceState::Normal);

    // The strip must be filled before the faces that follow, as the fill would cover those lying
    // in it.
    s.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    DrawButton(s, CRect(kOkLitFace, kButtonFace), "決定", FaceState::Lit);
    DrawButton(s, CRect(kOkDisabledFace, kButtonFace), "決定", FaceState::Disabled);
    DrawButton(s, CRect(kCancelLitFace, kButtonFace), "中止", FaceState::Lit);
    DrawInfoFace(s, CRect(kInfoLitFace, kInfoFace), true);
    // Unlike the lit face before it, this one has the same plain look as the info cells in the
    // tables.
    DrawInfoFace(s, CRect(kInfoShownFace, kInfoFace), false);
}

// ---- cargo

void DrawCargoPicture(CSurface& s, bool unload) {
    using namespace CarryLoadLayout;
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    DrawTitle(s, CRect(12, 8, 330, 34), unload ? kUnloadCaption : kLoadCaption);
    const std::uint32_t table = FromColorRef(kTableColor);

    // Materials of the base.
    const CRect materials(8, 34, kMaterialField.right + 4, Row(kMaterialField, kMaterialRows - 1).bottom + 3);
    // As with the aircraft tables, the block goes down first and the heads, names and wells are
    // drawn over it.
    s.Fill(materials, table);
    DrawBevel(s, materials, kBevelLight, kBevelDark);
    DrawHead(s, CRect(12, 36, 68, 51), "物資", DT_LEFT);
    DrawColumnHead(s, kStockNotMoved, "未移動");
    DrawColumnHead(s, kStockMoved, "移動済");
    // The amount is headed here only when loading; when unloading, the head moves to the cargo
    // table's last column.
    DrawColumnHead(s, kMaterialField, unload ? "" : "搭載量");
    for (int i = 0; i < kMaterialRows; ++i) {
        // The stock column's cell lends its top and bottom to the material's name, which fills the
        // space left of it and so stays level with its wells.
        const CRect row = Row(kStockNotMoved, i);
        DrawCaption(s, CRect(12, row.top, kStockNotMoved.left - 2, row.bottom), kMaterialShortNames[i], Label(12),
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        for (const CRect& cell : {kStockNotMoved, kStockMoved, kMaterialField})
            s.Fill(Row(cell, i), kWell);
    }

    // The garrison.
    DrawHead(s, CRect(12, kGarrisonTotal.top, kGarrisonTotal.left - 4, kGarrisonTotal.bottom), "陸上兵力/収容力",
             DT_RIGHT);
    s.Fill(kGarrisonTotal, kWell);
    // This block starts only 20 pixels above its first row, against 36 for the aircraft tables: it
    // has column heads but no heading line, and the heads reach 17 pixels up.
    const CRect garrison(8, kUnitName.top - 20, kUnitField.right + 4, Row(kUnitField, kUnitRows - 1).bottom + 3);
    s.Fill(garrison, table);
    DrawBevel(s, garrison, kBevelLight, kBevelDark);
    DrawColumnHead(s, kUnitName, "基地の部隊");
    DrawColumnHead(s, kUnitNotMoved, "未移動");
    DrawColumnHead(s, kUnitMoved, "移動済");
    DrawColumnHead(s, kUnitWeight, "重量");
    DrawColumnHead(s, kUnitField, unload ? "" : "搭載数");
    for (int j = 0; j < kUnitRows; ++j)
        for (const CRect& cell : {kUnitName, kUnitNotMoved, kUnitMoved, kUnitWeight, kUnitField})
            s.Fill(Row(cell, j), kWell);

    // The ship.
    s.Fill(kShipNameBand, FromColorRef(kNameGround));
    DrawHead(s, CRect(kShipNameBand.left - 44, kShipNameBand.top, kShipNameBand.left - 4, kShipNameBand.bottom), "艦名",
             DT_RIGHT);
    // Built like the garrison's block, with the same 20 pixels for the heads and 3 below the last
    // row.
    const CRect cargo(kCargoName.left - 4, kCargoName.top - 20, kCargoField.right + 4,
                      Row(kCargoField, kCargoRows - 1).bottom + 3);
    s.Fill(cargo, table);
    DrawBevel(s, cargo, kBevelLight, kBevelDark);
    DrawColumnHead(s, kCargoName, "積荷");
    DrawColumnHead(s, kCargoAmount, "数量");
    DrawColumnHead(s, kCargoField, unload ? "揚陸量" : "");
    for (int k = 0; k < kCargoRows; ++k)
        for (const CRect& cell : {kCargoName, kCargoAmount, kCargoField})
            s.Fill(Row(cell, k), kWell);
    // Narrower than the aircraft version: the label has 76 pixels, from 80 to 4 left of the well.
    const auto labelled = [&](const CRect& well, const char* label) {
        DrawHead(s, CRect(well.left - 80, well.top, well.left - 4, well.bottom), label, DT_RIGHT);
        s.Fill(well, kWell);
    };
    labelled(kCargoLoad, "積載量");
    labelled(kCargoCapacity, "積載能力");
    DrawCaption(s, CRect(kCargoCapacity.right + 4, kCargoCapacity.top, 600, kCargoCapacity.bottom), "トン",
                Label(12, kBevelLight), DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    // The face shows this button only when unloading, yet its lit and disabled faces are drawn
    // below in both pictures. That way the strip is laid out alike, and both entries can name the
    // same face cells.
    if (unload) DrawButton(s, kUnloadAllButton, "全揚陸", FaceState::Normal);
    DrawButton(s, kCancelButton, "中止", FaceState::Normal);
    DrawButton(s, kExecuteButton, unload ? "揚陸" : "搭載", FaceState::Normal);

    s.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    // These captions repeat the choice made for the normal button; if one changes, the others must
    // follow, or the text would switch when the button lights up.
    DrawButton(s, CRect(kExecuteLitFace, kButtonFace), unload ? "揚陸" : "搭載", FaceState::Lit);
    DrawButton(s, CRect(kExecuteDisabledFace, kButtonFace), unload ? "揚陸" : "搭載", FaceState::Disabled);
    DrawButton(s, CRect(kCancelLitFace, kButtonFace), "中止", FaceState::Lit);
    DrawButton(s, CRect(kUnloadAllLitFace, kButtonFace), "全揚陸", FaceState::Lit);
    DrawButton(s, CRect(kUnloadAllDisabledFace, kButtonFace), "全揚陸", FaceState::Disabled);
}

// The lambdas capture nothing and only fix the unload flag, which turns a two-argument routine
// into one that takes just the surface. Each picture name has to stay paired with its flag: false
// for the load picture, true for the unload picture.
const std::array<PictureEntry, 4> kEntries{{
    {AirLoadLayout::kLoadPicture, AirLoadLayout::kPictureSize, [](CSurface& s) { DrawAirPicture(s, false); },
     AirLoadLayout::kFaceCells},
    {AirLoadLayout::kUnloadPicture, AirLoadLayout::kPictureSize, [](CSurface& s) { DrawAirPicture(s, true); },
     AirLoadLayout::kFaceCells},
    {CarryLoadLayout::kLoadPicture, CarryLoadLayout::kPictureSize, [](CSurface& s) { DrawCargoPicture(s, false); },
     CarryLoadLayout::kFaceCells},
    {CarryLoadLayout::kUnloadPicture, CarryLoadLayout::kPictureSize, [](CSurface& s) { DrawCargoPicture(s, true); },
     CarryLoadLayout::kFaceCells},
}};

} // namespace

// The span refers to the array itself, which lives as long as the program, so callers may keep it.
std::span<const PictureEntry> PortLoadPictures() { return kEntries; }

} // namespace assetgen
