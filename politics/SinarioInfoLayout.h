#pragma once
// The scenario information screen, "scnguid1.bmp", with the scenario's map "scnmap%d.bmp" and its
// title strip of "scnguid2.bmp": every rectangle the screen draws into, the lit face of its back
// button below the 800 x 519 screen, and which map belongs to which scenario. The view and the
// picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace SinarioInfoLayout {

inline constexpr const char* kPicture = "scnguid1.bmp";
inline constexpr const char* kTitleStrips = "scnguid2.bmp";
inline constexpr const char* kMapPictureFormat = "scnmap%d.bmp";
inline constexpr const char* kTextFile = "snrinf.txt";

inline constexpr CSize kClientSize{800, 519};

// A map picture of exactly this size fills the map rectangle.
inline constexpr CRect kMapRect{361, 12, 781, 275};
inline constexpr int kMapPictureCount = 5;

// The map of scenarios 2-5 is their own; scenario 10 is fought where scenario 4 is; the others
// span the whole war's map.
constexpr int MapPictureNumber(int scenario) {
    if (scenario >= 2 && scenario <= 5) return scenario;
    if (scenario == 10) return 4;
    return 1;
}

// Scenario n's title is strip n - 1 of "scnguid2.bmp".
inline constexpr CRect kTitleRect{26, 97, 333, 151};
inline constexpr CSize kTitleStripSize{307, 54};
inline constexpr int kScenarioCount = 10;
inline constexpr CSize kTitleStripsSize{kTitleStripSize.cx, kTitleStripSize.cy* kScenarioCount};

// The six facts read from the scenario file: name, start date, end date, number of turns,
// Japanese-held bases, factory scale of the home region.
inline constexpr int kTextCount = 6;
inline constexpr std::array<CRect, kTextCount> kTextRects{{
    {141, 155, 326, 172},
    {141, 174, 326, 191},
    {141, 194, 326, 211},
    {141, 212, 232, 229},
    {220, 234, 279, 251},
    {220, 253, 279, 270},
}};

inline constexpr CRect kBackButton{706, 473, 800, 498};
inline constexpr CPoint kBackHoverFace{0, 519};
inline constexpr CSize kPictureSize{800, 519 + 25};

// The scenario's section of "snrinf.txt" scrolls here.
inline constexpr CRect kTextWindowRect{15, 287, 785, 464};

inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kBackHoverFace, kBackButton.Size())}};

inline constexpr auto kTitleStripCells = [] {
    std::array<CRect, kScenarioCount> cells{};
    for (int i = 0; i < kScenarioCount; ++i)
        cells[i] = CRect(CPoint(0, kTitleStripSize.cy * i), kTitleStripSize);
    return cells;
}();

} // namespace SinarioInfoLayout
