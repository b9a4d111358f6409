#pragma once
// The pictures of the two air order dialogs of a base's aircraft and of a strategic bombing raid:
// "airoder1.bmp", the rows of the air unit order dialog with their arrow and data buttons, and
// "bombsel3.bmp", the seven city buttons of the bombing target dialog; below or beside each face
// the lit, blank, refused and disabled buttons.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> AirOrderPictures();

} // namespace assetgen
