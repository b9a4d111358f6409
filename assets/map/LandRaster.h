#pragma once
// The committed land raster: 3200 x 2000 samples of the main map, 4 x 4 a cell, row 0 in the
// north, as convert-land.mjs writes it (a 1-bit greyscale PNG, white = land).
#include <cstdint>
#include <string>
#include <vector>

namespace mapgen {

class LandRaster {
public:
    // False, leaving the raster empty, when the file is missing or is no 1-bit greyscale PNG.
    bool Read(const std::string& path);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Off the raster is sea.
    bool IsLand(int sx, int sy) const {
        if (sx < 0 || sy < 0 || sx >= m_width || sy >= m_height) return false;
        return m_land[static_cast<size_t>(sy) * static_cast<size_t>(m_width) + static_cast<size_t>(sx)] != 0;
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_land; // one byte a sample, 0 or 1
};

} // namespace mapgen
