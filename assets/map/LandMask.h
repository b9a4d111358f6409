#pragma once
// The land mask "mapbase1.bmp": one byte a main-map cell, 0 = sea, 1 = land, made from the land
// raster and the cells that the rules fix.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/map/LandRaster.h"

namespace mapgen {

constexpr const char* kLandMaskFile = "mapbase1.bmp";

struct MapCell {
    int x;
    int y;
};

// Right and bottom exclusive.
struct CellRect {
    int left;
    int top;
    int right;
    int bottom;
};

// A cell is land when at least this many of its 16 samples are.
constexpr int kLandSamplesForLandCell = 8;

// Row-major, 800 x 500 bytes, row 0 in the north. Needs the full 3200 x 2000 raster.
std::vector<std::uint8_t> BuildLandMask(const LandRaster& raster);

// The mask as an 8-bit picture whose first stored row is map row 0, as the game reads it.
std::vector<std::uint8_t> EncodeLandMaskBmp(const std::vector<std::uint8_t>& mask);
bool WriteLandMask(const std::vector<std::uint8_t>& mask, const std::string& path);

} // namespace mapgen
