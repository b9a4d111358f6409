#pragma once
// Side views of ships and top views of aircraft as flat silhouettes, scaled from their length,
// for the title picture and the icon. Ships face right: stern at x, bow at x + length.
#include <cstdint>

#include "platform/Surface.h"

namespace assetgen {

void DrawCarrierProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color);
void DrawBattleshipProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color);
void DrawDestroyerProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color);
// Nose towards the left; span is the wing span in pixels.
void DrawAircraftTopView(CSurface& surface, double cx, double cy, double span, std::uint32_t color);

} // namespace assetgen
