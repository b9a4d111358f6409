#pragma once
// The shore bombardment screen's pictures.
#include <array>

#include "naval/LandCannonLayout.h"
#include "platform/Surface.h"

namespace assetgen {

// The fleet panel's two faces, and the track with its marker.
inline constexpr std::array<CRect, 2> kFleetPanelFaces{
    CRect(CPoint(0, 0), LandCannonLayout::kFleetPanelRect.Size()),
    CRect(CPoint(0, LandCannonLayout::kFleetPanelRect.Height()), LandCannonLayout::kFleetPanelRect.Size())};
inline constexpr std::array<CRect, 2> kApproachTrackCells{CRect(CPoint(0, 0), LandCannonLayout::kTrackRect.Size()),
                                                          LandCannonLayout::kMarkerCell};

// The scene: the coast with the base along the top, the sea the fleet sails in below.
void DrawLandCannonScene(CSurface& surface);
// The base's panel, its air panel and its land panel, each with the captions of its texts.
void DrawBombardedBasePanel(CSurface& surface);
void DrawBombardedAirPanel(CSurface& surface);
void DrawBombardedLandPanel(CSurface& surface);
// The fleet's panel: the Japanese face above the Allied one.
void DrawBombardingFleetPanel(CSurface& surface);
// The round and the distance.
void DrawBombardmentRoundPanel(CSurface& surface);
// The approach track with a cell a distance, and the fleet's marker below it on the green key.
void DrawApproachTrack(CSurface& surface);

} // namespace assetgen
