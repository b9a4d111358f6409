#pragma once
// Every picture the generator writes into the program folder: its file name as the game asks for
// it, its exact size, how it is drawn, and the cells the screens copy out of it.
#include <functional>
#include <span>

#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace assetgen {

struct PictureEntry {
    const char* name;
    CSize size;
    // Draws into a surface of exactly that size.
    std::function<void(CSurface& surface)> draw;
    // Each must lie inside the picture and show something; empty for whole pictures.
    std::span<const CRect> cells;
    // Pure green (0, 255, 0) is the picture's see-through colour: a type's picture that screens
    // copy over a background with the green key.
    bool keyed = false;
};

std::span<const PictureEntry> PictureManifest();

} // namespace assetgen
