#pragma once
// The ship symbols of the battle screens at the four damage levels and their marks (the wake
// astern of each symbol), on the pure green key.
#include <array>

#include "platform/Surface.h"
#include "shell/ShipSymbolLayout.h"

namespace assetgen {

inline constexpr auto kShipSymbolCells = [] {
    std::array<CRect, ShipSymbolLayout::kSymbolRows> cells{};
    for (int row = 0; row < ShipSymbolLayout::kSymbolRows; ++row)
        cells[row] = ShipSymbolLayout::SymbolCell(row, ShipSymbolLayout::kSymbolSize);
    return cells;
}();
// The wake fills only the first pixels of each mark.
inline constexpr auto kShipMarkCells = [] {
    std::array<CRect, ShipSymbolLayout::kSymbolRows> cells{};
    for (int row = 0; row < ShipSymbolLayout::kSymbolRows; ++row)
        cells[row] = CRect(0, row * ShipSymbolLayout::kMarkSize.cy, ShipSymbolLayout::kMarkOffset + 6,
                           (row + 1) * ShipSymbolLayout::kMarkSize.cy);
    return cells;
}();

void DrawShipSymbolsLevel0(CSurface& surface);
void DrawShipSymbolsLevel1(CSurface& surface);
void DrawShipSymbolsLevel2(CSurface& surface);
void DrawShipSymbolsLevel3(CSurface& surface);
void DrawShipSymbolMarks(CSurface& surface);

} // namespace assetgen
