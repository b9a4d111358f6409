#pragma once
// The submarine battle screen's pictures: its background, the ship symbols of the four damage
// levels (one 48 x 16 cell a ship type, facing right) and their marks (70 x 16, the wake behind
// the symbol), on the pure green key.
#include <array>

#include "naval/SSBattleLayout.h"
#include "platform/Surface.h"

namespace assetgen {

inline constexpr CSize kSymbolSheetSize(SSBattleLayout::kSymbolSize.cx,
                                        SSBattleLayout::kSymbolSize.cy* SSBattleLayout::kSymbolRows);
inline constexpr CSize kMarkSheetSize(SSBattleLayout::kMarkSize.cx,
                                      SSBattleLayout::kMarkSize.cy* SSBattleLayout::kSymbolRows);
inline constexpr auto kSymbolCells = [] {
    std::array<CRect, SSBattleLayout::kSymbolRows> cells{};
    for (int row = 0; row < SSBattleLayout::kSymbolRows; ++row)
        cells[row] = CRect(0, row * SSBattleLayout::kSymbolSize.cy, SSBattleLayout::kSymbolSize.cx,
                           (row + 1) * SSBattleLayout::kSymbolSize.cy);
    return cells;
}();
inline constexpr auto kMarkCells = [] {
    std::array<CRect, SSBattleLayout::kSymbolRows> cells{};
    for (int row = 0; row < SSBattleLayout::kSymbolRows; ++row)
        cells[row] = CRect(0, row * SSBattleLayout::kMarkSize.cy, SSBattleLayout::kMarkOffset + 6,
                           (row + 1) * SSBattleLayout::kMarkSize.cy);
    return cells;
}();

void DrawSSBattleBackground(CSurface& surface);
void DrawShipSymbolsLevel0(CSurface& surface);
void DrawShipSymbolsLevel1(CSurface& surface);
void DrawShipSymbolsLevel2(CSurface& surface);
void DrawShipSymbolsLevel3(CSurface& surface);
void DrawShipSymbolMarks(CSurface& surface);

} // namespace assetgen
