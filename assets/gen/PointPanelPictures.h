#pragma once
// The map point panel's pictures: its six pages, its button faces and its lit tabs with the overseas
// marker. Its owner flags are the flag sheet that DrawFlags (Pictures.h) draws.
#include "platform/Surface.h"

namespace assetgen {

void DrawPanelPages(CSurface& surface);
void DrawPanelButtons(CSurface& surface);
void DrawPanelPlotButtons(CSurface& surface);
void DrawPanelTabs(CSurface& surface);

} // namespace assetgen
