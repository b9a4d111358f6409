// Draws every picture of the manifest into the program folder given as the only argument.
#include <cstdio>
#include <string>

#include "assets/gen/BmpWriter.h"
#include "assets/gen/Manifest.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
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
