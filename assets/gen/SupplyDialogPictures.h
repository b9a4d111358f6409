#pragma once
// The pictures of the port and supply dialogs: the fleets' home ports (iniset1.bmp), the supply at
// sea (supply5.bmp, supply5a.bmp), the port supply and fuel unloading (supply3a.bmp, supply3b.bmp)
// and the reorganisation and split of forces (orgback5.bmp, orgback6.bmp).
#include "platform/Surface.h"

namespace assetgen {

void DrawFleetRedeployPicture(CSurface& surface);
void DrawSeaSupplyPicture(CSurface& surface);
void DrawRefuelPicture(CSurface& surface);
void DrawPortSupplyPicture(CSurface& surface);
void DrawFuelUnloadPicture(CSurface& surface);
void DrawForceReorganizePicture(CSurface& surface);
void DrawForceSplitPicture(CSurface& surface);

} // namespace assetgen
