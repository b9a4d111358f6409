#include "assets/map/LandMask.h"

#include <cstring>
#include <fstream>

#include "assets/map/Projection.h"
#include "platform/Dib.h"

namespace mapgen {

namespace {

using mapproj::kMapHeight;
using mapproj::kMapWidth;
using mapproj::kSamplesPerCell;

// Cells where the rules put ships, so they must be open water whatever the coastline data says
// (a few fall on a sliver of land in a narrow strait or next to an island).
constexpr MapCell kForcedSeaCells[] = {
    // Allied submarine starts, Pacific
    {527, 360},
    {437, 310},
    {401, 334},
    {277, 334},
    {248, 286},
    {318, 209},
    {413, 224},
    {767, 365},
    {609, 360},
    {552, 320},
    {444, 292},
    {507, 233},
    {695, 204},
    {782, 245},
    {668, 492},
    {581, 492},
    {387, 466},
    {325, 388},
    {410, 418},
    {456, 418},
    {583, 404},
    {420, 205},
    {260, 239},
    {480, 354},
    {600, 143},
    {421, 128},
    {437, 90},
    {627, 16},
    {198, 437},
    {205, 374},
    {321, 380},
    // Allied submarine starts, Indian Ocean and the Indies
    {70, 320},
    {101, 298},
    {119, 326},
    {84, 359},
    {131, 371},
    {121, 378},
    {163, 399},
    {299, 388},
    {289, 368},
    {247, 354},
    {233, 368},
    {198, 390},
    {169, 420},
    {252, 450},
    {212, 438},
    {151, 399},
    {173, 390},
    {177, 420},
    // Eastern Fleet starts off Addu
    {30, 388},
    {65, 388},
    {50, 388},
    {97, 377},
    {55, 388},
    {87, 418},
    // Anchorages off the bases of rows 0, 7, 59 and 184
    {437, 81},
    {393, 126},
    {380, 406},
    {523, 13},
    // Where a fleet with no place of its own is put, and the return point of old records
    {400, 250},
    {400, 300},
};

// The special-mission areas at the map's edges: Indian Ocean, the voyage to Germany, the US west
// coast, the Panama Canal.
constexpr CellRect kForcedSeaAreas[] = {
    {1, 379, 7, 411},
    {1, 465, 7, 497},
    {791, 136, 799, 168},
    {791, 326, 799, 358},
};

// Base cells that the coastline puts a cell off the coast (rows 0, 7 and 59) or that must hold
// their base whatever the sampling says (rows 1 and 184); below row 59 a spit joins it to Biak's
// north coast.
constexpr MapCell kForcedLandCells[] = {
    {436, 80}, {420, 71}, {394, 127}, {379, 407}, {522, 12}, {379, 408}, {379, 409}, {379, 410},
};

constexpr std::uint8_t kSea = 0;
constexpr std::uint8_t kLand = 1;

void Set(std::vector<std::uint8_t>& mask, MapCell cell, std::uint8_t value) {
    mask[static_cast<size_t>(cell.y) * kMapWidth + static_cast<size_t>(cell.x)] = value;
}

} // namespace

std::vector<std::uint8_t> BuildLandMask(const LandRaster& raster) {
    std::vector<std::uint8_t> mask(static_cast<size_t>(kMapWidth) * kMapHeight, kSea);
    if (raster.Width() != mapproj::kRasterWidth || raster.Height() != mapproj::kRasterHeight) return {};
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            int land = 0;
            for (int sy = 0; sy < kSamplesPerCell; ++sy)
                for (int sx = 0; sx < kSamplesPerCell; ++sx)
                    land += raster.IsLand(x * kSamplesPerCell + sx, y * kSamplesPerCell + sy) ? 1 : 0;
            if (land >= kLandSamplesForLandCell) Set(mask, {x, y}, kLand);
        }
    }
    for (const MapCell& cell : kForcedSeaCells)
        Set(mask, cell, kSea);
    for (const CellRect& area : kForcedSeaAreas)
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                Set(mask, {x, y}, kSea);
    for (const MapCell& cell : kForcedLandCells)
        Set(mask, cell, kLand);
    return mask;
}

std::vector<std::uint8_t> EncodeLandMaskBmp(const std::vector<std::uint8_t>& mask) {
    constexpr size_t kRowBytes = (kMapWidth + 3) / 4 * 4;
    constexpr size_t kImageBytes = kRowBytes * kMapHeight;
    constexpr size_t kPaletteEntries = 256;
    constexpr size_t kOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + kPaletteEntries * 4;
    if (mask.size() != static_cast<size_t>(kMapWidth) * kMapHeight) return {};

    BITMAPFILEHEADER file{};
    file.bfType = kBitmapFileType;
    file.bfSize = static_cast<std::uint32_t>(kOffset + kImageBytes);
    file.bfOffBits = static_cast<std::uint32_t>(kOffset);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = kMapWidth;
    info.biHeight = kMapHeight;
    info.biPlanes = 1;
    info.biBitCount = 8;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<std::uint32_t>(kImageBytes);
    info.biXPelsPerMeter = 3780;
    info.biYPelsPerMeter = 3780;
    info.biClrUsed = kPaletteEntries;

    std::vector<std::uint8_t> bytes(kOffset + kImageBytes, 0);
    std::memcpy(bytes.data(), &file, sizeof(file));
    std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
    // Only the index matters to the game; the colours are for whoever opens the file.
    std::uint8_t* palette = bytes.data() + sizeof(file) + sizeof(info);
    const std::uint8_t sea[4] = {0x60, 0x30, 0x10, 0}; // blue, green, red
    const std::uint8_t land[4] = {0x70, 0xB0, 0xC0, 0};
    std::memcpy(palette + 4 * kSea, sea, 4);
    std::memcpy(palette + 4 * kLand, land, 4);
    // The game takes map row y from the y-th row as stored, not as a viewer shows the picture, so
    // the mask looks upside down in a viewer.
    for (int y = 0; y < kMapHeight; ++y)
        std::memcpy(bytes.data() + kOffset + kRowBytes * static_cast<size_t>(y),
                    mask.data() + static_cast<size_t>(y) * kMapWidth, kMapWidth);
    return bytes;
}

bool WriteLandMask(const std::vector<std::uint8_t>& mask, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeLandMaskBmp(mask);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace mapgen
