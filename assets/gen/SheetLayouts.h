#pragma once
// Cell sizes of the shared sheets, as the screens index them: button faces of the message box
// and the battle and event screens, page buttons of the overview lists, weather symbols, bomb
// markers, the mission dialog's title strips and column icons, and the side flags. The pictures
// are drawn from these and the manifest lists their cells from these, so the two cannot drift.
#include <array>

#include "platform/Geometry.h"

namespace assetgen {

// Nine 77 x 25 faces in one column: normal ones from the top, the lit ones below all of them.
constexpr CSize kButtonFace{77, 25};
constexpr int kButtonFaceCount = 9;
constexpr int kButtonLitTop = kButtonFace.cy * kButtonFaceCount;

// A page button per column; the normal, hover and selected images in rows 0, 1 and 2.
constexpr CSize kSwitchCell{94, 25};
constexpr int kSwitchStates = 3;

// Weather codes 0-8 side by side.
constexpr CSize kWeatherCell{47, 29};
constexpr int kWeatherCount = 9;

// Torpedo, large, medium and small bomb, and the tile of a loadout without bombs, stacked.
constexpr std::array<CRect, 5> kBombMarkerCells{{
    {0, 0, 63, 7},
    {0, 7, 33, 16},
    {0, 16, 24, 22},
    {0, 22, 19, 27},
    {0, 27, 71, 53},
}};

// Column icons of the mission dialog: night, high altitude, any other mission.
constexpr CSize kOrgSubCell{21, 17};
constexpr int kOrgSubCount = 3;

// One title strip per mission code; strips are 38 high but start 37 apart, so neighbours share a
// row, which therefore must look the same in both.
constexpr int kMissionTitlePitch = 37;
constexpr int kMissionTitleHeight = 38;
constexpr std::array<int, 15> kMissionTitleWidths{149, 149, 265, 233, 233, 265, 233, 233,
                                                  149, 149, 149, 265, 233, 233, 212};

// Japan, the Allies, neutral, a continued land battle.
constexpr CSize kFlagCell{23, 16};
constexpr int kFlagCount = 4;

} // namespace assetgen
