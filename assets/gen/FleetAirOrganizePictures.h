#pragma once
// The fleet air-mission dialog's pictures: the face with its slot rows, group rows, ship list
// frame, level panel and buttons over the strip of button pictures (orgback2.bmp), the
// counter-attack level tiles (orgsub5.bmp) and the counter-attack panel's labels (orgsub1.bmp).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> FleetAirOrganizePictures();

} // namespace assetgen
