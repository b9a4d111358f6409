#pragma once
// What the air mission dialogs' pictures share: the black wells and pale heads, greyed buttons,
// labelled value wells, the loadout buttons and the sheet of ten level tiles.
#include <array>
#include <cstdint>

#include "assets/gen/Paint.h"

namespace assetgen {

constexpr std::uint32_t kAirWell = Rgb(0, 0, 0);
constexpr std::uint32_t kAirHead = Rgb(200, 230, 236);

// The level sheet: ten tiles of 124 × 29, five to a row.
constexpr int kAirLevelCount = 10;
constexpr CSize kAirLevelCell{124, 29};
constexpr std::array<CRect, kAirLevelCount> kAirLevelCells = [] {
    std::array<CRect, kAirLevelCount> cells{};
    for (int i = 0; i < kAirLevelCount; ++i)
        cells[i] = CRect(CPoint(kAirLevelCell.cx * (i % 5), kAirLevelCell.cy * (i / 5)), kAirLevelCell);
    return cells;
}();

void DrawAirGreyedButton(CSurface& surface, const CRect& rect, const char* caption, int textHeight);
void DrawAirLabel(CSurface& surface, const CRect& rect, const char* text, UINT align = DT_RIGHT);
// A value the dialog writes, in a black well with the label before it.
void DrawAirValueWell(CSurface& surface, const CRect& value, const char* label, int labelWidth);
// A loadout button's face: normal, lit, or greyed when locked.
void DrawAirLoadoutButton(CSurface& surface, const CRect& rect, const char* caption, bool lit, bool locked);

} // namespace assetgen
