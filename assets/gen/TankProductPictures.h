#pragma once
// The tank production screen's picture, "tnkpro1.bmp" (the factory's figures, the type list's
// well, the garrison rows with their data buttons, the pattern area and the buttons; below the
// face the lit, greyed and empty faces), and its count dialog's, "tnkpro1a.bmp".
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> TankProductPictures();

} // namespace assetgen
