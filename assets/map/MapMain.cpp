// Writes the main map's land mask and the ground pictures of both maps into the program folder
// from the committed land raster, with every base cell of the bases table land and, on the
// place-name pictures, the bases' names; the railway sprites between the bases; and the US-mainland
// map from the US land raster that lies beside the land raster.
//   tamrel_genmap <land.png> <program folder> <bases.tsv>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/map/GroundPictures.h"
#include "assets/map/LandMask.h"
#include "assets/map/LandRaster.h"
#include "assets/map/PlaceNames.h"
#include "assets/map/Projection.h"
#include "assets/map/RailwayPicture.h"
#include "assets/map/UsaMapPicture.h"
#include "assets/map/WorldGeometry.h"
#include "assets/scenario/BasePlaces.h"
#include "assets/scenario/Table.h"
#include "maps/UsaMapLayout.h"
#include "platform/Sjis.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <land raster .png> <program folder> <bases table>\n", argv[0]);
        return 2;
    }
    std::vector<mapgen::MapCell> baseCells;
    std::vector<mapgen::PlaceName> names;
    try {
        const CTable table = CTable::ReadFile(argv[3]);
        const CBasePlaces places(table);
        baseCells = places.GetCells();
        for (const CBasePlace& place : places.GetPlaces()) {
            CString text;
            if (!Utf8ToCp932(place.name, text)) {
                std::fprintf(stderr, "%s: the base name %s has no Shift-JIS form\n", argv[3], place.name.c_str());
                return 1;
            }
            names.push_back({text.GetString(), place.cell});
        }
    } catch (const CTableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    mapgen::LandRaster raster;
    if (!raster.Read(argv[1])) {
        std::fprintf(stderr, "%s: cannot read the land raster %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> mask = mapgen::BuildWorldLandMask(raster, baseCells);
    if (mask.empty()) {
        std::fprintf(stderr, "%s: %s is %d x %d, not the map's 3200 x 2000\n", argv[0], argv[1], raster.Width(),
                     raster.Height());
        return 1;
    }
    const std::string folder = std::string(argv[2]) + "/";
    if (!mapgen::WriteLandMask(mask, folder + mapgen::kLandMaskFile)) {
        std::fprintf(stderr, "%s: cannot write %s%s\n", argv[0], folder.c_str(), mapgen::kLandMaskFile);
        return 1;
    }
    const mapgen::GroundFile* previous = nullptr;
    std::vector<std::uint8_t> bytes;
    for (const mapgen::GroundFile& ground : mapgen::kGroundFiles) {
        // A second name for the picture just drawn.
        if (!previous || previous->enlarged != ground.enlarged || previous->kind != ground.kind) {
            // The main map's pictures are true colour, since weather symbols are copied onto them;
            // the enlarged ones are 256 colours, which its view uses as they are.
            mapgen::RgbPicture picture = ground.enlarged ? mapgen::DrawLargeGround(mask, ground.kind)
                                                         : mapgen::DrawMainGround(mask, ground.kind);
            if (ground.kind == mapgen::GroundKind::PlaceNames)
                mapgen::DrawPlaceNames(picture, names, ground.enlarged ? mapproj::kSamplesPerCell : 1);
            bytes = ground.enlarged ? mapgen::EncodeBmp8(picture) : mapgen::EncodeBmp24(picture);
        }
        previous = &ground;
        if (!mapgen::WriteFile(bytes, folder + ground.name)) {
            std::fprintf(stderr, "%s: cannot draw or write %s%s\n", argv[0], folder.c_str(), ground.name);
            return 1;
        }
    }
    // The railway sprites join the bases where the table placed them.
    if (!mapgen::WriteFile(mapgen::EncodeBmp24(mapgen::DrawRailwaySprites(names)),
                           folder + mapgen::kRailwayPictureFile)) {
        std::fprintf(stderr, "%s: cannot draw or write %s%s\n", argv[0], folder.c_str(), mapgen::kRailwayPictureFile);
        return 1;
    }
    // The US-mainland map: its own raster, same data, same folder.
    const std::string landPath = argv[1];
    const size_t slash = landPath.find_last_of('/');
    const std::string usaPath =
        (slash == std::string::npos ? std::string() : landPath.substr(0, slash + 1)) + mapgen::kUsaLandRasterFile;
    mapgen::LandRaster usaRaster;
    const mapgen::RgbPicture usaMap =
        usaRaster.Read(usaPath) ? mapgen::DrawUsaMapPicture(usaRaster) : mapgen::RgbPicture{};
    if (usaMap.pixels.empty() || !mapgen::WriteFile(mapgen::EncodeBmp24(usaMap), folder + UsaMapLayout::kPicture)) {
        std::fprintf(stderr, "%s: cannot draw %s%s from %s\n", argv[0], folder.c_str(), UsaMapLayout::kPicture,
                     usaPath.c_str());
        return 1;
    }
    return 0;
}
