/*
 * Paints the air organisation dialog's sheet and the sheet of ten response levels. The dialog
 * painter lays down the panel, the heads, wells and buttons, and then the strip with the lit,
 * disabled and badge faces. The strip's rectangles are also gathered at compile time into the cell
 * list that goes with the picture, so a face added to the strip has to be both painted and listed.
 * The level tiles use the grid shared through the air dialog helpers.
 */
#include "assets/gen/AirOrganizePictures.h"

#include <array>
#include <cstdio>

#include "airops/AirOrganizeBaseLayout.h"
#include "assets/gen/AirDialogPaint.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

using namespace AirOrganizeBaseLayout;

constexpr std::uint32_t kGold = Rgb(214, 170, 40);

// Nine single faces come first, then three states for each loadout row. Row 2 in state 1 lands at
// 9 + 2 * 3 + 1 = 16. A further single face needs the 9 changed both in the size and in the index,
// or the loadout cells would overwrite it.
constexpr auto kStripCells = [] {
    std::array<CRect, 9 + kLoadoutButtonRows * 3> cells{
        {kClearLitFace, kCancelLitFace, kOkLitFace, kOkDisabledFace, kPatrolLitFace, kPatrolDisabledFace,
         kPatrolBadgeFace, kDataLitFace, kDataBlankFace}};
    for (int row = 0; row < kLoadoutButtonRows; ++row)
        for (int state = 0; state < 3; ++state)
            cells[9 + row * 3 + state] = LoadoutFace(row, static_cast<LoadoutButtonState>(state));
    return cells;
}();

void DrawAirOrganizePicture(CSurface& surface) {
    DrawDialogPanel(surface, kClientSize);
    // The title bar's place and the base name's well.
    surface.Fill(CRect(8, 2, 300, 46), Mix(kPanel, kNavy, 0.4));
    DrawAirLabel(surface, CRect(14, 52, 62, 70), "根拠地", DT_LEFT);
    DrawSunkenWell(surface, CRect(64, 54, 250, 72), kAirWell);
    DrawAirLabel(surface, CRect(340, 47, 398, 76), "迎撃レベル");
    DrawAirLabel(surface, CRect(530, 30, 577, 46), "天候", DT_CENTER);

    // Column heads over the rows; the flag column's head is the dialog's.
    struct Head {
        RowColumn column;
        const char* text;
    };
    constexpr Head kHeads[] = {
        {kColumnType, "機種"},     {kColumnRole, "種別"},     {kColumnRemaining, "残"},
        {kColumnMoved, "済"},      {kColumnAssigned, "出撃"}, {kColumnLoadoutButton, "装備"},
        {kColumnMobility, "機動"}, {kColumnRange, "航続"},    {kColumnLoadout, "搭載"},
        {kColumnFuel, "燃料"},     {kColumnFailure, "故障"},  {kColumnDataButton, "データ"},
    };
    for (const Head& head : kHeads) {
        // Only the cell's left and right edges are used; the heads share a fixed height from 86 to
        // 103 and reach 2 pixels past the column on either side.
        const CRect cell = RowCell(0, head.column);
        DrawAirLabel(surface, CRect(cell.left - 2, 86, cell.right + 2, 103), head.text, DT_CENTER);
    }
    for (int row = 0; row < kRows; ++row) {
        // Not the same set as the heads: the assigned and loadout button columns have a head but
        // no well here, while the flag column has a well but no head.
        for (const RowColumn column : {kColumnType, kColumnRole, kColumnRemaining, kColumnMoved, kColumnMobility,
                                       kColumnRange, kColumnLoadout, kColumnFuel, kColumnFailure, kColumnFlag})
            DrawSunkenWell(surface, RowCell(row, column), kAirWell);
        DrawPanelButton(surface, RowCell(row, kColumnDataButton), "データ", false, nullptr, 12);
    }

    // The base's stocks and what the mission takes.
    DrawAirValueWell(surface, kAirfieldText, "飛行場", 70);
    DrawAirValueWell(surface, kFuelStockText, "燃料", 70);
    DrawAirValueWell(surface, kAmmunitionStockText, "弾薬", 70);
    DrawAirValueWell(surface, kFuelNeededText, "消費燃料", 70);
    DrawAirValueWell(surface, kAmmunitionNeededText, "消費弾薬", 70);
    DrawAirLabel(surface, CRect(600, 140, 740, 152), "出撃で消費", DT_LEFT);
    DrawAirValueWell(surface, kAssignedTotalText, "出撃数", 50);
    DrawAirValueWell(surface, kRangeText, "航続", 50);
    DrawAirLabel(surface, CRect(110, 361, 140, 376), "機", DT_LEFT);

    // The interception panel.
    FillVerticalGradient(surface, kInterceptionPanel, Mix(kPanel, kNavy, 0.3), Mix(kPanel, kNavy, 0.6));
    // Dark before light, the reverse of the buttons, so that the panel looks sunken and not
    // raised.
    DrawBevel(surface, kInterceptionPanel, kBevelDark, kBevelLight);
    DrawAirValueWell(surface, kRaidSizeText, "来襲機数", 80);
    DrawAirValueWell(surface, kResponseLevelText, "レベル", 50);
    DrawAirValueWell(surface, kResponseAmountText, "迎撃可能機数", 100);

    DrawSunkenWell(surface, kHintLine, Mix(kPanel, kNavy, 0.7));
    DrawPanelButton(surface, kPatrolButton, "定期哨戒設定", false, nullptr, 12);
    DrawPanelButton(surface, kClearButton, "クリア", false, nullptr, 13);
    DrawPanelButton(surface, kCancelButton, "キャンセル", false, nullptr, 13);
    DrawPanelButton(surface, kOkButton, "OK", false, nullptr, 13);

    // The strip below the face.
    DrawPanelButton(surface, kClearLitFace, "クリア", true, nullptr, 13);
    DrawPanelButton(surface, kCancelLitFace, "キャンセル", true, nullptr, 13);
    DrawPanelButton(surface, kOkLitFace, "OK", true, nullptr, 13);
    DrawAirGreyedButton(surface, kOkDisabledFace, "OK", 13);
    DrawPanelButton(surface, kPatrolLitFace, "定期哨戒設定", true, nullptr, 12);
    DrawAirGreyedButton(surface, kPatrolDisabledFace, "定期哨戒設定", 12);
    FillVerticalGradient(surface, kPatrolBadgeFace, Mix(kGold, kWhite, 0.2), Mix(kGold, kNearBlack, 0.3));
    DrawBevel(surface, kPatrolBadgeFace, kBevelLight, kBevelDark);
    DrawCaption(surface, kPatrolBadgeFace, "哨戒設定済", CaptionStyle(12, kNearBlack, true));
    DrawPanelButton(surface, kDataLitFace, "データ", true, nullptr, 12);
    surface.Fill(kDataBlankFace, Mix(kPanel, kNavy, 0.5));
    DrawBevel(surface, kDataBlankFace, Mix(kPanel, kNavy, 0.2), kBevelDark);
    // In the order of the loadout rows; the index here and the row given to LoadoutFace must mean
    // the same loadout.
    constexpr const char* kLoadoutNames[kLoadoutButtonRows] = {"移動", "迎撃", "爆撃１", "爆撃２", "偵察", "空挺"};
    // Walks rows and states as kStripCells does and asks LoadoutFace for the same rectangles, so
    // each painted face fills its listed cell. The state that is neither lit nor locked gives the
    // normal face.
    for (int row = 0; row < kLoadoutButtonRows; ++row)
        for (int state = 0; state < 3; ++state)
            DrawAirLoadoutButton(surface, LoadoutFace(row, static_cast<LoadoutButtonState>(state)), kLoadoutNames[row],
                                 state == kLoadoutLit, state == kLoadoutLocked);
}

// Levels 1-10: the level and a bar that grows with it, redder the fewer may answer.
void DrawResponseLevels(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    for (int i = 0; i < kAirLevelCount; ++i) {
        // Level 8 has index 7, which is the third tile of the second row, at (248, 29).
        const CRect cell = kAirLevelCells[static_cast<size_t>(i)];
        FillVerticalGradient(surface, cell, Mix(kPanel, kWhite, 0.1), Mix(kPanel, kNavy, 0.5));
        DrawBevel(surface, cell, kBevelLight, kBevelDark);
        char text[16];
        std::snprintf(text, sizeof text, "Lv.%d", i + 1);
        DrawCaption(surface, CRect(cell.left + 4, cell.top, cell.left + 44, cell.bottom), text,
                    CaptionStyle(13, kYellow, true), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // With tiles of 124 × 29 the bar is 70 wide and 11 high, to the right of the level's text.
        const CRect bar(cell.left + 48, cell.top + 9, cell.right - 6, cell.bottom - 9);
        surface.Fill(bar, kNearBlack);
        // Multiplied before dividing, as (i + 1) / kAirLevelCount alone would be 0 in whole
        // numbers up to level 9. Level 3 fills 70 * 3 / 10 = 21 pixels and level 10 the whole bar.
        const int filled = bar.Width() * (i + 1) / kAirLevelCount;
        // The colour share runs from 0 at level 1 to 1 at level 10. Dividing by 9.0 keeps the
        // fraction: level 5 gives 4 / 9.0, about 0.44.
        surface.Fill(CRect(bar.left, bar.top, bar.left + filled, bar.bottom),
                     Mix(Rgb(60, 200, 90), Rgb(220, 60, 40), i / 9.0));
    }
}

} // namespace

std::span<const PictureEntry> AirOrganizePictures() {
    // The level sheet's size comes from the tile size, five across and two down, which makes 620 ×
    // 58; it has to agree with the grid in kAirLevelCells.
    static const std::array<PictureEntry, 2> entries{{
        {kPicture, kPictureSize, DrawAirOrganizePicture, kStripCells},
        {"orgsub2.bmp", CSize(kAirLevelCell.cx * 5, kAirLevelCell.cy * 2), DrawResponseLevels, kAirLevelCells},
    }};
    return entries;
}

} // namespace assetgen
