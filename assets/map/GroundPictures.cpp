#include "assets/map/GroundPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

#include "assets/map/Projection.h"
#include "model/Weather.h"
#include "platform/Dib.h"

namespace mapgen {

namespace {

using mapproj::kMapHeight;
using mapproj::kMapWidth;
using mapproj::kSamplesPerCell;

// What a pixel shows before the mode colours it.
enum class Ground : std::uint8_t { DeepSea, ShallowSea, Land, Coast };

struct Palette {
    std::uint32_t deepSea, shallowSea, land, coast;
};

// Calm blues and a soft green for play; the railway mode puts the land in sand, so that the red
// and black of the lines stand out.
constexpr Palette kNormalPalette = {0x224A7A, 0x3A6896, 0x9DB076, 0x55603E};
constexpr Palette kRailwayPalette = {0x2A4E78, 0x426C94, 0xC8BC96, 0x6E6448};
constexpr std::uint32_t kZoneLine = 0xE8E8E0;

// One tint a climate, in the order of the climate numbers: northern continental, northern
// Pacific, central continental, central Pacific, south-east Pacific, south-west Pacific, tropical
// Asia.
constexpr std::uint32_t kClimateTints[] = {0xB09AD8, 0x7FD0E0, 0xE0A860, 0xB8E070, 0x40C0A8, 0x5090E0, 0xE06848};

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int percentOfB) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>((ca * (100 - percentOfB) + cb * percentOfB + 50) / 100) << shift;
    }
    return out;
}

// Which pixel columns (rows) a meridian (parallel) of a whole 10 degrees passes, for pixels of
// 1/scale cell.
std::vector<bool> MeridianColumns(int width, int scale) {
    std::vector<bool> on(static_cast<size_t>(width), false);
    for (int x = 0; x < width; ++x) {
        const double west = mapproj::MapToGeo({static_cast<double>(x) / scale, 0}).lon;
        const double east = mapproj::MapToGeo({static_cast<double>(x + 1) / scale, 0}).lon;
        on[static_cast<size_t>(x)] = std::floor(east / 10) > std::floor(west / 10);
    }
    return on;
}

std::vector<bool> ParallelRows(int height, int scale) {
    std::vector<bool> on(static_cast<size_t>(height), false);
    for (int y = 0; y < height; ++y) {
        const double north = mapproj::MapToGeo({0, static_cast<double>(y) / scale}).lat;
        const double south = mapproj::MapToGeo({0, static_cast<double>(y + 1) / scale}).lat;
        on[static_cast<size_t>(y)] = std::floor(north / 10) > std::floor(south / 10);
    }
    return on;
}

// Sea next to land (within reach pixels) is the lighter shallow sea, land next to sea the coast.
std::vector<Ground> Classify(const std::vector<std::uint8_t>& land, int width, int height, int reach) {
    // Land grown by reach in both directions, one direction at a time.
    std::vector<std::uint8_t> across(land.size(), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = land.data() + static_cast<size_t>(y) * width;
        int last = -1000000;
        for (int x = 0; x < width + reach; ++x) {
            if (x < width && row[x]) last = x;
            const int at = x - reach;
            if (at >= 0 && x - last <= 2 * reach) across[static_cast<size_t>(y) * width + at] = 1;
        }
    }
    std::vector<std::uint8_t> near(land.size(), 0);
    for (int x = 0; x < width; ++x) {
        int last = -1000000;
        for (int y = 0; y < height + reach; ++y) {
            if (y < height && across[static_cast<size_t>(y) * width + x]) last = y;
            const int at = y - reach;
            if (at >= 0 && y - last <= 2 * reach) near[static_cast<size_t>(at) * width + x] = 1;
        }
    }
    auto isLand = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return true; // no coast along the edges
        return land[static_cast<size_t>(y) * width + x] != 0;
    };
    std::vector<Ground> ground(land.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (land[i])
                ground[i] = isLand(x - 1, y) && isLand(x + 1, y) && isLand(x, y - 1) && isLand(x, y + 1)
                                ? Ground::Land
                                : Ground::Coast;
            else
                ground[i] = near[i] ? Ground::ShallowSea : Ground::DeepSea;
        }
    }
    return ground;
}

RgbPicture Paint(const std::vector<Ground>& ground, int width, int height, int scale, GroundKind kind) {
    const Palette& palette = kind == GroundKind::Railway ? kRailwayPalette : kNormalPalette;
    const std::vector<bool> meridians = MeridianColumns(width, scale);
    const std::vector<bool> parallels = ParallelRows(height, scale);
    RgbPicture picture{width, height, std::vector<std::uint32_t>(ground.size())};
    for (int y = 0; y < height; ++y) {
        const int cellY = y / scale;
        const bool zoneRowEdge =
            y > 0 && CWeather::GetZone(CPoint(0, cellY)) != CWeather::GetZone(CPoint(0, (y - 1) / scale));
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const Ground g = ground[i];
            std::uint32_t colour = g == Ground::DeepSea      ? palette.deepSea
                                   : g == Ground::ShallowSea ? palette.shallowSea
                                   : g == Ground::Land       ? palette.land
                                                             : palette.coast;
            if ((meridians[static_cast<size_t>(x)] || parallels[static_cast<size_t>(y)]) && g != Ground::Coast)
                colour = Blend(colour, g == Ground::Land ? 0x000000 : 0xFFFFFF, 12);
            const int zone = CWeather::GetZone(CPoint(x / scale, cellY));
            if (kind == GroundKind::Climate)
                colour = Blend(colour, kClimateTints[CWeather::GetZoneClimate(zone)], g == Ground::Land ? 45 : 30);
            if (kind == GroundKind::Weather || kind == GroundKind::Climate) {
                const bool zoneColumnEdge = x > 0 && (x / scale) % 100 == 0 && ((x - 1) / scale) % 100 == 99;
                if (zoneColumnEdge || zoneRowEdge) colour = kZoneLine;
            }
            picture.pixels[i] = colour;
        }
    }
    return picture;
}

std::vector<std::uint8_t> EncodeBmp(const RgbPicture& picture, int bitCount, const std::vector<std::uint32_t>& colours,
                                    const std::map<std::uint32_t, std::uint8_t>& index) {
    const size_t width = static_cast<size_t>(picture.width);
    const size_t height = static_cast<size_t>(picture.height);
    const size_t rowBytes = (width * static_cast<size_t>(bitCount) / 8 + 3) / 4 * 4;
    const size_t paletteBytes = bitCount == 8 ? 256 * 4 : 0;
    const size_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + paletteBytes;
    const size_t imageBytes = rowBytes * height;

    BITMAPFILEHEADER file{};
    file.bfType = kBitmapFileType;
    file.bfSize = static_cast<std::uint32_t>(offset + imageBytes);
    file.bfOffBits = static_cast<std::uint32_t>(offset);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = picture.width;
    info.biHeight = picture.height; // bottom-up
    info.biPlanes = 1;
    info.biBitCount = static_cast<std::uint16_t>(bitCount);
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<std::uint32_t>(imageBytes);
    info.biXPelsPerMeter = 3780;
    info.biYPelsPerMeter = 3780;
    info.biClrUsed = bitCount == 8 ? 256 : 0;

    std::vector<std::uint8_t> bytes(offset + imageBytes, 0);
    std::memcpy(bytes.data(), &file, sizeof(file));
    std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
    std::uint8_t* palette = bytes.data() + sizeof(file) + sizeof(info);
    for (size_t i = 0; i < colours.size() && paletteBytes != 0; ++i) {
        palette[4 * i] = static_cast<std::uint8_t>(colours[i]);
        palette[4 * i + 1] = static_cast<std::uint8_t>(colours[i] >> 8);
        palette[4 * i + 2] = static_cast<std::uint8_t>(colours[i] >> 16);
    }
    for (size_t y = 0; y < height; ++y) {
        std::uint8_t* out = bytes.data() + offset + rowBytes * (height - 1 - y);
        const std::uint32_t* row = picture.pixels.data() + y * width;
        for (size_t x = 0; x < width; ++x) {
            if (bitCount == 8) {
                *out++ = index.at(row[x]);
            } else {
                *out++ = static_cast<std::uint8_t>(row[x]);
                *out++ = static_cast<std::uint8_t>(row[x] >> 8);
                *out++ = static_cast<std::uint8_t>(row[x] >> 16);
            }
        }
    }
    return bytes;
}

} // namespace

RgbPicture DrawMainGround(const std::vector<std::uint8_t>& mask, GroundKind kind) {
    if (mask.size() != static_cast<size_t>(kMapWidth) * kMapHeight) return {};
    return Paint(Classify(mask, kMapWidth, kMapHeight, 1), kMapWidth, kMapHeight, 1, kind);
}

RgbPicture DrawLargeGround(const std::vector<std::uint8_t>& mask, GroundKind kind) {
    constexpr int kWidth = mapproj::kRasterWidth;
    constexpr int kHeight = mapproj::kRasterHeight;
    if (mask.size() != static_cast<size_t>(kMapWidth) * kMapHeight) return {};
    // Each cell's 4 x 4 block is all land or all sea as the mask has the cell: the player plots by
    // the picture and the route check reads the mask, so a channel seen is a channel sailed.
    std::vector<std::uint8_t> land(static_cast<size_t>(kWidth) * kHeight, 0);
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px)
            land[static_cast<size_t>(py) * kWidth + px] =
                mask[static_cast<size_t>(py / kSamplesPerCell) * kMapWidth + px / kSamplesPerCell];
    return Paint(Classify(land, kWidth, kHeight, 3), kWidth, kHeight, kSamplesPerCell, kind);
}

std::vector<std::uint8_t> EncodeBmp24(const RgbPicture& picture) { return EncodeBmp(picture, 24, {}, {}); }

std::vector<std::uint8_t> EncodeBmp8(const RgbPicture& picture) {
    std::vector<std::uint32_t> colours;
    std::map<std::uint32_t, std::uint8_t> index;
    for (std::uint32_t colour : picture.pixels) {
        if (index.count(colour)) continue;
        if (colours.size() == 256) return {};
        index.emplace(colour, static_cast<std::uint8_t>(colours.size()));
        colours.push_back(colour);
    }
    return EncodeBmp(picture, 8, colours, index);
}

bool WriteFile(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace mapgen
