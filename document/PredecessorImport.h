#pragma once
// The predecessor game's scenario data ("sinario*.SNR"): no magic and no version, a fixed sequence
// of blocks of fixed-size records, 16-bit values little-endian. The import
// (CTamrelDoc::ImportOldVersionData) builds a whole game from it and adds what the old data lacked
// from built-in tables (PredecessorTables.h); the result is then saved as a scenario file.
//
// The old map had 640 × 400 cells; its points are scaled by 5/4 onto the 800 × 500 grid.
#include <cstddef>

#include "platform/Geometry.h"

class CTamrelDoc;

// The blocks in file order, with their sizes in bytes.
namespace predecessor {

constexpr int kAirRecords = 176;
constexpr int kAirRecordSize = 78;
constexpr int kClassRecords = 253;
constexpr int kClassRecordSize = 40;
constexpr int kBaseRecords = 185;
constexpr int kBaseRecordSize = 168;
constexpr int kShipRecords = 1200;
constexpr int kShipRecordSize = 26;
constexpr int kAirGroupRecords = 120;
constexpr int kAirGroupRecordSize = 14;
constexpr int kFleetRecords = 60;
constexpr int kFleetRecordSize = 16;
constexpr int kSubForceRecords = 40;
constexpr int kSubForceRecordSize = 12;
constexpr int kWeatherBytes = 64;
constexpr int kResearchBytes = 72;
constexpr int kAlliedTechnologyBytes = 192;
constexpr int kAtomicBombBytes = 8;
constexpr int kAircrewSkillBytes = 12;
constexpr int kRailwayRecords = 100;
constexpr int kScenarioNameBytes = 21;
constexpr int kFirstDevelopmentWords = 102;
constexpr int kSecondDevelopmentWords = 68;

// Blocks 1 to 5: the type and object records.
constexpr int kRecordBlocksSize = kAirRecords * kAirRecordSize + kClassRecords * kClassRecordSize +
                                  kBaseRecords * kBaseRecordSize + kShipRecords * kShipRecordSize +
                                  kAirGroupRecords * kAirGroupRecordSize;
// Blocks 6 to 30: the scenario's state.
constexpr int kStateBlocksSize =
    2 + 2 + 2 + 6 + 6 + 2 + 1 + 1 + kScenarioNameBytes + 2 * kFirstDevelopmentWords + 2 * kSecondDevelopmentWords + 8 +
    kFleetRecords * kFleetRecordSize + kSubForceRecords * kSubForceRecordSize + kWeatherBytes + kResearchBytes +
    kAlliedTechnologyBytes + kAtomicBombBytes + kAircrewSkillBytes + 640 + kRailwayRecords * 4 + 6 + 889 + 8 + 4;
constexpr int kFileSize = kRecordBlocksSize + kStateBlocksSize;

// Ship locations: main bases 0-184, fleets by code 200-259, submarine forces by code 260-299.
constexpr int kFleetLocationFirst = 200;
constexpr int kSubForceLocationFirst = 260;
constexpr int kSubForceLocationEnd = 300;

} // namespace predecessor

// An aircraft number of the old development tables as an index of the aircraft-type array: the
// import's new types sit between the old ones. 255 (none) stays 255.
int MapOldAircraftIndex(int n);

// A point of the old map on the new grid: x + x / 4, y + y / 4, with the old map's last column 638
// and row 398 going to the new grid's 798 and 498. -1 stays -1.
CPoint ScaleOldRoutePoint(CPoint old);
// The submarine routes are scaled without the edge rule.
CPoint ScaleOldSubmarinePoint(CPoint old);

// The import over the file's bytes, with the program's ship-name pool. False, with nothing
// touched, when the bytes are fewer than the blocks or hold a record the game cannot take (the
// import first runs into a scratch document); bytes after the blocks are not read.
bool ImportPredecessorData(CTamrelDoc& doc, const unsigned char* data, size_t size);
