#pragma once
// The pictures of the construction duty dialogs and the railway list: "baseeng1.bmp", one base's
// four duties with their lamps, the railway's partner well, cancel and OK; "baseeng2.bmp", the
// "from" and "to" columns of three duties, cancel and OK; "railsel1.bmp", the line under
// construction, its progress, the list well and the close button. Below each face the lit
// choices and buttons.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> ConstructionDutyPictures();

} // namespace assetgen
