#pragma once
// The pictures of the history sheets: the three backgrounds and the three pictures a type without
// its own picture shows, in pure green where the background is to show through.
#include "platform/Surface.h"

namespace assetgen {

void DrawAirSpecBackground(CSurface& surface);
void DrawShipSpecBackground(CSurface& surface);
void DrawLandSpecBackground(CSurface& surface);
void DrawAirFallbackPicture(CSurface& surface);
void DrawClassFallbackPicture(CSurface& surface);
void DrawLandFallbackPicture(CSurface& surface);

} // namespace assetgen
