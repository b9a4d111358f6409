#pragma once
// The ground pictures of the main map (800 x 500, a pixel a cell) and of the enlarged map
// (3200 x 2000, 4 x 4 pixels a cell): sea and land from the land mask, a coastline, a faint 10°
// graticule, and for the weather and climate modes the 8 x 8 zones.
#include <cstdint>
#include <string>
#include <vector>

namespace mapgen {

// The place-name ground is the normal one; the names are written on it afterwards (PlaceNames.h).
enum class GroundKind { Normal, Railway, Weather, Climate, PlaceNames };

// Colours 0x00RRGGBB, row-major, row 0 at the top.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct GroundFile {
    const char* name;
    bool enlarged;
    GroundKind kind;
};

// The enlarged railway mode shows the normal picture. The land battle screen's map panel cuts its
// part out of "zoommap3.bmp", the enlarged place-name picture under a name of its own; a file
// that follows one of the same size and kind is written with the same bytes.
constexpr GroundFile kGroundFiles[] = {
    {"GndMap1.bmp", false, GroundKind::Normal},      {"GndMap2.bmp", false, GroundKind::Railway},
    {"GndMap3.bmp", false, GroundKind::PlaceNames},  {"GndMap4.bmp", false, GroundKind::Weather},
    {"GndMap5.bmp", false, GroundKind::Climate},     {"zoommap1a.bmp", true, GroundKind::Normal},
    {"zoommap3a.bmp", true, GroundKind::PlaceNames}, {"zoommap3.bmp", true, GroundKind::PlaceNames},
    {"zoommap4a.bmp", true, GroundKind::Weather},    {"zoommap5a.bmp", true, GroundKind::Climate},
};

// The mask is BuildLandMask's; both pictures show its verdict on every cell, the enlarged one as a
// block of 4 x 4 pixels.
RgbPicture DrawMainGround(const std::vector<std::uint8_t>& mask, GroundKind kind);
RgbPicture DrawLargeGround(const std::vector<std::uint8_t>& mask, GroundKind kind);

// Bottom-up BMPs with the 40-byte header: 24 bits a pixel, or 8 with a palette of the picture's
// colours (empty when it has more than 256).
std::vector<std::uint8_t> EncodeBmp24(const RgbPicture& picture);
std::vector<std::uint8_t> EncodeBmp8(const RgbPicture& picture);
bool WriteFile(const std::vector<std::uint8_t>& bytes, const std::string& path);

} // namespace mapgen
