#pragma once
// Where the fleet raid screen puts its parts (client pixels) and which pictures it reads.
#include "platform/Geometry.h"

namespace BombingForceLayout {

inline constexpr CSize kClientSize{800, 519};
inline constexpr const char* kScenePattern = "btlbg2%c.bmp";
inline constexpr const char* kPlatePicture = "airbtl1.bmp";
inline constexpr const char* kFleetPlatePicture = "airbtl2.bmp";
inline constexpr const char* kAircraftPattern = "airsym%d.bmp";
inline constexpr const char* kSymbolPattern = "shipsym%d.bmp"; // 1-4 by damage level
inline constexpr const char* kMarkPicture = "shipsym5.bmp";
inline constexpr const char* kExplosionPicture = "exp7.bmp";
inline constexpr const char* kLargeFlashPicture = "exp4.bmp";
inline constexpr const char* kSmallFlashPicture = "exp5.bmp";
// The bomb drop by bomb type 0 (torpedo) to 3.
inline constexpr const char* kBombPictures[4] = {"exp3d.bmp", "exp3a.bmp", "exp3b.bmp", "exp3c.bmp"};

inline constexpr int kUnitSlots = 4;
inline constexpr CRect kUnitPicture[kUnitSlots] = {
    {6, 122, 209, 172}, {243, 37, 446, 87}, {414, 122, 617, 172}, {579, 37, 782, 87}};
inline constexpr CRect kUnitNamePlate[kUnitSlots] = {
    {6, 99, 154, 120}, {243, 14, 391, 35}, {414, 99, 562, 120}, {579, 14, 727, 35}};
inline constexpr CRect kUnitCountPlate[kUnitSlots] = {
    {160, 99, 209, 120}, {397, 14, 446, 35}, {568, 99, 617, 120}, {733, 14, 782, 35}};
// In "airbtl1.bmp".
inline constexpr CRect kNamePlateCell{0, 98, 148, 119};
inline constexpr CRect kCountPlateCell{148, 98, 197, 119};

inline constexpr CRect kTitle{9, 15, 221, 38};
inline constexpr CRect kMissionLine{9, 39, 221, 61};
inline constexpr CRect kFleetPlate{577, 272, 793, 340};
inline constexpr CRect kFleetName{579, 274, 791, 297};
inline constexpr CRect kLargeCount{637, 300, 662, 317};
inline constexpr CRect kSmallCount{733, 300, 757, 317};
inline constexpr CRect kMerchantCount{637, 319, 662, 336};
inline constexpr CRect kSpeed{733, 319, 757, 336};
// In "airbtl2.bmp": the plate of a Japanese strike group, then of an Allied one.
inline constexpr CRect kJapaneseFleetPlateCell{0, 68, 216, 136};
inline constexpr CRect kAlliedFleetPlateCell{0, 0, 216, 68};

inline constexpr int kShipPlaces = 60;
inline constexpr int kNamedPlaces = 20;
inline constexpr CSize kSymbolSize{48, 16};
inline constexpr CSize kMarkSize{70, 16};
inline constexpr int kMarkOffset = 11;
inline constexpr CSize kShipNameSize{84, 12};
inline constexpr CPoint kShipPlace[kShipPlaces] = {
    {397, 456}, {359, 488}, {456, 488}, {302, 456}, {491, 456}, {359, 426}, {454, 426}, {263, 488}, {553, 488},
    {207, 456}, {585, 456}, {265, 426}, {166, 488}, {546, 426}, {650, 488}, {394, 395}, {112, 456}, {173, 426},
    {69, 488},  {304, 395}, {214, 374}, {530, 374}, {406, 373}, {612, 401}, {144, 400}, {338, 373}, {498, 399},
    {276, 373}, {468, 373}, {210, 398}, {554, 399}, {343, 354}, {461, 355}, {148, 375}, {596, 375}, {284, 354},
    {521, 355}, {401, 354}, {76, 403},  {625, 425}, {224, 355}, {668, 403}, {68, 434},  {581, 355}, {164, 355},
    {662, 377}, {82, 377},  {683, 431}, {638, 355}, {106, 355}, {732, 405}, {6, 436},   {672, 460}, {13, 406},
    {4, 470},   {743, 433}, {727, 379}, {695, 356}, {734, 461}, {744, 488}};

// The bomb drop by bomb type, moved by the attacking unit's picture area.
inline constexpr CRect kBombDrop[4] = {{52, 50, 138, 105}, {86, 50, 120, 96}, {76, 50, 118, 98}, {62, 50, 121, 108}};

// The log panel: 350 wide, 430 for a target ship's announcement, from y 200 to 370.
inline constexpr int kPanelWidth = 350;
inline constexpr int kWidePanelWidth = 430;
inline constexpr int kPanelTop = 200;
inline constexpr int kPanelBottom = 370;

inline constexpr int kExplosionCell = 80;
inline constexpr CSize kFlashCell{48, 16};
inline constexpr int kFlashFrames = 3;

} // namespace BombingForceLayout
