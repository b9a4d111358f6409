#pragma once
// The pictures of the two dialogs that load an air mission: the airborne troops dialog (the
// garrison table, the totals against the capacity, the hint line and the closing buttons; below
// it the lit and greyed OK and the lit Cancel) and the air cargo dialog (the material table with
// its names, the garrison table, the load against the capacity, the hint line and the closing
// buttons; below it the lit OK and the lit Cancel).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> AirTransportPictures();

} // namespace assetgen
