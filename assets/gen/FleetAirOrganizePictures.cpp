#include "assets/gen/FleetAirOrganizePictures.h"

#include <array>
#include <cstdio>

#include "airops/AirOrganizeForceLayout.h"
#include "assets/gen/AirDialogPaint.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

using namespace AirOrganizeForceLayout;

constexpr std::uint32_t kOrange = Rgb(230, 120, 40);

constexpr auto kStripCells = [] {
    std::array<CRect, 8 + kLoadoutButtonRows * 3> cells{{kClearAllLitFace, kCancelLitFace, kCancelDisabledFace,
                                                         kOkLitFace, kOkDisabledFace, kClearShipLitFace, kDataFace,
                                                         kDataLitFace}};
    for (int row = 0; row < kLoadoutButtonRows; ++row)
        for (int state = 0; state < 3; ++state)
            cells[8 + row * 3 + state] = LoadoutFace(row, static_cast<LoadoutButtonState>(state));
    return cells;
}();

void DrawFleetAirOrganizePicture(CSurface& surface) {
    DrawDialogPanel(surface, kClientSize);
    surface.Fill(CRect(8, 2, 296, 46), Mix(kPanel, kNavy, 0.4));
    DrawAirLabel(surface, CRect(14, 52, 62, 70), "艦名", DT_LEFT);
    DrawSunkenWell(surface, CRect(64, 54, 200, 72), kAirWell);
    DrawAirValueWell(surface, kRemainingFuelText, "燃料", 30);
    DrawPanelButton(surface, kClearShipButton, "艦クリア", false, nullptr, 12);
    DrawAirLabel(surface, CRect(530, 30, 577, 46), "天候", DT_CENTER);
    DrawSunkenWell(surface, kShipList, kAirWell);

    struct SlotHead {
        SlotColumn column;
        const char* text;
    };
    constexpr SlotHead kSlotHeads[] = {
        {kSlotType, "機種"},     {kSlotRole, "種別"},  {kSlotRemaining, "残"},  {kSlotMoved, "済"},
        {kSlotAssigned, "出撃"}, {kSlotLoadoutButton, "装備"}, {kSlotMobility, "機動"}, {kSlotRange, "航続"},
        {kSlotMarkers, "搭載"},  {kSlotFuel, "燃料"},  {kSlotFailure, "故障"}, {kSlotDataButton, "データ"},
    };
    for (const SlotHead& head : kSlotHeads) {
        const CRect cell = SlotCell(0, head.column);
        DrawAirLabel(surface, CRect(cell.left - 2, 86, cell.right + 2, 103), head.text, DT_CENTER);
    }
    for (int row = 0; row < kSlotRows; ++row)
        for (int column = kSlotType; column <= kSlotDataButton; ++column)
            DrawSunkenWell(surface, SlotCell(row, static_cast<SlotColumn>(column)), kAirWell);

    FillVerticalGradient(surface, kGroupPanel, Mix(kPanel, kNavy, 0.2), Mix(kPanel, kNavy, 0.45));
    DrawBevel(surface, kGroupPanel, kBevelDark, kBevelLight);
    struct GroupHead {
        GroupColumn column;
        const char* text;
    };
    constexpr GroupHead kGroupHeads[] = {
        {kGroupType, "編隊"},     {kGroupRole, "種別"},  {kGroupCount, "機数"},    {kGroupLoadout, "装備"},
        {kGroupMobility, "機動"}, {kGroupRange, "航続"}, {kGroupMarkers, "搭載"}, {kGroupFailure, "故障"},
    };
    for (const GroupHead& head : kGroupHeads) {
        const CRect cell = GroupCell(0, head.column);
        DrawAirLabel(surface, CRect(cell.left - 2, 258, cell.right + 2, 275), head.text, DT_CENTER);
    }
    for (int row = 0; row < kGroupRows; ++row)
        for (int column = kGroupType; column <= kGroupDataButton; ++column)
            DrawSunkenWell(surface, GroupCell(row, static_cast<GroupColumn>(column)), kAirWell);

    DrawAirValueWell(surface, kAssignedTotalText, "出撃数", 50);
    DrawAirValueWell(surface, kRangeText, "航続", 50);
    FillVerticalGradient(surface, kLevelPanel, Mix(kPanel, kNavy, 0.3), Mix(kPanel, kNavy, 0.6));
    DrawBevel(surface, kLevelPanel, kBevelDark, kBevelLight);
    DrawAirValueWell(surface, kLevelSizeText, "来襲機数", 80);
    DrawAirValueWell(surface, kLevelText, "レベル", 50);
    DrawAirValueWell(surface, kLevelAmountText, "迎撃可能機数", 100);

    DrawSunkenWell(surface, kHintLine, Mix(kPanel, kNavy, 0.7));
    DrawPanelButton(surface, kClearAllButton, "クリア", false, nullptr, 13);
    DrawPanelButton(surface, kCancelButton, "キャンセル", false, nullptr, 13);
    DrawPanelButton(surface, kOkButton, "OK", false, nullptr, 13);

    // The strip below the face.
    DrawPanelButton(surface, kClearAllLitFace, "クリア", true, nullptr, 13);
    DrawPanelButton(surface, kCancelLitFace, "キャンセル", true, nullptr, 13);
    DrawAirGreyedButton(surface, kCancelDisabledFace, "キャンセル", 13);
    DrawPanelButton(surface, kOkLitFace, "OK", true, nullptr, 13);
    DrawAirGreyedButton(surface, kOkDisabledFace, "OK", 13);
    DrawPanelButton(surface, kClearShipLitFace, "艦クリア", true, nullptr, 12);
    DrawPanelButton(surface, kDataFace, "データ", false, nullptr, 12);
    DrawPanelButton(surface, kDataLitFace, "データ", true, nullptr, 12);
    constexpr const char* kLoadoutNames[kLoadoutButtonRows] = {"移動", "迎撃", "爆撃１", "爆撃２", "偵察", "空挺"};
    for (int row = 0; row < kLoadoutButtonRows; ++row)
        for (int state = 0; state < 3; ++state)
            DrawAirLoadoutButton(surface, LoadoutFace(row, static_cast<LoadoutButtonState>(state)), kLoadoutNames[row],
                                 state == kLoadoutLit, state == kLoadoutLocked);
}

// Levels 1-10 of a counter-attack: the level and an orange bar that grows with it.
void DrawCounterLevels(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    for (int i = 0; i < kAirLevelCount; ++i) {
        const CRect cell = kAirLevelCells[static_cast<size_t>(i)];
        FillVerticalGradient(surface, cell, Mix(kPanel, kWhite, 0.1), Mix(kPanel, kNavy, 0.5));
        DrawBevel(surface, cell, kBevelLight, kBevelDark);
        char text[16];
        std::snprintf(text, sizeof text, "Lv.%d", i + 1);
        DrawCaption(surface, CRect(cell.left + 4, cell.top, cell.left + 44, cell.bottom), text,
                    CaptionStyle(13, kYellow, true), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        const CRect bar(cell.left + 48, cell.top + 9, cell.right - 6, cell.bottom - 9);
        surface.Fill(bar, kNearBlack);
        surface.Fill(CRect(bar.left, bar.top, bar.left + bar.Width() * (i + 1) / kAirLevelCount, bar.bottom), kOrange);
    }
}

// The counter-attack panel's labels, laid over the interception panel's.
void DrawCounterLabels(CSurface& surface) {
    const CRect all = surface.Bounds();
    FillVerticalGradient(surface, all, Mix(kPanel, kNavy, 0.3), Mix(kPanel, kNavy, 0.6));
    DrawBevel(surface, all, kBevelDark, kBevelLight);
    const int left = kLevelPanel.left;
    const int top = kLevelPanel.top;
    auto place = [&](const CRect& text) { return CRect(text.left - left, text.top - top, text.right - left, text.bottom - top); };
    DrawAirValueWell(surface, place(kLevelSizeText), "艦載機数", 80);
    DrawAirValueWell(surface, place(kLevelText), "レベル", 50);
    DrawAirValueWell(surface, place(kLevelAmountText), "反撃可能機数", 100);
}

} // namespace

std::span<const PictureEntry> FleetAirOrganizePictures() {
    static const std::array<PictureEntry, 3> entries{{
        {kPicture, kPictureSize, DrawFleetAirOrganizePicture, kStripCells},
        {kCounterLevels, kCounterLevelsSize, DrawCounterLevels, kAirLevelCells},
        {kCounterLabels, kCounterLabelsSize, DrawCounterLabels, {}},
    }};
    return entries;
}

} // namespace assetgen
