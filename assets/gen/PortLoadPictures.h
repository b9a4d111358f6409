#pragma once
// The pictures of the two port loading dialogs: aircraft ("supply2a.bmp" loading, "supply2b.bmp"
// unloading) and cargo ("supply4a.bmp", "supply4b.bmp"), each with its tables, labelled wells and
// buttons, and the faces of its buttons and info cells below the shown part.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> PortLoadPictures();

} // namespace assetgen
