// Draws every picture of the manifest into the program folder given as the first argument; with a
// second, the folder of the scenario tables, the ship classes' and the aircraft types' pictures
// and the land weapons' symbols too, and the home cities' names on the mobilisation pictures.
#include <cstdio>
#include <exception>
#include <string>

#include "assets/gen/AirDataPictures.h"
#include "assets/gen/AirDevelopmentPictures.h"
#include "assets/gen/BmpWriter.h"
#include "assets/gen/ClassPictures.h"
#include "assets/gen/CorpsSymbolPictures.h"
#include "assets/gen/Manifest.h"
#include "assets/gen/MobilisationPictures.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [TABLE_FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (argc == 3) {
        try {
            assetgen::SetClassTableFolder(argv[2]);
            assetgen::SetAirTableFolder(argv[2]);
            assetgen::SetCorpsTableFolder(argv[2]);
            assetgen::SetAirPictureTableFolder(argv[2]);
            assetgen::SetHomeCityTableFolder(argv[2]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    for (const assetgen::PictureEntry& entry : assetgen::PictureManifest()) {
        CSurface surface(entry.size.cx, entry.size.cy);
        entry.draw(surface);
        const std::string path = folder + "/" + entry.name;
        if (!assetgen::WriteBmp24(surface, path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
