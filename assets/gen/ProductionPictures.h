#pragma once
// The mining and processing screens' pictures, "minepro1.bmp" and "makepro1.bmp": the title, the
// date well, the list's well with its column heads, the chart's plot with its legend, the notice
// line and the end button; below the face the lit end button.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> ProductionPictures();

} // namespace assetgen
