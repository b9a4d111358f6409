#pragma once
// The research screen's pictures: the screen with its rows, wells and buttons (the lit faces, the
// priority marker and the science-aid overlay in the strip below), and the grid of item pictures.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> TechnologyDevelopmentPictures();

} // namespace assetgen
