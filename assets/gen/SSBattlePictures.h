#pragma once
// The submarine battle screen's background.
#include "naval/SSBattleLayout.h"
#include "platform/Surface.h"

namespace assetgen {

void DrawSSBattleBackground(CSurface& surface);

} // namespace assetgen
