#pragma once
// The US-mainland map "usamap1.bmp": the land of the committed US raster (convert-usa.mjs) on the
// sea, the three west-coast cities whose weather the view writes beside them, the panel of the war
// will, public opinion and industry with a label before every value box, and the return button's
// two faces under the map (maps/UsaMapLayout.h).
#include "assets/map/GroundPictures.h"
#include "assets/map/LandRaster.h"

namespace mapgen {

inline constexpr const char* kUsaLandRasterFile = "usa-land.png";

// Empty when the raster is not the map's 800 x 519.
RgbPicture DrawUsaMapPicture(const LandRaster& raster);

} // namespace mapgen
