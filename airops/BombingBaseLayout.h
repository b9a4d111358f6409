#pragma once
// Where the base raid screen puts its parts (client pixels, right and bottom edges excluded) and
// which pictures it reads. The view and the picture generator both read these.
#include "platform/Geometry.h"

namespace BombingBaseLayout {

inline constexpr CSize kClientSize{800, 519};

// The background by letter: e day, g night, the next letter under clouds.
inline constexpr const char* kScenePattern = "btlbg2%c.bmp";
inline constexpr char kDayLetter = 'e';
inline constexpr char kNightLetter = 'g';

// The town by settlement size 1-4 (letters a-d), the factory, the harbour, the harbour's town
// quarter (a settlement above 1), the shore and the airfield (a below 60, b to 99, c from 100).
inline constexpr const char* kTownPattern = "btlbg23%c.bmp";
inline constexpr CPoint kTownAt{505, 393};
inline constexpr CSize kTownSize{200, 70};
inline constexpr const char* kFactoryPicture = "btlbg22.bmp";
inline constexpr CPoint kFactoryAt{486, 393};
inline constexpr CSize kFactorySize{240, 70};
inline constexpr const char* kHarbourPicture = "btlbg21.bmp";
inline constexpr CPoint kHarbourAt{0, 407};
inline constexpr CSize kHarbourSize{440, 112};
inline constexpr const char* kHarbourTownPicture = "btlbg26.bmp";
inline constexpr CPoint kHarbourTownAt{441, 406};
inline constexpr CSize kHarbourTownSize{64, 40};
inline constexpr const char* kShorePicture = "btlbg24.bmp";
inline constexpr CPoint kShoreAt{382, 342};
inline constexpr CSize kShoreSize{418, 52};
inline constexpr const char* kAirfieldPattern = "btlbg25%c.bmp";
inline constexpr CPoint kAirfieldAt{648, 427};
inline constexpr CSize kAirfieldSize{152, 92};
inline constexpr int kMediumAirfield = 60;
inline constexpr int kLargeAirfield = 100;

// A ship's model picture by the class's model number; its top-left corner on the row's place.
inline constexpr const char* kShipModelPattern = "shpmdl%d.bmp";
inline constexpr CSize kShipModelSize{64, 24};
inline constexpr int kFrontPlaces = 3;
inline constexpr int kMiddlePlaces = 3;
inline constexpr int kBackPlaces = 6;
inline constexpr CPoint kFrontRow[kFrontPlaces] = {{309, 462}, {273, 465}, {237, 467}};
inline constexpr CPoint kMiddleRow[kMiddlePlaces] = {{409, 446}, {379, 450}, {349, 456}};
inline constexpr CPoint kBackRow[kBackPlaces] = {{396, 411}, {360, 413}, {324, 415},
                                                 {288, 417}, {252, 419}, {216, 421}};

// The attacking slots: the aircraft's picture area, the name plate and the count plate.
inline constexpr int kSlots = 4;
inline constexpr CRect kSlotPanel[kSlots] = {
    {6, 122, 209, 172}, {243, 37, 446, 87}, {414, 122, 617, 172}, {579, 37, 782, 87}};
inline constexpr CRect kSlotName[kSlots] = {
    {6, 99, 154, 120}, {243, 14, 391, 35}, {414, 99, 562, 120}, {579, 14, 727, 35}};
inline constexpr CRect kSlotCount[kSlots] = {
    {160, 99, 209, 120}, {397, 14, 446, 35}, {568, 99, 617, 120}, {733, 14, 782, 35}};
inline constexpr const char* kPlatePicture = "airbtl1.bmp";
inline constexpr CRect kNamePlateCell{0, 98, 148, 119};
inline constexpr CRect kCountPlateCell{148, 98, 197, 119};
inline constexpr const char* kAircraftPattern = "airsym%d.bmp";
inline constexpr int kKeyColor = 0x00FF00; // pure green, see-through in every keyed copy

// The two lines of the label box (developer mode only).
inline constexpr CRect kLabelLines[2] = {{11, 15, 221, 38}, {11, 39, 221, 61}};

// The nine guns of the base, each an 8 x 8 flash cell.
inline constexpr int kGuns = 9;
inline constexpr CPoint kGunAt[kGuns] = {{439, 369}, {483, 361}, {514, 369}, {538, 356}, {562, 373},
                                         {598, 364}, {651, 368}, {692, 366}, {720, 361}};
inline constexpr int kGunCell = 8;

// The bomb drop by bomb type 0 (torpedo) to 3, moved by the slot panel's top-left corner.
inline constexpr const char* kBombPictures[4] = {"exp3d.bmp", "exp3a.bmp", "exp3b.bmp", "exp3c.bmp"};
inline constexpr CRect kBombDrop[4] = {{52, 50, 138, 105}, {86, 50, 120, 96}, {76, 50, 118, 98}, {62, 50, 121, 108}};

// Loss symbols (80 x 80, mask right, rows 0-2 shot down and 3-5 repelled), gun flashes (8 x 8,
// mask right, three rows) and explosions (70 x 70, mask right, three rows).
inline constexpr const char* kLossPicture = "exp7.bmp";
inline constexpr int kLossCell = 80;
inline constexpr const char* kFlashPicture = "exp22.bmp";
inline constexpr CSize kFlashSheetSize{16, 24};
inline constexpr const char* kExplosionPicture = "exp8.bmp";
inline constexpr int kExplosionCell = 70;
inline constexpr CSize kExplosionSheetSize{140, 210};
// Where the explosions of a factory and of an airfield attack fall: left, top, width, height.
inline constexpr CRect kFactoryBlasts{523, 393, 523 + 183, 393 + 61};
inline constexpr CRect kAirfieldBlasts{664, 438, 664 + 127, 438 + 74};

// The four result tables and their pictures.
inline constexpr const char* kAircraftTablePicture = "btltbl1.bmp";
inline constexpr CRect kAircraftTable{3, 403, 262, 513};
inline constexpr const char* kShipTablePicture = "btltbl2.bmp";
inline constexpr CRect kShipTable{263, 403, 508, 513};
inline constexpr const char* kUnitTablePicture = "btltbl3.bmp";
inline constexpr CRect kUnitTable{509, 393, 797, 513};
inline constexpr const char* kBaseTablePicture = "btltbl4.bmp";
inline constexpr CRect kBaseTable{622, 262, 796, 389};

// Inside the tables (table coordinates).
inline constexpr CRect kAircraftColumns[2] = {{5, 23, 128, 106}, {131, 23, 254, 89}};
inline constexpr int kAircraftRowsPerColumn[2] = {5, 4};
inline constexpr CRect kAirfieldValue{215, 91, 254, 106};
inline constexpr int kTableRowPitch = 17;
inline constexpr int kShipCounts = 10;
inline constexpr int kShipCountLeft[2] = {89, 208};
inline constexpr int kShipCountWidth = 31;
inline constexpr int kShipCountTop[5] = {23, 40, 57, 74, 91};
inline constexpr CRect kUnitColumns[2] = {{5, 23, 142, 96}, {146, 23, 283, 96}};
inline constexpr int kUnitRowsPerColumn = 4;
inline constexpr CRect kFortificationValue{103, 101, 142, 116};
inline constexpr CRect kFortificationRatioValue{242, 101, 281, 116};
inline constexpr CRect kBaseNameRect{2, 2, 172, 20};
inline constexpr int kBaseRows = 6;
inline constexpr CRect kBaseValues[kBaseRows] = {{85, 23, 146, 38}, {85, 40, 138, 55}, {85, 57, 138, 72},
                                                 {85, 74, 138, 89}, {85, 91, 169, 106}, {85, 108, 122, 123}};

// The log popup: 350 x 170 at y 200, 430 wide for a ship announcement, 382 x 200 for lost docks;
// always centred across the client area.
inline constexpr int kPopupTop = 200;
inline constexpr CSize kPopupSize{350, 170};
inline constexpr CSize kShipPopupSize{430, 170};
inline constexpr CSize kDockPopupSize{382, 200};

} // namespace BombingBaseLayout
