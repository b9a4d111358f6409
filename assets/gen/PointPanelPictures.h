#pragma once
// The map point panel's pictures: its six pages, its button faces, its lit tabs with the overseas
// marker, and the owner flags.
#include "platform/Surface.h"

namespace assetgen {

void DrawPanelPages(CSurface& surface);
void DrawPanelButtons(CSurface& surface);
void DrawPanelPlotButtons(CSurface& surface);
void DrawPanelTabs(CSurface& surface);
void DrawPanelFlags(CSurface& surface);

} // namespace assetgen
